// The example input files run through the engine: every load case converges, the prescribed head
// deflections are met, and the free-head and fixed-head deflections follow the beam on an elastic
// foundation (y = 2 H beta / Es free, H beta / Es fixed, Es = k b, beta = (Es / 4 EI)^(1/4)); a
// rotational restraint lies between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

struct Example {
  const char* file;
  double H, EI, Es, prescribed_y;
};

TEST(Examples, Elastic_Piles_In_An_Elastic_Subgrade) {
  constexpr double Pi = 3.141592653589793;
  const Example examples[] = {
      // 24 in x 0.5 in steel pipe, E = 29000 ksi, k = 100 pci.
      {"steel_pipe_elastic_subgrade_uscs.lp", 20000.0, 29.0e6 * Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4)),
       100.0 * 24.0, 0.25},
      // 0.9 m drilled shaft, E = 25 GPa, k = 20000 kN/m^3.
      {"drilled_shaft_elastic_subgrade_si.lp", 200.0, 25.0e6 * Pi / 64.0 * std::pow(0.9, 4), 20000.0 * 0.9, 0.01},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    Run_Result r = Run_File(Example_File(e.file));
    EXPECT_EQ(r.code, 0) << r.messages;
    std::vector<double> y = Converged_Head_Deflections(r.messages);
    ASSERT_EQ(y.size(), 5u) << r.messages;
    const double beta = std::pow(e.Es / (4.0 * e.EI), 0.25);
    EXPECT_NEAR(y[0], 2.0 * e.H * beta / e.Es, 0.01 * y[0]);  // free head
    EXPECT_NEAR(y[1], e.H * beta / e.Es, 0.01 * y[1]);        // fixed head
    EXPECT_GT(y[2], y[1]);                                     // rotational restraint
    EXPECT_LT(y[2], y[0]);
    EXPECT_NEAR(y[3], e.prescribed_y, 1e-4 * e.prescribed_y);  // deflection and moment
    EXPECT_NEAR(y[4], e.prescribed_y, 1e-4 * e.prescribed_y);  // deflection and slope
    // Every converged case is in equilibrium element by element, down to the tip.
    EXPECT_EQ(Lines_Of(r.report).size() > 0 &&
                  r.report.find("POSSIBLE Solution ERROR") == std::string::npos &&
                  r.report.find("Possible Solution Error") == std::string::npos,
              true);
    std::size_t verified = 0;
    for (const std::string& line : Lines_Of(r.report))
      if (line == "Output Verification: Computed forces and moments are within specified convergence limits.") ++verified;
    EXPECT_EQ(verified, 5u);
  }
}

// Case 3 of the elastic steel pipe: a head shear of 20000 lb under a rotational restraint R = 1e9
// in-lb/rad, between the free head (R = 0) and the fixed head (R infinite): the report's head moment
// equals R times its head slope, both negative (M = EI y'' = R y', x down the pile). For the long beam
// on an elastic foundation with C1 = y(0) and r = R / (R + 2 EI beta) (see the solver tests):
// y(0) = 2 H beta / (Es (1 + r)) and M(0) = -2 EI beta^2 r y(0); here r is about 0.42.
TEST(Examples, Rotational_Restraint_Holds_The_Head_Moment_At_R_Times_The_Head_Slope) {
  constexpr double Pi = 3.141592653589793;
  const double H = 20000.0, R = 1.0e9, Es = 100.0 * 24.0;
  const double EI = 29.0e6 * Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const Run_Result r = Run_File(Example_File("steel_pipe_elastic_subgrade_uscs.lp"));
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<std::string> lines = Lines_Of(r.report);
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find("for Lateral Loading for Load Case Number 3") == std::string::npos) ++i;
  ASSERT_LT(i, lines.size());
  const auto value_after = [&](const std::string& label) {
    std::size_t j = i;
    while (j < lines.size() && lines[j].rfind(label, 0) != 0) ++j;
    EXPECT_LT(j, lines.size()) << label;
    if (j == lines.size()) return 0.0;
    return std::stod(lines[j].substr(lines[j].find('=') + 1));
  };
  EXPECT_DOUBLE_EQ(value_after("Rotational stiffness "), R);
  // The first row of the table of the case is the pile head: depth, deflection, moment.
  std::size_t row = i;
  while (row < lines.size() && lines[row].rfind("---------- ", 0) != 0) ++row;
  ASSERT_LT(row + 1, lines.size());
  std::istringstream head(lines[row + 1]);
  double depth = -1.0, y0 = 0.0, m0 = 0.0;
  head >> depth >> y0 >> m0;
  EXPECT_EQ(depth, 0.0);
  const double s0 = value_after("Computed slope at pile head ");
  EXPECT_LT(s0, 0.0);
  EXPECT_LT(m0, 0.0);
  // The slope is printed to 1e-8 rad and the moment to 1 in-lb.
  EXPECT_NEAR(m0, R * s0, R * 0.5e-8 + 0.5);
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const double ratio = R / (R + 2.0 * EI * beta);
  const double y_head = 2.0 * H * beta / (Es * (1.0 + ratio));
  EXPECT_NEAR(value_after("Pile-head deflection "), y_head, 0.01 * y_head);
  EXPECT_NEAR(m0, -2.0 * EI * beta * beta * ratio * y_head, 0.01 * 2.0 * EI * beta * beta * ratio * y_head);
}

}  // namespace
