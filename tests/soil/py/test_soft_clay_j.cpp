// Soft clay with J: Matlock's curve worked by hand, the default eps50 and the slope factor.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

// b = 12 in, c = 5 psi, gamma' = 0.02 pci, z = 60 in, eps50 = 0.01, J = 0.5:
// Np = 3 + 0.02*60/5 + 0.5*60/12 = 3 + 0.24 + 2.5 = 5.74; pu = 5.74*5*12 = 344.4; y50 = 0.3;
// x_r = max(30, 6*5*12/(2.5 + 0.24)) = max(30, 131.39) = 131.39.
TEST(Soft_Clay_J, Ultimate_Resistance_And_Static_Curve) {
  const Soft_Clay_Curve s = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, false, i_Units_USCS);
  EXPECT_NEAR(s.Np, 5.74, 1e-12);
  EXPECT_NEAR(s.pu, 344.4, 1e-9);
  EXPECT_NEAR(s.y50, 0.3, 1e-15);
  EXPECT_NEAR(s.x_r, 360.0 / 2.74, 1e-9);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3), 172.2, 1e-9);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 8.0), 344.4, 1e-9);  // 0.5 * 8^(1/3) = 1
  EXPECT_NEAR(fn_Soft_Clay_p(s, 10.0), 344.4, 1e-9);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 3.0), 0.5 * std::cbrt(3.0) * 344.4, 1e-9);
  // Small-deflection limit: the secant of the curve at 3e-5 y50 ... times the limit factor.
  EXPECT_NEAR(s.Es_lim, 0.5 * std::cbrt(1e-5) * 344.4 / (3e-5 * 0.3), 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 1e-7), 1e-7 * s.Es_lim, 1e-15);
  // Np is capped at 9 deep down.
  const Soft_Clay_Curve deep = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 600.0, 0.01, 0.5, 1.0, false, i_Units_USCS);
  EXPECT_NEAR(deep.pu, 9 * 5 * 12.0, 1e-9);
}

TEST(Soft_Clay_J, Cyclic_Curve_Above_And_Below_The_Transition_Depth) {
  const Soft_Clay_Curve s = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, true, i_Units_USCS);
  const double pc = 0.72112478515 * 344.4, pr = pc * 60.0 / (360.0 / 2.74);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.9), pc, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 9.0), pc + (pr - pc) * 0.5, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 15.0), pr, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 50.0), pr, 1e-6);
  const Soft_Clay_Curve deep = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 200.0, 0.01, 0.5, 1.0, true, i_Units_USCS);
  EXPECT_NEAR(fn_Soft_Clay_p(deep, 50.0), 0.72112478515 * deep.pu, 1e-6);
}

TEST(Soft_Clay_J, Zero_J_And_Zero_Strength_At_The_Surface) {
  const Soft_Clay_Curve j0 = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.0, 1.0, false, i_Units_USCS);
  EXPECT_NEAR(j0.Np, 3.24, 1e-12);
  EXPECT_NEAR(j0.x_r, std::max(30.0, 6.0 * 5.0 / 0.02), 1e-9);
  // c = 0 at z = 0: Np is 0/0 and the cap 9 applies, so pu = 9 c b = 0.
  const Soft_Clay_Curve top = fn_Soft_Clay_Curve(0.0, 0.02, 12.0, 0.0, 0.01, 0.5, 1.0, false, i_Units_USCS);
  EXPECT_EQ(top.pu, 0.0);
}

TEST(Soft_Clay_J, Default_Eps50_And_Slope_Factor) {
  EXPECT_EQ(fn_Soft_Clay_Default_E50(800.0 / 144.0, i_Units_USCS), 0.01);
  EXPECT_EQ(fn_Soft_Clay_Default_E50(1000.0 / 144.0, i_Units_USCS), 0.005);
  EXPECT_EQ(fn_Soft_Clay_Default_E50(400.0 / 144.0, i_Units_USCS), 0.02);
  EXPECT_EQ(fn_Soft_Clay_Default_E50(5000.0 / 144.0, i_Units_USCS), 0.004);
  EXPECT_EQ(fn_Soft_Clay_Default_E50(30.0, i_Units_SI), 0.01);
  EXPECT_LT(fn_Soft_Clay_Default_E50(std::nan(""), i_Units_USCS), 0.0);
  EXPECT_LT(fn_Soft_Clay_Default_E50(5.0, 3), 0.0);
  const double t = 0.15;
  EXPECT_NEAR(fn_Soft_Clay_Slope_Factor(1.0, t), 1.0 / (1.0 + std::tan(t)), 1e-15);
  EXPECT_NEAR(fn_Soft_Clay_Slope_Factor(-1.0, t), std::sqrt(0.5) * std::cos(t) / std::cos(t + std::atan(1.0)), 1e-10);
  EXPECT_EQ(fn_Soft_Clay_Slope_Factor(0.0, t), 1.0);
  EXPECT_NEAR(fn_Soft_Clay_Slope_Factor(1.0, 0.0), 1.0, 1e-10);
}

}  // namespace
