// Loess: the hyperbolic curve from the cone resistance, the cycle reduction and the routine on a pile.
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

TEST(Loess, Ultimate_Resistance_Cycles_And_Near_Head_Scaling) {
  // qc = 500 psi, b = 24 in, one cycle: pu0 = 204.5 psi, pu = 4908 lb/in, Ei = 4908/0.117.
  const Loess_Curve s = fn_Loess_Curve(500.0, 100.0, 24.0, 1.0, i_Units_USCS);
  EXPECT_NEAR(s.pu0, 204.5, 1e-9);
  EXPECT_NEAR(s.pu, 4908.0, 1e-9);
  EXPECT_NEAR(s.Ei, 4908.0 / 0.117, 1e-6);
  // At y = yr: p = Ei yr / (2 + 0.1/e) = 0.491 pu.
  EXPECT_NEAR(fn_Loess_p(s, 0.117), 4908.0 / (2.0 + 0.1 * std::exp(-1.0)), 1e-9);
  EXPECT_NEAR(fn_Loess_p(s, 1e4), 4908.0, 1.0);
  EXPECT_EQ(fn_Loess_p(s, 0.0), 0.0);
  // Ten cycles reduce pu by 1/(1 + 0.24).
  EXPECT_NEAR(fn_Loess_Curve(500.0, 100.0, 24.0, 10.0, i_Units_USCS).pu, 4908.0 / 1.24, 1e-9);
  // Near the head: half at the head, three quarters at one diameter, full from 2 b.
  EXPECT_NEAR(fn_Loess_Curve(500.0, 0.0, 24.0, 1.0, i_Units_USCS).qc_adj, 250.0, 1e-12);
  EXPECT_NEAR(fn_Loess_Curve(500.0, 24.0, 24.0, 1.0, i_Units_USCS).qc_adj, 375.0, 1e-12);
  EXPECT_NEAR(fn_Loess_Curve(500.0, 48.0, 24.0, 1.0, i_Units_USCS).qc_adj, 500.0, 1e-12);
  EXPECT_EQ(fn_Loess_Curve(500.0, 48.0, 1.0, 1.0, i_Units_SI).yr, 0.0029718);
}

// ---- The criterion routine on a pile -------------------------------------------------------------

TEST(Loess_Routine, Moduli_Near_The_Head_And_Below) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04});
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  Set_Deflections(0.117);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 5 at 120 in: pu = 24 * 0.409 * 500 = 4908; p(yr) = pu / (2 + 0.1/e).
  EXPECT_NEAR(Node_Arrays.EsNode[5], 4908.0 / (2.0 + 0.1 * std::exp(-1.0)) / 0.117, 1e-6);
  // Node 2 at 30 in < 2 b: qc scaled by 0.5 + 0.5 * 30/48 = 0.8125.
  EXPECT_NEAR(Node_Arrays.EsNode[2], 0.8125 * 4908.0 / (2.0 + 0.1 * std::exp(-1.0)) / 0.117, 1e-6);
  // Zero deflection: the initial modulus pu / yr.
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 4908.0 / 0.117, 1e-6);
}

TEST(Loess_Routine, More_Than_Ten_Cycles_Is_Input_Error_70) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 10.1;
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  Run_Options.NumCycles = 10.2;
  const std::string report = Capture_Report([] { Compute_PY_All_Layers(2); });
  EXPECT_EQ(Run_Status.ErrorStatus, 170);
  EXPECT_TRUE(Contains(report, "**** Input Data Error No. 70 ****"));
  EXPECT_TRUE(Contains(report, "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = "
                          "        10.2"))
      << report;
}

TEST(Loess_Routine, Printed_Curve) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Loess(a); }, layer, 120.0, 2);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);  // one curve whatever the direction count
  EXPECT_TRUE(Contains(c.report, PY_Row(0.117, 4908.0 / (2.0 + 0.1 * std::exp(-1.0)))));
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1\n"));
}

}  // namespace
