// Echo of the pile structural properties: pile summary, station diameters, section blocks, the
// completion of user bending curves, the elastic-perfectly-plastic flag and Input Data Error 27.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// The rule string is built once and placed above and below the centred heading in the expected
// report.
const std::string Rule = Report_Rule();

// Each test starts with one 40 ft section of 36 in diameter, two stations at the pile head and at
// 40 ft, and US units; TearDown rebuilds Run_Status so the error status a test leaves behind does
// not reach the next test.
class Structural_Echo : public ::testing::Test {
 protected:
  std::string report, messages;
  void SetUp() override {
    // Unary plus turns each captureless lambda into a function pointer so the six resets fit one
    // braced list.
    for (auto reset : {+[] { Rebuild_In_Place(Run_Options); }, +[] { Rebuild_In_Place(Section_Records); },
                       +[] { Rebuild_In_Place(Section_Control); }, +[] { Rebuild_In_Place(Pile_Station_Table); },
                       +[] { Rebuild_In_Place(Pile_Geometry); }, +[] { Rebuild_In_Place(Run_Status); }})
      reset();
    Run_Options.IUNITS = 1;
    Set_Unit_Labels(1);
    Section_Control.i_Number_of_Sections = 1;
    Pile_Geometry.PileLength = 40.0;
    // Station 1 keeps its rebuilt depth, which the table prints as 0.000 ft.
    Pile_Station_Table.NumStations = 2;
    Pile_Station_Table.XStation[2] = 40.0;
    Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 36.0;
    Section_Records[1].SectionLength = 40.0;
    Section_Records[1].PileDiameter = 36.0;
  }
  void TearDown() override { Rebuild_In_Place(Run_Status); }
  void Run() {
    const Run_Files_Text files = Capture_Run_Files([] { Write_Pile_Structural_Properties(); });
    report = files.report;
    messages = files.messages;
  }
};

TEST_F(Structural_Echo, Drilled_Shaft_In_US_Units) {
  Section_Records[1].SectionType = 1;
  Section_Records[1].ShearCapacity = -5.0;  // not positive: printed as 0
  Run();
  // "Pile Structural Properties and Geometry" has 39 characters: column 41 - 19 = 22.
  EXPECT_EQ(report, "\n" + Rule + "\n" + Blanks(21) + "Pile Structural Properties and Geometry\n" + Rule + "\n\n" +
                        Value_Line("Number of pile sections defined ", Blanks(11) + "1") +
                        Value_Line("Total length of pile ", "      40.000 ft") +
                        Value_Line("Depth of ground surface below top of pile", "      0.0000 ft") + "\n" +
                        "Pile diameters used for p-y curve computations are defined using 2 points.\n\n"
                        "p-y curves are computed using pile diameter values interpolated with depth over \n"
                        "the length of the pile. A summary of values of pile diameter vs. depth follows.\n\n"
                        "            Depth Below           Pile    \n"
                        "Point        Pile Head          Diameter  \n"
                        " No.            feet             inches   \n"
                        "-----      -------------     -------------\n"
                        "  1" + Blanks(8) + "     0.000" + Blanks(5) + "      36.0000\n"
                        "  2" + Blanks(8) + "    40.000" + Blanks(5) + "      36.0000\n"
                        "\n\nInput Structural Properties for Pile Sections:\n" + std::string(46, '-') + "\n"
                        "\nPile Section No. 1:\n\n"
                        "   Section 1 is a round drilled shaft, bored pile, or CIDH pile\n" +
                        // Write_Real_Value 12 wide: 40 and 36 with 6 decimals, zero with 4.
                        Value_Line("   Length of section", "   40.000000 ft") + Value_Line("   Shaft Diameter", "   36.000000 in") +
                        Value_Line("   Shear capacity of section", "      0.0000 lbs") + "\n\n\n");
  // No error is raised, and the section counter is left one past the only section.
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Run_Status.i_CurrentSection, 2);
}

// All cases mutate the same record and rerun the echo, so each check sees only the latest report.
TEST_F(Structural_Echo, Section_Kinds_With_Their_Particular_Lines) {
  Section_Record& r = Section_Records[1];
  r.SectionWidth = 12.0;
  r.SectionDepth = 10.0;
  r.ShearCapacity = 1000.0;
  struct Case {
    int32_t type, aisc;
    const char* expected;
    const char* absent;
  };
  // The expected lines tie each type code to its text; type 15 prints SectionWidth (12) as its
  // width while type 16 prints SectionDepth (10), type 17 with an AISC code prints no width, and
  // the micropile prints no shear capacity.
  const Case cases[] = {
      {14, 0, "   Section type                                        = Micropile\n", "Shear capacity"},
      {16, 0, "   Section 1 is a H weak axis steel pile\n", nullptr},
      {15, 0, "   Pile width                                          =    12.000000 in\n", nullptr},
      {16, 0, "   Pile width                                          =    10.000000 in\n", nullptr},
      {17, 12, "   Section 1 is a AISC pipe steel pile\n", "Pile width"},
      {18, 12, "   Pile diameter                                       =    36.000000 in\n", nullptr},
      {18, 0, "   Shear capacity of section                           =  1000.000000 lbs\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    r.SectionType = c.type;
    r.AISCTypeCode = c.aisc;
    Run();
    EXPECT_NE(report.find(c.expected), std::string::npos) << report;
    // The absence check runs only for cases that name a text.
    if (c.absent) { EXPECT_EQ(report.find(c.absent), std::string::npos); }
  }
}

TEST_F(Structural_Echo, Moment_Curvature_Curves_Are_Completed_And_Elastic_Perfectly_Plastic_Recognised) {
  Section_Record& r = Section_Records[1];
  r.SectionType = 13;
  r.b_UserMomentCurvature = true;
  r.i_NumUserThrusts = 2;
  // Two thrust curves of three points each; point 1 keeps its rebuilt moment and curvature, and
  // every EI starts at -1 so the echo must fill it in.
  for (int32_t t = 1; t <= 2; ++t) {
    r.i_NumUserPoints[t] = 3;
    // Points 2 and 3 of each curve carry the same moment, 1000 for curve 1 and 2000 for curve 2,
    // which gives the flat top the flag test expects.
    r.UserMoment(2, t) = r.UserMoment(3, t) = 1000.0 * t;
    r.UserCurvature(2, t) = 0.001;
    r.UserCurvature(3, t) = 0.01;
    r.UserEI(1, t) = r.UserEI(2, t) = r.UserEI(3, t) = -1.0;
  }
  Run();
  // EI = M / curvature; the first point, of no curvature, takes the EI of the second.
  EXPECT_DOUBLE_EQ(r.UserEI(2, 1), 1.0e6);
  // 2000 / 0.01 = 2e5 for point 3 of curve 2.
  EXPECT_DOUBLE_EQ(r.UserEI(3, 2), 2.0e5);
  // Point 1 of curve 2 copies point 2: 2000 / 0.001 = 2e6.
  EXPECT_DOUBLE_EQ(r.UserEI(1, 2), 2.0e6);
  EXPECT_TRUE(r.b_ElasticPerfectlyPlastic);
  // The point count is right-aligned in 15 columns after the caption.
  EXPECT_NE(report.find(Value_Line("   Number of Moment-vs.-Curvature Points on Curve 2", Blanks(14) + "3")), std::string::npos);
  // Row: 3 blanks, point in 4, 7 blanks, moment, EI and curvature in 20 columns with 5 blanks between.
  // Write_Real_Value 20 wide: 1000 and 0.001 with 14 decimals, 1e6 without decimals.
  EXPECT_NE(report.find(Blanks(3) + "   2" + Blanks(7) + " 1000.00000000000000" + Blanks(5) + "            1000000." + Blanks(5) +
                        "    0.00100000000000\n"),
            std::string::npos);
  // A curve whose two moments differ is not elastic-perfectly-plastic.
  r.UserMoment(3, 2) = 2500.0;
  // With moments 2000 and 2500 the top of curve 2 is no longer flat.
  Run();
  EXPECT_FALSE(r.b_ElasticPerfectlyPlastic);
  // Moment-EI input never is; a point without stiffness gets no curvature instead of a non-number.
  r.b_UserMomentCurvature = false;
  r.b_UserMomentEI = true;
  // Switching to moment-EI input makes the echo derive curvature as moment over EI, and a zero EI
  // must yield a zero curvature.
  r.UserEI(2, 1) = 0.0;
  Run();
  EXPECT_FALSE(r.b_ElasticPerfectlyPlastic);
  EXPECT_DOUBLE_EQ(r.UserCurvature(2, 1), 0.0);
  EXPECT_DOUBLE_EQ(r.UserCurvature(3, 2), 0.01);  // back from the EI completed by the previous run
}

// The elastic section with a circular shape sets the flag and prints shear lines for both ends of
// the section.
TEST_F(Structural_Echo, Elastic_Plastic_Section_Sets_The_Flag_And_Prints_Both_Shear_Lines) {
  Section_Record& r = Section_Records[1];
  r.SectionType = 12;
  r.ElasticShape = 2;
  r.ElasticModulus = 29.0e6;
  r.MomentOfInertiaTop = r.MomentOfInertiaBottom = 1000.0;
  r.ShearCapacity = 0.0;
  r.ShearCapacityBottom = 500.0;
  Run();
  EXPECT_TRUE(r.b_ElasticPerfectlyPlastic);
  EXPECT_NE(report.find("   Cross-sectional Shape" + Blanks(31) + "=        Circular\n"), std::string::npos);
  // E I = 2.9e10 lbs-in^2 in exponent form.
  EXPECT_NE(report.find(Value_Line("   Top Elastic Bending Stiffness", "  0.2900E+11 lbs-in^2")), std::string::npos);
  EXPECT_NE(report.find(Value_Line("   Shear Capacity at top of section", "      0.0000 lbs") +
                        Value_Line("   Shear Capacity at bottom of section", "      0.0000 lbs")),
            std::string::npos);
  // This section echo has no top section depth line.
  EXPECT_EQ(report.find("Top Section Depth"), std::string::npos);
}

// In SI the station table header reads millimeters and 0.9144 m prints as 914.40, while the
// section block keeps metres, 0.914400 m.
TEST_F(Structural_Echo, SI_Diameters_In_Millimetres) {
  Run_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 0.9144;
  Section_Records[1].SectionType = 4;
  Section_Records[1].PileDiameter = 0.9144;
  Run();
  EXPECT_NE(report.find("               meters         millimeters \n"), std::string::npos);
  EXPECT_NE(report.find("  1" + Blanks(8) + "     0.000" + Blanks(5) + "       914.40\n"), std::string::npos);
  EXPECT_NE(report.find(Value_Line("   Pile diameter", "    0.914400 m")), std::string::npos);
}

// Two sections and four stations with a zero width at station 3: the error block is written after
// both section blocks and copied to the message file.
TEST_F(Structural_Echo, Zero_Diameter_Is_Error_27_After_All_Blocks) {
  Section_Control.i_Number_of_Sections = 2;
  Section_Records[1].SectionType = 1;
  Section_Records[2].SectionType = 4;
  Pile_Station_Table.NumStations = 4;
  Pile_Station_Table.StationWidth[3] = 0.0;
  Pile_Station_Table.StationWidth[4] = 24.0;
  Run();
  const std::string block = "\n**** Input Data Error No. 27 ****\n\n"
                            "Problem:  Zero values for one of the following values were entered for \n"
                            "          one or more values of pile diameter.\n\n"
                            "Solution: NONE of these values may be zero. Correct the pile property \n"
                            "          data in your input data.\n\n";
  EXPECT_EQ(messages, block);
  // Finding the block and comparing positions proves the section 2 text comes before the error.
  const std::size_t at = report.find(block);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(report.find("   Section 2 is a steel pipe pile"), at);
  // The test expects ErrorStatus 127; TearDown clears it afterwards.
  EXPECT_EQ(Run_Status.ErrorStatus, 127);
}

}  // namespace
