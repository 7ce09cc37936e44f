// Line builders shared by the section report blocks.
#pragma once

#include <string>
#include <string_view>

#include "engine/output.h"

namespace tavri {

// Writes the label from column 1 and "= " in columns 56 and 57 of the pending report line.
void Report_Label(std::string_view label);
// Label, "= ", the value as F12.3 (or Fw.d), one blank and the trimmed unit; ends the line.
void Report_Fixed_Line(std::string_view label, double value, std::string_view unit, int w = 12, int d = 3);
// Label, "= ", the value through Write_Real_Value in a field of 12, one blank and the trimmed unit.
void Report_Real_Line(std::string_view label, double value, std::string_view unit);
// Text without its trailing blanks.
[[nodiscard]] std::string_view fn_Trim_Blanks(std::string_view text);
// Fixed-point text of the report (decimal symbol of the report).
[[nodiscard]] std::string fn_Report_Fixed(double x, int w, int d);

}  // namespace tavri

namespace tavri {
// F0.d: the value with d decimals in as many characters as it needs.
[[nodiscard]] std::string fn_Report_Fixed_Minimal(double x, int d);
}  // namespace tavri
