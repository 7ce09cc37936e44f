// Summary of the pile-head responses of all converged load cases after the load-case loop: one row
// per case with its loading, pile-head deflection and rotation and the largest moment and shear
// along the pile, the Line 13 plot records, and the largest pile-head deflection and rotation.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "analyses/analyses.h"
#include "engine/output.h"
#include "engine/state/case_results.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_checks.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/sections.h"
#include "report/report.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

// Column heads of the conventional table by column code 1..11: two title rows, the US and SI unit rows.
struct Summary_Column_Head {
  // Holds the two title rows and the unit rows of one column; the unit row is chosen by the unit
  // system and is skipped in generic units.
  std::string_view Row1, Row2, US, SI;
};
// Entry 0 is empty so that a column code indexes its heads directly; code 11, the load type
// number, appears only in the narrow layout.
constexpr Summary_Column_Head Summary_Table_Heads[12] = {
    {},
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// Labels of the two pile-head loads by load type 1..5 (US, SI).
struct Load_Labels {
  // Label cells as the rows print them; the load 1 labels are 5 characters and the load 2 labels
  // 10, matching the widths of the rule above them.
  std::string_view Load1_US, Load1_SI, Load2_US, Load2_SI;
};
// Entry 0 is empty so that the load type indexes directly; a row prints these labels only for
// types 1 to 5.
constexpr Load_Labels Load_Labels_By_Type[6] = {
    {},
    {"V, lb", "V, kN", " M, in-lb ", "  M, kN-m "},
    {"V, lb", "V, kN", "  S, rad  ", "  S, rad  "},
    {"V, lb", "V, kN", "R, in-lb/r", " R, kN-m/r"},
    {"y, in", "y, m ", " M, in-lb ", "  M, kN-m "},
    {"y, in", "y, m ", "  S, rad  ", "  S, rad  "},
};

// Columns lists the column codes in print order; codes outside 1 to 11, such as the trailing zeros
// of the narrow layout, are skipped by the heading and the rows alike.
struct Summary_Layout {
  int32_t Columns[10] = {};
  int32_t W = 10;  // value cell width
  int32_t S = 1;   // blanks before every cell but the first
};

// The narrow layout prints six columns (case, load type, deflection, rotation, shear, moment) in
// 12-character cells three blanks apart. The wide layout prints columns 1 to 10, with rotation
// before shear and moment, in 10-character cells one blank apart, and has no load type column.
Summary_Layout fn_Summary_Layout() {
  Summary_Layout t;
  if (Option_Flags.PrintNarrowReport) {
    const int32_t narrow[10] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
    std::copy(narrow, narrow + 10, t.Columns);
    t.W = 12;
    t.S = 3;
  } else {
    const int32_t wide[10] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
    std::copy(wide, wide + 10, t.Columns);
  }
  return t;
}

// The unit system is US customary or SI (unit rows and labels are written only then).
bool fn_US_Or_SI() { return fn_Is_US() || fn_Is_SI(); }

// In generic units nothing is written after the heading and its blank line, which matches the
// heading and rows that then leave out unit rows and labels.
void Write_Definitions() {
  Write_Text_Line("Definitions of Pile-head Loading Conditions:");
  Write_Blank_Line();
  if (fn_Is_US()) {
    Write_Text_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    Write_Text_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    Write_Text_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    Write_Blank_Line();
    Write_Blank_Line();
  } else if (fn_Is_SI()) {
    Write_Text_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    Write_Text_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    Write_Text_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    Write_Blank_Line();
    Write_Blank_Line();
  }
}

// Writes four rows: two title rows, the unit row (only in US or SI units) and a rule of dashes
// whose cells are as wide as the cells the row writer puts beneath them.
void Write_Conventional_Heading(const Summary_Layout& t) {
  for (int row = 0; row < 4; ++row) {
    if (row == 2 && !fn_US_Or_SI()) continue;
    bool first = true;
    for (int32_t code : t.Columns) {
      if (code < 1 || code > 11) continue;
      if (!first) Write_Blanks(t.S);
      first = false;
      const Summary_Column_Head& h = Summary_Table_Heads[code];
      if (row == 3) {
        // Rule widths follow the text written in each column: the case number and load type take 3
        // digits plus a blank, the load 1 label 5 characters and the load 2 label 10; values take
        // the layout width, e.g. 10 dashes in the wide layout and 12 in the narrow one.
        const int32_t width = code == 1 || code == 11 ? 4 : code == 2 ? 5 : code == 4 ? 10 : t.W;
        Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(width), '-'));
        continue;
      }
      // Row 2 is reached only in US or SI units, so the SI text is never chosen here for any other
      // unit system.
      const std::string_view text = row == 0 ? h.Row1 : row == 1 ? h.Row2 : fn_Is_US() ? h.US : h.SI;
      if (code == 1 || code == 2 || code == 11) Sink_Put(Output_Report_File, text);
      else if (code == 4) Write_Column_Heading(text, 10);
      else Write_Column_Heading(text, t.W);
    }
    Write_Blank_Line();
  }
}

// Writes the row of case c in the column order of the layout, each cell after the first preceded
// by the layout's gap. The load type comes from Pile_End_Conditions.i_HeadLoadType, which the
// caller sets for case c before this call.
void Write_Conventional_Row(const Summary_Layout& t, int32_t c) {
  const Load_Case_Table_Type& lc = Load_Case_Table;
  const Case_Summary_Type& cs = Case_Summary;
  const int32_t type = Pile_End_Conditions.i_HeadLoadType;
  // Load labels are written only for a known load type in US or SI units; otherwise the label
  // columns get no text.
  const bool labelled = type >= 1 && type <= 5 && fn_US_Or_SI();
  bool first = true;
  for (int32_t code : t.Columns) {
    if (code < 1 || code > 11) continue;
    if (!first) Write_Blanks(t.S);
    first = false;
    switch (code) {
      // Three digits and a blank fill the four dashes of the rule above.
      case 1: Sink_Put(Output_Report_File, fn_Format_Integer(c, 3) + " "); break;
      case 2:
        // Example: load type 4 in SI units gives "y, m " in column 2 and "  M, kN-m " in column 4.
        if (labelled) Sink_Put(Output_Report_File, fn_Is_US() ? Load_Labels_By_Type[type].Load1_US : Load_Labels_By_Type[type].Load1_SI);
        break;
      case 3: Write_Real_Value(lc.LoadCondition1[c], t.W); break;
      case 4:
        if (labelled) Sink_Put(Output_Report_File, fn_Is_US() ? Load_Labels_By_Type[type].Load2_US : Load_Labels_By_Type[type].Load2_SI);
        break;
      case 5: Write_Real_Value(lc.LoadCondition2[c], t.W); break;
      case 6: Write_Real_Value(lc.AxialThrust[c], t.W); break;
      case 7: Write_Real_Value(cs.SumHeadY[c], t.W); break;
      case 8: Write_Real_Value(cs.SumMaxMoment[c], t.W); break;
      case 9: Write_Real_Value(cs.SumMaxShear[c], t.W); break;
      case 10: Write_Real_Value(cs.SumHeadSlope[c], t.W); break;
      case 11: Sink_Put(Output_Report_File, fn_Format_Integer(type, 3) + " "); break;
      default: break;
    }
  }
  Write_Blank_Line();
}

// The narrow LRFD table has five columns (case, deflection, moment, shear, rotation); the wide one
// puts the factored shear, moment and axial loading before them. In generic units the narrow table
// gets only its rule and the wide one no heading at all.
void Write_LRFD_Heading() {
  const bool us = fn_Is_US();
  if (Option_Flags.PrintNarrowReport) {
    if (!fn_US_Or_SI()) {
      Write_Text_Line("----   ------------   ------------   ------------   ------------");
      return;
    }
    Write_Text_Line("                         Maximum        Maximum                 ");
    Write_Text_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
    Write_Text_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
    Write_Text_Line(us ? " No.      inches         in-lbs           lbs          radians  "
                       : " No.      meters          kN-m            kN           radians  ");
    Write_Text_Line("----   ------------   ------------   ------------   ------------");
    return;
  }
  if (!fn_US_Or_SI()) return;
  Write_Text_Line("                                                                          Maximum        Maximum                    ");
  if (us) {
    Write_Text_Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
    Write_Text_Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
    Write_Text_Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
  } else {
    Write_Text_Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
    Write_Text_Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
    Write_Text_Line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
  }
  Write_Text_Line("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

// Each value cell is two blanks and a value of width 13 (narrow) or 14 (wide), filling the 15 or
// 16 characters of a rule cell; the case number fills the four characters of the first rule cell.
void Write_LRFD_Row(int32_t c) {
  const Case_Summary_Type& cs = Case_Summary;
  const bool narrow = Option_Flags.PrintNarrowReport;
  const int32_t w = narrow ? 13 : 14;
  Sink_Put(Output_Report_File, fn_Format_Integer(c, 3) + " ");
  auto cell = [&](double v) {
    Write_Blanks(2);
    Write_Real_Value(v, w);
  };
  // The factored loads are columns of the wide LRFD table only, written in the order of its
  // heading.
  if (!narrow) {
    const LRFD_Factored_Loads_Type& fl = LRFD_Factored_Loads;
    for (double v : {fl.FactoredShear[c], fl.FactoredMoment[c], fl.FactoredAxialThrust[c]}) cell(v);
  }
  for (double v : {cs.SumHeadY[c], cs.SumMaxMoment[c], cs.SumMaxShear[c], cs.SumHeadSlope[c]}) cell(v);
  Write_Blank_Line();
}

// Sets the columns of the LRFD check tables, slots 1-15 (16 and 17 write nothing).
void Set_LRFD_Table_Columns(std::initializer_list<int32_t> codes, int32_t width, int32_t gap) {
  LRFD_Table_Layout_Type& t = LRFD_Table_Layout;
  // Every slot is reset first, so codes of an earlier, longer list cannot remain in slots past the
  // new list.
  t.LRFD_Table_Columns.Fill(17);
  int32_t slot = 1;
  for (int32_t code : codes) t.LRFD_Table_Columns[slot++] = code;
  // Write_LRFD_Section_Checks reads the columns, width and gap from LRFD_Table_Layout, so each
  // table must be written right after its own setting.
  t.i_LRFDColumnWidth = width;
  t.i_LRFDColumnGap = gap;
}

// The LRFD section checks under their own heading: one wide table, or in the narrow layout a moment
// table and, when shear capacities are given, a shear table; then the greatest capacity fractions.
void Write_LRFD_Performance() {
  Write_Section_Heading("LRFD Performance by Load Case Combination");
  // Shear columns depend on section 1 alone; the count test keeps record 1 from being read when no
  // section is defined.
  const bool shear = Section_Control.i_Number_of_Sections >= 1 && Section_Records[1].b_ShearCapacityGiven;
  if (!Option_Flags.PrintNarrowReport) {
    // Codes 12 to 15 appear only when shear capacities are given; without them the wide table has
    // codes 1 to 11.
    if (shear) Set_LRFD_Table_Columns({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 12, 1);
    else Set_LRFD_Table_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12, 1);
    Write_LRFD_Section_Checks();
  } else {
    // The narrow layout splits the checks into a moment table and, below it, a shear table, each
    // starting with codes 1 and 2 and set with a four-blank gap.
    Set_LRFD_Table_Columns({1, 2, 3, 4, 5, 7}, 12, 4);
    Write_LRFD_Section_Checks();
    Write_Blank_Line();
    if (shear) {
      Set_LRFD_Table_Columns({1, 2, 12, 13, 8, 15}, 12, 4);
      Write_LRFD_Section_Checks();
    }
  }
  // The capacity summary follows the tables in both layouts.
  Write_LRFD_Max_Capacity_Summary();
}

}  // namespace

// Summary of the pile-head responses of every converged case, with its Line 13 records.
// Reads: Case_Summary, Load_Case_Table, Run_Options.IUNITS, Option_Flags (UseLRFD, PrintNarrowReport),
//        LRFD_Factored_Loads, Section_Records[1].b_ShearCapacityGiven; the LRFD checks read more.
// Writes: Pile_End_Conditions.i_HeadLoadType (the load type of the last row), LRFD_Table_Layout and
//         LRFD_Section_Checks; report lines and plot records.
// Raises: warning 400 for every failed LRFD check.
void Write_Pile_Head_Response_Summary() {
  const Option_Flags_Type& f = Option_Flags;
  const Case_Summary_Type& cs = Case_Summary;
  // The maxima keep the sign of the value with the largest magnitude; with no converged case both
  // stay 0 and are printed as 0.
  double max_head_y = 0.0, max_head_slope = 0.0;
  const bool lrfd = f.UseLRFD;

  // Ends any partly written row so that the section heading starts on its own line.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                             : "Summary of Pile-head Responses for Conventional Analyses");
  // The layout is used only by the conventional heading and rows.
  const Summary_Layout layout = fn_Summary_Layout();
  if (!lrfd) {
    Write_Definitions();
    Write_Conventional_Heading(layout);
  } else {
    Write_LRFD_Heading();
  }

  // LRFD combinations have at most as many factored-load slots as there are combinations.
  const long capacity = lrfd ? LRFD_Factored_Capacity : Case_Slot_Capacity;
  // Only the case slots that the result arrays hold are walked; e.g. 12 input cases with a
  // capacity of 10 give rows for cases 1 to 10 only.
  const int32_t cases = std::min<int32_t>(Load_Case_Table.i_NumLoadCases, static_cast<int32_t>(capacity));
  for (int32_t c = 1; c <= cases; ++c) {
    // A case that did not converge gets no row, no plot record and no part in the maxima.
    if (!cs.b_CaseConverged[c]) continue;
    // LRFD rows are reported as load type 1; the type must be set before the row writer reads it.
    Pile_End_Conditions.i_HeadLoadType = lrfd ? 1 : Load_Case_Table.i_LoadType[c];
    if (lrfd) Write_LRFD_Row(c);
    else Write_Conventional_Row(layout, c);
    // The strict comparison keeps the earlier of two equal magnitudes; e.g. -0.5 followed by 0.5
    // leaves -0.5.
    if (std::fabs(cs.SumHeadY[c]) > std::fabs(max_head_y)) max_head_y = cs.SumHeadY[c];
    if (std::fabs(cs.SumHeadSlope[c]) > std::fabs(max_head_slope)) max_head_slope = cs.SumHeadSlope[c];
  }

  const bool us = fn_Is_US();
  // Plot records are written in a second pass after every report row: five values and one label
  // per converged case.
  for (int32_t c = 1; c <= cases; ++c) {
    if (!cs.b_CaseConverged[c]) continue;
    for (double v : {cs.SumHeadShear[c], cs.SumHeadY[c], cs.SumMaxMoment[c], cs.SumMaxShear[c], cs.SumHeadSlope[c]})
      Plot_Real(v);
    // The SI label is used for any unit system other than US customary.
    Plot_Label(us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                  : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
  }

  // The deflection line carries a unit, so it is written only in US or SI units, while the
  // rotation line is always written.
  if (fn_US_Or_SI()) {
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("Maximum pile-head deflection = " + fn_Trimmed_Fixed(max_head_y, 15, 10) +
                    (us ? " inches" : " meters"));
  }
  Write_Text_Line("Maximum pile-head rotation   = " + fn_Trimmed_Fixed(max_head_slope, 15, 10) + " radians = " +
                  fn_Trimmed_Fixed(max_head_slope * 180.0 / 3.141592654, 15, 6) + " deg. ");
  // The LRFD section checks follow the summary only in LRFD runs.
  if (lrfd) Write_LRFD_Performance();
}

}  // namespace tavri
