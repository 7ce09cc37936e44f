// Soft clay and Reese sand criteria against their published forms, computed independently here:
//   soft clay: pu = min(3 + gamma' x / c + J x / b, 9) c b, y50 = 2.5 eps50 b,
//              p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond (static);
//   Reese sand: pst (wedge) and psd (flow) at depth, ps = min(pst, psd), pu = A ps, pm = B ps,
//              the parabola C y^(1/n) up to ym = b/60, a line to yu = 3b/80, pu beyond, all capped
//              by the initial line k x y.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "report/report.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double B = 24.0;  // pile width, in

// Nodes every 30 in along a 300-in pile of constant width 24 in.
void Lay_Out_Pile() { Lay_Out_Test_Pile_Nodes(B); }

// Runs one pass of layer 1 with every node deflected by y; returns the secant modulus of node i.
double Es_At(int32_t i, double y) {
  for (int32_t n = 1; n <= 11; ++n) Node_Arrays.YNode[n] = y;
  Assign_Nodes_To_Layers(11);
  Compute_PY_All_Layers(2);
  return Node_Arrays.EsNode[i];
}

// ---- Soft clay --------------------------------------------------------------------------------

// c = 4 psi (576 psf), gamma' = 0.02 pci, eps50 = 0.01 over 0-600 in.
void Lay_Out_Soft_Clay(double c = 4.0, double eps50 = 0.01) {
  Lay_Out_Layers({{1, 0, 600}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {c, c});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.02, 0.02});
  Set_Column(Soil_Property_Profile.Epsilon50, {eps50, eps50});
  Lay_Out_Pile();
}

double Soft_Clay_pu(double x, double c, double gamma, double J, double b) {
  const double Np = std::min(3.0 + gamma * x / c + J * x / b, 9.0);
  return Np * c * b;
}

TEST(Soft_Clay, Static_Curve_Is_The_Cube_Root_Law_Up_To_Eight_y50) {
  Lay_Out_Soft_Clay();
  const double y50 = 2.5 * 0.01 * B;  // 0.6 in
  struct Node_Depth {
    int32_t node;
    double x;
  };
  for (const Node_Depth nd : {Node_Depth{5, 120.0}, Node_Depth{11, 300.0}}) {
    // at 120 in: Np = 3 + 0.6 + 2.5 = 6.1; at 300 in Np = 3 + 1.5 + 6.25 = 10.75, capped at 9
    const double pu = Soft_Clay_pu(nd.x, 4.0, 0.02, 0.5, B);
    for (double r : {0.001, 0.5, 1.0, 3.0, 7.9, 8.0, 12.0, 50.0}) {
      const double y = r * y50;
      const double p = y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
      EXPECT_NEAR(Es_At(nd.node, y), p / y, 1e-9 * p / y) << nd.x << " " << r;
      EXPECT_NEAR(Es_At(nd.node, -y), p / y, 1e-9 * p / y) << "negative deflection";
    }
  }
  EXPECT_NEAR(Soft_Clay_pu(120, 4, 0.02, 0.5, B), 585.6, 1e-9);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Soft_Clay, At_Rest_The_Modulus_Is_The_Small_Deflection_Limit) {
  Lay_Out_Soft_Clay();
  const double y50 = 0.6, pu = 585.6;
  const double es_lim = 0.5 * std::cbrt(1e-5) * pu / (3e-5 * y50);
  EXPECT_NEAR(Es_At(5, 0.0), es_lim, 1e-9 * es_lim);
  EXPECT_NEAR(Es_At(5, 0.5e-5 * y50), es_lim, 1e-9 * es_lim);
}

TEST(Soft_Clay, Multipliers_Scale_Resistance_And_Deflection) {
  Lay_Out_Soft_Clay();
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  Set_Column(PY_Modifier_Table.PYModifierDepth, {0, 600});
  Set_Column(PY_Modifier_Table.PMultiplier, {0.5, 0.5});
  Set_Column(PY_Modifier_Table.YMultiplier, {2.0, 2.0});
  const double y50 = 0.6, pu = 585.6, y = 1.2;
  const double p = 0.5 * pu * std::cbrt((y / 2.0) / y50);
  EXPECT_NEAR(Es_At(5, y), 0.5 * p / y, 1e-9);
}

TEST(Soft_Clay, Cyclic_Curve_Above_And_Below_The_Transition_Depth) {
  Lay_Out_Soft_Clay();
  Option_Flags.b_CyclicLoading = true;
  const double y50 = 0.6;
  const double x_r = std::max(2.5 * B, 6.0 * 4.0 * B / (4.0 * 0.5 + B * 0.02));  // 232.26 in
  // Below x_r (300 in): 0.72 pu beyond 3 y50.
  const double pu300 = Soft_Clay_pu(300, 4, 0.02, 0.5, B);
  const double pc300 = 0.5 * std::cbrt(3.0) * pu300;
  EXPECT_NEAR(Es_At(11, 10 * y50), pc300 / (10 * y50), 1e-9);
  // Above x_r (120 in): linear from pc at 3 y50 to pc z/x_r at 15 y50, then constant.
  const double pu120 = Soft_Clay_pu(120, 4, 0.02, 0.5, B);
  const double pc = 0.5 * std::cbrt(3.0) * pu120, pr = pc * 120.0 / x_r;
  EXPECT_NEAR(Es_At(5, 9 * y50), 0.5 * (pc + pr) / (9 * y50), 1e-9);
  EXPECT_NEAR(Es_At(5, 20 * y50), pr / (20 * y50), 1e-9);
  EXPECT_NEAR(Es_At(5, 2 * y50), 0.5 * pu120 * std::cbrt(2.0) / (2 * y50), 1e-9);
}

TEST(Soft_Clay, Default_Eps50_By_Strength) {
  // eps50 given as 0: 800 psf takes 0.01, exactly 1000 psf takes 0.005.
  struct Case {
    double c_psf, eps50;
  };
  for (const Case k : {Case{800, 0.01}, Case{1000, 0.005}, Case{400, 0.02}, Case{1240, 0.005}}) {
    const double c = k.c_psf / 144.0;
    Lay_Out_Soft_Clay(c, 0.0);
    const double y50 = 2.5 * k.eps50 * B, pu = Soft_Clay_pu(120, c, 0.02, 0.5, B), y = 2.0 * y50;
    EXPECT_NEAR(Es_At(5, y), 0.5 * pu * std::cbrt(2.0) / y, 1e-9) << k.c_psf;
  }
}

TEST(Soft_Clay, Zero_Strength_Below_The_First_Node_Is_Input_Error_12) {
  Lay_Out_Soft_Clay(0.0);
  std::string messages;
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [&] { (void)Es_At(5, 0.1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 112);
  EXPECT_NE(report.find("p-y curve using the soft clay criteria.\n"), std::string::npos) << report;
  EXPECT_NE(messages.find("p-y curve using the Matlock soft clay criteria.\n"), std::string::npos);
  EXPECT_NE(report.find("Tavri ended prematurely due to input error number INP00012"), std::string::npos);
  // Strength rising from zero at the layer top: the first node is exempt.
  Lay_Out_Soft_Clay();
  Set_Column(Soil_Property_Profile.Cohesion, {0.0, 8.0});
  Capture_Report([&] { (void)Es_At(5, 0.1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);  // no strength, no resistance at the surface node
}

TEST(Soft_Clay, Strength_Warning_Except_At_An_Interface) {
  // 1440 psf is above the soft-clay range: warning 3041 at every node inside a layer.
  Lay_Out_Layers({{1, 0, 120}, {1, 120, 600}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {10, 10, 10, 10});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.02, 0.02, 0.02, 0.02});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0.01, 0.01});
  Lay_Out_Pile();
  (void)Es_At(5, 0.1);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3041], 10);  // 11 nodes, the one at 120 in is at the interface
}

TEST(Soft_Clay, Printed_Static_Curve_Has_17_Points_To_Eight_And_A_Half_y50) {
  Lay_Out_Soft_Clay();
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 120.0;
  PY_Output_Depth_Table.XPYOutputDepth[1] = 120.0;
  Node_Arrays.XNode[1] = 120.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string plot;
  std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Soft_Clay(layer); });
  });
  const double y50 = 0.6, pu = 585.6;
  auto row = [](double y, double p) { return "  " + fn_Format_PY_Cell(y) + "      " + fn_Format_PY_Cell(p) + "\n"; };
  EXPECT_NE(report.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading\n"), std::string::npos);
  EXPECT_NE(report.find(row(0.0, 0.0)), std::string::npos) << report;
  const double y2 = 8.0 * y50 / 3375.0;  // ((2-1)/15)^3 of 8 y50
  EXPECT_NE(report.find(row(y2, 0.5 * pu * std::cbrt(y2 / y50))), std::string::npos);
  EXPECT_NE(report.find(row(8.0 * y50, pu)), std::string::npos);
  EXPECT_NE(report.find(row(8.5 * y50, pu)), std::string::npos);
  EXPECT_NE(plot.find("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1\n"), std::string::npos)
      << plot;
  EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for soft clay\n"), std::string::npos);
}

TEST(Soft_Clay, Sloping_Ground_Factor_By_Direction) {
  Lay_Out_Soft_Clay();
  const double t = 10.0 * 3.14159265358979323846 / 180.0;
  Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffSlopeAngle = t;
  const double Np = 3.0 + 0.02 * 120.0 / 4.0 + 0.5 * 120.0 / 24.0;  // 6.1 at 120 in
  const double f_up = 1.0 / (1.0 + std::tan(t));                  // deflection along the slope
  const double f_down = 0.70710678119 * std::cos(t) / std::cos(t + 3.14159265358979323846 / 4.0);
  const double y = 10.0 * 0.6;  // beyond 8 y50: p = pu
  EXPECT_NEAR(Es_At(5, y), std::min(Np * f_up, 9.0) * 4.0 * B / y, 1e-9);
  EXPECT_NEAR(Es_At(5, -y), std::min(Np * f_down, 9.0) * 4.0 * B / y, 1e-9);
  EXPECT_NEAR(f_down, 1.0 / (1.0 - std::tan(t)), 1e-9);
}

TEST(Soft_Clay, Soil_Movement_Enters_As_Relative_Deflection_And_Load) {
  Lay_Out_Soft_Clay();
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t n = 1; n <= 11; ++n) Node_Arrays.SoilMovementNode[n] = 0.4;
  const double y50 = 0.6, pu = 585.6, rel = 1.0 - 0.4;
  const double es = Es_At(5, 1.0);
  EXPECT_NEAR(es, 0.5 * pu * std::cbrt(rel / y50) / rel, 1e-9);
  EXPECT_NEAR(Node_Arrays.LatLoadNode[5], es * 0.4, 1e-9);  // no distributed load in this case
}

// ---- Reese sand -------------------------------------------------------------------------------

constexpr double Pi = std::numbers::pi;

struct Reese_Values {
  double pst, psd, ps, A, Bc, pu, pm, ym, yu, kx;
};

// The published static forms at depth z (flat ground, layer 1 from the ground surface).
Reese_Values Reese_Static(double z, double phi_deg, double gamma, double k, double b, double A, double Bc) {
  const double phi = phi_deg * Pi / 180.0, alpha = phi / 2.0, beta = Pi / 4.0 + phi / 2.0, K0 = 0.4;
  const double Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2);
  Reese_Values v{};
  v.pst = gamma * z *
          (K0 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
           std::tan(beta) / std::tan(beta - phi) * (b + z * std::tan(beta) * std::tan(alpha)) +
           K0 * z * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - Ka * b);
  v.psd = Ka * b * gamma * z * (std::pow(std::tan(beta), 8) - 1.0) +
          K0 * b * gamma * z * std::tan(phi) * std::pow(std::tan(beta), 4);
  v.ps = std::min(v.pst, v.psd);
  v.A = A;
  v.Bc = Bc;
  v.pu = A * v.ps;
  v.pm = Bc * v.ps;
  v.ym = b / 60.0;
  v.yu = 3.0 * b / 80.0;
  v.kx = k * z;
  return v;
}

// p(y): parabola through (ym, pm) with the slope of the line to (yu, pu) there, the line, then pu;
// never above the initial line k x y.
double Reese_p(const Reese_Values& v, double y) {
  const double m = (v.pu - v.pm) / (v.yu - v.ym);
  const double n = v.pm / (m * v.ym);
  const double C = v.pm / std::pow(v.ym, 1.0 / n);
  double p;
  if (y <= v.ym) p = C * std::pow(y, 1.0 / n);
  else if (y <= v.yu) p = v.pm + m * (y - v.ym);
  else p = v.pu;
  return std::min(p, v.kx * y);
}

void Lay_Out_Sand(double phi = 35.0, double k = 100.0, double gamma = 0.03) {
  Lay_Out_Layers({{6, 0, 600}}, 300.0);
  Set_Column(Soil_Property_Profile.FrictionAngle, {phi, phi});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {gamma, gamma});
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = k;
  Lay_Out_Pile();
}

TEST(Reese_Sand, Static_Curve_Against_The_Published_Forms) {
  Lay_Out_Sand();
  // Node 3 at 60 in: z/b = 2.5, chart A = 1.23, B = 0.86. Node 11 at 300 in: z/b = 12.5, A = 0.88, B = 0.5.
  struct Case {
    int32_t node;
    double x, A, Bc;
  };
  for (const Case c : {Case{3, 60.0, 1.23, 0.86}, Case{11, 300.0, 0.88, 0.50}}) {
    const Reese_Values v = Reese_Static(c.x, 35.0, 0.03, 100.0, B, c.A, c.Bc);
    for (double y : {1e-6, 0.01, 0.1, v.ym, 0.5 * (v.ym + v.yu), v.yu, 2.0, 10.0}) {
      const double p = Reese_p(v, y);
      EXPECT_NEAR(Es_At(c.node, y), p / y, 1e-9 * p / y) << c.x << " y=" << y;
    }
    EXPECT_NEAR(Es_At(c.node, 10.0), v.pu / 10.0, 1e-9 * v.pu);  // beyond yu: pu
    EXPECT_NEAR(Es_At(c.node, 1e-6), 100.0 * c.x, 1e-6);           // initial line k x
    EXPECT_NEAR(Es_At(c.node, 0.0), 100.0 * c.x, 1e-9);            // at rest: k x
  }
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Reese_Sand, Wedge_Controls_Near_The_Surface_And_Flow_At_Depth) {
  const Reese_Values shallow = Reese_Static(30.0, 35.0, 0.03, 100.0, B, 1.0, 1.0);
  const Reese_Values deep = Reese_Static(900.0, 35.0, 0.03, 100.0, B, 1.0, 1.0);
  EXPECT_LT(shallow.pst, shallow.psd);
  EXPECT_LT(deep.psd, deep.pst);
  Lay_Out_Sand();
  const Reese_Values v = Reese_Static(30.0, 35.0, 0.03, 100.0, B, 2.11 + (1.76 - 2.11) * 0.25 / 0.5, 1.0);
  // Node 2 at 30 in: z/b = 1.25, A between 2.11 and 1.76; far beyond yu p = A pst.
  EXPECT_NEAR(Es_At(2, 10.0), v.A * v.pst / 10.0, 1e-9 * v.A * v.pst);
}

TEST(Reese_Sand, Ground_Surface_Node_Has_No_Resistance) {
  Lay_Out_Sand();
  for (double y : {0.0, 0.1, 5.0}) EXPECT_EQ(Es_At(1, y), 0.0) << y;
}

TEST(Reese_Sand, Default_Subgrade_Modulus_From_Phi) {
  Lay_Out_Sand(35.0, 0.0);
  Soil_Layer_Table.kLayerBottom[1] = 50.0;  // a positive bottom value does not count
  // gamma' = 0.03 pci lies below the water-table threshold: the submerged curve.
  const double k = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;
  EXPECT_NEAR(Es_At(5, 0.0), k * 120.0, 1e-9 * k * 120.0);
  EXPECT_EQ(Soil_Layer_Table.kLayerTop[1], 0.0);
  EXPECT_EQ(Soil_Layer_Table.kLayerBottom[1], 0.0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3020], 0);
  Lay_Out_Sand(42.0, 0.0);
  (void)Es_At(5, 0.0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3020], 11);  // phi outside 29-41 with the default k
}

TEST(Reese_Sand, Friction_Angle_Checks) {
  Lay_Out_Sand(19.0);
  std::string messages = Capture_Sink(Runtime_Message_File, '.', [&] { (void)Es_At(5, 0.1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[302], 11);  // every evaluated point
  EXPECT_NE(messages.find("An unreasonable value for friction angle was input for a Reese sand layer. \n"),
            std::string::npos);

  Lay_Out_Sand(0.0);
  messages = Capture_Sink(Runtime_Message_File, '.', [&] { (void)Es_At(5, 0.1); });
  EXPECT_EQ(Run_Status.ErrorStatus, 108);
  EXPECT_NE(messages.find("**** Input Data Error No. 8 ****"), std::string::npos);

  Lay_Out_Sand(30.0);
  Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffSlopeAngle = 30.0 * Pi / 180.0;  // as steep as phi
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [&] { (void)Es_At(5, 0.1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 109);
  EXPECT_NE(report.find("Reese sand criteria for layer 1.\n"), std::string::npos) << report;
  EXPECT_NE(messages.find("**** Input Data Error No. 9 ****"), std::string::npos);
}

TEST(Reese_Sand, Printed_Curve_Follows_The_Same_Law) {
  Lay_Out_Sand();
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 300.0;
  PY_Output_Depth_Table.XPYOutputDepth[1] = 300.0;
  Node_Arrays.XNode[1] = 300.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string plot;
  std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Reese_Sand(layer); });
  });
  const Reese_Values v = Reese_Static(300.0, 35.0, 0.03, 100.0, B, 0.88, 0.5);
  auto row = [](double y, double p) { return "  " + fn_Format_PY_Cell(y) + "      " + fn_Format_PY_Cell(p) + "\n"; };
  EXPECT_NE(report.find("p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria\n"),
            std::string::npos);
  EXPECT_NE(report.find("This curve has the normal shape where Yk < Ym < Yu.\n"), std::string::npos) << report;
  EXPECT_NE(report.find(row(v.ym, v.pm)), std::string::npos) << report;
  EXPECT_NE(report.find(row(v.yu, v.pu)), std::string::npos);
  EXPECT_NE(report.find(row(1.4 * v.yu, v.pu)), std::string::npos);
  EXPECT_NE(plot.find("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1\n"), std::string::npos);
  EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for sand\n"), std::string::npos);
}

// Sloping ground: a deflection with the sign of the effective slope takes f = 1 + T, T = tan|s| tan(beta)
// (the wedge shrinks by h = 1/f); the other direction f = 1 - T.
double Reese_Sloping_pst(double z, double phi_deg, double gamma, double b, double s, double yd) {
  const double phi = phi_deg * Pi / 180.0, alpha = phi / 2.0, beta = Pi / 4.0 + phi / 2.0, K0 = 0.4;
  const double T = std::tan(std::fabs(s)) * std::tan(beta);
  const double f = (yd > 0) == (s > 0) ? 1.0 + T : 1.0 - T;
  double g, h;
  if (f > 1.0) {
    const double a = T / f;
    g = 1.0 + (4.0 * a - 3.0) * a * a;
    h = 1.0 / f;
  } else {
    g = 1.0 + 3.0 * T / (f * (1.0 + T));
    h = (1.0 + T) / f;
  }
  const double c = std::cos(s), r = std::sqrt(c * c - std::cos(phi) * std::cos(phi));
  const double Kas = c * (c - r) / (c + r);
  const double tb = std::tan(beta), tbp = std::tan(beta - phi), tp = std::tan(phi), ta = std::tan(alpha);
  return gamma * z *
         (g * K0 * z * tp * std::sin(beta) / (tbp * std::cos(alpha)) + tb / tbp * h * (b + h * z * tb * ta) +
          g * K0 * z * tb * (tp * std::sin(beta) - ta) - Kas * b);
}

TEST(Reese_Sand, Sloping_Ground_Changes_The_Wedge_By_Direction) {
  Lay_Out_Sand();
  const double s = 10.0 * Pi / 180.0;
  Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffSlopeAngle = s;
  const Reese_Values flat = Reese_Static(60.0, 35.0, 0.03, 100.0, B, 1.23, 0.86);
  for (double y : {10.0, -10.0}) {
    const double pst = Reese_Sloping_pst(60.0, 35.0, 0.03, B, s, y);
    const double pu = 1.23 * std::min(pst, flat.psd);
    EXPECT_NEAR(Es_At(3, y), pu / 10.0, 1e-9 * pu) << y;
  }
  // A deflection with the sign of the effective slope moves toward the falling ground and meets less
  // soil, as in the clay criteria.
  EXPECT_LT(Es_At(3, 10.0), Es_At(3, -10.0));
}

TEST(Reese_Sand, Printed_Curves_In_Both_Directions_On_Sloping_Ground) {
  Lay_Out_Sand();
  Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffSlopeAngle = 10.0 * Pi / 180.0;
  PY_Output_Depth_Table.PYOutputMode = 1;
  for (int k = 1; k <= 2; ++k) {
    PY_Output_Depth_Table.Record[k].PYOutputDepth = PY_Output_Depth_Table.XPYOutputDepth[k] = 60.0 * k;
    Node_Arrays.XNode[k] = 60.0 * k;
  }
  Current_Layer_Nodes.i_TopNodeCurLayer = 1;
  Current_Layer_Nodes.i_BottomNodeCurLayer = 2;
  PY_Dispatch_State.i_Num_PY_Directions = 2;
  int32_t layer = 1;
  std::string plot;
  std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Reese_Sand(layer); });
  });
  EXPECT_NE(report.find("Direction of movement      =     Positive\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Direction of movement      =     Negative\n"), std::string::npos);
  // Curve numbers 2(k - 1) + d; the record carries the direction after the point count.
  EXPECT_NE(plot.find("  0.1200000E+03   17    2"), std::string::npos) << plot;
  EXPECT_NE(plot.find("Line 7:  (+) Reese sand p-y curve depth (in), no. p-y points on curve no. 3\n"),
            std::string::npos);
  EXPECT_NE(plot.find("Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 4\n"),
            std::string::npos);
  EXPECT_EQ(PY_Dispatch_State.i_PY_Direction, 3);  // the loop index one past the last direction
}

// Depth of the sand wedge at X = 90 in below the pile head, layer 2 from 60 in with an equivalent top
// depth of 25 in: in layer 1 the depth below its top; below rock the true depth zg; else the
// equivalent depth of the layer top plus the depth below it; below the first layer top whenever one
// of the first two layers ends above the pile head.
TEST(Sand_Wedge_Depth, By_Layer_Rock_And_Layers_Above_The_Pile_Head) {
  struct Case {
    double top_1, bottom_1;
    int32_t layer, rock_layers;
    double expected;
  };
  const Case cases[] = {
      {10, 60, 1, 0, 80},     // layer 1: 90 - 10
      {10, 60, 2, 1, 80},     // below rock: zg = 90 - 10
      {10, 60, 2, 0, 55},     // 25 + (90 - 60)
      {-20, -5, 2, 0, 110},   // layer 1 ends above the pile head: 90 + 20
      {-20, -5, 2, 1, 110},
  };
  for (const Case& c : cases) {
    Lay_Out_Layers({{6, c.top_1, c.bottom_1}, {6, 60, 600}}, 300.0);
    Soil_Layer_Table.XLayerTopEquiv[2] = 25.0;
    PY_Dispatch_State.i_Number_of_Rock_Layers = c.rock_layers;
    EXPECT_DOUBLE_EQ(fn_Sand_Wedge_Depth(c.layer, 90.0, 90.0 - c.top_1), c.expected)
        << c.top_1 << " " << c.layer << " " << c.rock_layers;
  }
}

TEST(Reese_Sand, Layering_Correction_Depth_And_Rock_Above) {
  // Sand below a 60-in elastic-subgrade layer: with an equivalent depth of 30 in for its top, the
  // wedge and the charts use z = 30 + (x - 60); below rock the true depth below the ground surface.
  Lay_Out_Layers({{16, 0, 60}, {6, 60, 600}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {10, 10, 0, 0});
  Set_Column(Soil_Property_Profile.FrictionAngle, {0, 0, 35, 35});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.03, 0.03, 0.03, 0.03});
  Soil_Layer_Table.kLayerTop[2] = Soil_Layer_Table.kLayerBottom[2] = 100.0;
  Soil_Layer_Table.XLayerTopEquiv[2] = 30.0;
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  for (int32_t n = 1; n <= 11; ++n) Node_Arrays.YNode[n] = 10.0;
  // Node 4 at 90 in. Without rock above: z = 60 in, z/b = 2.5.
  int32_t layer = 2;
  Current_Layer_Nodes.i_TopNodeCurLayer = 4;
  Current_Layer_Nodes.i_BottomNodeCurLayer = 4;
  PY_Dispatch_State.i_Number_of_Rock_Layers = 0;
  Compute_PY_Reese_Sand(layer);
  const Reese_Values equiv = Reese_Static(60.0, 35.0, 0.03, 100.0, B, 1.23, 0.86);
  // The flow value uses the true depth 90 in, the wedge the equivalent depth 60 in.
  const Reese_Values true_depth = Reese_Static(90.0, 35.0, 0.03, 100.0, B, 1.0, 1.0);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 1.23 * std::min(equiv.pst, true_depth.psd) / 10.0, 1e-9);
  // Below rock (the pass has met the elastic-subgrade layer): z = 90 in, z/b = 3.75 -> A = 0.94 + 0.75 (0.90 - 0.94).
  PY_Dispatch_State.i_Number_of_Rock_Layers = 1;
  Compute_PY_Reese_Sand(layer);
  const double A = 1.06 + 0.75 * (0.90 - 1.06);
  EXPECT_NEAR(Node_Arrays.EsNode[4], A * std::min(true_depth.pst, true_depth.psd) / 10.0, 1e-9);
}

// Every printed point of the three curve shapes lies on the curve: parabola, line and pu, capped by
// the initial line. At 60 in (z/b = 2.5): k = 100 pci gives the normal shape, 15 pci a tri-linear one
// (the initial line meets the parabola beyond ym), 5 pci a bi-linear one (beyond yu).
TEST(Reese_Sand, Printed_Points_Of_Every_Shape_Lie_On_The_Curve) {
  struct Case {
    double k;
    const char* shape_line;
  };
  const Case cases[] = {
      {100.0, "This curve has the normal shape where Yk < Ym < Yu."},
      {15.0, "This curve has a tri-linear shape because Ym < Yk < Yu."},
      {5.0, "This curve has a bi-linear shape because Ym < Yu < Yk."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Lay_Out_Sand(35.0, c.k);
    PY_Output_Depth_Table.PYOutputMode = 1;
    PY_Output_Depth_Table.Record[1].PYOutputDepth = PY_Output_Depth_Table.XPYOutputDepth[1] = 60.0;
    Node_Arrays.XNode[1] = 60.0;
    Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
    int32_t layer = 1;
    std::string report = Capture_Report([&] {
      Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Reese_Sand(layer); });
    });
    EXPECT_NE(report.find(std::string(c.shape_line) + "\n"), std::string::npos) << report;
    const Reese_Values v = Reese_Static(60.0, 35.0, 0.03, c.k, B, 1.23, 0.86);
    const std::size_t table = report.find("---------------   ---------------\n");
    ASSERT_NE(table, std::string::npos);
    const auto rows = Lines_Of(report.substr(table + 34));
    int32_t n = 0;
    double y_prev = -1.0;
    for (const std::string& r : rows) {
      double y = 0, p = 0;
      if (r.size() != 32 || std::sscanf(r.c_str(), "%lf %lf", &y, &p) != 2) break;
      ++n;
      // the printed y carries 5 decimals: allow the steepest slope (the initial line) times that rounding
      EXPECT_NEAR(p, Reese_p(v, y), 1e-5 * v.pu + v.kx * 1e-5 + 1e-3) << "point " << n << " y=" << y;
      EXPECT_GT(y, y_prev) << "point " << n;
      y_prev = y;
    }
    EXPECT_EQ(n, 17);
  }
}

TEST(Reese_Sand_AB, Closed_Form_Fits_Against_The_Charts) {
  double A = 0, Bc = 0;
  Compute_Reese_Sand_AB(0.0, 24.0, 0, A, Bc);
  EXPECT_NEAR(A, 2.83, 0.05);
  EXPECT_NEAR(Bc, 2.14, 0.1);
  Compute_Reese_Sand_AB(120.0, 24.0, 0, A, Bc);  // z/b = 5: deep constants
  EXPECT_EQ(A, 0.88);
  EXPECT_EQ(Bc, 0.5);
  Compute_Reese_Sand_AB(120.0, 24.0, -1, A, Bc);
  EXPECT_EQ(Bc, 0.55);
  Compute_Reese_Sand_AB(48.0, 24.0, -1, A, Bc);  // z/b = 2: chart 1.03, 0.82
  EXPECT_NEAR(A, 1.03, 0.05);
  EXPECT_NEAR(Bc, 0.82, 0.05);
  A = Bc = -7;
  Compute_Reese_Sand_AB(48.0, 24.0, 2, A, Bc);  // neither flag value: unchanged
  EXPECT_EQ(A, -7);
}

}  // namespace
