// The phases of a run, in order, between the opening of the run files and the end of the run: input,
// unit labels, report restart, run header record, input echo, unit conversion, node mesh, section
// phase, layering correction, p-y curves before the cases, the load-case loop, and after the cases the
// summaries and the optional special analyses. Every phase that may fail is followed by the status
// test; a positive status returns to LGO, which ends the run.
#include <string>

#include "analyses/analyses.h"
#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/analysis_controls.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"
#include "report/report.h"
#include "run/run_files.h"
#include "run/run_internal.h"
#include "section/section.h"
#include "soil/soil_profile.h"

namespace tavri {

namespace {

constexpr std::string_view Section_Phase_Title =
    "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness";

void Message_Line(std::string_view text) { Sink_Write_Line(Runtime_Message_File, text); }

// Plot record "Line 1": analysis type, unit system and the stiffness-matrix switch; no label.
void Plot_Run_Header() {
  Plot_Integer(Run_Options.i_Analysis_Type);
  Plot_Integer(Run_Options.IUNITS);
  Plot_Integer(Option_Flags.ComputeKmatrix ? 1 : 0);
  Sink_End_Line(Plot_Output_File);
}

void Plot_Number_Of_Sections() {
  Plot_Integer(Section_Control.i_Number_of_Sections);
  Plot_Label("Line 2 : Total number of sections");
}

// The layer table holds one more top than layers: the top after the last layer is the bottom of the
// last layer, and the first top is the ground surface.
void Chain_Layer_Tops() {
  Soil_Layer_Table_Type& s = Soil_Layer_Table;
  using Tops = decltype(s.XLayerTop);
  for (long k = 1; k <= s.i_Number_of_Layers; ++k)
    if (Tops::In_Bounds(k + 1)) s.XLayerTop[k + 1] = s.XLayerBottom[k];
  s.XLayerTop[1] = Pile_Geometry.XGroundSurface;
}

void Write_Section_Phase_Opening(std::string_view thrust_source) {
  Write_Section_Heading(Section_Phase_Title);
  Write_Text_Line(thrust_source);
  Write_Text_Line("");
  Write_Text_Line("Number of Pile Sections Analyzed = " + fn_Int_Text(Section_Control.i_Number_of_Sections));
  Write_Text_Line("");
}

void Write_Pile_Section_Title(int32_t section) {
  Write_Text_Line("Pile Section No. " + fn_Int_Text(section) + ":");
  Write_Text_Line("-------------------");
}

// Bending properties only: every section's moment-curvature and EI tables, then the run ends.
// Reads: Section_Control. Writes: Axial_Thrust_List (restored before every section: a section keeps
// only the thrusts within its own capacities and must not pass that choice on), Section_Phase_End_Time.
void Run_EI_Only_Section_Phase() {
  Run_Status_Type& rs = Run_Status;
  Axial_Thrust_List_Type& t = Axial_Thrust_List;
  Plot_Number_Of_Sections();
  const int32_t kept_count = t.i_NumThrustValues;
  for (long k = 1; k <= kept_count; ++k) t.SavedThrustValues[k] = t.ThrustValues[k];
  const int32_t n_sections = Section_Control.i_Number_of_Sections;
  for (rs.i_CurrentSection = 1; rs.i_CurrentSection <= n_sections; ++rs.i_CurrentSection) {
    const int32_t s = rs.i_CurrentSection;
    Message_Line("Start computing nonlinear bending stiffness of EI only section " + fn_Int_Text(s));
    if (s == 1) Write_Section_Phase_Opening("Axial thrust force values were determined from input values");
    Write_Pile_Section_Title(s);
    t.i_NumThrustValues = kept_count;
    for (long k = 1; k <= kept_count; ++k) t.ThrustValues[k] = t.SavedThrustValues[k];
    Process_Section_EI();
    if (fn_Run_Stopped()) return;
    Message_Line("Completed computing nonlinear bending stiffness of EI only section " + fn_Int_Text(s));
    Message_Line("");
  }
  Section_Phase_End_Time = fn_Wall_Clock_Seconds();
}

// Moment-curvature and EI tables of every section before the load cases of a lateral-load analysis.
void Run_Standard_Section_Phase() {
  Run_Status_Type& rs = Run_Status;
  Assign_Nodes_To_Sections(Pile_Mesh.NumNodes);
  const int32_t n_sections = Section_Control.i_Number_of_Sections;
  for (rs.i_CurrentSection = 1; rs.i_CurrentSection <= n_sections; ++rs.i_CurrentSection) {
    const int32_t s = rs.i_CurrentSection;
    if (s == 1) {
      Write_Section_Phase_Opening(
          Option_Flags.ComputeInteraction ? "Axial thrust force values were determined from input values"
          : Option_Flags.UseLRFD          ? "Axial thrust force values were determined from LRFD load combinations"
                                          : "Axial thrust force values were determined from pile-head loading conditions");
    }
    Write_Pile_Section_Title(s);
    Message_Line("Starting computation of nonlinear bending stiffness for section " + fn_Int_Text(s));
    Message_Line("");
    Process_Section_EI();
    if (fn_Run_Stopped()) return;
    Message_Line("Completed computation of nonlinear bending stiffness for section " + fn_Int_Text(s));
    Message_Line("");
  }
  Section_Phase_End_Time = fn_Wall_Clock_Seconds();
}

// Nodes at equal spacing from the pile head; the tip node sits exactly at the pile length.
// Raises: Input Data Error 55 when the input gave no number of pile increments, naming the line to add
// (the mesh needs 40 to 500; the options reader checks a number that is given).
void Build_Node_Mesh() {
  if (Pile_Geometry.NumberPileIncrements < 40) {
    if (Pile_Geometry.NumberPileIncrements == 0) Raise_No_Pile_Increments_Line();
    else Raise_Too_Few_Pile_Increments();
    return;
  }
  Pile_Mesh_Type& m = Pile_Mesh;
  m.NumNodes = Pile_Geometry.NumberPileIncrements + 1;
  m.IncrementLength = Pile_Geometry.PileLength / Pile_Geometry.NumberPileIncrements;
  Place_Nodes_Along_Pile();
}

// The pile-head stiffness runs borrow the slots of load case 1; the case is put back afterwards.
void Run_Stiffness_Matrix_Phase() {
  Load_Case_Table_Type& lc = Load_Case_Table;
  Stiffness_Matrix_Controls_Type& km = Stiffness_Matrix_Controls;
  Message_Line("");
  Message_Line("Computing pile-head stiffness matrix components");
  Message_Line("");
  const double case1 = lc.LoadCondition1[1], case2 = lc.LoadCondition2[1], case_q = lc.AxialThrust[1];
  const int32_t load_type = lc.i_LoadType[1];
  // The reference loads of the runs: those of load case 1, or in an LRFD run, whose load-case slots
  // hold no loads, the factored pile-head shear, moment and thrust of combination 1.
  if (Option_Flags.UseLRFD) {
    const LRFD_Factored_Loads_Type& fl = LRFD_Factored_Loads;
    km.KmatrixRefCondition1 = fl.FactoredShear[1];
    km.KmatrixRefCondition2 = fl.FactoredMoment[1];
    km.KmatrixRefAxialThrust = fl.FactoredAxialThrust[1];
  } else {
    km.KmatrixRefCondition1 = case1;
    km.KmatrixRefCondition2 = case2;
    km.KmatrixRefAxialThrust = case_q;
  }
  const double ref1 = km.KmatrixRefCondition1, ref2 = km.KmatrixRefCondition2, ref_q = km.KmatrixRefAxialThrust;
  Run_Status.b_StiffnessMatrixPhase = true;
  Run_Pile_Head_Stiffness_Cases();
  Compute_Pile_Head_Stiffness_Matrix();
  Run_Status.b_StiffnessMatrixPhase = false;
  lc.LoadCondition1[1] = case1;
  lc.LoadCondition2[1] = case2;
  lc.AxialThrust[1] = case_q;
  lc.i_LoadType[1] = load_type;
  km.KmatrixRefCondition1 = ref1;
  km.KmatrixRefCondition2 = ref2;
  km.KmatrixRefAxialThrust = ref_q;
}

// After the load cases: the summary of pile-head responses, the p-y curves that reach the largest
// deflection of the cases, and the special analyses. No status test here: a status set by one of them
// is reported at the end of the run, and the analyses after it still run.
void Run_Phases_After_Cases(int32_t saved_py_output_mode) {
  PY_Output_Depth_Table_Type& pyo = PY_Output_Depth_Table;
  const Option_Flags_Type& flags = Option_Flags;
  Write_Pile_Head_Response_Summary();
  Message_Line("Completed Analysis of All Pile Loading Cases");

  if (saved_py_output_mode == 1) {
    if (pyo.ExtendPYCurvesMaximumDisp == 1) {
      pyo.PYOutputMode = 1;
      int32_t after_cases = 2;
      Compute_PY_Output_Depths(after_cases);
      pyo.PYOutputMode = 0;
    } else {
      pyo.PYOutputMode = 0;
    }
  } else {
    pyo.PYOutputMode = saved_py_output_mode;
  }

  if (flags.ComputeKmatrix) Run_Stiffness_Matrix_Phase();

  if (flags.ComputePushover) {
    Compute_Pushover();
  } else {
    Plot_Integer(0);
    Plot_Integer(0);
    Plot_Integer(0);
    Plot_Label("Line 16: Number pushover steps computed, pushover BC type");
  }

  if (flags.ComputePileBuckling) {
    Compute_Pile_Buckling();
  } else {
    Plot_Integer(0);
    Plot_Real(0.0);
    Plot_Real(0.0);
    Plot_Label("Line 18: Number of buckling points computed, Vtop, Mtop");
  }
}

}  // namespace

void Run_Sequence() {
  // The first line of the input data file is a header: passed over.
  Input_Cursor_Start(Input_Data_File);
  if (!Read_Line_Whole("the header line")) return;
  Read_Input_Data();
  if (fn_Run_Stopped()) return;
  Message_Line("Reading of input data completed");
  Message_Line("");
  Check_Required_Options();
  if (fn_Run_Stopped()) return;
  Run_Phases_After_Input();
}

// Reads: Run_Options, Option_Flags, Section_Control, Soil_Layer_Table, Pile_Geometry, Load_Case_Table,
// PY_Output_Depth_Table. Writes: Run_Status (b_InputUnitsConverted, i_CurrentSection, i_NumCasesToRun,
// b_StiffnessMatrixPhase), Unit_Labels, Pile_Mesh, XNode, XLayerTop, the plot records "Line 1", "Line 2",
// "Line 6", "Line 16", "Line 18" and the progress lines of the runtime message file.
void Run_Phases_After_Input() {
  Run_Status_Type& rs = Run_Status;
  Run_Options_Type& opt = Run_Options;
  Option_Flags_Type& flags = Option_Flags;
  PY_Output_Depth_Table_Type& pyo = PY_Output_Depth_Table;

  // SI input is read in internal units: only US customary input is converted.
  if (opt.IUNITS == i_Units_USCS) rs.b_InputUnitsConverted = false;
  else if (opt.IUNITS == i_Units_SI) rs.b_InputUnitsConverted = true;
  Set_Unit_Labels(opt.IUNITS);

  // What the report received while the input was read is replaced by the report of the run.
  Sink_Rewind(Output_Report_File);
  Plot_Run_Header();
  Chain_Layer_Tops();

  Write_Input_Data_Echo();
  if (fn_Run_Stopped()) return;
  if (opt.IUNITS == i_Units_USCS) Convert_Input_Units_USCS();
  else Convert_Input_Units_SI();
  if (fn_Run_Stopped()) return;

  Section_Control.b_PlasticMomentSections = false;
  if (opt.i_Analysis_Type == i_EI_Only_Code) {
    Run_EI_Only_Section_Phase();
    return;
  }

  Chain_Layer_Tops();  // now in internal units
  Plot_Number_Of_Sections();
  Build_Node_Mesh();
  if (fn_Run_Stopped()) return;
  Run_Sequence_State.PileLengthAsRead = Pile_Geometry.PileLength;

  if (opt.i_Analysis_Type == i_Standard_Analysis_Code) {
    Run_Standard_Section_Phase();
    if (fn_Run_Stopped()) return;
  }

  // No p-y curve is printed by the layering correction.
  const int32_t saved_py_output_mode = pyo.PYOutputMode;
  pyo.PYOutputMode = 0;

  Load_Case_Table_Type& lc = Load_Case_Table;
  if (flags.UseLRFD) {
    rs.i_NumCasesToRun = LRFD_Combinations.i_NumLRFDCombinations;
    lc.i_NumLoadCases = rs.i_NumCasesToRun;
    for (long j = 1; j <= rs.i_NumCasesToRun; ++j) lc.b_RunAnalysis[j] = true;
  } else {
    rs.i_NumCasesToRun = lc.i_NumLoadCases;
  }

  Compute_Layering_Corrections();

  pyo.PYOutputMode = saved_py_output_mode;
  if (pyo.PYOutputMode != 0) {
    Compute_PY_Output_Depths(pyo.ExtendPYCurvesMaximumDisp);
    if (fn_Run_Stopped()) return;
    pyo.PYOutputMode = 0;
  } else {
    Plot_Text("    0");
    Plot_Label("Line 6 : number of output p-y curves");
  }

  Run_Load_Case_Loop();
  if (fn_Run_Stopped()) return;

  Run_Phases_After_Cases(saved_py_output_mode);
}

}  // namespace tavri
