// Cemented c-phi soil: the frictional and cohesive ultimate resistances against hand formulas at
// shallow and deep depths and on sloping ground, the chart coefficients, the default subgrade
// modulus, the three curve shapes, and the criterion routine with its errors and printed curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/py/py_rock_cemented.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double Deg = 0.017453292519943295;

// Frictional resistance written with the API sand coefficients: on level ground the wedge
// resistance is gamma zg (C1 X + C2 b) and the flow resistance C3 gamma b zg, with
//   C1 = tan b (tan^2 b tan a + K0 (tan phi sin b (1/cos a + 1) - tan a)), C2 = tan^2 b - Ka,
//   C3 = tan^4 b (tan^2 b + K0 tan phi) - Ka,  a = phi/2, b = 45 deg + phi/2, K0 = 0.4.
// (The wedge form of the criterion reduces to this because tan(b - phi) = 1 / tan b.)
struct Hand_Friction {
  double p_st, p_sd;
};
Hand_Friction Hand_Friction_Of(double phi_deg, double gamma, double b, double zg, double X, double Ka_wedge = -1) {
  const double phi = phi_deg * Deg, a = phi / 2, be = 45 * Deg + phi / 2;
  const double tb = std::tan(be), Ka = std::pow(std::tan(45 * Deg - phi / 2), 2);
  const double Kw = Ka_wedge < 0 ? Ka : Ka_wedge;
  const double C1 = tb * (tb * tb * std::tan(a) + 0.4 * (std::tan(phi) * std::sin(be) * (1 / std::cos(a) + 1) - std::tan(a)));
  const double C2 = tb * tb - Kw, C3 = std::pow(tb, 4) * (tb * tb + 0.4 * std::tan(phi)) - Ka;
  return {gamma * zg * (C1 * X + C2 * b), C3 * gamma * b * zg};
}

// Cohesive resistance c b Np capped at 9 c b, Np = 3 + gamma zg / c + J X / b.
double Hand_Cohesion(double c, double gamma, double b, double zg, double X, double F = 1.0) {
  return std::min(F * (3 * c * b + gamma * zg * b + 0.5 * X * c), 9 * c * b);
}

Cemented_Silt_Inputs Level_Inputs(double zg, double X) {
  Cemented_Silt_Inputs in;
  in.phi = 35 * Deg, in.c = 10.0, in.gamma = 0.06, in.b = 24.0, in.zg = zg, in.X = X;
  return in;
}

TEST(Cemented_Silt_Resistance, Shallow_And_Deep_On_Level_Ground) {
  struct Case {
    const char* what;
    double zg, X;
    bool wedge_controls, cap_controls;
  };
  const Case cases[] = {
      {"shallow, X = zg", 18.0, 18.0, true, false},
      {"shallow, equivalent depth below a layer", 18.0, 60.0, true, false},
      {"deep", 480.0, 480.0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double F = 1.0;
    const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(Level_Inputs(c.zg, c.X), F);
    const Hand_Friction h = Hand_Friction_Of(35, 0.06, 24, c.zg, c.X);
    EXPECT_NEAR(r.p_st, h.p_st, 1e-9 * h.p_st);
    EXPECT_NEAR(r.p_sd, h.p_sd, 1e-9 * h.p_sd);
    EXPECT_EQ(r.p_st < r.p_sd, c.wedge_controls);
    EXPECT_NEAR(r.Pu_phi, std::min(h.p_st, h.p_sd), 1e-9 * h.p_sd);
    const double pc = Hand_Cohesion(10, 0.06, 24, c.zg, c.X);
    EXPECT_NEAR(r.Pu_c, pc, 1e-9 * pc);
    EXPECT_EQ(pc == 9 * 10 * 24, c.cap_controls);
  }
  // At the ground surface the frictional part vanishes; Np = 3 + X J / b.
  double F = 1.0;
  const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(Level_Inputs(0.0, 0.0), F);
  EXPECT_EQ(r.Pu_phi, 0.0);
  EXPECT_NEAR(r.Pu_c, 3 * 10 * 24, 1e-9);
}

TEST(Cemented_Silt_Resistance, Chart_Coefficients) {
  struct Case {
    double ratio, A_static, B_static, A_cyclic, B_cyclic;
  };
  for (const Case& c : {Case{0.0, 2.83, 2.14, 0.75, 0.53}, Case{0.75, 2.295, 1.685, 1.0, 0.775},
                        Case{3.5, 0.98, 0.62, 0.92, 0.625}, Case{6.0, 0.88, 0.5, 0.88, 0.55},
                        Case{9.0, 0.88, 0.5, 0.88, 0.55}}) {
    SCOPED_TRACE(c.ratio);
    EXPECT_NEAR(fn_Reese_Sand_Chart_A(c.ratio * 24, 24, false), c.A_static, 1e-12);
    EXPECT_NEAR(fn_Reese_Sand_Chart_B(c.ratio * 24, 24, false), c.B_static, 1e-12);
    EXPECT_NEAR(fn_Reese_Sand_Chart_A(c.ratio * 24, 24, true), c.A_cyclic, 1e-12);
    EXPECT_NEAR(fn_Reese_Sand_Chart_B(c.ratio * 24, 24, true), c.B_cyclic, 1e-12);
  }
}

TEST(Cemented_Silt_Resistance, Sloping_Ground_Factors) {
  const double theta = 10 * Deg, tb = std::tan(45 * Deg + 17.5 * Deg);
  const double c10 = std::cos(theta), cphi = std::cos(35 * Deg);
  const double r_ = std::sqrt(c10 * c10 - cphi * cphi), Ka_slope = (c10 - r_) * c10 / (r_ + c10);
  struct Case {
    double theta, d, F;
    double D;
  };
  const double F_with = 1 / (1 + std::tan(theta));
  const double F_against = 0.7071067811865476 * c10 / std::cos(theta + 45 * Deg);
  const double t = tb * std::tan(theta);
  for (const Case& c : {Case{theta, 1.0, F_with, 1 + t}, Case{-theta, -1.0, F_with, 1 + t},
                        Case{theta, -1.0, F_against, 1 - t}, Case{-theta, 1.0, F_against, 1 - t}}) {
    SCOPED_TRACE(c.theta * c.d);
    Cemented_Silt_Inputs in = Level_Inputs(18.0, 18.0);
    in.theta = c.theta, in.d = c.d;
    double F = 1.0;
    const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(in, F);
    EXPECT_NEAR(F, c.F, 1e-15);
    EXPECT_NEAR(r.Pu_c, Hand_Cohesion(10, 0.06, 24, 18, 18, c.F), 1e-9);
    // The wedge of the sloping ground, D = 1 +- tan b tan|theta|, t' = t / D.
    const double tp = t / c.D, K0p = (4 * tp * tp * tp - 3 * tp * tp + 1) * 18 * 0.4;
    const double phi = 35 * Deg, a = phi / 2, be = 45 * Deg + a, tbmp = std::tan(be - phi);
    const double p_st = 18 * 0.06 *
                        (tb / tbmp * (18 * std::tan(a) * tb / c.D + 24) / c.D - Ka_slope * 24 +
                         std::sin(be) * K0p * std::tan(phi) / (tbmp * std::cos(a)) +
                         K0p * tb * (std::sin(be) * std::tan(phi) - std::tan(a)));
    EXPECT_NEAR(r.p_st, p_st, 1e-9 * std::fabs(p_st));
  }
  // A barely sloping ground gives the level-ground resistances back.
  Cemented_Silt_Inputs in = Level_Inputs(18.0, 18.0);
  in.theta = 1e-9;
  double F = 1.0;
  const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(in, F);
  const Hand_Friction h = Hand_Friction_Of(35, 0.06, 24, 18, 18);
  EXPECT_NEAR(r.p_st, h.p_st, 1e-6 * h.p_st);
  EXPECT_NEAR(r.Pu_c, Hand_Cohesion(10, 0.06, 24, 18, 18), 1e-6 * r.Pu_c);
}

TEST(Cemented_Silt_Resistance, Steep_Slope_Against_The_Movement_Keeps_A_Finite_Wedge) {
  // phi = 40 deg, slope 30 deg against the movement: 1 - tan(65 deg) tan(30 deg) < 0, where the
  // sloping wedge has no value; the level-ground wedge form (with the slope's Ka) stands in.
  Cemented_Silt_Inputs in = Level_Inputs(18.0, 18.0);
  in.phi = 40 * Deg, in.theta = 30 * Deg, in.d = -1.0;
  double F = 1.0;
  const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(in, F);
  const double c30 = std::cos(30 * Deg), c40 = std::cos(40 * Deg), rr = std::sqrt(c30 * c30 - c40 * c40);
  const Hand_Friction h = Hand_Friction_Of(40, 0.06, 24, 18, 18, (c30 - rr) * c30 / (rr + c30));
  EXPECT_TRUE(std::isfinite(r.Pu_phi));
  EXPECT_NEAR(r.p_st, h.p_st, 1e-9 * h.p_st);
  EXPECT_NEAR(r.Pu_phi, std::min(h.p_st, h.p_sd), 1e-9 * h.p_sd);
}

TEST(Cemented_Silt_Default_k, Classes_Of_Cohesion_Friction_And_Unit_Weight) {
  struct Case {
    double c, phi, gamma_z;
    bool cyclic;
    int32_t iunits;
    double k;
  };
  const Case cases[] = {
      {5.0, 25, 0.03, false, 1, 250 + 20},
      {6.944444444444445, 30, 0.03, true, 1, 200 + 20},  // lower bound of the second class; phi 30 first
      {6.944444444444445, 30, 0.03, false, 1, 500 + 20},
      {13.88888888888889, 36, 0.05, false, 1, 1000 + 90},  // phi 36 still the second class
      {27.77777777777778, 36.01, 0.05, true, 1, 800 + 225},
      {100.0, 40, 0.04507112268518519, false, 1, 2000 + 125},  // gamma at the bound is not above it
      {40.0, 25, 10.0, true, 2, 27144.71 + 5428.94},
      {47.8803, 33, 12.3, false, 2, 135723.6 + 24430.24},
      {191.5212, 38, 12.225, true, 2, 217157.7 + 33930.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    EXPECT_NEAR(fn_Cemented_Silt_Default_k(c.c, c.phi, c.gamma_z, c.cyclic, c.iunits), c.k, 1e-9);
  }
}

// ---- Curve shapes (b = 24 in: ym = 0.4 in, yu = 0.9 in) ------------------------------------------

TEST(Cemented_Silt_Curve, Bi_Linear_When_The_Initial_Line_Reaches_Pu_Beyond_yu) {
  // Pu = 0.88 * 1000 = 880, Pm = 1500 + 500 = 2000, kX = 500: Yur = 1.76 > yu.
  const Cemented_Silt_Curve s = fn_Cemented_Silt_Curve(1000, 500, 0.88, 24, 500, 100);
  ASSERT_EQ(s.i_Type, 3);
  EXPECT_NEAR(s.ym, 0.4, 1e-15);
  EXPECT_NEAR(s.yu, 0.9, 1e-15);
  EXPECT_NEAR(s.Pm, 2000, 1e-12);
  EXPECT_NEAR(s.Yur, 1.76, 1e-12);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 1.0), 500.0, 1e-9);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 2.0), 880.0, 1e-9);
}

TEST(Cemented_Silt_Curve, Tri_Linear_Falling_And_Rising) {
  struct Case {
    double Pu_phi, Pu_c, A, kX;
  };
  for (const Case& c : {Case{1000, 500, 0.88, 2000}, Case{1000, 0, 2.83, 3500}}) {
    SCOPED_TRACE(c.kX);
    const Cemented_Silt_Curve s = fn_Cemented_Silt_Curve(c.Pu_phi, c.Pu_c, c.A, 24, c.kX, 100);
    ASSERT_EQ(s.i_Type, 2);
    const double Pm = 1.5 * c.Pu_phi + c.Pu_c, Pu = c.A * c.Pu_phi, m = (Pu - Pm) / 0.5;
    // The initial line meets the line through (ym, Pm) and (yu, Pu) between ym and yu.
    const double Ymu = (Pm - m * 0.4) / (c.kX - m);
    EXPECT_NEAR(s.Ymu, Ymu, 1e-12);
    EXPECT_GE(Ymu, 0.4);
    EXPECT_LT(Ymu, 0.9);
    EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.5 * Ymu), c.kX * 0.5 * Ymu, 1e-9);
    EXPECT_NEAR(fn_Cemented_Silt_p(s, Ymu), Pm + m * (Ymu - 0.4), 1e-9);
    const double y = 0.5 * (Ymu + 0.9);
    EXPECT_NEAR(fn_Cemented_Silt_p(s, y), Pm + m * (y - 0.4), 1e-9);
    EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.9), Pu, 1e-9);
    EXPECT_NEAR(fn_Cemented_Silt_p(s, 5.0), Pu, 1e-9);
  }
}

TEST(Cemented_Silt_Curve, Parabola_Between_The_Initial_Line_And_ym) {
  const Cemented_Silt_Curve s = fn_Cemented_Silt_Curve(1000, 500, 0.88, 24, 20000, 100);
  ASSERT_EQ(s.i_Type, 1);
  const double Pm = 2000, Pu = 880, m = (Pu - Pm) / 0.5;
  ASSERT_GT(s.yk, 0.0);
  ASSERT_LT(s.yk, 0.4);
  // The parabola leaves the initial line at yk, passes (ym, Pm) with the slope |m| of the straight
  // segment, which then falls to Pu at yu.
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.5 * s.yk), 20000 * 0.5 * s.yk, 1e-9);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, s.yk), 20000 * s.yk, 1e-6 * 20000 * s.yk);
  EXPECT_NEAR(s.Pk, 20000 * s.yk, 1e-9);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.4), Pm, 1e-9);
  const double h = 1e-7;
  EXPECT_NEAR((fn_Cemented_Silt_p(s, 0.4) - fn_Cemented_Silt_p(s, 0.4 - h)) / h, std::fabs(m), 1e-3 * std::fabs(m));
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.65), Pm + m * 0.25, 1e-9);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 0.9), Pu, 1e-9);
  EXPECT_NEAR(fn_Cemented_Silt_p(s, 3.0), Pu, 1e-9);
}

TEST(Cemented_Silt_Curve, No_Shape_Above_The_Ground_Surface_And_A_Zero_Curve_Without_Strength) {
  // Above the ground the parabola is not formed (yk = 2b); with a steep initial line no shape fits.
  EXPECT_EQ(fn_Cemented_Silt_Curve(1000, 500, 0.88, 24, 20000, -1.0).i_Type, 0);
  // No friction and no cohesion: a zero curve, whatever the initial slope.
  for (double kX : {0.0, 1000.0}) {
    const Cemented_Silt_Curve s = fn_Cemented_Silt_Curve(0, 0, 2.83, 24, kX, 0.0);
    EXPECT_EQ(s.i_Type, 3);
    EXPECT_EQ(fn_Cemented_Silt_p(s, 0.3), 0.0);
  }
}

// ---- The criterion routine ----------------------------------------------------------------------

// Cemented silt 0-360 in: c = 10 psi, phi = 35 deg, gamma' = 0.06 pci, default k = 500 + 90 pci.
void Lay_Out_Cemented_Silt(double c_top = 10.0, double phi = 35.0) {
  Lay_Out_Layers({{15, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {c_top, 10.0});
  Set_Column(Soil_Property_Profile.FrictionAngle, {phi, phi});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.06, 0.06});
  Lay_Out_Test_Pile();
}

// Resistance at a deflection from the hand resistances (level ground, static, b = 24 in).
double Expected_p(double zg, double X, double k, double c, double y) {
  const Hand_Friction h = Hand_Friction_Of(35, 0.06, 24, zg, X);
  const double A = fn_Reese_Sand_Chart_A(zg, 24, false);
  const Cemented_Silt_Curve s =
      fn_Cemented_Silt_Curve(std::min(h.p_st, h.p_sd), Hand_Cohesion(c, 0.06, 24, zg, X), A, 24, k * X, zg);
  return fn_Cemented_Silt_p(s, y);
}

TEST(Cemented_Silt_Routine, Secant_Moduli_With_The_Default_k) {
  Lay_Out_Cemented_Silt();
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 590.0 * 120.0, 1e-9);  // k X at zero deflection
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);                     // X = 0 at the ground surface
  EXPECT_EQ(Soil_Layer_Table.kLayerTop[1], 0.0);
  for (double y : {0.01, 0.3, 2.0}) {
    Set_Deflections(y);
    Compute_PY_All_Layers(2);
    for (int32_t i : {2, 5, 9}) {
      const double zg = (i - 1) * 30.0;
      EXPECT_NEAR(Node_Arrays.EsNode[i], Expected_p(zg, zg, 590.0, 10.0, y) / y, 1e-6 * Node_Arrays.EsNode[i])
          << i << " " << y;
    }
    EXPECT_GE(Node_Arrays.EsNode[1], 0.0);
    EXPECT_TRUE(std::isfinite(Node_Arrays.EsNode[1]));
  }
}

TEST(Cemented_Silt_Routine, Given_k_And_Equivalent_Depth) {
  // A top value alone gives a constant k and is copied to the bottom.
  Lay_Out_Cemented_Silt();
  Soil_Layer_Table.kLayerTop[1] = 200.0;
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Soil_Layer_Table.kLayerBottom[1], 200.0);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 200.0 * 120.0, 1e-9);

  // Below a clay layer the depth of resistance is the equivalent depth of the layer top plus the
  // depth into the layer; below a rock layer it is the depth below the ground surface.
  for (int32_t upper : {1, 11}) {
    SCOPED_TRACE(upper);
    Lay_Out_Layers({{upper, 0, 60}, {15, 60, 360}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {10, 10, 10, 10});
    Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0, 0});
    Set_Column(Soil_Property_Profile.FrictionAngle, {0, 0, 35, 35});
    Set_Column(Soil_Property_Profile.EffUnitWeight, {0.06, 0.06, 0.06, 0.06});
    Soil_Layer_Table.kLayerTop[2] = Soil_Layer_Table.kLayerBottom[2] = 300.0;
    Soil_Layer_Table.XLayerTopEquiv[2] = 25.0;
    Lay_Out_Test_Pile();
    Set_Deflections(0.0);
    Compute_PY_All_Layers(1);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_NEAR(Node_Arrays.EsNode[5], 300.0 * (upper == 1 ? 120.0 - 60.0 + 25.0 : 120.0), 1e-9);
  }
}

TEST(Cemented_Silt_Routine, Soil_Movement_Load_And_Multipliers) {
  Lay_Out_Cemented_Silt();
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.SoilMovementNode[i] = 0.1;
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  PY_Modifier_Table.PYModifierDepth[1] = 0.0, PY_Modifier_Table.PYModifierDepth[2] = 300.0;
  PY_Modifier_Table.PMultiplier[1] = PY_Modifier_Table.PMultiplier[2] = 0.7;
  PY_Modifier_Table.YMultiplier[1] = PY_Modifier_Table.YMultiplier[2] = 2.0;
  Set_Deflections(0.5);
  Compute_PY_All_Layers(1);
  // Relative deflection 0.4, divided by the y-multiplier before entering the curve.
  const double Es = 0.7 * Expected_p(120, 120, 590, 10, 0.2) / 0.4;
  EXPECT_NEAR(Node_Arrays.EsNode[5], Es, 1e-6 * Es);
  EXPECT_NEAR(Node_Arrays.LatLoadNode[5], 0.1 * Es, 1e-6 * Es);
}

TEST(Cemented_Silt_Routine, Numbered_Errors) {
  struct Case {
    const char* what;
    double c_top, c_bottom, phi, slope_deg;
    double ground;  // depth of the ground surface below the pile head
    int32_t status;
    const char* report_line;
  };
  const Case cases[] = {
      {"zero cohesion below the layer top", 10, -10, 35, 0, 0, 148,
       "Problem:  A negative or zero value of cohesion was input for Layer 1,"},
      {"zero friction angle", 10, 10, 0, 0, 0, 110,
       "Problem:  A negative or zero value was input for the friction angle for a silt."},
      {"slope steeper than the friction angle", 10, 10, 30, 31, 0, 223,
       "than the angle of friction for cemented silt for layer 1."},
      {"slope equal to the friction angle, no cohesion at the top", 0, 10, 30, 30, 0, 111,
       "curve using the criteria for silt for layer 1."},
      {"points above the ground surface", 10, 10, 35, 0, 40, 246,
       "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay_Out_Cemented_Silt(c.c_top, c.phi);
    Soil_Property_Profile.Cohesion[2] = c.c_bottom;
    Pile_Geometry.EffSlopeAngle = Pile_Geometry.GroundSlopeAngle = c.slope_deg * Deg;
    Pile_Geometry.XGroundSurface = c.ground;
    Set_Deflections(0.1);
    std::string messages;
    const std::string report = Capture_Report([&] {
      messages = Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
    });
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_TRUE(Contains(report, std::string(c.report_line) + "\n")) << report;
    EXPECT_TRUE(Contains(messages, std::string(c.report_line) + "\n")) << messages;
    if (c.status == 246) {
      EXPECT_TRUE(Contains(report, "\n**** Runtime Error No. 46 ****\n"));
      EXPECT_TRUE(Contains(report, Value_Line("Soil Layer Number", "           1")));
      EXPECT_TRUE(Contains(report, "Pu = A Pu,phi"));
      EXPECT_FALSE(Contains(report, "Equiv. depth of top of Layer"));
      EXPECT_FALSE(Contains(report, "Ground slope angle"));
    }
  }
  // The depth and strength line of error 48.
  Lay_Out_Cemented_Silt(10, 35);
  Soil_Property_Profile.Cohesion[2] = -10;
  const std::string report = Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); }); });
  // Cohesion falls from 10 to -10 psi over 360 in: 0 at 180 in, so node 7 at 180 in is the first.
  EXPECT_TRUE(Contains(report, "          Layer = 1, Depth = 180.000 in , c = 0.0000 psi \n")) << report;
}

TEST(Cemented_Silt_Routine, Zero_Cohesion_Accepted_At_The_Layer_Top) {
  Lay_Out_Cemented_Silt(0.0, 35.0);
  Set_Deflections(0.1);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);  // no friction at the surface and no cohesion: no resistance
  EXPECT_GT(Node_Arrays.EsNode[2], 0.0);
}

// At the ground surface the frictional resistance and the initial slope k X vanish, and with them the
// curve: just below the surface it is bounded by k X y and Pu = A Pu,phi, both going to zero with the
// depth. The cohesion alone (3 c b at the surface) is not reached there, whatever the pile width and
// the cohesion; the pairs below include those for which rounding used to pick the parabola.
TEST(Cemented_Silt_Routine, Curve_At_The_Ground_Surface_Is_The_Limit_Of_The_Curves_Below_It) {
  const double widths[] = {12, 18, 24, 30, 36, 42, 48, 60, 72};
  const double cohesions[] = {1, 3, 5, 7, 10, 13, 20, 30};
  for (double b : widths) {
    for (double c : cohesions) {
      SCOPED_TRACE("b = " + std::to_string(b) + " in, c = " + std::to_string(c) + " psi");
      Lay_Out_Cemented_Silt(c);
      Set_Column(Soil_Property_Profile.Cohesion, {c, c});
      Lay_Out_Test_Pile(b);
      const double ym = b / 60.0, yu = 3.0 * b / 80.0;
      // Just below the surface (1e-4 in): every resistance is a small fraction of 3 c b.
      const double zg = 1e-4, k = fn_Cemented_Silt_Default_k(c, 35.0, 0.06, false, i_Units_USCS);
      const Hand_Friction h = Hand_Friction_Of(35, 0.06, b, zg, zg);
      const Cemented_Silt_Curve below = fn_Cemented_Silt_Curve(
          std::min(h.p_st, h.p_sd), Hand_Cohesion(c, 0.06, b, zg, zg), fn_Reese_Sand_Chart_A(zg, b, false), b, k * zg, zg);
      for (double y : {0.5 * ym, ym, yu, 2.0 * yu})
        EXPECT_LT(std::fabs(fn_Cemented_Silt_p(below, y)), 1e-3 * 3 * c * b);

      // At the surface: a zero curve in the analysis and in print.
      for (double y : {0.5 * ym, ym, yu, 2.0 * yu}) {
        Set_Deflections(y);
        Compute_PY_All_Layers(2);
        ASSERT_EQ(Run_Status.ErrorStatus, 0);
        EXPECT_EQ(Node_Arrays.EsNode[1], 0.0) << y;
      }
      int32_t layer = 1;
      const Printed_Curve p = Print_Curve_At([](int32_t& a) { Compute_PY_Cemented_Silt(a); }, layer, 0.0);
      ASSERT_EQ(Run_Status.ErrorStatus, 0);
      EXPECT_TRUE(Contains(p.report, "This is a type 3 (bi-linear) curve with Yu < Yur.\n"));
      for (const std::string& l : Lines_Of(p.plot)) {
        if (l.find("Line 8(") != std::string::npos) {
          EXPECT_EQ(std::stod(l.substr(15, 15)), 0.0) << l;
        }
      }
    }
  }
}

TEST(Cemented_Silt_Routine, Printed_Curves_Of_Each_Type) {
  struct Case {
    double depth, k;
    int32_t type;
    const char* line;
  };
  // At 120 in the default k (590 pci) gives a parabola; a soft k of 1 pci a bi-linear curve.
  for (const Case& c : {Case{120.0, 0.0, 1, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."},
                        Case{120.0, 1.0, 3, "This is a type 3 (bi-linear) curve with Yu < Yur."}}) {
    SCOPED_TRACE(c.type);
    Lay_Out_Cemented_Silt();
    Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = c.k;
    int32_t layer = 1;
    const Printed_Curve p = Print_Curve_At([](int32_t& a) { Compute_PY_Cemented_Silt(a); }, layer, c.depth);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_TRUE(Contains(p.report, "\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\n"));
    EXPECT_TRUE(Contains(p.report, std::string(c.line) + "\n")) << p.report;
    EXPECT_TRUE(Contains(p.report, Value_Line("Angle of friction, phi", "      35.000 deg.")));
    EXPECT_TRUE(Contains(p.report, Value_Line("Undrained cohesion", "    1440.000 psf")));
    EXPECT_FALSE(Contains(p.report, "Direction of movement"));
    const auto rows = PY_Rows_Of(p.report);
    ASSERT_EQ(rows.size(), 17u);
    const double k = c.k > 0 ? c.k : 590.0;
    for (const auto& [y, pr] : rows) EXPECT_NEAR(pr, Expected_p(120, 120, k, 10, y), 2e-3 * (1 + pr)) << y;
    EXPECT_NEAR(rows[16].first, c.type == 1 ? 1.05 * 0.9 : 1.05 * rows[15].first * 15.0 / 15.0, 1e-4);
    EXPECT_TRUE(Contains(p.plot, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1\n"));
    EXPECT_TRUE(Contains(p.plot, "Line 8(17): y(in), p(lb/in), for cemented c-phi\n"));
  }
}

TEST(Cemented_Silt_Routine, Two_Directions_On_Sloping_Ground) {
  Lay_Out_Cemented_Silt();
  Option_Flags.b_CyclicLoading = true;
  Pile_Geometry.EffSlopeAngle = Pile_Geometry.GroundSlopeAngle = 10 * Deg;
  int32_t layer = 1;
  const Printed_Curve p = Print_Curve_At([](int32_t& a) { Compute_PY_Cemented_Silt(a); }, layer, 120.0, 2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Contains(p.report, "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt\n"));
  EXPECT_TRUE(Contains(p.report, "Direction of movement      =     Positive\n"));
  EXPECT_TRUE(Contains(p.report, "Direction of movement      =     Negative\n"));
  EXPECT_EQ(PY_Rows_Of(p.report).size(), 34u);
  EXPECT_TRUE(Contains(p.plot, "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(p.plot, "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2\n"));
  // Moving downhill (against the slope) the cohesive part is the larger.
  const auto lines = Lines_Of(p.report);
  std::vector<double> pu_c;
  for (const std::string& l : lines)
    if (l.rfind("Pu,c", 0) == 0) pu_c.push_back(std::stod(l.substr(57)));
  ASSERT_EQ(pu_c.size(), 2u);
  EXPECT_NEAR(pu_c[0], Hand_Cohesion(10, 0.06, 24, 120, 120, 1 / (1 + std::tan(10 * Deg))), 1e-3);
  EXPECT_NEAR(pu_c[1], std::min(9.0 * 240, Hand_Cohesion(10, 0.06, 24, 120, 120,
                                                         0.7071067811865476 * std::cos(10 * Deg) / std::cos(55 * Deg))),
              1e-3);
}

}  // namespace

namespace {

TEST(Cemented_Silt_Routine, Printed_Curve_In_SI) {
  // 0.6 m pile in cemented soil 0-12 m: c = 50 kPa, phi = 33 deg, gamma' = 9 kN/m^3, default k
  // 135723.6 + 16286.83 kN/m^3 (light soil), curve at 4 m.
  Lay_Out_Layers({{15, 0, 12}}, 10.0, i_Units_SI);
  Set_Column(Soil_Property_Profile.Cohesion, {50, 50});
  Set_Column(Soil_Property_Profile.FrictionAngle, {33, 33});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {9, 9});
  Pile_Mesh.NumNodes = 11;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * 1.0;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = 10.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 0.6;
  int32_t layer = 1;
  const Printed_Curve p = Print_Curve_At([](int32_t& a) { Compute_PY_Cemented_Silt(a); }, layer, 4.0);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Contains(p.report, Value_Line("Pile diameter", "     600.000 mm")));
  EXPECT_TRUE(Contains(p.report, Value_Line("k (interp. from input)", "  152010.430 kN/m3"))) << p.report;
  EXPECT_FALSE(Contains(p.report, "Average Effective Unit Weight"));  // US customary only
  EXPECT_TRUE(Contains(p.plot, "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(p.plot, "Line 8(3): y(m),  p(kN/m),  for cemented c-phi\n"));
  // Every printed resistance follows the hand resistances at zg = X = 4 m.
  const double phi = 33 * Deg, a = phi / 2, be = 45 * Deg + a, tb = std::tan(be);
  const double Ka = std::pow(std::tan(45 * Deg - a), 2);
  const double C1 = tb * (tb * tb * std::tan(a) + 0.4 * (std::tan(phi) * std::sin(be) * (1 / std::cos(a) + 1) - std::tan(a)));
  const double Pu_phi = std::min(9.0 * 4 * (C1 * 4 + (tb * tb - Ka) * 0.6),
                                 (std::pow(tb, 4) * (tb * tb + 0.4 * std::tan(phi)) - Ka) * 9.0 * 0.6 * 4);
  const double Pu_c = std::min(3 * 50 * 0.6 + 9.0 * 4 * 0.6 + 0.5 * 4 * 50, 9 * 50 * 0.6);
  const Cemented_Silt_Curve s =
      fn_Cemented_Silt_Curve(Pu_phi, Pu_c, fn_Reese_Sand_Chart_A(4, 0.6, false), 0.6, 152010.43 * 4, 4);
  for (const auto& [y, pr] : PY_Rows_Of(p.report)) EXPECT_NEAR(pr, fn_Cemented_Silt_p(s, y), 2e-3 * (1 + pr)) << y;
}

}  // namespace
