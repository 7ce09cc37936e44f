// Properties along the pile, the node set-up, node-to-section assignment, the distributed load at a node and the
// small interpolation routines shared by the solver and the p-y criteria.
#pragma once

#include <cstdint>
#include <span>

namespace tavri {

// Fills Pile_Props_At_X for the position x along the pile axis (distance from the pile head).
void Compute_Pile_Props_at_Depth_X(double x);

// Sets i_SectionAtNode and Section_Node_Range for the first num_nodes nodes.
void Assign_Nodes_To_Sections(int32_t num_nodes);

// Node set-up of the mesh in Pile_Mesh. Place_Nodes_Along_Pile sets XNode(i) = (i - 1)·IncrementLength
// from the pile head, the tip node exactly at the pile length; Set_Vertical_Node_Depths sets
// XNodeVertical = XNode·cos(batter angle); Set_Starting_Soil_Moduli gives every node at or below the
// ground surface the starting soil modulus of the p-y iteration and every node above it none.
void Place_Nodes_Along_Pile();
void Set_Vertical_Node_Depths();
void Set_Starting_Soil_Moduli();

// Pile-head condition of type 1..5 (shear and moment, shear and slope, shear and rotational stiffness,
// deflection and moment, deflection and slope) with its two values c1, c2 and the axial load (lbs /
// kN). The fields of the other types keep their values.
void Set_Head_Condition(int32_t type, double c1, double c2, double axial_load);

// Distributed lateral load of profile s averaged over the tributary length of node i_Node (at XNode);
// the head (node 1) and the tip (node NumNodes) have half a tributary length.
[[nodiscard]] double fn_Dist_Load_at_Node(int32_t i_Node, int32_t s);

// Node positions are (i - 1)·h, and the rounding of that product can put a node that lies on a depth
// of the model (a section station, a layer boundary, a point of a load, movement or multiplier
// profile, the ground surface) a few units in the last place above or below it. Positions closer than
// fn_Position_Tolerance() are one point: a billionth of the pile length, far above that rounding and
// far below the node spacing (at least a 500th of the pile length).
[[nodiscard]] double fn_Position_Tolerance();
[[nodiscard]] bool fn_Same_Position(double a, double b);

// Line through (x1, y1) and (x2, y2), evaluated by callers as slope * x + intercept.
void Line_Slope_Intercept(double x1, double x2, double y1, double y2, double& slope, double& intercept);

// Linear interpolation in a 10-point chart at the argument a / b.
[[nodiscard]] double fn_Chart_Value(double a, double b, std::span<const double, 10> values,
                                    std::span<const double, 10> abscissae);

}  // namespace tavri
