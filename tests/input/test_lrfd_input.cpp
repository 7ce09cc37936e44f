// The LRFD blocks: load groups with distributed loads, combinations with their factors and names.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/lrfd_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each group line gives the group number, load type, horizontal force, moment, axial force and a
// count of distributed points. That many lines of point number, depth and load follow the group
// line.
TEST(LRFD_Blocks, Load_Groups_And_Distributed_Loads) {
  Read_Result r = Read_Input_Text("h\nLRFD LOADS\n2\n1 1 100.0 200.0 5000.0 0\n2 5 -30.0 0.0 0.0 2\n"
                                  "1 0.0 1.5\n2 20.0 0.5\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  EXPECT_EQ(g.i_NumLRFDLoads, 2);
  EXPECT_EQ(g.i_LRFDLoadType[1], 1);
  EXPECT_EQ(g.LRFDHorizForce[1], 100.0);
  EXPECT_EQ(g.LRFDMoment[1], 200.0);
  EXPECT_EQ(g.LRFDAxialForce[1], 5000.0);
  // Group 1 has a count of 0, so the line after it is read as group 2, not as a point.
  EXPECT_EQ(g.i_NumLRFDDistPoints[1], 0);
  EXPECT_EQ(g.i_LRFDLoadType[2], 5);
  EXPECT_EQ(g.LRFDHorizForce[2], -30.0);
  EXPECT_EQ(g.i_NumLRFDDistPoints[2], 2);
  // LRFDDistDepth and LRFDDistLoad take the point number first and the group number second.
  EXPECT_EQ(g.LRFDDistDepth(2, 2), 20.0);
  EXPECT_EQ(g.LRFDDistLoad(2, 2), 0.5);
  EXPECT_TRUE(Contains(r.messages, "Reading LRFD load data\n"));
}

// A block of 100 groups and a group of 100 points are both read. Point j lies at depth j, so point
// 100 of group 1 is at 100.0.
TEST(LRFD_Blocks, Limits_Of_Counts) {
  std::string groups = "h\nLRFD LOADS\n100\n";
  for (int k = 1; k <= 100; ++k) groups += std::to_string(k) + " 2 1 0 0 0\n";
  EXPECT_EQ(Read_Input_Text(groups + "END\n").status, 0);
  std::string points = "h\nLRFD LOADS\n1\n1 3 1 0 0 100\n";
  for (int j = 1; j <= 100; ++j) points += std::to_string(j) + " " + std::to_string(j) + " 1\n";
  ASSERT_EQ(Read_Input_Text(points + "END\n").status, 0);
  EXPECT_EQ(LRFD_Load_Groups.LRFDDistDepth(100, 1), 100.0);
}

// A combination line gives its number, 13 load factors, then the moment and shear resistance
// factors, which may stand on the following line. The next line is the combination name.
TEST(LRFD_Blocks, Combinations_With_Default_Resistance_Factors_And_Whole_Names) {
  Read_Result r = Read_Input_Text(
      "h\nLRFD FACTORS AND CASES\n2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0.85\nStrength I  \n"
      "2 0.9 0 1 0 0 0 0 0 0 0 0 0 0\n0 -1\n  Extreme Event\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  EXPECT_EQ(c.i_NumLRFDCombinations, 2);
  EXPECT_EQ(c.LRFDLoadFactors(1, 1), 1.25);
  EXPECT_EQ(c.LRFDLoadFactors(2, 1), 1.75);
  EXPECT_EQ(c.LRFDLoadFactors(13, 1), 0.5);
  EXPECT_EQ(c.MomentResistanceFactor[1], 0.9);
  EXPECT_EQ(c.ShearResistanceFactor[1], 0.85);
  // The name keeps its trailing blanks and is padded to 256 characters: the 10 characters of
  // "Strength I" and 246 blanks.
  EXPECT_EQ(c.CombinationName[1].View(), "Strength I" + std::string(246, ' '));
  EXPECT_EQ(c.LRFDLoadFactors(3, 2), 1.0);
  EXPECT_EQ(c.MomentResistanceFactor[2], 0.75);  // 0 stands for the default
  EXPECT_EQ(c.ShearResistanceFactor[2], 0.75);   // so does -1
  // Trimmed removes only trailing blanks here, so the two leading blanks of the name remain.
  EXPECT_EQ(c.CombinationName[2].Trimmed(), "  Extreme Event");
  EXPECT_TRUE(Contains(r.messages, "Reading LRFD load and resistance factor data \n"));
}

}  // namespace
