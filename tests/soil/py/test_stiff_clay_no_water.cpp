// Stiff clay without free water (with and without a given k): quarter-power curve, cyclic stretch,
// the initial line of the k variant and the default tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

// b = 36 in, c = 20 psi, gamma' = 0.03 pci, z = 120 in, eps50 = 0.005.
// pct = 3*20*36 + 0.03*36*120 + 0.5*20*120 = 2160 + 129.6 + 1200 = 3489.6; pcd = 9*20*36 = 6480.
TEST(Stiff_Clay_No_Water, Ultimate_Resistance_And_Static_Curve) {
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  EXPECT_NEAR(s.pct, 3489.6, 1e-9);
  EXPECT_NEAR(s.pcd, 6480.0, 1e-9);
  EXPECT_NEAR(s.pu, 3489.6, 1e-9);
  EXPECT_NEAR(s.y50, 0.45, 1e-15);
  // p = 0.5 pu (y/y50)^0.25: half of pu at y50, pu at 16 y50, flat beyond.
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.45), 0.5 * 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.45 / 16.0), 0.25 * 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 16 * 0.45), 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 100.0), 3489.6, 1e-9);
  // Shallow flow limit: with a large z the wedge exceeds 9 c b.
  const Stiff_Clay_Dry_Curve deep = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 1200.0, 0.005, 1.0, false, 1.0);
  EXPECT_NEAR(deep.pu, 6480.0, 1e-9);
}

TEST(Stiff_Clay_No_Water, Printed_Points_Of_A_Static_Curve_Rise_Linearly_In_pu) {
  // With N = 1 the points y_j = 16 y50 ((j-1)/15)^4 give p_j = pu (j-1)/15.
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  const double Y = fn_Stiff_Clay_Dry_Y_Last(s.y50, 1.0);
  EXPECT_NEAR(Y, 16 * 0.45, 1e-12);
  for (int j = 1; j <= 16; ++j) {
    const double r = (j - 1) / 15.0;
    EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, Y * r * r * r * r), s.pu * r, 1e-9) << j;
  }
}

TEST(Stiff_Clay_No_Water, Cyclic_Curve_Stretches_With_Log_Cycles) {
  // N = 100: the cyclic curve reaches pu at 16 y50 (1 + 0.6*2) = 35.2 y50.
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, true, 100.0);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 35.2 * 0.45), s.pu, 1e-9);
  EXPECT_LT(fn_Stiff_Clay_Dry_p(s, 35.0 * 0.45), s.pu);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 2.2 * 0.45), 0.5 * s.pu, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_Y_Last(s.y50, 100.0), 0.45 * (16 + 9.6 * 2), 1e-12);
  // One cycle: the cyclic curve is the static one.
  const Stiff_Clay_Dry_Curve one = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, true, 1.0);
  const Stiff_Clay_Dry_Curve st = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  for (double y : {0.01, 0.3, 2.0, 7.0, 9.0}) EXPECT_NEAR(fn_Stiff_Clay_Dry_p(one, y), fn_Stiff_Clay_Dry_p(st, y), 1e-9);
}

TEST(Stiff_Clay_No_Water, Initial_Line_Governs_Until_It_Meets_The_Power_Law) {
  Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  s.b_Initial_Line = true;
  s.Es_i = 10.0 * 120.0;  // k = 10 pci at x_g = 120 in
  // Intersection: 1200 y = 0.5*3489.6*(y/0.45)^0.25  ->  y^0.75 = 1744.8 / (1200 * 0.45^0.25).
  const double yi = std::pow(1744.8 / (1200.0 * std::pow(0.45, 0.25)), 1.0 / 0.75);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.5 * yi), 1200.0 * 0.5 * yi, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 2.0 * yi), 0.5 * 3489.6 * std::pow(2.0 * yi / 0.45, 0.25), 1e-9);
  // Beyond 16 y50 the static curve is pu even where the line is lower.
  s.Es_i = 1.0;
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 8.0), 3489.6, 1e-9);
  // At the ground surface the line is zero: no resistance below 16 y50.
  s.Es_i = 0.0;
  EXPECT_EQ(fn_Stiff_Clay_Dry_p(s, 1.0), 0.0);
}

TEST(Stiff_Clay_No_Water, Default_Tables) {
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(3000.0 / 144.0, false, i_Units_USCS, 0.0), 1000.0);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(3000.0 / 144.0, true, i_Units_USCS, 0.0), 400.0);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(40.0, false, i_Units_SI, 0.0), 67861.8);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(500.0, true, i_Units_SI, 0.0), 217157.7);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(500.0 / 144.0, i_Units_USCS, 0.0), 0.011);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(1000.0 / 144.0, i_Units_USCS, 0.0), 0.007);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(47.88025694, i_Units_SI, 0.0), 0.007);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(std::nan(""), i_Units_SI, 0.0), 0.0);
}

}  // namespace
