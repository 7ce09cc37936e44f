// Summary of pile-head responses: conventional wide and narrow tables, the LRFD table, the Line 13
// records and the largest pile-head deflection and rotation.
#include <gtest/gtest.h>

#include "analyses/analyses.h"
#include "engine/output.h"
#include "engine/state/case_results.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "report/report.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each test starts from three load cases where only cases 1 and 3 converged. It then changes
// options or factored loads and calls Run, which writes the summary and keeps the report and plot
// text for the checks.
class Pile_Head_Summary : public ::testing::Test {
 protected:
  std::string report, plot;
  void SetUp() override {
    // The tables are shared globals, so they are rebuilt before each test; without this, flags
    // such as UseLRFD or PrintNarrowReport set by one test would leak into the next.
    Rebuild_In_Place(Run_Options);
    Rebuild_In_Place(Option_Flags);
    Rebuild_In_Place(Load_Case_Table);
    Rebuild_In_Place(Case_Summary);
    Rebuild_In_Place(LRFD_Factored_Loads);
    // Unit system 1 gives the lbs, inches and in-lbs captions checked in the wide table; the
    // narrow test switches to 2 for meters, kN and kN-m.
    Run_Options.IUNITS = 1;
    Load_Case_Table_Type& lc = Load_Case_Table;
    Case_Summary_Type& cs = Case_Summary;
    // Case arrays are indexed from 1, so three cases occupy slots 1 to 3.
    lc.i_NumLoadCases = 3;
    // Case 1: shear and moment.
    lc.i_LoadType[1] = 1;
    // For load type 1 these are shear and moment; the wide table prints them as " 1000.0000" and "
    // -25000.".
    lc.LoadCondition1[1] = 1000.0;
    lc.LoadCondition2[1] = -25000.0;
    cs.b_CaseConverged[1] = true;
    cs.SumHeadShear[1] = 1000.0;
    cs.SumHeadY[1] = 0.5;
    cs.SumMaxMoment[1] = -123456.0;
    cs.SumMaxShear[1] = 2000.0;
    cs.SumHeadSlope[1] = -0.01;
    // Case 2 failed: left out everywhere (its stale values must not show).
    lc.i_LoadType[2] = 1;
    // These values are larger than any converged case's, so the maxima would be 9.0 inches and 1.0
    // radians if the unconverged case were counted.
    cs.SumHeadY[2] = 9.0;
    cs.SumHeadSlope[2] = 1.0;
    // Case 3: deflection and slope; the same largest deflection magnitude as case 1.
    lc.i_LoadType[3] = 5;
    lc.LoadCondition1[3] = 0.25;
    lc.LoadCondition2[3] = 0.0;
    // Case 1 sets no axial thrust, so its Axial Loading cell prints as "      0.00".
    lc.AxialThrust[3] = 50000.0;
    cs.b_CaseConverged[3] = true;
    cs.SumHeadShear[3] = -800.0;
    cs.SumHeadY[3] = -0.5;
    // Too large for a 10-column fixed field, so the table shows it as 0.10E+09 while the plot
    // record keeps 0.1000000E+09.
    cs.SumMaxMoment[3] = 99999999.0;
    cs.SumMaxShear[3] = -3000.0;
    cs.SumHeadSlope[3] = 0.002;
  }
  // The decimal argument sets the separator for the report text only; the plot file keeps the
  // point, as the narrow test checks.
  void Run(char decimal = '.') {
    const Run_Files_Text files = Capture_Run_Files([] { Write_Pile_Head_Response_Summary(); }, decimal);
    report = files.report;
    plot = files.plot;
  }
};

// Write_Real_Value in 10 columns: 1000 with 4 decimals, beyond 1000 without, 0.5 with 4,
// 0.01 and 0.002 with 5, beyond 9999999 in exponent form.
TEST_F(Pile_Head_Summary, Wide_Conventional_Table) {
  Run();
  const std::string s = " ";
  // Each header row is a 4-wide and a 5-wide column followed by eight 10-wide cells, all joined by
  // single blanks; the rule line below follows the same widths.
  const std::string row1 = std::string("Load") + s + "Load " + s + Blanks(10) + s + "   Load   " + s + Blanks(10) + s + "   Axial  " + s +
                           " Pile-head" + s + " Pile-head" + s + " Max Shear" + s + "Max Moment" + "\n";
  const std::string row2 = std::string("Case") + s + "Type " + s + " Pile-head" + s + "   Type   " + s + " Pile-head" + s +
                           "  Loading " + s + "Deflection" + s + " Rotation " + s + "  in Pile " + s + "  in Pile " + "\n";
  const std::string units = std::string(" No.") + s + " 1   " + s + "  Load 1  " + s + "    2     " + s + "  Load 2  " + s +
                            "    lbs   " + s + "  inches  " + s + "  radians " + s + "    lbs   " + s + "  in-lbs  " + "\n";
  std::string rules = "---- -----";
  for (int k = 0; k < 8; ++k) rules += " ----------";
  const std::string case1 = std::string("  1 ") + s + "V, lb" + s + " 1000.0000" + s + " M, in-lb " + s + "   -25000." + s +
                            "      0.00" + s + "    0.5000" + s + "  -0.01000" + s + "     2000." + s + "  -123456." + "\n";
  const std::string case3 = std::string("  3 ") + s + "y, in" + s + "    0.2500" + s + "  S, rad  " + s + "      0.00" + s +
                            "    50000." + s + "   -0.5000" + s + "   0.00200" + s + "    -3000." + s + "  0.10E+09" + "\n";
  EXPECT_EQ(report,
            Heading("Summary of Pile-head Responses for Conventional Analyses") +
                "Definitions of Pile-head Loading Conditions:\n\n"
                "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs\n"
                "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians\n"
                "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.\n"
                "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs\n"
                "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians\n\n\n" +
                row1 + row2 + units + rules + "\n" + case1 + case3 +
                // 0.5 wins the tie with -0.5 (the earlier case); 0.01 rad = 0.572958 degrees.
                "\n\nMaximum pile-head deflection = 0.5000000000 inches\n"
                "Maximum pile-head rotation   = -0.0100000000 radians = -0.572958 deg. \n");
  const std::string label = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)\n";
  EXPECT_EQ(plot, "  0.1000000E+04  0.5000000E+00 -0.1234560E+06  0.2000000E+04 -0.1000000E-01" + Blanks(44) + label +
                      " -0.8000000E+03 -0.5000000E+00  0.1000000E+09 -0.3000000E+04  0.2000000E-02" + Blanks(44) + label);
  // The writer leaves the head load type of case 3, the last case written, in the pile-end
  // conditions.
  EXPECT_EQ(Pile_End_Conditions.i_HeadLoadType, 5);
}

TEST_F(Pile_Head_Summary, Narrow_Conventional_Table_With_Decimal_Commas) {
  // The narrow layout drops the load-value columns and keeps only the four response columns, each
  // 12 wide.
  Option_Flags.PrintNarrowReport = true;
  Run_Options.IUNITS = 2;
  Run(',');
  // Cells of 12 with 3 blanks between; 10-character heads centred with the odd blank on the left.
  const std::string g = Blanks(3);
  // Pads a 10-character heading to the 12-character cell with one blank on each side.
  auto head = [](std::string t) { return " " + t + " "; };
  EXPECT_NE(report.find(std::string("Load") + g + Blanks(4) + g + head(" Pile-head") + g + head(" Pile-head") + g +
                        head(" Max Shear") + g + head("Max Moment") + "\n" + "Case" + g + "Load" + g +
                        head("Deflection") + g + head(" Rotation ") + g + head("  in Pile ") + g + head("  in Pile ") +
                        "\n" + " No." + g + "Type" + g + head("  meters  ") + g + head("  radians ") + g +
                        head("    kN    ") + g + head("   kN-m   ") + "\n" + "----" + g + "----" + g +
                        std::string(12, '-') + g + std::string(12, '-') + g + std::string(12, '-') + g +
                        std::string(12, '-') + "\n"),
            std::string::npos);
  // Write_Real_Value in 12 columns: 0.5 and 0.002 (above 0.001) with 6 decimals.
  EXPECT_NE(report.find("  3 " + g + "  5 " + g + "   -0,500000" + g + "    0,002000" + g), std::string::npos) << report;
  EXPECT_NE(report.find("Maximum pile-head deflection = 0,5000000000 meters\n"), std::string::npos);
  EXPECT_NE(plot.find("Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"),
            std::string::npos);
  // The point in this value shows that the decimal comma reaches the report but not the plot.
  EXPECT_NE(plot.find("0.5000000E+00"), std::string::npos);  // the plot file keeps the point
}

TEST_F(Pile_Head_Summary, LRFD_Wide_Table_Uses_The_Factored_Loads) {
  Option_Flags.UseLRFD = true;
  // In LRFD mode these factored values take the place of the case's load conditions and thrust:
  // shear 1500, moment 0 (shown as "0.000000") and axial 125000.
  LRFD_Factored_Loads.FactoredShear[1] = 1500.0;
  LRFD_Factored_Loads.FactoredMoment[1] = 0.0;
  LRFD_Factored_Loads.FactoredAxialThrust[1] = 125000.0;
  // With a single case, the table has one row and the head load type left behind is case 1's type
  // 1.
  Load_Case_Table.i_NumLoadCases = 1;
  Run();
  // Write_Real_Value in 14 columns: 1500 without decimals, 0.5 and 0.01 with 8, zero with 6.
  const std::string row = "  1 " + Blanks(2) + "         1500." + Blanks(2) + "      0.000000" + Blanks(2) + "       125000." + Blanks(2) +
                          "    0.50000000" + Blanks(2) + "      -123456." + Blanks(2) + "         2000." + Blanks(2) +
                          "   -0.01000000\n";
  EXPECT_NE(report.find(Heading("Summary of Pile Responses for LRFD Analyses") +
                        std::string(74, ' ') + "Maximum        Maximum                    \n"),
            std::string::npos);
  EXPECT_NE(report.find("----  --------------  --------------  --------------  --------------  --------------  "
                        "--------------  --------------\n" + row),
            std::string::npos) << report;
  // The LRFD summary omits the load-type definitions block that the conventional tables print.
  EXPECT_EQ(report.find("Definitions"), std::string::npos);
  EXPECT_EQ(Pile_End_Conditions.i_HeadLoadType, 1);
}

TEST_F(Pile_Head_Summary, No_Converged_Case_Gives_Headings_And_Zero_Extremes) {
  Case_Summary.b_CaseConverged[1] = Case_Summary.b_CaseConverged[3] = false;
  Run();
  EXPECT_EQ(plot, "");
  EXPECT_NE(report.find("Maximum pile-head deflection = 0.0000000000 inches\n"
                        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. \n"),
            std::string::npos);
}

}  // namespace
