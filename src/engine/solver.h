// The pile solver: one finite-difference pass of the laterally loaded beam-column, the small head
// system, nodal moments and shears, the nonlinear EI update with its damping, and the stability of a
// solution under axial thrust.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/state/fixed_table.h"

namespace tavri {

// One linear pass: new deflections YNode(1..n+1), the phantom deflections above the head, the tip
// shear and tip moment for the next pass and the convergence measures of Iteration_State.
// Raises Runtime Error 11 (status 211) through Gauss_Solver when the head system is singular.
void Solve_FD_Deflections(int32_t iteration);

using Head_System_Matrix = Fixed_Table2<double, 1, 5, 1, 5>;
using Head_System_Vector = Fixed_Table<double, 1, 5>;

// Gauss elimination without row exchange of the leading order x order block (order 4 or 5).
// Raises Runtime Error 11 when a pivot of steps 1..order-1 is below 1e-50 in magnitude; the
// solution is then left as it was.
void Gauss_Solver(Head_System_Matrix& a, Head_System_Vector& b, Head_System_Vector& x, int32_t order);

// Moment, slope, shear and combined stress of node i from the current deflections; nodes of one
// sweep must be processed in increasing order.
void Compute_Node_Moment_Shear(int32_t i);

// Compute_Node_Moment_Shear that also keeps the slope, shear and stress of node i when it is the next
// node of a walk from the head (i_NumNodesKept + 1), for Take_Node_Moment_Shear.
void Compute_And_Keep_Node_Moment_Shear(int32_t i);

// Results of node i of the current solution as Compute_Node_Moment_Shear(i) makes them: the kept ones
// when the nodes down to i were kept since the last finite-difference pass, computed otherwise.
void Take_Node_Moment_Shear(int32_t i);

// The first value of the last solution that is not a finite number: first the deflection, EI and soil
// modulus of the nodes from the pile head down, then, walking the nodes with
// Compute_And_Keep_Node_Moment_Shear, the slope, bending moment, shear force, total stress and soil
// reaction of each; i_Node is 0 when every value is finite. A solution it accepts has the results of
// every node kept, and the results walk of the case takes them (Take_Node_Moment_Shear).
struct Non_Finite_Result {
  int32_t i_Node = 0;
  std::string_view Quantity;
  bool b_Derived = false;  // a value derived from the node values (slope, moment, shear, stress, reaction)
};
[[nodiscard]] Non_Finite_Result fn_First_Non_Finite_Result();

// Secant EI of node i from its curvature on the moment-curvature curve of section j at thrust level k.
[[nodiscard]] double fn_EI_at_Node(int32_t i, int32_t j, int32_t k);

// Axial load of the pile-end conditions in the units of the thrust list and the section tables: kips
// in US customary runs (the load is held in pounds), kN in SI.
[[nodiscard]] double fn_Axial_Load_Table_Units();

// Thrust level of the EI update for the axial load q (table units) in the ascending thrust list:
// 0 for an empty list, 1 at or below the first value, n at or above the last, else the k with
// ThrustValues(k) <= q < ThrustValues(k + 1). The EI update interpolates between levels k and k + 1.
[[nodiscard]] int32_t fn_Thrust_Interval(double q);

// EI of every node from its bending moment, interpolated between thrust levels k and k+1 at the
// axial load p (kips or kN).
void Update_Nodal_EI(int32_t k, double p);

void Save_Previous_EI();

// Averages EI with the previous iteration's under axial tension in slowly converging cases.
void Damp_EI_Iteration(int32_t iteration, int32_t& counter, double p);

// Number of negative pivots of the symmetric secant stiffness of the pile (the EI, soil moduli, head
// condition and tip springs of the last pass) under the axial load given (compression positive): the
// number of buckling modes whose stiffness that thrust has made negative.
[[nodiscard]] int32_t fn_Negative_Stiffness_Pivots(double axial_load);

// True when the compression AxialLoad makes the secant stiffness of the last pass lose positive
// definiteness it has without thrust: the solution is an unstable equilibrium beyond the buckling load.
[[nodiscard]] bool fn_Thrust_Exceeds_Buckling_Load();

// The framed block of Runtime Error 37 (thrust beyond the buckling load) with the thrust and the head
// loads of Pile_End_Conditions, in the report and the runtime message file, without a status.
void Write_Thrust_Beyond_Buckling_Block();

}  // namespace tavri
