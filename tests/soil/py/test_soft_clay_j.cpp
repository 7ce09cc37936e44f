// Soft clay with J: Matlock's curve worked by hand, the default eps50 and the slope factor.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

// The printed pu_s of a soft clay point with these values.
double Flat_Ground_pu(double c, double gamma, double b, double z, double J) {
  Soft_Clay_Point v;
  v.c = c, v.gamma = gamma, v.b = b, v.z = z, v.J = J;
  return fn_Soft_Clay_Flat_Ground_pu(v);
}

// b = 12 in, c = 5 psi, gamma' = 0.02 pci, z = 60 in, eps50 = 0.01, J = 0.5:
// Np = 3 + 0.02*60/5 + 0.5*60/12 = 3 + 0.24 + 2.5 = 5.74; pu = 5.74*5*12 = 344.4; y50 = 0.3;
// x_r = max(30, 6*5*12/(2.5 + 0.24)) = max(30, 131.39) = 131.39.
TEST(Soft_Clay_J, Ultimate_Resistance_And_Static_Curve) {
  const Soft_Clay_Curve s = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, false);
  EXPECT_NEAR(Flat_Ground_pu(5.0, 0.02, 12.0, 60.0, 0.5), 344.4, 1e-9);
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
  const Soft_Clay_Curve deep = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 600.0, 0.01, 0.5, 1.0, false);
  EXPECT_NEAR(deep.pu, 9 * 5 * 12.0, 1e-9);
}

TEST(Soft_Clay_J, Small_Deflection_Cap_Is_The_Same_Stiffness_In_Both_Unit_Systems) {
  // The example in SI: b = 0.3048 m, c = 34.4738 kPa, gamma' = 5.42894 kN/m^3, z = 1.524 m. The cap
  // converts like any modulus, psi -> kPa.
  const double psi = 6.894757293168, in = 0.0254;
  const Soft_Clay_Curve us = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, false);
  const Soft_Clay_Curve si =
      fn_Soft_Clay_Curve(5.0 * psi, 0.02 * psi / in, 12.0 * in, 60.0 * in, 0.01, 0.5, 1.0, false);
  EXPECT_NEAR(si.pu, us.pu * psi * in, 1e-9 * si.pu);
  EXPECT_NEAR(si.Es_lim, us.Es_lim * psi, 1e-9 * si.Es_lim);
}

TEST(Soft_Clay_J, Cyclic_Curve_Above_And_Below_The_Transition_Depth) {
  const Soft_Clay_Curve s = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, true);
  const double pc = 0.72112478515 * 344.4, pr = pc * 60.0 / (360.0 / 2.74);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.9), pc, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 9.0), pc + (pr - pc) * 0.5, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 0.3 * 15.0), pr, 1e-6);
  EXPECT_NEAR(fn_Soft_Clay_p(s, 50.0), pr, 1e-6);
  const Soft_Clay_Curve deep = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 200.0, 0.01, 0.5, 1.0, true);
  EXPECT_NEAR(fn_Soft_Clay_p(deep, 50.0), 0.72112478515 * deep.pu, 1e-6);
}

TEST(Soft_Clay_J, Zero_J_And_Zero_Strength_At_The_Surface) {
  const Soft_Clay_Curve j0 = fn_Soft_Clay_Curve(5.0, 0.02, 12.0, 60.0, 0.01, 0.0, 1.0, false);
  EXPECT_NEAR(Flat_Ground_pu(5.0, 0.02, 12.0, 60.0, 0.0), 3.24 * 5.0 * 12.0, 1e-9);
  EXPECT_NEAR(j0.x_r, std::max(30.0, 6.0 * 5.0 / 0.02), 1e-9);
  // c = 0 at z = 0: c b Np = 3 c b + gamma z b + J z c = 0, and so is the curve.
  const Soft_Clay_Curve top = fn_Soft_Clay_Curve(0.0, 0.02, 12.0, 0.0, 0.01, 0.5, 1.0, false);
  EXPECT_EQ(Flat_Ground_pu(0.0, 0.02, 12.0, 0.0, 0.5), 0.0);
  EXPECT_EQ(top.pu, 0.0);
  EXPECT_EQ(fn_Soft_Clay_p(top, 1.0), 0.0);
  // c = 0 below the surface (the top of a deeper layer): the wedge carries the weight term gamma z b
  // alone, and the cap 9 c b leaves no resistance.
  const Soft_Clay_Curve below = fn_Soft_Clay_Curve(0.0, 0.02, 12.0, 60.0, 0.01, 0.5, 1.0, false);
  EXPECT_NEAR(Flat_Ground_pu(0.0, 0.02, 12.0, 60.0, 0.5), 0.02 * 60.0 * 12.0, 1e-12);
  EXPECT_EQ(below.pu, 0.0);
  // A strength too small for gamma z / c (which overflows) still gives the finite wedge, and the
  // factor of sloping ground scales it.
  EXPECT_NEAR(fn_Clay_Wedge_pu(1e-309, 0.02, 12.0, 60.0, 0.5, 1.0), 14.4, 1e-12);
  EXPECT_NEAR(fn_Clay_Wedge_pu(1e-309, 0.02, 12.0, 60.0, 0.5, 0.8), 0.8 * 14.4, 1e-12);
  EXPECT_NEAR(fn_Clay_Wedge_pu(5.0, 0.02, 12.0, 60.0, 0.5, 0.8), 0.8 * 344.4, 1e-9);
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

// ---- The criterion routine on a pile -------------------------------------------------------------

#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "py_criterion_fixture.h"

namespace {

using namespace tavri_test;

void Lay_Out_Soft_Clay_J(double c = 5.0, double J = 0.5, double e50 = 0.01) {
  Lay_Out_Layers({{2, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {c, c});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.02, 0.02});
  Set_Column(Soil_Property_Profile.Epsilon50, {e50, e50});
  Set_Column(Soil_Property_Profile.JFactor, {J, J});
  Lay_Out_Test_Pile(12.0);
}

TEST(Soft_Clay_J_Routine, Secant_Modulus_From_Matlock_Curve) {
  Lay_Out_Soft_Clay_J();
  Set_Deflections(0.3);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 3 at 60 in (b = 12 in): pu = 344.4 (see the pure-curve test), y = y50 = 0.3: p = pu/2.
  EXPECT_NEAR(Node_Arrays.EsNode[3], 172.2 / 0.3, 1e-9);
  // J from the profile: J = 0 gives Np = 3.24 and pu = 194.4.
  Lay_Out_Soft_Clay_J(5.0, 0.0);
  Set_Deflections(0.3);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[3], 0.5 * 3.24 * 5 * 12 / 0.3, 1e-9);
}

TEST(Soft_Clay_J_Routine, Zero_Deflection_Takes_The_Limit_Modulus) {
  Lay_Out_Soft_Clay_J();
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_NEAR(Node_Arrays.EsNode[3], 0.5 * std::cbrt(1e-5) * 344.4 / (3e-5 * 0.3), 1e-6);
}

TEST(Soft_Clay_J_Routine, Default_Eps50_Zero_Strength_And_Warnings) {
  Lay_Out_Soft_Clay_J(800.0 / 144.0, 0.5, 0.0);  // eps50 0.01 by default
  Set_Deflections(0.3);
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3041], 0);
  Lay_Out_Soft_Clay_J(1300.0 / 144.0);
  Compute_PY_All_Layers(2);
  EXPECT_GT(Warning_Register.WarningOccurrences[3041], 0);
  Lay_Out_Soft_Clay_J(0.0);
  const std::string report = Capture_Report([] {
    Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 171);
  EXPECT_TRUE(Contains(report, "**** Input Data Error No. 71 ****"));
}

TEST(Soft_Clay_J_Routine, Printed_Cyclic_Curve_Points) {
  Lay_Out_Soft_Clay_J();
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 5;
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Soft_Clay_J(a); }, layer, 60.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Contains(c.report, "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"));
  // y/y50 = 1: p = pu/2; y/y50 = 16 (z = 60 < x_r): p_r = pc z / x_r.
  EXPECT_TRUE(Contains(c.report, PY_Row(0.3, 172.2))) << c.report;
  const double pc = 0.7211247851537042 * 344.4;
  EXPECT_TRUE(Contains(c.report, PY_Row(4.8, pc * 60.0 / (360.0 / 2.74)))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for API soft clay\n"));
}

}  // namespace
