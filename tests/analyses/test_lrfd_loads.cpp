// LRFD factored loads against hand sums, the batter transformation, the thrust list built from the
// factored axial loads, and the nodal distributed loads against exact integrals of the load profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "engine/output.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

struct Group {
  int32_t type;
  double h, m, v;
};

void Set_Groups(std::initializer_list<Group> groups) {
  LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  int32_t k = 0;
  for (const Group& x : groups) {
    ++k;
    g.i_LRFDLoadType[k] = x.type;
    g.LRFDHorizForce[k] = x.h;
    g.LRFDMoment[k] = x.m;
    g.LRFDAxialForce[k] = x.v;
  }
  g.i_NumLRFDLoads = k;
}

// Factors of combination i by load type, with the flexure and shear resistance factors.
void Set_Combination(int32_t i, std::initializer_list<std::pair<int32_t, double>> factors, double phi_m, double phi_v,
                     const char* name) {
  LRFD_Combinations_Type& c = LRFD_Combinations;
  for (const auto& [type, f] : factors) c.LRFDLoadFactors(type, i) = f;
  c.MomentResistanceFactor[i] = phi_m;
  c.ShearResistanceFactor[i] = phi_v;
  c.CombinationName[i].Assign(name);
  if (i > c.i_NumLRFDCombinations) c.i_NumLRFDCombinations = i;
}

// Dead 1000/20000/50000 and 200/5000/10000, live 500/0/20000, wind 3000/60000/0 (lbs, in-lbs).
// Combination 1: 1.25 DL + 1.75 LL (phi 0.9); 2: 0.9 DL + 1.4 W (phi 0.75); 3: as 1.
void Set_Up_Three_Combinations(int32_t iunits) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = iunits;
  Set_Unit_Labels(iunits);
  Set_Groups({{1, 1000, 20000, 50000}, {2, 500, 0, 20000}, {1, 200, 5000, 10000}, {5, 3000, 60000, 0}});
  Set_Combination(1, {{1, 1.25}, {2, 1.75}}, 0.9, 0.8, "Strength I");
  Set_Combination(2, {{1, 0.9}, {5, 1.4}}, 0.75, 0.75, "Strength III");
  Set_Combination(3, {{1, 1.25}, {2, 1.75}}, 0.9, 0.9, "Strength I again");
}

std::string Run_Factored_Loads() { return Capture_Report([] { Compute_LRFD_Factored_Loads(); }); }

}  // namespace

TEST(LRFD_Factored_Loads, Combinations_Are_Factor_Times_Type_Totals) {
  Set_Up_Three_Combinations(i_Units_USCS);
  const std::string report = Run_Factored_Loads();
  const LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  // Type totals: dead H 1200, M 25000, V 60000; live 500, 0, 20000; wind 3000, 60000, 0.
  EXPECT_DOUBLE_EQ(f.FactoredShear[1], 1.25 * 1200 + 1.75 * 500);
  EXPECT_DOUBLE_EQ(f.FactoredMoment[1], 1.25 * 25000);
  EXPECT_DOUBLE_EQ(f.FactoredAxialThrust[1], 1.25 * 60000 + 1.75 * 20000);
  EXPECT_DOUBLE_EQ(f.FactoredShear[2], 0.9 * 1200 + 1.4 * 3000);
  EXPECT_DOUBLE_EQ(f.FactoredMoment[2], 0.9 * 25000 + 1.4 * 60000);
  EXPECT_DOUBLE_EQ(f.FactoredAxialThrust[2], 0.9 * 60000);
  EXPECT_DOUBLE_EQ(f.FactoredAxialThrust[3], f.FactoredAxialThrust[1]);

  EXPECT_TRUE(Contains(report, "Dead Loads   (DL)       1200.00      25000.00      60000.00         2\n"));
  EXPECT_TRUE(Contains(report, "Factored Load =  1.25*DL + 1.75*LL \n"));
  EXPECT_TRUE(Contains(report, "Factored Load =  0.90*DL + 1.40*W  \n"));
  EXPECT_TRUE(Contains(report, "Factored Horizontal Force =                  2375.00 lbs\n"));
  EXPECT_TRUE(Contains(report, "Structural Resistance Factor for Flexure = 0.900\n"));
  // No batter: no transformation block.
  EXPECT_FALSE(Contains(report, "Transformed for Pile Batter"));
}

TEST(LRFD_Factored_Loads, Thrust_List_Is_The_Distinct_Factored_Thrusts_In_Kips) {
  Set_Up_Three_Combinations(i_Units_USCS);
  Axial_Thrust_List.i_NumThrustValues = 5;  // whatever the reader left is replaced
  for (long k = 1; k <= 5; ++k) Axial_Thrust_List.ThrustValues[k] = 1000.0 * k;
  const std::string report = Run_Factored_Loads();
  const LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  // Axial load / flexure factor: 110000 / 0.9 (twice) and 54000 / 0.75 = 72000 lbs.
  ASSERT_EQ(f.i_NumUniqueThrusts, 2);
  EXPECT_DOUBLE_EQ(f.UniqueFactoredThrusts[1], 72.0);
  EXPECT_NEAR(f.UniqueFactoredThrusts[2], 110000.0 / 0.9 / 1000.0, 1e-12);
  EXPECT_EQ(f.i_CombinationThrustIndex[1], 2);
  EXPECT_EQ(f.i_CombinationThrustIndex[2], 1);
  EXPECT_EQ(f.i_CombinationThrustIndex[3], 2);
  ASSERT_EQ(Axial_Thrust_List.i_NumThrustValues, 2);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.ThrustValues[1], 72.0);
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.ThrustValues[3], 0.0);  // the stale value is gone
  // The printed list is in pounds.
  EXPECT_TRUE(Contains(report, "Number of Unique Axial Thrust Values = 2\n"));
  EXPECT_TRUE(Contains(report, "   1       72000.000\n"));
}

TEST(LRFD_Factored_Loads, SI_Thrusts_Stay_In_kN_And_Totals_Header_Reads_kN_M) {
  Set_Up_Three_Combinations(i_Units_SI);
  const std::string report = Run_Factored_Loads();
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.ThrustValues[1], 72000.0);
  EXPECT_TRUE(Contains(report, "      Type              kN           kN-M           kN           Loads   \n"));
  EXPECT_TRUE(Contains(report, "Factored Moment           =                 31250.00 kN-m\n"));
}

TEST(LRFD_Factored_Loads, Battered_Pile_Turns_Forces_Into_Shear_And_Axial_Load) {
  Set_Up_Three_Combinations(i_Units_USCS);
  const double b = 10.0 * 3.141592653589793 / 180.0;
  Pile_Geometry.BatterAngle = b;
  const std::string report = Run_Factored_Loads();
  const LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  const double h = 2375.0, v = 110000.0;
  EXPECT_NEAR(f.FactoredShear[1], std::cos(b) * h + std::sin(b) * v, 1e-8);
  EXPECT_NEAR(f.FactoredAxialThrust[1], -std::sin(b) * h + std::cos(b) * v, 1e-8);
  EXPECT_DOUBLE_EQ(f.FactoredMoment[1], 31250.0);  // the moment is not transformed
  // The thrust list follows the transformed axial loads.
  EXPECT_NEAR(Axial_Thrust_List.ThrustValues[2], f.FactoredAxialThrust[1] / 0.9 / 1000.0, 1e-12);
  EXPECT_TRUE(Contains(report, "Pile PileBatter =  10.000 degrees\n"));
  EXPECT_TRUE(Contains(report, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848\n"));

  // A batter of exactly 1e-6 rad counts as a vertical pile.
  Set_Up_Three_Combinations(i_Units_USCS);
  Pile_Geometry.BatterAngle = 1.0e-6;
  EXPECT_FALSE(Contains(Run_Factored_Loads(), "Transformed for Pile Batter"));
  EXPECT_DOUBLE_EQ(LRFD_Factored_Loads.FactoredShear[1], 2375.0);
}

TEST(LRFD_Factored_Loads, Zero_Factors_And_Narrow_Layout) {
  Set_Up_Three_Combinations(i_Units_USCS);
  Set_Combination(4, {}, 0.75, 0.75, "Nothing");
  Option_Flags.PrintNarrowReport = true;
  const std::string report = Run_Factored_Loads();
  EXPECT_DOUBLE_EQ(LRFD_Factored_Loads.FactoredShear[4], 0.0);
  EXPECT_TRUE(Contains(report, "Factored Load =  \n"));
  EXPECT_FALSE(Contains(report, "Summary of Load and Resistance Factors:"));
  EXPECT_FALSE(Contains(report, "Load Combination Name  \n"));
  // Zero factored thrust joins the list as its lowest value.
  EXPECT_DOUBLE_EQ(Axial_Thrust_List.ThrustValues[1], 0.0);
  EXPECT_EQ(Axial_Thrust_List.i_NumThrustValues, 3);
}

// ---- Distributed loads ----

namespace {

// Mesh of n increments over a pile of length L.
void Set_Mesh(double length, int32_t increments) {
  Pile_Geometry.PileLength = length;
  Pile_Mesh.NumNodes = increments + 1;
  Pile_Mesh.IncrementLength = length / increments;
  for (int32_t i = 1; i <= increments + 1; ++i) Node_Arrays.XNode[i] = (i - 1) * length / increments;
}

void Set_Profile(int32_t k, std::initializer_list<std::pair<double, double>> points) {
  LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  int32_t j = 0;
  for (const auto& [d, p] : points) {
    ++j;
    g.LRFDDistDepth(j, k) = d;
    g.LRFDDistLoad(j, k) = p;
  }
  g.i_NumLRFDDistPoints[k] = j;
}

}  // namespace

TEST(LRFD_Distributed_Loads, Nodal_Loads_Are_Tributary_Averages_Of_The_Profile) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = i_Units_USCS;
  Set_Unit_Labels(i_Units_USCS);
  Set_Mesh(100.0, 10);  // h = 10 in
  // Group 1 (dead): 0 at 25 in rising to 10 lb/in at 45 in, then a step down to 4 lb/in, constant to
  // 200 in (beyond the tip). Group 2 (dead): 2 lb/in from 0 to 100 in. Group 3 (wind): one point only.
  Set_Groups({{1, 0, 0, 0}, {1, 0, 0, 0}, {5, 0, 0, 0}});
  Set_Profile(1, {{25, 0}, {45, 10}, {45, 4}, {200, 4}});
  Set_Profile(2, {{0, 2}, {100, 2}});
  Set_Profile(3, {{50, 7}});
  const std::string report = Capture_Report([] { Compute_LRFD_Distributed_Loads(); });
  const auto& d = LRFD_Type_Dist_Loads.TypeDistLoad;
  // Node at 20 in (window 15..25): group 1 gives nothing; group 2 gives 2.
  EXPECT_DOUBLE_EQ(d(3, 1), 2.0);
  // Node at 30 in (window 25..35): line 0 -> 5 over 25..35, integral 25, / 10.
  EXPECT_DOUBLE_EQ(d(4, 1), 2.0 + 25.0 / 10.0);
  // Node at 40 in (window 35..45): 5 -> 10, integral 75.
  EXPECT_DOUBLE_EQ(d(5, 1), 2.0 + 75.0 / 10.0);
  // Node at 50 in (window 45..55): below the step, 4 lb/in.
  EXPECT_DOUBLE_EQ(d(6, 1), 2.0 + 4.0);
  // Head node: half window 0..5 of group 2 only; tip node: half window 95..100.
  EXPECT_DOUBLE_EQ(d(1, 1), 2.0);
  EXPECT_DOUBLE_EQ(d(11, 1), 6.0);
  // A single point carries nothing: no wind load, no wind block.
  for (int32_t i = 1; i <= 11; ++i) EXPECT_EQ(d(i, 5), 0.0);
  EXPECT_TRUE(Contains(report, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"));
  EXPECT_FALSE(Contains(report, "Wind Loads"));
  EXPECT_TRUE(Contains(report, "    in            lb/in\n"));
  EXPECT_TRUE(Contains(report, "     30.00         4.50\n"));

  // The nodal loads carry the profile's whole force on the pile: 2*100 + (100 + 4*55).
  double total = 0.5 * 10.0 * (d(1, 1) + d(11, 1));
  for (int32_t i = 2; i <= 10; ++i) total += 10.0 * d(i, 1);
  EXPECT_NEAR(total, 200.0 + 100.0 + 4.0 * 55.0, 1e-9);
}

TEST(LRFD_Distributed_Loads, Factored_Load_At_Node_Is_The_Factored_Sum_Of_Type_Loads) {
  Reset_All_Shared_Tables();
  Set_Mesh(100.0, 10);
  Set_Groups({{1, 0, 0, 0}, {2, 0, 0, 0}, {5, 0, 0, 0}});
  Set_Profile(1, {{0, 3}, {100, 3}});
  Set_Profile(2, {{0, 0}, {100, 10}});
  Set_Profile(3, {{0, 5}, {100, 5}});
  Set_Combination(1, {{1, 1.25}, {2, 1.75}}, 0.9, 0.9, "A");
  Set_Combination(2, {}, 0.9, 0.9, "None");
  Capture_Report([] { Compute_LRFD_Distributed_Loads(); });
  const auto& d = LRFD_Type_Dist_Loads.TypeDistLoad;
  for (int32_t i : {1, 4, 11}) {
    int32_t node = i, combination = 1;
    EXPECT_DOUBLE_EQ(fn_Factored_Dist_Load_at_Node(node, combination), 1.25 * d(i, 1) + 1.75 * d(i, 2)) << i;
    combination = 2;
    EXPECT_EQ(fn_Factored_Dist_Load_at_Node(node, combination), 0.0);
  }
  // Linear live load at 30 in is 3 lb/in; the head node's half window averages 0..5 in to 0.25.
  EXPECT_DOUBLE_EQ(d(4, 2), 3.0);
  EXPECT_DOUBLE_EQ(d(1, 2), 0.25);
  int32_t outside = 600, combination = 1;
  EXPECT_EQ(fn_Factored_Dist_Load_at_Node(outside, combination), 0.0);
}
