// The example input files run through the engine: every load case converges, the prescribed head
// deflections are met, and the free-head and fixed-head deflections follow the beam on an elastic
// foundation (y = 2 H beta / Es free, H beta / Es fixed, Es = k b, beta = (Es / 4 EI)^(1/4)); a
// rotational restraint lies between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

// Pile-head deflection of every converged case: the "Y(top)" of each case's last iteration line.
std::vector<double> Head_Deflections(const std::string& messages) {
  std::vector<double> y;
  double last = 0.0;
  for (const std::string& line : Lines_Of(messages)) {
    std::size_t p = line.find("Y(top) =");
    if (line.rfind("Iteration ", 0) == 0 && p != std::string::npos) last = std::stod(line.substr(p + 8, 12));
    if (line.rfind("The convergence criteria have been met for load case ", 0) == 0) y.push_back(last);
  }
  return y;
}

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
    Run_Result r =
        Run_File(std::filesystem::path(TAVRI_EXAMPLES) / e.file);
    EXPECT_EQ(r.code, 0) << r.messages;
    std::vector<double> y = Head_Deflections(r.messages);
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

}  // namespace
