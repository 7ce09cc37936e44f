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

// Raises Input Data Error `number` framed as the reader's other line errors: the line of the input
// data file just read, the problem and the solution.
void Raise_Section_Line_Error(int32_t number, std::string_view problem, std::string_view solution);

// True when the stress or modulus just read is above zero. Otherwise raises `number` (41, 42 or 43)
// naming `what` (as in "the elastic modulus of the casing steel"), the section and the value as given.
[[nodiscard]] bool fn_Section_Stress_Above_Zero(double value, int32_t number, std::string_view what);

// True when the wall just read (as given, before any SI conversion) fits a circular steel wall of
// outside diameter D: at most D/2 (a wall of D/2 is a solid bar) and, when `wall_required`, above
// zero. Otherwise raises Input Data Error 40 naming `what` ("the steel pipe"), the section, the wall
// and the diameter.
[[nodiscard]] bool fn_Steel_Wall_Fits(double wall, double D, bool wall_required, std::string_view what);

// A text line stored whole (256 characters, trailing blanks included).
[[nodiscard]] inline bool fn_Read_Text_Line(Fixed_Text<256>& field, std::string_view what) {
  if (!Read_Line_Whole(what)) return false;
  field.Assign(fn_Current_Line_256());
  return true;
}

}  // namespace section_input
}  // namespace tavri
