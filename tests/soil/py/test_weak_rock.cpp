// Weak rock: the near-surface and deep forms, the curve, and the routine with its errors and warnings.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/py/py_curve_shapes.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// With qu = 1000 psi and RQD = 50 %, alpha = 1 - 50/150 = 2/3. kir rises from 100 at the rock top
// to 500 at x = 3b = 72 in. Pu grows as qu alpha b (1 + 1.4 x/b), which gives factor 5.2 at 3b, so
// the deep form 5.2 alpha qu b continues it without a jump.
TEST(Weak_Rock, Near_Surface_And_Deep_Forms_Meet_At_Three_Diameters) {
  // qu = 1000 psi, RQD = 50 %, Eir = 100000 psi, krm = 0.0005, b = 24 in.
  const double alpha = 1.0 - 0.006666666667 * 50.0;
  const Weak_Rock_Curve top = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 0.0, 24.0);
  EXPECT_NEAR(top.kir, 100.0, 1e-12);
  EXPECT_NEAR(top.Pu, 1000.0 * alpha * 24.0, 1e-9);
  const Weak_Rock_Curve at3b = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0, 24.0);
  EXPECT_NEAR(at3b.kir, 500.0, 1e-12);
  EXPECT_NEAR(at3b.Pu, 1000.0 * alpha * 24.0 * (1.0 + 1.4 * 3.0), 1e-9);
  const Weak_Rock_Curve deep = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0 + 1e-8, 24.0);
  EXPECT_NEAR(deep.Pu, 5.2 * alpha * 1000.0 * 24.0, 1e-9);
  EXPECT_NEAR(deep.Pu, at3b.Pu, 1e-6);
  // RQD = 100 gives alpha = 1 - 100/150 = 1/3.
  EXPECT_NEAR(fn_Weak_Rock_Curve(1000.0, 100.0, 1e5, 0.0005, 0.0, 24.0).Alpha_r, 1.0 / 3.0, 1e-9);
}

TEST(Weak_Rock, Initial_Line_Then_Quarter_Power_To_Pu) {
  // At 100 in the node is deeper than 3b, so kir = 500 and Pu takes the deep form.
  const Weak_Rock_Curve s = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 100.0, 24.0);
  // Yrm = krm b = 0.0005 * 24 = 0.012 in, and Mir = kir Eir = 500 * 1e5.
  const double Yrm = 0.012, Mir = 500.0 * 1e5;
  EXPECT_NEAR(s.Yrm, Yrm, 1e-15);
  EXPECT_NEAR(s.Mir, Mir, 1e-6);
  EXPECT_NEAR(s.Y_A, std::pow(s.Pu / (2.0 * std::pow(Yrm, 0.25) * Mir), 1.333), 1e-15);
  // Below Y_A the curve is the initial line p = Mir y.
  EXPECT_NEAR(fn_Weak_Rock_p(s, 0.5 * s.Y_A), Mir * 0.5 * s.Y_A, 1e-9);
  // From Y_A the curve follows p = 0.5 Pu (y/Yrm)^0.25.
  EXPECT_NEAR(fn_Weak_Rock_p(s, s.Y_A), 0.5 * s.Pu * std::pow(s.Y_A / Yrm, 0.25), 1e-9);
  // At y = 16 Yrm, 0.5 * 16^0.25 = 1, so the power law reaches Pu; beyond it p stays at Pu.
  EXPECT_NEAR(fn_Weak_Rock_p(s, 16.0 * Yrm), s.Pu, 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 1.0), s.Pu, 1e-9);
}

// ---- The criterion routine on a pile -------------------------------------------------------------

void Lay_Out_Weak_Rock(double krm = 0.0005, double qu = 1000.0) {
  Lay_Out_One_Layer(10);
  Set_Column(Soil_Property_Profile.Cohesion, {qu, qu});
  Set_Column(Soil_Property_Profile.RQD, {50, 50});
  Set_Column(Soil_Property_Profile.krm, {krm, krm});
  // The layer's top and bottom k values act as Eir here, so each modulus of the initial line comes
  // out as kir * 1e5.
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = 1e5;
}

TEST(Weak_Rock_Routine, Moduli_Of_The_Initial_Line_And_The_Power_Law) {
  Lay_Out_Weak_Rock();
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 2 at 30 in: Xr = 30 <= 3b, kir = 100 + 400*30/72; node 5 at 120 in: kir = 500.
  EXPECT_NEAR(Node_Arrays.EsNode[2], (100.0 + 400.0 * (30.0 + 1e-8) / 72.0) * 1e5, 1e-3);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 500.0 * 1e5, 1e-6);
  Set_Deflections(0.05);
  Compute_PY_All_Layers(2);
  const double alpha = 1.0 - 0.006666666667 * 50.0, Pu = 5.2 * alpha * 1000.0 * 24.0;
  // At y = 0.05, 0.5 (0.05/0.012)^0.25 ≈ 0.714 < 1, so the power law is below Pu and EsNode is the
  // secant p/y.
  EXPECT_NEAR(Node_Arrays.EsNode[5], std::min(Pu, 0.5 * Pu * std::pow(0.05 / 0.012, 0.25)) / 0.05, 1e-6);
}

TEST(Weak_Rock_Routine, Depth_Into_Rock_Runs_Through_Rock_Layers_Above) {
  // Vuggy limestone 0-60 in over weak rock: node 4 at 90 in lies 90 in into rock (deep form);
  // soft clay above instead: 30 in into rock.
  for (int32_t upper : {11, 1}) {
    // With vuggy limestone (code 11) above, node 4 at 90 in counts 90 in of rock, which is past
    // 3b, so kir = 500. With soft clay (code 1) above it counts only 30 in.
    Lay_Out_Layers({{upper, 0, 60}, {10, 60, 360}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {1500, 1500, 1000, 1000});
    Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04, 0.04, 0.04});
    Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0, 0});
    Set_Column(Soil_Property_Profile.RQD, {0, 0, 50, 50});
    Set_Column(Soil_Property_Profile.krm, {0, 0, 0.0005, 0.0005});
    Soil_Layer_Table.kLayerTop[2] = Soil_Layer_Table.kLayerBottom[2] = 1e5;
    Lay_Out_Test_Pile();
    Set_Deflections(0.0);
    Compute_PY_All_Layers(2);
    const double kir = upper == 11 ? 500.0 : 100.0 + 400.0 * (30.0 + 1e-8) / 72.0;
    EXPECT_NEAR(Node_Arrays.EsNode[4], kir * 1e5, 1e-3) << upper;
  }
}

TEST(Weak_Rock_Routine, Errors_And_Warnings) {
  // krm = 0.02 stops the run with status 163 and prints Input Data Error No. 63.
  Lay_Out_Weak_Rock(0.02);
  const std::string report = Capture_Report([] {
    Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 163);
  EXPECT_TRUE(Contains(report, "**** Input Data Error No. 63 ****"));
  EXPECT_TRUE(Contains(report, "----------   ----------"));
  // qu = 50 psi with krm = 0.01 still runs, but it raises warnings 317 and 3071.
  Lay_Out_Weak_Rock(0.01, 50.0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_GT(Warning_Register.WarningOccurrences[317], 0);
  EXPECT_GT(Warning_Register.WarningOccurrences[3071], 0);
  // A negative qu gives status 162.
  Lay_Out_Weak_Rock(0.0005, -1.0);
  Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); }); });
  EXPECT_EQ(Run_Status.ErrorStatus, 162);
}

TEST(Weak_Rock_Routine, No_Stiffness_Gives_No_Resistance) {
  Lay_Out_Weak_Rock();
  // A negative rock modulus must give zero modulus both on the initial line and on the power law.
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = -1e5;
  for (double y : {0.0, 0.05}) {
    Set_Deflections(y);
    Compute_PY_All_Layers(2);
    EXPECT_EQ(Node_Arrays.EsNode[5], 0.0) << y;
  }
}

TEST(Weak_Rock_Routine, Printed_Curve) {
  Lay_Out_Weak_Rock();
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Weak_Rock(a); }, layer, 120.0);
  // The printed curve has 17 rows, and its last row is at y = 16 Yrm = 0.192 in with p = Pu.
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  const double alpha = 1.0 - 0.006666666667 * 50.0, Pu = 5.2 * alpha * 1000.0 * 24.0;
  EXPECT_TRUE(Contains(c.report, PY_Row(16 * 0.012, Pu))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for weak rock\n"));
}

// A weak rock layer whose strength is zero where it meets a clay of zero strength: its first node
// lies at the interface, passes the strength checks and has no ultimate resistance; its modulus is
// zero, not the 0/0 of the curve's secant.
TEST(Weak_Rock_Routine, Zero_Strength_At_The_Interface_Node_Gives_No_Resistance) {
  Lay_Out_Layers({{1, 0, 60}, {10, 60, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {10, 0, 0, 300});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04, 0.04, 0.04});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0, 0});
  Set_Column(Soil_Property_Profile.RQD, {0, 0, 50, 50});
  Set_Column(Soil_Property_Profile.krm, {0, 0, 0.0005, 0.0005});
  Soil_Layer_Table.kLayerTop[2] = Soil_Layer_Table.kLayerBottom[2] = 1e5;
  Lay_Out_Test_Pile();
  // Node 3 lies at 60 in, exactly on the clay–rock interface, so it is the rock layer's top node.
  ASSERT_EQ(Soil_Layer_Table.i_TopNodeInLayer[2], 3);
  for (double y : {0.0, 0.01}) {
    Set_Deflections(y);
    int32_t layer = 2;
    // Compute_PY_Weak_Rock is called directly here, so the node range of the current layer has to
    // be set by hand first.
    Current_Layer_Nodes.i_TopNodeCurLayer = 3;
    Current_Layer_Nodes.i_BottomNodeCurLayer = 11;
    Compute_PY_Weak_Rock(layer);
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << y;
    EXPECT_EQ(Node_Arrays.EsNode[3], 0.0) << y;
    // Node 4 at 90 in has cohesion interpolated between 0 and 300, so it has a positive modulus.
    EXPECT_GT(Node_Arrays.EsNode[4], 0.0) << y;
  }
}

}  // namespace
