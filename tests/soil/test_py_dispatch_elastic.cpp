// The p-y pass over all layers (rock marking, skipped layers, the status test, the non-number reset)
// and the elastic subgrade criterion against its linear law p = k b y.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/state/input_curves.h"
#include "report/report.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// A 24-in pile 300 in long with nodes every 30 in (11 nodes), soil from the pile head down.
void Lay_Out_Pile() { Lay_Out_Test_Pile_Nodes(24.0); }

// Elastic subgrade modulus k from 100 pci at the layer top to 200 pci at its bottom (0-120 in).
TEST(Elastic_Subgrade, Secant_Modulus_Is_k_Times_b_At_Every_Deflection) {
  Lay_Out_Layers({{16, 0, 120}, {16, 120, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 200, 50, 50});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  for (double y : {0.0, 0.01, 1.0, -3.0}) {
    for (int32_t i = 1; i <= 11; ++i) Node_Arrays.YNode[i] = y;
    Compute_PY_All_Layers(2);
    // node 3 at 60 in: k = 100 + 60 (200 - 100)/120 = 150 pci, Es = k b = 3600 lb/in^2
    EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[3], 150.0 * 24.0) << y;
    EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[1], 100.0 * 24.0) << y;
    EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[4], 175.0 * 24.0) << y;
    EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[5], 50.0 * 24.0) << y;  // node at 120 in belongs to layer 2
    EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[11], 50.0 * 24.0) << y;
  }
  EXPECT_DOUBLE_EQ(PY_Work_Values.PYDiameter, 24.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Elastic_Subgrade, Multipliers_Scale_The_Modulus) {
  Lay_Out_Layers({{16, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 100});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  Set_Column(PY_Modifier_Table.PYModifierDepth, {0, 360});
  Set_Column(PY_Modifier_Table.PMultiplier, {0.5, 0.5});
  Set_Column(PY_Modifier_Table.YMultiplier, {2.0, 2.0});
  Compute_PY_All_Layers(1);
  // p = Pm k b (y / Ym): the secant modulus over the actual deflection is Pm k b / Ym.
  EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[6], 0.5 * 100.0 * 24.0 / 2.0);
}

TEST(Elastic_Subgrade, Soil_Movement_Load_Uses_The_Modulus) {
  Lay_Out_Layers({{16, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 100});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  for (int32_t i = 1; i <= 11; ++i) {
    Node_Arrays.SoilMovementNode[i] = 0.5;
    Node_Arrays.LatLoadNode[i] = -7.0;
  }
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Node_Arrays.LatLoadNode[4], -7.0);  // soil movement off: the load is not touched
  Option_Flags.UseSoilMovementONE = true;
  Compute_PY_All_Layers(1);
  EXPECT_DOUBLE_EQ(Node_Arrays.LatLoadNode[4], 2400.0 * 0.5);  // no distributed load in this case
}

TEST(Elastic_Subgrade, Printed_Curve_Is_The_Straight_Line) {
  Lay_Out_Layers({{16, 12, 120}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 200});
  Lay_Out_Pile();
  // One output point at 66 in (5.5 ft): k = 100 + 54/108 * 100 = 150 pci.
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.NumPYOutputDepths = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 66.0;
  PY_Output_Depth_Table.XPYOutputDepth[1] = 66.0;
  Node_Arrays.XNode[1] = Node_Arrays.XNodeVertical[1] = 66.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = 1;
  Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string plot;
  const double es_before = Node_Arrays.EsNode[1] = 123.0;
  std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Elastic_Subgrade(layer); });
  });
  EXPECT_EQ(Node_Arrays.EsNode[1], es_before);  // output mode writes no modulus
  const std::string head =
      "\n\np-y Curve for Elastic Subgrade\n\n" + Value_Line("Soil Layer Number", "         1") +
      Value_Line("Depth of top of Layer 1 below pile head", "       1.000 ft") +
      Value_Line("Depth of p-y curve below pile head", "       5.500 ft") +
      Value_Line("Depth of p-y curve below ground surface", "       4.500 ft") +
      Value_Line("Pile diameter", "      24.000 in") + Value_Line("Elastic subgrade modulus", "     150.000 pci") +
      Value_Line("p-multiplier", "     1.00000") + Value_Line("y-multiplier", "     1.00000");
  EXPECT_EQ(report.substr(0, head.size()), head) << report;
  // 17 rows: y_j = (j - 1) 0.0125 b, p_j = k b y_j; the first is (0, 0), the last y = 0.2 b = 4.8 in,
  // p = 150 * 24 * 4.8 = 17280 lb/in.
  const auto lines = Lines_Of(report);
  int rows = 0;
  for (const std::string& l : lines)
    if (l.size() == 32 && l[0] == ' ' && l[1] == ' ' && l.find("---") == std::string::npos &&
        l.find("y,") == std::string::npos)
      ++rows;
  EXPECT_EQ(rows, 17);
  EXPECT_NE(report.find(PY_Row(0.0, 0.0)), std::string::npos) << report;
  EXPECT_NE(report.find(PY_Row(4.8, 17280.0)), std::string::npos) << report;
  EXPECT_NE(report.find(PY_Row(0.3, 1080.0)), std::string::npos);  // j = 2: 0.3 in, 150 * 24 * 0.3
  // Plot: the curve record in inches and one record per point.
  EXPECT_NE(plot.find("  0.6600000E+02   17"), std::string::npos) << plot;
  EXPECT_NE(plot.find("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1\n"),
            std::string::npos);
  EXPECT_NE(plot.find("  0.4800000E+01  0.1728000E+05"), std::string::npos);
  EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for elastic subgrade\n"), std::string::npos);
}

TEST(Elastic_Subgrade, Printed_Curve_Stretches_To_The_Largest_Deflection_And_Y_Multiplier) {
  Lay_Out_Layers({{16, 0, 120}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 100});
  Lay_Out_Pile();
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  Set_Column(PY_Modifier_Table.PYModifierDepth, {0, 360});
  Set_Column(PY_Modifier_Table.PMultiplier, {1.0, 1.0});
  Set_Column(PY_Modifier_Table.YMultiplier, {2.0, 2.0});
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 1;
  PY_Output_Depth_Table.PYOutputMaxDeflection[1] = 9.6;  // twice 0.2 b
  PY_Output_Depth_Table.XPYOutputDepth[1] = 60.0;
  Node_Arrays.XNode[1] = 60.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string report = Capture_Report([&] {
    Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Elastic_Subgrade(layer); });
  });
  // Last point: y = 9.6 in, printed as 2 * 9.6; p = 100 * 24 * 9.6 = 23040.
  EXPECT_NE(report.find(PY_Row(19.2, 23040.0)), std::string::npos) << report;
}

TEST(Elastic_Subgrade, Printed_Curve_In_SI_Units) {
  // 0.6-m pile, k = 20000 kN/m^3 over 0.5-10 m; curve at 3 m: depths in metres, unscaled.
  Lay_Out_Layers({{16, 0.5, 10.0}}, 10.0, 2);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {20000, 20000});
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = 10.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 0.6;
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = PY_Output_Depth_Table.XPYOutputDepth[1] = 3.0;
  Node_Arrays.XNode[1] = 3.0;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  int32_t layer = 1;
  std::string plot;
  std::string report = Capture_Report([&] {
    plot = Capture_Sink(Plot_Output_File, '.', [&] { Compute_PY_Elastic_Subgrade(layer); });
  });
  EXPECT_NE(report.find(Value_Line("Depth of top of Layer 1 below pile head", "       0.500 m")), std::string::npos)
      << report;
  EXPECT_NE(report.find(Value_Line("Depth of p-y curve below ground surface", "       2.500 m")), std::string::npos);
  EXPECT_NE(report.find(Value_Line("Elastic subgrade modulus", "   20000.000 kN/m3")), std::string::npos);
  // Last point: y = 0.2 b = 0.12 m, p = k b y = 20000 * 0.6 * 0.12 = 1440 kN/m.
  EXPECT_NE(report.find(PY_Row(0.12, 1440.0)), std::string::npos);
  EXPECT_NE(plot.find("Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1\n"),
            std::string::npos);
  EXPECT_NE(plot.find("Line 8(2): y(m),  p(kN/m),  for elastic subgrade\n"), std::string::npos);
}

TEST(PY_Dispatch, Rock_Marking_Skipped_Layers_And_Frozen_Soil) {
  // Elastic subgrade counts as rock: the first such layer is not marked, every later one is. A frozen
  // layer takes no part: no update and no mark. A layer without nodes is skipped.
  Lay_Out_Layers({{16, 0, 61}, {16, 61, 65}, {16, 65, 150}, {18, 150, 210}, {16, 210, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {10, 10, 20, 20, 30, 30, 0, 0, 50, 50});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  ASSERT_EQ(Soil_Layer_Table.i_TopNodeInLayer[2], 0);  // 61-65 in lies between nodes 3 and 4
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.EsNode[i] = -1.0;
  Compute_PY_All_Layers(2);
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[1]);
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[2]);
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[3]);
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[4]);
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[5]);
  EXPECT_EQ(PY_Dispatch_State.i_Number_of_Rock_Layers, 3);
  EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[3], 10.0 * 24.0);
  EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[4], 30.0 * 24.0);
  EXPECT_EQ(Node_Arrays.EsNode[6], -1.0);  // 150 and 180 in: frozen soil, unchanged
  EXPECT_EQ(Node_Arrays.EsNode[7], -1.0);
  EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[8], 50.0 * 24.0);
  // Marks are never cleared by a later pass.
  Soil_Layer_Table.i_TopNodeInLayer[3] = 0;
  Compute_PY_All_Layers(2);
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[3]);
}

TEST(PY_Dispatch, Weak_Rock_Flags_Itself_And_User_Curves_Take_No_Part) {
  // Weak rock (0-60 in), elastic subgrade (60-120), user-input curves (120-180), elastic subgrade below.
  Lay_Out_Layers({{10, 0, 60}, {16, 60, 120}, {17, 120, 180}, {16, 180, 360}}, 300.0);
  Soil_Property_Profile_Type& s = Soil_Property_Profile;
  Set_Column(s.Cohesion, {1000, 1000, 0, 0, 0, 0, 0, 0});
  Set_Column(s.RQD, {50, 50, 0, 0, 0, 0, 0, 0});
  Set_Column(s.krm, {0.0005, 0.0005, 0, 0, 0, 0, 0, 0});
  Set_Column(s.EffUnitWeight, {0.08, 0.08, 0.06, 0.06, 0.06, 0.06, 0.06, 0.06});
  Set_Column(s.ElasticSubgradeModulus, {0, 0, 20, 20, 0, 0, 30, 30});
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = 50000.0;
  User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  for (int32_t row : {5, 6}) {
    u.NumUserPYPoints[row] = 2;
    u.UserPYy(row, 1) = 0.0;
    u.UserPYp(row, 1) = 0.0;
    u.UserPYy(row, 2) = 1.0;
    u.UserPYp(row, 2) = 100.0;
  }
  u.UserPYCurveDepth[5] = 120.0;
  u.UserPYCurveDepth[6] = 180.0;
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.YNode[i] = 0.01;
  Compute_PY_All_Layers(1);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[1]);   // weak rock counts itself first
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[2]);
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[3]);  // user-input curves are never marked
  EXPECT_TRUE(Soil_Layer_Table.b_BelowRockLayer[4]);
  EXPECT_EQ(PY_Dispatch_State.i_Number_of_Rock_Layers, 3);
  EXPECT_DOUBLE_EQ(Node_Arrays.EsNode[6], 100.0);  // user curve at 150 in: 100 lb/in per in of deflection
}

TEST(PY_Dispatch, Positive_Status_Ends_The_Pass) {
  Lay_Out_Layers({{16, 0, 120}, {16, 120, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {10, 10, 20, 20});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.EsNode[i] = -1.0;
  Run_Status.ErrorStatus = 230;  // as left by a criterion of layer 1
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Node_Arrays.EsNode[1], -1.0);  // the criterion itself stops at its first status test
  EXPECT_EQ(Node_Arrays.EsNode[6], -1.0);  // layer 2 not reached
  EXPECT_FALSE(Soil_Layer_Table.b_BelowRockLayer[1]);
  Run_Status.ErrorStatus = 0;
}

TEST(PY_Dispatch, Non_Number_Moduli_Become_Zero_After_The_First_Iteration_Only) {
  Lay_Out_Layers({{16, 60, 360}}, 300.0);  // nodes 1 and 2 lie above the ground surface
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {10, 10});
  Lay_Out_Pile();
  Assign_Nodes_To_Layers(11);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Node_Arrays.EsNode[1] = nan;
  Compute_PY_All_Layers(2);
  EXPECT_TRUE(std::isnan(Node_Arrays.EsNode[1]));
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);
  EXPECT_EQ(Node_Arrays.EsNode[2], 0.0);
}

TEST(PY_Dispatch, Criterion_Table_By_Short_Name) {
  Lay_Out_Layers({}, 300.0);
  const struct {
    int32_t code;
    PY_Criterion_Routine routine;
    PY_Rock_Class rock;
  } cases[] = {
      {1, &Compute_PY_Soft_Clay, PY_Rock_Class::Soil},      {6, &Compute_PY_Reese_Sand, PY_Rock_Class::Soil},
      {10, &Compute_PY_Weak_Rock, PY_Rock_Class::Weak_Rock}, {11, &Compute_PY_Vuggy_Limestone, PY_Rock_Class::Rock},
      {12, &Compute_PY_Piedmont, PY_Rock_Class::Rock},       {13, &Compute_PY_Massive_Rock, PY_Rock_Class::Rock},
      {14, &Compute_PY_Loess, PY_Rock_Class::Soil},          {16, &Compute_PY_Elastic_Subgrade, PY_Rock_Class::Rock},
      {17, &Compute_PY_User_Input, PY_Rock_Class::None},
  };
  for (const auto& c : cases) {
    const PY_Criterion_Entry* e = fn_PY_Criterion_Of_Code(c.code);
    ASSERT_NE(e, nullptr) << c.code;
    EXPECT_EQ(e->Compute, c.routine) << c.code;
    EXPECT_EQ(e->Rock_Class, c.rock) << c.code;
  }
  for (int32_t code : {0, 18, 19, 20, 21}) EXPECT_EQ(fn_PY_Criterion_Of_Code(code), nullptr) << code;
}

// The short name is the first 8 characters of the criterion name without trailing blanks.
TEST(PY_Dispatch, Criterion_Short_Names) {
  Lay_Out_Layers({}, 300.0);
  const struct {
    int32_t code;
    std::string_view name;
  } cases[] = {{1, "SoftClay"}, {6, "Sand"}, {7, "API Sand"}, {19, "Undefine"}, {0, ""}, {21, ""}, {-3, ""}};
  for (const auto& c : cases) EXPECT_EQ(fn_PY_Criterion_Short_Name(c.code), c.name) << c.code;
}

}  // namespace
