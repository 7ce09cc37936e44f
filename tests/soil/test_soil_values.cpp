// Soil values at depth: profile interpolation, interface rules, the unit-weight and strength averages
// and their errors. Expected values are worked out by hand from the three-layer test profile:
//   rows   depth(in)  c(psi)  gamma'(pci)  eps50   J     phi(deg)
//   1      0          5       0.030        0.020   0.4   0
//   2      120        7       0.040        0.010   0.6   0
//   3      120        10      0.050        0.005   0.2   0
//   4      240        14      0.060        0.004   0.2   0
//   5      240        0       0.035        0       0     30
//   6      360        0       0.045        0       0     36
//   pile tip at 300 in.
#include <gtest/gtest.h>

#include <string>

#include "engine/status.h"
#include "soil/soil.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

struct Depth_Value {
  double X;
  double expected;
};

TEST(Soil_Values, J_Factor_Around_Interfaces) {
  Lay_Out_Three_Layer_Profile();
  const Depth_Value cases[] = {
      {0, 0.4},           // layer top
      {60, 0.5},          // mid layer 1: 0.4 + 0.2 * 60/120
      {120, 0.4},         // interface, both given: (0.6 + 0.2) / 2
      {180, 0.2},         // layer 2
      {240, 0.2},         // interface, lower not given: upper 0.2
      {300, 0.0},         // sand
      {360, 0.0},         // deepest row
      {361, 0.0},         // below the profile: 0 without a message
  };
  for (const Depth_Value& c : cases) EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(c.X), c.expected) << c.X;
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

// The interface rules of J (core) and eps50 differ only when the lower layer gives no value.
TEST(Soil_Values, Interface_Rules_Of_J_And_E50) {
  struct Case {
    double u, l, j, e50;
  };
  const Case cases[] = {
      {0.01, 0.02, 0.015, 0.015},  // both given: the mean
      {0.01, 0.0, 0.01, 0.005},    // lower missing: J keeps the upper, eps50 still averages
      {0.0, 0.02, 0.02, 0.02},     // upper missing: the lower
      {0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    Lay_Out_Layers({{1, 0, 120}, {1, 120, 240}}, 300.0);
    Set_Column(Soil_Property_Profile.JFactor, {c.u, c.u, c.l, c.l});
    Set_Column(Soil_Property_Profile.Epsilon50, {c.u, c.u, c.l, c.l});
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120), c.j) << c.u << " " << c.l;
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(120), c.e50) << c.u << " " << c.l;
  }
}

TEST(Soil_Values, Pile_Tip_At_An_Interface_Takes_The_Upper_Value) {
  Lay_Out_Layers({{1, 0, 120}, {1, 120, 240}}, 120.0);
  Set_Column(Soil_Property_Profile.JFactor, {0.2, 0.2, 0.6, 0.6});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0.02, 0.02});
  Set_Column(Soil_Property_Profile.FrictionAngle, {30, 30, 40, 40});
  Set_Column(Soil_Property_Profile.RQD, {50, 50, 70, 70});
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120), 0.2);
  EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(120), 0.01);
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120), 30.0);
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(120), 60.0);  // RQD has no pile-tip rule
}

TEST(Soil_Values, E50_And_Phi_Along_The_Profile) {
  Lay_Out_Three_Layer_Profile();
  const Depth_Value e50[] = {{0, 0.02}, {60, 0.015}, {120, 0.0075}, {180, 0.0045}, {240, 0.002}, {300, 0.0}};  // 240: the mean even with no lower value
  for (const Depth_Value& c : e50) EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(c.X), c.expected) << c.X;
  const Depth_Value phi[] = {{60, 0.0}, {240, 30.0}, {300, 33.0}, {330, 34.5}, {360, 36.0}};
  for (const Depth_Value& c : phi) EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(c.X), c.expected) << c.X;
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Soil_Values, Phi_Below_The_Profile_Is_Input_Error_4_In_Feet) {
  Lay_Out_Three_Layer_Profile();
  double v = -1;
  std::string messages;
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [&] { v = fn_Phi_at_Depth_X(372.0); });
  });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 104);
  EXPECT_NE(report.find("**** Input Data Error No. 4 ****"), std::string::npos);
  EXPECT_NE(report.find("Problem:  The value for a pile station depth is 31.000 feet.\n"), std::string::npos) << report;
  EXPECT_NE(messages.find("Problem:  The value for a pile station depth is 31.000 feet\n"), std::string::npos);
  EXPECT_NE(report.find("Tavri ended prematurely due to input error number INP00004"), std::string::npos);
}

TEST(Soil_Values, RQD_Range_And_Depth_Checks) {
  Lay_Out_Layers({{10, 0, 120}}, 120.0);
  Set_Column(Soil_Property_Profile.RQD, {100, 110});
  double v = -1;
  Capture_Report([&] { v = fn_RQD_at_Depth_X(0.0); });
  EXPECT_EQ(v, 100.0);  // exactly 100 passes
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  std::string report = Capture_Report([&] { v = fn_RQD_at_Depth_X(60.0); });  // 105 %
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 149);
  EXPECT_NE(report.find("The interpolated value of RQD =   0.1050E+03 %"), std::string::npos) << report;
  Run_Status.ErrorStatus = 0;
  report = Capture_Report([&] { v = fn_RQD_at_Depth_X(130.0); });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 131);
  EXPECT_NE(report.find("**** Input Data Error No. 31 ****"), std::string::npos);
}

TEST(Soil_Values, Effective_Unit_Weight_At_Depth) {
  Lay_Out_Three_Layer_Profile();
  const Depth_Value cases[] = {
      {0, 0.03},                  // ground surface: the first positive value
      {60, 0.035},                // mid layer 1
      {120, 0.05},                // interface: the lower layer's top value, no averaging
      {180, 0.055},
      {240, 0.035},
      {300, 0.04},
      {360, 0.045},               // deepest row
      {360 + 3.0 * 0.5e-6, 0.045},  // below it by less than a millionth of the node spacing (3 in)
  };
  for (const Depth_Value& c : cases) EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(c.X), c.expected) << c.X;
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  Pile_Geometry.XGroundSurface = 24.0;
  EXPECT_EQ(fn_Unit_Weight_at_Depth_X(12.0), 0.0);  // above the ground surface
  EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(24.0), 0.03);
}

TEST(Soil_Values, Unit_Weight_Below_The_Profile_Is_Input_Error_15) {
  Lay_Out_Three_Layer_Profile();
  double v = -1;
  std::string messages;
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [&] { v = fn_Unit_Weight_at_Depth_X(372.0); });
  });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 115);
  EXPECT_NE(messages.find("Problem:  The value for a pile nodal depth is 31.0000 feet.\n"), std::string::npos)
      << messages;
  EXPECT_NE(report.find("Problem:  The value for a pile nodal depth is 31.0000 ft\n"
                        "          The pile penetration depth is below the deepest extent of the input \n"),
            std::string::npos)
      << report;
}

TEST(Soil_Values, Depth_Averages_Are_Trapezoidal_Integrals) {
  Lay_Out_Three_Layer_Profile();
  // gamma': layer 1 mean 0.035 over 120, layer 2 mean 0.055 over 120, layer 3 from 0.035 to 0.04 over 60.
  const Depth_Value gamma[] = {
      {0, 0.03},
      {60, (0.03 + 0.035) / 2},
      {120, 0.035},
      {240, (0.035 * 120 + 0.055 * 120) / 240},
      {300, (0.035 * 120 + 0.055 * 120 + 0.0375 * 60) / 300},
  };
  for (const Depth_Value& c : gamma) EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(c.X), c.expected, 1e-15) << c.X;
  // c: layer 1 mean 6, layer 2 mean 12.
  const Depth_Value c_avg[] = {
      {0, 5.0},  // at the ground surface: the strength there
      {60, 5.5},
      {240, (6.0 * 120 + 12.0 * 120) / 240},
      {360, (6.0 * 120 + 12.0 * 120) / 360},
      {360 + 3.0 * 0.5e-6, (6.0 * 120 + 12.0 * 120) / (360 + 1.5e-6)},
  };
  for (const Depth_Value& c : c_avg) EXPECT_NEAR(fn_Avg_c_to_Depth_X(c.X), c.expected, 1e-12) << c.X;
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Soil_Values, Averages_Below_The_Profile_Raise_Their_Errors) {
  Lay_Out_Three_Layer_Profile();
  double v = -1;
  std::string report = Capture_Report([&] { v = fn_Avg_c_to_Depth_X(370.0); });
  EXPECT_EQ(Run_Status.ErrorStatus, 103);
  EXPECT_NEAR(v, 2160.0 / 370.0, 1e-12);  // the sum accumulated so far
  EXPECT_NE(report.find("Problem:  The value for a pile station depth is   0.3700E+03"), std::string::npos) << report;
  EXPECT_NE(report.find("          This depth is   0.1000E+02 below the deepest extent of the "), std::string::npos);
  Run_Status.ErrorStatus = 0;
  Capture_Report([&] { v = fn_Avg_Unit_Weight_to_Depth_X(370.0); });
  EXPECT_EQ(Run_Status.ErrorStatus, 115);
}

TEST(Soil_Values, Layer_Bound_Values) {
  Lay_Out_Layers({{10, 0, 120}, {10, 120, 240}}, 300.0);
  Soil_Property_Profile_Type& s = Soil_Property_Profile;
  Set_Column(s.krm, {0.0001, 0.0003, 0.0, 0.0002});
  Set_Column(s.IntactRockModulus, {1000, 2000, 3000, 5000});
  Set_Column(s.ConeTipResistance, {100, 300, 50, 50});
  Soil_Layer_Table.kLayerTop[2] = 4000;
  Soil_Layer_Table.kLayerBottom[2] = 8000;
  EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(60, 1), 0.0002);
  EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(120, 1), 0.0003);  // interface, lower layer gives none: upper
  s.krm[3] = 0.0007;
  EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(120, 1), 0.0007);  // interface, lower given: lower
  EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(240, 2), 0.0002);
  EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(2, 150), 5000.0);
  EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(1, 30), 150.0);
  Run_Status.ErrorStatus = 5;
  EXPECT_DOUBLE_EQ(fn_Intact_Modulus_at_Depth_X(2, 180), 4000.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);  // success clears the status word
  EXPECT_EQ(fn_Intact_Modulus_at_Depth_X(1, 121), 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 99);
}

TEST(Soil_Values, Linear_Value_Between_Two_Depths) {
  struct Case {
    double x_top, x_bot, v_top, v_bot, X, expected;
  };
  const Case cases[] = {
      {0, 10, 1, 3, 5, 2},        // mid-layer
      {0, 10, 1, 3, 0, 1},        // top
      {0, 10, 1, 3, 10, 3},       // bottom
      {20, 60, 8, 0, 50, 2},      // falling: 8 - 30 * 8 / 40
      {5, 5, 7, 9, 5, 7},         // no thickness: the top value
      {10, 0, 3, 1, 5, 2},        // rows given bottom-up: still the line through both
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(fn_Linear_In_Layer(c.x_top, c.x_bot, c.v_top, c.v_bot, c.X), c.expected) << c.X;
}

// The layer table joins the top of layer 2 to the bottom of layer 1 (120 in) while its profile rows
// keep the input depths (150 and 240 in): the two forms of a layer's value interpolate over each.
TEST(Soil_Values, Layer_Value_Over_The_Layer_Extent_Or_Its_Own_Rows) {
  Lay_Out_Layers({{14, 0, 120}, {14, 150, 240}}, 300.0);
  Soil_Layer_Table.XLayerTop[2] = 120.0;
  Set_Column(Soil_Property_Profile.SPTBlowcount, {0, 0, 10, 40});
  EXPECT_DOUBLE_EQ(fn_Layer_Value_at_Depth_X(Soil_Property_Profile.SPTBlowcount, 2, 180), 25.0);  // 10 + 60/120 * 30
  EXPECT_DOUBLE_EQ(fn_Layer_Row_Value_at_Depth_X(Soil_Property_Profile.SPTBlowcount, 2, 180), 20.0);  // 10 + 30/90 * 30
}

TEST(Soil_Values, Weak_Rock_Layer_Without_Thickness_Is_Runtime_Error_20) {
  Lay_Out_Layers({{10, 60, 60}}, 100.0);
  double v = -1;
  std::string report = Capture_Report([&] { v = fn_Eir_at_Depth_X(1, 60); });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 220);
  EXPECT_NE(report.find("**** Runtime Error No. 20 ****\n\nProblem:  The top and bottom elevations for weak rock "
                        "layer are equal.\n"),
            std::string::npos);
}

TEST(Sand_Default_k, Published_Curves) {
  Lay_Out_Layers({}, 100.0, 1);
  const double rad = 3.14159265358979323846 / 180.0;
  // Submerged (gamma' at or below 0.045 pci), phi = 30: the cubic piece.
  const double sub30 = ((0.0166 * 30 - 1.55262) * 30 + 58.42955) * 30 - 769.18353;
  EXPECT_NEAR(fn_API_Sand_Default_k(30 * rad, 0.045, 1), sub30, 1e-9);
  // Above the water table, phi = 30: the quadratic piece.
  EXPECT_NEAR(fn_API_Sand_Default_k(30 * rad, 0.046, 1), (0.4168 * 30 - 8.1254) * 30 - 83.664, 1e-9);
  // The pieces meet at 27.6423 and 45 degrees.
  EXPECT_NEAR(fn_API_Sand_Default_k(27.6423 * rad, 0.04, 1), 10.2068, 1e-3);
  EXPECT_NEAR(fn_API_Sand_Default_k(27.6422999 * rad, 0.04, 1), 10.2068, 1e-3);
  EXPECT_NEAR(fn_API_Sand_Default_k(45 * rad, 0.04, 1), 228.766, 2e-3);
  EXPECT_NEAR(fn_API_Sand_Default_k(45 * rad, 0.05, 1), 394.713, 2e-3);
  EXPECT_EQ(fn_API_Sand_Default_k(45.0001 * rad, 0.04, 1), 228.76572);
  EXPECT_EQ(fn_API_Sand_Default_k(45.0001 * rad, 0.05, 1), 394.713);
  EXPECT_NEAR(fn_API_Sand_Default_k(20 * rad, 0.04, 1), 10.206825192482938 * 20 / 27.6423, 1e-12);
  EXPECT_EQ(fn_API_Sand_Default_k(30 * rad, 0.04, 3), 0.0);
  // SI: the same curve in kN/m^3, with the water-table threshold 12.225 kN/m^3.
  Run_Options.IUNITS = 2;
  EXPECT_NEAR(fn_API_Sand_Default_k(30 * rad, 12.225, 2), sub30 * 271.4471378, 1e-6);
  EXPECT_NEAR(fn_API_Sand_Default_k(50 * rad, 12.3, 2), 107143.7141024514, 1e-6);
}

}  // namespace
