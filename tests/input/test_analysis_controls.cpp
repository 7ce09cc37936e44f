// The control blocks of the stiffness matrix, pushover and buckling analyses: which lines each
// form reads, and the option switches that decide whether a block is read at all.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/analysis_controls.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

TEST(Special_Controls, Foundation_Stiffness_Reads_The_Maxima_Only_With_Method_2) {
  Read_Result r = Read_Input_Text("h\nFOUNDATION STIFFNESS\n2\n101\n1\n0.5\n0.01\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Stiffness_Matrix_Controls_Type& k = Stiffness_Matrix_Controls;
  EXPECT_EQ(k.i_KmatrixMethod, 2);
  EXPECT_EQ(k.i_NumKmatrixPoints, 101);  // accepted silently
  EXPECT_EQ(k.i_KmatrixDistribution, 1);
  EXPECT_EQ(k.KmatrixMaxDisplacement, 0.5);
  EXPECT_EQ(k.KmatrixMaxRotation, 0.01);
  EXPECT_FALSE(Contains(r.report, "INPUT ERROR"));

  r = Read_Input_Text("h\nFOUNDATION STIFFNESS\n1\n20\n0\nEND\n");  // three lines only
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(k.i_KmatrixMethod, 1);
  EXPECT_EQ(k.KmatrixMaxDisplacement, 0.0);
}

TEST(Special_Controls, Pushover_Lines_Follow_The_Distribution) {
  const char* options = "h\nOPTIONS\nComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS  DATA\n";
  // Distribution 2 with 4 steps: 3 + 4 + 1 lines.
  Read_Result r = Read_Input_Text(std::string(options) + "2\n2\n4\n0.1\n0.2\n0.4\n0.8\n50000\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Pushover_Controls_Type& p = Pushover_Controls;
  EXPECT_EQ(p.i_PushoverFixity, 2);
  EXPECT_EQ(p.i_PushoverDistribution, 2);
  EXPECT_EQ(p.i_NumPushoverSteps, 4);
  EXPECT_EQ(p.PushoverUserDisplacement[4], 0.8);
  EXPECT_EQ(p.PushoverAxialThrust, 50000.0);
  EXPECT_EQ(p.i_PushoverReverse, 0);
  // Distribution 0: 3 + 3 + 1 lines.
  r = Read_Input_Text(std::string(options) + "1\n0\n10\n2.0\n0.01\n1\n-100\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(p.PushoverMaxDeflection, 2.0);
  EXPECT_EQ(p.PushoverMinDeflection, 0.01);
  EXPECT_EQ(p.i_PushoverReverse, 1);
  EXPECT_EQ(p.PushoverAxialThrust, -100.0);
  // Distribution 3: 3 + 1 lines.
  r = Read_Input_Text(std::string(options) + "0\n3\n10\n777\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(p.PushoverAxialThrust, 777.0);
  // Without the option the block reads nothing and its first line reaches the keyword level.
  r = Read_Input_Text("h\nPILE PUSHOVER ANALYSIS  DATA\n0\nEND\n");
  EXPECT_EQ(r.status, 199);
}

TEST(Special_Controls, Buckling_Reads_Eight_Lines) {
  Read_Result r = Read_Input_Text("h\nOPTIONS\nComputePileBuckling YES\nEND OPTIONS\nDATA PILE BUCKLING ANALYSIS\n"
                                  "2\n10\n1000\n2000\n0.001\n5e6\n0\n90000\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Buckling_Controls_Type& b = Buckling_Controls;
  EXPECT_EQ(b.i_BucklingFixity, 2);
  EXPECT_EQ(b.i_NumBucklingLoads, 10);
  EXPECT_EQ(b.BucklingShear, 1000.0);
  EXPECT_EQ(b.BucklingMoment, 2000.0);
  EXPECT_EQ(b.BucklingSlope, 0.001);
  EXPECT_EQ(b.BucklingRotStiffness, 5e6);
  EXPECT_EQ(b.BucklingMinLoad, 0.0);
  EXPECT_EQ(b.BucklingMaxLoad, 90000.0);
}

}  // namespace
