// The echo of the input data at the head of the output report, in the units of the input file, and
// the input checks that need the whole input at once.
//
// The echo runs after the input is read and before it is converted into internal units. It does not
// stop at the errors that the sections it calls may raise: their status is seen by LGO afterwards.
// Its own checks stop it at once, except the cycle-count check of cyclic loading.
#include <cmath>
#include <initializer_list>
#include <string>

#include "analyses/analyses.h"
#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/section_work.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"
#include "report/report.h"
#include "report/report_internal.h"

namespace tavri {

// A failed input check: its block to the runtime message file, then to the report, then the status.
// Reads: nothing.  Writes: message and report lines, ErrorStatus.  Raises: the error of `status`.
void Fail_Check(std::string_view identifier, int32_t status, std::initializer_list<std::string_view> lines) {
  // Any report row left open is ended first, so that the error block starts on a line of its own.
  // The block then goes out twice with the same lines: once to the runtime message file and once
  // to the report. Fail_Check itself never stops anything; each caller decides whether to return.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status(identifier, status);
}

namespace {

constexpr double Degrees_Per_Radian = 180.0 / 3.141592653589793;

void Write_Problem_Title() {
  Write_Section_Heading("Problem Title");
  // Title lines are indexed from 1 through Title_Line_Count, and trailing blanks are trimmed from
  // each before it is written.
  for (long k = 1; k <= Title_Line_Count; ++k) Line(fn_Trim_Right(Problem_Title.TitleLines[k].View()));
  Empty_Lines(2);
}

void Write_Head_Stiffness_Control_Data() {
  const Stiffness_Matrix_Controls_Type& k = Stiffness_Matrix_Controls;
  Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
  // Only method 2 echoes the user-given head displacement and rotation. Any code other than 0, 1
  // or 2 prints no method line, but the point count and distribution below are still written.
  switch (k.i_KmatrixMethod) {
    case 0:
      Line("  Computation Method 0 - Use loads from Load Case 1");
      Empty_Lines();
      break;
    case 1:
      Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      Empty_Lines();
      break;
    case 2:
      Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
      Write_Value_Unit_Line("  - Maximum pile-head displacement", k.KmatrixMaxDisplacement, fn_Unit_Length());
      Write_Value_Unit_Line("  - Maximum pile-head rotation    ", k.KmatrixMaxRotation, "radians");
      Empty_Lines();
      break;
    default:
      break;
  }
  Write_Text_Value_Line("  Number of K-matrix points to generate", fn_Format_Integer(k.i_NumKmatrixPoints, 12));
  // Distribution codes 0 and 1 each print their own line; any other value prints no distribution
  // line at all.
  if (k.i_KmatrixDistribution == 0) Write_Text_Value_Line("  Point distribution method", "logarithmic distribution");
  if (k.i_KmatrixDistribution == 1) Write_Text_Value_Line("  Point distribution method", "arithmetic distribution");
  Empty_Lines(3);
}

void Write_Pushover_Control_Data() {
  const Pushover_Controls_Type& p = Pushover_Controls;
  const std::string_view length = fn_Unit_Length();
  Write_Section_Heading("Control Data for Pushover Analysis");
  // Fixity codes 0, 1 and 2 are free, fixed, and both; any other code prints no fixity line.
  if (p.i_PushoverFixity == 0) Write_Text_Value_Line("Pile-head fixity condition", "free head");
  if (p.i_PushoverFixity == 1) Write_Text_Value_Line("Pile-head fixity condition", "fixed head");
  if (p.i_PushoverFixity == 2) Write_Text_Value_Line("Pile-head fixity condition", "free and fixed head");
  // Codes below 2 mean generated points between the minimum and maximum deflections. A negative
  // code also takes this branch but prints no method line. Code 2 and above lists the user's
  // displacement values.
  if (p.i_PushoverDistribution < 2) {
    Write_Text_Value_Line("Number of pushover points to generate", fn_Format_Integer(p.i_NumPushoverSteps, 12));
    if (p.i_PushoverDistribution == 0) {
      Write_Text_Value_Line("Pushover point distribution method", " logarithmic");
      Empty_Lines();
    } else if (p.i_PushoverDistribution == 1) {
      Write_Text_Value_Line("Pushover point distribution method", "  arithmetic");
      Empty_Lines();
    }
    Write_Value_Unit_Line("Minimum pushover pile-head deflection", p.PushoverMinDeflection, length);
    Write_Value_Unit_Line("Maximum pushover pile-head deflection", p.PushoverMaxDeflection, length);
  } else {
    Empty_Lines();
    Line("  Number of user-defined pushover displacement values = " + fn_Int_Text(p.i_NumPushoverSteps));
    Empty_Lines();
    Line("     Point          Displacement");
    // The unit row puts "No." at the left and pads to column 25, so the length unit sits over the
    // displacement column.
    Sink_Put(Output_Report_File, "      No.");
    Sink_Pad_To_Column(Output_Report_File, 25);
    Sink_Write_Line(Output_Report_File, length);
    Line("  ------------      ------------");
    // The row count is clamped to Special_Analysis_Point_Capacity, so the 1-based reads of
    // PushoverUserDisplacement stay inside the table even when the input count is larger.
    const int32_t n = std::min<int32_t>(p.i_NumPushoverSteps, Special_Analysis_Point_Capacity);
    for (int32_t k = 1; k <= n; ++k) {
      // Each row is the point number in 9 columns, 11 blanks, then the displacement in 12 columns;
      // Write_Blank_Line ends the row.
      Sink_Put(Output_Report_File, fn_Format_Integer(k, 9) + std::string(11, ' '));
      Write_Real_Value(p.PushoverUserDisplacement[k], 12);
      Write_Blank_Line();
    }
  }
  Empty_Lines(3);
}

void Write_Angle(std::string_view label, double radians) {
  // The second line has an empty label, so the radian value lines up under the degree value of the
  // first line.
  Write_Text_Value_Line(label, F(radians * Degrees_Per_Radian, 12, 3) + " degrees");
  Write_Text_Value_Line("", F(radians, 12, 3) + " radians");
}

void Write_Slope_And_Batter() {
  Write_Section_Heading("Ground Slope and Pile Batter Angles");
  Write_Angle("Ground Slope Angle", Pile_Geometry.GroundSlopeAngle);
  Empty_Lines();
  Write_Angle("Pile Batter Angle", Pile_Geometry.BatterAngle);
  Empty_Lines(2);
}

void Write_Group_PY_Modifiers() {
  const PY_Modifier_Table_Type& m = PY_Modifier_Table;
  Write_Section_Heading("p-y Modification Factors for Group Action");
  // The heading shows the input count, while the rows below are clamped to PY_Modifier_Capacity.
  Line("Distribution of p-y modifiers with depth defined using " + fn_Int_Text(m.NumPYModifierPoints) + " points");
  Empty_Lines();
  Line("Point      Depth X         p-mult         y-mult");
  Line(" No.          " + std::string(fn_Unit_Depth()));
  Line("-----     ----------     ----------     ----------");
  const int32_t n = std::min<int32_t>(m.NumPYModifierPoints, PY_Modifier_Capacity);
  for (int32_t k = 1; k <= n; ++k)
    Line(fn_Format_Integer(k, 3) + F(m.PYModifierDepth[k], 17, 3) + F(m.PMultiplier[k], 15, 4) +
         F(m.YMultiplier[k], 15, 4));
  Empty_Lines(3);
}

void Write_Soil_Movement_Profile(int32_t profile) {
  const Soil_Movement_Profiles_Type& s = Soil_Movement_Profiles;
  Line("Point       Depth X     Soil Movement");
  Output_Sink& r = Output_Report_File;
  Sink_Put(r, " No.");
  // Column 15 puts the depth unit over the depth column, and column 30 puts the length unit over
  // the soil-movement column.
  Sink_Pad_To_Column(r, 15);
  Sink_Put(r, fn_Unit_Depth());
  Sink_Pad_To_Column(r, 30);
  Sink_Write_Line(r, fn_Unit_Length());
  Line("-----     ----------    -------------");
  // Profile 0 is the one applied to all load cases, and profile c belongs to load case c; the
  // point count is clamped to Soil_Movement_Point_Capacity before the rows are read.
  const int32_t n = std::min<int32_t>(s.NumSoilMovementPoints[profile], Soil_Movement_Point_Capacity);
  for (int32_t k = 1; k <= n; ++k)
    Line(fn_Format_Integer(k, 3) + "  " + F(s.SoilMovementDepth(k, profile), 15, 5) +
         F(s.SoilMovement(k, profile), 15, 5));
}

void Write_Soil_Movements() {
  const Option_Flags_Type& f = Option_Flags;
  const Soil_Movement_Profiles_Type& s = Soil_Movement_Profiles;
  if (f.UseSoilMovementONE) {
    Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
    Line("Profile of soil movement with depth defined using " + fn_Int_Text(s.NumSoilMovementPoints[0]) + " points");
    Empty_Lines();
    Write_Soil_Movement_Profile(0);
    Empty_Lines(3);
  }
  if (f.UseSoilMovementALL) {
    Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // The case count is clamped to Load_Profile_Last, so cases beyond it get no echoed profile.
    const int32_t cases = std::min<int32_t>(Load_Case_Table.i_NumLoadCases, Load_Profile_Last);
    for (int32_t c = 1; c <= cases; ++c) {
      Line("Profile of soil movement with depth for load case " + fn_Int_Text(c) + " defined using " +
           fn_Int_Text(s.NumSoilMovementPoints[c]) + " points");
      Empty_Lines();
      Write_Soil_Movement_Profile(c);
      Empty_Lines();
    }
    Empty_Lines();
  }
}

// Cyclic loading, with the check of the number of cycles (the echo goes on after it fails).
void Write_Cyclic_Loading() {
  // The cycle count is held as a double. The printed line shows it through fn_Truncated, and the
  // same line is repeated inside the error block.
  const double cycles = Run_Options.NumCycles;
  Write_Section_Heading("Cyclic Loading Type");
  Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  Empty_Lines();
  const std::string count_line = "Number of cycles of loading = " + fn_Int_Text(fn_Truncated(cycles));
  Line(count_line);
  Empty_Lines();
  // The test is written as a negated range, so a NaN count also fails. For example, 1.5 and 5000.5
  // fail, while 2.0 and 5000.0 pass.
  if (!(cycles >= 2.0 && cycles <= 5000.0)) {
    // The echo goes on after this error; the caller does not return.
    Fail_Check("INP00028", 128,
               {"", "", "**** Input Data Error No. 28 ****", "",
                "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                "are outside the valid range of 2 to 5,000.", "",
                "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                "or specify static loading.", count_line, "", ""});
  }
}

void Write_Static_Loading() {
  Write_Section_Heading("Static Loading Type");
  Line("Static loading criteria were used when computing p-y curves for all analyses.");
  Empty_Lines(2);
}

void Write_Side_Resistance_Data() {
  const Side_Resistance_Table_Type& s = Side_Resistance_Table;
  Output_Sink& r = Output_Report_File;
  Write_Section_Heading("Side Resistance Data along Pile");
  Line("Point       Depth        Side Resistance");
  Sink_Put(r, " No.");
  // Column 14 places the length unit over the depth column, and column 34 places the stress unit
  // over the side-resistance column.
  Sink_Pad_To_Column(r, 14);
  Sink_Put(r, fn_Unit_Length());
  Sink_Pad_To_Column(r, 34);
  Sink_Write_Line(r, fn_Unit_Stress());
  Line("-----     ------------     ---------------");
  // The point count is clamped to Side_Resistance_Capacity so the 1-based table reads stay in
  // range.
  const int32_t n = std::min<int32_t>(s.NumSideResistancePoints, Side_Resistance_Capacity);
  for (int32_t k = 1; k <= n; ++k)
    Line(fn_Format_Integer(k, 4) + "  " + F(s.SideResistanceDepth[k], 13, 6) + std::string(8, ' ') +
         F(s.SideResistance[k], 12, 3));
}

// The number of pile stations (two per section) must lie within 2 .. 40.
bool Check_Station_Count() {
  // Every Check_ function here returns true when it has raised an error, so that
  // Write_Input_Data_Echo can stop at the first failure.
  const int32_t n = Pile_Station_Table.NumStations;
  if (n >= 2 && n <= 40) return false;
  // A single station gets its own message asking for the tip properties. A count of 0, a negative
  // count or a count above 40 gets the general message with the input value.
  if (n == 1) {
    Fail_Check("INP00017", 117,
               {"", "", "**** Input Data Error No. 17 ****", "",
                "The number of points to define the pile properties is 2 to 40, not the input value of 1", "",
                "The number of input values for pile diameter = 1 ",
                "Please add the properties for the tip of the pile.", ""});
  } else {
    const std::string problem =
        "The number of points to define the pile properties is 2 to 40, not the input value of " + fn_Int_Text(n);
    Fail_Check("INP00017", 117, {"", "", "**** Input Data Error No. 17 ****", "", problem, ""});
  }
  return true;
}

// The soil profile must reach the pile tip.
bool Check_Soil_Profile_Depth() {
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  // Without any layer the profile ends at the pile head.
  const int32_t last = s.i_Number_of_Layers;
  // A layer count of 0 or one beyond Soil_Layer_Slots gives a bottom of 0. The check then fails
  // for any positive pile length.
  const double bottom = last >= 1 && last <= Soil_Layer_Slots ? s.XLayerBottom[last] : 0.0;
  // The check passes when the bottom of the lowest layer is at or below the tip. For example, a
  // pile length of 30 with a bottom at 25 fails, while a bottom at 30 passes.
  if (!(Pile_Geometry.PileLength > bottom)) return false;
  Fail_Check("INP00018", 118,
             {"**** Input Data Error No. 18 ****", "",
              "Problem: The depth at the bottom of the lowermost soil layer is " + E(bottom, 12, 4),
              "         This depth is higher than the tip of the pile at " + E(Pile_Geometry.PileLength, 12, 4) + ".",
              "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
  return true;
}

// The unit-weight profile must start at the ground surface.
bool Check_Unit_Weight_Start() {
  // Point 1 is compared with the ground surface, and three cases follow. Deeper than the ground
  // raises error 19, equal passes, and shallower raises error 20. A NaN depth matches neither test
  // and so also reaches error 20.
  const double first = Soil_Property_Profile.XUnitWeightProfile[1];
  const double ground = Pile_Geometry.XGroundSurface;
  if (first > ground) {
    Fail_Check("INP00019", 119,
               {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
                "is located at " + F(first, 12, 4) + " below the top of the pile.",
                "The ground surface is located at " + F(ground, 12, 4) + ".",
                "The first point for the effective unit weight should be located",
                "at the same elevation as the ground surface.", ""});
    return true;
  }
  if (first == ground) return false;
  Fail_Check("INP00020", 120,
             {"**** Input Data Error No. 20 ****", "",
              "Problem:  The first depth of the soil profile is located at " + fn_Trimmed_Fixed(first, 40, 4),
              "          below the top of the pile.",
              "          The ground surface is elevation is located at " + fn_Trimmed_Fixed(ground, 40, 4) + ".",
              "Solution: Correct the input data so that the first depth of the soil profile ",
              "          data is be located at the same elevation as the ground surface.", ""});
  return true;
}

// The p-multiplier table must not start above the ground surface.
bool Check_PY_Modifier_Start() {
  // The check is skipped entirely unless p-y modifiers are used.
  if (!Option_Flags.UsePYModifiers) return false;
  const double first = PY_Modifier_Table.PYModifierDepth[1];
  const double ground = Pile_Geometry.XGroundSurface;
  // The check fails only when the ground surface lies deeper than the first modifier depth. A
  // first point at the ground or below it passes.
  if (!(ground > first)) return false;
  Fail_Check("INP00021", 121,
             {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
              "          located at " + E(first, 12, 4) + " below the top of the pile.",
              "          The ground surface is located at " + E(ground, 12, 4) + ".",
              "Solution: Correct the input data so that the first depth for ",
              "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""});
  return true;
}

bool Check_Cycle_Count() {
  // Only the lower bound is tested here. Under cyclic loading, a count below 2 has already raised
  // error 28 in Write_Cyclic_Loading, and this check then raises error 22 and stops the echo.
  if (!Option_Flags.b_CyclicLoading || !(Run_Options.NumCycles < 2.0)) return false;
  Fail_Check("INP00022", 122,
             {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
              "loading was specified as " + fn_Format_Integer(fn_Truncated(Run_Options.NumCycles), 12) +
                  " (must range from 2 to 5000).",
              ""});
  return true;
}

}  // namespace

// Writes the title page, the options and the echo of every input block in its fixed order, then
// checks the input as a whole.
// Reads: the input tables (Problem_Title, Run_Options, Option_Flags, Pile_Geometry, Pile_Station_Table,
//        Soil_Layer_Table, Soil_Property_Profile, PY_Modifier_Table, Soil_Movement_Profiles,
//        Side_Resistance_Table, Stiffness_Matrix_Controls, Pushover_Controls, PY_Output_Depth_Table,
//        Load_Case_Table, Unit_Labels).
// Writes: report lines, two progress lines to the runtime message file, ErrorStatus, Section_Work.Pi;
//         through the sections it calls, the tables they complete (and the LRFD factored loads).
// Raises: Input Data Errors 17, 18, 19, 20, 21, 22 and 28 (and those of the sections it calls).
void Write_Input_Data_Echo() {
  // The progress lines mark the start and the completed end of the echo in the runtime message
  // file.
  Sink_Write_Line(Runtime_Message_File, "Output of input data begun");
  Sink_Write_Line(Runtime_Message_File, "");
  Section_Work.Pi = 3.141592653589793;  // the section analysis takes pi from its working data
  // An EI-only analysis skips every soil, load and special-analysis section. Of the checks, it
  // runs only the station count.
  const bool ei_only = Run_Options.i_Analysis_Type == i_EI_Only_Code;
  const Option_Flags_Type& f = Option_Flags;

  Write_Title_Page();
  Write_Date_And_Time();
  Write_Problem_Title();
  Write_Program_Options();
  // This section is called for both analysis types, directly after the program options.
  Write_Pile_Structural_Properties();

  if (!ei_only) {
    if (f.ComputeKmatrix) Write_Head_Stiffness_Control_Data();
    if (f.ComputePushover) Write_Pushover_Control_Data();
    if (f.ComputePileBuckling) Write_Buckling_Control_Data();
    Write_Slope_And_Batter();
    Write_Soil_Layer_Properties();
    if (f.UsePYModifiers) Write_Group_PY_Modifiers();
    Write_Soil_Movements();
    // Exactly one loading-type section is written: cyclic with its range check, or static.
    if (f.b_CyclicLoading) Write_Cyclic_Loading();
    else Write_Static_Loading();
    // Distributed loads are echoed when either the all-case or the per-case option is set.
    if (f.UseDistributedLoadingONE || f.UseDistributedLoadingALL) Write_Distributed_Lateral_Loads();
    // With LRFD, the factored loads are computed in place of the plain pile-head loading echo.
    if (f.UseLRFD) Compute_LRFD_Factored_Loads();
    else Write_Pile_Head_Loading();
    if (f.UseTipShear) Write_Tip_Shear_Resistance_Curve();
    if (f.UseTipMoment) Write_Tip_Moment_Resistance_Curve();
    if (f.UseSideResistanceMoment) Write_Side_Resistance_Data();
    // Write_PY_Output_Depths runs only while the mode is 1. It resets the mode to 0 and sets it
    // back to 1 only when at least one depth passes.
    if (PY_Output_Depth_Table.PYOutputMode == 1) Write_PY_Output_Depths();
  }

  // A failed check ends the echo at once (the cycle-count check of cyclic loading above does not).
  if (Check_Station_Count()) return;
  // The remaining checks run in list order, and the first that fails returns. Later checks are
  // then not run, and the completed lines are not written.
  if (!ei_only) {
    for (bool (*check)() : {&Check_Soil_Profile_Depth, &Check_Unit_Weight_Start, &Check_PY_Modifier_Start,
                            &Check_Cycle_Count})
      if (check()) return;
  }
  // These lines are reached even after errors raised inside the sections, such as 28, 29 or 30.
  // Only the checks in this function stop them.
  Sink_Write_Line(Runtime_Message_File, "Output of input data completed");
  Sink_Write_Line(Runtime_Message_File, "");
}

}  // namespace tavri
