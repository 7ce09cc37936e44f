// The small blocks: title, axial thrusts, tip curves, side resistance, batter and slope, p-y
// multipliers and p-y output depths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Fixture files come from the input subfolder of the directory that TAVRI_TEST_DATA names.
const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "input";

// One failing fixture: the code the run must return, and the framed heading expected as the first
// frame line of the report and also among the messages.
struct Error_Case {
  const char* fixture;
  int32_t code;
  const char* frame;
};

// Each returned code is the error number plus 100, so Error No. 88 gives 188. Error 99 uses a
// different frame from the others, with five asterisks and no word Data.
const Error_Case Small_Block_Errors[] = {
    {"small_err88_tip_shear_53.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err88_tip_moment_53.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err88_side_resistance_53.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err88_groupeff_81.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err88_py_depths_101.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err88_thrusts_101.in", 188, "**** Input Data Error No. 88 ****"},
    {"small_err90_title_truncated.in", 190, "**** Input Data Error No. 90 ****"},
    {"small_err91_tip_shear_point.in", 191, "**** Input Data Error No. 91 ****"},
    {"small_err99_groupeff_without_option.in", 199, "***** Input Error No. 99 *****"},
    {"small_err99_pushover_one_blank.in", 199, "***** Input Error No. 99 *****"},
};

TEST(Small_Blocks, Numbered_Errors_From_Fixtures) {
  for (const Error_Case& c : Small_Block_Errors) {
    // All cases run inside one test, so the trace names the fixture that failed.
    SCOPED_TRACE(c.fixture);
    Run_Result r = Run_File(Data / c.fixture);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(First_Frame_Line(r.report), c.frame);
    EXPECT_TRUE(Contains(r.messages, c.frame));
  }
}

TEST(Small_Blocks, Count_Error_Names_The_Count_And_The_Line) {
  Read_Result r = Read_Input_Text("h\nTIP SHEAR\n53\n1 0 0\nEND\n");
  EXPECT_EQ(r.status, 188);
  EXPECT_TRUE(Contains(r.report, "Line 3 of the input data file:\n53\n"
                                 "Problem:  The number of tip shear points = 53 lies outside the valid range"));
  // A rejected count stores nothing, so the tip shear table keeps its zero count.
  EXPECT_EQ(Tip_Shear_Curve.NumTipShearPoints, 0);  // nothing stored
}

TEST(Small_Blocks, Title_Lines_Are_Kept_Whole_And_A_Second_Block_Replaces_Them) {
  // The second TITLE block with lines A to E replaces all five lines of the first block.
  Read_Result r = Read_Input_Text("h\nTITLE\n  Pier 4, shaft A  \nsecond\n\nfourth\nfifth\n"
                                  "TITLE\nA\nB\nC\nD\nE\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Problem_Title.TitleLines[1].Trimmed(), "A");
  EXPECT_EQ(Problem_Title.TitleLines[5].Trimmed(), "E");
  // Trailing spaces after the TITLE keyword are accepted, and the line after END is never read.
  r = Read_Input_Text("h\nTITLE   \n  Pier 4, shaft A  \nsecond\n\nfourth\nfifth\nEND\nnot read\n");
  ASSERT_EQ(r.status, 0);
  // A stored line keeps its leading spaces, drops its trailing ones and is padded to 256
  // characters. The 17 characters of "  Pier 4, shaft A" are followed by 239 spaces.
  EXPECT_EQ(Problem_Title.TitleLines[1].View(), "  Pier 4, shaft A" + std::string(256 - 17, ' '));
  EXPECT_TRUE(Problem_Title.TitleLines[3].Is_Blank());
  EXPECT_EQ(Problem_Title.TitleLines[4].Trimmed(), "fourth");
  EXPECT_TRUE(Contains(r.messages, "Reading title data\n"));
}

TEST(Small_Blocks, Axial_Thrust_Loads_Sorted_Ascending) {
  // The thrusts arrive in case order as 300, 100 and 200 and are stored ascending. Text after a
  // value, such as "extra", is ignored.
  Read_Result r = Read_Input_Text("h\nAXIAL THRUST LOADS\n3\n1 300.0\n2 100.0 extra\n3 200\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 3);
  EXPECT_EQ(Load_Case_Table.AxialThrust[1], 100.0);
  EXPECT_EQ(Load_Case_Table.AxialThrust[2], 200.0);
  EXPECT_EQ(Load_Case_Table.AxialThrust[3], 300.0);
  EXPECT_TRUE(Contains(r.messages, "Reading axial thrust force data for EI-only computations\n"));

  // A count of zero still leaves one load case.
  r = Read_Input_Text("h\nAXIAL THRUST LOADS\n0\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 1);
}

TEST(Small_Blocks, Axial_Thrust_Loading_Skips_Three_Lines_For_Options_0_And_2) {
  Read_Result r = Read_Input_Text("h\nAXIAL THRUST LOADING\n2\n2\n0.1\n0.2\n0.3\n1 50\n2 25\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Run_Options.i_AxialThrustOption, 2);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
  EXPECT_EQ(Load_Case_Table.AxialThrust[1], 25.0);
  EXPECT_EQ(Load_Case_Table.AxialThrust[2], 50.0);

  // With option 1 no lines are passed over, and the thrusts are again stored ascending.
  r = Read_Input_Text("h\nAXIAL THRUST LOADING\n1\n2\n1 50\n2 25\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Run_Options.i_AxialThrustOption, 1);
  EXPECT_EQ(Load_Case_Table.AxialThrust[2], 50.0);
}

TEST(Small_Blocks, Tip_Curves_And_Side_Resistance) {
  // The tip moment records are separated by commas rather than spaces. In a USCS run only the side
  // resistance depth changes on reading; the tip curve values stay as entered.
  Read_Result r = Read_Input_Text(
      "h\nOPTIONS\nUnits USCS\nEND OPTIONS\nTIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1000.0\n"
      "TIP MOMENT\n3\n1,0,0\n2,0.001,5000\n3,0.01,9000\nSIDE RESISTANCE\n2\n1 0.0 1.0\n2 2.5 3.0\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Tip_Shear_Curve.NumTipShearPoints, 2);
  EXPECT_EQ(Tip_Shear_Curve.TipShearCurveY[2], 0.5);
  EXPECT_EQ(Tip_Shear_Curve.TipShearCurveV[2], 1000.0);
  EXPECT_EQ(Tip_Moment_Curve.NumTipMomentPoints, 3);
  EXPECT_EQ(Tip_Moment_Curve.TipMomentCurveRot[3], 0.01);
  EXPECT_EQ(Tip_Moment_Curve.TipMomentCurveM[3], 9000.0);
  EXPECT_EQ(Side_Resistance_Table.NumSideResistancePoints, 2);
  EXPECT_EQ(Side_Resistance_Table.SideResistanceDepth[2], 30.0);  // 2.5 ft = 30 in
  EXPECT_EQ(Side_Resistance_Table.SideResistance[2], 3.0);
  EXPECT_TRUE(Contains(r.messages, "Reading tip shear data\nReading tip moment data\nReading Side Resistance Data\n"));

  // In an SI run the depth stays at 2.5, and a tip shear count of zero is accepted.
  r = Read_Input_Text("h\nOPTIONS\nUnits SI\nEND OPTIONS\nSIDE RESISTANCE\n1\n1 2.5 3.0\nTIP SHEAR\n0\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Side_Resistance_Table.SideResistanceDepth[1], 2.5);
  EXPECT_EQ(Tip_Shear_Curve.NumTipShearPoints, 0);
}

TEST(Small_Blocks, Batter_And_Slope_In_Radians) {
  // The angles 10 and 4 are read in degrees and stored in radians. The effective slope is their
  // difference, 10 − 4 = 6 degrees, which is pi/30.
  Read_Result r = Read_Input_Text("h\nPILE BATTER AND SLOPE\n10\n4\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_DOUBLE_EQ(Pile_Geometry.GroundSlopeAngle, 3.141592653589793 / 18.0);
  EXPECT_DOUBLE_EQ(Pile_Geometry.BatterAngle, 3.141592653589793 / 45.0);
  EXPECT_NEAR(Pile_Geometry.EffSlopeAngle, 3.141592653589793 / 30.0, 1e-15);
  EXPECT_TRUE(Contains(r.messages, "Reading pile batter and ground slope angles\n"));
}

TEST(Small_Blocks, Group_Effect_Factors_Both_Keywords) {
  // Each record gives a depth, a p multiplier and a y multiplier.
  Read_Result r = Read_Input_Text("h\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\nGROUP EFFECT FACTORS\n2\n"
                                  "1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 2);
  EXPECT_EQ(PY_Modifier_Table.PYModifierDepth[2], 10.0);
  EXPECT_EQ(PY_Modifier_Table.PMultiplier[2], 0.6);
  EXPECT_EQ(PY_Modifier_Table.YMultiplier[2], 1.2);

  // Without the option only the count line is read; a later "UsePYModifiers NO" resets the count.
  r = Read_Input_Text("h\nGROUPEFF\n0\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n1\n1 0 0.5 1\n"
                      "OPTIONS\nUsePYModifiers NO\nEND OPTIONS\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 0);
  // The later NO zeroes only the count: slot 1 still holds the multiplier 0.5 from the second
  // GROUPEFF block.
  EXPECT_EQ(PY_Modifier_Table.PMultiplier[1], 0.5);
}

TEST(Small_Blocks, PY_Output_Depths_Sorted_And_Merged) {
  // The depths 10, 5, 10.0000005 and 20 are sorted to 5, 10 and 20. The third depth lies close
  // enough to 10 to merge with it, so the count drops from 4 to 3.
  Read_Result r = Read_Input_Text("h\nOPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n4\n"
                                  "1 10\n2 5\n3 10.0000005\n4 20\nEND\n");
  ASSERT_EQ(r.status, 0);
  const PY_Output_Depth_Table_Type& t = PY_Output_Depth_Table;
  ASSERT_EQ(t.NumPYOutputDepths, 3);
  EXPECT_EQ(t.Record[1].PYOutputDepth, 5.0);
  EXPECT_EQ(t.Record[2].PYOutputDepth, 10.0);
  EXPECT_EQ(t.Record[3].PYOutputDepth, 20.0);
  // A merged depth is still stored with no user y values.
  EXPECT_EQ(t.Record[2].NumUserYValues, 0);

  // Three equal depths in a row all merge into the first.
  r = Read_Input_Text("h\nOPTIONS\nPrintPYCurves YES\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n3\n"
                      "1 7\n2 7\n3 7\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(t.NumPYOutputDepths, 1);

  // Without "PrintPYCurves YES" nothing is read: the next line is back at the keyword level.
  r = Read_Input_Text("h\nDEPTHS OF PRINTED P-Y CURVES\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(t.NumPYOutputDepths, 0);
}

TEST(Small_Blocks, Lines_After_END_Are_Not_Read) {
  // Anything after END is ignored, even text that is no keyword.
  Read_Result r = Read_Input_Text("h\nEND\nthis is no keyword\n");
  EXPECT_EQ(r.status, 0);
  r = Read_Input_Text("h\nTITLE\na\nb\nc\nd\ne\n\nEND\n");  // blank line at the keyword level
  EXPECT_EQ(r.status, 199);
  // The report quotes an unrecognized line at its full 256-character width, so a blank line shows
  // as 256 spaces.
  EXPECT_TRUE(Contains(r.report, "The following line is unrecognized or is out-of-order\n\n" + std::string(256, ' ')));
}

}  // namespace
