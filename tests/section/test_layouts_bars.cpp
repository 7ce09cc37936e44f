// Bar positions of the circle and rectangular layouts against hand-computed coordinates, and the
// geometry checks (Runtime Errors 39 to 44): status stored, message on the report, and whether the
// positions are still computed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "section/section_layouts.h"
#include "test_support.h"

using namespace tavri_test;

namespace tavri {
namespace {

constexpr double Tol = 1e-12;

struct Point {
  double x, y;
};

class BarLayouts : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_Shared_Tables(); }
  Bar_Coordinates X, Y;
  bool done = false;

  void Expect_Bars(const std::vector<Point>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(X[static_cast<long>(i + 1)], expected[i].x, 1e-9) << "bar " << i + 1;
      EXPECT_NEAR(Y[static_cast<long>(i + 1)], expected[i].y, 1e-9) << "bar " << i + 1;
    }
    for (long i = static_cast<long>(expected.size()) + 1; i <= Max_Section_Bars; ++i) {
      ASSERT_EQ(X[i], 0.0) << "bar " << i;
      ASSERT_EQ(Y[i], 0.0) << "bar " << i;
    }
  }
};

TEST_F(BarLayouts, CircleOfSingleBarsStartsOnPlusXAndTurnsCounterClockwise) {
  double d = 1.0;
  X.Fill(9.0);  // cleared by the routine
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 8, 1, done);
  EXPECT_TRUE(done);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  // R = (36 - 1)/2 - 3 = 14.5; 45 degrees between bars.
  const double R = 14.5, s = R * std::sqrt(0.5);
  Expect_Bars({{R, 0}, {s, s}, {0, R}, {-s, s}, {-R, 0}, {-s, -s}, {0, -R}, {s, -s}});
}

TEST_F(BarLayouts, CircleBundlesOfTwoAndThree) {
  const double R = 14.5, delta = 1.0 / 14.5;
  double d = 1.0;
  // Pairs: symmetric about the bundle radius, d/R radians apart.
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 4, 2, done);
  EXPECT_TRUE(done);
  const double c = R * std::cos(delta / 2), s = R * std::sin(delta / 2);
  Expect_Bars({{c, -s}, {c, s}, {s, c}, {-s, c}, {-c, s}, {-c, -s}, {-s, -c}, {s, -c}});
  // The pair's centres are one bar diameter apart to within the chord-arc difference.
  EXPECT_NEAR(std::hypot(X[1] - X[2], Y[1] - Y[2]), 2 * R * std::sin(delta / 2), Tol);

  // Triangles: the third bar lies towards the centre at R - (sqrt(3)/2) d.
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 2, 3, done);
  const double r3 = R - std::sqrt(3.0) / 2.0;
  Expect_Bars({{c, -s}, {c, s}, {r3, 0}, {-c, s}, {-c, -s}, {-r3, 0}});
}

TEST_F(BarLayouts, CircleWithOneBundleIsCentred) {
  double d = 1.0;
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 1, 1, done);
  Expect_Bars({{0, 0}});
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 1, 2, done);
  Expect_Bars({{-0.5, 0}, {0.5, 0}});
}

TEST_F(BarLayouts, CircleTakesAnOversizedBarDiameterAsZero) {
  double d = 150.0;
  Compute_Rebar_Positions_Round(X, Y, 400.0, 10.0, d, 4, 1, done);
  EXPECT_EQ(d, 0.0);  // the caller's variable too
  Expect_Bars({{190, 0}, {0, 190}, {-190, 0}, {0, -190}});
}

// Each geometry check of the circle: status stored, report block, whether positions follow.
TEST_F(BarLayouts, CircleGeometryErrors) {
  struct Case {
    double D, c, d;
    int32_t n, m;
    int32_t status;
    bool done;
    const char* problem;
  };
  const Case cases[] = {
      {36, 3, 40, 8, 1, 239, false, "Problem:  Input value for rebar diameter is greater than pile diameter."},
      {0, 3, 0, 8, 1, 240, false, "Problem:  Input pile diameter is less than zero."},
      {36, 0, 1, 8, 1, 241, true, "Problem:  Clear cover over rebar is less than zero."},
      {36, 3, 1, 0, 1, 242, true, "Problem:  Number of bar bundles is less than zero or greater than 300."},
      {36, 3, 1, 301, 1, 242, true, "Problem:  Number of bar bundles is less than zero or greater than 300."},
      {36, 3, 1, 8, 0, 243, true, "Problem:  Number of bars per bundle is less than zero or greater than 3."},
      {36, 3, 1, 8, 4, 243, true, "Problem:  Number of bars per bundle is less than zero or greater than 3."},
      {10, 5, 1, 8, 1, 244, true, "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.problem);
    Run_Status.ErrorStatus = 0;
    X.Fill(7.0);
    Y.Fill(7.0);
    double d = k.d;
    std::string report = Capture_Report(
        [&] { Compute_Rebar_Positions_Round(X, Y, k.D, k.c, d, k.n, k.m, done); });
    EXPECT_EQ(Run_Status.ErrorStatus, k.status);
    EXPECT_EQ(done, k.done);
    const int32_t n = k.status - 200;
    const std::string heading =
        n == 44 ? "**** RUNTIME ERROR NO. 44 ****" : "**** Runtime Error No. " + std::to_string(n) + " ****";
    const char* solution = n <= 40 ? "Solution: Correct the pile geometry data." : "Solution: Correct pile geometry data.";
    EXPECT_EQ(report, heading + "\n\n" + k.problem + "\n" + solution + "\n\n");
    if (!k.done) {
      EXPECT_EQ(X[1], 7.0);  // returned before touching the arrays
      EXPECT_EQ(Y[300], 7.0);
    } else {
      EXPECT_EQ(Y[300] == 7.0, false);  // cleared, positions computed
    }
  }
}

TEST_F(BarLayouts, CircleErrorsThatGoOnStillPlaceTheBars) {
  double d = 1.0;
  // Zero cover: R = 17.5.
  Compute_Rebar_Positions_Round(X, Y, 36.0, 0.0, d, 4, 1, done);
  Expect_Bars({{17.5, 0}, {0, 17.5}, {-17.5, 0}, {0, -17.5}});
  // Negative radius: positions on R = (10 - 1)/2 - 5 = -0.5 with no bundle spread.
  Compute_Rebar_Positions_Round(X, Y, 10.0, 5.0, d, 2, 2, done);
  Expect_Bars({{-0.5, 0}, {-0.5, 0}, {0.5, 0}, {0.5, 0}});
  // More than 300 bundles: 300 bars placed, none beyond the table.
  Run_Status.ErrorStatus = 0;
  Compute_Rebar_Positions_Round(X, Y, 36.0, 3.0, d, 1000, 3, done);
  EXPECT_EQ(Run_Status.ErrorStatus, 242);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
  EXPECT_NE(X[300], 0.0);
}

TEST_F(BarLayouts, SeveralCircleErrorsLeaveTheLastStatus) {
  double d = 1.0;
  std::string report = Capture_Report([&] { Compute_Rebar_Positions_Round(X, Y, 36.0, 0.0, d, 0, 5, done); });
  EXPECT_EQ(Run_Status.ErrorStatus, 243);
  EXPECT_NE(report.find("No. 41"), std::string::npos);
  EXPECT_NE(report.find("No. 42"), std::string::npos);
  EXPECT_NE(report.find("No. 43"), std::string::npos);
}

TEST_F(BarLayouts, RectanglePerimeterOfGrid) {
  double d = 1.0;
  // W 18, H 24, cover 2: half spans a = 6.5, b = 9.5; 3 by 4 grid: sx = 6.5, sy = 19/3.
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 10, 3, 4, 1, done);
  EXPECT_TRUE(done);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  const double y2 = -9.5 + 19.0 / 3.0, y3 = -9.5 + 38.0 / 3.0;
  Expect_Bars({{-6.5, -9.5}, {0, -9.5}, {6.5, -9.5}, {-6.5, y2}, {6.5, y2}, {-6.5, y3}, {6.5, y3},
               {-6.5, 9.5}, {0, 9.5}, {6.5, 9.5}});
}

TEST_F(BarLayouts, RectangleWithTwoColumnsUsesEveryPosition) {
  double d = 1.0;
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 6, 2, 3, 1, done);
  Expect_Bars({{-6.5, -9.5}, {6.5, -9.5}, {-6.5, 0}, {6.5, 0}, {-6.5, 9.5}, {6.5, 9.5}});
}

TEST_F(BarLayouts, RectangleBundles) {
  double d = 1.0;
  // Pairs side by side: grid half width a - d = 5.5.
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 4, 2, 2, 2, done);
  Expect_Bars({{-6, -9.5}, {-5, -9.5}, {5, -9.5}, {6, -9.5}, {-6, 9.5}, {-5, 9.5}, {5, 9.5}, {6, 9.5}});
  // A triangle of side d centred on a single position at the centre.
  const double h = std::sqrt(3.0) / 6.0;
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 1, 1, 1, 3, done);
  Expect_Bars({{-0.5, -h}, {0.5, -h}, {0, 2 * h}});
  // Triangles on a 2 by 2 grid: half spans a - d = 5.5 and b - 2d/sqrt(3).
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 4, 2, 2, 3, done);
  const double bm = 9.5 - 2.0 / std::sqrt(3.0);
  EXPECT_NEAR(X[1], -6.0, Tol);
  EXPECT_NEAR(Y[1], -bm - h, Tol);
  EXPECT_NEAR(Y[12], bm + 2 * h, Tol);
}

TEST_F(BarLayouts, RectangleGeometryErrors) {
  struct Case {
    double W, H, c, d;
    int32_t n, m;
    int32_t status;
    bool done;
    const char* problem;
  };
  const Case cases[] = {
      {18, 24, 2, 20, 4, 1, 239, false, "Problem:  Input value for rebar diameter is greater than pile width."},
      {30, 18, 2, 20, 4, 1, 239, false, "Problem:  Input value for rebar diameter is greater than pile depth."},
      {0, 24, 2, 0, 4, 1, 240, false, "Problem:  Input pile width is less than zero."},
      {18, 0, 2, 0, 4, 1, 240, false, "Problem:  Input pile depth is less than zero."},
      {18, 24, 0, 1, 4, 1, 241, true, "Problem:  Clear cover over rebar is less than zero."},
      {18, 24, 2, 1, 0, 1, 242, true, "Problem:  Number of bar bundles is less than zero or greater than 300."},
      {18, 24, 2, 1, 4, 4, 243, true, "Problem:  Number of bars per bundle is less than zero or greater than 3."},
      {5, 24, 2, 1, 4, 1, 244, true, "Problem:  Computed width of rebar layout is less than or equal to zero."},
      {18, 5, 2, 1, 4, 1, 244, true, "Problem:  Computed depth of rebar layout is less than or equal to zero."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.problem);
    Run_Status.ErrorStatus = 0;
    X.Fill(7.0);
    double d = k.d;
    std::string report = Capture_Report(
        [&] { Compute_Rebar_Positions_Rect(X, Y, k.W, k.H, k.c, d, k.n, 2, 2, k.m, done); });
    EXPECT_EQ(Run_Status.ErrorStatus, k.status);
    EXPECT_EQ(done, k.done);
    EXPECT_NE(report.find(std::string("\n\n") + k.problem + "\n"), std::string::npos) << report;
    EXPECT_EQ(X[1] == 7.0, !k.done);
  }
}

TEST_F(BarLayouts, RectangleGridsBeyondTheTableStopAtThreeHundredBars) {
  double d = 1.0;
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 100, 200, 200, 1, done);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
  EXPECT_NE(Y[300], 0.0);
  // A grid of two thousand million columns ends at once.
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 100, 2000000000, 3, 2, done);
  EXPECT_TRUE(done);
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
  // No columns: nothing placed.
  Compute_Rebar_Positions_Rect(X, Y, 18.0, 24.0, 2.0, d, 100, 0, 2000000000, 1, done);
  EXPECT_EQ(X[1], 0.0);
  EXPECT_EQ(Y[1], 0.0);
}

}  // namespace
}  // namespace tavri
