// Output sinks, Fortran-style number formats and the report cell writers.
#include "engine/output.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/state/codes.h"
#include "engine/state/job_texts.h"

namespace tavri {

namespace {

std::FILE* Target(const Output_Sink& sink) { return sink.f ? sink.f : stderr; }

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string Right_Justify(std::string s, int w) {
  if (static_cast<int>(s.size()) > w) return Stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

void Use_Decimal(std::string& s, char decimal) {
  if (decimal == '.') return;
  for (char& c : s)
    if (c == '.') c = decimal;
}

}  // namespace

// ---- sinks ----------------------------------------------------------------------------------------

bool Sink_Open(Output_Sink& sink, const char* path, char decimal) {
  Sink_Close(sink);
  sink = Output_Sink{};
  sink.decimal = decimal;
  sink.f = std::fopen(path, "w");
  return sink.f != nullptr;
}

bool Sink_Close(Output_Sink& sink) {
  if (!sink.f) return true;
  if (sink.column > 0) Sink_End_Line(sink);
  if (std::ferror(sink.f)) sink.error = true;
  if (std::fclose(sink.f) != 0) sink.error = true;
  sink.f = nullptr;
  sink.column = 0;
  return !sink.error;
}

void Sink_Rewind(Output_Sink& sink) {
  if (!sink.f) return;
  if (std::fflush(sink.f) != 0) sink.error = true;
  std::rewind(sink.f);
  // What was written before is dropped, so a shorter rewrite leaves no tail of the old text. A device
  // (/dev/null) has nothing to drop and cannot be truncated.
  struct stat st {};
  if (fstat(fileno(sink.f), &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fileno(sink.f), 0) != 0) sink.error = true;
  sink.column = 0;
}

void Sink_Put(Output_Sink& sink, std::string_view text) {
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), Target(sink)) != text.size()) sink.error = true;
  sink.column += static_cast<int>(text.size());
}

void Sink_End_Line(Output_Sink& sink) {
  if (std::fputc('\n', Target(sink)) == EOF) sink.error = true;
  sink.column = 0;
}

void Sink_Write_Line(Output_Sink& sink, std::string_view text) {
  Sink_Put(sink, text);
  Sink_End_Line(sink);
}

void Sink_End_Line_If_Open_Row(Output_Sink& sink) {
  if (sink.column > 0) Sink_End_Line(sink);
}

void Sink_Pad_To_Column(Output_Sink& sink, int column) {
  if (sink.column < column) Sink_Put(sink, std::string(static_cast<std::size_t>(column - sink.column), ' '));
}

// ---- formats --------------------------------------------------------------------------------------

std::string fn_Format_Fixed(double x, int w, int d, char decimal) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return Stars(w);
  if (d < 0) d = 0;
  if (d > 40) d = 40;
  if (std::fabs(x) >= 1e30) return Stars(w);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%#.*f", d, x);
  std::string s(buf);
  // A value that rounds to zero carries no sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  if (static_cast<int>(s.size()) > w) {
    // Fortran drops the optional leading zero of a value below one when the field is tight.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  Use_Decimal(s, decimal);
  return Right_Justify(std::move(s), w);
}

std::string fn_Format_Exponent(double x, int w, int d, char decimal) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return Stars(w);
  if (d < 1) d = 1;
  if (d > 30) d = 30;
  std::string s;
  if (x == 0.0) {
    s = "0." + std::string(static_cast<std::size_t>(d), '0') + "E+00";
  } else {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(x));  // d.ddde+xx
    // Mantissa digits and the exponent of the 0.ddd form.
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') digits.push_back(*p);
    int e = std::atoi(p + 1) + 1;
    char exp_text[16];
    if (std::abs(e) <= 99) std::snprintf(exp_text, sizeof exp_text, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    else std::snprintf(exp_text, sizeof exp_text, "%c%03d", e < 0 ? '-' : '+', std::abs(e));
    s = std::string(x < 0 ? "-" : "") + "0." + digits + exp_text;
  }
  if (static_cast<int>(s.size()) > w && s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (static_cast<int>(s.size()) > w && s.rfind("-0.", 0) == 0) s.erase(1, 1);
  Use_Decimal(s, decimal);
  return Right_Justify(std::move(s), w);
}

std::string fn_Format_Integer(long long v, int w) {
  if (w <= 0) return {};
  return Right_Justify(std::to_string(v), w);
}

std::string fn_Int_Text(long long v) { return std::to_string(v); }

std::string fn_Format_Real_Value(double x, int w, char decimal) {
  if (w < 2) w = 2;
  if (w > 40) w = 40;
  if (std::isnan(x)) {
    // The text is right-justified in a wide cell and cut on the right in a narrow one, so a cell of
    // 12 characters reads "Not-a-Number".
    const std::string nan_text = "Not-a-Number";
    if (w >= 12) return std::string(static_cast<std::size_t>(w - 12), ' ') + nan_text;
    return nan_text.substr(0, static_cast<std::size_t>(w));
  }
  double ax = std::fabs(x);
  if (ax < 1e-12) x = 0.0, ax = 0.0;
  const double A = std::pow(10.0, w - 3) - 1.0;
  const double B = std::pow(10.0, 9 - w);
  const double C = std::pow(10.0, 7 - w);
  const int f = w - 1;  // every numeric cell is one blank and a field of w - 1
  std::string field;
  if (x == 0.0) field = fn_Format_Fixed(0.0, f, w - 8, decimal);
  else if (ax > A) field = fn_Format_Exponent(x, f, w - 8, decimal);  // includes infinity as asterisks
  else if (ax > 1000.0) field = fn_Format_Fixed(x, f, 0, decimal);
  else if (ax > B) field = fn_Format_Fixed(x, f, w - 6, decimal);
  else if (ax >= C) field = fn_Format_Fixed(x, f, w - 5, decimal);
  else field = fn_Format_Exponent(x, f, w - 8, decimal);
  return " " + field;
}

// ---- report cell writers ----------------------------------------------------------------------------

void Sink_Real_Value(Output_Sink& sink, double x, int w) { Sink_Put(sink, fn_Format_Real_Value(x, w, sink.decimal)); }

void Sink_Integer(Output_Sink& sink, long long v, int w) { Sink_Put(sink, fn_Format_Integer(v, w)); }

void Write_Real_Value(double x, int32_t w) { Sink_Real_Value(Output_Report_File, x, w); }

void Write_Integer_Value(int32_t v, int32_t& w) {
  if (w < 1 || w > 16) w = 10;
  Sink_Integer(Output_Report_File, v, w);
}

void Write_Blanks(int32_t n) {
  if (n > 0) Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(n), ' '));
}

void Write_Text_A10(std::string_view text) {
  std::string cell(10, ' ');
  std::memcpy(cell.data(), text.data(), std::min<std::size_t>(10, text.size()));
  Sink_Put(Output_Report_File, cell);
}

void Write_Column_Heading(std::string_view text, int32_t w) {
  if (w < 10 || w > 20) return;
  int k = w - 10;
  Write_Blanks((k + 1) / 2);
  Write_Text_A10(text);
  Write_Blanks(k / 2);
}

void Write_Blank_Line() { Sink_End_Line(Output_Report_File); }

void Write_Text_Line(std::string_view text) { Sink_Write_Line(Output_Report_File, text); }

void Write_Text_Line_Indented(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  Sink_Put(Output_Report_File, " ");
  Sink_Write_Line(Output_Report_File, text);
}

void Write_Section_Heading(std::string_view title) {
  const std::string rule(80, '-');
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Sink_Write_Line(Output_Report_File, "");
  Sink_Write_Line(Output_Report_File, rule);
  long start = 41 - static_cast<long>(title.size() / 2);  // column of the first character
  if (start < 1) start = 1;
  Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(start - 1), ' '));
  Sink_Write_Line(Output_Report_File, title);
  Sink_Write_Line(Output_Report_File, rule);
  Sink_Write_Line(Output_Report_File, "");
}

void Set_Unit_Labels(int32_t iunits) {
  Unit_Labels_Type& u = Unit_Labels;
  u.ChSlash.Assign("/");
  u.ChDash.Assign("-");
  if (iunits == i_Units_USCS) {
    u.UnitDepth.Assign("ft");
    u.UnitDimension.Assign("in");
    u.UnitLength.Assign("in");
    u.UnitForce.Assign("lbs");
    u.UnitStress.Assign("psi");
    u.UnitSoilStress.Assign("psf");
    u.UnitForcePerLength.Assign("lb/in");
    u.UnitUnitWeight.Assign("pcf");
    u.UnitSubgradeModulus.Assign("pci");
    u.UnitMoment.Assign("in-lb");
    u.UnitSectionMoment.Assign("in-lb");
  } else if (iunits == i_Units_SI) {
    u.UnitDepth.Assign("m");
    u.UnitDimension.Assign("mm");
    u.UnitLength.Assign("m");
    u.UnitForce.Assign("kN");
    u.UnitStress.Assign("kPa");
    u.UnitSoilStress.Assign("kPa");
    u.UnitForcePerLength.Assign("kN/m");
    u.UnitUnitWeight.Assign("kN/m3");
    u.UnitSubgradeModulus.Assign("kN/m3");
    u.UnitMoment.Assign("kN-m");
    u.UnitSectionMoment.Assign("kN-m");
  }
}

// ---- plot records ------------------------------------------------------------------------------------

void Plot_Integer(long long v) { Sink_Put(Plot_Output_File, fn_Format_Integer(v, 5)); }

void Plot_Real(double x) { Sink_Put(Plot_Output_File, fn_Format_Exponent(x, 15, 7, '.')); }

void Plot_Text(std::string_view text) { Sink_Put(Plot_Output_File, text); }

void Plot_Label(std::string_view label) {
  if (Plot_Output_File.column < 119) Sink_Pad_To_Column(Plot_Output_File, 119);
  else Sink_Put(Plot_Output_File, "  ");
  Sink_Write_Line(Plot_Output_File, label);
}

}  // namespace tavri
