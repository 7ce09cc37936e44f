// Whole runs of the steel pipe example through LGO, checked for what is known independently of the
// program: the order and layout of the plot records, the equilibrium of the case results, the
// prescribed pile-head values, decimal commas and repeatable files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/state/case_results.h"
#include "engine/state/nodes.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

const std::filesystem::path Example = Example_File("steel_pipe_elastic_subgrade_uscs.lp");

std::string Label_Of(const std::string& line) { return line.size() > 119 ? line.substr(119) : std::string(); }

TEST(Report_Whole_Run, Plot_Records_Follow_The_Catalogue) {
  Run_Result r = Run_File(Example);
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<std::string> lines = Lines_Of(r.plot);
  ASSERT_GT(lines.size(), 3u);
  // Line 1: three I5 values and no label.
  EXPECT_EQ(lines[0], "    3    1    0");
  // Every other record: values, then the label from column 120 ("Line 15" would start at 123).
  for (std::size_t k = 1; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k]);
    ASSERT_GT(lines[k].size(), 124u);
    EXPECT_EQ(lines[k].substr(119, 5), "Line ");
    EXPECT_EQ(lines[k].find_first_not_of(' ', lines[k].find_last_not_of(' ', 118) + 1), 119u);
  }
  // After the section records: Line 6, then per case Line 9 (case 1), 9a, 101 Line 10, Line 11, then
  // the five Line 13 records and the two placeholders of the special analyses.
  std::size_t k = 1;
  EXPECT_EQ(Label_Of(lines[k]), "Line 2 : Total number of sections");
  while (k < lines.size() && Label_Of(lines[k]).rfind("Line 6 ", 0) != 0) ++k;
  ASSERT_LT(k, lines.size());
  ++k;
  EXPECT_EQ(Label_Of(lines[k++]), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  EXPECT_EQ(lines[k - 1].substr(0, 15), "    5  101    1");
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(lines[k].substr(0, 10), "    " + std::to_string(c) + "    1");
    EXPECT_EQ(Label_Of(lines[k++]).substr(0, 9), "Line 9a: ");
    for (int i = 1; i <= 101; ++i) {
      char label[16];
      std::snprintf(label, sizeof label, "Line 10(%3d)", i);
      ASSERT_EQ(Label_Of(lines[k++]).substr(0, 12), label);
    }
    EXPECT_EQ(Label_Of(lines[k++]), "Line 11: Num. points on Ytop vs. Length curve for load case " + std::to_string(c));
  }
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(Label_Of(lines[k++]), "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
  EXPECT_EQ(Label_Of(lines[k++]), "Line 16: Number pushover steps computed, pushover BC type");
  EXPECT_EQ(Label_Of(lines[k++]), "Line 18: Number of buckling points computed, Vtop, Mtop");
  EXPECT_EQ(k, lines.size());
}

// The results kept for every case balance the loads: with no distributed load the soil reactions
// (trapezoidal rule over the nodes) carry the pile-head shear; the prescribed head values hold.
TEST(Report_Whole_Run, Case_Results_Are_In_Equilibrium) {
  Run_Result r = Run_File(Example);
  ASSERT_EQ(r.code, 0) << r.messages;
  const int32_t n = Pile_Mesh.NumNodes;
  const double h = Pile_Mesh.IncrementLength;
  ASSERT_EQ(n, 101);
  for (int32_t c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    ASSERT_TRUE(Case_Summary.b_CaseConverged[c]);
    double reaction = 0.0;
    for (int32_t i = 1; i <= n; ++i)
      reaction += Case_Nodal_Results.SoilReactionByCase(i, c) * ((i == 1 || i == n) ? 0.5 * h : h);
    const double head_shear = Head_Response_By_Case.HeadShearByCase[c];
    EXPECT_NEAR(head_shear + reaction, 0.0, 0.02 * std::fabs(head_shear));
    EXPECT_DOUBLE_EQ(Case_Summary.SumHeadShear[c], head_shear);
    EXPECT_DOUBLE_EQ(Case_Summary.SumHeadY[c], Case_Nodal_Results.YByCase(1, c));
    // The largest moment along the pile is the largest of the stored nodal moments.
    double largest = 0.0;
    for (int32_t i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(Case_Nodal_Results.MomentByCase(i, c)));
    EXPECT_DOUBLE_EQ(std::fabs(Case_Summary.SumMaxMoment[c]), largest);
  }
  EXPECT_NEAR(Head_Response_By_Case.HeadShearByCase[1], 20000.0, 1.0);  // free head: the applied shear
  EXPECT_NEAR(Head_Response_By_Case.HeadMomentByCase[1], 0.0, 1.0);
  EXPECT_NEAR(Case_Summary.SumHeadSlope[2], 0.0, 1e-9);                 // fixed head
  EXPECT_DOUBLE_EQ(Case_Summary.SumHeadY[4], 0.25);                     // prescribed deflection
  EXPECT_NEAR(Case_Nodal_Results.YAbsMaxNode[1], 0.25 > std::fabs(Case_Summary.SumHeadY[1]) ? 0.25 : std::fabs(Case_Summary.SumHeadY[1]), 1e-12);
  EXPECT_NE(r.report.find("Summary of Pile-head Responses for Conventional Analyses"), std::string::npos);
  EXPECT_NE(r.report.find("for Lateral Loading for Load Case Number 5\n"), std::string::npos);
  EXPECT_NE(r.report.find("Output Summary for Load Case No. 5:\n"), std::string::npos);
}

TEST(Report_Whole_Run, Decimal_Commas_In_The_Report_Points_In_The_Plot_And_Repeatable_Files) {
  Run_Result a = Run_File(Example, 2);
  Run_Result b = Run_File(Example, 2);
  ASSERT_EQ(a.code, 0);
  EXPECT_NE(a.report.find(" - Output files use decimal commas to denote decimal symbols.\n"), std::string::npos);
  EXPECT_NE(a.report.find("Pile-head deflection             =     0,"), std::string::npos);
  for (const std::string& line : Lines_Of(a.plot))  // the values, not the captions
    EXPECT_EQ(line.substr(0, std::min<std::size_t>(line.size(), 119)).find(','), std::string::npos) << line;
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.plot, b.plot);
  EXPECT_EQ(a.messages, b.messages);
}

}  // namespace
