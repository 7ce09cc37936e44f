// Stiff clay with free water: coefficients, ultimate resistance and curve branches checked against
// the published construction worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

using namespace tavri;

namespace {

TEST(Stiff_Clay_With_Water, As_And_Ac_Coefficients_With_Their_Caps) {
  struct Case { double r, As, Ac; };
  // r = 1: 0.2345 + 0.2958796 - 0.0786111 + 0.0068981 = 0.4586666 ;
  //        0.2 + 0.153333 - 0.075 + 0.011667 = 0.29.
  // r = 1.5: Ac polynomial = 0.3006255 -> capped at 0.3. r = 3.3: As polynomial = 0.6027289 -> 0.6.
  const Case cases[] = {{0.0, 0.2345, 0.2}, {1.0, 0.4586666, 0.29}, {1.5, 0.2345 + 0.4438194 - 0.176875 + 0.0232811, 0.3},
                        {3.3, 0.6, 0.3}, {5.0, 0.6, 0.3}};
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_As_Stiff_Clay_Static(c.r), c.As, 1e-6) << c.r;
    EXPECT_NEAR(fn_Ac_Stiff_Clay_Cyclic(c.r), c.Ac, 1e-6) << c.r;
  }
}

// b = 24 in, c = 2000 psf (13.8889 psi), ca = 10 psi, gamma' = 0.02 pci, z = x_g = 60 in,
// eps50 = 0.005, k = 500 pci on level ground.
Stiff_Clay_Water_Curve Example(bool cyclic, double k = 500.0) {
  return fn_Stiff_Clay_Water_Curve(13.88888888888889, 10.0, 0.02, 24.0, 60.0, 60.0, 0.005, k, 1.0, cyclic);
}

TEST(Stiff_Clay_With_Water, Ultimate_Resistance_Is_The_Smaller_Of_Wedge_And_Flow) {
  const Stiff_Clay_Water_Curve s = Example(false);
  // pct = 2*10*24 + 0.02*24*60 + 2.83*10*60 = 480 + 28.8 + 1698 = 2206.8; pcd = 11*13.8889*24 = 3666.67
  EXPECT_NEAR(s.pct, 2206.8, 1e-9);
  EXPECT_NEAR(s.pcd, 3666.6666666666667, 1e-9);
  EXPECT_NEAR(s.pc, 2206.8, 1e-9);
  EXPECT_NEAR(s.y50, 0.12, 1e-15);
  EXPECT_NEAR(s.Es_i, 30000.0, 1e-9);
  // A weak wedge at depth: the flow value governs when ca is large.
  const Stiff_Clay_Water_Curve deep =
      fn_Stiff_Clay_Water_Curve(13.88888888888889, 30.0, 0.02, 24.0, 60.0, 60.0, 0.005, 500.0, 1.0, false);
  EXPECT_NEAR(deep.pc, deep.pcd, 1e-12);
}

TEST(Stiff_Clay_With_Water, Static_Branches_Meet_And_End_At_The_Residual) {
  const Stiff_Clay_Water_Curve s = Example(false, 1e9);  // initial line out of the way
  const double pc = 2206.8, y50 = 0.12, As = s.As;
  // As at z/b = 2.5 by the published cubic.
  EXPECT_NEAR(As, 0.2345 + 0.2958796 * 2.5 - 0.0786111 * 6.25 + 0.0068981 * 15.625, 1e-12);
  // Parabola up to As y50.
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 0.5 * As * y50), 0.5 * pc * std::sqrt(0.5 * As), 1e-9);
  // Softened parabola: 3 As y50.
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 3.0 * As * y50),
              0.5 * pc * std::sqrt(3.0 * As) - 0.055 * pc * std::pow(2.0, 1.25), 1e-9);
  // The published offsets make the branches nearly continuous at 6 As y50 (0.055 * 5^1.25 = 0.4112).
  const double left = fn_Stiff_Clay_Water_p(s, 6.0 * As * y50);
  const double right = fn_Stiff_Clay_Water_p(s, 6.0 * As * y50 * (1 + 1e-12));
  EXPECT_NEAR(left, right, 1e-3 * pc);
  // Linear drop 0.0625 pc / y50 and the residual 0.5 pc sqrt(6 As) - 0.411 pc - 0.75 As pc at 18 As y50.
  const double residual = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.75 * As * pc;
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 12.0 * As * y50), residual + 0.0625 * pc * 6.0 * As, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 18.0 * As * y50), residual, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 100.0), residual, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_Residual(s), residual, 1e-9);
}

TEST(Stiff_Clay_With_Water, Cyclic_Curve_Peaks_At_Ac_pc_And_Decays) {
  const Stiff_Clay_Water_Curve s = Example(true, 1e9);
  const double pc = 2206.8, y50 = 0.12, yp = 4.1 * s.As * y50;
  EXPECT_NEAR(s.yp, yp, 1e-12);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 0.0), 0.0, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 0.45 * yp), s.Ac * pc, 1e-9);
  // At 0.6 yp the lens gives Ac pc (1 - (1/3)^2.5) = 0.93585 Ac pc, the start of the 0.936 line.
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 0.6 * yp), s.Ac * pc * (1.0 - std::pow(1.0 / 3.0, 2.5)), 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 1.2 * yp), 0.936 * s.Ac * pc - 0.085 * pc * 0.6 * yp / y50, 1e-9);
  const double residual = (0.936 * s.Ac - 0.4182 * s.As) * pc;
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 1.8 * yp), residual, 1e-9);
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 5.0 * yp), residual, 1e-9);
}

TEST(Stiff_Clay_With_Water, Initial_Line_Caps_The_Curve_And_Is_Zero_At_The_Surface) {
  const Stiff_Clay_Water_Curve s = Example(false, 10.0);  // Es_i = 600 lb/in^2
  EXPECT_NEAR(fn_Stiff_Clay_Water_p(s, 0.01), 6.0, 1e-12);
  const Stiff_Clay_Water_Curve top =
      fn_Stiff_Clay_Water_Curve(13.88888888888889, 10.0, 0.02, 24.0, 0.0, 0.0, 0.005, 500.0, 1.0, false);
  EXPECT_EQ(fn_Stiff_Clay_Water_p(top, 0.05), 0.0);
}

TEST(Stiff_Clay_With_Water, Slope_Factor_Reduces_Down_Slope_And_Counts_Zero_Sign_Negative) {
  const double t = 0.2, f_up = 1.0 / (1.0 + std::tan(t));
  const double f_down = std::sqrt(0.5) * std::cos(t) / std::cos(t + std::atan(1.0));
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(+1.0, +t, 0.7071067811865476), f_up, 1e-15);
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(-1.0, +t, 0.7071067811865476), f_down, 1e-15);
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(0.0, +t, 0.7071067811865476), f_down, 1e-15);
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(+1.0, -t, 0.7071067811865476), f_down, 1e-15);
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(-1.0, -t, 0.7071067811865476), f_up, 1e-15);
  EXPECT_NEAR(fn_Stiff_Clay_Slope_Factor(1.0, 0.0, 0.7071067811865476), 1.0, 1e-15);
}

TEST(Stiff_Clay_With_Water, Default_k_And_Eps50_By_Strength) {
  struct Case { double c_psf; double k_static, k_cyclic, e50; };
  const Case cases[] = {{500, 250, 100, 0.011}, {999.99, 250, 100, 0.011}, {1000, 500, 200, 0.007},
                        {1500, 500, 200, 0.007}, {2000, 1000, 400, 0.005}, {4000, 2000, 800, 0.004}};
  for (const Case& c : cases) {
    const double c_psi = c.c_psf / 144.0;
    EXPECT_EQ(fn_Stiff_Clay_Water_Default_k(c_psi, false, i_Units_USCS, 0.0), c.k_static) << c.c_psf;
    EXPECT_EQ(fn_Stiff_Clay_Water_Default_k(c_psi, true, i_Units_USCS, 0.0), c.k_cyclic) << c.c_psf;
    EXPECT_EQ(fn_Stiff_Clay_Water_Default_E50(c_psi, i_Units_USCS, 0.0), c.e50) << c.c_psf;
  }
  EXPECT_EQ(fn_Stiff_Clay_Water_Default_k(100.0, false, i_Units_SI, 0.0), 271447.1);
  EXPECT_EQ(fn_Stiff_Clay_Water_Default_k(std::nan(""), false, i_Units_USCS, -3.0), -3.0);
  EXPECT_EQ(fn_Stiff_Clay_Water_Default_E50(std::nan(""), i_Units_USCS, 0.0), 0.0);
}

}  // namespace

// ---- The criterion routine on a pile -------------------------------------------------------------

#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "py_criterion_fixture.h"

namespace {

using namespace tavri_test;

// One stiff clay layer with free water from the pile head down: c = 2000 psf, gamma' = 0.02 pci,
// eps50 = 0.005, k = 500 pci at both ends.
void Lay_Out_Stiff_Clay_Water(double k_top = 500.0, double k_bot = 500.0, double c = 13.88888888888889) {
  Lay_Out_Layers({{3, 0, 360}}, 300.0);
  Set_Column(Soil_Property_Profile.Cohesion, {c, c});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.02, 0.02});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.005, 0.005});
  Soil_Layer_Table.kLayerTop[1] = k_top;
  Soil_Layer_Table.kLayerBottom[1] = k_bot;
  Lay_Out_Test_Pile();
}

TEST(Stiff_Clay_With_Water_Routine, Secant_Modulus_At_A_Node_From_The_Hand_Worked_Curve) {
  Lay_Out_Stiff_Clay_Water();
  Set_Deflections(0.05);
  Compute_PY_All_Layers(2);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  // Node 3 at 60 in: ca = c (uniform layer 1), pct = 2 c b + gamma b z + 2.83 c z
  //   = 666.667 + 28.8 + 2358.333 = 3053.8; pcd = 11 c b = 3666.67; pc = 3053.8; y50 = 0.12 in.
  // As(2.5) = 0.5906613; y = 0.05 < As y50, so p = 0.5 pc sqrt(0.05/0.12) = 985.59, below
  // Es_i y = 500*60*0.05 = 1500.
  const double pc = 2.0 * 13.88888888888889 * 24 + 0.02 * 24 * 60 + 2.83 * 13.88888888888889 * 60;
  EXPECT_NEAR(pc, 3053.8, 1e-9);
  EXPECT_NEAR(Node_Arrays.EsNode[3], 0.5 * pc * std::sqrt(0.05 / 0.12) / 0.05, 1e-6);
  // Node 2 at 30 in: pc = 666.667 + 14.4 + 1179.167 = 1860.233; As(1.25) y50 = 0.0594 > 0.05 and
  // p = 0.5 pc sqrt(5/12) = 600.39 stays below the initial line 500*30*0.05 = 750.
  const double pc2 = 2.0 * 13.88888888888889 * 24 + 0.02 * 24 * 30 + 2.83 * 13.88888888888889 * 30;
  EXPECT_NEAR(Node_Arrays.EsNode[2], 0.5 * pc2 * std::sqrt(0.05 / 0.12) / 0.05, 1e-6);
  // A soft initial line governs: k = 100 pci at node 2 caps p at 100*30*0.05 = 150.
  Soil_Layer_Table.kLayerTop[1] = Soil_Layer_Table.kLayerBottom[1] = 100.0;
  Compute_PY_All_Layers(2);
  EXPECT_NEAR(Node_Arrays.EsNode[2], 3000.0, 1e-9);
  // The head node lies at the ground surface: Es_i = 0, no resistance.
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);
}

TEST(Stiff_Clay_With_Water_Routine, Zero_Deflection_Takes_The_Initial_Line_And_Bottom_k_Defaults_To_Top) {
  Lay_Out_Stiff_Clay_Water(400.0, 0.0);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Soil_Layer_Table.kLayerBottom[1], 400.0);
  EXPECT_NEAR(Node_Arrays.EsNode[5], 400.0 * 120.0, 1e-9);
}

TEST(Stiff_Clay_With_Water_Routine, Default_k_From_The_Strength) {
  Lay_Out_Stiff_Clay_Water(0.0, 0.0, 1500.0 / 144.0);
  Set_Deflections(0.0);
  Compute_PY_All_Layers(1);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 500.0 * 90.0, 1e-9);
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 10;
  Compute_PY_All_Layers(1);
  EXPECT_NEAR(Node_Arrays.EsNode[4], 200.0 * 90.0, 1e-9);
}

TEST(Stiff_Clay_With_Water_Routine, Zero_Strength_Below_The_Layer_Top_Is_Input_Error_14) {
  Lay_Out_Stiff_Clay_Water(500.0, 500.0, 0.0);
  Set_Deflections(0.01);
  std::string msgs;
  const std::string report = Capture_Report([&] {
    msgs = Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 114);
  EXPECT_TRUE(Contains(report, "**** Input Data Error No. 14 ****")) << report;
  EXPECT_TRUE(Contains(msgs, "Problem:  A zero was input for the cohesion of a stiff clay. "));
}

TEST(Stiff_Clay_With_Water_Routine, Strength_Warnings_Away_From_Interfaces) {
  Lay_Out_Stiff_Clay_Water(500.0, 500.0, 9000.0 / 144.0);
  Set_Deflections(0.01);
  Compute_PY_All_Layers(1);
  EXPECT_GT(Warning_Register.WarningOccurrences[3052], 0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3051], 0);
}

TEST(Stiff_Clay_With_Water_Routine, Printed_Static_Curve) {
  Lay_Out_Stiff_Clay_Water(1e6, 1e6);
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Stiff_Clay_With_Water(a); }, layer, 60.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17) << c.report;
  EXPECT_TRUE(Contains(c.report, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"));
  EXPECT_TRUE(Contains(c.report, Value_Line("pc", "    3053.800 lb/in"))) << c.report;
  // Point 3 at As y50: p = 0.5 pc sqrt(As).
  const double As = fn_As_Stiff_Clay_Static(2.5);
  EXPECT_TRUE(Contains(c.report, PY_Row(As * 0.12, 0.5 * 3053.8 * std::sqrt(As)))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1\n"));
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for static stiff clay w/free water\n"));
}

}  // namespace

namespace {

using namespace tavri_test;

TEST(Stiff_Clay_With_Water_Routine, Printed_Cyclic_Curve_Is_Never_Stretched) {
  Lay_Out_Stiff_Clay_Water(1e6, 1e6);
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 20;
  PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 1;
  PY_Output_Depth_Table.PYOutputMaxDeflection[1] = 50.0;
  int32_t layer = 1;
  const Printed_Curve c = Print_Curve_At([](int32_t& a) { Compute_PY_Stiff_Clay_With_Water(a); }, layer, 60.0);
  EXPECT_EQ(Count_PY_Rows(c.report), 17) << c.report;
  EXPECT_TRUE(Contains(c.report, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"));
  EXPECT_TRUE(Contains(c.report, Value_Line("Number of Cycles of Loading", "          20 cycles")));
  // Point 10 at 0.45 yp: the peak Ac pc; the last point at 1.9 yp (not the 50 in asked for).
  const double As = fn_As_Stiff_Clay_Static(2.5), Ac = fn_Ac_Stiff_Clay_Cyclic(2.5), yp = 4.1 * As * 0.12;
  const std::string peak = "   " + fn_Format_Real_Value(0.45 * yp, 12) + "     " + fn_Format_Real_Value(Ac * 3053.8, 12);
  EXPECT_TRUE(Contains(c.report, peak + "\n")) << c.report;
  EXPECT_TRUE(Contains(c.report, "   " + fn_Format_Real_Value(1.9 * yp, 12))) << c.report;
  EXPECT_TRUE(Contains(c.plot, "Line 8(17): y(in), p(lb/in), for cyclic stiff clay w/free water\n"));
}

}  // namespace

namespace {

using namespace tavri_test;

// Under a small head load the curve stays on its initial line k x_g.
TEST(Stiff_Clay_With_Water_Whole_Run, Small_Load_Follows_The_Initial_Line) {
  std::string log;
  const double y = Run_Head_Deflection("1\n3 0.0 90.0\n62.208 2000 0.005 100\n62.208 2000 0.005 100\n", 100.0, &log);
  const double expected = Head_Deflection_Linear_Modulus(100.0, 100.0);
  EXPECT_NEAR(y, expected, 0.01 * expected) << log;
}

}  // namespace
