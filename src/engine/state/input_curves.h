// Small input tables: the problem title, the tip shear and tip moment curves, the side resistance
// table, the p- and y-multipliers over depth and the depths of the printed p-y curves.
//
// Written by the input reader, in the units of the input file (side resistance depths are in inches
// after reading in a US customary run; the multiplier and output depths become inches with the unit
// conversion). Counts above a table's capacity are refused by the reader with an input error.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Title_Line_Count = 5;
inline constexpr int32_t Tip_Curve_Capacity = 52;          // points of a tip shear or tip moment curve
inline constexpr int32_t Side_Resistance_Capacity = 52;    // points of the side resistance table
inline constexpr int32_t PY_Modifier_Capacity = 80;        // points of the p/y-multiplier table
inline constexpr int32_t PY_Output_Depth_Capacity = 100;   // depths of printed p-y curves
inline constexpr int32_t PY_Output_User_Y_Capacity = 50;   // optional y-values of one printed curve

struct Problem_Title_Type : No_Copy {
  Fixed_Table<Fixed_Text<256>, 1, Title_Line_Count> TitleLines;
};
TAVRI_SHARED_TABLE(Problem_Title_Type, Problem_Title);

// Tip shear force versus tip displacement: in, lbs / m, kN.
struct Tip_Shear_Curve_Type : No_Copy {
  int32_t NumTipShearPoints = 0;
  Fixed_Table<double, 1, Tip_Curve_Capacity> TipShearCurveY, TipShearCurveV;
};
TAVRI_SHARED_TABLE(Tip_Shear_Curve_Type, Tip_Shear_Curve);

// Tip moment versus tip rotation: radians, in-lb / kN-m.
struct Tip_Moment_Curve_Type : No_Copy {
  int32_t NumTipMomentPoints = 0;
  Fixed_Table<double, 1, Tip_Curve_Capacity> TipMomentCurveRot, TipMomentCurveM;
};
TAVRI_SHARED_TABLE(Tip_Moment_Curve_Type, Tip_Moment_Curve);

// Unit side resistance versus depth below the pile head: depth in inches (converted from feet on
// reading) or metres; resistance psi / kPa.
struct Side_Resistance_Table_Type : No_Copy {
  int32_t NumSideResistancePoints = 0;
  Fixed_Table<double, 1, Side_Resistance_Capacity> SideResistanceDepth, SideResistance;
};
TAVRI_SHARED_TABLE(Side_Resistance_Table_Type, Side_Resistance_Table);

// p- and y-multipliers versus depth below the pile head (ft, inches after the unit conversion / m).
struct PY_Modifier_Table_Type : No_Copy {
  int32_t NumPYModifierPoints = 0;   // also 1 / 0 after "UsePYModifiers YES" / "NO"
  Fixed_Table<double, 1, PY_Modifier_Capacity> PYModifierDepth, PMultiplier, YMultiplier;
};
TAVRI_SHARED_TABLE(PY_Modifier_Table_Type, PY_Modifier_Table);

// One depth at which the p-y criteria print their curve, with optional y-values of the curve.
struct PY_Output_Depth_Record {
  double PYOutputDepth = 0.0;       // below the pile head: ft (inches after the unit conversion) / m
  Fixed_Table<double, 1, PY_Output_User_Y_Capacity> UserYValues;
  int32_t NumUserYValues = 0;
};

struct PY_Output_Depth_Table_Type : No_Copy {
  int32_t PYOutputMode = 0;               // 1: p-y curves are printed at the output depths
  int32_t ExtendPYCurvesMaximumDisp = 0;  // 1: printed curves reach the largest deflection of the cases
  int32_t NumPYOutputDepths = 0;
  Fixed_Table<PY_Output_Depth_Record, 1, PY_Output_Depth_Capacity> Record;  // sorted by depth
  Fixed_Table<double, 1, PY_Output_Depth_Capacity> XPYOutputDepth, PYOutputMaxDeflection;
};
TAVRI_SHARED_TABLE(PY_Output_Depth_Table_Type, PY_Output_Depth_Table);

}  // namespace tavri
