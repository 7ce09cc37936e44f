// Several pile sections in one run through LGO: each section is analysed from its own data and the
// run's own thrust list, whatever the sections before it were; and the pipe core of a cased shaft
// carries its steel ring only, empty or filled.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace tavri_test {
namespace {

constexpr double Pi = 3.141592653589793;

// Bending properties only, US customary units, the given SECTIONS lines and AXIAL THRUST LOADING.
std::string EI_Only_Run(int sections, const std::string& section_lines, int thrust_option,
                        const std::vector<double>& thrusts) {
  std::string in =
      "Sections in sequence\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nLoading STATIC\nNumberPileIncrements\n40\n"
      "IterationsLimit\n30\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
      "PrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n" +
      std::to_string(sections) + "\n" + section_lines + "SOIL LAYERS\n1\n16 0.0 50.0\n60.0 100.0\n60.0 100.0\n" +
      "AXIAL THRUST LOADING\n" + std::to_string(thrust_option) + "\n" + std::to_string(thrusts.size()) + "\n";
  if (thrust_option == 0 || thrust_option == 2) in += "0\n0\n0\n";
  for (std::size_t k = 0; k < thrusts.size(); ++k) {
    std::ostringstream line;
    line << k + 1 << ", " << thrusts[k] << "\n";
    in += line.str();
  }
  return in + "END\n";
}

// 36 in drilled shaft, f'c 4000 psi, 12 bars of 0.79 in^2 (fy 60000 psi) on a circle with 3 in cover.
std::string Drilled_Shaft_36(int number) {
  return std::to_string(number) +
         "\n1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
         "60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\nUnconfined Section\n"
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// Steel pipe pile of diameter D and wall t, Fy 36000 psi.
std::string Steel_Pipe(int number, double D, double t) {
  std::ostringstream s;
  s << number << "\n4\n40\n0\n" << D << "\n" << t << "\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
  return s.str();
}

// 18 in square prestressed pile with a 0.75 in chamfer, 12 autopositioned PCI 270 strands of 0.5 in,
// 371.8 kips initial prestress with 20 % loss.
std::string Prestressed_Square_18(int number) {
  return std::to_string(number) +
         "\n7\n60\n0\n18\n0.75\n6000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n371790\n0.2\n3\n1\n"
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// 36 in shaft with a 0.5 in casing and a 16 in pipe core of 0.5 in wall, empty or filled with concrete.
std::string Cased_Shaft_With_Pipe_Core(int number, bool filled) {
  return std::to_string(number) + "\n3\n30\n0\n36\n0.5\n36000\n29000000\nSteel Pipe Section Core\n16\n0.5\n36000\n"
         "29000000\n" + (filled ? "Core filled with concrete\n" : "Core left empty\n") +
         "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n"
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// The values of the plot records whose label starts with the text, and the labels themselves.
struct Plot_Rows {
  std::vector<std::vector<double>> values;
  std::vector<std::string> labels;
};
Plot_Rows Plot_Rows_Of(const std::string& plot, const std::string& label) {
  Plot_Rows rows;
  for (const std::string& line : Lines_Of(plot)) {
    const std::size_t at = Plot_Label_Column(line);
    if (at == std::string::npos || line.compare(at, label.size(), label) != 0) continue;
    rows.values.push_back(Plot_Values_Of(line));
    rows.labels.push_back(line.substr(at));
  }
  return rows;
}

// Curve records of one section: its "Line 4acde" heads and "Line 5acd" points, in order.
std::vector<std::vector<double>> Curve_Records_Of_Section(const std::string& plot, int section) {
  std::vector<std::vector<double>> out;
  const std::string head_tag = ", Section " + std::to_string(section) + ", Thrust";
  const std::string point_tag = "Sect#=" + std::to_string(section) + ",";
  for (const std::string& line : Lines_Of(plot)) {
    const std::size_t at = Plot_Label_Column(line);
    if (at == std::string::npos) continue;
    const std::string label = line.substr(at);
    const bool head = label.rfind("Line 4acde", 0) == 0 && label.find(head_tag) != std::string::npos;
    const bool point = label.rfind("Line 5acd", 0) == 0 && label.find(point_tag) != std::string::npos;
    if (head || point) out.push_back(Plot_Values_Of(line));
  }
  return out;
}

// Thrust option 2 (thrusts are loads): every section keeps the thrusts within its own capacities. The
// three sections' compression capacities, by hand: 12 in x 0.25 in pipe A Fy; 36 in shaft
// 0.85 f'c (Ag - As) + fy As; 24 in x 0.375 in pipe A Fy; the tension capacities are below -300 kips.
TEST(SectionSequence, EverySectionTakesItsThrustsFromTheRunsList) {
  const std::vector<double> thrusts_lbs = {0.0, 200000.0, 600000.0, 1200000.0};
  const double As = 12 * 0.79;
  const double C[3] = {36.0 * Pi / 4 * (12.0 * 12 - 11.5 * 11.5), 0.85 * 4 * (Pi / 4 * 36 * 36 - As) + 60 * As,
                       36.0 * Pi / 4 * (24.0 * 24 - 23.25 * 23.25)};
  const Run_Result r = Run_Text(EI_Only_Run(3, Steel_Pipe(1, 12, 0.25) + Drilled_Shaft_36(2) + Steel_Pipe(3, 24, 0.375), 2, thrusts_lbs));
  ASSERT_EQ(r.code, 0) << r.report << r.messages;
  const Plot_Rows counts = Plot_Rows_Of(r.plot, "Line 3d");
  ASSERT_EQ(counts.values.size(), 3u);
  for (int s = 0; s < 3; ++s) {
    int expected = 0;
    for (double P : thrusts_lbs) expected += P / 1000.0 < C[s] ? 1 : 0;
    SCOPED_TRACE("section " + std::to_string(s + 1));
    ASSERT_EQ(counts.values[s].size(), 1u);
    EXPECT_EQ(counts.values[s][0], expected);
    // Every kept thrust has its curve, with the thrust in kips in its head record.
    const auto curves = Plot_Rows_Of(r.plot, "Line 4acde");
    int heads = 0;
    for (std::size_t i = 0; i < curves.labels.size(); ++i) {
      if (curves.labels[i].find(", Section " + std::to_string(s + 1) + ", Thrust") == std::string::npos) continue;
      EXPECT_DOUBLE_EQ(curves.values[i][1], thrusts_lbs[heads] / 1000.0);
      ++heads;
    }
    EXPECT_EQ(heads, expected);
  }
  // The counts are those of the hand capacities: 2, 4 and 3.
  EXPECT_EQ(counts.values[0][0], 2);
  EXPECT_EQ(counts.values[1][0], 4);
  EXPECT_EQ(counts.values[2][0], 3);
}

// A drilled shaft analysed after a prestressed pile (and after a filled cased shaft) in the same run
// gives the same curves and capacities as the shaft alone; the same for every thrust option.
TEST(SectionSequence, SectionAfterOtherKindsMatchesTheSectionAlone) {
  struct Case {
    const char* what;
    std::string before;
  };
  const Case cases[] = {
      {"after a prestressed pile", Prestressed_Square_18(1)},
      {"after a cased shaft with a filled core", Cased_Shaft_With_Pipe_Core(1, true)},
  };
  for (int option : {1, 2}) {
    const std::vector<double> thrusts = option == 1 ? std::vector<double>{0.0, 0.1} : std::vector<double>{0.0, 100000.0};
    const Run_Result alone = Run_Text(EI_Only_Run(1, Drilled_Shaft_36(1), option, thrusts));
    ASSERT_EQ(alone.code, 0) << alone.report;
    const auto expected = Curve_Records_Of_Section(alone.plot, 1);
    ASSERT_FALSE(expected.empty());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", thrust option " + std::to_string(option));
      const Run_Result r = Run_Text(EI_Only_Run(2, c.before + Drilled_Shaft_36(2), option, thrusts));
      ASSERT_EQ(r.code, 0) << r.report;
      EXPECT_EQ(Curve_Records_Of_Section(r.plot, 2), expected);
    }
  }
}

// The steel of an empty pipe core is its ring: the empty core is a little weaker than the same core
// filled with concrete, never stronger.
TEST(SectionSequence, EmptyPipeCoreIsBelowTheFilledCore) {
  const Run_Result r = Run_Text(EI_Only_Run(2, Cased_Shaft_With_Pipe_Core(1, true) + Cased_Shaft_With_Pipe_Core(2, false), 2, {0.0}));
  ASSERT_EQ(r.code, 0) << r.report;
  const Plot_Rows heads = Plot_Rows_Of(r.plot, "Line 4acde");
  ASSERT_EQ(heads.values.size(), 2u);
  const double filled = heads.values[0][2], empty = heads.values[1][2];
  EXPECT_LT(empty, filled);
  // The core concrete sits near the axis: it adds little, so the two stay within a few per cent.
  EXPECT_GT(empty, 0.95 * filled);
}

}  // namespace
}  // namespace tavri_test
