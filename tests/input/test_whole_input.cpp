// A whole input file with every block of the reader apart from sections and soil layers: the
// blocks are read in file order, each writes its progress line, and the tables hold the values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/analysis_controls.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Only the SECTIONS and SOIL LAYERS blocks are left out of the file. The expectations below are
// the values the reader stores in the global tables after one reading.
TEST(Whole_Input, Every_Reader_Block_In_One_File) {
  // The file is read from the input folder under TAVRI_TEST_DATA, so the test depends on that
  // macro naming the test data directory.
  const std::filesystem::path file = std::filesystem::path(TAVRI_TEST_DATA) / "input" / "all_reader_blocks.in";
  Read_Result r = Read_Input_Text(Read_File(file));
  // ASSERT stops the test on a refusal, because every check below reads the global tables the
  // reader fills; the report is printed to show why the input was refused.
  ASSERT_EQ(r.status, 0) << r.report;
  // The whole text is compared, so a block read out of file order fails, as does a progress line
  // written twice or left out. The last line keeps its blank before the line end.
  EXPECT_EQ(r.messages,
            "Input of data begun\nReading title data\nReading analysis options\nReading pile head loading data\n"
            "Reading soil movement data\nReading tip shear data\nReading tip moment data\n"
            "Reading Side Resistance Data\nReading pile batter and ground slope angles\nReading p-y multiplier data\n"
            "Reading p-y output depths and optional y-values data\nReading LRFD load data\n"
            "Reading LRFD load and resistance factor data \n");
  EXPECT_EQ(Problem_Title.TitleLines[1].Trimmed(), "Test pile for the input reader");
  EXPECT_EQ(Run_Options.NumCycles, 100.0);
  EXPECT_EQ(Pile_Geometry.NumberPileIncrements, 100);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
  EXPECT_EQ(Load_Case_Table.i_LoadType[2], 4);
  EXPECT_EQ(Distributed_Load_Profiles.DistLoadDepth(2, 0), 120.0);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovementDepth(2, 0), 20.0);
  EXPECT_EQ(Side_Resistance_Table.SideResistanceDepth[2], 360.0);
  // The expected value is 3 degrees in radians: 3 x pi / 180 = 0.052360, compared to within 1e-15.
  EXPECT_NEAR(Pile_Geometry.EffSlopeAngle, 3.0 * 3.141592653589793 / 180.0, 1e-15);
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 2);
  EXPECT_EQ(PY_Output_Depth_Table.Record[1].PYOutputDepth, 5.0);
  EXPECT_EQ(Stiffness_Matrix_Controls.i_NumKmatrixPoints, 10);
  EXPECT_EQ(Pushover_Controls.PushoverAxialThrust, 75000.0);
  EXPECT_EQ(Buckling_Controls.BucklingMaxLoad, 90000.0);
  EXPECT_EQ(LRFD_Load_Groups.i_NumLRFDLoads, 1);
  EXPECT_EQ(LRFD_Combinations.CombinationName[1].Trimmed(), "Strength I");
}

TEST(Whole_Input, Same_Input_Twice_Reads_The_Same) {
  const std::string input = "h\nOPTIONS\nUnits SI\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 25\n2 5 0\nEND\n";
  Read_Result a = Read_Input_Text(input);
  // The value from the first reading is kept. Reading the same text again into the same global
  // tables must not add progress lines and must not convert the SI movement a second time.
  const double first = Soil_Movement_Profiles.SoilMovement(1, 0);
  Read_Result b = Read_Input_Text(input);
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovement(1, 0), first);  // converted once per reading, not twice
}

}  // namespace
