// Line builders shared by the section report blocks.
#include "section/section_report.h"

namespace tavri {

[[nodiscard]] std::string_view fn_Trim_Blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

[[nodiscard]] std::string fn_Report_Fixed(double x, int w, int d) {
  return fn_Format_Fixed(x, w, d, Output_Report_File.decimal);
}

void Report_Label(std::string_view label) {
  Sink_Put(Output_Report_File, label);
  Sink_Pad_To_Column(Output_Report_File, 55);
  Sink_Put(Output_Report_File, "= ");
}

void Report_Fixed_Line(std::string_view label, double value, std::string_view unit, int w, int d) {
  Report_Label(label);
  Sink_Put(Output_Report_File, fn_Report_Fixed(value, w, d));
  unit = fn_Trim_Blanks(unit);
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Sink_End_Line(Output_Report_File);
}

void Report_Real_Line(std::string_view label, double value, std::string_view unit) {
  Report_Label(label);
  Write_Real_Value(value, 12);
  unit = fn_Trim_Blanks(unit);
  if (unit.empty()) Sink_End_Line(Output_Report_File);
  else Write_Text_Line_Indented(unit);
}

}  // namespace tavri

namespace tavri {
[[nodiscard]] std::string fn_Report_Fixed_Minimal(double x, int d) {
  std::string s = fn_Format_Fixed(x, 60, d, Output_Report_File.decimal);
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? s : s.substr(first);
}
}  // namespace tavri
