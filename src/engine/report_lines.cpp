// Report-writing helpers shared by every writer of the output report.
#include "engine/report_lines.h"

#include <charconv>
#include <cmath>

#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"

namespace tavri {

// Returns a view into the caller's storage, so the text passed in must outlive the result; an
// all-blank or all-NUL text gives an empty view.
std::string_view fn_Trim_Right(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

std::string_view fn_Trim(std::string_view text) {
  // Trailing blanks and NULs go first, then only leading blanks: a leading NUL stays, so "\0 ab "
  // gives "\0 ab".
  text = fn_Trim_Right(text);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

int32_t fn_Truncated(double x) {
  // The range checks come before the cast because converting a double outside the int32 range is
  // undefined behaviour; e.g. -2.7 gives -2 and 3e9 gives 2147483647.
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(x);
}

// Both '/' and '\\' separate directories, and the point is searched only after the directory is
// cut off; e.g. "C:\\jobs.v1\\pile.a.lp" gives "C:", "\\jobs.v1\\", "pile.a", ".lp", and ".cfg"
// gives an empty name.
Path_Parts fn_Split_Path(std::string_view path) {
  path = fn_Trim(path);
  Path_Parts p;
  if (path.size() >= 2 && path[1] == ':') {
    p.Drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) {
    p.Directory = std::string(path.substr(0, slash + 1));
    path.remove_prefix(slash + 1);
  }
  std::size_t dot = path.find_last_of('.');
  if (dot != std::string_view::npos) {
    p.Extension = std::string(path.substr(dot));
    path = path.substr(0, dot);
  }
  p.Name = std::string(path);
  return p;
}

void Empty_Lines(int n) {
  for (int k = 0; k < n; ++k) Write_Text_Line("");
}

std::string fn_Trimmed_Fixed(double x, int w, int d) {
  // Copied into a string because the trimmed view points into the temporary that fn_Format_Fixed
  // returns.
  return std::string(fn_Trim(fn_Format_Fixed(x, w, d, Output_Report_File.decimal)));
}

std::string fn_Value_Text(double x, char decimal) {
  if (x == 0.0) x = 0.0;  // a zero is echoed without the sign of "-0"
  char buf[32];
  // With no format argument, to_chars writes the shortest text that reads back to the same double;
  // 32 characters hold any such text.
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  std::string text(buf, r.ptr);
  // In that text only the decimal point can be '.', because the exponent is written with 'e'.
  for (char& ch : text)
    if (ch == '.') ch = decimal;
  return text;
}

// An IUNITS value equal to neither code makes both tests false.
bool fn_Is_US() { return Run_Options.IUNITS == i_Units_USCS; }
bool fn_Is_SI() { return Run_Options.IUNITS == i_Units_SI; }

std::string_view fn_Unit_Depth() { return Unit_Labels.UnitDepth.Trimmed(); }
std::string_view fn_Unit_Length() { return Unit_Labels.UnitLength.Trimmed(); }
std::string_view fn_Unit_Dimension() { return Unit_Labels.UnitDimension.Trimmed(); }
std::string_view fn_Unit_Force() { return Unit_Labels.UnitForce.Trimmed(); }
std::string_view fn_Unit_Moment() { return Unit_Labels.UnitMoment.Trimmed(); }
std::string_view fn_Unit_Stress() { return Unit_Labels.UnitStress.Trimmed(); }
std::string_view fn_Unit_Soil_Stress() { return Unit_Labels.UnitSoilStress.Trimmed(); }
std::string_view fn_Unit_Force_Per_Length() { return Unit_Labels.UnitForcePerLength.Trimmed(); }
std::string_view fn_Unit_Unit_Weight() { return Unit_Labels.UnitUnitWeight.Trimmed(); }
std::string_view fn_Unit_Subgrade_Modulus() { return Unit_Labels.UnitSubgradeModulus.Trimmed(); }

void Put_Value_Label(std::string_view label) {
  // The line stays open, so the caller must write the value and end it.
  Sink_Put(Output_Report_File, label);
  Sink_Pad_To_Column(Output_Report_File, 55);
  Sink_Put(Output_Report_File, "= ");
}

namespace {

// The real in w columns, then a blank and the unit (nothing when the unit is empty); ends the line.
void Write_Value_And_Unit(double x, std::string_view unit, int32_t w) {
  Write_Real_Value(x, w);
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Write_Blank_Line();
}

}  // namespace

void Write_Value_Line(std::string_view label, double x, std::string_view unit, int32_t w) {
  Put_Value_Label(label);
  Write_Value_And_Unit(x, unit, w);
}

void Write_Value_Unit_Line(std::string_view label, double x, std::string_view unit, int32_t w) {
  Put_Value_Label(label);
  Write_Real_Value(x, w);
  Sink_Put(Output_Report_File, " ");
  Sink_Put(Output_Report_File, unit);
  Write_Blank_Line();
}

void Write_Text_Value_Line(std::string_view label, std::string_view text) {
  Put_Value_Label(label);
  Sink_Write_Line(Output_Report_File, text);
}

void Write_Labelled_Value(std::string_view label, double x, std::string_view unit, int32_t w) {
  Sink_Put(Output_Report_File, label);
  Write_Value_And_Unit(x, unit, w);
}

}  // namespace tavri
