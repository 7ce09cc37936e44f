// Liquefied sand and hybrid liquefied sand criteria against their published forms, computed here:
//   liquefied sand (Rollins et al. 2005), y in mm, p in kN/m, t = zn + 1:
//     A = 3e-7 t^6.05, B = 2.8 t^0.11, C = 2.85 t^-0.41, p = Pd A (B y)^C <= Pd min(A (150 B)^C, 15),
//     Pd = 3.81 ln b + 5.6 above b = 0.3 m, b / 0.3 below; zn = zg below layer 1 scaled by gamma'/10;
//   hybrid: the lower of that dilative curve and 0.5 pu_r (y / y50)^(1/3) (pu_r beyond 8 y50), with
//     pu_r = min(Sr b (3 + gamma' z / Sr + 0.5 z / b), 9 Sr b), y50 = 2.5 eps50 b.
// Both criteria work in SI internally: a US customary run of the same soil gives the same curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "soil/py/liquefied_sand_curves.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "../soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double In = 0.0254;                 // m per inch
constexpr double Gamma_US = 271.4471312;      // kN/m3 per pci

struct Rollins {
  double A, B, C;
};
Rollins Rollins_At(double zn) {
  const double t = zn + 1.0;
  return {3e-7 * std::pow(t, 6.05), 2.8 * std::pow(t, 0.11), 2.85 * std::pow(t, -0.41)};
}

// Liquefied sand, kN/m at y in metres.
double Liq_p(double bm, double zn, double y_m) {
  const Rollins r = Rollins_At(zn);
  const double Pd = bm > 0.3 ? 3.81 * std::log(bm) + 5.6 : bm / 0.3;
  const double cap = Pd * std::min(15.0, r.A * std::pow(150.0 * r.B, r.C));
  return std::min(cap, Pd * r.A * std::pow(r.B * y_m * 1000.0, r.C));
}

// Soil in SI (m, kN/m3, kPa) laid out in the run's units: `layers` liquefied layers of code `code`
// stacked from the ground surface at the pile head, each `t` m thick; pile 20 m, width bm; nodes every
// 1 m (21 nodes).
void Lay_Out(int32_t iunits, int32_t code, double bm, double gamma, int32_t layers = 1, double t = 20.0) {
  const double L = iunits == 1 ? 1.0 / In : 1.0;  // internal length per metre
  const double G = iunits == 1 ? 1.0 / Gamma_US : 1.0;
  if (layers == 1) Lay_Out_Layers({{code, 0, t * L}}, 20.0 * L, iunits);
  else Lay_Out_Layers({{code, 0, t * L}, {code, t * L, 2 * t * L}}, 20.0 * L, iunits);
  for (int32_t r = 1; r <= 2 * layers; ++r) Soil_Property_Profile.EffUnitWeight[r] = gamma * G;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = 20.0 * L;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = bm * L;
  Pile_Mesh.NumNodes = 21;
  Pile_Mesh.IncrementLength = L;
  for (int32_t i = 1; i <= 21; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * L;
}

// Secant modulus of node i after one pass with every node deflected by y (internal units).
double Es_At(int32_t i, double y) {
  for (int32_t n = 1; n <= 21; ++n) Node_Arrays.YNode[n] = y;
  Assign_Nodes_To_Layers(21);
  Compute_PY_All_Layers(2);
  return Node_Arrays.EsNode[i];
}

// ---- Liquefied sand ----------------------------------------------------------------------------

TEST(Liquefied_Sand, Secant_Moduli_Follow_The_Rollins_Curve_And_Its_Cap) {
  Lay_Out(2, 8, 0.6, 8.0);
  for (int32_t node : {1, 3, 9, 21}) {  // zg = 0, 2, 8 (capped) and 20 m
    const double zg = node - 1.0;
    for (double y : {0.001, 0.01, 0.05, 0.15, 0.3}) {
      const double p = Liq_p(0.6, zg, y);
      EXPECT_NEAR(Es_At(node, y), p / y, 1e-10 * p / y) << zg << " " << y;
    }
    // At zero deflection: the secant at 1 mm, where the curve itself gives no stiffness.
    const double p1 = Liq_p(0.6, zg, 0.001);
    EXPECT_NEAR(Es_At(node, 0.0), p1 / 0.001, 1e-10 * p1 / 0.001) << zg;
    EXPECT_GT(Es_At(node, 0.0), 0.0);
  }
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Liquefied_Sand, Curve_Coefficients_And_Diameter_Factor) {
  const Liquefied_Sand_Curve s0 = fn_Liquefied_Sand_Curve(1.0, 0.0);
  EXPECT_DOUBLE_EQ(s0.A, 3e-7);
  EXPECT_DOUBLE_EQ(s0.B, 2.8);
  EXPECT_DOUBLE_EQ(s0.C, 2.85);
  EXPECT_DOUBLE_EQ(s0.Pd, 5.6);
  EXPECT_FALSE(s0.b_Capped);
  EXPECT_EQ(s0.yu_mm, 150.0);
  EXPECT_DOUBLE_EQ(fn_Liquefied_Sand_Curve(0.3, 0.0).Pd, 1.0);
  EXPECT_DOUBLE_EQ(fn_Liquefied_Sand_Curve(0.15, 0.0).Pd, 0.5);
  // Deep enough that A (150 B)^C exceeds 15 kN/m: capped where A (B yu)^C = 15, before 150 mm.
  const Liquefied_Sand_Curve s = fn_Liquefied_Sand_Curve(1.0, 8.0);
  const Rollins r = Rollins_At(8.0);
  ASSERT_GT(r.A * std::pow(150.0 * r.B, r.C), 15.0);
  EXPECT_TRUE(s.b_Capped);
  EXPECT_LT(s.yu_mm, 150.0);
  EXPECT_NEAR(r.A * std::pow(r.B * s.yu_mm, r.C), 15.0, 1e-9);
  EXPECT_NEAR(fn_Liquefied_Sand_p_SI(s, 0.2), 5.6 * 15.0, 1e-12);
}

TEST(Liquefied_Sand, Below_Layer_One_The_Depth_Is_The_Vertical_Stress_Over_10_kN_m3) {
  Lay_Out(2, 8, 1.0, 8.0, 2, 5.0);  // layers 0-5 m and 5-10 m, gamma' = 8
  const double zn = 7.0 * 8.0 / 10.0;   // node 8 at 7 m lies in layer 2
  const double p = Liq_p(1.0, zn, 0.05);
  EXPECT_NEAR(Es_At(8, 0.05), p / 0.05, 1e-10 * p / 0.05);
}

TEST(Liquefied_Sand, US_Customary_And_SI_Runs_Give_The_Same_Curve) {
  for (int32_t layers : {1, 2}) {
    double es[2][5];
    const double y_m[5] = {0.0, 0.002, 0.02, 0.1, 0.4};  // zero deflection takes the same reference
    for (int32_t u : {1, 2}) {
      Lay_Out(u, 8, 0.9, 9.0, layers, layers == 1 ? 20.0 : 4.0);
      for (int m = 0; m < 5; ++m) es[u - 1][m] = Es_At(12, u == 1 ? y_m[m] / In : y_m[m]);
    }
    // Es in psi = Es in kPa times (lb/in per kN/m) times (m per in).
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(es[0][m], es[1][m] * 5.710147152 * In, 1e-5 * es[0][m]) << layers << m;
  }
}

TEST(Liquefied_Sand, Printed_Curve_Of_A_Deeper_Layer_In_SI) {
  Lay_Out(2, 8, 1.0, 8.0, 2, 5.0);
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.NumPYOutputDepths = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 7.0;
  PY_Output_Depth_Table.XPYOutputDepth[1] = 7.0;
  Node_Arrays.XNode[1] = Node_Arrays.XNodeVertical[1] = 7.0;
  // The printed curve reaches the largest computed deflection, here twice its last point.
  const double yu = fn_Liquefied_Sand_Curve(1.0, 5.6).yu_mm / 1000.0;
  PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 1;
  PY_Output_Depth_Table.PYOutputMaxDeflection[1] = 2.0 * 1.05 * yu;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 2;
  std::string plot;
  const std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Liquefied_Sand(layer); });
  });
  EXPECT_EQ(report.rfind("\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n", 0), 0u) << report;
  EXPECT_NE(report.find("Normalized depth below ground surface in meters*       =        5.600 m\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("The depth of the p-y curve was equated to the initial vertical stress divided \n"
                        "by 10 kN/m3, as recommended by Rollins, et al. (2005)\n"),
            std::string::npos);
  EXPECT_EQ(report.find("NOTE: The normalized depth"), std::string::npos);  // 5.6 m is within 6 m
  // zn = 5.6 m: capped, so the points lie at yu/15 steps and the last at 1.05 yu, all stretched by 2.
  ASSERT_TRUE(fn_Liquefied_Sand_Curve(1.0, 5.6).b_Capped);
  EXPECT_NE(plot.find(fn_Format_Exponent(2.0 * yu / 15.0, 15, 7) +
                      fn_Format_Exponent(Liq_p(1.0, 5.6, 2.0 * yu / 15.0), 15, 7)),
            std::string::npos)
      << plot;
  EXPECT_NE(plot.find(fn_Format_Exponent(2.1 * yu, 15, 7) + fn_Format_Exponent(5.6 * 15.0, 15, 7)),
            std::string::npos);
  EXPECT_NE(plot.find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1\n"), std::string::npos);
  EXPECT_NE(plot.find("Line 8(17): y(m),  p(kN/m),  for liquefied sand\n"), std::string::npos);
}

// ---- Hybrid liquefied sand ---------------------------------------------------------------------

TEST(Hybrid_Liquefied_Sand, Residual_Strength_And_Eps50_From_The_Blow_Count) {
  EXPECT_EQ(fn_Residual_Strength_psf(4.9), 0.0);
  EXPECT_NEAR(fn_Residual_Strength_psf(5.0), 87.93, 0.005);
  EXPECT_NEAR(fn_Residual_Strength_psf(16.0), 742.485, 0.001);
  EXPECT_NEAR(fn_Residual_Strength_psf(30.0), 742.485, 0.001);
  for (double N : {0.0, 5.0, 10.0, 20.0, 40.0}) {
    const double e = fn_Hybrid_Default_E50(N);
    EXPECT_GE(e, 0.0005);
    EXPECT_LE(e, 0.05);
  }
  EXPECT_NEAR(fn_Hybrid_Default_E50(10.0), 0.1537 * std::exp(-2.29), 1e-15);
}

// Hybrid curve at depth zg (m) below the pile head at the ground, layer 1, written out here.
double Hybrid_p(double bm, double zg, double gamma, double Sr, double eps50, double y) {
  const double pu_r = std::min(Sr * bm * (3.0 + gamma * zg / Sr + 0.5 * zg / bm), 9.0 * Sr * bm);
  const double y50 = 2.5 * eps50 * bm;
  const double r = y >= 8.0 * y50 ? pu_r : 0.5 * pu_r * std::cbrt(y / y50);
  const Rollins c = Rollins_At(zg);
  const double Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
  const double d = std::min(Pd * std::min(15.0, c.A * std::pow(150.0 * c.B, c.C)), Pd * c.A * std::pow(1000.0 * c.B * y, c.C));
  return std::min(r, d);
}

void Lay_Out_Hybrid(int32_t iunits, double Sr_kPa, double eps50, double N = 0.0) {
  Lay_Out(iunits, 9, 1.0, 8.0);
  Set_Column(Soil_Property_Profile.ResidualStrength,
             {iunits == 1 ? Sr_kPa * 20.8854351212083 / 144.0 : Sr_kPa, iunits == 1 ? Sr_kPa * 20.8854351212083 / 144.0 : Sr_kPa});
  Set_Column(Soil_Property_Profile.Epsilon50, {eps50, eps50});
  Set_Column(Soil_Property_Profile.SPTBlowcount, {N, N});
}

TEST(Hybrid_Liquefied_Sand, Secant_Moduli_Are_The_Lower_Of_The_Two_Curves) {
  Lay_Out_Hybrid(2, 10.0, 0.02);
  for (int32_t node : {1, 3, 11}) {
    const double zg = node - 1.0;
    for (double y : {0.001, 0.02, 0.1, 0.5}) {
      const double p = Hybrid_p(1.0, zg, 8.0, 10.0, 0.02, y);
      EXPECT_NEAR(Es_At(node, y), p / y, 1e-10 * p / y) << zg << " " << y;
    }
    const double p1 = Hybrid_p(1.0, zg, 8.0, 10.0, 0.02, 0.001);  // zero deflection: the secant at 1 mm
    EXPECT_NEAR(Es_At(node, 0.0), p1 / 0.001, 1e-10 * p1 / 0.001) << zg;
    EXPECT_GT(Es_At(node, 0.0), 0.0);
  }
  // No residual strength given and N below 5: no resistance at all, also at zero deflection.
  Lay_Out_Hybrid(2, 0.0, 0.02, 4.0);
  EXPECT_EQ(Es_At(5, 0.05), 0.0);
  EXPECT_EQ(Es_At(5, 0.0), 0.0);
}

TEST(Hybrid_Liquefied_Sand, US_Customary_And_SI_Runs_Give_The_Same_Curve) {
  double es[2][4];
  const double y_m[4] = {0.003, 0.03, 0.3, 0.0};
  for (int32_t u : {1, 2}) {
    Lay_Out_Hybrid(u, 0.0, 0.0, 12.0);  // Sr and eps50 from the blow count
    for (int m = 0; m < 4; ++m) es[u - 1][m] = Es_At(6, u == 1 ? y_m[m] / In : y_m[m]);
  }
  for (int m = 0; m < 4; ++m) EXPECT_NEAR(es[0][m], es[1][m] * 5.710146660845636 * In, 1e-6 * es[0][m]) << m;
  // The same curve from the formulas: Sr = the cubic at N = 12 in kPa, eps50 from N.
  const double Sr = fn_Residual_Strength_psf(12.0) / 20.8854351212083;
  const double p = Hybrid_p(1.0, 5.0, 8.0, Sr, 0.1537 * std::exp(-0.229 * 12.0), 0.03);
  EXPECT_NEAR(es[1][1], p / 0.03, 1e-9 * p / 0.03);
}

TEST(Hybrid_Liquefied_Sand, Two_Crossings_Print_Both_Intersections_And_The_Long_Note) {
  // At the ground surface (zn = 0) with b = 1 m: the dilative plateau 5.6 A (150 B)^C = 50.2 kN/m is
  // reached at 150 mm; the residual curve with Sr = 20 kPa rises to 3 Sr b = 60 kN/m at 8 y50 = 0.4 m.
  const Hybrid_Liquefied_Sand_Curve s = fn_Hybrid_Liquefied_Sand_Curve(1.0, 0.0, 60.0, 0.02);
  ASSERT_EQ(s.i_Class, 4);
  EXPECT_NEAR(0.5 * 60.0 * std::cbrt(s.yx / 0.05), 5.6 * 3e-7 * std::pow(2800.0 * s.yx, 2.85), 1e-9);  // yx is a crossing
  EXPECT_NEAR(0.5 * 60.0 * std::cbrt(s.y2 / 0.05), s.pu_d, 1e-9);                                    // y2 reaches pu_d

  Lay_Out_Hybrid(2, 20.0, 0.02);
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.NumPYOutputDepths = 1;
  PY_Output_Depth_Table.XPYOutputDepth[1] = 0.0;
  Node_Arrays.XNode[1] = Node_Arrays.XNodeVertical[1] = 0.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string plot;
  const std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Hybrid_Liquefied_Sand(layer); });
  });
  EXPECT_EQ(report.rfind("\n\np-y Curve Computed Using the Hybrid Model for Liquefied Sand\n"
                         "------------------------------------------------------------\n\n",
                         0),
            0u)
      << report;
  EXPECT_NE(report.find("Number of intersection points between curves           =            2\n"), std::string::npos);
  EXPECT_NE(report.find("First intersection point y_1i"), std::string::npos);
  EXPECT_NE(report.find("Second intersection point p_2i "), std::string::npos);
  EXPECT_NE(report.find("liquefied sand. The intersection points of the two curves are detailed above.\n"),
            std::string::npos);
  EXPECT_EQ(report.find("Normalized depth"), std::string::npos);  // layer 1 is not normalized
  // Point 9 is the crossing yx, point 16 the second crossing y2 at the dilative plateau.
  EXPECT_NE(plot.find(fn_Format_Exponent(s.yx, 15, 7) + fn_Format_Exponent(s.px, 15, 7) +
                      std::string(89, ' ') + "Line 8(9): y(m), p(kN/m), hybrid model for liquefied sand\n"),
            std::string::npos)
      << plot;
  EXPECT_NE(plot.find(fn_Format_Exponent(s.y2, 15, 7) + fn_Format_Exponent(s.pu_d, 15, 7)), std::string::npos);
}

TEST(Hybrid_Liquefied_Sand, One_Crossing_Prints_The_Crossing_And_The_Residual_Plateau_In_Both_Unit_Systems) {
  // At the ground surface with b = 1 m and Sr = 10 kPa: pu_r = 3 Sr b = 30 kN/m below the dilative
  // plateau of 50.2 kN/m, reached at 8 y50 = 0.4 m after the dilative 0.15 m: class 2.
  const Hybrid_Liquefied_Sand_Curve s = fn_Hybrid_Liquefied_Sand_Curve(1.0, 0.0, 30.0, 0.02);
  ASSERT_EQ(s.i_Class, 2);
  const int32_t w = static_cast<int32_t>(17.0 * s.px / 30.0) - 1;
  ASSERT_GE(w, 2);
  ASSERT_LE(w, 15);
  for (int32_t u : {2, 1}) {
    Lay_Out_Hybrid(u, 10.0, 0.02);
    PY_Output_Depth_Table.PYOutputMode = 1;
    PY_Output_Depth_Table.NumPYOutputDepths = 1;
    PY_Output_Depth_Table.XPYOutputDepth[1] = 0.0;
    Node_Arrays.XNode[1] = Node_Arrays.XNodeVertical[1] = 0.0;
    Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
    int32_t layer = 1;
    std::string plot;
    const std::string report = Capture_Report([&] {
      plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Hybrid_Liquefied_Sand(layer); });
    });
    const double L = u == 1 ? 1.0 / In : 1.0, P = u == 1 ? 5.71014666084564 : 1.0;
    const std::string tail = u == 1 ? "): y(in), p(lb/in), hybrid model for liquefied sand\n"
                                    : "): y(m), p(kN/m), hybrid model for liquefied sand\n";
    // The values of plot record "Line 8(j)" against y (m) and p (kN/m) in the run's units.
    const auto expect_record = [&](int32_t j, double y, double p) {
      const std::string label = "Line 8(" + std::to_string(j) + tail;
      const std::size_t at = plot.find(label);
      ASSERT_NE(at, std::string::npos) << u << " " << j;
      const std::size_t start = plot.rfind('\n', at) == std::string::npos ? 0 : plot.rfind('\n', at) + 1;
      const double yv = std::stod(plot.substr(start, 15)), pv = std::stod(plot.substr(start + 15, 15));
      EXPECT_NEAR(yv, y * L, 1e-6 * y * L) << u << " " << j;
      EXPECT_NEAR(pv, p * P, 1e-6 * p * P) << u << " " << j;
    };
    expect_record(w, s.yx, s.px);
    expect_record(16, 0.4, 30.0);
    expect_record(17, 0.6, 30.0);
    EXPECT_NE(report.find("Number of intersection points between curves           =            1\n"), std::string::npos);
    EXPECT_NE(report.find("Intersection point y_i "), std::string::npos);
    EXPECT_NE(report.find("NOTE: The lower section of the p-y curve is defined by dilative curve for \n"
                          "liquefied sand and the upper section is defined by residual stress curve.\n"
                          "The intersection point of the two curves is detailed above.\n"),
              std::string::npos);
    EXPECT_NE(report.find("Input value for Epsilon_50                             =       0.0200\n"), std::string::npos)
        << report;
    if (u == 1) {
      EXPECT_NE(report.find("Average Effective Unit Weight                          =      0.02947 pci\n"), std::string::npos)
          << report;
      EXPECT_NE(report.find("Pu on Residual Curve                                   =      171.304 lb/in\n"),
                std::string::npos);
    }
  }
}

}  // namespace
