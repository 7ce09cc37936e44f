// Output sinks, Fortran-style number formats and the report cell writers.
#include "engine/output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/report_lines.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/non_finite_output.h"

namespace tavri {

namespace {

std::FILE* Target(const Output_Sink& sink) { return sink.f ? sink.f : stderr; }

constexpr std::string_view Blanks_80 = "                                                                                ";
constexpr std::string_view Stars_80 = "********************************************************************************";
constexpr std::string_view Dashes_80 = "--------------------------------------------------------------------------------";

// Appends n copies of the character of `run` (80 of them) to s.
void Append_Run(std::string& s, std::string_view run, int n) {
  if (n > 0) s.append(static_cast<std::size_t>(n), run[0]);
}

void Put_Run(Output_Sink& sink, std::string_view run, int n) {
  while (n > 0) {
    const int k = std::min(n, static_cast<int>(run.size()));
    Sink_Put(sink, run.substr(0, static_cast<std::size_t>(k)));
    n -= k;
  }
}

// The text of a number field before it is right-justified: at most Field_Text_Capacity characters.
constexpr int Field_Text_Capacity = 96;
struct Field_Text {
  char c[Field_Text_Capacity];
  int n = 0;       // characters of the text
  bool stars = false;  // the value does not fit (or is not finite): the field is all asterisks
  [[nodiscard]] std::string_view View() const { return {c, static_cast<std::size_t>(n)}; }
};

void Use_Decimal(Field_Text& t, char decimal) {
  if (decimal == '.') return;
  for (int i = 0; i < t.n; ++i)
    if (t.c[i] == '.') t.c[i] = decimal;
}

bool Starts_With(const Field_Text& t, std::string_view prefix) { return t.View().substr(0, prefix.size()) == prefix; }

void Erase_At(Field_Text& t, int at) {
  std::memmove(t.c + at, t.c + at + 1, static_cast<std::size_t>(t.n - at - 1));
  --t.n;
}

// Magnitude from which a value has no fixed form here (its digits would not fit the field text).
constexpr double Fixed_Form_Limit = 1e30;

// Fw.d: fixed form with d decimals and always a decimal point.
Field_Text Fixed_Text_Of(double x, int w, int d, char decimal) {
  Field_Text t;
  if (!std::isfinite(x) || std::fabs(x) >= Fixed_Form_Limit) {
    if (!std::isfinite(x)) Note_Non_Finite_Field();
    t.stars = true;
    return t;
  }
  d = std::clamp(d, 0, 40);
  const auto r = std::to_chars(t.c, t.c + Field_Text_Capacity - 1, x, std::chars_format::fixed, d);
  t.n = static_cast<int>(r.ptr - t.c);
  if (d == 0) t.c[t.n++] = '.';
  // A value that rounds to zero carries no sign.
  if (t.c[0] == '-' && t.View().find_first_not_of("-0.") == std::string_view::npos) Erase_At(t, 0);
  if (t.n > w) {
    // Fortran drops the optional leading zero of a value below one when the field is tight.
    if (Starts_With(t, "0.")) Erase_At(t, 0);
    else if (Starts_With(t, "-0.")) Erase_At(t, 1);
  }
  Use_Decimal(t, decimal);
  t.stars = t.n > w;
  return t;
}

// Ew.d: 0.ddddE+xx with d digits (three exponent digits, without the E, beyond 99).
Field_Text Exponent_Text_Of(double x, int w, int d, char decimal) {
  Field_Text t;
  if (!std::isfinite(x)) {
    Note_Non_Finite_Field();
    t.stars = true;
    return t;
  }
  d = std::clamp(d, 1, 30);
  char* out = t.c;
  if (x == 0.0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < d; ++i) *out++ = '0';
    for (char ch : std::string_view("E+00")) *out++ = ch;
  } else {
    char buf[64];  // d.ddde+xx of |x|
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, d - 1);
    const char* p = buf;
    if (x < 0) *out++ = '-';
    *out++ = '0';
    *out++ = '.';
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') *out++ = *p;
    int e = 0;
    std::from_chars(p + 1 + (p + 1 < r.ptr && p[1] == '+'), r.ptr, e);
    e += 1;
    const int ae = std::abs(e);
    if (ae <= 99) {
      *out++ = 'E';
      *out++ = e < 0 ? '-' : '+';
      *out++ = static_cast<char>('0' + ae / 10);
      *out++ = static_cast<char>('0' + ae % 10);
    } else {
      *out++ = e < 0 ? '-' : '+';
      *out++ = static_cast<char>('0' + ae / 100);
      *out++ = static_cast<char>('0' + ae / 10 % 10);
      *out++ = static_cast<char>('0' + ae % 10);
    }
  }
  t.n = static_cast<int>(out - t.c);
  if (t.n > w && Starts_With(t, "0.")) Erase_At(t, 0);
  else if (t.n > w && Starts_With(t, "-0.")) Erase_At(t, 1);
  Use_Decimal(t, decimal);
  t.stars = t.n > w;
  return t;
}

// An integer has no shorter form: one wider than its field widens the field.
Field_Text Integer_Text_Of(long long v) {
  Field_Text t;
  const auto r = std::to_chars(t.c, t.c + Field_Text_Capacity, v);
  t.n = static_cast<int>(r.ptr - t.c);
  return t;
}

// ---- the next form that fits ----
// A finite value that does not fit the form its field chose takes the next form that fits the same
// width: fewer decimals, then the exponent form with as many digits as fit (an exponent beyond 99
// takes three digits in place of the letter E). Only a field too narrow for any of them widens, so no
// finite value is ever hidden behind asterisks; a value that is not finite keeps them.

// The exponent form in w characters with d digits after the point, or the most digits below d that
// fit; false when not even one digit fits.
bool Fit_Exponent(double x, int w, int d, char decimal, Field_Text& t) {
  for (int k = std::clamp(d, 1, 30); k >= 1; --k) {
    t = Exponent_Text_Of(x, w, k, decimal);
    if (!t.stars) return true;
  }
  return false;
}

// The exponent form with one digit, in a field widened to hold it.
Field_Text Widened_Exponent_Text(double x, char decimal) {
  Field_Text t = Exponent_Text_Of(x, Field_Text_Capacity, 1, decimal);
  t.stars = false;
  return t;
}

// Ew.d, or the next form that fits w.
Field_Text Fitted_Exponent_Text(double x, int w, int d, char decimal) {
  Field_Text t = Exponent_Text_Of(x, w, d, decimal);
  if (!t.stars || !std::isfinite(x)) return t;
  if (Fit_Exponent(x, w, d - 1, decimal, t)) return t;
  return Widened_Exponent_Text(x, decimal);
}

// Fw.d, or the next form that fits w; its exponent form starts with exponent_digits digits after the
// point. A field too narrow for every form widens to the shorter of the fixed form without decimals
// and the exponent form with one digit.
Field_Text Fitted_Fixed_Text(double x, int w, int d, int exponent_digits, char decimal) {
  Field_Text t = Fixed_Text_Of(x, w, d, decimal);
  if (!t.stars || !std::isfinite(x)) return t;
  const bool fixed_form = std::fabs(x) < Fixed_Form_Limit;
  if (fixed_form) {
    for (int k = std::min(d, 40) - 1; k >= 0; --k) {
      t = Fixed_Text_Of(x, w, k, decimal);
      if (!t.stars) return t;
    }
  }
  if (Fit_Exponent(x, w, exponent_digits, decimal, t)) return t;
  const Field_Text e = Widened_Exponent_Text(x, decimal);
  if (!fixed_form) return e;
  t = Fixed_Text_Of(x, Field_Text_Capacity - 1, 0, decimal);
  t.stars = false;
  return t.n <= e.n ? t : e;
}

// Digits after the point of the exponent form that fills w characters with its leading zero.
[[nodiscard]] int fn_Exponent_Digits_Filling(double x, int w) { return w - 6 - (x < 0.0 ? 1 : 0); }

// The field right-justified in w characters (w asterisks for a value that is not finite; a widened
// field in its own length).
std::string Justified(const Field_Text& t, int w) {
  std::string s;
  if (w <= 0) return s;
  s.reserve(static_cast<std::size_t>(w));
  if (t.stars) {
    Append_Run(s, Stars_80, w);
    return s;
  }
  Append_Run(s, Blanks_80, w - t.n);
  s.append(t.View());
  return s;
}

void Put_Justified(Output_Sink& sink, const Field_Text& t, int w) {
  if (w <= 0) return;
  if (t.stars) {
    // Only a value that is not finite keeps its asterisks (noted when its field was made).
    Put_Run(sink, Stars_80, w);
    return;
  }
  Put_Run(sink, Blanks_80, w - t.n);
  Sink_Put(sink, t.View());
}

// Limits of the magnitude bands of the real cell of width w (2..40), computed once per width.
struct Real_Value_Bands {
  double A, B, C;
};
const Real_Value_Bands& Bands_Of_Width(int w) {
  static const auto bands = [] {
    std::array<Real_Value_Bands, 41> b{};
    for (int k = 2; k <= 40; ++k) b[static_cast<std::size_t>(k)] = {std::pow(10.0, k - 3) - 1.0, std::pow(10.0, 9 - k), std::pow(10.0, 7 - k)};
    return b;
  }();
  return bands[static_cast<std::size_t>(w)];
}

// The real cell: a blank, then a field of w - 1 characters chosen by magnitude; w in 2..40.
// Writes through put(text) and put_justified(field, width) so that the report writes straight into
// its sink and the string form builds its text, both from the same choice of form.
template <typename Put, typename Put_Field>
void Real_Value_Cell(double x, int w, char decimal, Put put, Put_Field put_field) {
  if (w < 2) w = 2;
  if (w > 40) w = 40;
  if (std::isnan(x)) {
    put(fn_Not_A_Number_Cell(w));
    return;
  }
  double ax = std::fabs(x);
  if (ax < 1e-12) x = 0.0, ax = 0.0;
  const Real_Value_Bands& b = Bands_Of_Width(w);
  const int f = w - 1;  // every numeric cell is one blank and a field of w - 1
  const int e = w - 8;  // digits after the point of the cell's exponent form
  // A value that does not fit the form of its band takes the next form that fits the cell (-1000 in
  // a cell of 12 has six decimals in its band and is written with five).
  put(" ");
  if (x == 0.0) put_field(Fitted_Fixed_Text(0.0, f, w - 8, e, decimal), f);
  else if (ax > b.A) put_field(Fitted_Exponent_Text(x, f, e, decimal), f);  // includes infinity as asterisks
  else if (ax > 1000.0) put_field(Fitted_Fixed_Text(x, f, 0, e, decimal), f);
  else if (ax > b.B) put_field(Fitted_Fixed_Text(x, f, w - 6, e, decimal), f);
  else if (ax >= b.C) put_field(Fitted_Fixed_Text(x, f, w - 5, e, decimal), f);
  else put_field(Fitted_Exponent_Text(x, f, e, decimal), f);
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
  Sink_Flush_Line(sink);
  if (std::ferror(sink.f)) sink.error = true;
  if (std::fclose(sink.f) != 0) sink.error = true;
  sink.f = nullptr;
  sink.column = 0;
  return !sink.error;
}

void Sink_Rewind(Output_Sink& sink) {
  if (!sink.f) return;
  sink.held = 0;  // the pending line is dropped with everything before it
  if (std::fflush(sink.f) != 0) sink.error = true;
  std::rewind(sink.f);
  // What was written before is dropped, so a shorter rewrite leaves no tail of the old text. A device
  // (/dev/null) has nothing to drop and cannot be truncated.
  struct stat st {};
  if (fstat(fileno(sink.f), &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fileno(sink.f), 0) != 0) sink.error = true;
  sink.column = 0;
  sink.non_finite_cell = false;
  // A value placed in what was dropped is no longer in the file.
  Non_Finite_Output_Type& n = Non_Finite_Output;
  if (n.b_Found && &sink == &Output_Report_File && n.File == Non_Finite_File::Report) n.b_Found = false;
  if (n.b_Found && &sink == &Plot_Output_File && n.File == Non_Finite_File::Plot) n.b_Found = false;
}

// The run files belong to this thread alone: the unlocked stream calls skip the stream lock. An open
// file gets each line in one write, collected cell by cell in the sink; a sink without a file writes
// straight to standard error, so that its lines keep their order among the other texts there.
void Sink_Flush_Line(Output_Sink& sink) {
  if (sink.held == 0) return;
  const auto n = static_cast<std::size_t>(sink.held);
  sink.held = 0;
  if (fwrite_unlocked(sink.line, 1, n, Target(sink)) != n) sink.error = true;
}

void Sink_Put(Output_Sink& sink, std::string_view text) {
  if (text.empty()) return;
  // A field of a value that is not finite, made since the last text was put, is in this text.
  if (Non_Finite_Output.b_Field_Pending) [[unlikely]] {
    Non_Finite_Output.b_Field_Pending = false;
    sink.non_finite_cell = true;
  }
  sink.column += static_cast<int>(text.size());
  if (sink.f && text.size() <= static_cast<std::size_t>(Sink_Line_Capacity)) {
    if (text.size() > static_cast<std::size_t>(Sink_Line_Capacity - sink.held)) Sink_Flush_Line(sink);
    std::memcpy(sink.line + sink.held, text.data(), text.size());
    sink.held += static_cast<int>(text.size());
    return;
  }
  Sink_Flush_Line(sink);
  if (fwrite_unlocked(text.data(), 1, text.size(), Target(sink)) != text.size()) sink.error = true;
}

void Sink_End_Line(Output_Sink& sink) {
  if (sink.non_finite_cell) [[unlikely]]
    Place_Non_Finite_Field(sink);
  sink.column = 0;
  if (sink.f && sink.held < Sink_Line_Capacity) {
    sink.line[sink.held++] = '\n';
    Sink_Flush_Line(sink);
    return;
  }
  Sink_Flush_Line(sink);
  if (fputc_unlocked('\n', Target(sink)) == EOF) sink.error = true;
}

void Sink_Write_Line(Output_Sink& sink, std::string_view text) {
  Sink_Put(sink, text);
  Sink_End_Line(sink);
}

void Sink_End_Line_If_Open_Row(Output_Sink& sink) {
  if (sink.column > 0) Sink_End_Line(sink);
}

void Sink_Pad_To_Column(Output_Sink& sink, int column) {
  if (sink.column < column) Put_Run(sink, Blanks_80, column - sink.column);
}

// ---- formats --------------------------------------------------------------------------------------

std::string fn_Format_Fixed(double x, int w, int d, char decimal) {
  if (w <= 0) return {};
  return Justified(Fitted_Fixed_Text(x, w, d, fn_Exponent_Digits_Filling(x, w), decimal), w);
}

std::string fn_Format_Exponent(double x, int w, int d, char decimal) {
  if (w <= 0) return {};
  return Justified(Fitted_Exponent_Text(x, w, d, decimal), w);
}

std::string fn_Format_Integer(long long v, int w) {
  if (w <= 0) return {};
  return Justified(Integer_Text_Of(v), w);
}

std::string fn_Int_Text(long long v) { return std::to_string(v); }

std::string fn_Format_Real_Value(double x, int w, char decimal) {
  std::string s;
  Real_Value_Cell(
      x, w, decimal, [&s](std::string_view text) { s.append(text); },
      [&s](const Field_Text& t, int f) { s.append(Justified(t, f)); });
  return s;
}

// The text is right-justified in a wide cell and cut on the right in a narrow one, so a cell of 12
// characters reads "Not-a-Number".
std::string fn_Not_A_Number_Cell(int w) {
  constexpr std::string_view nan_text = "Not-a-Number";
  Note_Non_Finite_Field();
  std::string s;
  if (w >= static_cast<int>(nan_text.size())) Append_Run(s, Blanks_80, w - static_cast<int>(nan_text.size()));
  s.append(nan_text.substr(0, static_cast<std::size_t>(std::max(w, 0))));
  return s;
}

// ---- report cell writers ----------------------------------------------------------------------------

void Sink_Real_Value(Output_Sink& sink, double x, int w) {
  Real_Value_Cell(
      x, w, sink.decimal, [&sink](std::string_view text) { Sink_Put(sink, text); },
      [&sink](const Field_Text& t, int f) { Put_Justified(sink, t, f); });
}

void Sink_Integer(Output_Sink& sink, long long v, int w) { Put_Justified(sink, Integer_Text_Of(v), w); }

void Write_Real_Value(double x, int32_t w) { Sink_Real_Value(Output_Report_File, x, w); }

void Write_Integer_Value(int32_t v, int32_t& w) {
  if (w < 1 || w > 16) w = 10;
  Sink_Integer(Output_Report_File, v, w);
}

void Write_Blanks(int32_t n) { Put_Run(Output_Report_File, Blanks_80, n); }

void Write_Text_A10(std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(10, text.size()));
  Sink_Put(Output_Report_File, text);
  Put_Run(Output_Report_File, Blanks_80, 10 - static_cast<int>(text.size()));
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
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Sink_Write_Line(Output_Report_File, "");
  long start = 41 - static_cast<long>(title.size() / 2);  // column of the first character
  if (start < 1) start = 1;
  std::string centred;
  Append_Run(centred, Blanks_80, static_cast<int>(start - 1));
  centred.append(title);
  Write_Framed_Heading({centred});
}

// Writes: Non_Finite_Output.Current_Heading (the section a value written after it stands in); report lines.
void Write_Framed_Heading(std::initializer_list<std::string_view> title_lines, int rule_length) {
  Output_Sink& s = Output_Report_File;
  Sink_End_Line_If_Open_Row(s);
  std::string title;
  for (std::string_view line : title_lines) {
    line = fn_Trim(line);
    if (line.empty()) continue;
    if (!title.empty()) title += ' ';
    title.append(line);
  }
  Non_Finite_Output.Current_Heading.Assign(title);
  Put_Run(s, Dashes_80, rule_length);
  Sink_End_Line(s);
  for (std::string_view line : title_lines) Sink_Write_Line(s, line);
  Put_Run(s, Dashes_80, rule_length);
  Sink_End_Line(s);
  Sink_Write_Line(s, "");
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

void Plot_Integer(long long v) { Sink_Integer(Plot_Output_File, v, 5); }

// E15.7 always holds a finite value: its longest form, a sign, "0.", seven digits and a four-character
// exponent ("E+99", or three digits without the E from +100 up to "+309" of the largest double,
// 0.1797693+309, and down to "-323" of the smallest), takes 14 of the 15 characters, so no value
// needs the shorter forms of a report cell. Only a value that is not finite gets asterisks.
void Plot_Real(double x) { Put_Justified(Plot_Output_File, Exponent_Text_Of(x, 15, 7, '.'), 15); }

void Plot_Text(std::string_view text) { Sink_Put(Plot_Output_File, text); }

void Plot_Label(std::string_view label) { Plot_Label_Pieces({label}); }

void Plot_Label_Pieces(std::initializer_list<std::string_view> pieces) {
  if (Plot_Output_File.column < 119) Sink_Pad_To_Column(Plot_Output_File, 119);
  else Sink_Put(Plot_Output_File, "  ");
  for (std::string_view piece : pieces) Sink_Put(Plot_Output_File, piece);
  Sink_End_Line(Plot_Output_File);
}

}  // namespace tavri
