// Per-run and per-case preparations of the soil side of the pile model: soil movement at the nodes,
// side-resistance couples, the integrals of ultimate soil resistance over the layers, the layering
// correction (equivalent depths of the layer tops) and the printing of p-y curves at given depths.
//
// Depths are below the pile head in internal units (inches in US customary runs, metres in SI).
#pragma once

#include <cstdint>

namespace tavri {

// ---- Soil movement and side resistance (every load case) ----
// SoilMovementNode(i) of nodes 1..Num_Nodes from soil-movement profile i_Profile (0: the common
// profile, else the load case), interpolated at the node's distance along the pile.
void Compute_Soil_Movement_at_Nodes(int32_t Num_Nodes, int32_t i_Profile);
// Unit side resistance at vertical depth z from the side-resistance table (0 outside the table).
[[nodiscard]] double fn_Side_Resistance_at_Depth_X(double z);
// Pairs of opposite nodal couples from the side resistance, SideResCouple1 of nodes 2, 3, 4, ...
void Compute_Side_Resistance_Moments();

// ---- Ultimate-resistance integrals and the layering correction (once per run) ----
// F1Integral(n): the integral of the peak lateral load transfer over layer n (2 <= n), by Simpson's
// rule over 100 panels down to the layer bottom or the pile tip.
void Compute_F1(int32_t i_Layer);
// The same for layer 1, from the ground surface.
void Compute_F1_First_Layer();
// Equivalent depths XLayerTopEquiv of every layer top, the F0 and F1 integrals and their report.
void Compute_Layering_Corrections();

// The expression of peak lateral load transfer that a criterion's layer contributes to the integrals,
// chosen by the criterion's short name.
enum class PU_Kind {
  None, Soft_Clay, Soft_Clay_J, Stiff_Clay_Water, Stiff_Clay_Dry, Reese_Sand, API_Sand, Liquefied_Sand,
  Hybrid_Liquefied_Sand, Cemented_Silt, User_PY, Loess
};
[[nodiscard]] PU_Kind fn_PU_Kind_Of_Code(int32_t i_Criterion_Code);

// Peak lateral load transfer pu of the clay, sand and cemented-soil criteria at one depth, with the
// soil values already taken (internal units; phi in degrees). z: depth of the wedge (equivalent
// depth), s: depth of the flow term, a_depth: depth that enters the API sand factor A, e: XGroundSurface
// + z (the cyclic soft-clay test), c_shallow / c_deep: the strengths of the shallow and deep stiff clay
// expressions. Criteria without such an expression give 0.
struct PU_Point {
  double z = 0.0, s = 0.0, a_depth = 0.0, e = 0.0;
  double b = 0.0, gamma = 0.0;
  double c = 0.0, c_shallow = 0.0, c_deep = 0.0, J = 0.5;
  double phi = 0.0;
  bool b_Cyclic = false;
};
[[nodiscard]] double fn_PU_Soil_Expression(PU_Kind kind, const PU_Point& p);

// ---- p-y curves at the output depths ----
// i_Mode 0: print the curves now; 1: only place the output points; 2: take the largest computed
// deflections at the output points from the converged cases, then print.
void Compute_PY_Output_Depths(int32_t i_Mode);

}  // namespace tavri
