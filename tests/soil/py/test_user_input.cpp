// User-input p-y curves: the curve rule and the interpolation between the top and bottom curves.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/py/py_curve_shapes.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

TEST(User_PY_Curve, Rule_On_And_Between_Points) {
  const std::array<double, 4> ys{0.0, 0.1, 0.5, 1.0};
  const std::array<double, 4> ps{0.0, 100.0, 300.0, 350.0};
  struct Case { double y, p; };
  const Case cases[] = {{0.0, 0.0}, {0.05, 50.0}, {0.1, 100.0}, {0.3, 200.0}, {0.75, 325.0}, {1.0, 350.0}, {5.0, 350.0}};
  for (const Case& c : cases) EXPECT_NEAR(fn_User_Curve_p(ys, ps, c.y), c.p, 1e-9) << c.y;
  // A curve whose first point is not at zero deflection: the line from the origin below it.
  const std::array<double, 3> ys2{0.2, 0.4, 0.6};
  const std::array<double, 3> ps2{100.0, 150.0, 160.0};
  EXPECT_NEAR(fn_User_Curve_p(ys2, ps2, 0.1), 50.0, 1e-12);
  EXPECT_NEAR(fn_User_Curve_p(ys2, ps2, 0.2), 100.0, 1e-12);
  // One point: flat; no points: no resistance.
  EXPECT_EQ(fn_User_Curve_p(std::span<const double>(ys2.data(), 1), std::span<const double>(ps2.data(), 1), 0.1),
            100.0);
  EXPECT_EQ(fn_User_Curve_p({}, {}, 0.1), 0.0);
}

// ---- The criterion routine on a pile -------------------------------------------------------------

void Lay_Out_User_Curves() {
  Lay_Out_One_Layer(17);
  User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  u.UserPYCurveDepth[1] = 0.0;
  u.UserPYCurveDepth[2] = 360.0;
  u.NumUserPYPoints[1] = u.NumUserPYPoints[2] = 3;
  const double y[3] = {0.0, 0.1, 1.0}, p_top[3] = {0.0, 100.0, 200.0}, p_bot[3] = {0.0, 300.0, 600.0};
  for (int j = 0; j < 3; ++j) {
    u.UserPYy(1, j + 1) = u.UserPYy(2, j + 1) = y[j];
    u.UserPYp(1, j + 1) = p_top[j];
    u.UserPYp(2, j + 1) = p_bot[j];
  }
}

TEST(User_PY_Routine, Curves_Interpolated_In_Depth) {
  Lay_Out_User_Curves();
  struct Case { double y, Es; };
  // Node 4 at 90 in, a quarter of the way down: p = p_top + 0.25 (p_bot - p_top).
  const Case cases[] = {{0.0, 1500.0}, {0.1, 150.0 / 0.1}, {0.55, (150.0 + 0.5 * 150.0) / 0.55}, {5.0, 300.0 / 5.0}};
  for (const Case& c : cases) {
    Set_Deflections(c.y);
    Compute_PY_All_Layers(2);
    EXPECT_NEAR(Node_Arrays.EsNode[4], c.Es, 1e-9) << c.y;
  }
  // Top node: the top curve alone.
  Set_Deflections(0.1);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[1], 1000.0, 1e-9);
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_User_Input(a); }, layer, 90.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Contains(c.report, PY_Row(2.4, 300.0))) << c.report;  // 0.1 b beyond the last point
  EXPECT_TRUE(Contains(c.plot, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1\n"));
}

}  // namespace

namespace {

// Two identical straight user curves p = 5280 y: the modulus is 5280 lb/in^2 at every depth.
TEST(User_PY_Whole_Run, Straight_Curves_Give_The_Beam_On_Elastic_Foundation) {
  std::string log;
  const std::string curve = "3\n0 0\n1 5280\n10 52800\n";
  const double y = Run_Head_Deflection("1\n17 0.0 90.0\n60 " + curve + "60 " + curve, 1000.0, &log);
  const double expected = Head_Deflection_Constant_Modulus(1000.0, 5280.0);
  EXPECT_NEAR(y, expected, 0.01 * expected) << log;
}

}  // namespace
