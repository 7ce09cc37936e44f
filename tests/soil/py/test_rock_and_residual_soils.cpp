// Loess, vuggy limestone, Piedmont residual soil, user-input curves and weak rock: the published
// curves worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

TEST(Loess, Ultimate_Resistance_Cycles_And_Near_Head_Scaling) {
  // qc = 500 psi, b = 24 in, one cycle: pu0 = 204.5 psi, pu = 4908 lb/in, Ei = 4908/0.117.
  const Loess_Curve s = fn_Loess_Curve(500.0, 100.0, 24.0, 1.0, i_Units_USCS);
  EXPECT_NEAR(s.pu0, 204.5, 1e-9);
  EXPECT_NEAR(s.pu, 4908.0, 1e-9);
  EXPECT_NEAR(s.Ei, 4908.0 / 0.117, 1e-6);
  // At y = yr: p = Ei yr / (2 + 0.1/e) = 0.491 pu.
  EXPECT_NEAR(fn_Loess_p(s, 0.117), 4908.0 / (2.0 + 0.1 * std::exp(-1.0)), 1e-9);
  EXPECT_NEAR(fn_Loess_p(s, 1e4), 4908.0, 1.0);
  EXPECT_EQ(fn_Loess_p(s, 0.0), 0.0);
  // Ten cycles reduce pu by 1/(1 + 0.24).
  EXPECT_NEAR(fn_Loess_Curve(500.0, 100.0, 24.0, 10.0, i_Units_USCS).pu, 4908.0 / 1.24, 1e-9);
  // Near the head: half at the head, three quarters at one diameter, full from 2 b.
  EXPECT_NEAR(fn_Loess_Curve(500.0, 0.0, 24.0, 1.0, i_Units_USCS).qc_adj, 250.0, 1e-12);
  EXPECT_NEAR(fn_Loess_Curve(500.0, 24.0, 24.0, 1.0, i_Units_USCS).qc_adj, 375.0, 1e-12);
  EXPECT_NEAR(fn_Loess_Curve(500.0, 48.0, 24.0, 1.0, i_Units_USCS).qc_adj, 500.0, 1e-12);
  EXPECT_EQ(fn_Loess_Curve(500.0, 48.0, 1.0, 1.0, i_Units_SI).yr, 0.0029718);
}

TEST(Vuggy_Limestone, Published_Example_b36_qu1500) {
  const Vuggy_Limestone_Curve s = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(s.su, 750.0, 1e-12);
  EXPECT_NEAR(s.E1, 1.5e6, 1e-6);
  EXPECT_NEAR(s.y1, 0.0144, 1e-15);
  EXPECT_NEAR(s.p1, 21600.0, 1e-9);
  EXPECT_NEAR(s.y2, 0.0864, 1e-12);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.01), 15000.0, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.0144), 21600.0, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, s.y2), 27000.0, 1e-6);
  // Beyond the failure deflection: 0.5 gamma b x_g = 0.5*0.04*36*120 = 86.4.
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.09), 86.4, 1e-9);
  const Vuggy_Limestone_Curve surface = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 0.0);
  EXPECT_EQ(fn_Vuggy_Limestone_p(surface, 0.1), 0.0);
  // No strength: every deflection from y1 on is residual.
  const Vuggy_Limestone_Curve none = fn_Vuggy_Limestone_Curve(0.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(none, 0.02), 86.4, 1e-9);
}

TEST(Piedmont, Moduli_By_Test_And_Unit_System) {
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_USCS), 220.0, 1e-12);
  EXPECT_EQ(fn_Piedmont_Modulus(5, 10.0, i_Units_USCS), 0.0);
  // SI moduli are the US customary ones converted pci -> kN/m^3, with the stress-type test values
  // converted psi -> kPa on the way in.
  const double pci = 6.894757293168 / 0.0254, psi = 6.894757293168;
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_SI), 220.0 * pci, 1e-3);
  EXPECT_NEAR(fn_Piedmont_Modulus(2, 100.0 * psi, i_Units_SI), fn_Piedmont_Modulus(2, 100.0, i_Units_USCS) * pci, 1e-3);
  EXPECT_NEAR(fn_Piedmont_Modulus(3, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(3, 1000.0, i_Units_USCS) * pci,
              0.01);
  EXPECT_NEAR(fn_Piedmont_Modulus(4, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(4, 1000.0, i_Units_USCS) * pci,
              0.01);
}

TEST(Piedmont, Curve_Branches) {
  const double E = 220.0, b = 24.0;
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.01), E * b * 0.01, 1e-12);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.024), 0.001 * E * b * b, 1e-9);  // both branches at 0.001 b
  const double y = 0.5;
  EXPECT_NEAR(fn_Piedmont_p(E, b, y), E * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b)), 1e-9);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.9), 0.00811202840151955 * E * b * b, 1e-9);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 50.0), 0.00811202840151955 * E * b * b, 1e-9);
  // The logarithmic branch nearly meets the ultimate value at 0.0375 b.
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.0375 * b * (1 - 1e-12)), 0.00811202840151955 * E * b * b, 2e-3 * E * b * b * 0.0081);
}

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

TEST(Weak_Rock, Near_Surface_And_Deep_Forms_Meet_At_Three_Diameters) {
  // qu = 1000 psi, RQD = 50 %, Eir = 100000 psi, krm = 0.0005, b = 24 in.
  const double alpha = 1.0 - 0.006666666667 * 50.0;
  const Weak_Rock_Curve top = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 0.0, 24.0);
  EXPECT_NEAR(top.kir, 100.0, 1e-12);
  EXPECT_NEAR(top.Pu, 1000.0 * alpha * 24.0, 1e-9);
  const Weak_Rock_Curve at3b = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0, 24.0);
  EXPECT_NEAR(at3b.kir, 500.0, 1e-12);
  EXPECT_NEAR(at3b.Pu, 1000.0 * alpha * 24.0 * (1.0 + 1.4 * 3.0), 1e-9);
  const Weak_Rock_Curve deep = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0 + 1e-8, 24.0);
  EXPECT_NEAR(deep.Pu, 5.2 * alpha * 1000.0 * 24.0, 1e-9);
  EXPECT_NEAR(deep.Pu, at3b.Pu, 1e-6);
  EXPECT_NEAR(fn_Weak_Rock_Curve(1000.0, 100.0, 1e5, 0.0005, 0.0, 24.0).Alpha_r, 1.0 / 3.0, 1e-9);
}

TEST(Weak_Rock, Initial_Line_Then_Quarter_Power_To_Pu) {
  const Weak_Rock_Curve s = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 100.0, 24.0);
  const double Yrm = 0.012, Mir = 500.0 * 1e5;
  EXPECT_NEAR(s.Yrm, Yrm, 1e-15);
  EXPECT_NEAR(s.Mir, Mir, 1e-6);
  EXPECT_NEAR(s.Y_A, std::pow(s.Pu / (2.0 * std::pow(Yrm, 0.25) * Mir), 1.333), 1e-15);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 0.5 * s.Y_A), Mir * 0.5 * s.Y_A, 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, s.Y_A), 0.5 * s.Pu * std::pow(s.Y_A / Yrm, 0.25), 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 16.0 * Yrm), s.Pu, 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 1.0), s.Pu, 1e-9);
}

}  // namespace
