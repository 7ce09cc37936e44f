// Whole runs through LGO of a long elastic steel pipe pile in an elastic subgrade (US customary): the
// stiffness matrix, pushover and buckling analyses after the load case, and an LRFD run whose factored
// pile-head shear is the load of its only combination. Checked against the closed forms of a
// semi-infinite beam on an elastic foundation, beta = (k b / 4 EI)^(1/4).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/state/case_results.h"
#include "engine/state/lrfd_results.h"
#include "test_support.h"

using namespace tavri_test;

namespace {

// 24 in x 0.5 in steel pipe, E = 29000 ksi, I = 2549.35 in^4, 80 ft long, 200 increments, in an
// elastic subgrade of 100 pci from the pile head down.
constexpr double EI = 29.0e6 * 2549.3533510029;
constexpr double Es = 100.0 * 24.0;

double Beta() { return std::pow(Es / (4.0 * EI), 0.25); }

std::string Pipe_Input(const std::string& options, const std::string& blocks, const std::string& loading) {
  return "Steel pipe pile in an elastic subgrade\n"
         "OPTIONS\nUnits USCS\n" + options +
         "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n200\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly YES\n"
         "END OPTIONS\n"
         "SECTIONS\n1\n1\n11\n80\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n"
         "2549.3533510029\n2549.3533510029\n"
         "SOIL LAYERS\n1\n16 0.0 90.0\n60.0 100.0\n60.0 100.0\n" +
         blocks + loading + "END\n";
}

}  // namespace

TEST(Special_Runs_Through_LGO, Stiffness_Pushover_And_Buckling_After_The_Load_Case) {
  const std::string blocks =
      "FOUNDATION STIFFNESS\n0\n2\n1\n"
      "PILE PUSHOVER ANALYSIS  DATA\n1\n1\n2\n0.5\n0.25\n0\n0.0\n"
      "DATA PILE BUCKLING ANALYSIS\n0\n3\n1000.0\n0.0\n0.0\n0.0\n0.0\n2000000.0\n";
  const Run_Result r = Run_Text(Pipe_Input("ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n", blocks,
                             "LOADING\n1\n1 1 20000.0 0.0 0.0 0 1\n"));
  ASSERT_EQ(r.code, 0) << r.messages;
  const double b = Beta();

  // Two stiffness points from the load of case 1: every one the closed-form stiffness.
  const auto k_values = Plot_Records(r.plot, "Line 15");
  ASSERT_EQ(k_values.size(), 2u);
  for (const auto& v : k_values) {
    ASSERT_EQ(v.size(), 8u);
    EXPECT_NEAR(v[2], 4.0 * EI * b * b * b, 0.02 * 4.0 * EI * b * b * b);  // K22
    EXPECT_NEAR(v[3], 2.0 * EI * b * b, 0.02 * 2.0 * EI * b * b);          // K23
    EXPECT_NEAR(v[4], 2.0 * EI * b * b, 0.02 * 2.0 * EI * b * b);          // K32
    EXPECT_NEAR(v[5], 2.0 * EI * b, 0.02 * 2.0 * EI * b);                  // K33
  }
  EXPECT_NEAR(k_values[1][0], 20000.0, 1e-3);  // the second shear step is the load of case 1

  // Fixed-head pushover to 0.25 and 0.5 in: head shear 4 EI beta^3 y.
  const auto steps = Plot_Records(r.plot, "Line 17:");
  ASSERT_EQ(steps.size(), 2u);
  for (const auto& v : steps) EXPECT_NEAR(std::fabs(v[3]), 4.0 * EI * b * b * b * v[2], 0.02 * 4.0 * EI * b * b * b * v[2]);
  EXPECT_DOUBLE_EQ(steps[1][2], 0.5);

  // Buckling trials at 0, 1000 and 2000 kips; the free-head pile buckles at sqrt(Es EI).
  const auto trials = Plot_Records(r.plot, "Line 18: axial thrust");
  ASSERT_EQ(trials.size(), 3u);
  const double rho = std::pow(Es / EI, 0.25), pcr = std::sqrt(Es * EI);
  for (const auto& v : trials) {
    const double alpha = rho * std::sqrt((1.0 - v[0] / (2.0 * pcr)) / 2.0);
    const double y = 2.0 * alpha * 1000.0 / (rho * rho * (pcr - v[0]));
    EXPECT_NEAR(v[1], y, 0.02 * y);
  }
  // Progress lines of all three analyses, in order.
  const std::size_t k = r.messages.find("Computing pile response for pile-head stiffness matrix case 4");
  const std::size_t p = r.messages.find("Computing pile response for pushover case 2");
  const std::size_t t = r.messages.find("Computing lateral response of pile buckling trial 3");
  ASSERT_NE(k, std::string::npos);
  EXPECT_LT(k, p);
  EXPECT_LT(p, t);
  EXPECT_NE(t, std::string::npos);
  EXPECT_NE(r.report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
  EXPECT_NE(r.report.find("Results of Push-over Analysis"), std::string::npos);
  EXPECT_NE(r.report.find("Results of Pile Buckling Analysis"), std::string::npos);
}

TEST(Special_Runs_Through_LGO, LRFD_Combination_Loads_The_Pile_Head_With_Its_Factored_Shear) {
  // Dead 10000 lbs and live 5000 lbs of horizontal force; 1.25 DL + 1.75 LL = 21250 lbs.
  const std::string blocks =
      "LRFD LOADS\n2\n1 1 10000.0 0.0 0.0 0\n2 2 5000.0 0.0 0.0 0\n"
      "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n";
  const Run_Result r = Run_Text(Pipe_Input("UseLRFD YES\n", blocks, ""));
  ASSERT_EQ(r.code, 0) << r.messages << r.report.substr(0, 3000);
  EXPECT_NE(r.report.find("Factored Horizontal Force =                 21250.00 lbs"), std::string::npos);
  const double y = 2.0 * Beta() * 21250.0 / Es;
  EXPECT_NEAR(tavri::Case_Summary.SumHeadY[1], y, 0.01 * y);
}

TEST(Special_Runs_Through_LGO, LRFD_Run_Stiffness_From_The_Displacements_Of_The_First_Combination) {
  // A dead load of 10000 lbs at the head and 2 lb/in over the top 100 in (factored 1.25).
  const std::string blocks =
      "LRFD LOADS\n1\n1 1 10000.0 0.0 0.0 2\n1 0.0 2.0\n2 100.0 2.0\n"
      "LRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
      "FOUNDATION STIFFNESS\n1\n2\n1\n";
  const Run_Result r = Run_Text(Pipe_Input("UseLRFD YES\nComputeKmatrix YES\n", blocks, ""));
  ASSERT_EQ(r.code, 0) << r.messages;
  const double b = Beta();
  const auto k_values = Plot_Records(r.plot, "Line 15");
  ASSERT_EQ(k_values.size(), 2u);
  for (const auto& v : k_values) {
    EXPECT_NEAR(v[2], 4.0 * EI * b * b * b, 0.02 * 4.0 * EI * b * b * b);  // K22
    EXPECT_NEAR(v[5], 2.0 * EI * b, 0.02 * 2.0 * EI * b);                  // K33
  }
  // The largest deflection series ends at the head deflection of the combination.
  EXPECT_NEAR(k_values[1][6], tavri::Case_Summary.SumHeadY[1], 1e-7 * tavri::Case_Summary.SumHeadY[1]);  // E15.7
  // The distributed dead load at the nodes is reported for the combination and for each of the four
  // stiffness runs.
  std::size_t count = 0;
  for (std::size_t at = r.report.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads");
       at != std::string::npos; at = r.report.find("Sums of Distributed Lateral Load Per Unit Length due to Dead", at + 1))
    ++count;
  EXPECT_EQ(count, 5u);
}

namespace {

// The plot records of the stiffness matrix and the pushover, as written.
std::string Stiffness_And_Pushover_Records(const std::string& plot) {
  std::string records;
  for (const std::string& line : Lines_Of(plot)) {
    const std::size_t at = Plot_Label_Column(line);
    if (at == std::string::npos) continue;
    for (const char* label : {"Line 14", "Line 15", "Line 16", "Line 17"})
      if (line.compare(at, std::char_traits<char>::length(label), label) == 0) records += line + "\n";
  }
  return records;
}

}  // namespace

// Side-resistance couples belong to the node pairs and spacing of one mesh. The pile-head stiffness
// runs and the pushover steps analyse the whole pile, so they must not keep the couples of the last
// shortened pile of a length study run for the load case before them: the same input with and
// without the study gives the same stiffness and pushover records and report sections.
TEST(Special_Runs_Through_LGO, Stiffness_And_Pushover_Do_Not_Depend_On_A_Length_Study_Before_Them) {
  const std::string options = "UseSideResistanceMoment YES\nComputeKmatrix YES\nComputePushover YES\n";
  const std::string special = "FOUNDATION STIFFNESS\n0\n2\n1\nPILE PUSHOVER ANALYSIS  DATA\n1\n1\n2\n0.5\n0.25\n0\n0.0\n";
  const std::string side = "SIDE RESISTANCE\n2\n1 0.0 10.0\n2 90.0 10.0\n";
  const auto run = [&](const std::string& blocks, int study_flag) {
    return Run_Text(Pipe_Input(options, blocks, "LOADING\n1\n1 1 20000.0 0.0 0.0 " +
                                                                 std::to_string(study_flag) + " 1\n"));
  };
  const Run_Result without_study = run(side + special, 1);
  const Run_Result with_study = run(side + special, 0);
  const Run_Result without_side_resistance = run(special, 1);
  ASSERT_EQ(without_study.code, 0) << without_study.messages;
  ASSERT_EQ(with_study.code, 0) << with_study.messages;
  ASSERT_NE(with_study.plot.find("Line 11a:"), std::string::npos);  // the study ran
  ASSERT_EQ(without_study.plot.find("Line 11a:"), std::string::npos);

  const std::string records = Stiffness_And_Pushover_Records(without_study.plot);
  ASSERT_NE(records.find("Line 15"), std::string::npos);
  ASSERT_NE(records.find("Line 17"), std::string::npos);
  // The couples act on the pile: without them the records differ.
  EXPECT_NE(records, Stiffness_And_Pushover_Records(without_side_resistance.plot));
  EXPECT_EQ(Stiffness_And_Pushover_Records(with_study.plot), records);
  const auto tail = [](const std::string& report) {
    return report.substr(std::min(report.size(), report.find("Computed Pile-head Stiffness Matrix Values")));
  };
  EXPECT_EQ(tail(with_study.report), tail(without_study.report));
}

// In an LRFD run the load-case slots hold no loads: the stiffness runs take their reference shear,
// moment and axial thrust from the factored pile-head loads of combination 1. With dead loads of
// 10 kips, 100 in-kips and 200 kips and live loads of 5 kips, 50 in-kips and 100 kips, 1.25 DL +
// 1.75 LL gives V = 21 250 lbs, M = 212 500 in-lbs and P = 425 000 lbs; a conventional run whose
// load case 1 carries these loads gives the same matrix.
TEST(Special_Runs_Through_LGO, LRFD_Stiffness_Matrix_Is_Based_On_Combination_1) {
  const std::string stiffness = "FOUNDATION STIFFNESS\n0\n2\n1\n";
  const Run_Result lrfd = Run_Text(Pipe_Input("UseLRFD YES\nComputeKmatrix YES\n",
                            "LRFD LOADS\n2\n1 1 10000.0 100000.0 200000.0 0\n2 2 5000.0 50000.0 100000.0 0\n"
                            "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n" +
                                stiffness,
                            ""));
  ASSERT_EQ(lrfd.code, 0) << lrfd.messages;
  EXPECT_DOUBLE_EQ(tavri::LRFD_Factored_Loads.FactoredShear[1], 21250.0);
  EXPECT_DOUBLE_EQ(tavri::LRFD_Factored_Loads.FactoredMoment[1], 212500.0);
  EXPECT_DOUBLE_EQ(tavri::LRFD_Factored_Loads.FactoredAxialThrust[1], 425000.0);
  const Run_Result conventional = Run_Text(Pipe_Input("ComputeKmatrix YES\n", stiffness, "LOADING\n1\n1 1 21250.0 212500.0 425000.0 1 1\n"));
  ASSERT_EQ(conventional.code, 0) << conventional.messages;

  const auto k_lrfd = Plot_Records(lrfd.plot, "Line 15");
  const auto k_conventional = Plot_Records(conventional.plot, "Line 15");
  ASSERT_EQ(k_lrfd.size(), 2u);
  EXPECT_EQ(k_lrfd, k_conventional);
  // The shear series rises to the factored shear (arithmetic steps V/2, V); the moment series to M.
  EXPECT_DOUBLE_EQ(k_lrfd[0][0], 10625.0);
  EXPECT_DOUBLE_EQ(k_lrfd[1][0], 21250.0);
  EXPECT_DOUBLE_EQ(k_lrfd[1][1], 212500.0);
  EXPECT_NE(lrfd.report.find("\nComputations are based on the pile-head loads defined in LRFD Load Combination 1\n"),
            std::string::npos);
  EXPECT_NE(conventional.report.find("\nComputations are based on the pile-head loads defined in Load Case 1\n"),
            std::string::npos);
}
