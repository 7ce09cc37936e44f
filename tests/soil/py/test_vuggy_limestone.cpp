// Vuggy limestone: the published example worked by hand and the routine on a pile.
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

TEST(Vuggy_Limestone, Published_Example_b36_qu1500) {
  const Vuggy_Limestone_Curve s = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(s.su, 750.0, 1e-12);
  EXPECT_NEAR(s.E1, 1.5e6, 1e-6);
  EXPECT_NEAR(s.y1, 0.0144, 1e-15);
  EXPECT_NEAR(s.p1, 21600.0, 1e-9);
  EXPECT_NEAR(s.y2, 0.0864, 1e-12);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.01), 15000.0, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.0144), 21600.0, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, s.y2), 27000.0, 1e-6);
  // Beyond the failure deflection: 0.5 gamma b x_g = 0.5*0.04*36*120 = 86.4.
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.09), 86.4, 1e-9);
  const Vuggy_Limestone_Curve surface = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 0.0);
  EXPECT_EQ(fn_Vuggy_Limestone_p(surface, 0.1), 0.0);
  // No strength: every deflection from y1 on is residual, and the failure deflection that closes the
  // printed curve is still y1 + 0.002 b.
  const Vuggy_Limestone_Curve none = fn_Vuggy_Limestone_Curve(0.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(none, 0.02), 86.4, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(none, none.y1), 86.4, 1e-9);
  EXPECT_NEAR(none.y2, 0.0864, 1e-12);
}

// ---- The criterion routine on a pile -------------------------------------------------------------

TEST(Vuggy_Limestone_Routine, Moduli_Ignore_Soil_Movement) {
  Lay_Out_One_Layer(11, 36.0);
  Set_Column(Soil_Property_Profile.Cohesion, {1500, 1500});
  struct Case { double y, Es; };
  // y1 = 0.0144, y2 = 0.0864: initial line 1.5e6; second line 21600 + 75000 (y - 0.0144);
  // residual 0.5 * 0.04 * 36 * 120 = 86.4 at node 5.
  const Case cases[] = {{0.0, 1.5e6}, {0.01, 1.5e6}, {0.05, (21600 + 75000 * (0.05 - 0.0144)) / 0.05}, {0.1, 864.0}};
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t i = 1; i <= 11; ++i) {
    Node_Arrays.SoilMovementNode[i] = 0.03;
    Node_Arrays.LatLoadNode[i] = -2.0;
  }
  for (const Case& c : cases) {
    Set_Deflections(c.y);
    Compute_PY_All_Layers(2);
    EXPECT_NEAR(Node_Arrays.EsNode[5], c.Es, 1e-6 * c.Es) << c.y;
    EXPECT_EQ(Node_Arrays.LatLoadNode[5], -2.0);
  }
  EXPECT_EQ(Warning_Register.WarningOccurrences[308], 0);
}

TEST(Vuggy_Limestone_Routine, Strength_Warning_Below_The_Layer_Top) {
  Lay_Out_One_Layer(11, 36.0);
  Set_Column(Soil_Property_Profile.Cohesion, {500, 500});
  Set_Deflections(0.01);
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Warning_Register.WarningOccurrences[308], 10);  // nodes 2 to 11, not the top node
}

TEST(Vuggy_Limestone_Routine, Printed_Curve_In_SI_Units) {
  // b = 0.9 m, qu = 10000 kPa (su = 5000): y1 = 0.00036 m, p1 = 3600 kN/m, y2 = 0.00216 m, b su = 4500.
  Lay_Out_Layers({{11, 0, 9}}, 7.5, 2);
  Set_Column(Soil_Property_Profile.Cohesion, {10000, 10000});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {10, 10});
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = 7.5;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 0.9;
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Vuggy_Limestone(a); }, layer, 3.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Contains(c.report, "   y, meters          p, kN/m    ")) << c.report;
  EXPECT_TRUE(Contains(c.report, Value_Line("Pile diameter", "     900.000 mm"))) << c.report;
  EXPECT_TRUE(Contains(c.report, PY_Row(0.00036, 3600.0))) << c.report;
  EXPECT_TRUE(Contains(c.report, PY_Row(0.00216, 4500.0))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(2): y(m),  p(kN/m),  for vuggy limestone rock\n"));
}

}  // namespace

namespace {

// qu = 1500 psi: Es = 2000 su = 1.5e6 lb/in^2 on the initial line.
TEST(Vuggy_Limestone_Whole_Run, Small_Load_Follows_The_Initial_Line) {
  std::string log;
  const double y = Run_Head_Deflection("1\n11 0.0 90.0\n60 1500\n60 1500\n", 1000.0, &log);
  const double expected = Head_Deflection_Constant_Modulus(1000.0, 1.5e6);
  EXPECT_NEAR(y, expected, 0.01 * expected) << log;
}

}  // namespace
