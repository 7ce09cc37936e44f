// Strength at depth across layer interfaces: linear values inside layers, the interface table by the
// kinds of the two layers, the pile-tip rule, b_AtNode and the errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/soil.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Three-layer profile (c in psi): soft clay 5..7 over 0-120 in, stiff clay 10..14 over 120-240 in,
// sand over 240-360 in; tip at 300 in.
TEST(Strength_At_Depth, Three_Layer_Profile_Around_Interfaces) {
  Lay_Out_Three_Layer_Profile();
  struct Case {
    double X, c;
    bool at_node;
  };
  const Case cases[] = {
      {0, 5, false},             // top of layer 1 (not an interior row)
      {60, 6, false},            // 5 + 2 * 60/120
      {120, 8.5, true},          // clay over clay: (7 + 10)/2
      {120 - 5e-7, 8.5, true},   // within 1e-6 of the interface
      {120 + 9e-7, 8.5, true},
      {180, 12, false},          // 10 + 4 * 60/120
      {240, 14, true},           // clay over sand: the clay's bottom value
      {300, 0, false},           // sand
      {360, 0, false},           // deepest row
      {360 + 1e-7, 0, false},    // below it by less than 1e-6: no error
  };
  for (const Case& c : cases) {
    Soil_Strength_State.b_AtNode = !c.at_node;
    EXPECT_DOUBLE_EQ(fn_c(c.X), c.c) << c.X;
    EXPECT_EQ(Soil_Strength_State.b_AtNode, c.at_node) << c.X;
  }
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

// Two layers meeting at 120 in; u is the upper layer's bottom value, l the lower layer's top value.
struct Pair_Case {
  const char* name;
  int32_t upper, lower;
  double u, l;
  double expected;
  int32_t status;
};

TEST(Strength_At_Depth, Interface_Table_By_Layer_Kinds) {
  const Pair_Case cases[] = {
      {"clay over clay", 1, 5, 3.4722, 6.9444, (3.4722 + 6.9444) / 2, 0},
      {"clay over sand", 2, 6, 8.0, 0.0, 8.0, 0},
      {"sand over clay", 7, 3, 0.0, 9.0, 9.0, 0},
      {"sand over sand", 6, 7, 0.0, 0.0, 0.0, 0},
      {"soft clay over weak rock", 1, 10, 10.0, 1000.0, (2 * 10.0 + 1000.0) / 2, 0},
      {"vuggy limestone over clay", 11, 4, 1000.0, 10.0, (1000.0 + 2 * 10.0) / 2, 0},
      {"weak rock over vuggy limestone", 10, 11, 400.0, 2000.0, 1200.0, 0},
      // Massive rock keeps its strength in its own column: the other layer's value holds.
      {"massive rock over weak rock", 13, 10, 0.0, 400.0, 400.0, 0},
      {"clay over massive rock", 1, 13, 6.0, 0.0, 6.0, 0},
      {"rock over sand", 10, 8, 1000.0, 0.0, 1000.0, 0},
      {"sand over rock", 9, 11, 0.0, 2000.0, 2000.0, 0},
      {"clay over user curve", 1, 17, 6.0, 0.0, 6.0, 0},
      {"user curve over clay", 17, 1, 0.0, 6.0, 6.0, 0},
      {"elastic subgrade over rock", 16, 10, 0.0, 500.0, 500.0, 0},
      {"clay over elastic subgrade", 3, 16, 7.0, 0.0, 7.0, 0},
      {"cemented soil without cohesion next to sand", 15, 6, 0.0, 0.0, 0.0, 0},
      {"cemented soil with cohesion over sand", 15, 6, 4.0, 0.0, 4.0, 0},
      {"clay over cemented soil with cohesion", 1, 15, 4.0, 6.0, 5.0, 0},
      {"sand over user curve", 6, 17, 0.0, 0.0, 0.0, 230},
      {"user curve over sand", 17, 6, 0.0, 0.0, 0.0, 230},
      {"clay over frozen soil", 1, 18, 5.0, 5.0, 0.0, 230},
      {"elastic subgrade over elastic subgrade", 16, 16, 0.0, 0.0, 0.0, 230},
  };
  for (const Pair_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay_Out_Layers({{c.upper, 0, 120}, {c.lower, 120, 240}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {c.u, c.u, c.l, c.l});
    double v = -1;
    std::string report = Capture_Report([&] { v = fn_c(120.0); });
    EXPECT_DOUBLE_EQ(v, c.expected);
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    if (c.status == 230) {
      EXPECT_NE(report.find("***** Runtime Error No. 30 *****"), std::string::npos);
      EXPECT_NE(report.find(" X depth value for f(c) = 120.00 inches =  10.00 ft"), std::string::npos) << report;
    }
  }
}

TEST(Strength_At_Depth, Interface_At_The_Pile_Tip_Takes_The_Upper_Value) {
  // Even a pair without a rule: the tip test comes first.
  const int32_t pairs[][2] = {{1, 1}, {6, 17}, {1, 10}};
  for (const auto& p : pairs) {
    Lay_Out_Layers({{p[0], 0, 120}, {p[1], 120, 240}}, 120.0);
    Set_Column(Soil_Property_Profile.Cohesion, {2, 4, 9, 9});
    EXPECT_DOUBLE_EQ(fn_c(120.0), 4.0) << p[0] << " " << p[1];
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
  }
}

TEST(Strength_At_Depth, Below_The_Profile_Is_Input_Error_5) {
  Lay_Out_Three_Layer_Profile();
  double v = -1;
  std::string messages;
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [&] { v = fn_c(360.001); });
  });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 105);
  const std::string problem = "Problem:  The value for a pile station depth is 360.0010 in\n"
                              "          This depth is below the deepest extent of the input curve for \n"
                              "          shear strength of soil versus depth at 360.0000 in\n";
  EXPECT_NE(report.find(problem), std::string::npos) << report;
  EXPECT_NE(messages.find(problem), std::string::npos);
}

TEST(Strength_At_Depth, Layer_Rows_Upside_Down_Are_Input_Error_60) {
  // Layer 1 given from 10 ft up to 5 ft: a depth above it extrapolates over a negative thickness.
  Lay_Out_Layers({{1, 120, 60}, {1, 60, 240}}, 240.0);
  Set_Column(Soil_Property_Profile.Cohesion, {5, 5, 5, 5});
  double v = -1;
  std::string report = Capture_Report([&] { v = fn_c(36.0); });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 160);
  EXPECT_NE(report.find("          layer is zero. The depth of computation is 36.000 in\n"), std::string::npos)
      << report;
}

TEST(Strength_At_Depth, Interface_Row_Without_Matching_Layers_Is_Internal_Error) {
  Lay_Out_Layers({{1, 0, 120}, {1, 120, 240}}, 300.0);
  Soil_Layer_Table.XLayerTop[2] = 130.0;  // the layer table no longer meets the profile rows
  double v = -1;
  std::string report = Capture_Report([&] { v = fn_c(120.0); });
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 999);
  EXPECT_NE(report.find(" The layer interface cannot be located\n"), std::string::npos);
  EXPECT_NE(report.find(" b_AtInterface         = T\n"), std::string::npos) << report;
}

TEST(Massive_Rock_Strength, Interface_Rules) {
  struct Case {
    const char* name;
    int32_t upper, lower;
    double vu, vl, cu, cl, expected;
    int32_t status;
  };
  const Case cases[] = {
      {"massive rock over massive rock", 13, 13, 4000, 2000, 0, 0, 3000, 0},
      // Weak rock and vuggy limestone hold their strength in the shear-strength column, not here.
      {"massive rock over weak rock", 13, 10, 4000, 0, 0, 400, 4000, 0},
      {"vuggy limestone over massive rock", 11, 13, 0, 4000, 2000, 0, 4000, 0},
      {"clay over rock", 1, 13, 0, 4000, 10, 0, (2 * 10.0 + 4000) / 2, 0},
      {"rock over clay", 13, 1, 4000, 0, 0, 10, (4000 + 2 * 10.0) / 2, 0},
      {"rock over hybrid liquefied sand", 13, 9, 4000, 0, 0, 0, 4000, 0},
      {"rock over Piedmont", 13, 12, 4000, 0, 0, 0, 4000, 0},
      {"elastic subgrade over rock", 16, 13, 0, 4000, 0, 0, 4000, 0},
      {"rock over frozen soil", 13, 18, 4000, 0, 0, 0, 0, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay_Out_Layers({{c.upper, 0, 120}, {c.lower, 120, 240}}, 300.0);
    Set_Column(Soil_Property_Profile.HBqu, {c.vu, c.vu, c.vl, c.vl});
    Set_Column(Soil_Property_Profile.Cohesion, {c.cu, c.cu, c.cl, c.cl});
    double v = -1;
    Capture_Report([&] { v = fn_HB_qu_at_Depth_X(120.0); });
    EXPECT_DOUBLE_EQ(v, c.expected);
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_TRUE(Soil_Strength_State.b_AtNode);
  }
  Lay_Out_Layers({{13, 0, 120}}, 120.0);
  Set_Column(Soil_Property_Profile.HBqu, {1000, 3000});
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(30.0), 1500.0);
  EXPECT_FALSE(Soil_Strength_State.b_AtNode);
}

}  // namespace
