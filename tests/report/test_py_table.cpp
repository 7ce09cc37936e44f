// Heading and rows of the printed p-y tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/output.h"
#include "engine/state/non_finite_output.h"
#include "engine/state/shared_table.h"
#include "report/report.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

TEST(PY_Table, Heading_By_Unit_System) {
  EXPECT_EQ(Capture_Report([] { Write_PY_Table_Heading(1); }),
            "\n   y, inches         p, lbs/in   \n---------------   ---------------\n");
  EXPECT_EQ(Capture_Report([] { Write_PY_Table_Heading(2); }),
            "\n   y, meters          p, kN/m    \n---------------   ---------------\n");
  EXPECT_EQ(Capture_Report([] { Write_PY_Table_Heading(3); }), "---------------   ---------------\n");
}

struct Cell_Case {
  double v;
  const char* expected;
};

// Cells of 12 characters: a blank and F11.5, F11.8 or F11.0, or E12.5.
const Cell_Case Cell_Cases[] = {
    {0.0, "     0.00000"},   {1e-13, "     0.00000"},  {0.5, "     0.50000"},    {-12.25, "   -12.25000"},
    {99999.5, " 99999.50000"}, {1e-4, "  0.00010000"}, {123456.7, "     123457."}, {99999999.0, "   99999999."},
    {1e9, " 0.10000E+10"}, {1e-7, " 0.10000E-06"},   {-3e-9, "-0.30000E-08"},   {std::nan(""), "Not-a-Number"},
    // Band edges: 0.001 belongs to the F11.8 band, 0.002 to F11.5; just above 99999.99999 is F11.0.
    {2.5e-6, " 0.25000E-05"}, {0.0005, "  0.00050000"}, {0.001, "  0.00100000"}, {0.002, "     0.00200"},
    {1e-5, "  0.00001000"}, {150000.0, "     150000."}, {1.5e9, " 0.15000E+10"}, {-42.25, "   -42.25000"},
    {99999.999995, "     100000."}, {-150000.0, "    -150000."},
};

TEST(PY_Table, Row_Cells_By_Magnitude) {
  for (const Cell_Case& c : Cell_Cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(fn_Format_PY_Cell(c.v), c.expected);
  }
  EXPECT_EQ(Capture_Report([] { Write_PY_Table_Row(0.5, 1e-4); }), "       0.50000        0.00010000\n");
}

TEST(PY_Table, Row_With_Decimal_Comma_And_Not_A_Number) {
  EXPECT_EQ(Capture_Sink(Output_Report_File, ',', [] { Write_PY_Table_Row(0.5, std::nan("")); }),
            "       0,50000      Not-a-Number\n");
}

// A point of a printed curve that is not a number is named by its row of the report table, which is
// written before the plot record of the same curve, and under the section of the printed curves.
TEST(PY_Table, A_Row_That_Is_Not_A_Number_Is_Named_By_Its_Report_Line) {
  Reset_All_Shared_Tables();
  Capture_Run_Files([] {
    Write_Section_Heading("p-y Curves Reported for Specified Depths");
    Write_PY_Table_Heading(1);
    Write_PY_Table_Row(0.5, std::nan(""));
    Plot_Real(0.5);
    Plot_Real(std::nan(""));
    Plot_Label("Line 7:  y, p of p-y curve 1");
  });
  const Non_Finite_Output_Type& n = Non_Finite_Output;
  ASSERT_TRUE(n.b_Found);
  EXPECT_EQ(n.File, Non_Finite_File::Report);
  EXPECT_EQ(n.Line.Trimmed(), "0.50000 Not-a-Number");
  EXPECT_EQ(n.Heading.Trimmed(), "p-y Curves Reported for Specified Depths");
}

}  // namespace
