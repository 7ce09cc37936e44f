// API sand: coefficients against the published C1, C2, C3, the ultimate resistance, A and the
// tanh curve; the sloping-ground wedge tends to the level-ground one as the slope vanishes.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

const double Deg = std::atan(1.0) / 45.0;

struct Published { double C1, C2, C3; };

// The coefficients in their published form, with tan(beta - phi) kept explicit.
Published Published_C(double phi) {
  const double K0 = 0.4, a = phi / 2, b = 45 * Deg + phi / 2;
  const double Ka = std::pow(std::tan(45 * Deg - phi / 2), 2);
  const double C1 = std::pow(std::tan(b), 2) * std::tan(a) / std::tan(b - phi) +
                    K0 * (std::tan(phi) * std::sin(b) / (std::cos(a) * std::tan(b - phi)) +
                          std::tan(b) * (std::tan(phi) * std::sin(b) - std::tan(a)));
  const double C2 = std::tan(b) / std::tan(b - phi) - Ka;
  const double C3 = Ka * (std::pow(std::tan(b), 8) - 1) + K0 * std::tan(phi) * std::pow(std::tan(b), 4);
  return {C1, C2, C3};
}

TEST(API_Sand, Coefficients_Match_The_Published_Form) {
  for (double deg : {25.0, 30.0, 35.0, 40.0}) {
    const Published P = Published_C(deg * Deg);
    const API_Sand_Curve s = fn_API_Sand_Curve(deg * Deg, 0.036, 24.0, 60.0, 60.0, 150.0, 0.0, 1.0, false);
    EXPECT_NEAR(s.C1, P.C1, 1e-9 * P.C1) << deg;
    EXPECT_NEAR(s.C2, P.C2, 1e-9 * P.C2) << deg;
    EXPECT_NEAR(s.C3, P.C3, 1e-9 * P.C3) << deg;
  }
}

TEST(API_Sand, Shallow_Resistance_A_And_Tanh_Curve) {
  // phi = 35 deg, gamma' = 0.036 pci, b = 24 in, z = zg = 60 in, k = 150 pci.
  const double phi = 35 * Deg;
  const Published P = Published_C(phi);
  const API_Sand_Curve s = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, 0.0, 1.0, false);
  const double pus = (P.C1 * 60 + P.C2 * 24) * 0.036 * 60, pud = P.C3 * 24 * 0.036 * 60;
  ASSERT_LT(pus, pud);
  EXPECT_NEAR(s.ps, pus, 1e-9 * pus);
  EXPECT_FALSE(s.b_Deep_Controls);
  EXPECT_NEAR(s.A, 3.0 - 0.8 * 60 / 24, 1e-12);  // 1.0
  EXPECT_NEAR(s.kx, 9000.0, 1e-9);
  for (double y : {0.0, 0.01, 0.05, 0.2, 1.0}) {
    EXPECT_NEAR(fn_API_Sand_p(s, y), s.A * pus * std::tanh(9000.0 * y / (s.A * pus)), 1e-9 * pus) << y;
  }
  // Initial slope kx, ultimate A pu.
  EXPECT_NEAR(fn_API_Sand_p(s, 1e-8) / 1e-8, 9000.0, 1e-3);
  EXPECT_NEAR(fn_API_Sand_p(s, 100.0), s.A * pus, 1e-9 * pus);
}

TEST(API_Sand, A_Factor_Static_And_Cyclic) {
  const double phi = 35 * Deg;
  // At the surface A = 3, at 2.625 b it reaches 0.9 and stays there; cyclic A is 0.9.
  EXPECT_NEAR(fn_API_Sand_Curve(phi, 0.036, 24.0, 1e-6, 1e-6, 150.0, 0.0, 1.0, false).A, 3.0, 1e-6);
  EXPECT_NEAR(fn_API_Sand_Curve(phi, 0.036, 24.0, 63.0, 63.0, 150.0, 0.0, 1.0, false).A, 0.9, 1e-12);
  EXPECT_NEAR(fn_API_Sand_Curve(phi, 0.036, 24.0, 30.0, 30.0, 150.0, 0.0, 1.0, true).A, 0.9, 1e-12);
  // Deep form: H is the true depth zg, not the equivalent depth z.
  const API_Sand_Curve deep = fn_API_Sand_Curve(phi, 0.036, 24.0, 40.0, 1000.0, 150.0, 0.0, 1.0, false);
  const double pud = Published_C(phi).C3 * 24 * 0.036 * 1000.0;
  const double pus = (Published_C(phi).C1 * 40 + Published_C(phi).C2 * 24) * 0.036 * 40;
  if (pud < pus) {
    EXPECT_TRUE(deep.b_Deep_Controls);
    EXPECT_NEAR(deep.A, 0.9, 1e-12);
  } else {
    EXPECT_NEAR(deep.A, 3.0 - 0.8 * 40 / 24.0, 1e-12);
  }
}

TEST(API_Sand, No_Resistance_At_The_Ground_Surface_Or_Without_Friction) {
  const API_Sand_Curve top = fn_API_Sand_Curve(35 * Deg, 0.036, 24.0, 0.0, 0.0, 150.0, 0.0, 1.0, false);
  EXPECT_EQ(fn_API_Sand_p(top, 0.5), 0.0);
  const API_Sand_Curve nophi = fn_API_Sand_Curve(0.0, 0.036, 24.0, 60.0, 60.0, 150.0, 0.0, 1.0, false);
  EXPECT_EQ(nophi.C1, 0.0);
  EXPECT_NEAR(nophi.C2, 0.0, 1e-15);
  EXPECT_NEAR(nophi.C3, 0.0, 1e-15);
  EXPECT_NEAR(fn_API_Sand_p(nophi, 0.5), 0.0, 1e-12);
}

TEST(API_Sand, Sloping_Ground_Wedge_Tends_To_Level_Ground_And_Mirrors) {
  const double phi = 35 * Deg;
  const API_Sand_Curve flat = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, 0.0, 1.0, false);
  const API_Sand_Curve tiny = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, 1e-7, 1.0, false);
  EXPECT_NEAR(tiny.pus, flat.pus, 1e-5 * flat.pus);
  EXPECT_NEAR(tiny.pud, flat.pud, 1e-9 * flat.pud);
  // A 10 degree slope: moving with the slope and against it give different wedges; the mirrored
  // configuration (slope and movement both reversed) gives the same wedge.
  const double s = 10 * Deg;
  const API_Sand_Curve with = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, s, 1.0, false);
  const API_Sand_Curve against = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, s, -1.0, false);
  const API_Sand_Curve mirror = fn_API_Sand_Curve(phi, 0.036, 24.0, 60.0, 60.0, 150.0, -s, -1.0, false);
  EXPECT_NE(with.pus, against.pus);
  EXPECT_NEAR(mirror.pus, with.pus, 1e-9 * with.pus);
  // Sloping-ground Kas in C2: Kas = cos s (cos s - r)/(cos s + r), r = sqrt(cos^2 s - cos^2 phi).
  const double r = std::sqrt(std::cos(s) * std::cos(s) - std::cos(phi) * std::cos(phi));
  const double Kas = std::cos(s) * (std::cos(s) - r) / (std::cos(s) + r);
  EXPECT_NEAR(with.C2, std::pow(std::tan(45 * Deg + phi / 2), 2) - Kas, 1e-12);
}

}  // namespace
