// Smallest clear bar spacing against chord lengths worked by hand, and the bar table of the report.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/output.h"
#include "engine/state/section_work.h"
#include "engine/state/shared_table.h"
#include "section/section_layouts.h"
#include "test_support.h"

using namespace tavri_test;

namespace tavri {
namespace {

class BarTable : public ::testing::Test {
 protected:
  // Every test starts from freshly reset shared tables; the no-bar test at the end relies on that
  // reset leaving no bars in Section_Work.
  void SetUp() override { Reset_All_Shared_Tables(); }

  // A circle layout copied into the working section as the section driver does.
  void Circle(int32_t n, int32_t m) {
    Section_Work_Type& w = Section_Work;
    double d = 1.0;
    bool done = false;
    // With D = 36, cover 3 and bar diameter 1, the circle radius is (36 - 1)/2 - 3 = 14.5, the R
    // of the chord formulas below. d is a variable because the routine takes it by reference.
    Compute_Rebar_Positions_Round(w.BarXWork, w.BarYWork, 36.0, 3.0, d, n, m, done);
    w.NumBars = n * m;
    w.NumBundlesWork = n;
    w.BarsPerBundleWork = m;
    w.b_CircularRebarLayoutWork = true;
    // A circle layout carries one bar area for all its bars, while each bar keeps its own
    // diameter.
    w.BarAreaWork = 0.79;
    for (int32_t i = 1; i <= n * m; ++i) w.BarDiametersWork[i] = 1.0;
  }
  // Bars are numbered from 1 in list order, each area is pi d^2/4 from its diameter, and NumBars
  // becomes the list length.
  void Manual(std::initializer_list<std::array<double, 3>> bars) {  // x, y, diameter
    Section_Work_Type& w = Section_Work;
    int32_t i = 0;
    for (const auto& b : bars) {
      ++i;
      w.BarXWork[i] = b[0];
      w.BarYWork[i] = b[1];
      w.BarDiametersWork[i] = b[2];
      w.BarAreasWork[i] = b[2] * b[2] * std::numbers::pi / 4;
    }
    w.NumBars = i;
  }
};

TEST_F(BarTable, SpacingOfSingleBarsIsTheChordLessOneDiameter) {
  Circle(8, 1);
  double s = 0;
  int32_t i1 = 0, i2 = 0;
  Compute_Min_Bar_Spacing(s, i1, i2);
  // Eight bars 45 degrees apart: the chord is 2 x 14.5 x sin(22.5 deg) = 11.098, and less one
  // diameter the spacing is 10.098.
  EXPECT_NEAR(s, 2 * 14.5 * std::sin(std::numbers::pi / 8) - 1.0, 1e-12);
  EXPECT_EQ(i1, 1);  // equal spacings keep the first pair
  EXPECT_EQ(i2, 2);
}

// Inside a bundle the gap is 2 x 14.5 x sin(delta/2) - 1, just below zero, yet pair 2-3 is
// reported, so bars of one bundle are not compared with each other.
TEST_F(BarTable, SpacingOfBundlesComparesOnlyBarsOfDifferentBundles) {
  Circle(4, 2);
  double s = 0;
  int32_t i1 = 0, i2 = 0;
  Compute_Min_Bar_Spacing(s, i1, i2);
  // Bar 2 of bundle 1 and bar 3 of bundle 2 are 90 degrees less d/R apart.
  const double delta = 1.0 / 14.5;
  // (pi/2 - 0.0690)/2 = 0.7509 rad, so the spacing is 29 x 0.6823 - 1 = 18.79.
  EXPECT_NEAR(s, 2 * 14.5 * std::sin((std::numbers::pi / 2 - delta) / 2) - 1.0, 1e-12);
  EXPECT_EQ(i1, 2);
  EXPECT_EQ(i2, 3);
}

TEST_F(BarTable, TouchingBarsSetTheMinimumOnlyAsTheStartingPair) {
  Manual({{0, 0, 1}, {10, 0, 1}, {11, 0, 1}});
  double s = 0;
  int32_t i1 = 0, i2 = 0;
  Compute_Min_Bar_Spacing(s, i1, i2);
  // Pair 2-3 touches (11 - 10 - 1 = 0) and is passed over, so the 9.0 of pair 1-2 stands.
  EXPECT_EQ(s, 9.0);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 2);
  // Here the touching pair is 1-2, the first pair compared, so its 0 is kept as the result.
  Manual({{0, 0, 1}, {1, 0, 1}, {5, 0, 1}});
  Compute_Min_Bar_Spacing(s, i1, i2);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(i2, 2);
  // One bar: no spacing.
  Section_Work.NumBars = 1;
  Compute_Min_Bar_Spacing(s, i1, i2);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 1);
}

TEST_F(BarTable, ReportTableOfManualBarsInUsUnits) {
  Section_Control.i_SectionUnitSystem = i_Units_USCS;
  // Bar 1 sits at (4e-6, -3), so its gap to bar 2 at (10, 0) is the hypotenuse less one diameter.
  // The cage offset flag adds "and offset was applied" to the note.
  Manual({{4e-6, -3, 1}, {10, 0, 1}});
  Section_Work.MaxAggregateSizeWork = 0.75;
  Section_Work.b_CageOffset = true;
  const std::string out = Capture_Report([] { Write_Rebar_Positions(); });
  // Rebuilds one table row: the bar number in 7 columns, 8 spaces, then diameter, area, x and y as
  // 12-wide reals with 3 spaces between them.
  const auto row = [](int i, double d, double a, const std::string& x, const std::string& y) {
    return fn_Format_Integer(i, 7) + std::string(8, ' ') + fn_Format_Real_Value(d, 12) + "   " +
           fn_Format_Real_Value(a, 12) + "   " + x + "   " + y + "\n";
  };
  // Bar 1's x of 4e-6 is expected to print as this same zero field as bar 2's exact zero y.
  const std::string zero = "     0.00000";
  const std::string expected =
      "Reinforcing Bar Dimensions and Positions Used in Computations:\n\n"
      "     Bar          Bar Diam.      Bar Area          X              Y     \n"
      "    Number         inches         sq. in.        inches         inches  \n"
      "  ----------     ----------     ----------     ----------     ----------\n" +
      row(1, 1, std::numbers::pi / 4, zero, fn_Format_Real_Value(-3, 12)) +
      row(2, 1, std::numbers::pi / 4, fn_Format_Real_Value(10, 12), zero) +
      "\n\nNOTE: The positions of the above rebars were input by the user and offset was applied\n"
      // Clear spacing: sqrt(10^2 + 3^2) - 1 = 9.440; ratio to 0.75 in: 12.59.
      "Minimum spacing between any two bars not equal to zero =  9.440 inches\n"
      "between bars 1 and 2.\n"
      "Ratio of bar spacing to maximum aggregate size = 12.59\n";
  EXPECT_EQ(out, expected);
}

TEST_F(BarTable, ReportTableOfACircleInSiUnits) {
  Section_Control.i_SectionUnitSystem = i_Units_SI;
  Circle(3, 1);
  const std::string out = Capture_Report([] { Write_Rebar_Positions(); });
  EXPECT_NE(out.find("    Number         meters         sq. m.         meters         meters  \n"), std::string::npos);
  EXPECT_NE(out.find("NOTE: The positions of the above rebars were computed by Tavri\n"), std::string::npos);
  // Chord of 120 degrees on R = 14.5, less one diameter, in thousandths.
  const double s = 2 * 14.5 * std::sin(std::numbers::pi / 3) - 1.0;
  EXPECT_NE(out.find("= " + fn_Format_Fixed(s * 1000, 6, 2) + " millimeters\nbetween bars 1 and 2.\n"), std::string::npos);
  EXPECT_EQ(out.find("Ratio of bar spacing"), std::string::npos);  // no aggregate size given
  // Every bar of a circle shows the one bar area of the layout.
  EXPECT_EQ(out.find(fn_Format_Real_Value(0.79, 12)), out.find("      1        ") + 30);
}

TEST_F(BarTable, NoBarsWriteNothingAndUnknownUnitsNoHeading) {
  // With no bars after the reset, the writer produces no output at all.
  EXPECT_EQ(Capture_Report([] { Write_Rebar_Positions(); }), "");
  // A unit code of 3 leaves out the title and column headings, but the note is still written.
  Section_Control.i_SectionUnitSystem = 3;
  Manual({{1, 1, 1}});
  const std::string out = Capture_Report([] { Write_Rebar_Positions(); });
  EXPECT_EQ(out.find("Reinforcing Bar"), std::string::npos);
  EXPECT_NE(out.find("NOTE: The positions of the above rebars were input by the user\n"), std::string::npos);
  EXPECT_EQ(out.find("Minimum spacing"), std::string::npos);
}

}  // namespace
}  // namespace tavri
