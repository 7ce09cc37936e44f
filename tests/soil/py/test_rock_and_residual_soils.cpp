// Loess, vuggy limestone, Piedmont residual soil, user-input curves and weak rock: the published
// curves worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

TEST(Loess, Ultimate_Resistance_Cycles_And_Near_Head_Scaling) {
  // qc = 500 psi, b = 24 in, one cycle: pu0 = 204.5 psi, pu = 4908 lb/in, Ei = 4908/0.117.
  const Loess_Curve s = fn_Loess_Curve(500.0, 100.0, 24.0, 1.0, i_Units_USCS);
  // pu0 is 0.409 × qc, which is 204.5 for qc = 500, matching the routine test further down.
  EXPECT_NEAR(s.pu0, 204.5, 1e-9);
  EXPECT_NEAR(s.pu, 4908.0, 1e-9);
  EXPECT_NEAR(s.Ei, 4908.0 / 0.117, 1e-6);
  // At y = yr: p = Ei yr / (2 + 0.1/e) = 0.491 pu.
  EXPECT_NEAR(fn_Loess_p(s, 0.117), 4908.0 / (2.0 + 0.1 * std::exp(-1.0)), 1e-9);
  // Far past yr the curve only approaches pu, so the check allows 1 lb/in.
  EXPECT_NEAR(fn_Loess_p(s, 1e4), 4908.0, 1.0);
  // Zero deflection gives exactly zero resistance, not the initial-slope limit.
  EXPECT_EQ(fn_Loess_p(s, 0.0), 0.0);
  // Ten cycles reduce pu by 1/(1 + 0.24).
  EXPECT_NEAR(fn_Loess_Curve(500.0, 100.0, 24.0, 10.0, i_Units_USCS).pu, 4908.0 / 1.24, 1e-9);
  // Near the head: half at the head, three quarters at one diameter, full from 2 b.
  EXPECT_NEAR(fn_Loess_Curve(500.0, 0.0, 24.0, 1.0, i_Units_USCS).qc_adj, 250.0, 1e-12);
  // The factor is 0.5 + 0.5 z/(2b): at z = 24, b = 24 it is 0.75, so 500 becomes 375.
  EXPECT_NEAR(fn_Loess_Curve(500.0, 24.0, 24.0, 1.0, i_Units_USCS).qc_adj, 375.0, 1e-12);
  // At z = 2b = 48 the factor reaches 1 and qc is used unscaled.
  EXPECT_NEAR(fn_Loess_Curve(500.0, 48.0, 24.0, 1.0, i_Units_USCS).qc_adj, 500.0, 1e-12);
  // In SI units yr is 0.117 in expressed in metres (0.117 × 0.0254 = 0.0029718), checked for exact
  // equality.
  EXPECT_EQ(fn_Loess_Curve(500.0, 48.0, 1.0, 1.0, i_Units_SI).yr, 0.0029718);
}

// With qu = 1500 and b = 36: su = qu/2 = 750, E1 = 2000 su = 1.5e6, y1 = 0.0004 b = 0.0144, p1 =
// E1 y1 = 21600, y2 = 0.0024 b = 0.0864. The second line rises (27000 − 21600)/(0.0864 − 0.0144) =
// 75000 per inch.
TEST(Vuggy_Limestone, Published_Example_b36_qu1500) {
  const Vuggy_Limestone_Curve s = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(s.su, 750.0, 1e-12);
  EXPECT_NEAR(s.E1, 1.5e6, 1e-6);
  EXPECT_NEAR(s.y1, 0.0144, 1e-15);
  EXPECT_NEAR(s.p1, 21600.0, 1e-9);
  EXPECT_NEAR(s.y2, 0.0864, 1e-12);
  // Below y1 the curve is the initial line E1 y: 1.5e6 × 0.01 = 15000.
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.01), 15000.0, 1e-9);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.0144), 21600.0, 1e-9);
  // At y2 the curve reaches su b = 750 × 36 = 27000.
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, s.y2), 27000.0, 1e-6);
  // Beyond the failure deflection: 0.5 gamma b x_g = 0.5*0.04*36*120 = 86.4.
  EXPECT_NEAR(fn_Vuggy_Limestone_p(s, 0.09), 86.4, 1e-9);
  const Vuggy_Limestone_Curve surface = fn_Vuggy_Limestone_Curve(1500.0, 36.0, 0.04, 0.0);
  // At zero depth the residual 0.5 γ b x_g is zero, so past y2 there is no resistance.
  EXPECT_EQ(fn_Vuggy_Limestone_p(surface, 0.1), 0.0);
  // No strength: every deflection from y1 on is residual.
  const Vuggy_Limestone_Curve none = fn_Vuggy_Limestone_Curve(0.0, 36.0, 0.04, 120.0);
  EXPECT_NEAR(fn_Vuggy_Limestone_p(none, 0.02), 86.4, 1e-9);
}

TEST(Piedmont, Moduli_By_Test_And_Unit_System) {
  // Test code 1 with a value of 10 gives 220 pci.
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_USCS), 220.0, 1e-12);
  // Test code 5 gives a zero modulus rather than an error.
  EXPECT_EQ(fn_Piedmont_Modulus(5, 10.0, i_Units_USCS), 0.0);
  // SI moduli are the US customary ones converted pci -> kN/m^3, with the stress-type test values
  // converted psi -> kPa on the way in.
  const double pci = 6.894757293168 / 0.0254, psi = 6.894757293168;
  EXPECT_NEAR(fn_Piedmont_Modulus(1, 10.0, i_Units_SI), 220.0 * pci, 1e-3);
  // Codes 2 to 4 are compared only with their own US customary results; codes 3 and 4 use a looser
  // tolerance.
  EXPECT_NEAR(fn_Piedmont_Modulus(2, 100.0 * psi, i_Units_SI), fn_Piedmont_Modulus(2, 100.0, i_Units_USCS) * pci, 1e-3);
  EXPECT_NEAR(fn_Piedmont_Modulus(3, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(3, 1000.0, i_Units_USCS) * pci,
              0.01);
  EXPECT_NEAR(fn_Piedmont_Modulus(4, 1000.0 * psi, i_Units_SI), fn_Piedmont_Modulus(4, 1000.0, i_Units_USCS) * pci,
              0.01);
}

// Three branches with E = 220 and b = 24: a line E b y up to 0.001 b, a logarithmic branch up to
// 0.0375 b, then a flat ultimate value.
TEST(Piedmont, Curve_Branches) {
  const double E = 220.0, b = 24.0;
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.01), E * b * 0.01, 1e-12);
  // At 0.001 b = 0.024 in the line gives E × 24 × 0.024 = 0.001 E b², the same as the logarithmic
  // branch, since log(1000 y/b) = 0 there.
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.024), 0.001 * E * b * b, 1e-9);  // both branches at 0.001 b
  const double y = 0.5;
  // y = 0.5 lies between 0.024 and 0.9, so the logarithmic form applies, with 1000 y/b = 20.83.
  EXPECT_NEAR(fn_Piedmont_p(E, b, y), E * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b)), 1e-9);
  // 0.9 in is 0.0375 b, where the flat branch begins.
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.9), 0.00811202840151955 * E * b * b, 1e-9);
  EXPECT_NEAR(fn_Piedmont_p(E, b, 50.0), 0.00811202840151955 * E * b * b, 1e-9);
  // The logarithmic branch nearly meets the ultimate value at 0.0375 b.
  EXPECT_NEAR(fn_Piedmont_p(E, b, 0.0375 * b * (1 - 1e-12)), 0.00811202840151955 * E * b * b, 2e-3 * E * b * b * 0.0081);
}

// Points are joined by straight lines, and resistance stays at the last p beyond the last y.
TEST(User_PY_Curve, Rule_On_And_Between_Points) {
  const std::array<double, 4> ys{0.0, 0.1, 0.5, 1.0};
  const std::array<double, 4> ps{0.0, 100.0, 300.0, 350.0};
  struct Case { double y, p; };
  // Worked cases: 0.3 lies halfway between 0.1 and 0.5, giving 100 + 0.5 × 200 = 200. 0.75 lies
  // halfway between 0.5 and 1.0, giving 325. 5.0 is past the end and gives 350.
  const Case cases[] = {{0.0, 0.0}, {0.05, 50.0}, {0.1, 100.0}, {0.3, 200.0}, {0.75, 325.0}, {1.0, 350.0}, {5.0, 350.0}};
  for (const Case& c : cases) EXPECT_NEAR(fn_User_Curve_p(ys, ps, c.y), c.p, 1e-9) << c.y;
  // A curve whose first point is not at zero deflection: the line from the origin below it.
  const std::array<double, 3> ys2{0.2, 0.4, 0.6};
  const std::array<double, 3> ps2{100.0, 150.0, 160.0};
  // 0.1 is half of the first y, 0.2, so p is half of 100.
  EXPECT_NEAR(fn_User_Curve_p(ys2, ps2, 0.1), 50.0, 1e-12);
  EXPECT_NEAR(fn_User_Curve_p(ys2, ps2, 0.2), 100.0, 1e-12);
  // One point: flat; no points: no resistance.
  EXPECT_EQ(fn_User_Curve_p(std::span<const double>(ys2.data(), 1), std::span<const double>(ps2.data(), 1), 0.1),
            100.0);
  // Empty spans give zero for any deflection.
  EXPECT_EQ(fn_User_Curve_p({}, {}, 0.1), 0.0);
}

// RQD 50 gives alpha = 1 − 0.3333 = 0.6667. kir rises from 100 at the surface to 500 at 3b = 72
// in. Near the surface Pu = qu alpha b (1 + 1.4 x/b); deeper it is 5.2 qu alpha b. At x = 3b, 1 +
// 4.2 = 5.2, so the two forms meet.
TEST(Weak_Rock, Near_Surface_And_Deep_Forms_Meet_At_Three_Diameters) {
  // qu = 1000 psi, RQD = 50 %, Eir = 100000 psi, krm = 0.0005, b = 24 in.
  const double alpha = 1.0 - 0.006666666667 * 50.0;
  const Weak_Rock_Curve top = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 0.0, 24.0);
  EXPECT_NEAR(top.kir, 100.0, 1e-12);
  EXPECT_NEAR(top.Pu, 1000.0 * alpha * 24.0, 1e-9);
  const Weak_Rock_Curve at3b = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0, 24.0);
  EXPECT_NEAR(at3b.kir, 500.0, 1e-12);
  EXPECT_NEAR(at3b.Pu, 1000.0 * alpha * 24.0 * (1.0 + 1.4 * 3.0), 1e-9);
  // Depth 1e-8 past 3b selects the deep form, which must agree with the shallow one at 3b.
  const Weak_Rock_Curve deep = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 72.0 + 1e-8, 24.0);
  EXPECT_NEAR(deep.Pu, 5.2 * alpha * 1000.0 * 24.0, 1e-9);
  EXPECT_NEAR(deep.Pu, at3b.Pu, 1e-6);
  // RQD 100 gives Alpha_r = 1 − 0.6667 = 1/3.
  EXPECT_NEAR(fn_Weak_Rock_Curve(1000.0, 100.0, 1e5, 0.0005, 0.0, 24.0).Alpha_r, 1.0 / 3.0, 1e-9);
}

// Depth 100 in is past 3b, so kir = 500 and Mir = 500 × Eir = 5e7. Yrm = krm b = 0.0005 × 24 =
// 0.012.
TEST(Weak_Rock, Initial_Line_Then_Quarter_Power_To_Pu) {
  const Weak_Rock_Curve s = fn_Weak_Rock_Curve(1000.0, 50.0, 1e5, 0.0005, 100.0, 24.0);
  const double Yrm = 0.012, Mir = 500.0 * 1e5;
  EXPECT_NEAR(s.Yrm, Yrm, 1e-15);
  EXPECT_NEAR(s.Mir, Mir, 1e-6);
  // Y_A is where the line Mir y meets 0.5 Pu (y/Yrm)^0.25, raised to the 1.333 power as the code
  // computes it.
  EXPECT_NEAR(s.Y_A, std::pow(s.Pu / (2.0 * std::pow(Yrm, 0.25) * Mir), 1.333), 1e-15);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 0.5 * s.Y_A), Mir * 0.5 * s.Y_A, 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, s.Y_A), 0.5 * s.Pu * std::pow(s.Y_A / Yrm, 0.25), 1e-9);
  // At 16 Yrm the quarter-power law gives 0.5 Pu × 2 = Pu, after which the curve stays flat.
  EXPECT_NEAR(fn_Weak_Rock_p(s, 16.0 * Yrm), s.Pu, 1e-9);
  EXPECT_NEAR(fn_Weak_Rock_p(s, 1.0), s.Pu, 1e-9);
}

}  // namespace

// ---- The criterion routines on a pile ------------------------------------------------------------

#include "engine/state/input_curves.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "py_criterion_fixture.h"

namespace {

using namespace tavri_test;

// Places one layer of the given code from 0 to 360 in, with effective unit weight 0.04 at both
// ends, under a test pile of the given width (24 in by default).
void Lay_Out_One_Layer(int32_t code, double width = 24.0) {
  Lay_Out_Layers({{code, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04});
  Lay_Out_Test_Pile(width);
}

// The routine tests read the nodes at 30 in spacing (node 2 at 30 in, node 5 at 120 in). EsNode is
// the secant p/y at the deflection that was set.
TEST(Loess_Routine, Moduli_Near_The_Head_And_Below) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04});
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  Set_Deflections(0.117);
  Compute_PY_All_Layers(2);
  // Stops here on an input error, because the moduli below would be meaningless.
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 5 at 120 in: pu = 24 * 0.409 * 500 = 4908; p(yr) = pu / (2 + 0.1/e).
  EXPECT_NEAR(Node_Arrays.EsNode[5], 4908.0 / (2.0 + 0.1 * std::exp(-1.0)) / 0.117, 1e-6);
  // Node 2 at 30 in < 2 b: qc scaled by 0.5 + 0.5 * 30/48 = 0.8125.
  EXPECT_NEAR(Node_Arrays.EsNode[2], 0.8125 * 4908.0 / (2.0 + 0.1 * std::exp(-1.0)) / 0.117, 1e-6);
  // Zero deflection: the initial modulus pu / yr.
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  // Zero deflection yields the initial modulus rather than a division by zero.
  EXPECT_NEAR(Node_Arrays.EsNode[5], 4908.0 / 0.117, 1e-6);
}

TEST(Loess_Routine, More_Than_Ten_Cycles_Is_Input_Error_70) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  Option_Flags.b_CyclicLoading = true;
  // A cycle count of 10.1 still passes, so the limit leaves some margin above ten.
  Run_Options.NumCycles = 10.1;
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  Run_Options.NumCycles = 10.2;
  const std::string report = Capture_Report([] { Compute_PY_All_Layers(2); });
  // The status is 100 plus the printed error number, as with 163/63 and 162 further down.
  EXPECT_EQ(Run_Status.ErrorStatus, 170);
  EXPECT_TRUE(Has(report, "**** Input Data Error No. 70 ****"));
  EXPECT_TRUE(Has(report, "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = "
                          "        10.2"))
      << report;
}

TEST(Loess_Routine, Printed_Curve) {
  Lay_Out_Layers({{14, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.ConeTipResistance, {500, 500});
  Lay_Out_Test_Pile();
  int32_t layer = 1;
  // Layer is passed by reference; the curve is printed at 120 in with a direction count of 2.
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Loess(a); }, layer, 120.0, 2);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);  // one curve whatever the direction count
  EXPECT_TRUE(Has(c.report, PY_Row(0.117, 4908.0 / (2.0 + 0.1 * std::exp(-1.0)))));
  EXPECT_TRUE(Has(c.plot, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1\n"));
}

// With soil movement on, vuggy limestone moduli match the no-movement curve, the nodal load stays
// at its preset −2, and warning 308 is not raised. The case at 0.1 in gives 86.4 / 0.1 = 864.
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

// qu = 500 triggers warning 308 once at each node below the layer top.
TEST(Vuggy_Limestone_Routine, Strength_Warning_Below_The_Layer_Top) {
  Lay_Out_One_Layer(11, 36.0);
  Set_Column(Soil_Property_Profile.Cohesion, {500, 500});
  Set_Deflections(0.01);
  Compute_PY_All_Layers(2);
  EXPECT_EQ(Warning_Register.WarningOccurrences[308], 10);  // nodes 2 to 11, not the top node
}

// FieldTestCode 1 makes the SPT blow count the modulus input, giving E = 220.
TEST(Piedmont_Routine, Moduli_From_The_SPT_Value) {
  Lay_Out_One_Layer(12);
  Soil_Property_Profile.FieldTestCode[1] = 1;
  Set_Column(Soil_Property_Profile.SPTBlowcount, {10, 10});
  Set_Deflections(0.5);
  Compute_PY_All_Layers(2);
  // E = 220, b = 24: 0.001 b = 0.024 < 0.5 < 0.0375 b = 0.9.
  EXPECT_NEAR(Node_Arrays.EsNode[5], 220.0 * 24.0 * (1.0 - 0.21624703162973105 * std::log(500.0 / 24.0)), 1e-9);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(2);
  // At zero deflection the modulus is the initial slope E b = 220 × 24.
  EXPECT_NEAR(Node_Arrays.EsNode[5], 220.0 * 24.0, 1e-9);
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Piedmont(a); }, layer, 120.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Has(c.report, PY_Value_Line("Type of Field Test", "Standard Penetration Test")));
  // The printed row at 0.001 b = 0.024 in lies at the end of the linear branch.
  EXPECT_TRUE(Has(c.report, PY_Row(0.024, 0.001 * 220 * 24 * 24))) << c.report;
  EXPECT_TRUE(Has(c.plot, "Line 8(17): y(in), p(lb/in), for Piedmont residual soil\n"));
}

// Two curves, at 0 and 360 in, share the same y points; the bottom p values are three times the
// top ones.
void Lay_Out_User_Curves() {
  Lay_Out_One_Layer(17);
  User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  u.UserPYCurveDepth[1] = 0.0;
  u.UserPYCurveDepth[2] = 360.0;
  u.NumUserPYPoints[1] = u.NumUserPYPoints[2] = 3;
  const double y[3] = {0.0, 0.1, 1.0}, p_top[3] = {0.0, 100.0, 200.0}, p_bot[3] = {0.0, 300.0, 600.0};
  for (int j = 0; j < 3; ++j) {
    u.UserPYy(1, j + 1) = u.UserPYy(2, j + 1) = y[j];
    u.UserPYp(1, j + 1) = p_top[j];
    u.UserPYp(2, j + 1) = p_bot[j];
  }
}

// At node 4 the interpolated curve is 1.5 times the top curve: p = 150 at y = 0.1, so the initial
// slope is 1500. At 0.55, halfway from 0.1 to 1.0, p = 150 + 0.5 × 150. At 5.0 the curve is flat
// at 300.
TEST(User_PY_Routine, Curves_Interpolated_In_Depth) {
  Lay_Out_User_Curves();
  struct Case { double y, Es; };
  // Node 4 at 90 in, a quarter of the way down: p = p_top + 0.25 (p_bot - p_top).
  const Case cases[] = {{0.0, 1500.0}, {0.1, 150.0 / 0.1}, {0.55, (150.0 + 0.5 * 150.0) / 0.55}, {5.0, 300.0 / 5.0}};
  for (const Case& c : cases) {
    Set_Deflections(c.y);
    Compute_PY_All_Layers(2);
    EXPECT_NEAR(Node_Arrays.EsNode[4], c.Es, 1e-9) << c.y;
  }
  // Top node: the top curve alone.
  Set_Deflections(0.1);
  Compute_PY_All_Layers(2);
  // At node 1 the top curve gives 100 at y = 0.1, so Es = 1000.
  EXPECT_NEAR(Node_Arrays.EsNode[1], 1000.0, 1e-9);
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_User_Input(a); }, layer, 90.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  EXPECT_TRUE(Has(c.report, PY_Row(2.4, 300.0))) << c.report;  // 0.1 b beyond the last point
  EXPECT_TRUE(Has(c.plot, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1\n"));
}

// The layer's k values at top and bottom (1e5) act as the rock modulus Eir, so Mir = kir × 1e5.
void Lay_Out_Weak_Rock(double krm = 0.0005, double qu = 1000.0) {
  Lay_Out_One_Layer(10);
  Set_Column(Soil_Property_Profile.Cohesion, {qu, qu});
  Set_Column(Soil_Property_Profile.RQD, {50, 50});
  Set_Column(Soil_Property_Profile.krm, {krm, krm});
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
  // The quarter-power value is capped at Pu before being divided by the deflection.
  EXPECT_NEAR(Node_Arrays.EsNode[5], std::min(Pu, 0.5 * Pu * std::pow(0.05 / 0.012, 0.25)) / 0.05, 1e-6);
}

// Vuggy limestone above counts as rock, so node 4 is 90 in into rock, past 3b = 72, and kir = 500.
// Soft clay above leaves node 4 only 30 in into rock, on the rising part of kir.
TEST(Weak_Rock_Routine, Depth_Into_Rock_Runs_Through_Rock_Layers_Above) {
  // Vuggy limestone 0-60 in over weak rock: node 4 at 90 in lies 90 in into rock (deep form);
  // soft clay above instead: 30 in into rock.
  for (int32_t upper : {11, 1}) {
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

// krm = 0.02 is error 63 (status 163). krm = 0.01 with qu = 50 runs but raises warnings 317 and
// 3071. A negative qu is status 162.
TEST(Weak_Rock_Routine, Errors_And_Warnings) {
  Lay_Out_Weak_Rock(0.02);
  const std::string report = Capture_Report([] {
    Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 163);
  EXPECT_TRUE(Has(report, "**** Input Data Error No. 63 ****"));
  EXPECT_TRUE(Has(report, "----------   ----------"));
  Lay_Out_Weak_Rock(0.01, 50.0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_GT(Warning_Register.WarningOccurrences[317], 0);
  EXPECT_GT(Warning_Register.WarningOccurrences[3071], 0);
  Lay_Out_Weak_Rock(0.0005, -1.0);
  Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); }); });
  EXPECT_EQ(Run_Status.ErrorStatus, 162);
}

// Negative layer k values give zero modulus both at rest and when deflected.
TEST(Weak_Rock_Routine, No_Stiffness_Gives_No_Resistance) {
  Lay_Out_Weak_Rock();
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = -1e5;
  for (double y : {0.0, 0.05}) {
    Set_Deflections(y);
    Compute_PY_All_Layers(2);
    EXPECT_EQ(Node_Arrays.EsNode[5], 0.0) << y;
  }
}

// Node depth 120 in is past 3b, so the deep Pu applies; the printed row at 16 Yrm = 0.192 in
// reaches Pu.
TEST(Weak_Rock_Routine, Printed_Curve) {
  Lay_Out_Weak_Rock();
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Weak_Rock(a); }, layer, 120.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17);
  const double alpha = 1.0 - 0.006666666667 * 50.0, Pu = 5.2 * alpha * 1000.0 * 24.0;
  EXPECT_TRUE(Has(c.report, PY_Row(16 * 0.012, Pu))) << c.report;
  EXPECT_TRUE(Has(c.plot, "Line 8(17): y(in), p(lb/in), for weak rock\n"));
}

}  // namespace
