// Sub-readers of the SECTIONS block and the helpers they share. Every sub-reader works on the record
// of section i_CurrentSection, reads its own lines and returns with the status word positive after an
// input error; the caller tests fn_Run_Stopped() after each call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "input/input_cursor.h"

namespace tavri {

void Read_Concrete_Data();
void Read_Confinement_Data();
void Read_Elastoplastic_Option();
void Read_Softening_Option();
void Read_Rebar_Data();
void Read_Strand_Data();
void Read_Elastic_Section_Data();
void Read_Elastic_Plastic_Section_Data();
void Read_Core_Data();

namespace section_input {

// SI section dimensions are given in millimetres (areas mm^2, second moments mm^4, plastic moduli
// mm^3) and are stored in metres.
inline constexpr double Mm_Per_M = 1000.0;
inline constexpr double Mm2_Per_M2 = 1.0e6;
inline constexpr double Mm3_Per_M3 = 1.0e9;
inline constexpr double Mm4_Per_M4 = 1.0e12;

[[nodiscard]] inline Section_Record& fn_Current_Record() { return Section_Records[Run_Status.i_CurrentSection]; }

// Divides the fields by `divisor` in SI runs only.
inline void Convert_SI(std::initializer_list<double*> fields, double divisor) {
  if (!fn_Is_SI()) return;
  for (double* f : fields) *f /= divisor;
}

// Progress line to the runtime message file: the text and the current section number.
inline void Write_Section_Progress(std::string_view text) {
  Sink_Write_Line(Runtime_Message_File, std::string(text) + fn_Int_Text(Run_Status.i_CurrentSection));
}

// One value line each.
[[nodiscard]] inline bool fn_Read_Value(double& v, std::string_view what) { return Read_Values({v}, what); }
[[nodiscard]] inline bool fn_Read_Value(int32_t& v, std::string_view what) { return Read_Values({v}, what); }

// Consecutive value lines of one value each, in order; false at the first failed read.
[[nodiscard]] inline bool fn_Read_Value_Lines(std::initializer_list<std::pair<double*, std::string_view>> lines) {
  for (const auto& [field, what] : lines)
    if (!Read_Values({*field}, what)) return false;
  return true;
}

// Input Data Errors of section data that cannot describe a pile, raised on the line that holds the
// value, before any later line of the section is read.
inline constexpr int32_t Input_Error_Steel_Wall = 40;        // pipe, casing or pipe-core wall
inline constexpr int32_t Input_Error_Modulus = 41;           // an elastic modulus not above zero
inline constexpr int32_t Input_Error_Concrete_Strength = 42; // f'c not above zero
inline constexpr int32_t Input_Error_Yield_Stress = 43;      // a yield stress not above zero
inline constexpr int32_t Input_Error_Micropile = 44;         // micropile sections are not analysed
inline constexpr int32_t Input_Error_Dimension = 45;         // a length or dimension not above zero (below zero
                                                             // where zero means none: void, chamfer, aggregate)
inline constexpr int32_t Input_Error_Dimension_Fit = 46;     // a dimension that does not fit the section around it
inline constexpr int32_t Input_Error_Section_Property = 47;  // an area, second moment or plastic modulus
inline constexpr int32_t Input_Error_Count = 51;             // a count of bars, bar positions or curve points
inline constexpr int32_t Input_Error_Capacity = 52;          // a capacity, prestress, strength or strain value
inline constexpr int32_t Input_Error_Bending_Curve = 54;     // a point of a user moment-EI or moment-curvature curve

// The unit of a section value as the input data file gives it (US customary / SI).
enum class Section_Unit {
  None,             // strains, ratios and fractions
  Dimension,        // in / mm
  Section_Length,   // ft / m
  Area,             // in^2 / mm^2
  Plastic_Modulus,  // in^3 / mm^3
  Inertia,          // in^4 / mm^4
  Stress,           // psi / kPa
  Force,            // lbs / kN
  Moment,           // in-lb / kN-m
  Stiffness,        // lb-in^2 / kN-m^2
  Curvature,        // rad/in / rad/m
};

// A value followed by its unit, in the decimal symbol of the run files: a value read as the input data
// file gives it (its shortest exact form, as in "-1 in^4"), or, with `significant_digits` above
// zero, a value computed from the input to that many significant digits ("56.25 psi").
[[nodiscard]] std::string fn_Input_Value_Text(double value, Section_Unit unit, int significant_digits = 0);

// "section s" of the section being read.
[[nodiscard]] std::string fn_Section_Text();

// The problem "The <what> of section s is <value unit>; <rule>." of a value of section `section`.
[[nodiscard]] std::string fn_Section_Value_Problem(int32_t section, std::string_view what, double value,
                                                   Section_Unit unit, std::string_view rule);

// Raises `number` with the problem "The <what> of section s is <value unit>; <rule>." on the current
// line, s the section being read.
void Raise_Section_Value_Error(int32_t number, std::string_view what, double value, Section_Unit unit,
                               std::string_view rule, std::string_view solution);

// The rule and the advice of a value that Input Data Error `number` refuses outside its domain: above
// zero, or, with `zero_allowed`, at least zero.
struct Domain_Rule {
  std::string_view rule, solution;
};
[[nodiscard]] Domain_Rule fn_Domain_Rule(int32_t number, bool zero_allowed);

// True when the value just read is above zero, or, with `zero_allowed`, at least zero (zero then
// stands for none: no void, no chamfer, no prestress). Otherwise raises `number` naming `what` (as in
// "moment of inertia at the top"), the section and the value as given with its unit.
[[nodiscard]] bool fn_Section_Value_In_Domain(double value, int32_t number, std::string_view what, Section_Unit unit,
                                              bool zero_allowed = false);

// True when the stress or modulus just read is above zero. Otherwise raises `number` (41, 42 or 43)
// naming `what` (as in "the elastic modulus of the casing steel"), the section and the value as given.
[[nodiscard]] bool fn_Section_Stress_Above_Zero(double value, int32_t number, std::string_view what);

// True when the count just read is at least `least`. Otherwise raises Input Data Error 51 naming
// `what`, the section and the count.
[[nodiscard]] bool fn_Section_Count_At_Least(int32_t n, int32_t least, std::string_view what);

// True when the outside diameter D just read (as given) is above zero; otherwise raises Input Data
// Error 45 naming `what` ("the steel pipe"). Tested before the wall, which is measured against it.
[[nodiscard]] bool fn_Outside_Diameter_Valid(double D, std::string_view what);

// True when the wall just read (as given, before any SI conversion) fits a circular steel wall of
// outside diameter D: at most D/2 (a wall of D/2 is a solid bar) and above zero when `wall_required`,
// else at least zero (no wall). Otherwise raises Input Data Error 40 naming `what` ("the steel
// pipe"), the section, the wall and the diameter.
[[nodiscard]] bool fn_Steel_Wall_Fits(double wall, double D, bool wall_required, std::string_view what);

// One value line, then its domain test (fn_Section_Value_In_Domain) naming the value as the read
// names it, without its article: "the flange width" gives "The flange width of section 1 is ...".
[[nodiscard]] bool fn_Read_Checked_Value(double& v, std::string_view what, int32_t number, Section_Unit unit,
                                         bool zero_allowed = false);

// A value line of a section dimension and what the read calls it.
struct Dimension_Line {
  double* field;
  std::string_view what;
};

// Flange width b, depth d, flange thickness tf and web thickness tw of an H or AISC shape, each read
// on its own line in that order and tested on it (values as given): every one above zero (45), the
// two flanges within the depth, 2 tf <= d, and the web within the flange width, tw <= b (46; the
// limits are a solid rectangle). False after a failed read or a refused value.
[[nodiscard]] bool fn_Read_H_Shape_Lines(const Dimension_Line& b, const Dimension_Line& d, const Dimension_Line& tf,
                                         const Dimension_Line& tw);

// A text line stored whole (256 characters, trailing blanks included).
[[nodiscard]] inline bool fn_Read_Text_Line(Fixed_Text<256>& field, std::string_view what) {
  if (!Read_Line_Whole(what)) return false;
  field.Assign(fn_Current_Line_256());
  return true;
}

}  // namespace section_input
}  // namespace tavri
