// One nonlinear solution of the laterally loaded pile for a made-up pile-head condition, shared by
// the pile-head stiffness runs, the pushover steps, the buckling trials and the pile-length trials.
//
// It is the load-case iteration in a reduced form: nodes and starting soil moduli, then repeated
// finite-difference solutions, p-y passes and EI updates until the largest change of nodal deflection
// settles. It writes nothing: every outcome goes back to the driver, which reports it. The drivers
// state the run's pile-head condition with the value lines at the end of this file.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/output.h"
#include "engine/pile.h"
#include "engine/report_lines.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"

namespace tavri {

namespace {

// Convergence is accepted only after this iteration: the first passes start from arbitrary moduli.
constexpr int32_t Last_Iteration_Without_Convergence = 5;

// Mesh, nodes, sections, soil layers, loads, soil movement and side-resistance couples of the pile the
// run analyses (PileLength, the whole pile or a shortened trial pile). Every run builds them afresh, so
// that nothing of an earlier solution on another mesh (the last trial pile of a length study) stays in
// force: the couples in particular belong to the node pairs and spacing of one mesh.
void Place_Special_Nodes(const Special_Run_Settings& s) {
  Node_Arrays_Type& nd = Node_Arrays;
  Pile_Mesh_Type& mesh = Pile_Mesh;
  const Pile_Geometry_Type& g = Pile_Geometry;
  if (g.NumberPileIncrements > 0) {
    mesh.NumNodes = g.NumberPileIncrements + 1;
    mesh.IncrementLength = g.PileLength / g.NumberPileIncrements;
  }
  Compute_Side_Resistance_Moments();
  const int32_t n = mesh.NumNodes;
  if (!s.set_distributed_load || Option_Flags.UseLRFD) {
    // Runs without a load profile of their own carry no distributed load: the last load case's (or
    // LRFD combination's) would be arbitrary here.
    nd.DistLoadNode.Fill(1, Node_Reset_Last, 0.0);
    nd.LatLoadNode.Fill(1, Node_Reset_Last, 0.0);
  }
  // The tip stands exactly at the pile length before anything is taken at the node positions.
  Place_Nodes_Along_Pile();
  Set_Vertical_Node_Depths();
  for (int32_t i = 1; i <= n; ++i) {
    Compute_Pile_Props_at_Depth_X(nd.XNode[i]);
    nd.EINode[i] = Pile_Props_At_X.CurPileEI;
    nd.EIInitialNode[i] = Pile_Props_At_X.CurPileEI;
    if (s.set_distributed_load && !Option_Flags.UseLRFD) {
      nd.DistLoadNode[i] = fn_Dist_Load_at_Node(i, Run_Status.i_DistLoadProfile);
      nd.LatLoadNode[i] = nd.DistLoadNode[i];
    }
  }

  Assign_Nodes_To_Sections(n);
  Assign_Nodes_To_Layers(n);
  if (Option_Flags.UseLRFD) Compute_LRFD_Distributed_Loads();

  // Soil movement of the run's own profile only; none when it has no profile.
  nd.SoilMovementNode.Fill(1, Node_Reset_Last, 0.0);
  const int32_t p = s.soil_movement_profile;
  if (decltype(Soil_Movement_Profiles.NumSoilMovementPoints)::In_Bounds(p) &&
      Soil_Movement_Profiles.NumSoilMovementPoints[p] > 1)
    Compute_Soil_Movement_at_Nodes(n, p);

  nd.YNode.Fill(1, Node_Reset_Last, 0.0);
  Iteration_State.YAboveHead1 = 0.0;
  Iteration_State.YAboveHead2 = 0.0;
  Pile_End_Conditions.TipShear = 0.0;
}

// Starting soil moduli; vuggy limestone layers start from their own curve at zero deflection.
// Returns false when a criterion stopped the run.
bool Set_Starting_Moduli() {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  Set_Starting_Soil_Moduli();
  for (int32_t a = 1; a <= l.i_Number_of_Layers && a <= Soil_Layer_Slots; ++a) {
    if (l.i_TopNodeInLayer[a] == 0) continue;
    const int32_t code = l.i_SoilLayer_py_Type[a];
    if (code < 1 || code > 20 || !PY_Criterion_Names.Name[code].Equals("Vuggy LS")) continue;
    Current_Layer_Nodes.i_TopNodeCurLayer = l.i_TopNodeInLayer[a];
    Current_Layer_Nodes.i_BottomNodeCurLayer = l.i_BottomNodeInLayer[a];
    int32_t layer = a;
    Compute_PY_Vuggy_Limestone(layer);
    if (PY_Dispatch_State.i_Number_of_Rock_Layers > 0) l.b_BelowRockLayer[a] = true;
    if (fn_Run_Stopped()) return false;
    PY_Dispatch_State.i_Number_of_Rock_Layers += 1;
  }
  return true;
}

}  // namespace

// Reads: the node state of the last solution. Writes: Node_Result_Scalars. Raises: nothing.
// Signed moment and shear of largest magnitude along the pile (a strictly larger magnitude replaces).
void Largest_Moment_And_Shear(double& moment, double& shear) {
  moment = 0.0;
  shear = 0.0;
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) {
    Compute_Node_Moment_Shear(i);
    if (std::fabs(Node_Result_Scalars.MomentCur) > std::fabs(moment)) moment = Node_Result_Scalars.MomentCur;
    if (std::fabs(Node_Result_Scalars.ShearCur) > std::fabs(shear)) shear = Node_Result_Scalars.ShearCur;
  }
}

// Reads: Axial_Thrust_List. Raises: nothing.
int32_t fn_Special_Thrust_Level(double p) { return std::max(1, fn_Thrust_Interval(p)); }

// Reads: Pile_Geometry, Pile_Mesh, Run_Options (ConvergenceTolerance, MaxDeflectionLimit,
//   IterationsLimit, IUNITS), Option_Flags (UseLRFD), the soil layer table, PY_Criterion_Names,
//   Axial_Thrust_List, Soil_Movement_Profiles, Run_Status.i_DistLoadProfile.
// Writes: Node_Arrays, Pile_End_Conditions, Iteration_State, Node_Result_Scalars maxima (cleared),
//   PY_Dispatch_State, Current_Layer_Nodes, b_BelowRockLayer; Pile_Mesh for per-trial meshes.
// Raises: nothing itself; Stopped when a called routine set the status word; Not_A_Number when a pass
//   gives a head deflection or a largest change of deflection that is not a finite number, or settles on
//   a solution with any node value that is not; Unstable when the solution it settled on lies beyond
//   the buckling load (see fn_Thrust_Exceeds_Buckling_Load).
Special_Run_Outcome Run_Special_Pile_Solution(int32_t head_type, double condition1, double condition2,
                                              double axial_load, int32_t& iteration, int32_t& damping_counter,
                                              const Special_Run_Settings& settings) {
  const Run_Options_Type& opt = Run_Options;
  const Iteration_State_Type& it = Iteration_State;
  Place_Special_Nodes(settings);
  if (!Set_Starting_Moduli()) return Special_Run_Outcome::Stopped;
  if (settings.initial_py_pass) Compute_PY_All_Layers(1);  // its status is seen after the first solve
  Set_Head_Condition(head_type, condition1, condition2, axial_load);

  double p = fn_Axial_Load_Table_Units();
  Update_Nodal_EI(fn_Special_Thrust_Level(p), p);
  if (fn_Run_Stopped()) return Special_Run_Outcome::Stopped;

  // Every run counts its own iterations, so each gets the full iteration limit and the rule that no
  // run converges before its sixth iteration.
  for (iteration = 1;; ) {
    Node_Result_Scalars.MomentMax = 0.0;
    Node_Result_Scalars.StressMax = 0.0;
    Node_Result_Scalars.ShearMax = 0.0;
    Solve_FD_Deflections(iteration);
    if (fn_Run_Stopped()) return Special_Run_Outcome::Stopped;
    const double y_top = Node_Arrays.YNode[1];
    // An infinite deflection is no more a number than NaN; every driver's run ends on either.
    if (!std::isfinite(y_top) || !std::isfinite(it.dYmax)) return Special_Run_Outcome::Not_A_Number;
    if (it.dYmax <= opt.ConvergenceTolerance && iteration > Last_Iteration_Without_Convergence &&
        damping_counter <= EIDampSettleCount) {
      // A settled solution is a result only when every value along the pile is a finite number.
      if (fn_First_Non_Finite_Result().i_Node != 0) return Special_Run_Outcome::Not_A_Number;
      return fn_Thrust_Exceeds_Buckling_Load() ? Special_Run_Outcome::Unstable : Special_Run_Outcome::Converged;
    }
    if (iteration > settings.divergence_after && std::fabs(y_top) >= opt.MaxDeflectionLimit)
      return Special_Run_Outcome::Diverged;

    Compute_PY_All_Layers(iteration + 1);  // the layer pass without the first-iteration checks
    if (fn_Run_Stopped()) return Special_Run_Outcome::Stopped;

    p = fn_Axial_Load_Table_Units();
    const int32_t k = fn_Special_Thrust_Level(p);
    Save_Previous_EI();
    Update_Nodal_EI(k, p);
    Damp_EI_Iteration(iteration, damping_counter, p);
    if (fn_Run_Stopped()) return Special_Run_Outcome::Stopped;

    ++iteration;
    if (iteration > opt.IterationsLimit) return Special_Run_Outcome::Iteration_Limit;
  }
}

// Reads: the node state of the trial's last pass, PileLength, AxialLoad, Unit_Labels.
// Writes: the framed block in the report and the runtime message file.
// Raises: Runtime Error 51, without a status.
void Write_Trial_Not_A_Number(std::string_view trial_name, int32_t trial, int32_t iteration) {
  const Non_Finite_Result first = fn_First_Non_Finite_Result();
  const std::string where = first.i_Node != 0
                                ? std::string(first.Quantity) + " at node " + fn_Int_Text(first.i_Node) + "."
                                : std::string("the largest change of deflection.");
  const std::string problem = "Problem:  The solution of " + std::string(trial_name) + " " + fn_Int_Text(trial) +
                              " holds a value that is not a finite number";
  const std::string after = "          after iteration " + fn_Int_Text(iteration) + ": " + where;
  const std::string pile = "          Pile length = " + fn_Trimmed_Fixed(Pile_Geometry.PileLength, 24, 3) + " " +
                           std::string(fn_Unit_Length()) + ", axial load = " +
                           fn_Trimmed_Fixed(Pile_End_Conditions.AxialLoad, 24, 3) + " " + std::string(fn_Unit_Force()) + ".";
  Write_Message_Lines({"", "", "**** Runtime Error No. 51 ****", "", problem, after, pile,
                       "Solution: Check the pile and soil properties of the input data. No further trials are made.",
                       ""});
}

// Reads: Unit_Labels. Writes: two report lines. Raises: nothing.
void Write_Head_Condition_Values(int32_t head_type, double condition1, double condition2) {
  const std::string force(fn_Unit_Force()), length(fn_Unit_Length());
  if (head_type == i_Head_Deflection_Moment || head_type == i_Head_Deflection_Slope)
    Line("Deflection = " + F(condition1, 15, 5) + " " + length);
  else
    Line("Shear      = " + F(condition1, 15, 0) + " " + force);
  switch (head_type) {
    case i_Head_Shear_Moment:
    case i_Head_Deflection_Moment: Line("Moment     = " + F(condition2, 15, 0) + " " + length + "-" + force); break;
    case i_Head_Shear_Slope:
    case i_Head_Deflection_Slope: Line("Slope      = " + F(condition2, 15, 5)); break;
    case i_Head_Shear_Rot_Stiffness:
      Line("Rot. Rest. = " + fn_Format_Exponent(condition2, 15, 7, Output_Report_File.decimal) + " " + length + "-" +
           force + "/Radian");
      break;
    default: break;
  }
}

}  // namespace tavri
