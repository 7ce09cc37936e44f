// The load-case loop: for every load case (every LRFD combination) the mesh is rebuilt, every node
// gets its position, section, distributed load, bending stiffness and starting soil modulus, the
// pile-head condition of the case is set, and the p-y iteration runs. A case that fails is reported
// and the loop goes on with the next case; only an error that ends the run leaves the loop early.
#include <string>

#include "analyses/analyses.h"
#include "engine/equilibrium.h"
#include "engine/output.h"
#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/case_maxima.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "run/run_files.h"
#include "run/run_internal.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"

namespace tavri {

namespace {

// Entries of the node arrays that are cleared at the start of a case (the nodes and the phantoms).
constexpr long Cleared_Node_Entries = 505;

void Message_Line(std::string_view text) { Sink_Write_Line(Runtime_Message_File, text); }

// Positions, distributed loads and starting EI of every node of the restored mesh, then the node
// assignment to sections and soil layers.
void Place_Nodes(int32_t i_Case) {
  Run_Status_Type& rs = Run_Status;
  Pile_Mesh_Type& m = Pile_Mesh;
  Node_Arrays_Type& n = Node_Arrays;
  Pile_Geometry.PileLength = Run_Sequence_State.PileLengthAsRead;
  m.NumNodes = Pile_Geometry.NumberPileIncrements + 1;  // the length study may have changed the mesh
  m.IncrementLength = Pile_Geometry.PileLength / Pile_Geometry.NumberPileIncrements;

  rs.i_DistLoadProfile = Option_Flags.UseDistributedLoadingALL ? i_Case : 0;
  n.DistLoadNode.Fill(1, Cleared_Node_Entries, 0.0);

  Compute_Side_Resistance_Moments();

  // The tip stands exactly at the pile length before anything is taken at the node positions.
  Place_Nodes_Along_Pile();
  Set_Vertical_Node_Depths();
  for (int32_t i = 1; i <= m.NumNodes; ++i) {
    if (!Option_Flags.UseLRFD) {
      n.DistLoadNode[i] = fn_Dist_Load_at_Node(i, rs.i_DistLoadProfile);
      n.LatLoadNode[i] = n.DistLoadNode[i];
    }
    Compute_Pile_Props_at_Depth_X(n.XNode[i]);
    n.EINode[i] = Pile_Props_At_X.CurPileEI;
    n.EIInitialNode[i] = Pile_Props_At_X.CurPileEI;
  }

  Assign_Nodes_To_Sections(m.NumNodes);
  Assign_Nodes_To_Layers(m.NumNodes);
  if (Option_Flags.UseLRFD) Compute_LRFD_Distributed_Loads();

  Soil_Movement_Profiles_Type& sm = Soil_Movement_Profiles;
  if (Option_Flags.UseSoilMovementONE && sm.NumSoilMovementPoints[0] > 1) {
    int32_t common_profile = 0;
    Compute_Soil_Movement_at_Nodes(m.NumNodes, common_profile);
  }
  if (Option_Flags.UseSoilMovementALL && decltype(sm.NumSoilMovementPoints)::In_Bounds(i_Case) &&
      sm.NumSoilMovementPoints[i_Case] > 1) {
    int32_t case_profile = i_Case;
    Compute_Soil_Movement_at_Nodes(m.NumNodes, case_profile);
  }
}

// Warnings are summarised for the last load case only: the register starts afresh with every case.
void Clear_Case_Warnings() {
  Warning_Register_Type& w = Warning_Register;
  w.WarningOccurrences.Fill(0);
  w.i_NumWarningsRaised = 0;
  w.WarningTextPrinted.Fill(false);
}

// Deflections, LRFD loads and starting soil moduli of the case.
void Start_Case_State(int32_t i_Case) {
  Node_Arrays_Type& n = Node_Arrays;
  const int32_t num_nodes = Pile_Mesh.NumNodes;
  n.YNode.Fill(1, Cleared_Node_Entries, 0.0);
  Iteration_State.YAboveHead1 = 0.0;
  Iteration_State.YAboveHead2 = 0.0;
  if (Option_Flags.UseLRFD) {
    n.LatLoadNode.Fill(1, Cleared_Node_Entries, 0.0);
    n.DistLoadNode.Fill(1, Cleared_Node_Entries, 0.0);
    int32_t combination = i_Case;
    for (int32_t i = 1; i <= num_nodes; ++i) {
      int32_t node = i;
      n.DistLoadNode[i] = fn_Factored_Dist_Load_at_Node(node, combination);
      n.LatLoadNode[i] = n.DistLoadNode[i];
    }
  }
  Set_Starting_Soil_Moduli();
}

// The rock layers that hold nodes compute their moduli once before the set-up pass, so that the
// layers below them know they lie below rock. Returns false when a criterion ended the run.
bool Run_Rock_Prepass() {
  Soil_Layer_Table_Type& s = Soil_Layer_Table;
  for (int32_t a = 1; a <= s.i_Number_of_Layers; ++a) {
    if (s.i_TopNodeInLayer[a] == 0) continue;
    const int32_t code = s.i_SoilLayer_py_Type[a];
    if (code < 1 || code > 20) continue;
    const Fixed_Text<10>& name = PY_Criterion_Names.Name[code];
    const bool vuggy = name.Equals("Vuggy LS");
    if (!vuggy && !name.Equals("MassRock")) continue;
    Current_Layer_Nodes.i_TopNodeCurLayer = s.i_TopNodeInLayer[a];
    Current_Layer_Nodes.i_BottomNodeCurLayer = s.i_BottomNodeInLayer[a];
    int32_t layer = a;
    if (vuggy) Compute_PY_Vuggy_Limestone(layer);
    else Compute_PY_Massive_Rock(layer);
    if (fn_Run_Stopped()) return false;
    if (PY_Dispatch_State.i_Number_of_Rock_Layers > 0) s.b_BelowRockLayer[a] = true;
    PY_Dispatch_State.i_Number_of_Rock_Layers += 1;
  }
  return true;
}

// Pile-head condition of the case: the load case's kind and values, or the factored loads of an LRFD
// combination, always as shear and moment.
void Set_Pile_Head_Condition(int32_t i_Case) {
  Pile_End_Conditions_Type& e = Pile_End_Conditions;
  if (Option_Flags.UseLRFD) {
    e.i_HeadLoadType = 1;
    e.AxialLoad = LRFD_Factored_Loads.FactoredAxialThrust[i_Case];
    e.TipShear = 0.0;
    e.HeadShear = LRFD_Factored_Loads.FactoredShear[i_Case];
    e.HeadMoment = LRFD_Factored_Loads.FactoredMoment[i_Case];
    return;
  }
  const Load_Case_Table_Type& lc = Load_Case_Table;
  e.TipShear = 0.0;
  Set_Head_Condition(lc.i_LoadType[i_Case], lc.LoadCondition1[i_Case], lc.LoadCondition2[i_Case],
                     lc.AxialThrust[i_Case]);
}

// The status line of a case that ended with an error, then the status is cleared for the next case.
void Write_End_Of_Case_Lines() {
  Write_Error_End_Line(Run_Status.ErrorStatus);
  Run_Status.ErrorStatus = 0;
}

// The results walk of a converged case checks every element down to node NumNodes - 1; the element
// above the tip is checked here with the tip's own moment and shear, and then the verdict is written.
// Closing the check without the tip node would compare node NumNodes - 2 with the tip across a single
// spacing and report an imbalance the solution does not have.
void Close_Equilibrium_Check() {
  int32_t n = Pile_Mesh.NumNodes;
  if (n < 3) return;
  int32_t flag = 1;
  Take_Node_Moment_Shear(n);
  Verify_Output_Equilibrium(n, flag);
  int32_t past_tip = n + 1;
  Verify_Output_Equilibrium(past_tip, flag);
}

// A converged case: its results, then the length study or the empty "Line 11" record.
// Returns false when the length study ended the run.
bool Finish_Converged_Case(int32_t i_Case, int32_t& iteration) {
  Run_Status.i_NumCasesConverged += 1;
  Message_Line("");
  Message_Line("The convergence criteria have been met for load case " + fn_Int_Text(i_Case));
  for (long s = 1; s <= Case_Maxima_Sections; ++s)
    if (decltype(Section_Case_Maxima.MaxMomentBySection)::In_Bounds(s, i_Case))
      Section_Case_Maxima.MaxMomentBySection(s, i_Case) = 0.0;
  int32_t case_number = i_Case;
  bool converged = true, analysed = true;
  Write_Load_Case_Results(case_number, iteration, converged, analysed);
  Close_Equilibrium_Check();
  if (!Option_Flags.UseLRFD) {
    if (Load_Case_Table.b_ComputeYtopVsLength[i_Case]) {
      Message_Line("");
      Message_Line("Computing top deflection vs. pile embedment length for load case " + fn_Int_Text(i_Case) + ".");
      Compute_Ytop_vs_Pile_Length(case_number);
      if (fn_Run_Stopped()) return false;
    } else {
      Plot_Text("    0");
      Plot_Label("Line 11: Num. points on Ytop vs. Length curve for load case " + fn_Int_Text(i_Case));
    }
  } else {
    Plot_Text("    0");
    Plot_Label("Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + fn_Int_Text(i_Case));
  }
  Message_Line("");
  Message_Line("Completed Analysis for Load Case " + fn_Int_Text(i_Case));
  Message_Line("");
  return true;
}

}  // namespace

void Write_Load_Case_Header(int32_t i_LoadCase) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Text_Line("");
  Write_Text_Line("");
  Write_Framed_Heading(
      {std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " + fn_Int_Text(i_LoadCase)});
}

// Reads: Run_Status.i_NumCasesToRun, Load_Case_Table, Option_Flags, Run_Options, Pile_Geometry, the
// layer table. Writes: Run_Status (i_CurrentLoadCase, counts, ErrorStatus), the node arrays, the
// pile-end conditions, the warning register (cleared per case), the progress lines and "Line 11".
// Raises: through the iteration, Runtime Errors 9, 10, 28 and 37 (the case only); Runtime Error 19
// (the run) when a run file can no longer be written.
void Run_Load_Case_Loop() {
  Run_Status_Type& rs = Run_Status;
  rs.i_NumCasesAnalysed = 0;
  rs.i_NumCasesConverged = 0;
  const int32_t n_cases = rs.i_NumCasesToRun;
  int32_t iteration = 0;
  for (int32_t c = 1; c <= n_cases; ++c) {
    // Files that can no longer be written end the run here rather than after every case was computed.
    Check_Run_File_Writes();
    if (fn_Run_Stopped()) return;
    rs.i_CurrentLoadCase = c;
    bool analysed = true;
    if (!Load_Case_Table.b_RunAnalysis[c]) {
      analysed = false;
      Write_Load_Case_Header(c);
      Write_Text_Line("Analysis was not performed.");
      Write_Text_Line("");
    } else {
      rs.i_NumCasesAnalysed += 1;
      rs.ErrorStatus = 0;
      iteration = 1;
      int32_t ei_damping_counter = 0;

      Place_Nodes(c);
      Message_Line("Computing lateral response of pile for load number " + fn_Int_Text(c));
      Clear_Case_Warnings();
      Start_Case_State(c);
      if (!Run_Rock_Prepass()) return;
      Set_Pile_Head_Condition(c);

      Case_Outcome outcome = Iterate_Load_Case(iteration, ei_damping_counter);
      if (outcome == Case_Outcome::Run_Ended) return;
      if (outcome == Case_Outcome::Converged) {
        if (!Finish_Converged_Case(c, iteration)) return;
        continue;
      }
    }
    // A failed case or one that was not analysed.
    Write_End_Of_Case_Lines();
    int32_t case_number = c;
    bool converged = false;
    Write_Load_Case_Results(case_number, iteration, converged, analysed);
  }
}

}  // namespace tavri
