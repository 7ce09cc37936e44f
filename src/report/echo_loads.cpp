// Echo of the pile-head loads, the distributed lateral loads, the pile-tip resistance curves (with
// their check) and the buckling controls, in the units of the input file.
#include <string>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

// Continues the pending report line at column `column` (1-based).
void Tab(int column) { Sink_Pad_To_Column(Output_Report_File, column - 1); }

// Writes the table of profile s: a heading whose unit labels are padded to columns 20 and 38 by
// Tab, then one row per point. Profile 0 is the one used for all load cases; 1 and up belong to
// single load cases.
void Write_Distributed_Profile(int32_t s) {
  const Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  Line("Point           Depth X            Dist. Load");
  Sink_Put(Output_Report_File, " No.");
  Tab(20);
  Sink_Put(Output_Report_File, fn_Unit_Length());
  Tab(38);
  Sink_Write_Line(Output_Report_File, fn_Unit_Force_Per_Length());
  Line("-----          ----------          ----------");
  // The stored count is capped at the table capacity, so a count larger than the table prints only
  // the rows the table holds and never reads past it.
  const int32_t n = std::min<int32_t>(d.i_NumDistLoadPoints[s], Dist_Load_Point_Capacity);
  // With no points (or a negative count), one blank line stands in for the rows and the loop below
  // writes nothing.
  if (n <= 0) Empty_Lines();
  for (int32_t k = 1; k <= n; ++k)
    Line(fn_Format_Integer(k, 3) + F(d.DistLoadDepth(k, s), 20, 3) + F(d.DistLoadIntensity(k, s), 20, 3));
}

// A per-case profile is shown when it has more than two points or two points not both at the origin.
bool fn_Profile_Shown(int32_t j) {
  // Worked cases: three points are shown even if all are zero; two points (0,0),(0,0) are hidden;
  // two points (0,0),(10,0) are shown; one point or none is hidden.
  const Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  const int32_t n = d.i_NumDistLoadPoints[j];
  if (n > 2) return true;
  // Only a profile of exactly two points reaches the value test below; every other count below
  // three is hidden.
  if (n != 2) return false;
  return d.DistLoadDepth(1, j) != 0.0 || d.DistLoadDepth(2, j) != 0.0 || d.DistLoadIntensity(1, j) != 0.0 ||
         d.DistLoadIntensity(2, j) != 0.0;
}

// One pile-tip curve: its table, then the check that it starts at zero and that its abscissae rise.
struct Tip_Curve {
  // Kind_Word goes into the error text; Moment switches the columns to rotation and moment. X and
  // Y point to tables held in the curve state, borrowed only for the duration of the call.
  std::string_view Heading, First_Line, Kind_Word;
  bool Moment;
  int32_t Count;
  const Fixed_Table<double, 1, Tip_Curve_Capacity>* X;
  const Fixed_Table<double, 1, Tip_Curve_Capacity>* Y;
};

// Raises Input Data Error 50 for the first bad point. Point 1 means the first abscissa is not
// zero; any later k means X[k] is not greater than X[k-1]. The same text goes to the message and
// report destinations, except that the closing line is chosen separately for each destination and
// for point 1.
void Raise_Tip_Curve_Error(const Tip_Curve& c, int32_t point) {
  const std::string problem = "Problem:   The input data for " + std::string(c.Kind_Word) +
                              " resistance at the pile tip appears to be in ";
  const std::string where = point == 1 ? "           error at point 1." : "           error at point " + fn_Int_Text(point) + ".";
  const std::string_view solution = "Solution:  Check that the first point is (0,0) and that the x-values sucessively ";
  std::string_view message_last = "           increase in deflection and magnitude.";
  std::string_view report_last = message_last;
  if (c.Moment) {
    message_last = point == 1 ? "           increase in totation and magnitude." : "           increase in rotation and magnitude.";
    report_last = point == 1 ? "           increase in rotation and magnitude." : "           increase in rotationn and magnitude.";
  }
  // Closes any row the report left open, so the error block starts on its own line instead of
  // being appended to a partial table row.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Message_Lines({"**** Input Data Error No. 50 ****", "", problem, where, "", solution, message_last},
                      Message_Destination::Messages_Only);
  Write_Message_Lines({"**** Input Data Error No. 50 ****", "", problem, where, "", solution, report_last},
                      Message_Destination::Report_Only);
  Set_Error_Status("INP00050", 150);
}

// Prints the whole table before checking it, so the report shows every point even when the check
// then fails. On failure it returns without the three closing blank lines.
void Write_Tip_Curve(const Tip_Curve& c) {
  Write_Section_Heading(c.Heading);
  Line(c.First_Line);
  Sink_Put(Output_Report_File, " No.");
  if (c.Moment) {
    Tab(15);
    Sink_Put(Output_Report_File, "RAD");
    Tab(35);
    Sink_Write_Line(Output_Report_File, fn_Unit_Moment());
  } else {
    Tab(16);
    Sink_Put(Output_Report_File, fn_Unit_Length());
    Tab(36);
    Sink_Write_Line(Output_Report_File, fn_Unit_Force());
  }
  Line("-----     ------------     ---------------");
  // The count is capped at the table capacity, as for the distributed profiles.
  const int32_t n = std::min<int32_t>(c.Count, Tip_Curve_Capacity);
  if (n <= 0) Empty_Lines();
  for (int32_t k = 1; k <= n; ++k) {
    if (c.Moment)
      Line(fn_Format_Integer(k, 4) + "  " + F((*c.X)[k], 13, 6) + std::string(8, ' ') + F((*c.Y)[k], 12, 3));
    else
      Line(fn_Format_Integer(k, 4) + std::string(5, ' ') + F((*c.X)[k], 10, 3) + std::string(10, ' ') +
           F((*c.Y)[k], 10, 3));
  }
  // Worked cases: X = 0, 0.1, 0.1 fails at point 3 because 0.1 < 0.1 is false; X starting at 0.05
  // fails at point 1. Writing the test as !(a < b) also fails a NaN abscissa. Only the first
  // failure is reported.
  if (n >= 1) {
    if ((*c.X)[1] != 0.0) return Raise_Tip_Curve_Error(c, 1);
    for (int32_t k = 2; k <= n; ++k)
      if (!((*c.X)[k - 1] < (*c.X)[k])) return Raise_Tip_Curve_Error(c, k);
  }
  Empty_Lines(3);
}

}  // namespace

// Pile-head loading of every load case with its two boundary values, axial thrust and switches.
// Reads: Load_Case_Table, Option_Flags.PrintNarrowReport, Run_Options.IUNITS, Unit_Labels.
// Writes: report lines.  Raises: nothing.
void Write_Pile_Head_Loading() {
  // Writes one row per load case: the load type, its two boundary values with units, the axial
  // thrust and, in the wide report, the two Yes/No switches.
  const Load_Case_Table_Type& lc = Load_Case_Table;
  const bool narrow = Option_Flags.PrintNarrowReport;
  const int32_t units = Run_Options.IUNITS;
  Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  Line("Number of loads specified = " + fn_Int_Text(lc.i_NumLoadCases));
  Empty_Lines();
  // The narrow report drops the compute-top-y and run-analysis columns, both here in the heading
  // and in each row below.
  if (!narrow) {
    Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y     Run Analysis ");
    // If the unit code is neither USCS nor SI, no unit line is printed under the heading.
    if (units == i_Units_USCS)
      Line(" No.    Type             1                       2                 Force, lbs      vs. Pile Length");
    else if (units == i_Units_SI)
      Line(" No.    Type             1                       2                 Force, kN       vs. Pile Length");
    Line("-----   ----   --------------------   -----------------------   ----------------   ---------------    ------------ ");
  } else {
    Line("Load    Load         Condition               Condition            Axial Thrust  ");
    if (units == i_Units_USCS)
      Line(" No.    Type             1                       2                 Force, lbs   ");
    else if (units == i_Units_SI)
      Line(" No.    Type             1                       2                 Force, kN    ");
    Line("-----   ----   --------------------   -----------------------   ----------------");
  }
  const std::string length(fn_Unit_Length()), force(fn_Unit_Force());
  // The loop is capped at the slot capacity, so extra cases in the count are not echoed.
  const int32_t cases = std::min<int32_t>(lc.i_NumLoadCases, Load_Case_Slot_Capacity);
  for (int32_t j = 1; j <= cases; ++j) {
    const int32_t type = lc.i_LoadType[j];
    // Rows with a load type outside 1 to 5 are skipped, so the printed case numbers can have gaps.
    if (type < 1 || type > 5) continue;
    // Types 1 to 3 give shear V in force units as condition 1; types 4 and 5 give deflection y in
    // length units. For condition 2, types 2 and 5 give slope S in length/length, type 3 gives R
    // and types 1 and 4 give M, both labelled length-force. Example: type 5 with ft gives "y = …
    // ft" and "S = … ft/ft".
    const bool shear_given = type <= 3;
    const std::string first_unit = shear_given ? force : length;
    const bool slope = type == 2 || type == 5;
    const std::string second_unit = slope ? length + "/" + length : length + "-" + force;
    const std::string_view second_label = slope ? "S = " : type == 3 ? "R = " : "M = ";
    Sink_Put(Output_Report_File, fn_Format_Integer(j, 4));
    Sink_Put(Output_Report_File, "     " + fn_Int_Text(type) + (shear_given ? "     V = " : "     y = "));
    Write_Real_Value(lc.LoadCondition1[j], 12);
    Sink_Put(Output_Report_File, " " + first_unit);
    Tab(39);
    Sink_Put(Output_Report_File, second_label);
    Write_Real_Value(lc.LoadCondition2[j], 12);
    Sink_Put(Output_Report_File, " " + second_unit);
    Tab(65);
    Write_Real_Value(lc.AxialThrust[j], 15);
    if (!narrow) {
      Write_Blanks(9);
      // Top y versus pile length is computed only for shear-given types, so types 4 and 5 print
      // N.A.
      Sink_Put(Output_Report_File, shear_given ? (lc.b_ComputeYtopVsLength[j] ? " Yes" : " No") : " N.A.");
      Write_Blanks(14);
      Sink_Put(Output_Report_File, lc.b_RunAnalysis[j] ? " Yes" : " No");
    }
    Write_Blank_Line();
  }
  Empty_Lines();
  Line("V = shear force applied normal to pile axis");
  Line("M = bending moment applied to pile head");
  Line("y = lateral deflection normal to pile axis");
  Line("S = pile slope relative to original pile batter angle");
  Line("R = rotational stiffness applied to pile head");
  Line("Values of top y vs. pile lengths can be computed only for load types with");
  Line("specified shear loading (Load Types 1, 2, and 3).");
  Line("Thrust force is assumed to be acting axially for all pile batter angles.");
  Empty_Lines(2);
}

// Distributed lateral load profiles: the one for all load cases and those of individual cases.
// Reads: Distributed_Load_Profiles, Load_Case_Table.i_NumLoadCases, Option_Flags, Unit_Labels.
// Writes: report lines.  Raises: nothing.
void Write_Distributed_Lateral_Loads() {
  const Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  // The shared profile is stored at index 0, which is why profile 0 is printed here.
  if (Option_Flags.UseDistributedLoadingONE) {
    Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
    Line("Distributed lateral load intensity defined using " + fn_Int_Text(d.i_NumDistLoadPoints[0]) + " points");
    Empty_Lines();
    Write_Distributed_Profile(0);
    Empty_Lines(3);
  }
  if (!Option_Flags.UseDistributedLoadingALL) return;
  // The count of individual-case profiles is capped at Load_Profile_Last.
  const int32_t cases = std::min<int32_t>(Load_Case_Table.i_NumLoadCases, Load_Profile_Last);
  bool any = false;
  // A first pass decides whether any case profile will be shown, so the section heading is written
  // only when at least one profile follows it.
  for (int32_t j = 1; j <= cases; ++j) any = any || fn_Profile_Shown(j);
  if (any) {
    Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
    for (int32_t j = 1; j <= cases; ++j) {
      if (!fn_Profile_Shown(j)) continue;
      Line("Distributed lateral load intensity for Load Case " + fn_Int_Text(j) + " defined using " +
           fn_Int_Text(d.i_NumDistLoadPoints[j]) + " points");
      Empty_Lines();
      Write_Distributed_Profile(j);
      Empty_Lines(2);
    }
  }
  Empty_Lines(2);
}

// Tip shear versus tip displacement, checked to start at zero displacement and to rise.
// Reads: Tip_Shear_Curve, Unit_Labels.  Writes: report and message lines, ErrorStatus.
// Raises: Input Data Error 50.
void Write_Tip_Shear_Resistance_Curve() {
  // Displacement is passed as the abscissa, so it is the column that must start at zero and rise;
  // shear is the ordinate and is not checked.
  const Tip_Shear_Curve_Type& t = Tip_Shear_Curve;
  Write_Tip_Curve({"Shear Resistance Curve at Pile Tip", "Point     Displacement     Tip Shear Force", "shear", false,
                   t.NumTipShearPoints, &t.TipShearCurveY, &t.TipShearCurveV});
}

// Tip moment versus tip rotation, checked to start at zero rotation and to rise.
// Reads: Tip_Moment_Curve, Unit_Labels.  Writes: report and message lines, ErrorStatus.
// Raises: Input Data Error 50.
void Write_Tip_Moment_Resistance_Curve() {
  // Rotation is the checked abscissa; moment is the unchecked ordinate.
  const Tip_Moment_Curve_Type& t = Tip_Moment_Curve;
  Write_Tip_Curve({"Moment Resistance Curve at Pile Tip", "Point       Rotation             Tip Moment", "moment", true,
                   t.NumTipMomentPoints, &t.TipMomentCurveRot, &t.TipMomentCurveM});
}

// Pile-head condition, loads and range of compression loads of the buckling analysis.
// Reads: Buckling_Controls, Unit_Labels.  Writes: report lines.  Raises: nothing.
void Write_Buckling_Control_Data() {
  const Buckling_Controls_Type& b = Buckling_Controls;
  Write_Section_Heading("Control Data for Pile Buckling Analysis");
  // A fixity code outside 0 to 2 prints only the heading and the closing blank lines. Otherwise
  // the code picks both the condition text and the one second value line: 0 prints the moment, 1
  // the slope in radians, 2 the rotational stiffness.
  const int32_t fixity = b.i_BucklingFixity;
  if (fixity >= 0 && fixity <= 2) {
    static constexpr std::string_view Conditions[3] = {"shear and moment", "shear and slope",
                                                        "shear and rotational stiffness"};
    Write_Text_Value_Line("Pile-head fixity condition for pile buckling analysis", Conditions[fixity]);
    Write_Text_Value_Line("Number of axial loads for buckling analysis", fn_Format_Integer(b.i_NumBucklingLoads, 12));
    Write_Value_Unit_Line("Pile-head shear force for buckling analysis", b.BucklingShear, fn_Unit_Force());
    if (fixity == 0) Write_Value_Unit_Line("Pile-head moment for buckling analysis", b.BucklingMoment, fn_Unit_Moment());
    if (fixity == 1) Write_Value_Unit_Line("Pile-head slope for buckling analysis", b.BucklingSlope, "radians");
    if (fixity == 2)
      Write_Value_Unit_Line("Pile-head rotational stiffness for buckling analysis", b.BucklingRotStiffness,
                            std::string(fn_Unit_Moment()) + "/radian");
    Write_Value_Unit_Line("Minimum compression load for buckling analysis", b.BucklingMinLoad, fn_Unit_Force());
    Write_Value_Unit_Line("Maximum compression load for buckling analysis", b.BucklingMaxLoad, fn_Unit_Force());
  }
  Empty_Lines(3);
}

}  // namespace tavri
