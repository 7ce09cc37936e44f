// Load cases under axial thrusts around the buckling load of the pile, run through the whole engine:
// below it the results follow the closed forms of the beam-column, above it the case ends with
// Runtime Error 37 and no result, whatever the direction the head happened to move in.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/state/analysis_results.h"
#include "engine/state/case_results.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

constexpr double Pi = 3.141592653589793;
// Steel pipe 24 in OD x 0.5 in wall, elastic: E = 29000 ksi, I = 2549.35 in^4.
constexpr double Pipe_EI = 29.0e6 * 2549.3533510029;

// Head deflection of a cantilever beam-column of length L (clamped base) under a head shear V and a
// thrust P: y = V (tan(kL) - kL) / (P k), k = sqrt(P / EI).
double Cantilever_Head_Deflection(double v, double p, double L) {
  const double k = std::sqrt(p / Pipe_EI);
  return v * (std::tan(k * L) - k * L) / (p * k);
}

// Head deflection of a semi-infinite beam-column EI y'''' + P y'' + k y = 0 under a head shear V
// (EI y''' + P y' = V) and a head moment M (EI y'' = M), for P below 2 sqrt(k EI). The decaying
// solution is y = Re(C e^(r x)), r = -a + i b, a^2 = beta^2 - P / (4 EI), b^2 = beta^2 + P / (4 EI),
// beta^4 = k / (4 EI); with C = x + i z the two head conditions are two real equations in x and z,
// and y(0) = x.
double Semi_Infinite_Head_Deflection(double v, double m, double p, double ei, double k) {
  const double beta2 = std::sqrt(k / (4.0 * ei));
  const std::complex<double> r(-std::sqrt(beta2 - p / (4.0 * ei)), std::sqrt(beta2 + p / (4.0 * ei)));
  const std::complex<double> w2 = r * r, w3 = r * (r * r + p / ei);
  // [Re w2, -Im w2; Re w3, -Im w3] (x, z) = (M / EI, V / EI)
  const double det = -w2.real() * w3.imag() + w2.imag() * w3.real();
  return (-(m / ei) * w3.imag() + w2.imag() * (v / ei)) / det;
}

// Completion code of every case from its "Line 9a" record (1 converged, 0 no solution).
std::vector<int> Completion_Codes(const std::string& plot) {
  std::vector<int> codes;
  for (const std::string& line : Lines_Starting_With(plot, ""))
    if (Contains(line, "Line 9a:")) codes.push_back(std::stoi(line.substr(5, 5)));
  return codes;
}

// The part of the report that belongs to load case c: from its heading to the next case's heading or
// the summary of pile-head responses; empty when the report has no such case.
std::string Load_Case_Part(const std::string& report, int32_t c) {
  const std::string heading = "Lateral Loading Analysis for Load Case Number ";
  const std::size_t at = report.find(heading + std::to_string(c) + "\n");
  if (at == std::string::npos) return {};
  std::size_t end = report.find(heading + std::to_string(c + 1) + "\n", at);
  if (end == std::string::npos) end = report.find("Summary of Pile-head Responses", at);
  return report.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(Buckling_Runs, Free_Standing_Column_Is_Refused_Above_Its_Euler_Load) {
  // 25 ft of free length (300 in) over a subgrade so stiff it clamps the column; 0.75 in node
  // spacing. Thrusts 0.5, 0.9, 1.1, 2.0 and 8.6 times pi^2 EI / (4 L^2).
  const Run_Result r =
      Run_File(TAVRI_TEST_DATA "/engine/free_standing_column_thrusts.in");
  const double L = 300.0, h = 0.75;
  const double p_euler = Pi * Pi * Pipe_EI / (4.0 * L * L);
  ASSERT_EQ(r.code, -500) << r.messages;
  EXPECT_EQ(Completion_Codes(r.plot), (std::vector<int>{1, 1, 0, 0, 0}));
  for (int32_t c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    const double p = Load_Case_Table.AxialThrust[c];
    EXPECT_EQ(Case_Summary.b_CaseConverged[c], p < p_euler);
    if (p >= p_euler) continue;
    // The subgrade clamps the column between the ground node and the node below it and yields a
    // little itself: the column acts longer than 300 in, by less than one node spacing.
    const double y = Head_Response_By_Case.HeadYByCase[c];
    EXPECT_GT(y, Cantilever_Head_Deflection(1000.0, p, L));
    EXPECT_LT(y, Cantilever_Head_Deflection(1000.0, p, L + h));
  }
  // Three framed errors, each in both files, each ending its case only.
  for (const std::string* file : {&r.report, &r.messages}) {
    EXPECT_EQ(Count_Of(*file, "\n\n**** Runtime Error No. 37 ****\n\n"
                              "Problem:  The axial thrust exceeds the buckling load of the pile under this loading.\n"),
              3);
    EXPECT_EQ(Count_Of(*file, "\nThe analysis ended due to runtime error No. 37.\n"), 3);
    EXPECT_TRUE(Contains(*file, "          Axial thrust         =  0.2230E+07 lbs\n"
                                "          Pile-head shear      =  0.1000E+04 lbs\n"
                                "          Pile-head moment     =  0.0000E+00 in-lb\n"));
  }
  EXPECT_TRUE(Contains(r.report, "Lateral Loading Analysis for Load Case Number 3\n" + std::string(80, '-') +
                                     "\n\n\n\n**** Runtime Error No. 37 ****"));
  EXPECT_TRUE(Contains(r.report, "The analysis ended with one or more load cases with no solution."));

  // Between the first and the second critical thrust (kL between pi/2 and 3 pi/2) the beam-column
  // moves with the shear again once tan(kL) > kL: at 8.6 times the Euler load the head deflection
  // has the sign of the shear, yet the column is unstable.
  const double k_l = std::sqrt(Load_Case_Table.AxialThrust[5] / Pipe_EI) * L;
  ASSERT_GT(k_l, Pi);
  ASSERT_LT(k_l, 1.5 * Pi);
  EXPECT_GT(std::tan(k_l) - k_l, 0.0);
  EXPECT_GT(Node_Arrays.YNode[1], 0.0);  // the last solution of case 5, not reported
}

// A 190 ft elastic pipe in a constant elastic subgrade k = 10 pci from the pile head (beta L = 12),
// free head, 500 increments; each case line is "type V-or-y M-or-slope thrust".
std::string Long_Pile_Input(const std::vector<std::string>& cases) {
  std::string text =
      "Long elastic pile under axial thrust\n"
      "OPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n500\n"
      "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-8\n"
      "PrintPYCurves NO\nPrintSummaryOnly YES\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n11\n190\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n"
      "2549.3533510029\n2549.3533510029\n"
      "SOIL LAYERS\n1\n16 0.0 250.0\n60.0 10.0\n60.0 10.0\n"
      "LOADING\n" + std::to_string(cases.size()) + "\n";
  for (std::size_t c = 0; c < cases.size(); ++c) text += std::to_string(c + 1) + " " + cases[c] + " 1 1\n";
  return text + "END\n";
}

TEST(Buckling_Runs, Long_Pile_Follows_The_Semi_Infinite_Beam_Column_Up_To_Sqrt_kEI) {
  const double k = 10.0 * 24.0;  // soil modulus per unit length, lb/in^2
  const double p_cr = std::sqrt(k * Pipe_EI);
  const double beta = std::pow(k / (4.0 * Pipe_EI), 0.25);
  ASSERT_GT(beta * 190.0 * 12.0, 12.0);

  // The closed form against the free-head amplification sqrt(1 - l/2) / (1 - l), l = P / Pcr:
  // 1.73 at 0.5, 3.87 at 0.8 and 7.42 at 0.9.
  const double y0 = Semi_Infinite_Head_Deflection(1000.0, 0.0, 0.0, Pipe_EI, k);
  EXPECT_NEAR(y0, 2.0 * 1000.0 * beta / k, 1e-12);
  for (double l : {0.5, 0.8, 0.9})
    EXPECT_NEAR(Semi_Infinite_Head_Deflection(1000.0, 0.0, l * p_cr, Pipe_EI, k) / y0,
                std::sqrt(1.0 - l / 2.0) / (1.0 - l), 1e-9);

  struct Case {
    double v, m, thrust_ratio;
  };
  const Case cases[] = {{1000.0, 0.0, 0.0}, {1000.0, 0.0, 0.5}, {1000.0, 0.0, 0.8}, {1000.0, 0.0, 0.9},
                        {1000.0, 0.0, 1.1}, {1000.0, 0.0, 2.5},
                        // a large head moment without shear: stable below the critical thrust
                        {0.0, 1.0e7, 0.5}, {0.0, 1.0e7, 0.9}, {0.0, 1.0e7, 1.1}};
  std::vector<std::string> lines;
  char line[160];
  for (const Case& c : cases) {
    std::snprintf(line, sizeof line, "1 %.17g %.17g %.17g", c.v, c.m, c.thrust_ratio * p_cr);
    lines.push_back(line);
  }
  const Run_Result r = Run_Text(Long_Pile_Input(lines));
  ASSERT_EQ(r.code, -500) << r.messages;
  for (int32_t i = 1; i <= static_cast<int32_t>(std::size(cases)); ++i) {
    const Case& c = cases[i - 1];
    SCOPED_TRACE(i);
    const bool stable = c.thrust_ratio < 1.0;
    EXPECT_EQ(Case_Summary.b_CaseConverged[i], stable);
    if (!stable) continue;
    const double y = Semi_Infinite_Head_Deflection(c.v, c.m, c.thrust_ratio * p_cr, Pipe_EI, k);
    EXPECT_NEAR(Head_Response_By_Case.HeadYByCase[i], y, 0.005 * std::fabs(y));
  }
  EXPECT_EQ(Count_Of(r.report, "**** Runtime Error No. 37 ****"), 3);
  EXPECT_TRUE(Contains(r.report, "          Pile-head shear      =  0.0000E+00 lbs\n"
                                 "          Pile-head moment     =  0.1000E+08 in-lb\n"));
}

TEST(Buckling_Runs, Nonlinear_Pipe_With_Stick_Up_Refuses_The_Cases_Beyond_Collapse) {
  // 24 in pipe, fy = 50 ksi, 50 ft free above soft clay, 5 kips of shear at a free head. Its free
  // length clamped at the ground would buckle at pi^2 EI / (4 L^2) = 507 kips; the soil gives way below
  // the ground and the pipe yields, so the pile collapses well below that. Cases at 50 and 150 kips
  // stand; 300 kips and more have no result.
  const Run_Result r =
      Run_File(TAVRI_TEST_DATA "/engine/pipe_stick_up_soft_clay_buckling.in");
  ASSERT_EQ(r.code, -500) << r.messages;
  EXPECT_EQ(Completion_Codes(r.plot), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  // The stable cases lean with the shear and lean further under the larger thrust.
  EXPECT_GT(Head_Response_By_Case.HeadYByCase[1], 0.0);
  EXPECT_GT(Head_Response_By_Case.HeadYByCase[2], Head_Response_By_Case.HeadYByCase[1]);

  // How each case ends, from its own part of the report. At 300 kips the yielding pipe and the
  // yielding soil give way: the head deflection runs past the 100 in deflection limit of the
  // iteration before any state settles (Runtime Error 9). From 600 kips, above the Euler load of the
  // clamped free length, the solution the iteration reaches holds only in an unstable state, and the
  // case is refused with its thrust and head loads (Runtime Error 37).
  struct Case_End {
    int error;                // the runtime error that ends the case, 0 for a case with results
    const char* thrust_line;  // the thrust line of the refused solution
  };
  const Case_End ends[] = {
      {0, nullptr},
      {0, nullptr},
      {9, nullptr},
      {37, "          Axial thrust         =  0.6000E+06 lbs\n"},
      {37, "          Axial thrust         =  0.1000E+07 lbs\n"},
      {37, "          Axial thrust         =  0.1500E+07 lbs\n"},
  };
  const std::string head_loads = "          Pile-head shear      =  0.5000E+04 lbs\n"
                                 "          Pile-head moment     =  0.0000E+00 in-lb\n";
  for (int32_t c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    const Case_End& e = ends[c - 1];
    const std::string part = Load_Case_Part(r.report, c);
    // A case with results has its row in the summary of pile-head responses (the summary-only report
    // prints no part of its own); a refused case has a part and no row.
    const std::vector<std::string> rows = Lines_Starting_With(r.report, "  " + std::to_string(c) + "  V, lb      5000.");
    EXPECT_EQ(Case_Summary.b_CaseConverged[c], e.error == 0);
    if (e.error == 0) {
      EXPECT_TRUE(part.empty()) << part;
      EXPECT_EQ(rows.size(), 1u);
      continue;
    }
    EXPECT_TRUE(rows.empty());
    const std::string number = std::to_string(e.error);
    EXPECT_EQ(First_Frame_Line(part), "**** Runtime Error No. " + number + " ****");
    EXPECT_EQ(Count_Of(part, "**** Runtime Error"), 1);
    EXPECT_TRUE(Contains(part, "\nThe analysis ended due to runtime error No. " + number + ".\n"));
    if (e.thrust_line == nullptr) {
      EXPECT_TRUE(Contains(part, "The computed deflection is larger than the specified deflection iteration limit."));
      EXPECT_TRUE(Contains(part, "          The specified deflection iteration limit is      0.1000E+03 in \n"));
    } else {
      EXPECT_TRUE(Contains(part, std::string(e.thrust_line) + head_loads));
    }
  }
  // The same ends in the message file: one Runtime Error 9 and three of 37.
  EXPECT_EQ(Count_Of(r.messages, "**** Runtime Error No. 9 ****"), 1);
  EXPECT_EQ(Count_Of(r.messages, "**** Runtime Error No. 37 ****"), 3);
  EXPECT_EQ(Count_Of(r.messages, "**** Runtime Error No."), 4);

  // The buckling analysis of the same pile: a positive capacity from at least three stable trials,
  // below the Euler load of the free length.
  const Buckling_Trial_Results_Type& b = Buckling_Trial_Results;
  const double p_euler = Pi * Pi * Pipe_EI / (4.0 * 600.0 * 600.0);
  EXPECT_GE(b.i_NumBucklingTrials, 3);
  EXPECT_GT(b.BucklingCapacity, 0.0);
  EXPECT_LT(b.BucklingCapacity, p_euler);
  for (int32_t t = 1; t <= b.i_NumBucklingTrials; ++t) EXPECT_GT(b.BucklingHeadY[t], 0.0) << t;
  EXPECT_TRUE(Contains(r.report, "Pile buckling capacity estimated from hyperbolic curve = "));
}

}  // namespace
