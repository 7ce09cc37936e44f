// The small blocks of the input data file: title, axial thrusts of a bending-properties run, tip
// shear and tip moment curves, side resistance, ground slope and pile batter, p- and y-multipliers,
// and the depths of printed p-y curves.
//
// Every value line is list-directed; "n" below is a point or case number that must be present and
// is not used. Counts above a table's capacity are refused with Input Data Error 88 before any point
// line is read.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

constexpr double Pi = 3.141592653589793;
// A count below 1 reads no point line and is kept as read.
constexpr int32_t No_Lower_Limit = std::numeric_limits<int32_t>::min();
constexpr int32_t Input_Error_Y_Multiplier = 37;
constexpr int32_t Input_Error_P_Multiplier = 38;

void Progress(std::string_view line) { Sink_Write_Line(Runtime_Message_File, line); }

// What a curve's ordinate is and the error that refuses a negative one.
struct Ordinate_Rule {
  int32_t error;
  std::string_view what, us_unit, si_unit, block;
};

// Reads `count` point lines "n, a, b" into a(1..count), b(1..count). The ordinates b are soil
// resistances (a tip shear or tip moment opposing the tip's movement, a unit side resistance along
// the shaft): a negative one is refused on its line, as it would push the pile along its movement.
template <typename Table>
bool Read_Resistance_Points(int32_t count, Table& a, Table& b, std::string_view what, const Ordinate_Rule& rule) {
  for (int32_t i = 1; i <= count; ++i) {
    int32_t number = 0;
    double x = 0.0, y = 0.0;
    if (!Read_Values({number, x, y}, what)) return false;
    if (y < 0.0)
      return Raise_Value_Domain_Error(rule.error, rule.what, y, fn_Input_Unit(rule.us_unit, rule.si_unit),
                                      "of point " + fn_Int_Text(i) + " of the " + std::string(rule.block) + " block",
                                      "must not be negative");
    a[i] = x;
    b[i] = y;
  }
  return true;
}

// The thrust lines of the two axial thrust blocks, after their count: stored ascending.
void Read_Thrust_Lines() {
  Load_Case_Table_Type& lc = Load_Case_Table;
  int32_t n = lc.i_NumLoadCases;
  if (n >= 1) {
    Progress("Reading axial thrust force data for EI-only computations");
    for (int32_t i = 1; i <= n; ++i) {
      int32_t number = 0;
      double thrust = 0.0;
      if (!Read_Values({number, thrust}, "an axial thrust line (number, thrust)")) return;
      lc.AxialThrust[i] = thrust;
    }
  } else {
    lc.i_NumLoadCases = 1;
    n = 1;
  }
  for (int32_t i = 1; i < n; ++i)
    for (int32_t j = i + 1; j <= n; ++j)
      if (lc.AxialThrust[i] > lc.AxialThrust[j]) std::swap(lc.AxialThrust[i], lc.AxialThrust[j]);
}

// Count line of the axial thrust blocks into i_NumLoadCases.
bool Read_Thrust_Count() {
  int32_t n = 0;
  if (!Read_Values({n}, "the number of axial thrust loads")) return false;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Max_Input_Load_Cases, "number of axial thrust loads")) return false;
  Load_Case_Table.i_NumLoadCases = n;
  return true;
}

}  // namespace

// "TITLE": five text lines.
// Writes: TitleLines(1..5), each the 256 characters of its line.
void Read_Title_Block() {
  Progress("Reading title data");
  for (int32_t i = 1; i <= Title_Line_Count; ++i) {
    if (!Read_Line_Whole("a title line")) return;
    Problem_Title.TitleLines[i].Assign(fn_Current_Line_256());
  }
}

// "AXIAL THRUST LOADS": N; N lines "n, thrust".
// Writes: i_NumLoadCases (1 when N < 1), AxialThrust(1..N) ascending; ThrustValues cleared.
// Raises: 88 for N above 100.
void Read_Axial_Thrust_Loads() {
  Axial_Thrust_List.ThrustValues.Fill(0.0);
  if (!Read_Thrust_Count()) return;
  Read_Thrust_Lines();
}

// "AXIAL THRUST LOADING": option; N; with option 0 or 2 three lines of one value each, not kept;
// N lines "n, thrust".
// Writes: i_AxialThrustOption, then as "AXIAL THRUST LOADS".
void Read_Axial_Thrust_Loading() {
  Axial_Thrust_List.ThrustValues.Fill(0.0);
  int32_t option = 0;
  if (!Read_Values({option}, "the axial thrust option")) return;
  Run_Options.i_AxialThrustOption = option;
  if (!Read_Thrust_Count()) return;
  if (option == 0 || option == 2) {
    for (int k = 0; k < 3; ++k) {
      double unused = 0.0;
      if (!Read_Values({unused}, "a line of the axial thrust loading options")) return;
    }
  }
  Read_Thrust_Lines();
}

// "TIP SHEAR": N; N lines "n, displacement, shear".
// Writes: Tip_Shear_Curve. Raises: 88 for N above 52; 59 for a negative shear.
void Read_Tip_Shear() {
  int32_t n = 0;
  if (!Read_Values({n}, "the number of tip shear points")) return;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Tip_Curve_Capacity, "number of tip shear points")) return;
  Tip_Shear_Curve.NumTipShearPoints = n;
  if (n < 1) return;
  Progress("Reading tip shear data");
  Read_Resistance_Points(n, Tip_Shear_Curve.TipShearCurveY, Tip_Shear_Curve.TipShearCurveV,
                         "a tip shear point (number, displacement, shear)",
                         {Input_Error_Negative_Resistance, "tip shear force", "lbs", "kN", "TIP SHEAR"});
}

// "TIP MOMENT": N; N lines "n, rotation, moment".
// Writes: Tip_Moment_Curve. Raises: 88 for N above 52; 59 for a negative moment.
void Read_Tip_Moment() {
  int32_t n = 0;
  if (!Read_Values({n}, "the number of tip moment points")) return;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Tip_Curve_Capacity, "number of tip moment points")) return;
  Tip_Moment_Curve.NumTipMomentPoints = n;
  if (n < 1) return;
  Progress("Reading tip moment data");
  Read_Resistance_Points(n, Tip_Moment_Curve.TipMomentCurveRot, Tip_Moment_Curve.TipMomentCurveM,
                         "a tip moment point (number, rotation, moment)",
                         {Input_Error_Negative_Resistance, "tip moment", "in-lbs", "kN-m", "TIP MOMENT"});
}

// "SIDE RESISTANCE": N; N lines "n, depth, unit side resistance".
// Writes: Side_Resistance_Table, depths in inches in a US customary run (the file gives feet).
// Raises: 88 for N above 52 and for a depth in feet too large to be held in inches; 24 for a
//   negative unit side resistance.
void Read_Side_Resistance() {
  Side_Resistance_Table_Type& t = Side_Resistance_Table;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of side resistance points")) return;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Side_Resistance_Capacity, "number of side resistance points")) return;
  t.NumSideResistancePoints = n;
  if (n >= 1) {
    Progress("Reading Side Resistance Data");
    if (!Read_Resistance_Points(n, t.SideResistanceDepth, t.SideResistance,
                                "a side resistance point (number, depth, unit side resistance)",
                                {Input_Error_Negative_Soil_Value, "unit side resistance", "psi", "kPa", "SIDE RESISTANCE"}))
      return;
  }
  if (Run_Options.IUNITS != i_Units_USCS) return;
  for (int32_t i = 1; i <= n; ++i)
    if (!fn_Feet_Fit_In_Inches(t.SideResistanceDepth[i], "depth of side resistance point " + fn_Int_Text(i), false))
      return;
  for (int32_t i = 1; i <= n; ++i) t.SideResistanceDepth[i] *= 12.0;
}

// "PILE BATTER AND SLOPE": ground slope angle (degrees); pile batter angle (degrees).
// Writes: GroundSlopeAngle, BatterAngle and EffSlopeAngle = slope - batter, in radians.
void Read_Pile_Batter_And_Slope() {
  Progress("Reading pile batter and ground slope angles");
  double slope = 0.0, batter = 0.0;
  if (!Read_Values({slope}, "the ground slope angle")) return;
  if (!Read_Values({batter}, "the pile batter angle")) return;
  Pile_Geometry_Type& g = Pile_Geometry;
  g.GroundSlopeAngle = slope * Pi / 180.0;
  g.BatterAngle = batter * Pi / 180.0;
  g.EffSlopeAngle = g.GroundSlopeAngle - g.BatterAngle;
}

// "GROUPEFF" / "GROUP EFFECT FACTORS": N; with UsePYModifiers N lines "n, depth, p-mult, y-mult".
// Without UsePYModifiers the point lines are left to the keyword level.
// Writes: PY_Modifier_Table. Raises: 88 for N above 80; 37 for a y-multiplier of 0 or less; 38 for a
//   negative p-multiplier.
void Read_Group_Effect_Factors() {
  PY_Modifier_Table_Type& t = PY_Modifier_Table;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of p-y multiplier points")) return;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, PY_Modifier_Capacity, "number of p-y multiplier points")) return;
  t.NumPYModifierPoints = n;
  if (!Option_Flags.UsePYModifiers) return;
  Progress("Reading p-y multiplier data");
  for (int32_t i = 1; i <= n; ++i) {
    int32_t number = 0;
    double x = 0.0, p = 0.0, y = 0.0;
    if (!Read_Values({number, x, p, y}, "a p-y multiplier point (number, depth, p-multiplier, y-multiplier)"))
      return;
    // The curves are entered at the deflection divided by the y-multiplier, and their resistance is
    // scaled by the p-multiplier: a y-multiplier of 0 or less has no curve to enter and a negative
    // p-multiplier turns the soil against the pile. A p-multiplier of 0 removes the soil on purpose.
    if (!(y > 0.0)) {
      Raise_Input_Line_Error(Input_Error_Y_Multiplier, "The y-multiplier = " + fn_Value_Text(y) +
                                                           " of p-y multiplier point " + fn_Int_Text(i) +
                                                           " must be greater than zero.");
      return;
    }
    if (p < 0.0) {
      Raise_Input_Line_Error(Input_Error_P_Multiplier, "The p-multiplier = " + fn_Value_Text(p) +
                                                           " of p-y multiplier point " + fn_Int_Text(i) +
                                                           " must not be negative.");
      return;
    }
    t.PYModifierDepth[i] = x;
    t.PMultiplier[i] = p;
    t.YMultiplier[i] = y;
  }
}

// "DEPTHS OF PRINTED P-Y CURVES": with PYOutputMode > 0: N; N lines "n, depth".
// The records are then sorted by depth and depths within 1e-6 (units of the file) merged.
// Writes: PY_Output_Depth_Table (user y-value lists emptied). Raises: 88 for N above 100.
void Read_PY_Output_Depths() {
  PY_Output_Depth_Table_Type& t = PY_Output_Depth_Table;
  for (int32_t k = 1; k <= PY_Output_Depth_Capacity; ++k) {
    t.Record[k].NumUserYValues = 0;
    t.Record[k].UserYValues.Fill(0.0);
  }
  if (t.PYOutputMode > 0) {
    Progress("Reading p-y output depths and optional y-values data");
    int32_t n = 0;
    if (!Read_Values({n}, "the number of p-y output depths")) return;
    if (!fn_Input_Value_Within(n, No_Lower_Limit, PY_Output_Depth_Capacity, "number of p-y output depths")) return;
    t.NumPYOutputDepths = n;
    for (int32_t k = 1; k <= n; ++k) {
      int32_t number = 0;
      double depth = 0.0;
      if (!Read_Values({number, depth}, "a p-y output depth (number, depth)")) return;
      t.Record[k].PYOutputDepth = depth;
    }
  }
  int32_t n = t.NumPYOutputDepths;
  for (int32_t i = 1; i < n; ++i)
    for (int32_t j = i + 1; j <= n; ++j)
      if (t.Record[i].PYOutputDepth > t.Record[j].PYOutputDepth) std::swap(t.Record[i], t.Record[j]);
  for (int32_t i = 1; i <= n; ++i) {
    int32_t j = i + 1;
    while (j <= n) {
      if (std::abs(t.Record[i].PYOutputDepth - t.Record[j].PYOutputDepth) < 1e-6) {
        for (int32_t k = j; k < n; ++k) t.Record[k] = t.Record[k + 1];
        --n;
      } else {
        ++j;
      }
    }
  }
  t.NumPYOutputDepths = n;
}

}  // namespace tavri
