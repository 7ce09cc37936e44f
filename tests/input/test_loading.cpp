// The LOADING and SOIL MOVEMENTS blocks: load cases, distributed-load and soil-movement profiles.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/loads.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each LOADING case line gives the case number, the load type, two load conditions, the axial
// thrust and the two switches A and B. The table is indexed from case 1, so index 0 is never
// checked.
TEST(Loading_Block, Cases_And_Their_Switches) {
  // The third case line separates its values by commas and writes exponents with both e and E, so
  // the reader is expected to take either separator and either exponent form.
  Read_Result r = Read_Input_Text(
      "h\nLOADING\n3\n1 1 1000.0 -5000.0 20000.0 0 1\n2 5 0.25 0.0 0.0 1 0\n3, 3, 2e3, 1.5E6, 100, 1, 1\nEND\n");
  // A refused read can leave the tables partly filled, so the test stops here and prints the
  // report instead of checking values left from before.
  ASSERT_EQ(r.status, 0) << r.report;
  // Load_Case_Table is global state that each Read_Input_Text call refills, so the reference shows
  // whatever the last read left.
  const Load_Case_Table_Type& lc = Load_Case_Table;
  EXPECT_EQ(lc.i_NumLoadCases, 3);
  EXPECT_EQ(lc.i_LoadType[1], 1);
  EXPECT_EQ(lc.LoadCondition1[1], 1000.0);
  EXPECT_EQ(lc.LoadCondition2[1], -5000.0);
  EXPECT_EQ(lc.AxialThrust[1], 20000.0);
  EXPECT_TRUE(lc.b_ComputeYtopVsLength[1]);   // A = 0
  EXPECT_TRUE(lc.b_RunAnalysis[1]);           // B = 1
  EXPECT_EQ(lc.i_LoadType[2], 5);
  EXPECT_EQ(lc.LoadCondition1[2], 0.25);
  // The two switches work in opposite senses: a 1 in A clears b_ComputeYtopVsLength, while a 1 in
  // B sets b_RunAnalysis.
  EXPECT_FALSE(lc.b_ComputeYtopVsLength[2]);  // A = 1
  EXPECT_FALSE(lc.b_RunAnalysis[2]);          // B = 0
  EXPECT_EQ(lc.i_LoadType[3], 3);
  EXPECT_EQ(lc.LoadCondition2[3], 1.5e6);
  EXPECT_TRUE(Contains(r.messages, "Reading pile head loading data\n"));
}

// Under UseDistributedLoading ONE, a single profile follows the case lines and is stored at
// profile index 0. It is a point count, then lines of point number, depth and intensity, with
// points indexed from 1.
TEST(Loading_Block, One_Distributed_Load_Profile_In_Inches_For_US_Customary) {
  Read_Result r = Read_Input_Text(
      "h\nOPTIONS\nUnits USCS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 0 0 0 0 1\n"
      "2\n1 0.0 10.0\n2 10.0 20.0\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  EXPECT_EQ(d.i_NumDistLoadPoints[0], 2);
  EXPECT_EQ(d.DistLoadDepth(2, 0), 120.0);  // 10 ft
  // Only the depth is scaled from feet to inches (10 × 12 = 120); the intensity is stored as read.
  EXPECT_EQ(d.DistLoadIntensity(2, 0), 20.0);

  // Under SI the same depth of 10.0 is stored unscaled; d still refers to the global profiles,
  // which this read refilled.
  r = Read_Input_Text("h\nOPTIONS\nUnits SI\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 0 0 0 0 1\n"
                      "2\n1 0.0 10.0\n2 10.0 20.0\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(d.DistLoadDepth(2, 0), 10.0);
}

// Under ALL, one profile follows for each load case and is stored at that case number, each as a
// count and its points.
TEST(Loading_Block, Zero_Count_Clears_Every_Profile_With_ONE_And_Two_Points_With_ALL) {
  // A first LOADING block fills profiles 1 and 2, the second (ONE, count 0) clears every profile.
  Read_Result r = Read_Input_Text(
      "h\nOPTIONS\nUnits SI\nUseDistributedLoading ALL\nEND OPTIONS\nLOADING\n2\n1 1 0 0 0 0 1\n2 1 0 0 0 0 1\n"
      "3\n1 1 1\n2 2 2\n3 3 3\n2\n1 4 4\n2 5 5\n"
      "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n1 1 0 0 0 0 1\n0\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  // The single count of 0 under ONE clears profile 0, and also the profiles 1 and 2 that the first
  // block filled under ALL.
  EXPECT_EQ(d.i_NumDistLoadPoints[0], 0);
  EXPECT_EQ(d.DistLoadDepth(3, 1), 0.0);
  EXPECT_EQ(d.DistLoadIntensity(2, 2), 0.0);

  // Here the second LOADING block stays under ALL and gives profile 1 a count of 0 and profile 2 a
  // single point at 6 ft.
  r = Read_Input_Text(
      "h\nOPTIONS\nUnits USCS\nUseDistributedLoading ALL\nEND OPTIONS\nLOADING\n2\n1 1 0 0 0 0 1\n2 1 0 0 0 0 1\n"
      "3\n1 1 1\n2 2 2\n3 3 3\n2\n1 4 4\n2 5 5\n"
      "LOADING\n2\n1 1 0 0 0 0 1\n2 1 0 0 0 0 1\n0\n1\n1 6 6\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  // A count of 0 under ALL zeroes points 1 and 2 of that profile, as the next two checks show.
  EXPECT_EQ(d.i_NumDistLoadPoints[1], 0);
  EXPECT_EQ(d.DistLoadDepth(1, 1), 0.0);
  EXPECT_EQ(d.DistLoadDepth(2, 1), 0.0);
  EXPECT_EQ(d.DistLoadDepth(3, 1), 36.0);  // the third point of the earlier reading stays (3 ft)
  EXPECT_EQ(d.i_NumDistLoadPoints[2], 1);
  // The new point is scaled to inches, 6 × 12 = 72. Point 2 keeps 5 × 12 = 60 because a count of 1
  // writes only point 1.
  EXPECT_EQ(d.DistLoadDepth(1, 2), 72.0);
  EXPECT_EQ(d.DistLoadDepth(2, 2), 60.0);  // kept from the first reading
}

// Soil movement profiles are read like distributed loads: a count, then lines of point number,
// depth and movement, with the single profile of ONE at index 0.
TEST(Soil_Movements_Block, One_Profile_In_Metres_For_SI) {
  Read_Result r = Read_Input_Text("h\nOPTIONS\nUnits SI\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n"
                                  "1 0.0 25.0\n2 5.0 0.0\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Soil_Movement_Profiles_Type& m = Soil_Movement_Profiles;
  EXPECT_EQ(m.NumSoilMovementPoints[0], 2);
  // The SI movement of 25 becomes 0.025. EXPECT_DOUBLE_EQ compares within a few units in the last
  // place because 0.025 has no exact binary value.
  EXPECT_DOUBLE_EQ(m.SoilMovement(1, 0), 0.025);  // 25 mm
  EXPECT_EQ(m.SoilMovementDepth(2, 0), 5.0);
  EXPECT_TRUE(Contains(r.messages, "Reading soil movement data\n"));

  r = Read_Input_Text("h\nOPTIONS\nUnits USCS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n"
                      "1 0.0 1.5\n2 5.0 0.0\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(m.SoilMovement(1, 0), 1.5);        // inches, as read
  EXPECT_EQ(m.SoilMovementDepth(2, 0), 5.0);   // feet until the unit conversion
}

// Under ALL, the number of profiles comes from the case count in force, here 2 from the AXIAL
// THRUST LOADS block, and each profile has its own point count.
TEST(Soil_Movements_Block, One_Profile_Per_Case_Of_The_Count_In_Force) {
  std::string points100;
  // Each generated line is point i at depth i.0 with a movement of 1.0, so point 100 lies at depth
  // 100.
  for (int i = 1; i <= 100; ++i) points100 += std::to_string(i) + " " + std::to_string(i) + ".0 1.0\n";
  Read_Result r = Read_Input_Text("h\nOPTIONS\nUnits USCS\nUseSoilMovement ALL\nEND OPTIONS\n"
                                  "AXIAL THRUST LOADS\n2\n1 0\n2 0\nSOIL MOVEMENTS\n2\n1 0 1\n2 5 0\n100\n" +
                                  points100 + "END\n");
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Soil_Movement_Profiles.NumSoilMovementPoints[1], 2);
  EXPECT_EQ(Soil_Movement_Profiles.NumSoilMovementPoints[2], 100);
  // Under USCS the depth stays in feet as read, so point 100 reads 100.0.
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovementDepth(100, 2), 100.0);
  EXPECT_TRUE(Contains(r.messages, "Reading multiple soil movement profile data\n"));

  // Without either option the block reads nothing.
  r = Read_Input_Text("h\nSOIL MOVEMENTS\nEND\n");
  // With neither UseSoilMovement option set, the END right after the keyword is not taken as a
  // count, and the read succeeds.
  EXPECT_EQ(r.status, 0);
}

}  // namespace
