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

// ---- The criterion routine on a pile -------------------------------------------------------------

#include "engine/state/soil.h"
#include "engine/state/pile_geometry.h"
#include "soil/py/py.h"
#include "py_criterion_fixture.h"

namespace {

using namespace tavri_test;

void Lay_Out_API_Sand(double phi_deg = 35.0, double k = 150.0) {
  Lay_Out_Layers({{7, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.FrictionAngle, {phi_deg, phi_deg});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.036, 0.036});
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = k;
  Lay_Out_Test_Pile();
}

TEST(API_Sand_Routine, Secant_Modulus_At_A_Node) {
  Lay_Out_API_Sand();
  Set_Deflections(0.05);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 3 at 60 in: shallow form, A = 3 - 0.8*60/24 = 1, kx = 150*60 = 9000.
  const Published P = Published_C(35 * Deg);
  const double pu = (P.C1 * 60 + P.C2 * 24) * 0.036 * 60;
  EXPECT_NEAR(Node_Arrays.EsNode[3], pu * std::tanh(9000.0 * 0.05 / pu) / 0.05, 1e-6);
  // At the ground surface no resistance.
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[3], 9000.0, 1e-9);
}

TEST(API_Sand_Routine, Default_Modulus_Zeroes_The_Layer_Values) {
  Lay_Out_API_Sand(35.0, 0.0);
  Soil_Layer_Table.kLayerBottom[1] = 200.0;
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Soil_Layer_Table.kLayerTop[1], 0.0);
  EXPECT_EQ(Soil_Layer_Table.kLayerBottom[1], 0.0);
  // gamma' = 0.036 pci is submerged sand: k = ((0.0166 phi - 1.55262) phi + 58.42955) phi - 769.18353.
  const double k = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;
  EXPECT_NEAR(Node_Arrays.EsNode[3], k * 60.0, 1e-6);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3030], 0);
  Lay_Out_API_Sand(45.0, 0.0);
  Compute_PY_All_Layers(1);
  EXPECT_GT(Warning_Register.WarningOccurrences[3030], 0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[303], 0);
}

TEST(API_Sand_Routine, Zero_Friction_Below_The_First_Point_Is_Input_Error_1) {
  Lay_Out_API_Sand(0.0);
  std::string msgs;
  const std::string report = Capture_Report([&] {
    msgs = Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 101);
  EXPECT_TRUE(Contains(report, "curve using the API sand criteria for layer 1."));
  EXPECT_TRUE(Contains(msgs, "**** Input Data Error No. 1 ****"));
  EXPECT_GT(Warning_Register.WarningOccurrences[303], 0);
}

TEST(API_Sand_Routine, Slope_Steeper_Than_Friction_Is_Input_Error_2) {
  Lay_Out_API_Sand(30.0);
  Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffSlopeAngle = 32 * Deg;
  const std::string report = Capture_Report([] {
    Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 102);
  EXPECT_TRUE(Contains(report, "In this case, for layer 1 the ground slope angle is 32.00 degrees ")) << report;
  EXPECT_TRUE(Contains(report, "and is greater than the friction angle of 30.00 degrees. "));
}

TEST(API_Sand_Routine, Printed_Curve_Spacing_And_Last_Point) {
  Lay_Out_API_Sand();
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_API_Sand(a); }, layer, 60.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  const Published P = Published_C(35 * Deg);
  const double pu = (P.C1 * 60 + P.C2 * 24) * 0.036 * 60;
  // Last point at 2 pi A pu / kx with p = A pu tanh(2 pi).
  const double y17 = 2.0 * std::acos(-1.0) * pu / 9000.0;
  EXPECT_TRUE(Contains(c.report, PY_Row(y17, pu * std::tanh(2.0 * std::acos(-1.0))))) << c.report;
  EXPECT_TRUE(Contains(c.report, "This p-y curve is computed using the equivalent depth."));
  EXPECT_TRUE(Contains(c.plot, "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for API sand\n"));
}

}  // namespace

namespace {

using namespace tavri_test;

TEST(API_Sand_Routine, Soil_Movement_Load_And_Cyclic_A) {
  Lay_Out_API_Sand();
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 10;
  Option_Flags.UseSoilMovementALL = true;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.SoilMovementNode[i] = -0.05;
  Set_Deflections(0.05);
  Compute_PY_All_Layers(2);
  // Relative deflection 0.1 in, A = 0.9.
  const Published P = Published_C(35 * Deg);
  const double pu = (P.C1 * 60 + P.C2 * 24) * 0.036 * 60;
  EXPECT_NEAR(Node_Arrays.EsNode[3], 0.9 * pu * std::tanh(9000.0 * 0.1 / (0.9 * pu)) / 0.1, 1e-6);
  EXPECT_NEAR(Node_Arrays.LatLoadNode[3], Node_Arrays.EsNode[3] * -0.05, 1e-9);
}

}  // namespace

namespace {

using namespace tavri_test;

// Under a small head load the API sand curve stays on its initial line k x: the head deflection is
// that of a pile in a modulus growing linearly with depth.
TEST(API_Sand_Whole_Run, Small_Load_Follows_The_Linearly_Growing_Modulus) {
  std::string log;
  const double y = Run_Head_Deflection("1\n7 0.0 90.0\n62.208 35 100\n62.208 35 100\n", 100.0, &log);
  EXPECT_NEAR(y, Head_Deflection_Linear_Modulus(100.0, 100.0), 0.01 * Head_Deflection_Linear_Modulus(100.0, 100.0))
      << log;
}

}  // namespace
