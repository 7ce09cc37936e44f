// The shared report-writing module: the layout of labelled value lines ("= " from column 56, the real
// right-justified in its field, a blank and the unit after it), text value lines, whole lines, the
// trimmed fixed field, the text trims, the truncation of reals to integers and the parts of a path.
// Every expected text is worked out by hand from those rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// ---- value lines ------------------------------------------------------------------------------------

struct Value_Line_Case {
  const char* what;
  std::string label;
  double x;
  const char* unit;
  int32_t w;
  char decimal;
  std::string expected;  // the whole line, spelled out
};

// A label of 55 characters fills columns 1-55 exactly; one of 60 runs past column 55.
const std::string Label_55 = "Maximum bending moment of the pile over its whole lengt";
const std::string Label_60 = "Maximum bending moment of the pile over its whole length (a)";

const Value_Line_Case Value_Line_Cases[] = {
    // "Pile length" is 11 characters: 44 blanks to column 55. 1200 > 1000: no decimals, the point kept.
    {"above 1000", "Pile length", 1200.0, "in", 12, '.',
     "Pile length" + std::string(44, ' ') + "=        1200. in\n"},
    // 12 characters: 43 blanks. 1e-3 < |x| <= 1000: six decimals in the 11 columns after a blank.
    {"negative, six decimals", "Axial thrust", -2.5, "kN", 12, '.',
     "Axial thrust" + std::string(43, ' ') + "=    -2.500000 kN\n"},
    // Zero: four decimals; no unit, so the line ends with the field.
    {"zero without unit", "Deflection", 0.0, "", 12, '.',
     "Deflection" + std::string(45, ' ') + "=       0.0000\n"},
    // The report's decimal comma.
    {"decimal comma", "Modulus", 1.5, "kPa", 12, ',',
     "Modulus" + std::string(48, ' ') + "=     1,500000 kPa\n"},
    // A field of 15 columns: nine decimals after a blank.
    {"field of 15", "Curvature", 12.345678, "rad/in", 15, '.',
     "Curvature" + std::string(46, ' ') + "=    12.345678000 rad/in\n"},
    // Above 1e9 - 1: the exponent form with four digits.
    {"exponent form", "Stiffness", 1234567890.0, "lbs/in", 12, '.',
     "Stiffness" + std::string(46, ' ') + "=   0.1235E+10 lbs/in\n"},
    {"label of 55", Label_55, 3.0, "in", 12, '.', Label_55 + "=     3.000000 in\n"},
    // A longer label is not cut: "= " follows it directly.
    {"label of 60", Label_60, 3.0, "in", 12, '.', Label_60 + "=     3.000000 in\n"},
};

TEST(Report_Lines, Value_Line_Layout) {
  for (const Value_Line_Case& c : Value_Line_Cases) {
    SCOPED_TRACE(c.what);
    const std::string line =
        Capture_Sink(Output_Report_File, c.decimal, [&] { Write_Value_Line(c.label, c.x, c.unit, c.w); });
    EXPECT_EQ(line, c.expected);
    if (c.label.size() <= 55) {
      // "= " in columns 56-57, the field in the next w columns, then " unit" or the end of the line.
      ASSERT_GE(line.size(), 57u + c.w);
      EXPECT_EQ(line.substr(55, 2), "= ");
      const std::string after_field = line.substr(57 + c.w);
      EXPECT_EQ(after_field, *c.unit ? std::string(" ") + c.unit + "\n" : std::string("\n"));
    }
  }
}

TEST(Report_Lines, Value_Label_Leaves_The_Line_Open_At_Column_57) {
  int column = -1;
  const std::string text = Capture_Report([&] {
    Put_Value_Label("Number of nodes");
    column = Output_Report_File.column;
  });
  EXPECT_EQ(text, "Number of nodes" + std::string(40, ' ') + "= ");
  EXPECT_EQ(column, 57);
}

TEST(Report_Lines, Text_Value_Line) {
  // "Pile-head fixity condition" is 26 characters: 29 blanks to column 55.
  EXPECT_EQ(Capture_Report([] { Write_Text_Value_Line("Pile-head fixity condition", "free head"); }),
            "Pile-head fixity condition" + std::string(29, ' ') + "= free head\n");
  EXPECT_EQ(Capture_Report([] { Write_Text_Value_Line("Method", ""); }), "Method" + std::string(49, ' ') + "= \n");
}

TEST(Report_Lines, Value_Unit_Line_And_Labelled_Value) {
  // Write_Value_Unit_Line keeps the blank after the field also for an empty unit.
  EXPECT_EQ(Capture_Report([] { Write_Value_Unit_Line("Pile length", 1200.0, "in"); }),
            "Pile length" + std::string(44, ' ') + "=        1200. in\n");
  EXPECT_EQ(Capture_Report([] { Write_Value_Unit_Line("Ratio", 0.0, ""); }),
            "Ratio" + std::string(50, ' ') + "=       0.0000 \n");
  // Write_Labelled_Value puts the field straight after the label, which carries its own "= ".
  EXPECT_EQ(Capture_Report([] { Write_Labelled_Value("Imbalance = ", -2.5, "in-lbs"); }),
            "Imbalance =    -2.500000 in-lbs\n");
  EXPECT_EQ(Capture_Report([] { Write_Labelled_Value("Ratio = ", 0.0, ""); }), "Ratio =       0.0000\n");
}

TEST(Report_Lines, Report_Decimal_Fields) {
  // Fw.d and Ew.d in the decimal symbol of the report, right-justified in w columns.
  EXPECT_EQ(Capture_Sink(Output_Report_File, ',', [] { Line(F(2.5, 8, 3) + "|" + E(1234.6, 12, 4)); }),
            "   2,500|  0,1235E+04\n");
  EXPECT_EQ(Capture_Sink(Output_Report_File, '.', [] { Line(F(-1.26, 7, 1) + "|" + E(-0.5, 11, 4)); }),
            "   -1.3|-0.5000E+00\n");
}

TEST(Report_Lines, Whole_Lines_And_Empty_Lines) {
  EXPECT_EQ(Capture_Report([] {
              Line("Soil layer 1");
              Empty_Lines(2);
              Line("");
              Empty_Lines();
            }),
            "Soil layer 1\n\n\n\n\n");
  EXPECT_EQ(Capture_Sink(Runtime_Message_File, '.', [] { Message("Computing lateral response"); }),
            "Computing lateral response\n");
}

// ---- the trimmed fixed field ------------------------------------------------------------------------

struct Trimmed_Fixed_Case {
  double x;
  int w, d;
  char decimal;
  const char* expected;
};

const Trimmed_Fixed_Case Trimmed_Fixed_Cases[] = {
    {3.14159, 10, 3, '.', "3.142"},    // rounded to three decimals, blanks of the field removed
    {-0.5, 8, 2, '.', "-0.50"},
    {1234.5, 10, 1, '.', "1234.5"},
    {-0.0001, 8, 3, '.', "0.000"},     // rounds to zero: no sign
    {3.14159, 10, 3, ',', "3,142"},    // the report's decimal symbol
    {123456.0, 5, 1, '.', "123456."},  // no form fits 5 columns: the field widens
    {2.0, 6, 0, '.', "2."},
};

TEST(Report_Lines, Trimmed_Fixed_Field) {
  for (const Trimmed_Fixed_Case& c : Trimmed_Fixed_Cases) {
    SCOPED_TRACE(testing::Message() << c.x << " F" << c.w << "." << c.d << " '" << c.decimal << "'");
    std::string got;
    Capture_Sink(Output_Report_File, c.decimal, [&] { got = fn_Trimmed_Fixed(c.x, c.w, c.d); });
    EXPECT_EQ(got, c.expected);
  }
}

// ---- text trims ---------------------------------------------------------------------------------------

struct Trim_Case {
  std::string_view text, trimmed, right_trimmed;
};

using namespace std::string_view_literals;

const Trim_Case Trim_Cases[] = {
    {"  abc  "sv, "abc"sv, "  abc"sv},
    {"abc"sv, "abc"sv, "abc"sv},
    {"a b  c "sv, "a b  c"sv, "a b  c"sv},              // inner blanks stay
    {"abc\0\0\0"sv, "abc"sv, "abc"sv},                  // NULs of a fixed field
    {" ab\0 \0 "sv, "ab"sv, " ab"sv},                   // blanks and NULs mixed at the end
    {"    "sv, ""sv, ""sv},
    {"\0\0"sv, ""sv, ""sv},
    {""sv, ""sv, ""sv},
};

TEST(Report_Lines, Trims_Of_Blanks_And_NULs) {
  for (const Trim_Case& c : Trim_Cases) {
    SCOPED_TRACE(testing::Message() << "\"" << std::string(c.text) << "\" (" << c.text.size() << " chars)");
    EXPECT_EQ(fn_Trim(c.text), c.trimmed);
    EXPECT_EQ(fn_Trim_Right(c.text), c.right_trimmed);
  }
}

// ---- truncation to an integer ---------------------------------------------------------------------------

struct Truncated_Case {
  double x;
  int32_t expected;
};

constexpr int32_t Int_Max = std::numeric_limits<int32_t>::max();  //  2147483647
constexpr int32_t Int_Min = std::numeric_limits<int32_t>::min();  // -2147483648

const Truncated_Case Truncated_Cases[] = {
    {std::nan(""), 0},                                 // a non-number gives 0
    {1.0e300, Int_Max},                                // beyond the range: its limit
    {-1.0e300, Int_Min},
    {std::numeric_limits<double>::infinity(), Int_Max},
    {-std::numeric_limits<double>::infinity(), Int_Min},
    {2147483647.0, Int_Max},                           // the limits themselves
    {-2147483648.0, Int_Min},
    {2147483646.9, 2147483646},                        // just inside: truncated
    {2.9, 2},                                          // toward zero, not rounded
    {-2.9, -2},
    {0.4, 0},
    {-0.0, 0},
    {40.0, 40},
};

TEST(Report_Lines, Truncation_Toward_Zero_Within_The_Int32_Range) {
  for (const Truncated_Case& c : Truncated_Cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x);
    EXPECT_EQ(fn_Truncated(c.x), c.expected);
  }
}

// ---- parts of a path ----------------------------------------------------------------------------------

struct Split_Path_Case {
  const char* path;
  const char* drive;
  const char* directory;
  const char* name;
  const char* extension;
};

const Split_Path_Case Split_Path_Cases[] = {
    {"C:\\dir\\name.ext", "C:", "\\dir\\", "name", ".ext"},
    {"dir/name.tar.gz", "", "dir/", "name.tar", ".gz"},  // the extension from the last point
    {"name", "", "", "name", ""},
    {"  D:\\temp\\pier4.msg  ", "D:", "\\temp\\", "pier4", ".msg"},  // blanks around the path dropped
    {"C:/jobs\\bridge/pier4.lp12d", "C:", "/jobs\\bridge/", "pier4", ".lp12d"},  // either separator
    {"C:name", "C:", "", "name", ""},
    {"", "", "", "", ""},
};

TEST(Report_Lines, Split_Path_Into_Drive_Directory_Name_And_Extension) {
  for (const Split_Path_Case& c : Split_Path_Cases) {
    SCOPED_TRACE(c.path);
    const Path_Parts p = fn_Split_Path(c.path);
    EXPECT_EQ(p.Drive, c.drive);
    EXPECT_EQ(p.Directory, c.directory);
    EXPECT_EQ(p.Name, c.name);
    EXPECT_EQ(p.Extension, c.extension);
  }
}

}  // namespace
