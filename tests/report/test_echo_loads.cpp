// Echo of pile-head loads, distributed loads, pile-tip curves, buckling controls and p-y output depths.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/analysis_controls.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// The tests write into global tables and capture what the echo routines print, in US customary
// units unless a test changes them.
class Echo_Loads : public ::testing::Test {
 protected:
  std::string report, messages;
  void SetUp() override {
    // The unary + turns each capture-less lambda into a plain function pointer, so the braced list
    // has one element type. Every test starts from rebuilt tables, not from what an earlier test
    // left in these globals.
    for (auto reset : {+[] { Rebuild_In_Place(Run_Options); }, +[] { Rebuild_In_Place(Option_Flags); },
                       +[] { Rebuild_In_Place(Load_Case_Table); }, +[] { Rebuild_In_Place(Distributed_Load_Profiles); },
                       +[] { Rebuild_In_Place(Tip_Shear_Curve); }, +[] { Rebuild_In_Place(Tip_Moment_Curve); },
                       +[] { Rebuild_In_Place(Buckling_Controls); }, +[] { Rebuild_In_Place(PY_Output_Depth_Table); },
                       +[] { Rebuild_In_Place(Pile_Geometry); }, +[] { Rebuild_In_Place(Run_Status); }})
      reset();
    Run_Options.IUNITS = 1;
    // The unit labels must follow IUNITS, or the column headings would name the units of another
    // system.
    Set_Unit_Labels(1);
  }
  // Only Run_Status is rebuilt here, so an error status a test leaves behind (150, 129 or 130)
  // does not reach the next test.
  void TearDown() override { Rebuild_In_Place(Run_Status); }
  template <typename F>
  void Run(F body) {
    // Each call replaces both texts, so a test that calls Run several times checks only the output
    // of its latest call.
    const Run_Files_Text files = Capture_Run_Files(body);
    report = files.report;
    messages = files.messages;
  }
};

// Case 2 has load type 7, which matches no row, so only rows 1 and 3 are written, while the count
// line still says 3.
TEST_F(Echo_Loads, Pile_Head_Loading_Wide_US) {
  Load_Case_Table_Type& lc = Load_Case_Table;
  lc.i_NumLoadCases = 3;
  lc.i_LoadType[1] = 1;
  lc.LoadCondition1[1] = 1000.0;
  lc.LoadCondition2[1] = -25000.0;
  lc.b_RunAnalysis[1] = true;
  lc.i_LoadType[2] = 7;  // no such load type: no row
  lc.i_LoadType[3] = 5;
  lc.LoadCondition1[3] = 0.5;
  lc.LoadCondition2[3] = 0.001;
  lc.AxialThrust[3] = 50000.0;
  // Row 1 reads Yes under Run Analysis because b_RunAnalysis is set, and No under Compute Top y.
  // Row 3, a type 5 head, reads N.A. there, since only types 1 to 3 can compute it. The width
  // stays 12 while the decimals follow the magnitude: 1000 keeps six, -25000 none, 0.001 seven.
  Run([] { Write_Pile_Head_Loading(); });
  // Columns: case 1-4, type text 5-19, value 20-31, unit from 33, label 39-42, value 43-54, unit from
  // 56, thrust 65-79 (Write_Real_Value 12 and 15 wide).
  const std::string row1 = "   1" + std::string("     1     V = ") + " 1000.000000" + " lbs" + Blanks(3) + "M = " +
                           "     -25000." + " in-lbs" + Blanks(3) + "      0.0000000" + Blanks(9) + " No" + Blanks(14) + " Yes\n";
  const std::string row3 = "   3" + std::string("     5     y = ") + "    0.500000" + " in" + Blanks(4) + "S = " +
                           "   0.0010000" + " in/in" + Blanks(4) + "         50000." + Blanks(9) + " N.A." + Blanks(14) + " No\n";
  EXPECT_EQ(report,
            Heading("Pile-head Loading and Pile-head Fixity Conditions") + "Number of loads specified = 3\n\n" +
                "Load    Load         Condition               Condition            Axial Thrust      Compute Top y     Run Analysis \n"
                " No.    Type             1                       2                 Force, lbs      vs. Pile Length\n"
                "-----   ----   --------------------   -----------------------   ----------------   ---------------    ------------ \n" +
                row1 + row3 +
                "\nV = shear force applied normal to pile axis\n"
                "M = bending moment applied to pile head\n"
                "y = lateral deflection normal to pile axis\n"
                "S = pile slope relative to original pile batter angle\n"
                "R = rotational stiffness applied to pile head\n"
                "Values of top y vs. pile lengths can be computed only for load types with\n"
                "specified shear loading (Load Types 1, 2, and 3).\n"
                "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n");
}

// In the narrow SI layout the row ends after the axial thrust, and the heading ends at "Force,
// kN"; the Compute Top y and Run Analysis columns are not written.
TEST_F(Echo_Loads, Pile_Head_Loading_Narrow_SI_Puts_Length_Before_Force) {
  Run_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  Option_Flags.PrintNarrowReport = true;
  Load_Case_Table.i_NumLoadCases = 1;
  Load_Case_Table.i_LoadType[1] = 3;
  Load_Case_Table.LoadCondition1[1] = 10.0;
  Load_Case_Table.LoadCondition2[1] = 5000.0;
  Run([] { Write_Pile_Head_Loading(); });
  EXPECT_NE(report.find(" No.    Type             1                       2                 Force, kN    \n"),
            std::string::npos);
  // 10 and 5000 in 12 columns: 6 decimals, none above 1000.
  EXPECT_NE(report.find("   1     3     V =    10.000000 kN" + Blanks(4) + "R = " + "       5000. m-kN" + Blanks(5) +
                        "      0.0000000\n"),
            std::string::npos) << report;
  EXPECT_NE(report.find("specified shear loading (Load Types 1, 2, and 3).\n"), std::string::npos);
}

// Profile 0 holds the load used for all cases, and profiles 1 and 2 belong to the load cases. Case
// 1 keeps its two points at their reset values of zero, so only the case 2 table is written.
TEST_F(Echo_Loads, Distributed_Loads_Skip_Empty_Case_Profiles) {
  // Both flags are set, so both the all-cases table and the per-case tables are written.
  Option_Flags.UseDistributedLoadingONE = Option_Flags.UseDistributedLoadingALL = true;
  Load_Case_Table.i_NumLoadCases = 2;
  Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  d.i_NumDistLoadPoints[0] = 2;
  d.DistLoadDepth(1, 0) = 0.0;
  d.DistLoadDepth(2, 0) = 120.0;
  d.DistLoadIntensity(1, 0) = 10.0;
  d.DistLoadIntensity(2, 0) = 10.0;
  d.i_NumDistLoadPoints[1] = 2;  // two points at the origin: not shown
  d.i_NumDistLoadPoints[2] = 2;
  d.DistLoadDepth(2, 2) = 60.0;
  d.DistLoadIntensity(2, 2) = -5.5;
  // Depths are echoed in inches and intensities in lb/in, three decimals each. A negative
  // intensity (-5.5) is printed with its sign.
  Run([] { Write_Distributed_Lateral_Loads(); });
  const std::string head = "Point           Depth X            Dist. Load\n No." + Blanks(15) + "in" + Blanks(16) + "lb/in\n"
                           "-----          ----------          ----------\n";
  EXPECT_EQ(report, Heading("Distributed Lateral Loading Used For All Load Cases") +
                        "Distributed lateral load intensity defined using 2 points\n\n" + head + "  1" + Blanks(15) +
                        "0.000" + Blanks(14) + "10.000\n" + "  2" + Blanks(13) + "120.000" + Blanks(14) + "10.000\n\n\n\n" +
                        Heading("Distributed Lateral Loading for Individual Load Cases") +
                        "Distributed lateral load intensity for Load Case 2 defined using 2 points\n\n" + head + "  1" +
                        Blanks(15) + "0.000" + Blanks(15) + "0.000\n" + "  2" + Blanks(14) + "60.000" + Blanks(14) + "-5.500\n\n\n\n\n");
  // With only empty case profiles the per-case heading is not written either.
  Option_Flags.UseDistributedLoadingONE = false;
  // With one point, profile 2 is skipped like profile 1. With the all-cases flag cleared, only the
  // two closing line ends remain.
  d.i_NumDistLoadPoints[2] = 1;
  Run([] { Write_Distributed_Lateral_Loads(); });
  EXPECT_EQ(report, "\n\n");
}

// Point 1 keeps its reset values, the origin. Point 3 at 0.4 in lies below point 2 at 0.5 in, so
// the check fails at point 3. The whole table is still echoed before the error block, and the
// report ends with the line naming INP00050. The message file holds the error block alone.
TEST_F(Echo_Loads, Tip_Shear_Curve_Must_Rise) {
  Tip_Shear_Curve_Type& t = Tip_Shear_Curve;
  t.NumTipShearPoints = 3;
  t.TipShearCurveY[2] = 0.5;
  t.TipShearCurveV[2] = 100.0;
  t.TipShearCurveY[3] = 0.4;
  t.TipShearCurveV[3] = 150.0;
  Run([] { Write_Tip_Shear_Resistance_Curve(); });
  const std::string block = "**** Input Data Error No. 50 ****\n\n"
                            "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
                            "           error at point 3.\n\n"
                            "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
                            "           increase in deflection and magnitude.\n";
  EXPECT_EQ(report, Heading("Shear Resistance Curve at Pile Tip") + "Point     Displacement     Tip Shear Force\n" +
                        " No." + Blanks(11) + "in" + Blanks(18) + "lbs\n" + "-----     ------------     ---------------\n" +
                        "   1" + Blanks(5) + "     0.000" + Blanks(10) + "     0.000\n" + "   2" + Blanks(5) + "     0.500" + Blanks(10) +
                        "   100.000\n" + "   3" + Blanks(5) + "     0.400" + Blanks(10) + "   150.000\n" + block +
                        "\n\nTavri ended prematurely due to input error number INP00050\n");
  EXPECT_EQ(messages, block);
  // The status is 100 plus the error number, 50.
  EXPECT_EQ(Run_Status.ErrorStatus, 150);
  // A rising curve from the origin ends with three blank lines.
  Run_Status.ErrorStatus = 0;
  // 0.75 in now lies above 0.5 in, so the displacements rise from the origin and no error is
  // written.
  t.TipShearCurveY[3] = 0.75;
  Run([] { Write_Tip_Shear_Resistance_Curve(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(report.substr(report.size() - 4), "\n\n\n\n");
}

// A moment of 500 at point 1 passes the check, because only the rotations are tested.
TEST_F(Echo_Loads, Tip_Moment_Curve_Checks_Its_Rotations_Only) {
  Tip_Moment_Curve_Type& t = Tip_Moment_Curve;
  t.NumTipMomentPoints = 2;
  t.TipMomentCurveM[1] = 500.0;  // the moment of point 1 is not tested
  t.TipMomentCurveRot[2] = 0.002;
  t.TipMomentCurveM[2] = 900.0;
  Run([] { Write_Tip_Moment_Resistance_Curve(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NE(report.find(" No." + Blanks(10) + "RAD" + Blanks(17) + "in-lb\n"), std::string::npos);
  EXPECT_NE(report.find("   2  " + std::string("     0.002000") + Blanks(8) + "     900.000\n"), std::string::npos);
  // A repeated rotation fails at the second point; a rotation at point 1 fails there.
  t.TipMomentCurveRot[2] = 0.0;
  Run([] { Write_Tip_Moment_Resistance_Curve(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 150);
  EXPECT_NE(report.find("           error at point 2.\n\nSolution:  Check that the first point is (0,0) and that the "
                        "x-values sucessively \n           increase in rotationn and magnitude.\n"),
            std::string::npos);
  EXPECT_NE(messages.find("           increase in rotation and magnitude.\n"), std::string::npos);
  Run_Status.ErrorStatus = 0;
  // Point 1 no longer starts at a rotation of zero, so the check fails at point 1, although the
  // rotations rise.
  t.TipMomentCurveRot[1] = 0.001;
  t.TipMomentCurveRot[2] = 0.002;
  Run([] { Write_Tip_Moment_Resistance_Curve(); });
  EXPECT_NE(messages.find("           error at point 1.\n\nSolution:  Check that the first point is (0,0) and that "
                          "the x-values sucessively \n           increase in totation and magnitude.\n"),
            std::string::npos);
  EXPECT_NE(report.find("Problem:   The input data for moment resistance at the pile tip appears to be in \n"),
            std::string::npos);
}

// Fixity 2 prints the shear and the rotational stiffness. 1e9 is printed as 0.1000E+10 in exponent
// form, and 2e6 is printed as "2000000." with no decimals.
TEST_F(Echo_Loads, Buckling_Controls_By_Fixity) {
  Buckling_Controls_Type& b = Buckling_Controls;
  b.i_BucklingFixity = 2;
  b.i_NumBucklingLoads = 20;
  b.BucklingShear = 100.0;
  b.BucklingRotStiffness = 1.0e9;
  b.BucklingMinLoad = 0.0;
  b.BucklingMaxLoad = 2.0e6;
  Run([] { Write_Buckling_Control_Data(); });
  EXPECT_EQ(report, Heading("Control Data for Pile Buckling Analysis") +
                        "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness\n"
                        "Number of axial loads for buckling analysis            =           20\n"
                        "Pile-head shear force for buckling analysis            =   100.000000 lbs\n"
                        "Pile-head rotational stiffness for buckling analysis   =   0.1000E+10 in-lb/radian\n"
                        "Minimum compression load for buckling analysis         =       0.0000 lbs\n"
                        "Maximum compression load for buckling analysis         =     2000000. lbs\n\n\n\n") << report;
  // Fixity 1 prints the pile-head slope in radians in place of the stiffness line.
  b.i_BucklingFixity = 1;
  b.BucklingSlope = 0.0;
  Run([] { Write_Buckling_Control_Data(); });
  EXPECT_NE(report.find("Pile-head slope for buckling analysis                  =       0.0000 radians\n"),
            std::string::npos);
}

// The ground surface lies 2 ft below the pile head, and the pile is 50 ft long. Records are
// numbered from 1, as the ++k in Depths shows.
class PY_Output_Depths : public Echo_Loads {
 protected:
  void Depths(std::initializer_list<double> depths) {
    PY_Output_Depth_Table.PYOutputMode = 1;
    PY_Output_Depth_Table.NumPYOutputDepths = static_cast<int32_t>(depths.size());
    int32_t k = 0;
    for (double d : depths) PY_Output_Depth_Table.Record[++k].PYOutputDepth = d;
  }
  void SetUp() override {
    Echo_Loads::SetUp();
    Pile_Geometry.XGroundSurface = 2.0;
    Pile_Geometry.PileLength = 50.0;
  }
};

// Both bounds are kept: 2.0 is the ground surface and 50.0 is the tip of the vertical pile. The
// depth below the ground is the depth less 2, for example 10 - 2 = 8.
TEST_F(PY_Output_Depths, Depths_From_Ground_To_Tip_Are_Echoed) {
  Depths({2.0, 10.0, 50.0});
  Run([] { Write_PY_Output_Depths(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(PY_Output_Depth_Table.PYOutputMode, 1);
  EXPECT_EQ(PY_Output_Depth_Table.NumPYOutputDepths, 3);
  EXPECT_EQ(report, Heading("Specified Depths for Output of p-y Curves") +
                        "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"
                        "(Note that load-transfer values are computeded at the specified depths and \n"
                        "may differ from values computed at nodal points )\n\n\n"
                        "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                        " No." + Blanks(17) + "ft" + Blanks(25) + "ft\n"
                        "-----      ---------------------      --------------------------\n"
                        "  1" + Blanks(17) + "2.000" + Blanks(22) + "0.000\n"
                        "  2" + Blanks(16) + "10.000" + Blanks(22) + "8.000\n"
                        "  3" + Blanks(16) + "50.000" + Blanks(21) + "48.000\n"
                        "\nDepth of ground surface below top of pile = 2.0000 ft\n\n\n\n");
}

TEST_F(PY_Output_Depths, Battered_Pile_Tip_Is_Its_Vertical_Depth) {
  Pile_Geometry.BatterAngle = 0.1;  // tip at 50 cos 0.1 = 49.750 ft
  Depths({10.0, 20.0, 50.0});
  Run([] { Write_PY_Output_Depths(); });
  // Point 3 at 50 ft lies below the tip at 49.75 ft. It is dropped from the table, so the count
  // falls to 2 while the output mode stays 1. The p-y table is not written to the report.
  EXPECT_EQ(Run_Status.ErrorStatus, 130);
  EXPECT_EQ(PY_Output_Depth_Table.NumPYOutputDepths, 2);
  EXPECT_EQ(PY_Output_Depth_Table.PYOutputMode, 1);
  const std::string block = "**** Input Data Error No. 30 ****\n\n\n"
                            "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
                            "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
                            "Input Point 3 at 50.00 ft was not printed because it is below the pile tip, at 49.75 ft\n";
  EXPECT_EQ(messages, block);
  EXPECT_EQ(report.find("Lateral load-transfer"), std::string::npos);
}

// A depth of 1.0 ft lies above the ground surface at 2.0 ft. This is error 29, and it switches p-y
// output off (mode 0). The report and the message file wrap the problem line at different places.
TEST_F(PY_Output_Depths, Depth_Above_The_Ground_Is_Error_29) {
  Depths({1.0, 10.0});
  Run([] { Write_PY_Output_Depths(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 129);
  EXPECT_EQ(PY_Output_Depth_Table.PYOutputMode, 0);
  EXPECT_EQ(messages, "**** Input Data Error No. 29 ****\n\n"
                      "Problem:  A depth above the ground surface was specified for the printing\nof a p-y curve.\n\n"
                      "Solution:  Specify a depth between the ground surface and pile tip.\n\n");
  EXPECT_NE(report.find("Problem:  A depth above the ground surface was specified for the printing \n"
                        "          of a p-y curve.\n\nSolution: Specify a depth"),
            std::string::npos);
}

// An empty list sets the mode to 0, yet the count sentence is still written, with 0 depths.
TEST_F(PY_Output_Depths, Empty_List_Switches_Output_Off) {
  Depths({});
  Run([] { Write_PY_Output_Depths(); });
  EXPECT_EQ(PY_Output_Depth_Table.PYOutputMode, 0);
  EXPECT_NE(report.find("are computed and output at 0 depths.\n"), std::string::npos);
}

}  // namespace
