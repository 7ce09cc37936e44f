// Number cells whose value does not fit the form its field chose: the next form that fits the same
// width (fewer decimals, then the exponent form with fewer digits, a three-digit exponent without the
// letter E), and a wider field only where no form fits. No finite value is written as asterisks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/output.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// ---- what a cell says, read back ---------------------------------------------------------------------

// The value a field shows and half a unit of its last digit: what a reader of the report can know.
struct Read_Value {
  long double value = 0.0L;
  long double half_unit = 0.0L;
};

// Reads a fixed (ddd.ddd) or exponent (0.dddE+xx, 0.ddd+xxx) field; the decimal symbol is a point.
Read_Value Read_Field(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  std::size_t e = text.find('E');
  if (e == std::string::npos) {
    // A three-digit exponent stands without the letter: its sign follows the mantissa.
    const std::size_t sign = text.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) e = sign;
  }
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int places = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  int exponent = 0;
  if (e != std::string::npos) exponent = std::atoi(text.substr(text[e] == 'E' ? e + 1 : e).c_str());
  const long double scale = std::pow(10.0L, exponent);
  return {std::strtold(mantissa.c_str(), nullptr) * scale, 0.5L * std::pow(10.0L, exponent - places)};
}

// The cell is as wide as asked, shows no asterisks and reads back as the value to its last digit.
void Expect_Shows_Value(const std::string& cell, double x, std::size_t width) {
  SCOPED_TRACE("cell \"" + cell + "\"");
  EXPECT_EQ(cell.size(), width);
  EXPECT_EQ(cell.find('*'), std::string::npos);
  const Read_Value r = Read_Field(cell);
  if (std::fabs(x) < 1e-12) {  // the real cell writes smaller magnitudes as zero
    EXPECT_EQ(r.value, 0.0L);
    return;
  }
  EXPECT_LE(std::fabs(r.value - static_cast<long double>(x)), r.half_unit * (1.0L + 1e-9L));
  // Not merely the order of magnitude: at least two significant digits survive (a cell of 10 has
  // two digits in its exponent form).
  EXPECT_LE(r.half_unit, std::fabs(static_cast<long double>(x)) * 0.051L);
}

// ---- hand-worked cells -----------------------------------------------------------------------------

struct Cell_Case {
  const char* name;
  double x;
  int w;
  char decimal;
  const char* expected;
};

// The real cell of width w is a blank and a field of w - 1. Band limits A = 10^(w-3) - 1,
// B = 10^(9-w), C = 10^(7-w).
const Cell_Case Real_Cell_Cases[] = {
    // 1000 >= |x| > B takes w - 6 decimals: "-1000." and 6 decimals are 12 characters for 11 columns,
    // so the cell takes 5 decimals.
    {"-1000 in 12", -1000.0, 12, '.', " -1000.00000"},
    {"-1000 in 12, decimal comma", -1000.0, 12, ',', " -1000,00000"},
    {"rounds to -1000 at 6 decimals", -999.9999999, 12, '.', " -1000.00000"},
    {"-1000 in 10: 4 decimals do not fit 9 columns", -1000.0, 10, '.', " -1000.000"},
    {"-1000 in 20: 14 decimals do not fit 19 columns", -1000.0, 20, '.', " -1000.0000000000000"},
    {"+1000 fits its band in 12", 1000.0, 12, '.', " 1000.000000"},
    {"just inside, -999.99 in 12", -999.99, 12, '.', " -999.990000"},
    // Above A: exponent form with w - 8 digits; an exponent beyond 99 has three digits and no E.
    {"1e30 in 12", 1e30, 12, '.', "  0.1000E+31"},
    {"1e308 in 12", 1e308, 12, '.', "  0.1000+309"},
    {"-1e308 in 12", -1e308, 12, '.', " -0.1000+309"},
    {"largest double in 14", std::numeric_limits<double>::max(), 14, '.', "  0.179769+309"},
    {"-1e308 in 10", -1e308, 10, '.', " -0.10+309"},
    {"infinity keeps the asterisks", std::numeric_limits<double>::infinity(), 12, '.', " ***********"},
};

TEST(Fitted_Forms, Real_Cells_That_Do_Not_Fit_Their_Band) {
  for (const Cell_Case& c : Real_Cell_Cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fn_Format_Real_Value(c.x, c.w, c.decimal), c.expected);
  }
}

struct Field_Case {
  const char* name;
  char kind;  // 'F' fixed Fw.d, 'E' exponent Ew.d, 'I' integer Iw
  double x;
  int w, d;
  const char* expected;
};

const Field_Case Field_Cases[] = {
    // Fixed fields: fewer decimals first, then the exponent form filling the field.
    {"F11.6 of -1000: five decimals", 'F', -1000.0, 11, 6, "-1000.00000"},
    {"F6.2 of 12345.678: no decimals", 'F', 12345.678, 6, 2, "12346."},
    {"F4.3 of -0.5: two decimals, leading zero dropped", 'F', -0.5, 4, 3, "-.50"},
    {"F12.4 of 1e30: exponent form of 12", 'F', 1e30, 12, 4, "0.100000E+31"},
    {"F12.4 of -1e30: one digit less for the sign", 'F', -1e30, 12, 4, "-0.10000E+31"},
    {"F15.0 of 1e308: three-digit exponent", 'F', 1e308, 15, 0, "0.100000000+309"},
    {"F15.0 of 1e20: exponent form of 15", 'F', 1e20, 15, 0, "0.100000000E+21"},
    // No form fits: the field widens to the shorter of the fixed form without decimals and the
    // exponent form with one digit.
    {"F5.1 of 123456: widened to the fixed form", 'F', 123456.0, 5, 1, "123456."},
    {"F4.0 of 1e29: widened to the exponent form", 'F', 1e29, 4, 0, "0.1E+30"},
    // Exponent fields: fewer digits.
    {"E9.4 of -1234.5: three digits", 'E', -1234.5, 9, 4, "-.123E+04"},
    {"E8.7 of 1e308: three digits, the optional leading zero dropped", 'E', 1e308, 8, 7, ".100+309"},
    {"E5.2 of -5: widened to one digit", 'E', -5.0, 5, 2, "-0.5E+01"},
    // An integer has no other form: it widens its field.
    {"I5 of 123456", 'I', 123456.0, 5, 0, "123456"},
    {"I3 of -1000", 'I', -1000.0, 3, 0, "-1000"},
};

TEST(Fitted_Forms, Fortran_Fields_That_Do_Not_Fit_Their_Form) {
  for (const Field_Case& c : Field_Cases) {
    SCOPED_TRACE(c.name);
    std::string got;
    if (c.kind == 'F') got = fn_Format_Fixed(c.x, c.w, c.d);
    else if (c.kind == 'E') got = fn_Format_Exponent(c.x, c.w, c.d);
    else got = fn_Format_Integer(static_cast<long long>(c.x), c.w);
    EXPECT_EQ(got, c.expected);
  }
}

// ---- every cell width of the report at the edges of its bands -------------------------------------------

// The values at and next to the band limits of width w, with both signs, and the extremes.
std::vector<double> Band_Edge_Values(int w) {
  const double a = std::pow(10.0, w - 3) - 1.0, b = std::pow(10.0, 9 - w), c = std::pow(10.0, 7 - w);
  std::vector<double> v = {a,      a + 1.0,     1000.0,      1000.5, 999.9999999, 999.999999999,
                           b,      b * 1.000001, c,          c * 0.999999, 1e-12, 2e-12,
                           1e30,   1e99,        1e100,       1e-99,  1e-100,      1e308,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::min()};
  const std::size_t n = v.size();
  for (std::size_t k = 0; k < n; ++k) v.push_back(-v[k]);
  return v;
}

TEST(Fitted_Forms, Every_Report_Cell_Width_Shows_Every_Band_Edge) {
  // The real cells of the report are 10 to 20 characters wide.
  for (int w = 10; w <= 20; ++w) {
    for (double x : Band_Edge_Values(w)) {
      SCOPED_TRACE(testing::Message() << "w=" << w << " x=" << x);
      Expect_Shows_Value(fn_Format_Real_Value(x, w), x, static_cast<std::size_t>(w));
    }
  }
}

TEST(Fitted_Forms, Fixed_Fields_Of_The_Echo_Show_Every_Value_In_Their_Width) {
  // A field of 7 or more holds the exponent form with one digit, so it never widens.
  const double values[] = {-1000.0, 123456789.123, -123456789.123, 1e30, -1e30, 1e308, -1e308, 6.02e23};
  for (int w = 7; w <= 20; ++w) {
    for (int d = 0; d <= w - 2; ++d) {
      for (double x : values) {
        SCOPED_TRACE(testing::Message() << "F" << w << "." << d << " x=" << x);
        const std::string cell = fn_Format_Fixed(x, w, d);
        EXPECT_EQ(cell.size(), static_cast<std::size_t>(w));
        EXPECT_EQ(cell.find('*'), std::string::npos);
        const Read_Value r = Read_Field(cell);
        EXPECT_LE(std::fabs(r.value - static_cast<long double>(x)), r.half_unit * (1.0L + 1e-9L));
      }
    }
  }
}

// ---- plot records ------------------------------------------------------------------------------------

struct Plot_Case {
  double x;
  const char* expected;  // E15.7
};

const Plot_Case Plot_Cases[] = {
    {1e308, "  0.1000000+309"},
    {-1e308, " -0.1000000+309"},
    {-1e30, " -0.1000000E+31"},
    {-1e-300, " -0.1000000-299"},
    {-1000.0, " -0.1000000E+04"},
    {std::numeric_limits<double>::max(), "  0.1797693+309"},
    {-std::numeric_limits<double>::denorm_min(), " -0.4940656-323"},
};

TEST(Fitted_Forms, Plot_Records_Keep_Every_Value_In_E15_7) {
  std::string expected;
  for (const Plot_Case& c : Plot_Cases) expected += c.expected;
  std::string out = Capture_Sink(Plot_Output_File, '.', [] {
    for (const Plot_Case& c : Plot_Cases) Plot_Real(c.x);
    Plot_Label("Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
  });
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // A count beyond the five columns of an integer widens its field; the label still starts at 120.
  out = Capture_Sink(Plot_Output_File, '.', [] {
    Plot_Integer(123456);
    Plot_Label("Line 17a");
  });
  EXPECT_EQ(out, "123456" + std::string(113, ' ') + "Line 17a\n");
}

}  // namespace
