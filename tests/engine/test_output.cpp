// Report cell writers, number formats, headings and plot labels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

struct Real_Case {
  double x;
  int w;
  char decimal;
  const char* expected;
};

// Expected cells worked out from the band rules for w = 12: A = 1e9 - 1, B = 1e-3, C = 1e-5, a blank
// and a field of 11 characters.
const Real_Case Real_Cases[] = {
    {0.0, 12, '.', "      0.0000"},          // zero: w - 8 = 4 decimals
    {5e-13, 12, '.', "      0.0000"},        // below 1e-12 counts as zero
    {-0.0, 12, '.', "      0.0000"},
    {123456789.0, 12, '.', "  123456789."},  // up to A: no decimals, the point kept
    {1234567890.0, 12, '.', "  0.1235E+10"}, // above A: exponent form, 4 digits
    {-1234567890.0, 12, '.', " -0.1235E+10"},
    {999.5, 12, '.', "  999.500000"},        // B < |x| <= 1000: w - 6 = 6 decimals
    {1000.4, 12, '.', "       1000."},       // 1000 < |x|: no decimals
    {-1000.0, 12, '.', " -1000.00000"},      // 6 decimals do not fit 11 columns: 5 decimals
    {0.001, 12, '.', "   0.0010000"},        // C <= |x| <= B: w - 5 = 7 decimals
    {0.0011, 12, '.', "    0.001100"},
    {5e-6, 12, '.', "  0.5000E-05"},         // below C: exponent form
    {-2.5, 12, '.', "   -2.500000"},
    {1.5, 12, ',', "    1,500000"},          // decimal comma
    {1234567890.0, 12, ',', "  0,1235E+10"},
    {1.0e150, 12, '.', "  0.1000+151"},      // three-digit exponent drops the letter
    {std::nan(""), 12, '.', "Not-a-Number"},
    {std::nan(""), 14, '.', "  Not-a-Number"},
    {std::nan(""), 8, '.', "Not-a-Nu"},
    {12.345678, 15, '.', "   12.345678000"},  // w = 15: 9 decimals in a field of 14
    {std::numeric_limits<double>::infinity(), 12, '.', " ***********"},  // not finite: asterisks
};

TEST(Write_Real_Value, Bands_Signs_And_Symbols) {
  for (const Real_Case& c : Real_Cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " w=" << c.w);
    std::string got = fn_Format_Real_Value(c.x, c.w, c.decimal);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(static_cast<int>(got.size()), c.w);
  }
}

TEST(Write_Real_Value, Leaves_The_Line_Open) {
  std::string out = Capture_Report([] {
    Write_Real_Value(1.0, 12);
    Write_Real_Value(2.0, 12);
    Write_Blank_Line();
  });
  EXPECT_EQ(out, "    1.000000    2.000000\n");
}

TEST(Fortran_Formats, Fixed_And_Exponent) {
  EXPECT_EQ(fn_Format_Fixed(3.14159, 8, 3), "   3.142");
  EXPECT_EQ(fn_Format_Fixed(-0.0001, 8, 3), "   0.000");  // rounds to zero: no sign
  EXPECT_EQ(fn_Format_Fixed(0.5, 4, 3), ".500");           // optional leading zero dropped
  EXPECT_EQ(fn_Format_Fixed(123456.0, 5, 1), "123456.");  // no form fits 5 columns: the field widens
  EXPECT_EQ(fn_Format_Exponent(-1234.5, 15, 7), " -0.1234500E+04");
  EXPECT_EQ(fn_Format_Exponent(0.0, 15, 7), "  0.0000000E+00");
  EXPECT_EQ(fn_Format_Exponent(9.99995, 12, 4), "  0.1000E+02");  // mantissa rounding carries
  EXPECT_EQ(fn_Format_Integer(-42, 5), "  -42");
  EXPECT_EQ(fn_Format_Integer(123456, 5), "123456");
}

TEST(Write_Integer_Value, Width_Out_Of_Range_Becomes_Ten) {
  int32_t w = 0;
  std::string out = Capture_Report([&] { Write_Integer_Value(7, w); });
  EXPECT_EQ(w, 10);
  EXPECT_EQ(out, "         7");
  w = 17;
  out = Capture_Report([&] { Write_Integer_Value(-3, w); });
  EXPECT_EQ(w, 10);
  w = 4;
  out = Capture_Report([&] { Write_Integer_Value(12, w); });
  EXPECT_EQ(out, "  12");
}

TEST(Write_Column_Heading, Centred_In_Its_Width) {
  EXPECT_EQ(Capture_Report([] { Write_Column_Heading("Depth", 15); }), "   Depth       ");
  EXPECT_EQ(Capture_Report([] { Write_Column_Heading("Deflection", 10); }), "Deflection");
  EXPECT_EQ(Capture_Report([] { Write_Column_Heading("Moment of Inertia", 12); }), " Moment of  ");
  EXPECT_EQ(Capture_Report([] { Write_Column_Heading("X", 9); }), "");
  EXPECT_EQ(Capture_Report([] { Write_Column_Heading("X", 21); }), "");
}

TEST(Write_Text, A10_And_Indented_Lines) {
  EXPECT_EQ(Capture_Report([] { Write_Text_A10("Sand"); }), "Sand      ");
  EXPECT_EQ(Capture_Report([] { Write_Text_A10("Cemented c-phi"); }), "Cemented c");
  EXPECT_EQ(Capture_Report([] { Write_Text_Line_Indented("Pile length   "); }), " Pile length\n");
  EXPECT_EQ(Capture_Report([] { Write_Text_Line("a  "); }), "a  \n");
}

TEST(Write_Section_Heading, Title_Centred_About_Column_41) {
  const std::string rule(80, '-');
  std::string title27(27, 'T');
  std::string out = Capture_Report([&] { Write_Section_Heading(title27); });
  EXPECT_EQ(out, "\n" + rule + "\n" + std::string(27, ' ') + title27 + "\n" + rule + "\n\n");  // starts at column 28

  std::string title71 = "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness";
  ASSERT_EQ(title71.size(), 71u);
  out = Capture_Report([&] { Write_Section_Heading(title71); });
  EXPECT_NE(out.find("\n     Computations of Nominal"), std::string::npos);  // column 6

  std::string title100(100, 'L');  // longer than the rule: starts at column 1
  out = Capture_Report([&] { Write_Section_Heading(title100); });
  EXPECT_NE(out.find("\n" + title100 + "\n"), std::string::npos);
}

// A heading of two lines as written, between rules of the length asked for, and an empty line; a row
// left open before it is ended first.
TEST(Write_Framed_Heading, Lines_As_Written_Between_Two_Rules) {
  const std::string out = Capture_Report([] {
    Write_Real_Value(1.5, 12);
    Write_Framed_Heading({"   Computed Pile-head Stiffness", "  K[2,2] for Pile Head  "}, 77);
  });
  const std::string rule(77, '-');
  EXPECT_EQ(out,
            "    1.500000\n" + rule + "\n   Computed Pile-head Stiffness\n  K[2,2] for Pile Head  \n" + rule + "\n\n");
}

TEST(Set_Unit_Labels, Both_Systems_And_Unknown_Code) {
  Set_Unit_Labels(1);
  EXPECT_EQ(Unit_Labels.UnitDepth.View(), "ft");
  EXPECT_EQ(Unit_Labels.UnitLength.View(), "in ");
  EXPECT_EQ(Unit_Labels.UnitForcePerLength.View(), "lb/in");
  EXPECT_EQ(Unit_Labels.UnitUnitWeight.View(), "pcf  ");
  EXPECT_EQ(Unit_Labels.UnitSectionMoment.View(), "in-lb   ");
  Set_Unit_Labels(2);
  EXPECT_EQ(Unit_Labels.UnitDepth.View(), "m ");
  EXPECT_EQ(Unit_Labels.UnitDimension.View(), "mm");
  EXPECT_EQ(Unit_Labels.UnitForce.View(), "kN ");
  EXPECT_EQ(Unit_Labels.UnitSubgradeModulus.View(), "kN/m3");
  EXPECT_EQ(Unit_Labels.UnitMoment.View(), "kN-m ");
  Set_Unit_Labels(7);  // unknown: unchanged
  EXPECT_EQ(Unit_Labels.UnitForce.View(), "kN ");
  EXPECT_EQ(Unit_Labels.ChSlash.View(), "/");
}

TEST(Plot_Label, From_Column_120_Or_After_Two_Blanks) {
  std::string out = Capture_Sink(Plot_Output_File, '.', [] {
    Plot_Integer(3);
    Plot_Label("Line 2 : Total number of sections");
  });
  EXPECT_EQ(out, "    3" + std::string(114, ' ') + "Line 2 : Total number of sections\n");
  out = Capture_Sink(Plot_Output_File, '.', [] {
    for (int i = 0; i < 8; ++i) Plot_Real(-1.5);
    Plot_Label("Line 15 : Stiffness");
  });
  std::string values;
  for (int i = 0; i < 8; ++i) values += " -0.1500000E+01";
  ASSERT_EQ(values.size(), 120u);
  EXPECT_EQ(out, values + "  Line 15 : Stiffness\n");
}

}  // namespace
