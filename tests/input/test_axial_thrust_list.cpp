// The axial thrust list: load-case thrusts, pushover thrust and buckling loads, in kips or kN,
// ascending, each value once, never more than 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "input/input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

std::vector<double> List() {
  std::vector<double> v;
  for (int32_t k = 1; k <= Axial_Thrust_List.i_NumThrustValues; ++k) v.push_back(Axial_Thrust_List.ThrustValues[k]);
  return v;
}

void Set_Cases(std::initializer_list<double> thrusts) {
  Load_Case_Table.i_NumLoadCases = static_cast<int32_t>(thrusts.size());
  int32_t j = 0;
  for (double t : thrusts) Load_Case_Table.AxialThrust[++j] = t;
}

TEST(Axial_Thrust_List, Load_Cases_In_Kips_Sorted_And_Unique) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = 1;
  Set_Cases({50000, 0, 100000, 50000});
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{0, 50, 100}));
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[4], 0.0);

  Option_Flags.ComputePushover = true;
  Pushover_Controls.PushoverAxialThrust = 75000;
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{0, 50, 75, 100}));
}

TEST(Axial_Thrust_List, SI_Values_Are_Not_Scaled_And_EI_Only_Option_1_Keeps_Kips) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = 2;
  Set_Cases({300, -20});
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{-20, 300}));

  Run_Options.IUNITS = 1;
  Run_Options.i_Analysis_Type = i_EI_Only_Code;
  Run_Options.i_AxialThrustOption = 1;
  Set_Cases({100, 200});
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{100, 200}));
  Run_Options.i_AxialThrustOption = 2;  // loads in lbs
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{0.1, 0.2}));
}

TEST(Axial_Thrust_List, Buckling_Loads_Join_The_Load_Cases) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = 1;
  Set_Cases({10000, 25000});
  Option_Flags.ComputePileBuckling = true;
  Buckling_Controls.i_NumBucklingLoads = 10;
  Buckling_Controls.BucklingMinLoad = 0;
  Buckling_Controls.BucklingMaxLoad = 90000;
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{0, 10, 20, 25, 30, 40, 50, 60, 70, 80, 90}));

  Buckling_Controls.i_NumBucklingLoads = 1;
  Buckling_Controls.BucklingMinLoad = 5000;
  Build_Axial_Thrust_List();
  EXPECT_EQ(List(), (std::vector<double>{5, 10, 25}));
}

TEST(Axial_Thrust_List, Buckling_Step_Keeps_The_List_Within_100) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = 2;
  Load_Case_Table.i_NumLoadCases = 60;
  for (int32_t j = 1; j <= 60; ++j) Load_Case_Table.AxialThrust[j] = -j;  // 60 distinct values below the range
  Option_Flags.ComputePileBuckling = true;
  Buckling_Controls.i_NumBucklingLoads = 80;
  Buckling_Controls.BucklingMinLoad = 0;
  Buckling_Controls.BucklingMaxLoad = 79;
  Build_Axial_Thrust_List();
  // Step 80 div 40 = 2: loads 0, 2, ..., 78; the largest load 79 is not reached.
  ASSERT_EQ(Axial_Thrust_List.i_NumThrustValues, 100);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[61], 0.0);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[62], 2.0);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[100], 78.0);

  // 101 loads into an empty list: the plain step 1 would give 101 values; step 2 gives 51.
  Load_Case_Table.i_NumLoadCases = 0;
  Buckling_Controls.i_NumBucklingLoads = 101;
  Buckling_Controls.BucklingMaxLoad = 100;
  Build_Axial_Thrust_List();
  ASSERT_EQ(Axial_Thrust_List.i_NumThrustValues, 51);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[51], 100.0);

  // 90 loads after 60 values: 90 div 40 = 2 would still give 45 for 40 places; step 3 gives 30.
  Load_Case_Table.i_NumLoadCases = 60;
  Buckling_Controls.i_NumBucklingLoads = 90;
  Buckling_Controls.BucklingMaxLoad = 89;
  Build_Axial_Thrust_List();
  ASSERT_EQ(Axial_Thrust_List.i_NumThrustValues, 90);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[90], 87.0);
}

TEST(Axial_Thrust_List, Built_After_END_Only_Without_Interaction_And_LRFD) {
  // Without a pile section the list keeps what the axial thrust block left (cleared values).
  Read_Result r = Read_Input_Text("h\nOPTIONS\nUnits USCS\nEND OPTIONS\nAXIAL THRUST LOADS\n2\n1 100\n2 200\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Axial_Thrust_List.i_NumThrustValues, 0);
  EXPECT_EQ(Axial_Thrust_List.ThrustValues[1], 0.0);
}

}  // namespace

namespace {

TEST(Axial_Thrust_List, Built_After_END_From_Cases_Pushover_And_Buckling) {
  const std::string head = "h\nOPTIONS\nUnits USCS\nComputePushover YES\nComputePileBuckling YES\n";
  const std::string blocks =
      "END OPTIONS\nSECTIONS\n1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n"
      "Do not Compute ElastoPlastic Moment Curvature\n"
      "LOADING\n2\n1 1 1000 0 50000 0 1\n2 1 1000 0 0 0 1\n"
      "PILE PUSHOVER ANALYSIS  DATA\n0\n0\n10\n2.0\n0.01\n0\n75000\n"
      "DATA PILE BUCKLING ANALYSIS\n0\n4\n1000\n0\n0\n0\n0\n150000\nEND\n";
  Read_Result r = Read_Input_Text(head + blocks);
  ASSERT_EQ(r.status, 0) << r.report;
  // Cases 50 and 0 kips, pushover 75 kips, buckling 0, 50, 100, 150 kips.
  EXPECT_EQ(List(), (std::vector<double>{0, 50, 75, 100, 150}));

  // With interaction diagrams, or in an LRFD run, the list is not built here.
  r = Read_Input_Text(head + "ComputeInteraction YES\nAASHTO\n" + blocks);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Axial_Thrust_List.i_NumThrustValues, 0);
  r = Read_Input_Text(head + "UseLRFD YES\n" + blocks);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Axial_Thrust_List.i_NumThrustValues, 0);
}

}  // namespace
