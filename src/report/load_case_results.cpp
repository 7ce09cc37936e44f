// Results of one load case: the case heading, the pile-head conditions, the table of nodal results,
// the notes and the output summary in the report; the Line 9, 9a and 10 records of the plot file; and
// the per-case result tables read by the summaries, the LRFD tables and the special analyses.
#include <cmath>
#include <string>

#include "engine/equilibrium.h"
#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/case_maxima.h"
#include "engine/state/case_results.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/output_check.h"
#include "engine/state/sections.h"
#include "report/report.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

constexpr int32_t No_Column = 12;

// Heads of the nodal table by column code 1..11: two title rows, the US unit row and the SI unit row.
struct Nodal_Column_Head {
  std::string_view Title1, Title2, US, SI;
};
constexpr Nodal_Column_Head Nodal_Table_Heads[12] = {
    {},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  lb-in^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*H   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Side Res.", "  lb/inch ", "   kN/m   "},
};

// Column layout of the nodal table of the current case.
struct Nodal_Table_Layout {
  int32_t Columns[11] = {};
  int32_t i_ColumnWidth = 10;
  int32_t i_ColumnGap = 1;
};

Nodal_Table_Layout fn_Nodal_Table_Layout() {
  Nodal_Table_Layout t;
  if (Option_Flags.PrintNarrowReport) {
    const int32_t narrow[11] = {1, 2, 3, 4, 8, 7, No_Column, No_Column, No_Column, No_Column, No_Column};
    std::copy(narrow, narrow + 11, t.Columns);
    t.i_ColumnWidth = 11;
    t.i_ColumnGap = 2;
  } else {
    for (int32_t k = 0; k < 10; ++k) t.Columns[k] = k + 1;
    t.Columns[10] = Option_Flags.UseSideResistanceMoment ? 11 : No_Column;
  }
  return t;
}

// The values of one node for the table and the Line 10 record (zero-cleaned where it applies).
struct Node_Row {
  double Depth, Y, Moment, Shear, Slope, Stress, EI, P, Spring, DistLoad, SideLoad;
};

double fn_Clean(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

void Write_Case_Heading(int32_t i_Case) {
  Write_Blank_Line();
  Write_Blank_Line();
  const std::string second =
      Option_Flags.UseLRFD ? std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + fn_Int_Text(i_Case)
                           : std::string(19, ' ') + "for Lateral Loading for Load Case Number " + fn_Int_Text(i_Case);
  Write_Framed_Heading({std::string(17, ' ') + "Computed Values of Pile Loading and Deflection", second});
  if (Option_Flags.UseLRFD) {
    Write_Blank_Line();
    const auto& names = LRFD_Combinations.CombinationName;
    const std::string_view name = names.In_Bounds(i_Case) ? names[i_Case].View() : std::string_view{};
    Write_Text_Line("Load Case No. " + fn_Int_Text(i_Case) + ":  " + std::string(name));
    Write_Blank_Line();
    Write_Blank_Line();
  }
}

// One value line of the pile-head conditions: "= " at column 56, the value in columns 58-69, the unit.
void Head_Value_Line(std::string_view label, const std::string& value, std::string_view unit) {
  Write_Text_Value_Line(label, value + std::string(unit));
}

void Write_Pile_Head_Conditions(int32_t i_Case) {
  const int32_t units = Run_Options.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) return;
  const bool us = units == i_Units_USCS;
  const Load_Case_Table_Type& lc = Load_Case_Table;
  const double c1 = lc.LoadCondition1[i_Case], c2 = lc.LoadCondition2[i_Case], thrust = lc.AxialThrust[i_Case];
  const int force_d = us ? 1 : 3;  // decimals of forces and moments
  switch (lc.i_LoadType[i_Case]) {
    case 1:
      Write_Text_Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
      Write_Blank_Line();
      Head_Value_Line("Shear force at pile head", F(c1, 12, force_d), us ? " lbs" : " kN");
      Head_Value_Line("Applied moment at pile head", F(c2, 12, force_d), us ? " in-lbs" : " kN-m");
      Head_Value_Line("Axial thrust load on pile head", F(thrust, 12, force_d), us ? " lbs" : " kN");
      break;
    case 2:
      Write_Text_Line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      Write_Blank_Line();
      Head_Value_Line("Shear force at pile head", F(c1, 12, 1), us ? " lbs" : " kN");
      Head_Value_Line("Rotation of pile head", E(c2, 12, 3), " radians");
      Head_Value_Line("Axial load at pile head", F(thrust, 12, 1), us ? " lbs" : " kN");
      break;
    case 3:
      Write_Text_Line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Head_Value_Line("Shear force at pile head", F(c1, 12, force_d), us ? " lb" : " kN");
      Head_Value_Line("Rotational stiffness", F(c2, 12, force_d), us ? " in-lb/rad" : " kN-m/rad");
      Head_Value_Line("Axial load at pile head", F(thrust, 12, force_d), us ? " lbs" : " kN");
      break;
    case 4:
      Write_Text_Line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Head_Value_Line("Displacement of pile head", F(c1, 12, 6), us ? " inches" : " meters");
      Head_Value_Line("Moment at pile head", F(c2, 12, force_d), us ? " in-lbs" : " kN-m");
      Head_Value_Line("Axial load at pile head", F(thrust, 12, force_d), us ? " lbs" : " kN");
      break;
    case 5:
      Write_Text_Line("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Head_Value_Line("Displacement of pile head", F(c1, 12, 6), us ? " inches" : " meters");
      Head_Value_Line("Rotation of pile head", E(c2, 12, 3), " radians");
      Head_Value_Line("Axial load on pile head", F(thrust, 12, force_d), us ? " lbs" : " kN");
      break;
    default:
      return;
  }
  Write_Blank_Line();
  if (lc.i_LoadType[i_Case] == 2) {
    if (std::fabs(c2) < 1e-10) Write_Text_Line("(Zero slope for this load indicates fixed-head conditions)");
    else Write_Text_Line("(Non-zero slope for this load does indicates rotated pile-head condition)");
    Write_Blank_Line();
  }
}

void Write_Nodal_Table_Heading(const Nodal_Table_Layout& t) {
  const int32_t units = Run_Options.IUNITS;
  for (int row = 0; row < 4; ++row) {
    if (row == 2 && units != i_Units_USCS && units != i_Units_SI) continue;
    for (int32_t code : t.Columns) {
      if (code < 1 || code > 11) continue;
      const Nodal_Column_Head& h = Nodal_Table_Heads[code];
      if (row == 3) {
        Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(t.i_ColumnWidth), '-'));
      } else {
        std::string_view text = row == 0 ? h.Title1 : row == 1 ? h.Title2 : units == i_Units_USCS ? h.US : h.SI;
        Write_Column_Heading(text, t.i_ColumnWidth);
      }
      Write_Blanks(t.i_ColumnGap);
    }
    Write_Blank_Line();
  }
}

void Write_Nodal_Table_Row(const Nodal_Table_Layout& t, const Node_Row& r) {
  for (int32_t code : t.Columns) {
    if (code < 1 || code > 11) continue;
    const double values[12] = {0.0,      r.Depth, r.Y,  r.Moment, r.Shear,    r.Slope,
                               r.Stress, r.EI,    r.P,  r.Spring, r.DistLoad, r.SideLoad};
    if (code == 11) Write_Blanks(t.i_ColumnGap);
    Write_Real_Value(values[code], t.i_ColumnWidth);
    if (code != 10 && code != 11) Write_Blanks(t.i_ColumnGap);
  }
  Write_Blank_Line();
}

void Plot_Node_Record(int32_t i, const Node_Row& r, double slope) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  for (double v : {Node_Arrays.XNode[i], r.Y, slope, r.Moment, r.Shear, r.P, r.EI}) Plot_Real(v);
  Plot_Text(fn_Format_Integer(Node_Arrays.b_HingeAtNode[i] ? 1 : 0, 3));
  Plot_Label("Line 10(" + fn_Format_Integer(i, 3) +
             (us ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                 : ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
}

void Write_Notes() {
  const Option_Flags_Type& f = Option_Flags;
  if (!f.PrintSummaryOnly && Run_Options.i_Analysis_Type == i_Standard_Analysis_Code && !f.PrintNarrowReport) {
    bool nonlinear = false;
    const int32_t sections = std::min<int32_t>(Section_Control.i_Number_of_Sections, Max_Sections);
    for (int32_t s = 1; s <= sections; ++s)
      if (Section_Records[s].SectionType != 11) nonlinear = true;
    Write_Blank_Line();
    if (nonlinear) {
      Write_Text_Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
      Write_Text_Line("  tionships. Values of total stress due to combined axial and bending stresses ");
      Write_Text_Line("  are computed only for elastic sections only and do not equal the actual      ");
      Write_Text_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
      Write_Text_Line("  polated from the output for nonlinear bending properties relative to the     ");
      Write_Text_Line("  magnitude of bending moment developed in the pile.");
    } else {
      Write_Text_Line("* The above values of total stress are combined axial and bending stresses. ");
    }
    Write_Blank_Line();
  }
  if (Run_Options.PrintIncrement > 1) {
    Write_Text_Line("* Soil Spring is estimated using space increment for printing, H. ");
    Write_Blank_Line();
  }
}

// Sign changes of the deflection between successive nodes, the point below the tip included.
int32_t fn_Zero_Deflection_Points() {
  const auto& y = Node_Arrays.YNode;
  const int32_t n = Pile_Mesh.NumNodes;
  int32_t count = 0;
  for (int32_t k = 1; k <= n; ++k)
    if ((y[k] > 0.0 && y[k + 1] < 0.0) || (y[k] < 0.0 && y[k + 1] > 0.0)) ++count;
  return count;
}

void Write_Output_Summary(int32_t i_Case, int32_t i_Iterations) {
  Write_Blank_Line();
  Write_Text_Line("Output Summary for Load Case No. " + fn_Int_Text(i_Case) + ":");
  Write_Blank_Line();
  const int32_t units = Run_Options.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) return;
  const bool us = units == i_Units_USCS;
  const Node_Result_Scalars_Type& r = Node_Result_Scalars;
  const double to_depth = us ? 1.0 / 12.0 : 1.0;
  auto real_line = [](std::string_view label, double v, std::string_view unit) {
    Sink_Put(Output_Report_File, label);
    Write_Real_Value(v, 14);
    Write_Text_Line(unit);
  };
  auto count_line = [](std::string_view label, int32_t v) {
    Sink_Put(Output_Report_File, label);
    int32_t w = 14;
    Write_Integer_Value(v, w);
    Write_Blank_Line();
  };
  real_line("Pile-head deflection             = ", Node_Arrays.YNode[1], us ? " inches" : " meters");
  real_line("Computed slope at pile head      = ", r.ComputedHeadSlope, " radians");
  real_line("Maximum bending moment           = ", r.MomentMax, us ? " inch-lbs" : " kN-m");
  real_line("Maximum shear force              = ", r.ShearMax, us ? " lbs" : " kN");
  real_line("Depth of maximum bending moment  = ", r.XMomentMax * to_depth,
            us ? " feet below pile head" : " meters below pile head");
  real_line("Depth of maximum shear force     = ", r.XShearMax * to_depth,
            us ? " feet below pile head" : " meters below pile head");
  count_line("Number of iterations             = ", i_Iterations);
  count_line("Number of zero deflection points = ", fn_Zero_Deflection_Points());
  Write_Blank_Line();
}

// ---- steps of the results of one case -------------------------------------------------------------------

// Line 9 (before the first case) and Line 9a of the plot file: the case and how it ended.
void Plot_Case_Records(int32_t c, bool b_Converged, bool b_Analysed) {
  if (c == 1) {
    Plot_Integer(Load_Case_Table.i_NumLoadCases);
    Plot_Integer(Pile_Mesh.NumNodes);
    Plot_Integer(Run_Options.IUNITS);
    Plot_Label("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  Plot_Integer(c);
  Plot_Integer(b_Converged ? 1 : b_Analysed ? 0 : 2);
  Plot_Label("Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed");
}

// Clears the maxima along the pile and the imbalances of the equilibrium check before the nodes are walked.
void Reset_Case_Maxima() {
  Node_Result_Scalars_Type& r = Node_Result_Scalars;
  r.MomentMax = r.StressMax = r.ShearMax = 0.0;
  Output_Check_State_Type& check = Output_Check_State;
  check.MaxMomentImbalance = check.MaxForceImbalance = 0.0;
  check.i_NodeMaxMomentImbalance = check.i_NodeMaxForceImbalance = 0;
}

// Soil reaction p = -Es (y - soil movement) of node i; a node without deflection has none, even
// where Es is not a number.
double fn_Soil_Reaction(int32_t i, bool soil_moves) {
  const Node_Arrays_Type& nd = Node_Arrays;
  const double y = nd.YNode[i];
  double p = -(nd.EsNode[i] * (soil_moves ? y - nd.SoilMovementNode[i] : y));
  if (std::isnan(p) && y == 0.0) p = 0.0;
  return p;
}

// The running equilibrium check of the converged solution; it leaves out the tip node.
void Check_Node_Equilibrium(int32_t i, int32_t n, double moment) {
  int32_t node = i, flag = 1;
  if (i <= 2) Output_Check_State.CheckMPrev1 = moment;
  else if (i < n) Verify_Output_Equilibrium(node, flag);
}

// Keeps the results of node i in the per-case tables, and those of the pile head by case.
void Store_Node_Results(int32_t i, int32_t c, double moment, double shear, double p) {
  const Node_Arrays_Type& nd = Node_Arrays;
  Case_Nodal_Results_Type& cn = Case_Nodal_Results;
  const double y = nd.YNode[i];
  if (cn.YByCase.In_Bounds(1, c) && i <= Case_Result_Nodes) {
    cn.YByCase(i, c) = y;
    cn.MomentByCase(i, c) = moment;
    cn.ShearByCase(i, c) = shear;
    cn.SoilReactionByCase(i, c) = p;
    cn.EIByCase(i, c) = nd.EINode[i];
  }
  cn.YAbsMaxNode[i] = std::max(cn.YAbsMaxNode[i], std::fabs(y));
  if (i == 1) {
    Case_Summary.SumHeadShear[c] = shear;
    Head_Response_By_Case.HeadSlopeByCase[c] = Node_Result_Scalars.ComputedHeadSlope;
    Head_Response_By_Case.HeadShearByCase[c] = shear;
    Head_Response_By_Case.HeadMomentByCase[c] = moment;
    Head_Response_By_Case.HeadYByCase[c] = y;
  }
}

// The values of node i for the table and the plot record; the soil spring is Es times the printing
// increment (half of it at the head and the tip).
Node_Row fn_Node_Row(int32_t i, double moment, double shear, double p, bool soil_moves) {
  const Option_Flags_Type& f = Option_Flags;
  const Node_Arrays_Type& nd = Node_Arrays;
  const Node_Result_Scalars_Type& r = Node_Result_Scalars;
  const int32_t n = Pile_Mesh.NumNodes;
  const bool side_resistance = f.UseSideResistanceMoment && !f.UseLRFD;
  const double h_print = Run_Options.PrintIncrement * Pile_Mesh.IncrementLength;
  const double spring_length = (i == 1 || i == n) ? 0.5 * h_print : h_print;
  return {fn_Is_US() ? nd.XNode[i] / 12.0 : nd.XNode[i],
          fn_Clean(nd.YNode[i]),
          fn_Clean(moment),
          fn_Clean(shear),
          r.SlopeCur,
          r.StressCur,
          nd.EINode[i],
          fn_Clean(p),
          nd.EsNode[i] * spring_length,
          nd.DistLoadNode[i],
          // With soil movement the lateral load also holds the soil-movement load: the column shows
          // the couple loads alone.
          side_resistance && soil_moves ? nd.SideResLoad1[i] : nd.LatLoadNode[i] - nd.DistLoadNode[i]};
}

// Walks the nodes from the head: moment, shear and soil reaction of each, the maxima, the equilibrium
// check, the per-case tables, the Line 10 record and, at every printing increment, a table row. The
// moments, shears, slopes and stresses are those the test of the settled solution computed and kept.
void Walk_Case_Nodes(int32_t c, const Nodal_Table_Layout& layout, bool print_table) {
  const Option_Flags_Type& f = Option_Flags;
  const Node_Result_Scalars_Type& r = Node_Result_Scalars;
  const int32_t n = Pile_Mesh.NumNodes;
  const bool soil_moves = f.UseSoilMovementONE || f.UseSoilMovementALL;
  int64_t next_row = 1;  // wide: a printing increment near the integer limit must not wrap
  for (int32_t i = 1; i <= n; ++i) {
    Take_Node_Moment_Shear(i);
    const double moment = r.MomentCur, shear = r.ShearCur;
    Track_Nodal_Maxima(i, c);
    const double p = fn_Soil_Reaction(i, soil_moves);
    Node_Result_Scalars.SoilReactionCur = p;
    Node_Arrays.SoilReactionNode[i] = p;
    Check_Node_Equilibrium(i, n, moment);
    Store_Node_Results(i, c, moment, shear, p);
    const Node_Row row = fn_Node_Row(i, moment, shear, p, soil_moves);
    Plot_Node_Record(i, row, fn_Clean(r.SlopeCur));
    if (i == next_row) {
      if (print_table) Write_Nodal_Table_Row(layout, row);
      next_row += std::max<int64_t>(Run_Options.PrintIncrement, 1);
    }
  }
}

// The pile-head deflection and slope and the maxima along the pile of case c, for the summaries.
void Store_Case_Summary(int32_t c) {
  const Node_Result_Scalars_Type& r = Node_Result_Scalars;
  Case_Summary_Type& cs = Case_Summary;
  cs.SumHeadY[c] = Node_Arrays.YNode[1];
  cs.SumHeadSlope[c] = Head_Response_By_Case.HeadSlopeByCase[c];
  cs.SumMaxMoment[c] = r.MomentMax;
  cs.SumMaxShear[c] = r.ShearMax;
  cs.SumXMaxMoment[c] = r.XMomentMax;
  cs.SumXMaxShear[c] = r.XShearMax;
}

}  // namespace

// Largest moment and shear along the pile and per pile section, kept while the nodes are walked; of
// equal magnitudes the node nearer the pile head wins.
// Reads: Node_Result_Scalars.MomentCur, ShearCur, Node_Arrays.XNode, i_SectionAtNode.
// Writes: Node_Result_Scalars (MomentMax, XMomentMax, ShearMax, XShearMax), Section_Case_Maxima.
void Track_Nodal_Maxima(int32_t i, int32_t i_Case) {
  Node_Result_Scalars_Type& r = Node_Result_Scalars;
  Section_Case_Maxima_Type& m = Section_Case_Maxima;
  const double moment = r.MomentCur, shear = r.ShearCur;
  if (std::fabs(moment) > std::fabs(r.MomentMax)) {
    r.MomentMax = moment;
    r.XMomentMax = Node_Arrays.XNode[i];
  }
  if (std::fabs(shear) > std::fabs(r.ShearMax)) {
    r.ShearMax = shear;
    r.XShearMax = Node_Arrays.XNode[i];
  }
  const int32_t s = Node_Arrays.i_SectionAtNode[i];
  if (!m.MaxMomentBySection.In_Bounds(s, i_Case)) return;
  if (std::fabs(moment) > std::fabs(m.MaxMomentBySection(s, i_Case))) {
    m.MaxMomentBySection(s, i_Case) = moment;
    m.i_NodeMaxMomentBySection(s, i_Case) = i;
  }
  if (std::fabs(shear) > std::fabs(m.MaxShearBySection(s, i_Case))) {
    m.MaxShearBySection(s, i_Case) = shear;
    m.i_NodeMaxShearBySection(s, i_Case) = i;
  }
}

// Results of one load case (see the file comment); a case without a solution gets only its Line 9a.
// Reads: Node_Arrays, Pile_Mesh, Load_Case_Table, Run_Options, Option_Flags, LRFD_Combinations,
//        Section_Records, Node_Result_Scalars and the kept node results (through Take_Node_Moment_Shear).
// Writes: Case_Summary, Case_Nodal_Results, Head_Response_By_Case, Section_Case_Maxima,
//         Node_Result_Scalars (maxima, SoilReactionCur), Node_Arrays.SoilReactionNode, Output_Check_State;
//         report lines and plot records.
// Raises: nothing.
void Write_Load_Case_Results(int32_t& i_LoadCase, int32_t& i_Iterations, bool& b_Converged, bool& b_Analysed) {
  const int32_t c = i_LoadCase;
  const bool summary_only = Option_Flags.PrintSummaryOnly;

  Case_Summary.b_CaseConverged[c] = b_Converged;
  Sink_End_Line_If_Open_Row(Output_Report_File);
  if (b_Converged && !summary_only) Write_Case_Heading(c);
  Plot_Case_Records(c, b_Converged, b_Analysed);
  if (!b_Converged) return;

  if (!summary_only) Write_Pile_Head_Conditions(c);
  Reset_Case_Maxima();
  const Nodal_Table_Layout layout = fn_Nodal_Table_Layout();
  const bool print_table = !summary_only && Run_Options.i_Analysis_Type >= i_Standard_Analysis_Code;
  if (print_table) Write_Nodal_Table_Heading(layout);
  Walk_Case_Nodes(c, layout, print_table);
  Write_Notes();
  Store_Case_Summary(c);
  if (!summary_only) Write_Output_Summary(c, i_Iterations);
}

}  // namespace tavri
