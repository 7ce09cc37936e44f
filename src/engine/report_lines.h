// Report-writing helpers shared by every writer of the output report: whole lines, labelled value
// lines with "= " at column 56, fields in the report's decimal symbol, unit texts of the run's unit
// system, and text trims.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/output.h"

namespace tavri {

// ---- texts ----------------------------------------------------------------------------------------
// The text without its trailing blanks (and NULs of a fixed field).
[[nodiscard]] std::string_view fn_Trim_Right(std::string_view text);
// The text without its leading and trailing blanks.
[[nodiscard]] std::string_view fn_Trim(std::string_view text);
// A real truncated toward zero to an integer; a non-number gives 0 and a magnitude beyond the int32
// range its limit.
[[nodiscard]] int32_t fn_Truncated(double x);

// Drive ("C:"), directory (through its last separator), name and extension (from the last point) of a path.
struct Path_Parts {
  std::string Drive, Directory, Name, Extension;
};
[[nodiscard]] Path_Parts fn_Split_Path(std::string_view path);

// ---- whole lines of the report ----------------------------------------------------------------------
// One whole line ("" writes an empty line).
inline void Line(std::string_view text) { Write_Text_Line(text); }
// n empty lines.
void Empty_Lines(int n = 1);
// One line of the runtime message file.
inline void Message(std::string_view text) { Sink_Write_Line(Runtime_Message_File, text); }

// ---- fields in the report's decimal symbol -----------------------------------------------------------
// Fw.d.
[[nodiscard]] inline std::string F(double x, int w, int d) {
  return fn_Format_Fixed(x, w, d, Output_Report_File.decimal);
}
// Fw.d with its leading and trailing blanks removed (F0.d for w large enough).
[[nodiscard]] std::string fn_Trimmed_Fixed(double x, int w, int d);
// A value as the input data file gives it: its shortest exact form ("-1e+308", "0.75"; a zero
// without the sign of "-0"), with `decimal` as the decimal symbol.
[[nodiscard]] std::string fn_Value_Text(double x, char decimal = '.');
// Ew.d (0.dddE+xx).
[[nodiscard]] inline std::string E(double x, int w, int d) {
  return fn_Format_Exponent(x, w, d, Output_Report_File.decimal);
}

// ---- unit system and unit texts -----------------------------------------------------------------------
[[nodiscard]] bool fn_Is_US();  // US customary units (lbs, inches)
[[nodiscard]] bool fn_Is_SI();  // SI units (kN, metres)
// The run's unit labels without their trailing blanks.
[[nodiscard]] std::string_view fn_Unit_Depth();
[[nodiscard]] std::string_view fn_Unit_Length();
[[nodiscard]] std::string_view fn_Unit_Dimension();
[[nodiscard]] std::string_view fn_Unit_Force();
[[nodiscard]] std::string_view fn_Unit_Moment();
[[nodiscard]] std::string_view fn_Unit_Stress();
[[nodiscard]] std::string_view fn_Unit_Soil_Stress();
[[nodiscard]] std::string_view fn_Unit_Force_Per_Length();
[[nodiscard]] std::string_view fn_Unit_Unit_Weight();
[[nodiscard]] std::string_view fn_Unit_Subgrade_Modulus();

// ---- labelled value lines --------------------------------------------------------------------------
// Starts a report line with the label and continues it with "= " at column 56.
void Put_Value_Label(std::string_view label);
// "label", "= " at column 56, the real in w columns, then a blank and the unit (nothing when the
// unit is empty); ends the line.
void Write_Value_Line(std::string_view label, double x, std::string_view unit = {}, int32_t w = 12);
// As Write_Value_Line, but the blank after the real is written even when the unit is empty (the
// echo of the input writes its value lines so).
void Write_Value_Unit_Line(std::string_view label, double x, std::string_view unit, int32_t w = 12);
// "label", "= " at column 56 and the text; ends the line.
void Write_Text_Value_Line(std::string_view label, std::string_view text);
// "label" directly followed by the real in w columns, then a blank and the unit (nothing when the
// unit is empty); ends the line. The label carries its own "= " or padding.
void Write_Labelled_Value(std::string_view label, double x, std::string_view unit, int32_t w = 12);

}  // namespace tavri
