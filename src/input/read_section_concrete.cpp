// Concrete, confinement and moment-curvature options of a section.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/concrete_tension.h"
#include "engine/status.h"
#include "input/input_errors.h"
#include "input/read_sections.h"

namespace tavri {

namespace {

using namespace section_input;

// The report line of an unrecognised option line, then Input Error 95 (report only).
void Raise_Option_Error(std::string_view text) {
  Write_Message_Lines({"", text}, Message_Destination::Report_Only);
  Set_Error_Status("INP00095", 195);
}

// Input Error 99 of the concrete data: the lines given, then the frame with `line` echoed, to the
// report and the runtime message file.
void Raise_Concrete_Error(std::initializer_list<std::string_view> lines, std::string_view line) {
  Write_Message_Lines(lines, Message_Destination::Report_And_Messages);
  Raise_Unrecognised_Line(line);
}

// The user concrete stress-strain curve: N; N lines "k, strain, stress".
void Read_User_Concrete_Curve(Section_Record& rec) {
  int32_t n = 0;
  if (!fn_Read_Value(n, "the number of points of the concrete stress-strain curve")) return;
  if (!fn_Input_Value_Within(n, std::numeric_limits<int32_t>::min(), Max_Concrete_Curve_Points,
                             "number of points of the concrete stress-strain curve"))
    return;
  if (!fn_Section_Count_At_Least(n, 0, "number of points of the concrete stress-strain curve")) return;
  rec.i_NumConcreteCurvePoints = n;
  for (int32_t k = 1; k <= n; ++k) {
    int32_t number = 0;
    if (!Read_Values({number, rec.UserConcreteStrain[k], rec.UserConcreteStress[k]},
                     "a point of the concrete stress-strain curve (number, strain, stress)"))
      return;
    if (number != k) {
      // The frame shows the point line that is out of order.
      Raise_Concrete_Error({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                            "Expecting line no. " + fn_Int_Text(k) + " but line no. " + fn_Int_Text(number) +
                                " was read",
                            "", ""},
                           fn_Current_Line_256());
      return;
    }
  }
}

// Yield stress, diameter, area and spacing of the transverse bars. Without transverse bars (a count of
// zero) or with a bar area of zero the section is confined by nothing and these values are not used:
// then only a value below zero is refused; with bars, the yield stress, the diameter and the spacing
// must be above zero.
bool Read_Transverse_Bars(Section_Record& rec) {
  const bool bars = rec.NumTransverseBars > 0;
  return fn_Read_Value(rec.TransverseBarYieldStress, "the yield stress of the transverse bars") &&
         (bars ? fn_Section_Stress_Above_Zero(rec.TransverseBarYieldStress, Input_Error_Yield_Stress,
                                              "yield stress of the transverse bars")
               : fn_Section_Value_In_Domain(rec.TransverseBarYieldStress, Input_Error_Yield_Stress,
                                            "yield stress of the transverse bars", Section_Unit::Stress, true)) &&
         fn_Read_Checked_Value(rec.TransverseBarDiameter, "the diameter of the transverse bars", Input_Error_Dimension,
                               Section_Unit::Dimension, !bars) &&
         fn_Read_Checked_Value(rec.TransverseBarArea, "the area of a transverse bar", Input_Error_Section_Property,
                               Section_Unit::Area, true) &&
         fn_Read_Checked_Value(rec.TransverseBarSpacing, "the spacing of the transverse bars", Input_Error_Dimension,
                               Section_Unit::Dimension, !(bars && rec.TransverseBarArea > 0.0));
}

// Strain hardening of the longitudinal bars: the ratio of the ultimate to the yield stress (at least
// 1), the strain where hardening starts (above zero) and the ultimate strain (beyond the hardening
// strain: the hardening branch spans the two).
bool Read_Strain_Hardening(Section_Record& rec) {
  if (!fn_Read_Value(rec.RebarStressRatio, "the first strain-hardening value")) return false;
  if (!(rec.RebarStressRatio >= 1.0)) {
    Raise_Section_Value_Error(Input_Error_Capacity, "ratio of ultimate to yield stress of the bars",
                              rec.RebarStressRatio, Section_Unit::None, "it must be at least 1",
                              "Enter the ratio of the ultimate stress to the yield stress of the bars, 1 or more.");
    return false;
  }
  if (!fn_Read_Value(rec.RebarHardeningStrain, "the second strain-hardening value")) return false;
  if (!fn_Section_Value_In_Domain(rec.RebarHardeningStrain, Input_Error_Capacity,
                                  "strain at the start of strain hardening of the bars", Section_Unit::None))
    return false;
  if (!fn_Read_Value(rec.RebarUltimateStrain, "the third strain-hardening value")) return false;
  if (rec.RebarUltimateStrain > rec.RebarHardeningStrain) return true;
  Raise_Section_Value_Error(Input_Error_Capacity, "ultimate strain of the bars", rec.RebarUltimateStrain,
                            Section_Unit::None,
                            "it must be above the strain at the start of strain hardening of " +
                                fn_Input_Value_Text(rec.RebarHardeningStrain, Section_Unit::None),
                            "Enter an ultimate strain above the strain at the start of strain hardening.");
  return false;
}

// The section analysis takes the tensile strength of the concrete from f'c: 7.5 sqrt(f'c) (f'c in psi)
// with reinforcing bars (types 0 to 3), 4 sqrt(f'c) with strands (types 5 to 10). Its cracking strain
// -(1 - sqrt(1 - ft / f'c)) eps0 exists only while ft <= f'c, which holds from f'c = 56.25 psi (bars)
// or 16 psi (strands) up: a smaller f'c is a strength given in the wrong unit (ksi or MPa).
double fn_Tension_Factor(int32_t type) { return fn_Concrete_Tension_Factor(fn_Section_Type_Has_Bars(type)); }

// Ksi per unit of f'c as given (psi or kPa).
double fn_Ksi_Per_Unit() { return fn_Is_SI() ? 1.0 / Kpa_Per_Ksi : 0.001; }

// Tensile strength ft of the concrete, in the unit of f'c as given (psi or kPa).
double fn_Default_Tensile_Strength(double fc, int32_t type) {
  return fn_Tension_Factor(type) * std::sqrt(fc * (1000.0 * fn_Ksi_Per_Unit())) / fn_Ksi_Per_Unit();
}

// The least f'c whose default tensile strength does not exceed it, in the unit of f'c as given.
double fn_Least_Concrete_Strength(int32_t type) {
  const double factor = fn_Tension_Factor(type);
  return factor * factor * 1000.0 / fn_Ksi_Per_Unit();
}

// A computed stress to five significant digits, with its unit: "56.25 psi", "387.83 kPa".
std::string fn_Stress_Text(double value) { return fn_Input_Value_Text(value, Section_Unit::Stress, 5); }

// f'c must hold the tensile strength the section analysis takes from it.
bool fn_Concrete_Strength_Holds_Tension(const Section_Record& rec) {
  const double fc = rec.ConcreteStrength, ft = fn_Default_Tensile_Strength(fc, rec.SectionType);
  if (ft <= fc) return true;
  // The factor in psi: 7.5 or 4.
  const std::string psi_factor =
      fn_Value_Text(1000.0 * fn_Tension_Factor(rec.SectionType), Output_Report_File.decimal);
  Raise_Input_Line_Error(Input_Error_Concrete_Strength,
                         "The compressive strength of the concrete f'c of " + fn_Section_Text() + " is " +
                             fn_Input_Value_Text(fc, Section_Unit::Stress) + ", below the tensile strength of " +
                             fn_Stress_Text(ft) + " (" + psi_factor +
                             " sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least " +
                             fn_Stress_Text(fn_Least_Concrete_Strength(rec.SectionType)) + ".",
                         fn_Is_SI() ? "Enter f'c in kPa (28 MPa is 28000 kPa)."
                                    : "Enter f'c in psi (4 ksi is 4000 psi).");
  return false;
}

// A tensile strength given for the concrete may not exceed f'c. The f'c has passed its own check by
// then, so the tensile strength is taken for the mistake: it is refused on its own line, and the
// message names f'c and its line `fc_line` too.
bool fn_Given_Tension_Below_Strength(const Section_Record& rec, int32_t fc_line) {
  if (rec.InputTensileStrength <= rec.ConcreteStrength) return true;
  Raise_Input_Line_Error(Input_Error_Concrete_Strength,
                         "The tensile strength given for the concrete of " + fn_Section_Text() + " is " +
                             fn_Input_Value_Text(rec.InputTensileStrength, Section_Unit::Stress) +
                             ", above the compressive strength f'c of " +
                             fn_Input_Value_Text(rec.ConcreteStrength, Section_Unit::Stress) + " given on line " +
                             fn_Int_Text(fc_line) + "; the tensile strength must not exceed f'c.",
                         std::string("Enter a tensile strength of at most f'c, in ") + (fn_Is_SI() ? "kPa" : "psi") +
                             ", or correct f'c on line " + fn_Int_Text(fc_line) + ".");
  return false;
}

}  // namespace

// Concrete data: f'c; aggregate size; tensile option ["Use default concrete tensile strength" |
// "Override concrete tensile strength" + ft]; stress-strain option ["Use internal stress-strain curve
// for concrete" | "Input stress-strain curve for concrete" + N + N lines "k, strain, stress"].
// Writes: ConcreteStrength, MaxAggregateSize (SI /1000), b_UseDefaultTensileStrength,
//   InputTensileStrength, b_UserConcreteCurve, i_NumConcreteCurvePoints, UserConcreteStrain/Stress.
// Raises: Input Data Error 42 for f'c not above zero or below the tensile strength the section takes
//   from it (on the line of f'c), and for a tensile strength given above f'c (on its own line); 45
//   for an aggregate size below zero, 52 for a tensile strength below zero, 51 for a count of curve
//   points below zero; Input Error 99 for an unrecognised option or a point out of order; 88 for
//   more than 100 curve points. The points of a user curve (which may hold a tension branch) are not
//   range-checked.
void Read_Concrete_Data() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading concrete property data for Section ");
  if (!fn_Read_Value(rec.ConcreteStrength, "the concrete compressive strength")) return;
  if (!fn_Section_Stress_Above_Zero(rec.ConcreteStrength, Input_Error_Concrete_Strength,
                                    "compressive strength of the concrete f'c"))
    return;
  if (!fn_Concrete_Strength_Holds_Tension(rec)) return;
  const int32_t fc_line = Input_Cursor.LineNumber;
  // An aggregate size of zero means none given.
  if (!fn_Read_Checked_Value(rec.MaxAggregateSize, "the maximum aggregate size", Input_Error_Dimension,
                             Section_Unit::Dimension, true))
    return;
  Convert_SI({&rec.MaxAggregateSize}, Mm_Per_M);

  if (!Read_Line_Whole("the concrete tensile strength option")) return;
  if (fn_Line_Equals("Use default concrete tensile strength")) {
    rec.b_UseDefaultTensileStrength = true;
  } else if (fn_Line_Equals("Override concrete tensile strength")) {
    rec.b_UseDefaultTensileStrength = false;
    // A tensile strength is given as its magnitude; zero is concrete without tensile strength. It is
    // stored and checked against f'c only: the section analysis takes the tensile strength from f'c
    // in every case, and nothing after the input reads the value given.
    if (!fn_Read_Checked_Value(rec.InputTensileStrength, "the concrete tensile strength", Input_Error_Capacity,
                               Section_Unit::Stress, true))
      return;
    if (!fn_Given_Tension_Below_Strength(rec, fc_line)) return;
  } else {
    Write_Message_Lines({"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
                        Message_Destination::Report_Only);
    Raise_Unrecognised_Line(fn_Current_Line_256());
    return;
  }

  if (!Read_Line_Whole("the concrete stress-strain option")) return;
  if (fn_Line_Equals("Input stress-strain curve for concrete")) {
    rec.b_UserConcreteCurve = true;
    Read_User_Concrete_Curve(rec);
  } else if (fn_Line_Equals("Use internal stress-strain curve for concrete")) {
    rec.b_UserConcreteCurve = false;
  } else {
    Raise_Concrete_Error({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
                         fn_Current_Line_256());
  }
}

// Confinement: ["Unconfined Section" | "Confined Section" + type, code, NumTransverseBars, (with a
// rectangular rebar layout two counts), fy, diameter, area, spacing, then one line: "Strain Hardening
// for Longitudinal Reinforcement" + three values, or any other line for none].
// Reads: b_RectangularRebarLayout. Writes: the confinement and strain-hardening fields (SI diameter
//   and spacing /1000, area /1e6). Raises: Input Error 95 for an unrecognised confinement line; Input
//   Data Errors 51 for a count below zero, 43 for the yield stress of the transverse bars, 45 for
//   their diameter or spacing, 47 for their area (see Read_Transverse_Bars), 52 for strain-hardening
//   values outside their range.
void Read_Confinement_Data() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading confined property data for Section ");
  if (!Read_Line_Whole("the confinement option")) return;
  if (fn_Line_Equals("Unconfined Section")) {
    rec.b_ConfinedSection = false;
    return;
  }
  if (!fn_Line_Equals("Confined Section")) {
    Raise_Option_Error("INPUT ERROR - Unrecognized command for confined option");
    return;
  }
  rec.b_ConfinedSection = true;
  if (!fn_Read_Value(rec.ConfinementType, "the confinement type")) return;
  if (!fn_Read_Value(rec.ConfinementSecondCode, "the second confinement code")) return;
  if (!fn_Read_Value(rec.NumTransverseBars, "the number of transverse bars")) return;
  if (!fn_Section_Count_At_Least(rec.NumTransverseBars, 0, "number of transverse bars")) return;
  if (rec.b_RectangularRebarLayout) {
    if (!fn_Read_Value(rec.RectConfinementCount1, "the first count of the transverse bars")) return;
    if (!fn_Section_Count_At_Least(rec.RectConfinementCount1, 0, "first count of the transverse bars")) return;
    if (!fn_Read_Value(rec.RectConfinementCount2, "the second count of the transverse bars")) return;
    if (!fn_Section_Count_At_Least(rec.RectConfinementCount2, 0, "second count of the transverse bars")) return;
    rec.NumTransverseLegsX = rec.RectConfinementCount1;
    rec.NumTransverseLegsY = rec.RectConfinementCount2;
  }
  if (!Read_Transverse_Bars(rec)) return;
  Convert_SI({&rec.TransverseBarDiameter, &rec.TransverseBarSpacing}, Mm_Per_M);
  Convert_SI({&rec.TransverseBarArea}, Mm2_Per_M2);

  rec.b_StrainHardening = false;
  if (!Read_Line_Whole("the strain-hardening option")) return;
  if (fn_Line_Equals("Strain Hardening for Longitudinal Reinforcement")) {
    rec.b_StrainHardening = true;
    (void)Read_Strain_Hardening(rec);
  }
}

// "Compute ElastoPlastic Moment Curvature" | "Do not Compute ElastoPlastic Moment Curvature".
// Writes: b_ComputeElastoPlastic. Raises: Input Error 95 for any other line.
void Read_Elastoplastic_Option() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading elastoplastic property data for Section ");
  if (!Read_Line_Whole("the elastoplastic option")) return;
  if (fn_Line_Equals("Do not Compute ElastoPlastic Moment Curvature")) {
    rec.b_ComputeElastoPlastic = false;
  } else if (fn_Line_Equals("Compute ElastoPlastic Moment Curvature")) {
    rec.b_ComputeElastoPlastic = true;
  } else {
    Raise_Option_Error("INPUT ERROR - Unrecognized command for elastoplastic option");
  }
}

// "Adjust Softening of Moment Curvature" | "Do not Adjust Softening of Moment Curvature".
// Writes: b_AdjustSoftening. Raises: Input Error 95 for any other line.
void Read_Softening_Option() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading adjust softening property data for Section ");
  if (!Read_Line_Whole("the softening option")) return;
  if (fn_Line_Equals("Do not Adjust Softening of Moment Curvature")) {
    rec.b_AdjustSoftening = false;
  } else if (fn_Line_Equals("Adjust Softening of Moment Curvature")) {
    rec.b_AdjustSoftening = true;
  } else {
    Raise_Option_Error("INPUT ERROR - Unrecognized command for adjust softening of moment curvature option");
  }
}

}  // namespace tavri
