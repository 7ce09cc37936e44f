// Massive rock: the Hoek-Brown instantaneous parameters against Balmer's construction, the wedge and
// flow resistances against hand calculations, the hyperbolic curve, the rock properties at depth with
// their input errors, and the criterion routine in analysis and output modes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/py/py_rock_cemented.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double Pi = 3.141592653589793;

// Hoek-Brown parameters of the rock mass from the published expressions (blast damage D = 0):
// m_b = mi e^((GSI-100)/28), s = e^((GSI-100)/9), and a = 0.65 - GSI/200, but not below 1/2.
struct HB_Params {
  double m_b, s, a;
};
HB_Params HB_Of(double mi, double GSI) {
  return {mi * std::exp((GSI - 100.0) / 28.0), std::exp((GSI - 100.0) / 9.0), GSI >= 30.0 ? 0.5 : 0.65 - GSI / 200.0};
}

// Balmer's construction of the tangent to the Mohr envelope: with the slope k = d sigma1/d sigma3 of
// the principal-stress envelope (here by central differences), sigma_n = sigma3 + (sigma1 - sigma3)
// / (1 + k), tau = (sigma_n - sigma3) sqrt(k), and the tangent friction angle sin phi = (k-1)/(k+1).
struct Balmer {
  double sigma1, sigman, tau, phi, c;
};
Balmer Balmer_Of(double sigma3, double qu, const HB_Params& p) {
  const auto s1 = [&](double s3) { return s3 + qu * std::pow(p.m_b * s3 / qu + p.s, p.a); };
  const double h = 1e-7 * qu;
  const double k = (s1(sigma3 + h) - s1(sigma3 - h)) / (2.0 * h);
  Balmer b{};
  b.sigma1 = s1(sigma3);
  b.sigman = sigma3 + (b.sigma1 - sigma3) / (1.0 + k);
  b.tau = (b.sigman - sigma3) * std::sqrt(k);
  b.phi = std::asin((k - 1.0) / (k + 1.0));
  b.c = b.tau - b.sigman * std::tan(b.phi);
  return b;
}

TEST(Massive_Rock, Hoek_Brown_Parameters_And_Instantaneous_Friction_Follow_Balmer) {
  // GSI 30 gives a = 1/2 exactly (the envelope is then the original parabola); GSI 20 gives 0.55.
  EXPECT_DOUBLE_EQ(HB_Of(10, 30).a, 0.5);
  Massive_Rock_Inputs in;
  in.qu = 2000.0, in.mi = 10.0, in.Ei = 4e5, in.b = 24.0, in.EI = 1e10, in.nu = 0.3;
  for (double GSI : {20.0, 30.0, 50.0, 75.0}) {
    in.GSI = GSI;
    const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
    const HB_Params p = HB_Of(10.0, GSI);
    EXPECT_NEAR(r.m_b, p.m_b, 1e-12 * p.m_b) << GSI;
    EXPECT_NEAR(r.s, p.s, 1e-15) << GSI;
    EXPECT_NEAR(r.a, std::max(0.5, 0.65 - GSI / 200.0), 1e-15) << GSI;
  }
  EXPECT_NEAR(fn_Massive_Rock_Curve((in.GSI = 20.0, in)).a, 0.55, 1e-15);

  for (double GSI : {30.0, 60.0}) {
    const HB_Params p = HB_Of(10.0, GSI);
    for (double sigma3 : {0.0, 5.0, 60.0, 400.0}) {
      SCOPED_TRACE(GSI * 1000 + sigma3);
      const Hoek_Brown_Point h = fn_Hoek_Brown_Point(sigma3, 2000.0, p.m_b, p.s, p.a);
      const Balmer b = Balmer_Of(sigma3, 2000.0, p);
      EXPECT_NEAR(h.sigma1, b.sigma1, 1e-9 * b.sigma1);
      EXPECT_NEAR(h.sigman, b.sigman, 1e-6 * b.sigman);
      EXPECT_NEAR(h.tau, b.tau, 1e-6 * b.tau);
      EXPECT_NEAR(h.phi, b.phi, 1e-6);
      EXPECT_NEAR(h.c, b.c, 1e-5 * b.c);
      // The tangent point lies on the Mohr circle of (sigma1, sigma3).
      const double centre = 0.5 * (h.sigma1 + sigma3), radius = 0.5 * (h.sigma1 - sigma3);
      EXPECT_NEAR(std::hypot(h.sigman - centre, h.tau), radius, 1e-9 * radius);
    }
  }
}

Massive_Rock_Inputs Rock_Inputs(double H, double gamma = 0.08) {
  Massive_Rock_Inputs in;
  in.qu = 2000.0, in.mi = 10.0, in.GSI = 50.0, in.nu = 0.3, in.Ei = 4e5, in.b = 24.0, in.EI = 1e10;
  in.gamma = in.gamma_top = in.gamma_3 = gamma;
  in.rock_top_g = 60.0;  // rock surface 5 ft below the ground surface
  in.H_socket = H;
  in.z3_g = 60.0 + H / 3.0;
  in.zg = 60.0 + H;
  return in;
}

TEST(Massive_Rock, Wedge_At_The_Rock_Surface_By_Hand) {
  // H_socket = 0: no wedge weight, C1 = C4 = 0; what remains is the cohesion on the wedge faces
  // and the overburden at the rock surface.
  const Massive_Rock_Inputs in = Rock_Inputs(0.0);
  const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
  const double sr = 0.08 * 60.0;
  const Balmer b = Balmer_Of(sr, 2000.0, HB_Of(10.0, 50.0));
  const double phi = b.phi, c = b.c, beta = Pi / 4 + phi / 2, Ka = std::pow(std::tan(Pi / 4 - phi / 2), 2);
  const double C2 = (sr * 24.0 * std::tan(beta) + 24.0 * c) / (std::sin(beta) - std::tan(phi) * std::cos(beta));
  const double C3 = 24.0 * c / std::cos(beta) + std::tan(phi) * C2;
  const double Zo = 2 * c / (std::sqrt(Ka) * 0.08) - sr / 0.08;
  ASSERT_GT(Zo, 0.0);  // the tension zone reaches below the point: C5 = 0
  const double p_us = C3 * std::sin(beta) + C2 * std::cos(beta);
  EXPECT_EQ(r.C1, 0.0);
  EXPECT_EQ(r.C4, 0.0);
  EXPECT_EQ(r.C5, 0.0);
  EXPECT_NEAR(r.sigma_r, sr, 1e-12);
  EXPECT_NEAR(r.p_us, p_us, 2e-3 * p_us);
  EXPECT_TRUE(std::isfinite(r.p_us));
}

TEST(Massive_Rock, Flow_Resistance_And_Initial_Slope_By_Hand) {
  for (int32_t iunits : {i_Units_USCS, i_Units_SI}) {
    Massive_Rock_Inputs in = Rock_Inputs(240.0);
    in.iunits = iunits;
    const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
    const double sv = 0.08 * 300.0;
    const Balmer b = Balmer_Of(sv, 2000.0, HB_Of(10.0, 50.0));
    const double Kad = std::pow(std::tan(Pi / 4 - b.phi / 2), 2);
    const double Pa = std::max(0.0, sv * Kad - 2 * b.c * std::sqrt(Kad));
    const double tau_max = (iunits == i_Units_USCS ? 5.4194 : 14.23025) * std::sqrt(2000.0);
    const double p_ud = (Pi / 4 * b.sigma1 - Pa + 2 * tau_max / 3) * 24.0;
    EXPECT_NEAR(r.p_ud, p_ud, 1e-3 * p_ud) << iunits;
    EXPECT_NEAR(r.pu, std::min(r.p_us, r.p_ud), 0.0);
    EXPECT_EQ(r.b_Deep_Controls, r.p_ud <= r.p_us);
    // Rock mass modulus from the intact modulus (Option 1) and the initial slope of Liang et al.
    const double Em = 4e5 / 100.0 * std::exp(50.0 / 21.7);
    const double bref = iunits == i_Units_USCS ? 12.0 : 0.3048;
    const double Ki = (24.0 / bref) * Em * std::exp(-0.6) * std::pow(1e10 / (Em * std::pow(24.0, 4)), 0.284);
    EXPECT_FALSE(r.b_Em_Given);
    EXPECT_NEAR(r.Em_used, Em, 1e-9 * Em);
    EXPECT_NEAR(r.Ki, Ki, 1e-9 * Ki);
  }
  // A given rock mass modulus is used as it is, even with an intact modulus (Option 2).
  Massive_Rock_Inputs in = Rock_Inputs(100.0);
  in.Em = 250000.0;
  const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
  EXPECT_TRUE(r.b_Em_Given);
  EXPECT_EQ(r.Em_used, 250000.0);
}

TEST(Massive_Rock, Hyperbolic_Curve_Branches) {
  const Massive_Rock_Curve r = fn_Massive_Rock_Curve(Rock_Inputs(120.0));
  ASSERT_GT(r.pu, 0.0);
  ASSERT_GT(r.Ki, 0.0);
  EXPECT_EQ(fn_Massive_Rock_p(r, 0.0), 0.0);
  EXPECT_EQ(fn_Massive_Rock_p(r, -0.1), 0.0);
  // Initial slope Ki, half of pu at yref = pu/Ki, and pu as the asymptote.
  const double yref = r.pu / r.Ki;
  EXPECT_NEAR(fn_Massive_Rock_p(r, 1e-9 * yref) / (1e-9 * yref), r.Ki, 1e-8 * r.Ki);
  EXPECT_NEAR(fn_Massive_Rock_p(r, yref), 0.5 * r.pu, 1e-9 * r.pu);
  EXPECT_NEAR(fn_Massive_Rock_p(r, 9.0 * yref), 0.9 * r.pu, 1e-9 * r.pu);
  EXPECT_NEAR(fn_Massive_Rock_p(r, 1e6 * yref), r.pu, 1e-5 * r.pu);
}

// ---- Poisson's ratio and rock mass modulus at depth -----------------------------------------------

void Lay_Out_Rock_Properties(double nu_top, double nu_bottom, double em_top, double em_bottom, double top = 60.0,
                             double bottom = 360.0) {
  Lay_Out_Layers({{1, 0, top}, {13, top, bottom}}, 300.0);
  Set_Column(Soil_Property_Profile.PoissonRatio, {0, 0, nu_top, nu_bottom});
  Set_Column(Soil_Property_Profile.RockMassModulus, {0, 0, em_top, em_bottom});
}

struct Report_And_Messages {
  std::string report, messages;
  double value;
};
template <typename F>
Report_And_Messages Capture_Both(F f) {
  Report_And_Messages out{};
  const Run_Files_Text files = Capture_Run_Files([&] { out.value = f(); });
  out.report = files.report;
  out.messages = files.messages;
  return out;
}

TEST(Massive_Rock_Properties, Linear_Within_The_Layer_Ends_Included) {
  Lay_Out_Rock_Properties(0.2, 0.4, 1e5, 2e5);
  struct Case {
    double z, nu, em;
  };
  for (const Case& c : {Case{60.0, 0.2, 1e5}, Case{210.0, 0.3, 1.5e5}, Case{360.0, 0.4, 2e5}}) {
    Run_Status.ErrorStatus = 7;  // a successful lookup clears the status word
    EXPECT_NEAR(fn_Poisson_at_Depth_X(c.z, 2), c.nu, 1e-15) << c.z;
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_NEAR(fn_Em_at_Depth_X(2, c.z), c.em, 1e-9) << c.z;
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
  }
  // A modulus of zero at both ends is "not given" and no error; 0.49 is an admissible ratio.
  Lay_Out_Rock_Properties(0.49, 0.49, 0.0, 0.0);
  EXPECT_EQ(fn_Em_at_Depth_X(2, 100.0), 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NEAR(fn_Poisson_at_Depth_X(100.0, 2), 0.49, 1e-15);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Massive_Rock_Properties, Numbered_Input_Errors) {
  struct Case {
    const char* what;
    double nu_top, nu_bottom, em_top, em_bottom, top, bottom, z;
    bool poisson;
    int32_t status;
    const char* line;
  };
  const Case cases[] = {
      {"depth above the layer", 0.3, 0.3, 0, 0, 60, 360, 59.9, true, 183,
       "The nodal point depth is out-of-range for Poisson's ratio for layer 2."},
      {"depth below the layer", 0.3, 0.3, 0, 0, 60, 360, 360.1, false, 187,
       "The nodal point depth is out-of-range for rock mass modulus for layer 2."},
      {"no thickness (Poisson)", 0.3, 0.3, 0, 0, 60, 60, 60, true, 184,
       "The depth range for Poisson's ratio is less than or equal to zero for layer 2."},
      {"no thickness (modulus)", 0.3, 0.3, 0, 0, 60, 60, 60, false, 188,
       "The depth range for rock mass modulus is less than or equal to zero for layer 2."},
      {"ratio zero", 0.0, 0.0, 0, 0, 60, 360, 100, true, 185,
       "The interpolated value for Poisson's ratio is less than or equal to zero for layer 2."},
      {"ratio exactly one half", 0.5, 0.5, 0, 0, 60, 360, 100, true, 186,
       "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2."},
      {"negative modulus", 0.3, 0.3, -10, -10, 60, 360, 100, false, 189,
       "The interpolated value for rock mass modulus is less than zero for layer 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay_Out_Rock_Properties(c.nu_top, c.nu_bottom, c.em_top, c.em_bottom, c.top, c.bottom);
    const Report_And_Messages r = Capture_Both([&] {
      return c.poisson ? fn_Poisson_at_Depth_X(c.z, 2) : fn_Em_at_Depth_X(2, c.z);
    });
    EXPECT_EQ(r.value, 0.0);
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    const std::string heading = "***** Input Error No. " + std::to_string(c.status - 100) + " *****\n";
    EXPECT_TRUE(Contains(r.report, "\n\n" + heading + "\n" + c.line + "\n")) << r.report;
    EXPECT_TRUE(Contains(r.messages, heading + "\n" + c.line + "\n")) << r.messages;
    EXPECT_TRUE(Contains(r.report, "Please revise the input data for this layer.\n\n"));
    EXPECT_FALSE(Contains(r.report, "Tavri ended prematurely"));  // stored directly, no identifier
  }
  // The depth lines and the value line.
  Lay_Out_Rock_Properties(0.3, 0.3, 0, 0);
  Report_And_Messages r = Capture_Both([] { return fn_Poisson_at_Depth_X(400.0, 2); });
  EXPECT_TRUE(Contains(r.report, "Top depth of layer         = ,60.000 in \n"
                            "Bottom depth of layer      = ,360.000 in \n"
                            "Nodal point depth of layer = ,400.000 in \n"
                            "Please revise the input data for this layer.\n"))
      << r.report;
  Lay_Out_Rock_Properties(0.6, 0.6, 0, 0);
  r = Capture_Both([] { return fn_Poisson_at_Depth_X(100.0, 2); });
  EXPECT_TRUE(Contains(r.report, "Interpolated value of Poisson's ratio =  0.600E+00\n")) << r.report;
}

// ---- The criterion routine ----------------------------------------------------------------------

// Clay 0-60 in over massive rock 60-360 in; qu 2000 psi, mi 10, GSI 50, nu 0.25 to 0.35,
// Ei 400000 psi (Ei/qu = 200), gamma' 0.08 pci.
void Lay_Out_Massive_Rock(double Ei = 4e5, double Em = 0.0, double qu = 2000.0) {
  Lay_Out_Layers({{1, 0, 60}, {13, 60, 360}}, 300.0);
  Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  Set_Column(sp.Cohesion, {1000, 1000, 0, 0});  // 2c = qu: the interface blend is the rock's qu
  Set_Column(sp.Epsilon50, {0.01, 0.01, 0, 0});
  Set_Column(sp.EffUnitWeight, {0.08, 0.08, 0.08, 0.08});
  Set_Column(sp.HBqu, {0, 0, qu, qu});
  Set_Column(sp.HBmi, {0, 0, 10, 10});
  Set_Column(sp.GSI, {0, 0, 50, 50});
  Set_Column(sp.PoissonRatio, {0, 0, 0.25, 0.35});
  Set_Column(sp.IntactRockModulus, {0, 0, Ei, Ei});
  Set_Column(sp.RockMassModulus, {0, 0, Em, Em});
  Lay_Out_Test_Pile();
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.EIInitialNode[i] = 1e10;
}

double Expected_Ki(double z, double Em) {
  const double nu = 0.25 + (z - 60.0) / 300.0 * 0.1;
  return 2.0 * Em * std::exp(-2.0 * nu) * std::pow(1e10 / (Em * std::pow(24.0, 4)), 0.284);
}

TEST(Massive_Rock_Routine, Secant_Moduli_Of_The_Hyperbola) {
  Lay_Out_Massive_Rock();
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const double Em = 4e5 / 100.0 * std::exp(50.0 / 21.7);
  EXPECT_NEAR(Node_Arrays.EsNode[5], Expected_Ki(120.0, Em), 1e-9 * Expected_Ki(120.0, Em));
  EXPECT_EQ(Warning_Register.WarningOccurrences[331], 0);

  Set_Deflections(0.02);
  Compute_PY_All_Layers(2);
  Massive_Rock_Inputs in = Rock_Inputs(60.0);
  in.nu = 0.25 + 60.0 / 300.0 * 0.1;
  in.rock_top_g = 60.0, in.z3_g = 80.0, in.zg = 120.0;
  const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
  const double Ki = Expected_Ki(120.0, Em);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 1.0 / (1.0 / Ki + 0.02 / r.pu), 1e-9 * Ki);
  // A first rock layer is not flagged as lying below rock.
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[2]);
}

TEST(Massive_Rock_Routine, Multipliers_And_No_Soil_Movement_Load) {
  Lay_Out_Massive_Rock();
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  PY_Modifier_Table.PYModifierDepth[1] = 0.0, PY_Modifier_Table.PYModifierDepth[2] = 300.0;
  PY_Modifier_Table.PMultiplier[1] = PY_Modifier_Table.PMultiplier[2] = 0.5;
  PY_Modifier_Table.YMultiplier[1] = PY_Modifier_Table.YMultiplier[2] = 2.0;
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.LatLoadNode[i] = 7.0;
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  const double Em = 4e5 / 100.0 * std::exp(50.0 / 21.7);
  // At zero deflection Ki / ym, without the p-multiplier.
  EXPECT_NEAR(Node_Arrays.EsNode[5], Expected_Ki(120.0, Em) / 2.0, 1e-9 * Expected_Ki(120.0, Em));
  EXPECT_EQ(Node_Arrays.LatLoadNode[5], 7.0);
}

TEST(Massive_Rock_Routine, Modulus_To_Strength_Warnings_And_Error_82) {
  struct Case {
    double Ei, Em;
    bool w330, w331;
    int32_t status;
  };
  const Case cases[] = {
      {4e5, 0, false, false, 0},    // Ei/qu = 200: in the usual range (Option 1)
      {1e5, 0, false, true, 0},     // Ei/qu = 50 < 75
      {8e5, 0, false, true, 0},     // Ei/qu = 400 > 350
      {4e5, 1e5, false, false, 0},  // Em/qu = 50: in range (Option 2)
      {4e5, 1.5e4, true, false, 0}, // Em/qu = 7.5 < 10
      {0, 8e5, true, false, 0},     // Em/qu = 400 > 350; no intact modulus needed
      {0, 0, false, true, 182},     // no modulus at all: the ratio warning, then the error
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Ei) + " " + std::to_string(c.Em));
    Lay_Out_Massive_Rock(c.Ei, c.Em);
    Set_Deflections(0.01);
    std::string messages;
    const std::string report = Capture_Report([&] {
      messages = Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
    });
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_EQ(Warning_Register.WarningOccurrences[330] > 0, c.w330);
    EXPECT_EQ(Warning_Register.WarningOccurrences[331] > 0, c.w331);
    if (c.status == 182) {
      EXPECT_TRUE(Contains(report, "**** Input Data Error No. 82 ****\n\n"
                              "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n"));
      EXPECT_TRUE(Contains(messages, "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus \n"));
      EXPECT_FALSE(Contains(report, "Tavri ended prematurely"));  // status stored directly
    } else {
      EXPECT_TRUE(report.empty()) << report;  // the warnings are only recorded
    }
  }
}

TEST(Massive_Rock_Routine, Property_Error_Ends_The_Pass) {
  Lay_Out_Massive_Rock();
  Set_Column(Soil_Property_Profile.PoissonRatio, {0, 0, 0.25, 0.6});  // 0.5 reached at 285 in
  Set_Deflections(0.01);
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.EsNode[i] = -1.0;
  Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); }); });
  EXPECT_EQ(Run_Status.ErrorStatus, 186);
  EXPECT_GT(Node_Arrays.EsNode[9], 0.0);  // 240 in: nu = 0.46
  EXPECT_EQ(Node_Arrays.EsNode[11], -1.0);
}

TEST(Massive_Rock_Routine, Printed_Curve) {
  Lay_Out_Massive_Rock();
  Section_Control.i_Number_of_Sections = 1;
  Section_Node_Range.i_TopNodeInSection[1] = 1;
  int32_t layer = 2;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Massive_Rock(a); }, layer, 120.0);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Contains(c.report, "\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"));
  EXPECT_TRUE(Contains(c.report, Value_Line("Soil Layer Number", "         2")));
  EXPECT_TRUE(Contains(c.report, Value_Line("Hoek-Brown Material Index, mi", "        10")));
  EXPECT_TRUE(Contains(c.report, Value_Line("H_socket", "      60.000 in")));
  EXPECT_TRUE(Contains(c.report, "Computation Option 1: Rock mass modulus value computed internally.\n"));
  EXPECT_TRUE(Contains(c.report, "Bending Stiffness of pile (Initial)"));
  Massive_Rock_Inputs in = Rock_Inputs(60.0);
  in.nu = 0.27;
  in.z3_g = 80.0, in.zg = 120.0;
  const Massive_Rock_Curve r = fn_Massive_Rock_Curve(in);
  const double yref = r.pu / r.Ki;
  const auto rows = PY_Rows_Of(c.report);
  ASSERT_EQ(rows.size(), 17u);
  // Each point reaches its fraction of pu: p/pu = 0, 0.1, 0.2, ... 0.96 and about 0.966 at the last.
  const double fraction[17] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96,
                               1.2 / 0.04166666666666674 / (1.0 + 1.2 / 0.04166666666666674)};
  for (int j = 0; j < 17; ++j) {
    EXPECT_NEAR(rows[j].second, fraction[j] * r.pu, 1e-5 * r.pu + 1e-5) << j + 1;
  }
  EXPECT_NEAR(rows[5].first, yref, 1e-5 * yref + 1e-8);
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y (in), p (lb/in), for Massive Rock\n"));
  // The table ends the block: no empty line after the last row.
  EXPECT_EQ(c.report.substr(c.report.size() - 1), "\n");
  EXPECT_NE(c.report.substr(c.report.size() - 2), "\n\n");

  // Before any load case has set the starting EI, the section's moment-curvature table gives it.
  Node_Arrays.EIInitialNode[1] = 0.0;
  Section_EI_Tables.i_NumCurvePoints(1, 1) = 2;
  Section_EI_Tables.EITable(1, 1, 1) = 2e7;  // kip-in^2
  Section_EI_Tables.MomentTable(1, 1, 1) = 1e9;
  const Printed_Curve c2 = Print_Curve_At([](int32_t& a) { Compute_PY_Massive_Rock(a); }, layer, 120.0);
  Massive_Rock_Inputs in2 = in;
  in2.EI = 2e10;
  const Massive_Rock_Curve r2 = fn_Massive_Rock_Curve(in2);
  EXPECT_NEAR(Report_Value(c2.report, "K_i"), r2.Ki, 1e-3);
  EXPECT_NEAR(Report_Value(c.report, "K_i"), r.Ki, 1e-3);
  EXPECT_NE(std::fabs(r2.Ki - r.Ki), 0.0);

  // An elastic section has no moment-curvature table: the pile's own EI at the depth stands in, so
  // that the printed curve keeps a finite initial slope.
  Section_EI_Tables.i_NumCurvePoints(1, 1) = 0;
  Node_Arrays.EIInitialNode[1] = 0.0;  // the table look-up above stored its EI there
  Pile_Station_Table.StationE[1] = Pile_Station_Table.StationE[2] = 29e6;
  Pile_Station_Table.StationI[1] = Pile_Station_Table.StationI[2] = 1000.0;
  const Printed_Curve c3 = Print_Curve_At([](int32_t& a) { Compute_PY_Massive_Rock(a); }, layer, 120.0);
  Massive_Rock_Inputs in3 = in;
  in3.EI = 2.9e10;
  EXPECT_NEAR(Report_Value(c3.report, "K_i"), fn_Massive_Rock_Curve(in3).Ki, 1e-3);
  for (const auto& [y, p] : PY_Rows_Of(c3.report)) EXPECT_TRUE(std::isfinite(y) && std::isfinite(p));
  EXPECT_FALSE(Contains(c3.report, "Not-a-Number"));
}

TEST(Massive_Rock_Routine, Printed_Curve_In_SI_With_Given_Modulus) {
  // The same rock in SI: metres, kPa, kN/m^3 (qu 13.8 MPa, Em 2 GPa, gamma' 21.7 kN/m^3).
  Lay_Out_Layers({{13, 0, 9}}, 7.5, i_Units_SI);
  Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  Set_Column(sp.EffUnitWeight, {21.7, 21.7});
  Set_Column(sp.HBqu, {13800, 13800});
  Set_Column(sp.HBmi, {10, 10});
  Set_Column(sp.GSI, {50, 50});
  Set_Column(sp.PoissonRatio, {0.3, 0.3});
  Set_Column(sp.IntactRockModulus, {2.8e6, 2.8e6});
  Set_Column(sp.RockMassModulus, {4e5, 4e5});
  Pile_Mesh.NumNodes = 11;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * 0.75;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = 7.5;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 0.6;
  Section_Control.i_Number_of_Sections = 1;
  Section_Node_Range.i_TopNodeInSection[1] = 1;
  Node_Arrays.EIInitialNode[1] = 5e5;
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Massive_Rock(a); }, layer, 3.0);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Contains(c.report, "Computation Option 2: Input value for rock mass modulus used in computations.\n"));
  EXPECT_TRUE(Contains(c.report, Value_Line("Pile diameter", "     600.000 mm")));
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(2): y (m),  p (kN/m),  for Massive Rock\n"));
  const double Ki = (0.6 / 0.3048) * 4e5 * std::exp(-0.6) * std::pow(5e5 / (4e5 * std::pow(0.6, 4)), 0.284);
  EXPECT_NEAR(Report_Value(c.report, "K_i"), Ki, 1e-3);
  EXPECT_TRUE(Contains(c.report, " kPa\n"));
}

}  // namespace

namespace {

TEST(Massive_Rock_Routine, Printed_Curve_Takes_The_EI_Of_The_Section_Holding_The_Depth) {
  // Two sections (0-150 in and 150-300 in) whose first nodes carry different starting EI; an output
  // depth in the lower section takes the lower section's EI, one below the last station the last's.
  Lay_Out_Massive_Rock();
  Section_Control.i_Number_of_Sections = 2;
  Pile_Station_Table.NumStations = 4;
  const double x[5] = {0, 0, 150, 150, 300};
  for (int32_t j = 1; j <= 4; ++j) {
    Pile_Station_Table.XStation[j] = x[j];
    Pile_Station_Table.StationWidth[j] = 24.0;
  }
  Section_Node_Range.i_TopNodeInSection[1] = 2;
  Section_Node_Range.i_TopNodeInSection[2] = 7;
  Node_Arrays.EIInitialNode[2] = 1e10;
  Node_Arrays.EIInitialNode[7] = 3e10;
  int32_t layer = 2;
  for (double depth : {120.0, 240.0, 330.0}) {
    SCOPED_TRACE(depth);
    const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Massive_Rock(a); }, layer, depth);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_NEAR(Report_Value(c.report, "Bending Stiffness of pile (Initial)"), depth < 150 ? 1e10 : 3e10, 1e7);
  }
}

}  // namespace
