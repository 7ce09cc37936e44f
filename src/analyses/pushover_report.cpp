// Report section and plot records of the pushover analysis: the planned step counts before the first
// step, the nodal profile of every converged step, and after the last step the results table with
// the pushover curve and the steps at which plastic hinges first form.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "analyses/pushover_report.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/analysis_controls.h"

namespace tavri {

namespace {

// Writes the pushover results as a report table and as plot records, with each column described by
// two heading lines, a US and an SI unit line and a rule. Write_Pushover_Results prints the method
// and input lines and picks a column layout. It then writes the four header lines and runs
// Write_Block once per step series. Write_Block fills each row slot through Row_Cell, which reads
// Pushover_Step_Results and Load_Case_Table at step k. Write_Pushover_Plot_Counts and
// Write_Pushover_Plot_Profile write plot records only, independent of the table.
struct Pushover_Column {
  std::string_view Heading1, Heading2, Unit_US, Unit_SI, Rule;
};

// Column codes 1..10 (index code - 1); codes 1 and 9 are 8 characters wide, the others 10.
constexpr std::array<Pushover_Column, 10> Columns = {{
    {"Pushover", "  Point ", " Number ", " Number ", "--------"},
    {" Pile-head", "  Fixity  ", " Condition", " Condition", "----------"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", "----------"},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    ", "----------"},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)", "----------"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) ", "----------"},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  ", "----------"},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  ", "----------"},
    {"  Run   ", "  Msg   ", "        ", "        ", "-------"},
    {" Depth to ", " P. Hinge ", "   feet   ", "  meters  ", "----------"},
}};

// Width of every numeric cell and of the padded headings of codes other than 1 and 9, so values
// line up under their headings.
constexpr int32_t Value_Width = 10;

// Slots are written left to right by column code; a code of 0 marks an empty slot that is skipped,
// and spacing is the number of blanks put before each slot after the first.
struct Table_Layout {
  std::array<int32_t, 10> codes{};
  int32_t spacing = 1;
};

// The narrow report keeps columns 1 to 6 with 4 blanks between them. The wide report adds the two
// depth columns, and adds the message and hinge-depth columns only for an elastic-plastic section.
Table_Layout Layout() {
  Table_Layout t;
  if (Option_Flags.PrintNarrowReport) {
    t.codes = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
    t.spacing = 4;
  } else {
    const bool ep = Run_Status.b_ElasticPlasticSection;
    t.codes = {1, 2, 3, 4, 5, 6, 7, 8, ep ? 9 : 0, ep ? 10 : 0};
    t.spacing = 1;
  }
  return t;
}

// Codes 1 and 9 have 8-character texts written as they stand; every other heading goes through
// Write_Column_Heading at width 10.
void Heading_Cell(int32_t code, std::string_view text) {
  if (code == 1 || code == 9) Sink_Put(Output_Report_File, text);
  else Write_Column_Heading(text, Value_Width);
}

// Depth in the table's unit: feet in US customary runs, metres in SI runs; false otherwise.
bool Depth_Value(double x, double& out) {
  // US depths are held in inches and shown in feet, so 120.0 becomes 10.0.
  if (fn_Is_US()) out = x / 12.0;
  else if (fn_Is_SI()) out = x;
  else return false;
  return true;
}

void Row_Cell(int32_t code, int32_t k) {
  const Pushover_Step_Results_Type& r = Pushover_Step_Results;
  double depth = 0.0;
  switch (code) {
    // A 5-wide step number plus 3 blanks fills the 8 characters of column 1.
    case 1: Sink_Put(Output_Report_File, fn_Format_Integer(k, 5) + "   "); break;
    case 2: {
      const int32_t type = Load_Case_Table.i_LoadType[k];
      // Load types other than the two head conditions get 10 blanks, so the row keeps its width.
      Sink_Put(Output_Report_File, type == i_Head_Deflection_Moment ? " Pin-head " : type == i_Head_Deflection_Slope ? "Fixed-head" : "          ");
      break;
    }
    case 3: Write_Real_Value(r.PushoverHeadY[k], Value_Width); break;
    case 4: Write_Real_Value(r.PushoverHeadShear[k], Value_Width); break;
    case 5: Write_Real_Value(r.PushoverMaxMoment[k], Value_Width); break;
    case 6: Write_Real_Value(r.PushoverMaxShear[k], Value_Width); break;
    case 7:
      if (Depth_Value(r.PushoverDepthMaxMoment[k], depth)) Write_Real_Value(depth, Value_Width);
      break;
    case 8:
      if (Depth_Value(r.PushoverDepthMaxShear[k], depth)) Write_Real_Value(depth, Value_Width);
      break;
    case 9: Sink_Put(Output_Report_File, r.PushoverHingeText[k].View()); break;
    case 10:
      if (Depth_Value(r.PushoverHingeDepth[k], depth)) Write_Real_Value(depth, Value_Width);
      break;
    default: break;
  }
}

void Write_Header(const Table_Layout& t) {
  for (int32_t line = 1; line <= 4; ++line) {
    for (int32_t slot = 0; slot < 10; ++slot) {
      const int32_t code = t.codes[slot];
      if (code == 0) continue;
      // Slot 0 holds code 1 in both layouts, so no row or header line starts with blanks.
      if (slot > 0) Write_Blanks(t.spacing);
      const Pushover_Column& c = Columns[code - 1];
      switch (line) {
        case 1: Heading_Cell(code, c.Heading1); break;
        case 2: Heading_Cell(code, c.Heading2); break;
        case 3:
          if (fn_Is_US()) Heading_Cell(code, c.Unit_US);
          else if (fn_Is_SI()) Heading_Cell(code, c.Unit_SI);
          break;
        default: Heading_Cell(code, c.Rule); break;
      }
    }
    Write_Blank_Line();
  }
}

// Rows and Line 17 / 17a records of steps first..last.
void Write_Block(const Table_Layout& t, int32_t first, int32_t last) {
  const Pushover_Step_Results_Type& r = Pushover_Step_Results;
  const bool us = fn_Is_US();
  int32_t first_hinge_step = 0, second_hinge_step = 0;
  for (int32_t k = first; k <= last; ++k) {
    for (int32_t slot = 0; slot < 10; ++slot) {
      const int32_t code = t.codes[slot];
      // The hinge-depth cell and its separator are left out at steps without a hinge, so such rows
      // end after the message column.
      if (code == 0 || (code == 10 && r.i_PushoverHingeCount[k] == 0)) continue;
      if (slot > 0) Write_Blanks(t.spacing);
      Row_Cell(code, k);
    }
    Write_Blank_Line();
    Plot_Integer(k);
    Plot_Integer(Load_Case_Table.i_LoadType[k]);
    for (double v : {r.PushoverHeadY[k], r.PushoverHeadShear[k], r.PushoverMaxMoment[k], r.PushoverMaxShear[k],
                     r.PushoverDepthMaxMoment[k], r.PushoverDepthMaxShear[k]})
      Plot_Real(v);
    Plot_Label(us ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                  : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
    // Only a count of exactly 1 or 2 is caught. With counts 0,0,1,1,2 over steps 1 to 5 the first
    // hinge step is 3 and the second is 5; a jump from 0 straight to 2 leaves the first at 0 and
    // writes no yieldpoint record. Each call tracks its own block.
    if (first_hinge_step == 0 && r.i_PushoverHingeCount[k] == 1) first_hinge_step = k;
    if (second_hinge_step == 0 && r.i_PushoverHingeCount[k] == 2) second_hinge_step = k;
  }
  if (first_hinge_step > 0) {
    Plot_Integer(first_hinge_step);
    Plot_Label("Line 17a: yieldpoint#");
  }
  if (second_hinge_step > 0) {
    Plot_Integer(second_hinge_step);
    Plot_Label("Line 17a: yieldsecondpoint#");
  }
}

}  // namespace

// Reads: Pushover_Step_Results (planned counts), Pushover_Controls.i_PushoverFixity.
// Writes: plot "Line 16po". Raises: nothing.
void Write_Pushover_Plot_Counts() {
  Plot_Integer(Pushover_Step_Results.NumPushoverStepsPinned);
  Plot_Integer(Pushover_Step_Results.NumPushoverStepsFixed);
  Plot_Integer(Pushover_Controls.i_PushoverFixity);
  Plot_Label(
      "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
}

// Reads: the node state of step k's solution, Option_Flags (soil movement), Run_Options.IUNITS.
// Writes: plot "Line 9po" and the "Line 10po" records; Node_Result_Scalars. Raises: nothing.
void Write_Pushover_Plot_Profile(int32_t& k) {
  const Node_Arrays_Type& nd = Node_Arrays;
  const Node_Result_Scalars_Type& res = Node_Result_Scalars;
  // With soil movement the soil reaction uses the deflection relative to the moved soil.
  const bool movement = Option_Flags.UseSoilMovementONE || Option_Flags.UseSoilMovementALL;
  const bool us = fn_Is_US();
  Plot_Integer(k);
  // The completion code is always 1 here.
  Plot_Integer(1);
  Plot_Label("Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed");
  // Magnitudes below 1e-20 are written as exactly zero.
  const auto small_to_zero = [](double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; };
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) {
    // Fills Node_Result_Scalars for node i, so res now holds that node's slope, moment and shear.
    Compute_Node_Moment_Shear(i);
    double p = movement ? -nd.EsNode[i] * (nd.YNode[i] - nd.SoilMovementNode[i]) : -nd.EsNode[i] * nd.YNode[i];
    // A NaN reaction at zero deflection, such as an infinite EsNode times 0.0, is written as 0.
    if (std::isnan(p) && nd.YNode[i] == 0.0) p = 0.0;
    Plot_Real(nd.XNode[i]);
    for (double v : {nd.YNode[i], res.SlopeCur, res.MomentCur, res.ShearCur, p}) Plot_Real(small_to_zero(v));
    Plot_Real(nd.EINode[i]);
    // Hinge flag as 1 or 0, 3 characters wide.
    Plot_Text(fn_Format_Integer(nd.b_HingeAtNode[i] ? 1 : 0, 3));
    Plot_Label("Line 10po(" + fn_Format_Integer(i, 3) +
               (us ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                   : ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
  }
}

// Reads: Option_Flags (ComputePushover, PrintNarrowReport), Pushover_Controls, Pushover_Step_Results,
//   Load_Case_Table.i_LoadType, Run_Status.b_ElasticPlasticSection, Run_Options.IUNITS, Unit_Labels.
// Writes: the report section "Results of Push-over Analysis", plot Lines 16, 17 and 17a.
// Raises: nothing.
void Write_Pushover_Results() {
  // Without a pushover run nothing is written, not even the plot counts.
  if (!Option_Flags.ComputePushover) return;
  const Pushover_Controls_Type& c = Pushover_Controls;
  const Pushover_Step_Results_Type& r = Pushover_Step_Results;
  // Ends any partly written row so the section heading starts on its own line.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Section_Heading("Results of Push-over Analysis");
  Line("Computation Methods Used for Push-over Analyses:");
  // Fixity 1 is fixed-head, 2 is both, and any other code is reported as pinned-head.
  Line(c.i_PushoverFixity == 1   ? " - Computations use fixed-head conditions"
       : c.i_PushoverFixity == 2 ? " - Computations use both pinned-head and fixed-head conditions"
                                 : " - Computations use pinned-head conditions");
  // Distribution 1 is arithmetic, 2 is user-defined, and any other code is reported as
  // logarithmic.
  Line(c.i_PushoverDistribution == 1   ? " - Computations use an arithmetic distribution of pile-head deflections"
       : c.i_PushoverDistribution == 2 ? " - Computations use user-defined pile-head deflections"
                                       : " - Computations use a logarithmic distribution of pile-head deflections");
  Line("");
  Write_Text_Value_Line("Number of push-over steps", fn_Format_Integer(c.i_NumPushoverSteps, 12));
  Write_Value_Line("Minimum pushover deflection", c.PushoverMinDeflection, fn_Unit_Length());
  Write_Value_Line("Maximum pushover deflection", c.PushoverMaxDeflection, fn_Unit_Length());
  Write_Value_Line("Axial thrust force for pushover analysis", c.PushoverAxialThrust, fn_Unit_Force());
  Line("");
  Line("");

  const Table_Layout t = Layout();
  Write_Header(t);
  Plot_Integer(r.NumPushoverStepsPinned);
  Plot_Integer(r.NumPushoverStepsFixed);
  Plot_Integer(c.i_PushoverFixity);
  Plot_Label("Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");

  // Pinned steps are stored first, so with 5 pinned and 4 fixed steps and fixity 2 the rows are
  // steps 1 to 5 and then 6 to 9. A fixity code other than 0, 1 or 2 writes the header but no
  // rows.
  const int32_t fixity = c.i_PushoverFixity;
  if (fixity == 0 || fixity == 2) Write_Block(t, 1, r.NumPushoverStepsPinned);
  else if (fixity == 1) Write_Block(t, 1, r.NumPushoverStepsFixed);
  if (fixity == 2)
    Write_Block(t, r.NumPushoverStepsPinned + 1, r.NumPushoverStepsPinned + r.NumPushoverStepsFixed);
}

}  // namespace tavri
