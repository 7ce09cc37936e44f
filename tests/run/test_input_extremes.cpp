// Counts and controls at the limits of a 32-bit integer, found by fuzzing: each run ends with the
// numbered error of the blocks it reaches, never with a hang, an overflow or a table fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

const fs::path Regressions = fs::path(TAVRI_SOURCE_DIR) / "fuzz" / "regressions";

struct Extreme_Case {
  const char* name;
  std::string input;
};

// A negative count reads no data line. The sort of the printed p-y depths looped for ever on the
// most negative count (n - 1 wrapped), and twice the most negative section count overflowed.
const std::string Options =
    "OPTIONS\nUnits USCS\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n";
const Extreme_Case Negative_Counts[] = {
    {"p-y output depths", "t\n" + Options + "PrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n-2147483648\nEND\n"},
    {"sections", "t\n" + Options + "END OPTIONS\nSECTIONS\n-2147483648\nEND\n"},
    {"axial thrusts", "t\n" + Options + "END OPTIONS\nAXIAL THRUST LOADS\n-2147483648\nEND\n"},
    {"tip shear points", "t\n" + Options + "END OPTIONS\nTIP SHEAR\n-2147483648\nEND\n"},
    {"side resistance points", "t\n" + Options + "END OPTIONS\nSIDE RESISTANCE\n-2147483648\nEND\n"},
};

TEST(Input_Extremes, Most_Negative_Counts_Read_No_Line_And_End_Cleanly) {
  for (const Extreme_Case& c : Negative_Counts) {
    SCOPED_TRACE(c.name);
    Run_Result r = Run_Text(c.input);
    // No pile section follows: the run ends with the missing-pile input error, not a table fault.
    EXPECT_EQ(r.code, 117);
    EXPECT_EQ(First_Frame_Line(r.report), "**** Input Data Error No. 17 ****");
    EXPECT_FALSE(Contains(r.messages, "table index"));
    EXPECT_TRUE(Contains(r.messages, "Total runtime for analysis"));
  }
}

// A printing increment of 2147483647 prints the head node only; the row counter must not wrap
// (it did: 1 + 2147483647) and print rows again.
TEST(Input_Extremes, Largest_Printing_Increment_Prints_Only_The_Head_Node) {
  Run_Result r = Run_File(Regressions / "huge-print-increment");
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(Contains(r.report, "The analysis ended normally."));
  // The one load case has one table of computed values; below its rule of ten columns the rows run
  // to the first blank line: the head node alone, at depth 0.
  const std::string rule = "---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                           "---------- ---------- ---------- \n";
  ASSERT_EQ(Count_Of(r.report, "Computed Values of Pile Loading and Deflection"), 1);
  ASSERT_EQ(Count_Of(r.report, rule), 1);
  const std::size_t first = r.report.find(rule) + rule.size();
  const std::vector<std::string> rows = Lines_Of(r.report.substr(first, r.report.find("\n\n", first) - first));
  ASSERT_EQ(rows.size(), 1u) << r.report.substr(first, 2000);
  EXPECT_EQ(rows[0].substr(0, 11), "      0.00 ");
}

}  // namespace
