// Echo of the input data: order of the sections, the sections written by the driver itself, and the
// checks of the input as a whole.
#include <gtest/gtest.h>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/shared_table.h"
#include "engine/state/soil.h"
#include "engine/state/analysis_controls.h"
#include "report/report.h"
#include "report/report_clock.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Fixed time handed to Set_Calendar_Clock, so the date section of the echo does not depend on when
// the test runs.
Calendar_Time Fixed_Date() { return {2024, 6, 30, 14, 7, 9}; }

// Each test starts from the sound lateral-load input built in SetUp, changes a few fields, calls
// Echo and then inspects the captured report and message texts.
class Input_Echo : public ::testing::Test {
 protected:
  // Text of the report and message files from the last Echo call; each call overwrites both.
  std::string report, messages;

  void SetUp() override {
    // The state a call of LGO starts from: every shared table as freshly loaded, whatever the tests
    // before left in them (a p-y output depth, a load case, a section, ...).
    Reset_All_Shared_Tables();
    // The fixed clock is installed here and cleared in TearDown, so the date output is
    // reproducible and no clock is left installed after the test.
    Set_Calendar_Clock(&Fixed_Date);
    // A sound US customary lateral-load run: one section, one layer below the tip.
    Run_Options.IUNITS = 1;
    // Analysis type 3 echoes the slope and loading sections. Type 2 skips them and also skips the
    // pile-length check, as Analysis_Of_Bending_Properties_Only_Skips_The_Rest shows.
    Run_Options.i_Analysis_Type = 3;
    Run_Options.ConvergenceTolerance = 1e-5;
    Set_Unit_Labels(1);
    // Two stations is the smallest count the station check accepts (2 to 40). Indexing starts at
    // 1, so the widths go in slots 1 and 2.
    Pile_Station_Table.NumStations = 2;
    Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 36.0;
    // The tip at 40 lies above the bottom of the lowest layer at 50, so error 118 is not raised.
    // Pile_Tip_Against_The_Bottom_Of_The_Soil shows that a tip exactly at 50 also passes.
    Pile_Geometry.PileLength = 40.0;
    Soil_Layer_Table.i_Number_of_Layers = 2;
    Soil_Layer_Table.XLayerBottom[1] = 10.0;
    Soil_Layer_Table.XLayerBottom[2] = 50.0;
    // Sound_Input_Passes_Every_Check looks for this text after the Problem Title heading.
    Problem_Title.TitleLines[1].Assign("Pier 4, north shaft");
  }
  void TearDown() override {
    Set_Calendar_Clock(nullptr);
    // Rebuilding Run_Status keeps an error status set by a failing-input test from carrying into
    // the next test.
    Rebuild_In_Place(Run_Status);
  }
  void Echo() {
    // Capture_Run_Files runs the echo and returns what it wrote to each file; only the report and
    // message texts are kept here.
    const Run_Files_Text files = Capture_Run_Files([] { Write_Input_Data_Echo(); });
    report = files.report;
    messages = files.messages;
  }
  // Completion is judged by the closing message. The tests show it is missing after errors 117,
  // 118 and 22, but still written when only error 28 (status 128) is raised.
  bool Completed() const { return messages.find("Output of input data completed\n") != std::string::npos; }
  // Returns the position of the text in the report, or npos; the ordering test compares these
  // positions.
  std::size_t At(const std::string& text) const { return report.find(text); }
};

// Checks that a sound input gives no error status and that the sections appear in their fixed
// order.
TEST_F(Input_Echo, Sound_Input_Passes_Every_Check) {
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  // The begin message must open the message file: 28 characters, including its two newlines.
  EXPECT_EQ(messages.substr(0, 28), "Output of input data begun\n\n");
  EXPECT_TRUE(Completed());
  // Title, date, problem title, options, then the slope section and the static loading section.
  std::size_t files = At("Files Used for Analysis"), date = At("Date and Time of Analysis"),
              title = At("Problem Title"), options = At("Program Options and Settings"),
              slope = At("Ground Slope and Pile Batter Angles"), loading = At("Static Loading Type");
  // Only the last heading is asserted to be found. Any earlier heading that is missing would give
  // npos, which is larger than every real position, and so fail one of the comparisons below.
  ASSERT_NE(loading, std::string::npos);
  EXPECT_LT(files, date);
  EXPECT_LT(date, title);
  EXPECT_LT(title, options);
  EXPECT_LT(options, slope);
  EXPECT_LT(slope, loading);
  // The title is matched together with its heading and the seven newlines that follow it, so the
  // spacing is pinned as well.
  EXPECT_NE(At(Heading("Problem Title") + "Pier 4, north shaft\n\n\n\n\n\n\n"), std::string::npos);
  EXPECT_NE(At(Heading("Static Loading Type") +
               "Static loading criteria were used when computing p-y curves for all analyses.\n\n\n"),
            std::string::npos);
  // With b_CyclicLoading left false, only the static loading section appears.
  EXPECT_EQ(At("Cyclic Loading Type"), std::string::npos);
}

TEST_F(Input_Echo, Slope_And_Batter_In_Degrees_And_Radians) {
  // 0.1 rad times 180/pi is 5.729578 degrees, which prints to three decimals as 5.730. The radian
  // value goes on the next line under a blank label.
  Pile_Geometry.GroundSlopeAngle = 0.1;  // 5.729578 degrees
  Pile_Geometry.BatterAngle = -0.25;     // -14.323945 degrees
  Echo();
  EXPECT_NE(At(Heading("Ground Slope and Pile Batter Angles") + Value_Line("Ground Slope Angle", "       5.730 degrees") +
               Value_Line("", "       0.100 radians") + "\n" + Value_Line("Pile Batter Angle", "     -14.324 degrees") +
               Value_Line("", "      -0.250 radians") + "\n\n"),
            std::string::npos);
}

// In type 2, the options section is still echoed, but the slope and loading sections are not.
TEST_F(Input_Echo, Analysis_Of_Bending_Properties_Only_Skips_The_Rest) {
  Run_Options.i_Analysis_Type = 2;
  // 99 exceeds the 50 at the bottom of the lowest layer, so a zero status here shows the
  // soil-depth check is skipped for this analysis type.
  Pile_Geometry.PileLength = 99.0;  // deeper than the soil: not checked in this analysis
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Completed());
  EXPECT_NE(At("Program Options and Settings"), std::string::npos);
  EXPECT_EQ(At("Ground Slope and Pile Batter Angles"), std::string::npos);
  EXPECT_EQ(At("Static Loading Type"), std::string::npos);
}

TEST_F(Input_Echo, Station_Counts) {
  struct Case {
    int32_t stations;
    int32_t status;
  };
  // All 40 width slots are filled so the 40-station case reads defined values; only the station
  // count is under test.
  for (long i = 1; i <= 40; ++i) Pile_Station_Table.StationWidth[i] = 24.0;
  // Tests both edges of the accepted range 2 to 40: 41 and 0 each give status 117. Zero comes
  // last, so messages holds its text for the check below.
  for (Case c : {Case{2, 0}, Case{40, 0}, Case{41, 117}, Case{0, 117}}) {
    SCOPED_TRACE(c.stations);
    // Cleared each time because the status is otherwise kept from one Echo to the next within a
    // test.
    Run_Status.ErrorStatus = 0;
    Pile_Station_Table.NumStations = c.stations;
    Echo();
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_EQ(Completed(), c.status == 0);
  }
  // messages holds only the output of the last case, zero stations.
  EXPECT_NE(messages.find("\n\n**** Input Data Error No. 17 ****\n\nThe number of points to define the pile "
                          "properties is 2 to 40, not the input value of 0\n\n"),
            std::string::npos);
}

TEST_F(Input_Echo, One_Station_Asks_For_The_Tip_Properties_In_Both_Files) {
  // One station is out of range as well, and the message adds a request for the tip properties.
  // The same block goes to both the message file and the report.
  Pile_Station_Table.NumStations = 1;
  Echo();
  const std::string block =
      "\n\n**** Input Data Error No. 17 ****\n\nThe number of points to define the pile properties is 2 to 40, "
      "not the input value of 1\n\nThe number of input values for pile diameter = 1 \n"
      "Please add the properties for the tip of the pile.\n\n";
  EXPECT_NE(messages.find(block), std::string::npos);
  // The report then adds the premature-end line, which names the error as INP00017 while
  // Run_Status holds 117.
  EXPECT_NE(report.find(block + "\n\nTavri ended prematurely due to input error number INP00017\n"), std::string::npos);
  EXPECT_EQ(Run_Status.ErrorStatus, 117);
}

TEST_F(Input_Echo, Pile_Tip_Against_The_Bottom_Of_The_Soil) {
  // The comparison is strict. A tip equal to the layer bottom passes; a tip 0.5 deeper, at 50.5,
  // gives error 118 and the echo does not complete.
  Pile_Geometry.PileLength = 50.0;  // exactly at the bottom: passes
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  Pile_Geometry.PileLength = 50.5;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 118);
  EXPECT_FALSE(Completed());
  EXPECT_NE(messages.find("**** Input Data Error No. 18 ****\n\n"
                          "Problem: The depth at the bottom of the lowermost soil layer is   0.5000E+02\n"
                          "         This depth is higher than the tip of the pile at   0.5050E+02.\n"
                          "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n"),
            std::string::npos);
}

TEST_F(Input_Echo, No_Soil_Layer_Is_Short_Of_Any_Pile) {
  // With no layers defined, error 118 is raised even for the 40-unit pile from SetUp.
  Soil_Layer_Table.i_Number_of_Layers = 0;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 118);
}

TEST_F(Input_Echo, Unit_Weight_Profile_Must_Start_At_The_Ground_Surface) {
  // The ground surface is at 2. A first unit-weight depth below it (3.5) gives error 119; one
  // above it (1.25) gives error 120.
  Pile_Geometry.XGroundSurface = 2.0;
  Soil_Property_Profile.XUnitWeightProfile[1] = 3.5;  // below the ground surface
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 119);
  EXPECT_NE(messages.find("**** Input Data Error No. 19 ****\n\n"
                          "The depth of the first point of the data for effective unit\n"
                          "is located at       3.5000 below the top of the pile.\n"
                          "The ground surface is located at       2.0000.\n"
                          "The first point for the effective unit weight should be located\n"
                          "at the same elevation as the ground surface.\n\n"),
            std::string::npos);
  // Cleared so the second Echo's status reflects only the new input.
  Run_Status.ErrorStatus = 0;
  Soil_Property_Profile.XUnitWeightProfile[1] = 1.25;  // above it
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 120);
  EXPECT_NE(messages.find("**** Input Data Error No. 20 ****\n\n"
                          "Problem:  The first depth of the soil profile is located at 1.2500\n"
                          "          below the top of the pile.\n"
                          "          The ground surface is elevation is located at 2.0000.\n"),
            std::string::npos);
}

TEST_F(Input_Echo, P_Multipliers_Must_Not_Start_Above_The_Ground) {
  // Multipliers starting at depth 0 pass with the SetUp ground surface and are echoed as a
  // two-point table. Moving the ground surface to 1 leaves the first multiplier depth above the
  // ground, which gives status 121.
  Option_Flags.UsePYModifiers = true;
  PY_Modifier_Table.NumPYModifierPoints = 2;
  PY_Modifier_Table.PYModifierDepth[1] = 0.0;
  PY_Modifier_Table.PYModifierDepth[2] = 20.0;
  PY_Modifier_Table.PMultiplier[1] = PY_Modifier_Table.PMultiplier[2] = 0.8;
  PY_Modifier_Table.YMultiplier[1] = PY_Modifier_Table.YMultiplier[2] = 1.0;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NE(At(Heading("p-y Modification Factors for Group Action") +
               "Distribution of p-y modifiers with depth defined using 2 points\n\n"
               "Point      Depth X         p-mult         y-mult\n"
               " No.          ft\n"
               "-----     ----------     ----------     ----------\n"
               "  1            0.000         0.8000         1.0000\n"
               "  2           20.000         0.8000         1.0000\n\n\n\n"),
            std::string::npos);
  // A ground surface below the first multiplier depth: the table starts above the ground.
  Pile_Geometry.XGroundSurface = 1.0;
  // Keeps the first unit-weight depth level with the ground surface, as the checks for errors 119
  // and 120 require, so the status reached is 121.
  Soil_Property_Profile.XUnitWeightProfile[1] = 1.0;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 121);
}

// One cycle is below the range of 2 to 5000. Error 28 is written inside the cyclic section of the
// report, then error 22 follows, sets status 122 and stops completion.
TEST_F(Input_Echo, Cyclic_Loading_With_One_Cycle_Ends_On_Error_22_After_The_Whole_Echo) {
  Option_Flags.b_CyclicLoading = true;
  Run_Options.NumCycles = 1.0;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 122);
  const std::string block28 =
      "\n\n**** Input Data Error No. 28 ****\n\n"
      "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
      "are outside the valid range of 2 to 5,000.\n\n"
      "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
      "or specify static loading.\nNumber of cycles of loading = 1\n\n\n";
  EXPECT_NE(At(Heading("Cyclic Loading Type") +
               "Cyclic loading criteria were used for computation of p-y curves for all analyses.\n\n"
               "Number of cycles of loading = 1\n\n" + block28),
            std::string::npos);
  // Error 28 is written during the echo, and error 22 only after it.
  EXPECT_LT(messages.find("Error No. 28"), messages.find("Error No. 22"));
  EXPECT_NE(messages.find("**** Input Data Error No. 22 ****\n\n"
                          "Loading was specified as cyclic, but the number of cycles of \n"
                          "loading was specified as            1 (must range from 2 to 5000).\n\n"),
            std::string::npos);
  EXPECT_FALSE(Completed());
}

TEST_F(Input_Echo, Too_Many_Cycles_Leaves_Error_28_And_Completes) {
  Option_Flags.b_CyclicLoading = true;
  // 6000 cycles is above the range. Only error 28 is raised, the status is 128, and the echo still
  // completes.
  Run_Options.NumCycles = 6000.0;
  Echo();
  EXPECT_EQ(Run_Status.ErrorStatus, 128);
  EXPECT_TRUE(Completed());
}

TEST_F(Input_Echo, Soil_Movements_Common_Profile_First) {
  // With both flags on and one load case, slot 0 of the movement profiles holds the profile for
  // all cases and slot 1 holds the one for load case 1. The echo writes the common profile first.
  Option_Flags.UseSoilMovementONE = Option_Flags.UseSoilMovementALL = true;
  Load_Case_Table.i_NumLoadCases = 1;
  Soil_Movement_Profiles_Type& s = Soil_Movement_Profiles;
  s.NumSoilMovementPoints[0] = 2;
  s.SoilMovementDepth(1, 0) = 0.0;
  s.SoilMovementDepth(2, 0) = 10.0;
  s.SoilMovement(1, 0) = 1.5;
  s.SoilMovement(2, 0) = 0.0;
  s.NumSoilMovementPoints[1] = 1;
  s.SoilMovementDepth(1, 1) = 4.0;
  s.SoilMovement(1, 1) = -0.25;
  Echo();
  // Column head shared by both movement tables in the expected text.
  const std::string head = "Point       Depth X     Soil Movement\n No." + Blanks(11) + "ft" + Blanks(13) + "in\n"
                           "-----     ----------    -------------\n";
  EXPECT_NE(At(Heading("Lateral Soil Movements Applied to All Load Cases") +
               "Profile of soil movement with depth defined using 2 points\n\n" + head +
               "  1          0.00000        1.50000\n"
               "  2         10.00000        0.00000\n\n\n\n" +
               Heading("Lateral Soil Movements Applied to Individual Load Cases") +
               "Profile of soil movement with depth for load case 1 defined using 1 points\n\n" + head +
               "  1          4.00000       -0.25000\n\n\n"),
            std::string::npos);
}

TEST_F(Input_Echo, Stiffness_Pushover_And_Side_Resistance_Sections) {
  Option_Flags.ComputeKmatrix = Option_Flags.ComputePushover = Option_Flags.UseSideResistanceMoment = true;
  // Method 2 echoes the user's maximum displacement and rotation, and distribution 1 prints as
  // arithmetic.
  Stiffness_Matrix_Controls.i_KmatrixMethod = 2;
  Stiffness_Matrix_Controls.KmatrixMaxDisplacement = 0.5;
  Stiffness_Matrix_Controls.KmatrixMaxRotation = 0.001;
  Stiffness_Matrix_Controls.i_NumKmatrixPoints = 10;
  Stiffness_Matrix_Controls.i_KmatrixDistribution = 1;
  // Fixity 2 prints as free and fixed head. The two user displacements are echoed from slots 1 and
  // 2 with six decimals.
  Pushover_Controls.i_PushoverFixity = 2;
  Pushover_Controls.i_PushoverDistribution = 2;
  Pushover_Controls.i_NumPushoverSteps = 2;
  Pushover_Controls.PushoverUserDisplacement[1] = 0.25;
  Pushover_Controls.PushoverUserDisplacement[2] = 1.5;
  // One side-resistance point: depth 120 in and resistance 12.5 psi.
  Side_Resistance_Table.NumSideResistancePoints = 1;
  Side_Resistance_Table.SideResistanceDepth[1] = 120.0;
  Side_Resistance_Table.SideResistance[1] = 12.5;
  Echo();
  // Write_Real_Value in 12 columns: 0.5 with 6 decimals, 0.001 with 7 decimals.
  EXPECT_NE(At(Heading("Control Data for Pile-head Stiffness Computations") +
               "  Computation Method 2 - Use user-specified maximum pile-head displacements\n" +
               Value_Line("  - Maximum pile-head displacement", "    0.500000 in") +
               Value_Line("  - Maximum pile-head rotation    ", "   0.0010000 radians") + "\n" +
               Value_Line("  Number of K-matrix points to generate", Blanks(10) + "10") +
               Value_Line("  Point distribution method", "arithmetic distribution") + "\n\n\n"),
            std::string::npos);
  EXPECT_NE(At(Heading("Control Data for Pushover Analysis") + Value_Line("Pile-head fixity condition", "free and fixed head") +
               "\n  Number of user-defined pushover displacement values = 2\n\n"
               "     Point          Displacement\n      No." + Blanks(16) + "in\n"
               "  ------------      ------------\n" +
               Blanks(8) + "1" + Blanks(11) + "    0.250000\n" + Blanks(8) + "2" + Blanks(11) + "    1.500000\n\n\n\n"),
            std::string::npos);
  // In this table the depth is written with six decimals and the resistance with three.
  EXPECT_NE(At(Heading("Side Resistance Data along Pile") + "Point       Depth        Side Resistance\n No." + Blanks(10) +
               "in" + Blanks(18) + "psi\n-----     ------------     ---------------\n"
               "   1" + Blanks(2) + "   120.000000" + Blanks(8) + "      12.500\n"),
            std::string::npos);
}

TEST_F(Input_Echo, Decimal_Comma_In_The_Echo) {
  Pile_Geometry.GroundSlopeAngle = 0.1;
  // The second argument makes the capture use a comma as the decimal separator, so 5.730 is
  // written as 5,730.
  const Run_Files_Text files = Capture_Run_Files([] { Write_Input_Data_Echo(); }, ',');
  report = files.report;
  messages = files.messages;
  // Only the slope value line is checked; its columns match the point-separator layout.
  EXPECT_NE(At(Value_Line("Ground Slope Angle", "       5,730 degrees")), std::string::npos);
}

}  // namespace
