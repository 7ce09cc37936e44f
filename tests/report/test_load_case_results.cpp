// Results of a load case: plot records of every outcome, the report block of a converged case, the
// per-case tables, the maxima along the pile and per section, and the zero-deflection count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/output.h"
#include "engine/state/case_maxima.h"
#include "engine/state/case_results.h"
#include "engine/state/loads.h"
#include "engine/state/non_finite_output.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/output_check.h"
#include "engine/state/sections.h"
#include "report/report.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

std::string Pad_To_120(std::string values) { return values + Blanks(119 - static_cast<int>(values.size())); }
const std::string Line9a = "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed\n";

// A pile of 5 nodes at 12-inch spacing, every node (and the points beyond both ends) deflected by
// 0.5 inch: a rigid translation, so moment, shear and slope are exactly zero, and the soil
// reaction is -Es y = -50 lb/in with Es = 100, balanced by a distributed load of 50 lb/in.
class Load_Case_Results : public ::testing::Test {
 protected:
  std::string report, plot;

  void SetUp() override {
    for (auto reset : {+[] { Rebuild_In_Place(Run_Options); }, +[] { Rebuild_In_Place(Option_Flags); },
                       +[] { Rebuild_In_Place(Node_Arrays); }, +[] { Rebuild_In_Place(Pile_Mesh); },
                       +[] { Rebuild_In_Place(Node_Result_Scalars); }, +[] { Rebuild_In_Place(Load_Case_Table); },
                       +[] { Rebuild_In_Place(Case_Summary); }, +[] { Rebuild_In_Place(Case_Nodal_Results); },
                       +[] { Rebuild_In_Place(Head_Response_By_Case); }, +[] { Rebuild_In_Place(Section_Case_Maxima); },
                       +[] { Rebuild_In_Place(Iteration_State); }, +[] { Rebuild_In_Place(Pile_End_Conditions); },
                       +[] { Rebuild_In_Place(Section_Control); }, +[] { Rebuild_In_Place(Section_Records); },
                       +[] { Rebuild_In_Place(Output_Check_State); }})
      reset();
    Run_Options.IUNITS = 1;
    Run_Options.i_Analysis_Type = 3;
    Run_Options.PrintIncrement = 2;
    Pile_Mesh.NumNodes = 5;
    Pile_Mesh.IncrementLength = 12.0;
    Load_Case_Table.i_NumLoadCases = 2;
    Load_Case_Table.i_LoadType[1] = 1;
    Load_Case_Table.LoadCondition1[1] = 1000.0;
    Load_Case_Table.LoadCondition2[1] = -25000.0;
    Load_Case_Table.AxialThrust[1] = 50000.0;
    Section_Control.i_Number_of_Sections = 1;
    Section_Records[1].SectionType = 11;
    Node_Arrays_Type& nd = Node_Arrays;
    for (int32_t i = 1; i <= 6; ++i) {
      nd.XNode[i] = 12.0 * (i - 1);
      nd.YNode[i] = 0.5;
      nd.EsNode[i] = 100.0;
      nd.LatLoadNode[i] = nd.DistLoadNode[i] = 50.0;  // balances the soil reaction of the translation
      nd.EINode[i] = 1.0e10;
      nd.i_SectionAtNode[i] = 1;
    }
    Iteration_State.YAboveHead1 = Iteration_State.YAboveHead2 = 0.5;
  }

  void Run(int32_t c, bool converged, bool analysed, int32_t iterations = 7) {
    const Run_Files_Text files =
        Capture_Run_Files([&] { Write_Load_Case_Results(c, iterations, converged, analysed); });
    report = files.report;
    plot = files.plot;
  }
};

TEST_F(Load_Case_Results, Cases_Without_A_Solution_Write_Only_Line_9a) {
  Run(1, false, true);
  EXPECT_EQ(report, "");
  EXPECT_EQ(plot, Pad_To_120("    2    5    1") + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n" +
                      Pad_To_120("    1    0") + Line9a);
  EXPECT_FALSE(Case_Summary.b_CaseConverged[1]);
  Run(2, false, false);
  EXPECT_EQ(report, "");
  EXPECT_EQ(plot, Pad_To_120("    2    2") + Line9a);
  EXPECT_DOUBLE_EQ(Case_Summary.SumHeadY[2], 0.0);
}

// The wide US block of a converged case, worked out cell by cell.
TEST_F(Load_Case_Results, Converged_Case_Report_Block) {
  Run(1, true, true, 7);
  const std::string rule(80, '-');
  const std::string heading = "\n\n" + rule + "\n" + Blanks(17) + "Computed Values of Pile Loading and Deflection\n" +
                              Blanks(19) + "for Lateral Loading for Load Case Number 1\n" + rule + "\n\n";
  auto value = [](std::string label, std::string v) { return label + Blanks(55 - static_cast<int>(label.size())) + "= " + v + "\n"; };
  const std::string head = "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n" +
                           value("Shear force at pile head", "      1000.0 lbs") +
                           value("Applied moment at pile head", "    -25000.0 in-lbs") +
                           value("Axial thrust load on pile head", "     50000.0 lbs") + "\n";
  // Ten cells of 10 characters with one blank after each: the column heads as they stand.
  const std::string titles1 = std::string("   Depth  ") + " " + " Deflect. " + " " + "  Bending " + " " + "   Shear  " + " " +
                              "   Slope  " + " " + "   Total  " + " " + "  Bending " + " " + " Soil Res." + " " +
                              " Soil Spr." + " " + " Distrib. " + " \n";
  const std::string titles2 = std::string("     X    ") + " " + "     y    " + " " + "  Moment  " + " " + "   Force  " + " " +
                              "     S    " + " " + "  Stress  " + " " + " Stiffness" + " " + "     p    " + " " +
                              "   Es*H   " + " " + " Lat. Load" + " \n";
  const std::string units = std::string("   feet   ") + " " + "  inches  " + " " + "  in-lbs  " + " " + "    lbs   " + " " +
                            "  radians " + " " + "   psi*   " + " " + "  lb-in^2 " + " " + "  lb/inch " + " " +
                            "  lb/inch " + " " + "  lb/inch " + " \n";
  std::string rules;
  for (int k = 0; k < 10; ++k) rules += "---------- ";
  // Write_Real_Value in 10 columns: 0 with 2 decimals, 0.5 and 1..1000 with 4, above 1000 none,
  // 1e10 in exponent form with 2 digits.
  const std::string z = "      0.00 ";
  auto row = [&](std::string depth, std::string spring) {
    return depth + " " + "    0.5000 " + z + z + z + z + "  0.10E+11 " + "  -50.0000 " + spring + " " + "   50.0000\n";
  };
  const std::string table = titles1 + titles2 + units + rules + "\n" + row("      0.00", "     1200.") +
                            row("    2.0000", "     2400.") + row("    4.0000", "     1200.");
  const std::string notes = "\n* The above values of total stress are combined axial and bending stresses. \n\n"
                            "* Soil Spring is estimated using space increment for printing, H. \n\n";
  const std::string summary = "\nOutput Summary for Load Case No. 1:\n\n"
                              "Pile-head deflection             =     0.50000000 inches\n"
                              "Computed slope at pile head      =       0.000000 radians\n"
                              "Maximum bending moment           =       0.000000 inch-lbs\n"
                              "Maximum shear force              =       0.000000 lbs\n"
                              "Depth of maximum bending moment  =       0.000000 feet below pile head\n"
                              "Depth of maximum shear force     =       0.000000 feet below pile head\n"
                              "Number of iterations             =              7\n"
                              "Number of zero deflection points =              0\n\n";
  EXPECT_EQ(report, heading + head + table + notes + summary);
}

// A value of the case table that is not finite is named under the heading of its case, not under the
// report section written before the case; the distributed load is a column of the report alone.
TEST_F(Load_Case_Results, A_Value_That_Is_Not_Finite_Is_Named_Under_The_Heading_Of_Its_Case) {
  Rebuild_In_Place(Non_Finite_Output);
  Node_Arrays.DistLoadNode[3] = std::numeric_limits<double>::infinity();
  int32_t c = 1, iterations = 7;
  bool converged = true, analysed = true;
  const Run_Files_Text files = Capture_Run_Files([&] {
    Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Write_Load_Case_Results(c, iterations, converged, analysed);
  });
  const Non_Finite_Output_Type& n = Non_Finite_Output;
  ASSERT_TRUE(n.b_Found) << files.report;
  EXPECT_EQ(n.File, Non_Finite_File::Report);
  EXPECT_EQ(n.Line.Trimmed(), "2.0000 0.5000 0.00 0.00 0.00 0.00 0.10E+11 -50.0000 2400. *********");
  EXPECT_EQ(n.Heading.Trimmed(),
            "Computed Values of Pile Loading and Deflection for Lateral Loading for Load Case Number 1");
}

TEST_F(Load_Case_Results, Converged_Case_Plot_Records_And_Tables) {
  Run(1, true, true);
  std::vector<std::string> lines = Lines_Of(plot);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], Pad_To_120("    1    1") + Line9a.substr(0, Line9a.size() - 1));
  // Node 2: depth 12, y 0.5, slope 0, M 0, V 0, p -50, EI 1e10, no hinge.
  EXPECT_EQ(lines[3], Pad_To_120("  0.1200000E+02  0.5000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00 "
                                 "-0.5000000E+02  0.1000000E+11  0") +
                          "Line 10(  2) : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
  EXPECT_TRUE(Case_Summary.b_CaseConverged[1]);
  EXPECT_DOUBLE_EQ(Case_Summary.SumHeadY[1], 0.5);
  EXPECT_DOUBLE_EQ(Head_Response_By_Case.HeadYByCase[1], 0.5);
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(Case_Nodal_Results.YByCase(i, 1), 0.5);
    EXPECT_DOUBLE_EQ(Case_Nodal_Results.SoilReactionByCase(i, 1), -50.0);
    EXPECT_DOUBLE_EQ(Case_Nodal_Results.EIByCase(i, 1), 1.0e10);
    EXPECT_DOUBLE_EQ(Node_Arrays.SoilReactionNode[i], -50.0);
    EXPECT_DOUBLE_EQ(Case_Nodal_Results.YAbsMaxNode[i], 0.5);
  }
  // A second case deflected the other way, less: the envelope keeps the larger magnitude.
  for (int32_t i = 1; i <= 6; ++i) Node_Arrays.YNode[i] = -0.25;
  Iteration_State.YAboveHead1 = Iteration_State.YAboveHead2 = -0.25;
  Run(2, true, true);
  EXPECT_DOUBLE_EQ(Case_Nodal_Results.YAbsMaxNode[3], 0.5);
  EXPECT_DOUBLE_EQ(Case_Nodal_Results.YByCase(3, 2), -0.25);
  EXPECT_EQ(Lines_Of(plot).size(), 6u);  // no Line 9 after case 1
}

TEST_F(Load_Case_Results, Summary_Only_Writes_Just_The_Soil_Spring_Note) {
  Option_Flags.PrintSummaryOnly = true;
  Run(1, true, true);
  EXPECT_EQ(report, "* Soil Spring is estimated using space increment for printing, H. \n\n");
  EXPECT_EQ(Lines_Of(plot).size(), 7u);
  Run_Options.PrintIncrement = 1;
  Run(1, true, true);
  EXPECT_EQ(report, "");
}

TEST_F(Load_Case_Results, Soil_Movement_Reduces_The_Relative_Deflection) {
  Option_Flags.UseSoilMovementONE = true;
  for (int32_t i = 1; i <= 5; ++i) Node_Arrays.SoilMovementNode[i] = 0.2;
  Option_Flags.PrintSummaryOnly = true;
  Run(1, true, true);
  EXPECT_DOUBLE_EQ(Case_Nodal_Results.SoilReactionByCase(3, 1), -30.0);  // -100 (0.5 - 0.2)
}

TEST_F(Load_Case_Results, Narrow_Table_Has_Six_Columns_Of_13) {
  Option_Flags.PrintNarrowReport = true;
  Run(1, true, true);
  // Cells of 11 centred with the odd blank on the left, then two blanks.
  auto cell = [](std::string text) { return " " + text + "  "; };
  EXPECT_NE(report.find(cell("   Depth  ") + cell(" Deflect. ") + cell("  Bending ") + cell("   Shear  ") +
                        cell(" Soil Res.") + cell("  Bending ") + "\n"),
            std::string::npos);
  EXPECT_NE(report.find(cell("   feet   ") + cell("  inches  ") + cell("  in-lbs  ") + cell("    lbs   ") +
                        cell("  lb/inch ") + cell("  lb-in^2 ") + "\n"),
            std::string::npos);
  EXPECT_EQ(report.find("Total"), std::string::npos);
  EXPECT_EQ(report.find("* The above values"), std::string::npos);
}

TEST_F(Load_Case_Results, Side_Resistance_Column_Follows_The_Distributed_Load) {
  Option_Flags.UseSideResistanceMoment = true;
  Node_Arrays.LatLoadNode[1] = 53.0;
  Run(1, true, true);
  // Distributed load 50 then a blank and the equivalent side-resistance load 3.
  EXPECT_NE(report.find("  -50.0000      1200.    50.0000     3.0000\n"), std::string::npos);
}

TEST_F(Load_Case_Results, Rotation_Note_Of_Loading_Type_2) {
  Load_Case_Table.i_LoadType[1] = 2;
  Load_Case_Table.LoadCondition2[1] = 1e-11;
  Run(1, true, true);
  EXPECT_NE(report.find("\n\n(Zero slope for this load indicates fixed-head conditions)\n\n"), std::string::npos);
  Load_Case_Table.LoadCondition2[1] = 1e-9;
  Run(1, true, true);
  EXPECT_NE(report.find("Rotation of pile head" + Blanks(34) + "=    0.100E-08 radians\n"), std::string::npos);
  EXPECT_NE(report.find("(Non-zero slope for this load does indicates rotated pile-head condition)\n\n"),
            std::string::npos);
}

TEST_F(Load_Case_Results, Zero_Deflection_Points_Count_Sign_Changes) {
  struct Case {
    std::vector<double> y;  // nodes 1..5 and the point below the tip
    int32_t count;
  };
  const Case cases[] = {
      {{1, 1, 0, -1, -1, -1}, 0},   // a node at exactly zero splits the change: not counted
      {{1, 1, -1, -1, -1, -1}, 1},  // one change
      {{1, -1, 1, -1, 1, 1}, 4},
      {{1, 1, 1, 1, 1, -1}, 1},     // between the tip and the point below it
  };
  for (const Case& c : cases) {
    for (int32_t i = 1; i <= 6; ++i) Node_Arrays.YNode[i] = c.y[static_cast<std::size_t>(i - 1)];
    Run(1, true, true);
    std::string line = "Number of zero deflection points = " + fn_Format_Integer(c.count, 14) + "\n";
    EXPECT_NE(report.find(line), std::string::npos) << c.count;
  }
}

// A cubic deflection y = a x^3 under a constant EI bends the pile with M = 6 a EI x and a constant
// shear V = 6 a EI (no axial load): the case's maxima and tables follow the closed form.
TEST_F(Load_Case_Results, Cubic_Deflection_Gives_The_Closed_Form_Maxima) {
  const double a = 1.0e-6, ei = 1.0e10, h = 12.0;
  Pile_Mesh.NumNodes = 11;
  for (int32_t i = 1; i <= 12; ++i) {
    const double x = h * (i - 1);
    Node_Arrays.XNode[i] = x;
    Node_Arrays.YNode[i] = a * x * x * x;
    Node_Arrays.EINode[i] = ei;
    Node_Arrays.EsNode[i] = 0.0;
    Node_Arrays.LatLoadNode[i] = Node_Arrays.DistLoadNode[i] = 0.0;
    Node_Arrays.i_SectionAtNode[i] = i <= 6 ? 1 : 2;
  }
  Iteration_State.YAboveHead1 = -a * h * h * h;
  Iteration_State.YAboveHead2 = -a * 8.0 * h * h * h;
  Pile_End_Conditions.i_HeadLoadType = 1;
  Pile_End_Conditions.TipShear = 6.0 * a * ei;
  Run(1, true, true);
  const double m10 = 6.0 * a * ei * 108.0;  // node 10; the tip carries no moment
  EXPECT_NEAR(Node_Result_Scalars.MomentMax, m10, 1e-6 * m10);
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.XMomentMax, 108.0);
  EXPECT_NEAR(std::fabs(Node_Result_Scalars.ShearMax), 6.0 * a * ei, 1e-6 * 6.0 * a * ei);
  EXPECT_NEAR(Case_Summary.SumMaxMoment[1], m10, 1e-6 * m10);
  EXPECT_NEAR(Case_Nodal_Results.MomentByCase(5, 1), 6.0 * a * ei * 48.0, 1.0);
  EXPECT_NEAR(Section_Case_Maxima.MaxMomentBySection(1, 1), 6.0 * a * ei * 60.0, 1.0);
  EXPECT_EQ(Section_Case_Maxima.i_NodeMaxMomentBySection(1, 1), 6);
  EXPECT_NEAR(Section_Case_Maxima.MaxMomentBySection(2, 1), m10, 1.0);
  EXPECT_EQ(Section_Case_Maxima.i_NodeMaxMomentBySection(2, 1), 10);
  // Output summary: the depth of the largest moment in feet.
  EXPECT_NE(report.find("Depth of maximum bending moment  =     9.00000000 feet below pile head\n"), std::string::npos);
}

TEST(Track_Nodal_Maxima, Signed_Largest_With_The_Upper_Node_Winning_A_Tie) {
  Rebuild_In_Place(Node_Result_Scalars);
  Rebuild_In_Place(Section_Case_Maxima);
  Rebuild_In_Place(Node_Arrays);
  const double moments[] = {100.0, -300.0, 300.0, -50.0};
  const double shears[] = {-20.0, 10.0, 20.0, 40.0};
  for (int32_t i = 1; i <= 4; ++i) {
    Node_Arrays.XNode[i] = 10.0 * i;
    Node_Arrays.i_SectionAtNode[i] = i <= 2 ? 1 : 2;
    Node_Result_Scalars.MomentCur = moments[i - 1];
    Node_Result_Scalars.ShearCur = shears[i - 1];
    Track_Nodal_Maxima(i, 3);
  }
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.MomentMax, -300.0);
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.XMomentMax, 20.0);
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.ShearMax, 40.0);
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.XShearMax, 40.0);
  EXPECT_DOUBLE_EQ(Section_Case_Maxima.MaxMomentBySection(1, 3), -300.0);
  EXPECT_EQ(Section_Case_Maxima.i_NodeMaxMomentBySection(1, 3), 2);
  EXPECT_DOUBLE_EQ(Section_Case_Maxima.MaxMomentBySection(2, 3), 300.0);
  EXPECT_DOUBLE_EQ(Section_Case_Maxima.MaxShearBySection(1, 3), -20.0);
  EXPECT_EQ(Section_Case_Maxima.i_NodeMaxShearBySection(2, 3), 4);
}

}  // namespace
