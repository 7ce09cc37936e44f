// Ultimate-resistance integrals and the layering correction against hand calculations: clay layers
// whose peak lateral load transfer is linear in depth (Simpson's rule and the trapezoids are exact),
// the equivalent depth as the root of the quadratic integral, and the report rows; a whole run of
// soft clay over sand whose printed integral and equivalent depth are worked in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/output.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "soil/soil_profile.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double B = 24.0;      // pile width, in
constexpr double Gamma = 0.02;  // effective unit weight, pci

void Lay_Out_Pile(double length) {
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = length;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = B;
}

// Soft clay (c from 4 psi at the top to 10 psi at the bottom) 0-120 in over stiff clay without free
// water (c = 10 psi) 120-240 in over `third` 240-400 in; the pile tip at 240 in. The strengths meet at
// the interface, so that every ordinate of the integrals lies on one layer's own law.
void Lay_Out_Clay_Profile(int32_t third = 10 /* WeakRock */, int32_t first = 1) {
  Lay_Out_Layers({{first, 0, 120}, {4, 120, 240}, {third, 240, 400}}, 240.0);
  Set_Column(Soil_Property_Profile.Cohesion, {4, 10, 10, 10, 10, 10});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {Gamma, Gamma, Gamma, Gamma, Gamma, Gamma});
  Lay_Out_Pile(240.0);
}

// Layer 1 with J = 0.5 and c = 4 + 0.05 z: pu = 3 c b + gamma z b + J z c = 288 + 6.08 z + 0.025 z^2,
// below 9 c b over the layer; Simpson's rule is exact for it. Its integral over 0..120 in:
constexpr double F1_Layer_1 = 288.0 * 120.0 + 3.04 * 120.0 * 120.0 + 0.025 * 120.0 * 120.0 * 120.0 / 3.0;  // 92736
// Stiff clay without free water, c = 10: pu = 3 c b + gamma z b + 0.5 z c = 720 + 5.48 z (below 2160).
double Stiff_Clay_pu(double z) { return 3 * 10.0 * B + Gamma * z * B + 0.5 * z * 10.0; }
// Depth z at which the stiff clay's integral 720 z + 2.74 z^2 reaches F.
double Stiff_Clay_Depth_For(double F) { return (-720.0 + std::sqrt(720.0 * 720.0 + 4.0 * 2.74 * F)) / (2.0 * 2.74); }

TEST(Layering_Correction, Equivalent_Depth_Of_A_Stiff_Clay_Under_Soft_Clay_By_Hand) {
  Lay_Out_Clay_Profile();
  Option_Flags.UseLayeringCorrection = true;
  std::string report = Capture_Report([] { Compute_Layering_Corrections(); });
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;

  EXPECT_NEAR(F1_Layer_1, 92736.0, 1e-9);
  EXPECT_NEAR(l.F1Integral[1], F1_Layer_1, 1e-9 * F1_Layer_1);
  EXPECT_NEAR(l.F0Integral[2], F1_Layer_1, 1e-9 * F1_Layer_1);

  // Equivalent depth of layer 2: 720 z + 2.74 z^2 = F0(2), z = 94.68 in.
  const double z = Stiff_Clay_Depth_For(F1_Layer_1);
  EXPECT_NEAR(z, 94.68, 0.01);
  EXPECT_LT(z, 120.0);  // the stronger clay reaches F0 above its physical depth
  EXPECT_NEAR(l.XLayerTopEquiv[2], z, 1e-3);

  // F1 of layer 2 from its equivalent depth: pu linear from z to z + 120.
  const double z2 = l.XLayerTopEquiv[2];
  const double F1_2 = 120.0 * (Stiff_Clay_pu(z2) + Stiff_Clay_pu(z2 + 120.0)) / 2.0;
  EXPECT_NEAR(l.F1Integral[2], F1_2, 1e-9 * F1_2);
  EXPECT_NEAR(l.F0Integral[3], F1_Layer_1 + F1_2, 1e-9 * F1_2);

  // The rock layer (at the tip) keeps its physical depth and is marked as rock in the report.
  EXPECT_EQ(l.XLayerTopEquiv[3], 240.0);
  EXPECT_TRUE(l.b_RockOrBelowRock[3]);
  EXPECT_FALSE(l.b_RockOrBelowRock[2]);
  EXPECT_NE(report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
  EXPECT_NE(report.find("-----  ----------  ----------  ----------  ----------  ----------  ----------"),
            std::string::npos);
  EXPECT_NE(report.find("  3       20.0000     20.0000      No          Yes         N.A.          N.A.    \n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  1          0.00        0.00      N.A.        No            0.00      92736.\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  2       10.0000      7.8903      No          No          92736."), std::string::npos) << report;
  EXPECT_NE(report.find("       non-liquefied sands, and cemented c-phi soil. "), std::string::npos);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

// The API sand wedge pst = gamma z (C1 z + C2 b) and flow psd = C3 gamma b d for friction angle phi:
// with alpha = phi/2, beta = 45 + phi/2, K0 = 0.4 and Ka = tan^2(45 - phi/2),
//   C1 = tan(beta) (tan^2(beta) tan(alpha) + K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) - tan(alpha))),
//   C2 = tan^2(beta) - Ka,  C3 = tan^4(beta) (tan^2(beta) + K0 tan(phi)) - Ka.
struct API_Sand_Coefficients {
  double C1, C2, C3;
};
API_Sand_Coefficients API_Sand_Coefficients_Of(double phi_deg) {
  const double pi = 3.14159265358979323846, deg = pi / 180.0;
  const double phi = phi_deg * deg, alpha = phi / 2, beta = 45 * deg + phi / 2;
  const double K0 = 0.4, Ka = std::pow(std::tan(45 * deg - phi / 2), 2), tb = std::tan(beta);
  const double C1 = tb * (tb * tb * std::tan(alpha) +
                          K0 * (std::tan(phi) * std::sin(beta) * (1 / std::cos(alpha) + 1) - std::tan(alpha)));
  return {C1, tb * tb - Ka, std::pow(tb, 4) * (tb * tb + K0 * std::tan(phi)) - Ka};
}

TEST(Layering_Correction, API_Sand_Under_Clay_Moves_Its_Flow_Depth_Toward_The_Physical_Depth) {
  // API sand (phi = 35 degrees) under the soft clay of the first test; the equivalent depth is worked
  // here by 1 cm trapezoids of pu = A min(gamma z (C1 z + C2 b), C3 gamma b d), A = max(0.9, 3 - 0.8 z/b),
  // with the flow depth d = max(z, (1 - |S/F0|) s_top) where S is the sum before the step.
  Lay_Out_Clay_Profile();
  Soil_Layer_Table.i_SoilLayer_py_Type[2] = 7;
  Set_Column(Soil_Property_Profile.FrictionAngle, {0, 0, 35, 35, 0, 0});
  Option_Flags.UseLayeringCorrection = true;
  static_cast<void>(Capture_Report([] { Compute_Layering_Corrections(); }));
  ASSERT_EQ(Run_Status.ErrorStatus, 0);

  const API_Sand_Coefficients k = API_Sand_Coefficients_Of(35.0);
  const double C1 = k.C1, C2 = k.C2, C3 = k.C3;
  const double F0 = F1_Layer_1, h = 0.01 / 0.0254, s_top = 120.0;
  const auto pu = [&](double z, double S) {
    const double d = std::max(z, std::max(0.0, (1.0 - std::fabs(S / F0)) * s_top));
    const double A = std::max(0.9, 3.0 - 0.8 * z / B);
    return A * std::min(Gamma * z * (C1 * z + C2 * B), C3 * Gamma * B * d);
  };
  double S = -F0, p_prev = 0.0, z_eq = -1.0;
  for (int k = 1; k < 100000 && z_eq < 0.0; ++k) {
    const double p = pu(k * h, S);
    const double S_new = S + (p_prev + p) * h / 2.0;
    if (S_new >= 0.0) z_eq = (k - 1) * h - h * S / (S_new - S);
    S = S_new;
    p_prev = p;
  }
  ASSERT_GT(z_eq, 0.0);
  EXPECT_NEAR(Soil_Layer_Table.XLayerTopEquiv[2], z_eq, 1e-9);
  // Sand has no resistance at the surface and gains it with depth squared: it needs more depth than
  // the clay above to carry the same integral, so its equivalent depth lies below its physical one.
  EXPECT_GT(z_eq, 120.0);
}

TEST(Layering_Correction, Option_Off_Keeps_Physical_Depths_Without_Report) {
  Lay_Out_Clay_Profile(6);
  Option_Flags.UseLayeringCorrection = false;
  const std::string report = Capture_Report([] { Compute_Layering_Corrections(); });
  EXPECT_TRUE(report.empty()) << report;
  EXPECT_EQ(Soil_Layer_Table.XLayerTopEquiv[2], 120.0);
  EXPECT_EQ(Soil_Layer_Table.XLayerTopEquiv[3], 240.0);
  EXPECT_GT(Soil_Layer_Table.F1Integral[1], 0.0);  // F1 of layer 1 is still computed
}

TEST(Layering_Correction, One_Layer_Has_Equivalent_Depth_Zero_And_No_Report) {
  Lay_Out_Layers({{1, 0, 400}}, 300.0);
  Lay_Out_Pile(300.0);
  Option_Flags.UseLayeringCorrection = true;
  Soil_Layer_Table.XLayerTopEquiv[1] = 7.0;
  const std::string report = Capture_Report([] { Compute_Layering_Corrections(); });
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(Soil_Layer_Table.XLayerTopEquiv[1], 0.0);
}

TEST(Layering_Correction, Same_Criterion_Stacks_The_Layer_Above_Unless_Asked_To_Correct) {
  // Two stiff clays without free water; the upper one has the same law as the soft clay above (J = 0.5).
  Lay_Out_Clay_Profile(10, 4);
  Option_Flags.UseLayeringCorrection = true;
  const std::string report = Capture_Report([] { Compute_Layering_Corrections(); });
  EXPECT_EQ(Soil_Layer_Table.XLayerTopEquiv[2], 120.0);  // 0 + the upper layer's thickness
  EXPECT_TRUE(Soil_Layer_Table.b_SameTypeAsLayerAbove[2]);
  EXPECT_NE(report.find("  2       10.0000     10.0000      Yes         No      "), std::string::npos) << report;

  // Asked to correct soils of the same type too: the depth where the lower clay carries F1(1).
  Option_Flags.UseinSoilsofSameType = true;
  static_cast<void>(Capture_Report([] { Compute_Layering_Corrections(); }));
  EXPECT_NEAR(Soil_Layer_Table.XLayerTopEquiv[2], Stiff_Clay_Depth_For(F1_Layer_1), 1e-3);
}

TEST(Layering_Correction, Layers_At_Or_Below_The_Tip_And_Uncorrected_Criteria_Keep_Physical_Depth) {
  // Liquefied sand as layer 2 keeps its depth but its F1 enters F0 of layer 3; layer 4 starts at the tip.
  Lay_Out_Layers({{1, 0, 120}, {8, 120, 180}, {4, 180, 300}, {4, 300, 400}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {4, 4, 0, 0, 10, 10, 10, 10});
  Soil_Property_Profile.SPTBlowcount.Fill(0.0);
  Set_Column(Soil_Property_Profile.EffUnitWeight, {Gamma, Gamma, Gamma, Gamma, Gamma, Gamma, Gamma, Gamma});
  Lay_Out_Pile(300.0);
  Option_Flags.UseLayeringCorrection = true;
  static_cast<void>(Capture_Report([] { Compute_Layering_Corrections(); }));
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  EXPECT_EQ(l.XLayerTopEquiv[2], 120.0);
  EXPECT_GT(l.F1Integral[2], 0.0);
  EXPECT_NEAR(l.F0Integral[3], l.F1Integral[1] + l.F1Integral[2], 1e-9 * l.F0Integral[3]);
  EXPECT_EQ(l.XLayerTopEquiv[4], 300.0);
  EXPECT_EQ(l.F1Integral[4], 0.0);
}

// Loess (qc = 50 psi) over the stiff clay: pu = 0.409 qc b / (1 + 0.24 ln N), with qc scaled linearly
// from one half at the pile head to full at 2 b = 48 in, as in the loess curve. The scaling averages
// 0.75 over 0..48 in, so the integral over 120 in is 0.409 qc b (72 + 0.75 48) / (1 + 0.24 ln N)
// (the kink at 48 in falls on a Simpson node). Static loading is one cycle, as in the loess curve.
TEST(Layering_Correction, Loess_Carries_Its_Resistance_Into_The_Layers_Below) {
  struct Case {
    const char* what;
    bool cyclic;
    double cycles, divisor;
  };
  const Case cases[] = {
      {"static loading (no cycles given)", false, 0.0, 1.0},
      {"cyclic loading, 5 cycles", true, 5.0, 1.0 + 0.24 * std::log(5.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay_Out_Clay_Profile(10, 14);
    Set_Column(Soil_Property_Profile.ConeTipResistance, {50, 50});
    Option_Flags.UseLayeringCorrection = true;
    Option_Flags.b_CyclicLoading = c.cyclic;
    Run_Options.NumCycles = c.cycles;
    static_cast<void>(Capture_Report([] { Compute_Layering_Corrections(); }));
    const double F1 = 0.409 * 50.0 * B * (72.0 + 0.75 * 48.0) / c.divisor;
    EXPECT_NEAR(Soil_Layer_Table.F1Integral[1], F1, 1e-9 * F1);
    EXPECT_NEAR(Soil_Layer_Table.XLayerTopEquiv[2], Stiff_Clay_Depth_For(F1), 1e-3);
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
  }
}

TEST(Layering_Correction, Sand_Without_Friction_Angle_Is_Input_Data_Error_10) {
  struct Case {
    int32_t code;
    int32_t status;
  };
  for (const Case c : {Case{6, 108}, Case{7, 101}, Case{15, 110}}) {
    Lay_Out_Layers({{1, 0, 120}, {c.code, 120, 240}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {4, 4, 0, 0});
    Set_Column(Soil_Property_Profile.EffUnitWeight, {Gamma, Gamma, Gamma, Gamma});
    Lay_Out_Pile(300.0);
    Option_Flags.UseLayeringCorrection = true;
    const std::string report = Capture_Report([] { Compute_Layering_Corrections(); });
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_NE(report.find("**** Input Data Error No. 10 ****"), std::string::npos);
    EXPECT_NE(report.find("          Layer =          2"), std::string::npos) << report;
    EXPECT_EQ(Soil_Layer_Table.XLayerTopEquiv[2], 120.0);
    // The report is still written.
    EXPECT_NE(report.find("Layering Correction Equivalent Depths"), std::string::npos);
  }
}

// ---- A whole run: soft clay over sand ----------------------------------------------------------

// The cells of the rows of the printed table of equivalent depths, one row per layer.
std::vector<std::vector<std::string>> Layering_Table_Rows(const std::string& report) {
  std::vector<std::vector<std::string>> rows;
  const std::string rule = "-----  ----------  ----------  ----------  ----------  ----------  ----------\n";
  const std::size_t at = report.find(rule);
  if (at == std::string::npos) return rows;
  for (const std::string& line : Lines_Of(report.substr(at + rule.size()))) {
    if (line.empty()) break;
    std::istringstream cells(line);
    std::vector<std::string> row;
    for (std::string cell; cells >> cell;) row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

// Soft clay 0-40 ft over API sand 40-100 ft on a 24-in pile 80 ft long (tests/data/soil). The clay has
// c = 720 psf = 5 psi and gamma' = 36 pcf = 1/48 pci, and J = 0.5, so that
//   Np = 3 + gamma' z / c + J z / b = 3 + z/240 + z/48 = 3 + z/40   (z in inches),
// which reaches 9 at z = 240 in (20 ft); below it pu = 9 c b = 9 * 5 * 24 = 1080 lb/in. With c b = 120 lb/in:
//   0-240 in:   integral of 120 (3 + z/40) = 120 (3 * 240 + 240^2 / 80) = 120 (720 + 720) = 172800 lb
//   240-480 in: 1080 * 240                                                               = 259200 lb
//   F1 of the clay                                                                       = 432000 lb
// (without the cap 9 c b the integral would be 120 (3 * 480 + 480^2 / 80) = 518400 lb). Simpson's rule
// over 100 panels of 4.8 in is exact here: pu is linear on each piece and the kink at 240 in is node
// 50, the end of a pair of panels.
//
// The sand (phi = 35 degrees, gamma' = 1/48 pci) takes the depth z at which its own integral of
// pu = A gamma' z (C1 z + C2 b) reaches F0 = 432000 lb; the wedge governs because the flow term uses a
// depth d >= z and C1 z + C2 b <= C3 b as long as z <= (C3 - C2) b / C1 = 407 in. A = 3 - 0.8 z/b down
// to z = 2.625 b = 63 in and 0.9 below, so the integral is, in closed form,
//   z <= 63: gamma' (C1 z^3 + 1.5 C2 b z^2 - 0.2 C1 z^4 / b - (0.8/3) C2 z^3)
//   z >  63: its value at 63 + 0.9 gamma' (C1 (z^3 - 63^3) / 3 + C2 b (z^2 - 63^2) / 2),
// solved here by bisection: z = 271.204 in = 22.6004 ft. The run integrates by 1 cm trapezoids, which
// differ from the closed form by about h^2/12 (pu'(z) - pu'(0)) = 0.4 lb, or 1e-5 ft of depth.
TEST(Layering_Correction, Soft_Clay_Over_Sand_Run_Prints_The_Capped_Clay_Integral_And_The_Sand_Depth) {
  const Run_Result r =
      Run_File(std::filesystem::path(TAVRI_TEST_DATA) / "soil" / "layering_soft_clay_over_api_sand.in");
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<std::vector<std::string>> rows = Layering_Table_Rows(r.report);
  ASSERT_EQ(rows.size(), 2u) << r.report;
  ASSERT_EQ(rows[0].size(), 7u) << r.report;
  ASSERT_EQ(rows[1].size(), 7u) << r.report;

  const double F1_clay = 120.0 * (3.0 * 240.0 + 240.0 * 240.0 / 80.0) + 9.0 * 5.0 * 24.0 * 240.0;
  EXPECT_EQ(F1_clay, 432000.0);
  // Row 1: layer, top, equivalent top, same type, rock, F0, F1; F1 printed to the pound.
  EXPECT_EQ(rows[0][0], "1");
  EXPECT_NEAR(std::stod(rows[0][5]), 0.0, 1e-12);
  EXPECT_NEAR(std::stod(rows[0][6]), F1_clay, 0.5);
  // Row 2: F0 of the sand is F1 of the clay; the sand is the last layer and has no F1.
  EXPECT_EQ(rows[1][0], "2");
  EXPECT_NEAR(std::stod(rows[1][1]), 40.0, 5e-5);
  EXPECT_NEAR(std::stod(rows[1][5]), F1_clay, 0.5);
  EXPECT_EQ(rows[1][6], "N.A.");

  const double b = 24.0, gamma = 36.0 / 1728.0, zk = 2.625 * b;
  const API_Sand_Coefficients k = API_Sand_Coefficients_Of(35.0);
  EXPECT_LT(271.3, (k.C3 - k.C2) * b / k.C1);  // the wedge governs down to the equivalent depth
  const auto integral_to = [&](double z) {
    const auto upper = [&](double t) {  // A = 3 - 0.8 t / b
      return gamma * (k.C1 * t * t * t + 1.5 * k.C2 * b * t * t - 0.2 * k.C1 * t * t * t * t / b -
                      0.8 / 3.0 * k.C2 * t * t * t);
    };
    if (z <= zk) return upper(z);
    return upper(zk) + 0.9 * gamma * (k.C1 * (z * z * z - zk * zk * zk) / 3.0 + k.C2 * b * (z * z - zk * zk) / 2.0);
  };
  double lo = 0.0, hi = 480.0;
  for (int i = 0; i < 100; ++i) (integral_to(0.5 * (lo + hi)) < F1_clay ? lo : hi) = 0.5 * (lo + hi);
  EXPECT_NEAR(lo / 12.0, 22.6004, 5e-5);
  // Printed in feet with four decimals.
  EXPECT_NEAR(std::stod(rows[1][2]), lo / 12.0, 1e-4);
}

TEST(Ultimate_Resistance, User_Curves_Ending_At_100_And_300_Give_24000_Over_Ten_Feet) {
  Lay_Out_Layers({{17, 0, 120}}, 300.0);
  Set_Column(Soil_Property_Profile.EffUnitWeight, {Gamma, Gamma});
  Lay_Out_Pile(300.0);
  User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  u.UserPYCurveDepth[1] = 0.0;
  u.UserPYCurveDepth[2] = 120.0;
  u.NumUserPYPoints[1] = u.NumUserPYPoints[2] = 2;
  u.UserPYp(1, 2) = 100.0;
  u.UserPYp(2, 2) = 300.0;
  Compute_F1_First_Layer();
  EXPECT_NEAR(Soil_Layer_Table.F1Integral[1], 24000.0, 1e-8);
}

TEST(Ultimate_Resistance, Rock_Layer_Gives_Zero_And_Integral_Stops_At_The_Pile_Tip) {
  Lay_Out_Layers({{1, 0, 120}, {10, 120, 400}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {4, 100, 100, 100});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {Gamma, Gamma, Gamma, Gamma});
  Lay_Out_Pile(300.0);
  Soil_Layer_Table.XLayerTopEquiv[2] = 0.0;
  Compute_F1(2);
  EXPECT_EQ(Soil_Layer_Table.F1Integral[2], 0.0);
  // A stiff clay layer reaching below the tip: the integral stops at 300 in. With c = 100 psi and the
  // equivalent top depth 0, the linear branch 3 c b + gamma z b + 0.5 z c governs for z = 0..180 in.
  Soil_Layer_Table.i_SoilLayer_py_Type[2] = 4;
  Compute_F1(2);
  const auto pu = [](double z) { return 3 * 100.0 * B + Gamma * z * B + 0.5 * z * 100.0; };
  EXPECT_NEAR(Soil_Layer_Table.F1Integral[2], 180.0 * (pu(0) + pu(180)) / 2.0, 1e-6);
}

TEST(Ultimate_Resistance, Liquefied_Sand_Scales_Depth_By_Unit_Weight_Only_Below_Layer_One) {
  // SI: 1 m pile, gamma' = 8 kN/m3, liquefied sand 0-5 m as layer 1 and as layer 2 under 0 m of soil.
  const auto pu = [](double d) {  // Pd = 5.6 at 1 m; p150 capped at 15 kN/m
    const double t = d + 1.0;
    const double p150 = 3e-7 * std::pow(t, 6.05) * std::pow(420.0 * std::pow(t, 0.11), 2.85 * std::pow(t, -0.41));
    return 5.6 * std::min(15.0, p150);
  };
  const auto integral = [&](double scale) {  // Simpson's rule over 100 panels of 5 cm
    double sum = pu(0.0) + pu(5.0 * scale);
    for (int i = 1; i < 100; ++i) sum += (i % 2 ? 4.0 : 2.0) * pu(i * 0.05 * scale);
    return 0.05 / 3.0 * sum;
  };
  for (int32_t layer : {1, 2}) {
    if (layer == 1) Lay_Out_Layers({{8, 0, 5}}, 10.0, 2);
    else Lay_Out_Layers({{1, 0, 0}, {8, 0, 5}}, 10.0, 2);
    for (int32_t r = 1; r <= 2 * layer; ++r) Soil_Property_Profile.EffUnitWeight[r] = 8.0;
    Pile_Station_Table.NumStations = 2;
    Pile_Station_Table.XStation[2] = 10.0;
    Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 1.0;
    if (layer == 1) Compute_F1_First_Layer();
    else Soil_Layer_Table.XLayerTopEquiv[2] = 0.0, Compute_F1(2);
    const double expected = integral(layer == 1 ? 1.0 : 0.8);
    EXPECT_NEAR(Soil_Layer_Table.F1Integral[layer], expected, 1e-10 * expected) << layer;
  }
}

}  // namespace
