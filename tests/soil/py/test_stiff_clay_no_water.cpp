// Stiff clay without free water (with and without a given k): quarter-power curve, cyclic stretch,
// the initial line of the k variant and the default tables.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

// b = 36 in, c = 20 psi, gamma' = 0.03 pci, z = 120 in, eps50 = 0.005.
// pct = 3*20*36 + 0.03*36*120 + 0.5*20*120 = 2160 + 129.6 + 1200 = 3489.6; pcd = 9*20*36 = 6480.
TEST(Stiff_Clay_No_Water, Ultimate_Resistance_And_Static_Curve) {
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  EXPECT_NEAR(s.pct, 3489.6, 1e-9);
  EXPECT_NEAR(s.pcd, 6480.0, 1e-9);
  EXPECT_NEAR(s.pu, 3489.6, 1e-9);
  EXPECT_NEAR(s.y50, 0.45, 1e-15);
  // p = 0.5 pu (y/y50)^0.25: half of pu at y50, pu at 16 y50, flat beyond.
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.45), 0.5 * 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.45 / 16.0), 0.25 * 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 16 * 0.45), 3489.6, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 100.0), 3489.6, 1e-9);
  // Shallow flow limit: with a large z the wedge exceeds 9 c b.
  const Stiff_Clay_Dry_Curve deep = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 1200.0, 0.005, 1.0, false, 1.0);
  EXPECT_NEAR(deep.pu, 6480.0, 1e-9);
}

TEST(Stiff_Clay_No_Water, Printed_Points_Of_A_Static_Curve_Rise_Linearly_In_pu) {
  // With N = 1 the points y_j = 16 y50 ((j-1)/15)^4 give p_j = pu (j-1)/15.
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  const double Y = fn_Stiff_Clay_Dry_Y_Last(s.y50, 1.0);
  EXPECT_NEAR(Y, 16 * 0.45, 1e-12);
  for (int j = 1; j <= 16; ++j) {
    const double r = (j - 1) / 15.0;
    EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, Y * r * r * r * r), s.pu * r, 1e-9) << j;
  }
}

TEST(Stiff_Clay_No_Water, Cyclic_Curve_Stretches_With_Log_Cycles) {
  // N = 100: the cyclic curve reaches pu at 16 y50 (1 + 0.6*2) = 35.2 y50.
  const Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, true, 100.0);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 35.2 * 0.45), s.pu, 1e-9);
  EXPECT_LT(fn_Stiff_Clay_Dry_p(s, 35.0 * 0.45), s.pu);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 2.2 * 0.45), 0.5 * s.pu, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_Y_Last(s.y50, 100.0), 0.45 * (16 + 9.6 * 2), 1e-12);
  // One cycle: the cyclic curve is the static one.
  const Stiff_Clay_Dry_Curve one = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, true, 1.0);
  const Stiff_Clay_Dry_Curve st = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  for (double y : {0.01, 0.3, 2.0, 7.0, 9.0}) EXPECT_NEAR(fn_Stiff_Clay_Dry_p(one, y), fn_Stiff_Clay_Dry_p(st, y), 1e-9);
}

TEST(Stiff_Clay_No_Water, Initial_Line_Governs_Until_It_Meets_The_Power_Law) {
  Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(20.0, 0.03, 36.0, 120.0, 0.005, 1.0, false, 1.0);
  s.b_Initial_Line = true;
  s.Es_i = 10.0 * 120.0;  // k = 10 pci at x_g = 120 in
  // Intersection: 1200 y = 0.5*3489.6*(y/0.45)^0.25  ->  y^0.75 = 1744.8 / (1200 * 0.45^0.25).
  const double yi = std::pow(1744.8 / (1200.0 * std::pow(0.45, 0.25)), 1.0 / 0.75);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 0.5 * yi), 1200.0 * 0.5 * yi, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 2.0 * yi), 0.5 * 3489.6 * std::pow(2.0 * yi / 0.45, 0.25), 1e-9);
  // Beyond 16 y50 the static curve is pu even where the line is lower.
  s.Es_i = 1.0;
  EXPECT_NEAR(fn_Stiff_Clay_Dry_p(s, 8.0), 3489.6, 1e-9);
  // At the ground surface the line is zero: no resistance below 16 y50.
  s.Es_i = 0.0;
  EXPECT_EQ(fn_Stiff_Clay_Dry_p(s, 1.0), 0.0);
}

TEST(Stiff_Clay_No_Water, Default_Tables) {
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(3000.0 / 144.0, false, i_Units_USCS, 0.0), 1000.0);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(3000.0 / 144.0, true, i_Units_USCS, 0.0), 400.0);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(40.0, false, i_Units_SI, 0.0), 67861.8);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_k(500.0, true, i_Units_SI, 0.0), 217157.7);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(500.0 / 144.0, i_Units_USCS, 0.0), 0.011);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(1000.0 / 144.0, i_Units_USCS, 0.0), 0.007);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(47.88025694, i_Units_SI, 0.0), 0.007);
  EXPECT_EQ(fn_Stiff_Clay_Dry_Default_E50(std::nan(""), i_Units_SI, 0.0), 0.0);
}

}  // namespace

// ---- The criterion routines on a pile ------------------------------------------------------------

#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "soil/py/py.h"
#include "py_criterion_fixture.h"

namespace {

using namespace tavri_test;

// One layer from the pile head down (code 4 without k, 5 with k): c = 20 psi, gamma' = 0.03 pci,
// eps50 = 0.005.
void Lay_Out_Dry_Clay(int32_t code, double c = 20.0, double k = 0.0) {
  Lay_Out_Layers({{code, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {c, c});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.03, 0.03});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.005, 0.005});
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = k;
  Lay_Out_Test_Pile();
}

TEST(Stiff_Clay_No_Water_Routine, Secant_Modulus_And_Small_Deflection_Cap) {
  Lay_Out_Dry_Clay(4);
  Set_Deflections(0.5);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 5 at 120 in: pct = 3*20*24 + 0.03*24*120 + 0.5*20*120 = 1440 + 86.4 + 1200 = 2726.4,
  // pcd = 4320, y50 = 2.5*0.005*24 = 0.3; p = 0.5 pu (0.5/0.3)^0.25.
  EXPECT_NEAR(Node_Arrays.EsNode[5], 0.5 * 2726.4 * std::pow(0.5 / 0.3, 0.25) / 0.5, 1e-9);
  // Below 2e-5 b = 4.8e-4 in: the secant at that deflection, 0.5 pu (y50/ymin)^0.75 / y50.
  Set_Deflections(1e-5);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 0.5 * 2726.4 * std::pow(0.3 / 4.8e-4, 0.75) / 0.3, 1e-6);
  // Zero cycles become one on the first call.
  EXPECT_EQ(Run_Options.NumCycles, 1.0);
}

TEST(Stiff_Clay_No_Water_Routine, Zero_Strength_Is_Input_Error_13) {
  for (int32_t code : {4, 5}) {
    Lay_Out_Dry_Clay(code, 0.0);
    Set_Deflections(0.1);
    std::string msgs;
    const std::string report = Capture_Report([&] {
      msgs = Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
    });
    EXPECT_EQ(Run_Status.ErrorStatus, 113) << code;
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 13 ****")) << code;
    EXPECT_TRUE(Contains(msgs, "Problem:  Zero was input for cohesion of stiff clay without free water.")) << code;
  }
}

TEST(Stiff_Clay_No_Water_Routine, Warnings_By_Criterion) {
  Lay_Out_Dry_Clay(4, 2.0);
  Set_Deflections(0.1);
  Compute_PY_All_Layers(1);
  EXPECT_GT(Warning_Register.WarningOccurrences[3061], 0);
  Lay_Out_Dry_Clay(5, 60.0, 500.0);
  Set_Deflections(0.1);
  Compute_PY_All_Layers(1);
  EXPECT_GT(Warning_Register.WarningOccurrences[3262], 0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3062], 0);
}

TEST(Stiff_Clay_With_k_Routine, Default_k_Initial_Line_And_Zero_Deflection) {
  // c = 3000 psf, static, k top 0: k = 1000 pci, Es_i = 1000 x_g.
  Lay_Out_Dry_Clay(5, 3000.0 / 144.0, 0.0);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 1000.0 * 90.0, 1e-9);
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);
  // A soft line governs a small deflection: k = 10 pci at 90 in, y = 0.01 -> p = 900 * 0.01.
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = 10.0;
  Set_Deflections(0.01);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 900.0, 1e-9);
  // A negative k asks for the default like 0 (a negative initial line would be a negative resistance).
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = -5.0;
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 1000.0 * 90.0, 1e-9);
}

TEST(Stiff_Clay_No_Water_Routine, Printed_Static_Curve_Rises_Linearly_In_pu) {
  Lay_Out_Dry_Clay(4);
  Run_Options.NumCycles = 1.0;
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Stiff_Clay_No_Water(a); }, layer, 120.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  // Y = 16 y50 = 4.8 in; point 6: y = 4.8 (5/15)^4, p = pu 5/15 = 908.8.
  EXPECT_TRUE(Contains(c.report, PY_Row(4.8 * std::pow(5.0 / 15.0, 4), 2726.4 * 5.0 / 15.0))) << c.report;
  EXPECT_TRUE(Contains(c.report, PY_Row(6.0, 2726.4))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(1): y(in), p(lb/in), for stiff clay w/o water\n"));
}

TEST(Stiff_Clay_With_k_Routine, Printed_Curves_For_Both_Directions_On_Sloping_Ground) {
  Lay_Out_Dry_Clay(5, 20.0, 500.0);
  Pile_Geometry.EffSlopeAngle = Pile_Geometry.GroundSlopeAngle = 0.1;
  int32_t layer = 1;
  const Printed_Curve c =
      Print_Curve_At([](int32_t& a) { Compute_PY_Stiff_Clay_No_Water_With_k(a); }, layer, 120.0, 2);
  EXPECT_EQ(Count_PY_Rows(c.report), 34);
  EXPECT_TRUE(Contains(c.report, "Direction of movement      =     Positive"));
  EXPECT_TRUE(Contains(c.report, "Direction of movement      =     Negative"));
  EXPECT_TRUE(Contains(c.plot, "Line 7:  (+) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 7:  (-) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 2\n"));
  // Down-slope (positive) wedge is reduced by 1/(1 + tan 0.1), up-slope raised.
  const double pct = 2726.4;
  EXPECT_TRUE(Contains(c.report, Value_Line("Pct", fn_Format_Fixed(pct / (1 + std::tan(0.1)), 12, 3) + " lb/in")))
      << c.report;
}

}  // namespace

namespace {

using namespace tavri_test;

// Layer 2 of stiff clay below 60 in: the wedge depth is the equivalent depth of the layering
// correction (here 10 in at the layer top), or the true depth when a rock-type layer lies above.
TEST(Stiff_Clay_No_Water_Routine, Wedge_Depth_Follows_The_Layering_Correction_Unless_Below_Rock) {
  struct Case { int32_t upper; double z_at_node_5; };
  // Node 5 at 120 in: 60 in into layer 2; equivalent depth 10 + 60 = 70 in; true depth 120 in.
  const Case cases[] = {{1, 70.0}, {16, 120.0}};
  for (const Case& k : cases) {
    Lay_Out_Layers({{k.upper, 0, 60}, {4, 60, 360}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {20, 20, 20, 20});
    Set_Column(Soil_Property_Profile.EffUnitWeight, {0.03, 0.03, 0.03, 0.03});
    Set_Column(Soil_Property_Profile.Epsilon50, {0.005, 0.005, 0.005, 0.005});
    Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 100, 0, 0});
    Soil_Layer_Table.XLayerTopEquiv[2] = 10.0;
    Lay_Out_Test_Pile();
    Set_Deflections(0.3);
    Compute_PY_All_Layers(2);
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << k.upper;
    const double z = k.z_at_node_5, pu = std::min(3 * 20 * 24.0 + 0.03 * 24 * z + 0.5 * 20 * z, 9 * 20 * 24.0);
    EXPECT_NEAR(Node_Arrays.EsNode[5], 0.5 * pu * std::pow(0.3 / 0.3, 0.25) / 0.3, 1e-9) << k.upper;
  }
}

TEST(Stiff_Clay_No_Water_Routine, Multipliers_And_Soil_Movement) {
  Lay_Out_Dry_Clay(4);
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  Set_Column(PY_Modifier_Table.PYModifierDepth, {0, 360});
  Set_Column(PY_Modifier_Table.PMultiplier, {0.5, 0.5});
  Set_Column(PY_Modifier_Table.YMultiplier, {2.0, 2.0});
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.SoilMovementNode[i] = 0.2;
  Set_Deflections(1.0);
  Compute_PY_All_Layers(2);
  // Relative deflection 0.8 in; curve deflection 0.8/2 = 0.4; Es = 0.5 p(0.4) / 0.8.
  const double p = 0.5 * 2726.4 * std::pow(0.4 / 0.3, 0.25);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 0.5 * p / 0.8, 1e-9);
  // The nodes carry the soil-movement load Es * movement (no distributed load here).
  EXPECT_NEAR(Node_Arrays.LatLoadNode[5], Node_Arrays.EsNode[5] * 0.2, 1e-9);
}

TEST(Stiff_Clay_No_Water_Routine, Printed_Curve_Stretches_To_The_Largest_Deflection) {
  Lay_Out_Dry_Clay(4);
  Run_Options.NumCycles = 1.0;
  PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 1;
  PY_Output_Depth_Table.PYOutputMaxDeflection[1] = 12.0;  // beyond 1.25 * 16 y50 = 6 in
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Stiff_Clay_No_Water(a); }, layer, 120.0);
  EXPECT_TRUE(Contains(c.report, PY_Row(12.0, 2726.4))) << c.report;
  EXPECT_TRUE(Contains(c.report, PY_Row(9.6, 2726.4))) << c.report;  // point 16 at 2 * 4.8
}

}  // namespace

namespace {

using namespace tavri_test;

TEST(Stiff_Clay_With_k_Whole_Run, Small_Load_Follows_The_Initial_Line) {
  std::string log;
  const double y = Run_Head_Deflection("1\n5 0.0 90.0\n62.208 2000 0.005 100\n62.208 2000 0.005 100\n", 100.0, &log);
  const double expected = Head_Deflection_Linear_Modulus(100.0, 100.0);
  EXPECT_NEAR(y, expected, 0.01 * expected) << log;
}

// Without a k the quarter-power curve is softer than any initial line as the load grows: a larger
// load gives a larger deflection per unit load.
TEST(Stiff_Clay_No_Water_Whole_Run, Deflection_Grows_Faster_Than_The_Load) {
  const std::string soil = "1\n4 0.0 90.0\n62.208 2000 0.005\n62.208 2000 0.005\n";
  const double y1 = Run_Head_Deflection(soil, 5000.0), y2 = Run_Head_Deflection(soil, 50000.0);
  ASSERT_FALSE(std::isnan(y1));
  ASSERT_FALSE(std::isnan(y2));
  EXPECT_GT(y2 / y1, 10.0);
}

}  // namespace
