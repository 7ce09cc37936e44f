// Whole runs of small soil fixtures through the entry: a printed p-y depth on a layer boundary, a
// soft clay whose strength starts from zero at the ground surface, the soft clay example on sloping
// ground, the strength at an interface between two kinds of rock as the printed curve there shows it,
// and a pile held only by liquefied sand, whose converged reactions must balance the head shear and
// lie on the curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "engine/output.h"
#include "test_support.h"

using namespace tavri_test;

namespace {

const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "soil";

// A value line of a printed curve: the label padded to 55 characters, "= ", the value F12.3, the unit.
std::string Value_Line(std::string label, double value, const std::string& unit) {
  return tavri_test::Value_Line(std::move(label), tavri::fn_Format_Fixed(value, 12, 3) + " " + unit);
}

// The text from the first line that starts with `title` to the end of the report.
std::string From_Title(const std::string& report, const std::string& title) {
  const std::size_t at = report.find("\n" + title + "\n");
  return at == std::string::npos ? std::string() : report.substr(at + 1);
}

// ---- A printed p-y depth on a layer boundary ---------------------------------------------------

// Soft clay 0-10 ft over stiff clay 10-50 ft, a curve asked for at 10 ft: the stiff clay's curve,
// printed the same whether or not a deeper depth is asked for as well.
TEST(Printed_PY_Depth, On_A_Boundary_Takes_The_Lower_Layer_Alone_Or_With_A_Deeper_Depth) {
  const std::string alone = Read_File(Data / "py_depth_on_layer_boundary.in");
  // Lines 52-53: the number of printed depths and the first one.
  const std::string with_20 = Edited(alone, {{52, "1", "2"}, {53, "1 10.0", "1 10.0\n2 20.0"}});

  const std::string stiff = "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
  std::string curve_at_10[2];
  int run = 0;
  for (const std::string& input : {alone, with_20}) {
    SCOPED_TRACE(run == 0 ? "10 ft alone" : "10 ft and 20 ft");
    const Run_Result r = Run_Text(input);
    ASSERT_EQ(r.code, 0) << r.messages;
    EXPECT_FALSE(Contains(r.report, "p-y Curve Computed Using the Soft Clay Criteria"));
    const std::string curve = From_Title(r.report, stiff);
    ASSERT_FALSE(curve.empty());
    EXPECT_TRUE(Contains(curve.substr(0, 400), Value_Line("Depth of p-y curve below pile head", 10.0, "ft")));
    EXPECT_TRUE(Contains(curve.substr(0, 200), "Soil Layer Number                                      =            2\n"));
    // The block of the 10 ft curve: up to the next curve or the end of the p-y section.
    const std::size_t next = curve.find("\n" + stiff, 1);
    std::string block = curve.substr(0, std::min(next, curve.find("\n\n\n\n")));
    while (!block.empty() && block.back() == '\n') block.pop_back();
    curve_at_10[run++] = block;
  }
  EXPECT_EQ(curve_at_10[0], curve_at_10[1]);
}

// ---- Soft clay whose strength starts from zero at the ground surface ---------------------------

// The soft clay example with c = 0 at the ground surface rising to 1000 psf at 40 ft (gamma' = 50 pcf,
// J = 0.5, b = 24 in), curves printed at 0, 10 and 20 ft: as Matlock's soft clay and as the soft clay
// with J = 0.5 in the profile. The printed wedge c b Np = 3 c b + gamma' z b + J z c is 0 at the
// surface, where the curve is 0 too; below, it is the hand value, capped at 9 c b in the curve.
TEST(Soft_Clay_From_Zero_Strength, Ends_Normally_With_The_Wedge_Printed_As_By_Hand) {
  struct Fixture {
    const char* file;
    const char* pu_s;  // label of the wedge line
    const char* pu;    // label of the resistance the curve uses
  };
  const Fixture fixtures[] = {
      {"soft_clay_zero_strength_at_surface.in", "Static pu_s for flat ground ", "Positive-y, static pu "},
      {"soft_clay_j_zero_strength_at_surface.in", "pu_s ", "pu_static "},
  };
  const double b = 24.0, gamma = 50.0 / 1728.0, J = 0.5;
  const double depths_ft[] = {0.0, 10.0, 20.0};
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.file);
    const Run_Result r = Run_File(Data / f.file);
    ASSERT_EQ(r.code, 0) << r.messages;
    const std::vector<double> pu_s = Report_Values(r.report, f.pu_s), pu = Report_Values(r.report, f.pu);
    ASSERT_EQ(pu_s.size(), 3u) << r.report;
    ASSERT_EQ(pu.size(), 3u) << r.report;
    for (std::size_t k = 0; k < 3; ++k) {
      const double z = 12.0 * depths_ft[k];
      const double c = 1000.0 / 144.0 * depths_ft[k] / 40.0;  // psi
      const double wedge = 3.0 * c * b + gamma * z * b + J * z * c;
      EXPECT_NEAR(pu_s[k], wedge, 5e-4) << depths_ft[k] << " ft";
      EXPECT_NEAR(pu[k], std::min(wedge, 9.0 * c * b), 5e-4) << depths_ft[k] << " ft";
    }
    EXPECT_EQ(pu_s[0], 0.0);
    EXPECT_NEAR(pu_s[1], 312.5, 5e-4);  // 125 + 83.333 + 104.167 at 10 ft
    // The curve printed at the surface resists nothing at any deflection.
    const std::vector<std::vector<double>> points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 51u);
    for (std::size_t j = 0; j < 17; ++j) EXPECT_EQ(points[j].at(1), 0.0) << "point " << j + 1;
  }
}

// ---- Soft clay on sloping ground ----------------------------------------------------------------

// The soft clay example (c = 400 psf at the ground surface rising to 1000 psf at 40 ft, gamma' = 50 pcf,
// J = 0.5, b = 24 in), as Matlock's soft clay and as the soft clay with J = 0.5 in the profile, with an
// effective slope of +10 or -10 degrees; curves printed at 5, 10 and 20 ft, each for a positive and then
// a negative deflection. The printed pu_s is the flat-ground wedge c b Np = 3 c b + gamma' z b + J z c,
// with neither the slope factor nor the cap 9 c b:
//   5 ft:  c = 475 psf = 3.298611 psi, z = 60 in:  237.5 + 41.6667 +  98.9583 =  378.125 lb/in
//   10 ft: c = 550 psf = 3.819444 psi, z = 120 in: 275   + 83.3333 + 229.1667 =  587.5   lb/in
//   20 ft: c = 700 psf = 4.861111 psi, z = 240 in: 350   + 166.667 + 583.333  = 1100     lb/in (9 c b = 1050)
// The resistance of the curve is that wedge times the factor of the direction, capped at 9 c b. A
// deflection with the sign of the effective slope takes 1/(1 + tan 10) = 0.850104, the other one
// 0.70710678119 cos 10 / cos 55 = 1/(1 - tan 10) = 1.214074: at 5 ft 321.445 and 459.072 lb/in.
TEST(Soft_Clay_On_Sloping_Ground, Flat_Ground_Wedge_Takes_No_Slope_Factor_In_Either_Direction) {
  const double b = 24.0, gamma = 50.0 / 1728.0, J = 0.5, t = 10.0 * std::numbers::pi / 180.0;
  const double with_slope = 1.0 / (1.0 + std::tan(t)), against_slope = 1.0 / (1.0 - std::tan(t));
  struct Criterion {
    const char* name;
    std::vector<Line_Edit> soil;  // the example's layers (lines 38-43) as this criterion
    const char* pu_s;             // label of the flat-ground wedge
    const char* pu;               // label of the resistance the curve uses
  };
  const Criterion criteria[] = {
      {"soft clay", {}, "Static pu_s for flat ground ", "Positive-y, static pu "},
      {"soft clay with J",
       {{38, "1 0.0 40.0", "2 0.0 40.0"},
        {39, "50.0 400.0 0.01", "50.0 400.0 0.01 0.5"},
        {40, "50.0 1000.0 0.01", "50.0 1000.0 0.01 0.5"},
        {41, "1 40.0 80.0", "2 40.0 80.0"},
        {42, "50.0 1000.0 0.01", "50.0 1000.0 0.01 0.5"},
        {43, "50.0 1200.0 0.01", "50.0 1200.0 0.01 0.5"}},
       "pu_s ",
       "pu_static "},
  };
  struct Slope {
    const char* what;
    const char* slope_and_batter;
    double positive_y, negative_y;  // factors of the two printed directions
  };
  const Slope slopes[] = {
      {"ground slope +10 degrees", "10\n0", with_slope, against_slope},
      {"ground slope -10 degrees", "-10\n0", against_slope, with_slope},
      {"flat ground, pile battered 10 degrees (effective slope -10 degrees)", "0\n10", against_slope, with_slope},
  };
  const std::string example = Read_File(Example_File("steel_pipe_soft_clay_static.lp"));
  for (const Criterion& k : criteria)
    for (const Slope& s : slopes) {
      SCOPED_TRACE(std::string(k.name) + ", " + s.what);
      std::vector<Line_Edit> edits = k.soil;
      // Line 54 is the closing END.
      edits.push_back({54, "END", std::string("PILE BATTER AND SLOPE\n") + s.slope_and_batter + "\nEND"});
      const Run_Result r = Run_Text(Edited(example, edits));
      ASSERT_EQ(r.code, 0) << r.messages;
      const std::vector<double> pu_s = Report_Values(r.report, k.pu_s), pu = Report_Values(r.report, k.pu);
      ASSERT_EQ(pu_s.size(), 6u) << r.report;
      ASSERT_EQ(pu.size(), 6u) << r.report;
      const int depths_ft[] = {5, 10, 20};
      for (std::size_t i = 0; i < 3; ++i) {
        const double z = 12.0 * depths_ft[i];
        const double c_psi = (400.0 + 600.0 * depths_ft[i] / 40.0) / 144.0;
        const double wedge = 3.0 * c_psi * b + gamma * z * b + J * z * c_psi;
        for (std::size_t d = 0; d < 2; ++d) {
          SCOPED_TRACE(std::to_string(depths_ft[i]) + " ft, " + (d == 0 ? "positive" : "negative") + " deflection");
          EXPECT_NEAR(pu_s[2 * i + d], wedge, 5e-4);
          const double factor = d == 0 ? s.positive_y : s.negative_y;
          EXPECT_NEAR(pu[2 * i + d], std::min(wedge * factor, 9.0 * c_psi * b), 5e-4);
        }
      }
      EXPECT_NEAR(pu_s[0], 378.125, 5e-4);
      EXPECT_NEAR(pu_s[5], 1100.0, 5e-4);  // above the cap of 1050 lb/in: the wedge is printed uncapped
    }
}

// ---- Strength at an interface between two kinds of rock ----------------------------------------

// Weak rock keeps its compressive strength in the shear-strength column, massive rock in its own
// column. At the interface each rock has its own strength, not the mean with the column the other rock
// leaves empty. The curve printed at the interface depth is the lower layer's.
TEST(Rock_Interfaces, Each_Rock_Keeps_Its_Own_Strength_At_The_Interface) {
  {
    SCOPED_TRACE("weak rock (400 psi) over massive rock (3000 psi)");
    const Run_Result r = Run_File(Data / "rock_weak_over_massive.in");
    ASSERT_EQ(r.code, 0) << r.messages;
    const std::string curve =
        From_Title(r.report, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    ASSERT_FALSE(curve.empty()) << r.report;
    EXPECT_TRUE(Contains(curve, Value_Line("Depth of p-y curve below pile head", 10.0, "ft")));
    EXPECT_TRUE(Contains(curve, Value_Line("Uniaxial compressive strength", 3000.0, "psi"))) << curve;
  }
  {
    SCOPED_TRACE("massive rock (3000 psi) over weak rock (400 psi)");
    const Run_Result r = Run_File(Data / "rock_massive_over_weak.in");
    ASSERT_EQ(r.code, 0) << r.messages;
    const std::string curve = From_Title(r.report, "p-y Curve Computed Using Weak Rock Criteria");
    ASSERT_FALSE(curve.empty()) << r.report;
    EXPECT_TRUE(Contains(curve, Value_Line("Depth of p-y curve below pile head", 10.0, "ft")));
    EXPECT_TRUE(Contains(curve, Value_Line("Unconfined compressive strength", 400.0, "psi"))) << curve;
    // Depth into rock from the top of the massive rock: Xr = 120 in > 3 b = 72 in, so
    // Pu = 5.2 alpha_r qu b with alpha_r = 1 - RQD / 150 (RQD = 50), qu = 400 psi, b = 24 in.
    const double alpha_r = 1.0 - 0.006666666667 * 50.0;
    EXPECT_TRUE(Contains(curve, Value_Line("Pu", 5.2 * alpha_r * 400.0 * 24.0, "lb/in"))) << curve;
  }
}

// ---- A pile held only by liquefied sand ---------------------------------------------------------

// Nodal results of the converged case from the "Line 10" records: depth, y, slope, M, V, p, EI.
struct Node_Row {
  double x, y, slope, M, V, p, EI;
};
std::vector<Node_Row> Nodal_Results(const std::string& plot) {
  std::vector<Node_Row> rows;
  for (const std::vector<double>& v : Plot_Records(plot, "Line 10("))
    rows.push_back({v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6)});
  return rows;
}

// The liquefied sand curve (Rollins et al. 2005) in kN/m at deflection y (m), width b (m) and
// normalized depth zn (m): Pd A (1000 B y)^C, capped at Pd min(A (150 B)^C, 15).
double Rollins_p(double b, double zn, double y) {
  const double t = zn + 1.0;
  const double A = 3e-7 * std::pow(t, 6.05), B = 2.8 * std::pow(t, 0.11), C = 2.85 * std::pow(t, -0.41);
  const double Pd = b > 0.3 ? 3.81 * std::log(b) + 5.6 : b / 0.3;
  return std::min(Pd * std::min(A * std::pow(150.0 * B, C), 15.0), Pd * A * std::pow(1000.0 * B * y, C));
}

// A 15 m shaft, 0.6 m wide, in hybrid liquefied sand (0-5 m) over liquefied sand (5-20 m), 20 kN at
// the free head. Both curves start with no stiffness, yet the first solve needs springs.
TEST(Liquefied_Sand_Pile, Converges_In_Equilibrium_On_The_Curves) {
  const Run_Result r = Run_File(Data / "liquefied_sand_pile_si.in");
  ASSERT_EQ(r.code, 0) << r.report;
  EXPECT_TRUE(Contains(r.messages, "The convergence criteria have been met for load case 1"));
  const std::vector<Node_Row> c = Nodal_Results(r.plot);
  ASSERT_EQ(c.size(), 101u);
  EXPECT_NEAR(c.front().V, 20.0, 1e-9);
  EXPECT_GT(c.front().y, 0.0);

  // Horizontal equilibrium: the soil reactions over the pile balance the head shear.
  double force = 0.0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) force += 0.5 * (c[i + 1].x - c[i].x) * (c[i].p + c[i + 1].p);
  EXPECT_NEAR(force, -20.0, 1e-3);

  // In the liquefied sand below 5 m the depth is the vertical stress over 10 kN/m3 (gamma' = 9) and
  // every reaction lies on the curve, against the deflection.
  int checked = 0;
  for (const Node_Row& n : c) {
    if (n.x <= 5.0 || std::fabs(n.y) < 1e-3) continue;
    const double p = Rollins_p(0.6, n.x * 9.0 / 10.0, std::fabs(n.y));
    EXPECT_NEAR(-n.p * (n.y > 0 ? 1.0 : -1.0), p, 2e-3 * p) << n.x;
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

}  // namespace
