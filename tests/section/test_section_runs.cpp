// Whole runs of the bending-properties-only analysis through LGO: a drilled shaft over a steel pipe,
// read from the input file, with the curves and capacities checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

namespace tavri_test {
namespace {

constexpr double Pi = 3.141592653589793;

const std::string Drilled_Shaft_36 =
    "1\n1\n30\n0\n36\n"
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const std::string Steel_Pipe_24 = "2\n4\n40\n0\n24\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";

}  // namespace
std::string EI_Only_Input(const std::string& thrust_block) {
  return "Section phase run\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nLoading STATIC\nNumberPileIncrements\n40\n"
         "IterationsLimit\n30\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n2\n" +
         Drilled_Shaft_36 + Steel_Pipe_24 + "SOIL LAYERS\n1\n16 0.0 50.0\n60.0 100.0\n60.0 100.0\n" + thrust_block +
         "END\n";
}

namespace {

TEST(SectionRuns, DrilledShaftAndSteelPipeBendingPropertiesOnly) {
  const Run_Result r = Run_Text(EI_Only_Input("AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1, 0.0\n2, 100000.0\n"));
  ASSERT_EQ(r.code, 0) << r.report << r.messages;
  EXPECT_NE(r.report.find("Dimensions and Properties of Drilled Shaft (Bored Pile):"), std::string::npos);
  EXPECT_NE(r.report.find("Dimensions and Properties of Steel Pipe Pile:"), std::string::npos);
  EXPECT_NE(r.report.find("Summary of Results for Nominal Moment Capacity for Section 2"), std::string::npos);
  // 36 in shaft: 0.85 f'c (Ag - As) + fy As with 12 bars of 0.79 in^2.
  const double As = 12 * 0.79, C = 0.85 * 4 * (Pi * 36 * 36 / 4 - As) + 60 * As;
  const auto heads = Plot_Records(r.plot, "Line 4acde");
  ASSERT_EQ(heads.size(), 4u) << r.plot.substr(0, 2000);
  EXPECT_NEAR(heads[0][3], C, 1e-3 * C);
  EXPECT_NEAR(heads[1][1], 100.0, 1e-6);  // the thrust in kips
  EXPECT_GT(heads[1][2], heads[0][2]);     // a compression below the balance point raises the capacity
  // Steel pipe: the curve ends at Z Fy within 2 %, Z = (D^3 - (D - 2t)^3) / 6.
  const double Z = (24.0 * 24 * 24 - 23.0 * 23 * 23) / 6.0;
  EXPECT_NEAR(heads[2][2], Z * 36, 0.02 * Z * 36);
  // Every published point: EI = M / curvature.
  for (const auto& point : Plot_Records(r.plot, "Line 5acd")) EXPECT_NEAR(point[1], point[0] / point[2], 1e-6 * std::fabs(point[1]));
}

}  // namespace
}  // namespace tavri_test
