// Distributed load at the nodes (tributary averages of a load profile) and the interpolation helpers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/pile.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"
#include "engine/status.h"

using namespace tavri;

namespace {

struct Point { double depth, q; };

// A pile of length 100 with spacing 10 (nodes 1..11 at 0, 10, ..., 100) and the profile given as
// profile s.
void Set_Up(const std::vector<Point>& profile, int32_t s = 0) {
  Reset_All_Shared_Tables();
  Pile_Geometry.PileLength = 100.0;
  Pile_Mesh.IncrementLength = 10.0;
  Pile_Mesh.NumNodes = 11;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = (i - 1) * 10.0;
  Distributed_Load_Profiles.i_NumDistLoadPoints[s] = static_cast<int32_t>(profile.size());
  for (std::size_t k = 0; k < profile.size(); ++k) {
    Distributed_Load_Profiles.DistLoadDepth(static_cast<long>(k + 1), s) = profile[k].depth;
    Distributed_Load_Profiles.DistLoadIntensity(static_cast<long>(k + 1), s) = profile[k].q;
  }
}

TEST(Dist_Load_At_Node, Tributary_Averages_Of_A_Profile) {
  struct Case { const char* what; std::vector<Point> profile; double x; double expected; };
  const std::vector<Case> cases = {
      {"uniform, head", {{0, 3}, {100, 3}}, 0.0, 3.0},
      {"uniform, interior", {{0, 3}, {100, 3}}, 50.0, 3.0},
      {"uniform, tip", {{0, 3}, {100, 3}}, 100.0, 3.0},
      {"upper half of the window", {{0, 4}, {50, 4}}, 50.0, 2.0},
      {"starts at the window end", {{55, 4}, {100, 4}}, 50.0, 0.0},
      {"ends at the window start", {{0, 4}, {45, 4}}, 50.0, 0.0},
      {"wholly below", {{70, 4}, {90, 4}}, 50.0, 0.0},
      // q = z: the head's half window [0, 5] averages 2.5; an interior window averages q(x).
      {"linear, head", {{0, 0}, {100, 100}}, 0.0, 2.5},
      {"linear, interior", {{0, 0}, {100, 100}}, 30.0, 30.0},
      {"linear, tip", {{0, 0}, {100, 100}}, 100.0, 97.5},
      // A step at 45 (the window start of node 50) and at 55 (its end).
      {"step at window start", {{0, 1}, {45, 1}, {45, 5}, {55, 5}, {55, 9}, {100, 9}}, 50.0, 5.0},
      {"step at window end", {{0, 1}, {45, 1}, {45, 5}, {100, 5}}, 40.0, 1.0},
      {"step inside the window", {{0, 1}, {48, 1}, {48, 5}, {100, 5}}, 50.0, (3 * 1 + 7 * 5) / 10.0},
      {"single point", {{50, 7}}, 50.0, 0.0},
      {"no points", {}, 50.0, 0.0},
  };
  for (const Case& c : cases) {
    Set_Up(c.profile, 7);
    const int32_t node = static_cast<int32_t>(c.x / 10.0) + 1;
    EXPECT_NEAR(fn_Dist_Load_at_Node(node, 7), c.expected, 1e-12) << c.what;
    EXPECT_EQ(fn_Dist_Load_at_Node(node, 6), 0.0) << c.what;  // another profile is empty
  }
}

// The head and the tip are the first and the last node, whatever their positions: a 70 ft pile
// (840 in) of 47 increments has 47 h = 840.0000000000001 in, and a tip recognised by its position
// got half its load. A uniform load over the whole pile is that load at every node of every mesh.
TEST(Dist_Load_At_Node, Uniform_Load_Reaches_Every_Node_Of_Every_Mesh) {
  ASSERT_NE(47 * (840.0 / 47), 840.0);  // the mesh of the report
  for (int32_t increments : {40, 41, 47, 49, 55, 57, 97, 100, 113, 333, 499, 500}) {
    SCOPED_TRACE(increments);
    Set_Up({{0.0, 100.0}, {840.0, 100.0}});
    Pile_Geometry.PileLength = 840.0;
    Pile_Mesh.NumNodes = increments + 1;
    Pile_Mesh.IncrementLength = 840.0 / increments;
    for (int32_t i = 1; i <= increments + 1; ++i) Node_Arrays.XNode[i] = (i - 1) * Pile_Mesh.IncrementLength;
    Node_Arrays.XNode[increments + 1] = 840.0;
    for (int32_t i = 1; i <= increments + 1; ++i) EXPECT_NEAR(fn_Dist_Load_at_Node(i, 0), 100.0, 1e-9) << i;
  }
}

// The windows of all nodes partition the pile, so the nodal loads times their tributary lengths add
// up to the integral of the profile.
TEST(Dist_Load_At_Node, Nodal_Loads_Integrate_To_The_Profile_Resultant) {
  const std::vector<Point> profile = {{12, 0}, {30, 60}, {30, 20}, {47.5, 20}, {81, -10}};
  Set_Up(profile);
  double integral = 0.0;
  for (std::size_t k = 0; k + 1 < profile.size(); ++k)
    integral += 0.5 * (profile[k].q + profile[k + 1].q) * (profile[k + 1].depth - profile[k].depth);
  double sum = 0.0;
  for (int32_t i = 1; i <= 11; ++i) {
    const double w = (i == 1 || i == 11) ? 5.0 : 10.0;
    sum += fn_Dist_Load_at_Node(i, 0) * w;
  }
  EXPECT_NEAR(sum, integral, 1e-9 * std::fabs(integral));
}

TEST(Interpolation, Line_Through_Two_Points) {
  double slope, intercept;
  Line_Slope_Intercept(2.0, 6.0, 1.0, 9.0, slope, intercept);
  EXPECT_DOUBLE_EQ(slope, 2.0);
  EXPECT_DOUBLE_EQ(intercept, -3.0);
  Line_Slope_Intercept(4.0, 4.0, 5.0, 5.0, slope, intercept);  // level line, equal abscissae
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 5.0);
}

TEST(Interpolation, Ten_Point_Chart) {
  const std::array<double, 10> x = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  const std::array<double, 10> v = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.87};
  struct Case { double a, b, expected; };
  const Case cases[] = {
      {1.0, 1.0, 2.11},                    // at an abscissa: its value
      {3.0, 1.0, 1.06},
      {6.0, 1.0, 0.87},                    // at the last abscissa
      {9.0, 1.0, 0.87},                    // beyond: the last value
      {1.5, 2.0, 2.48 + 0.25 / 0.5 * (2.11 - 2.48)},  // r = 0.75
      {4.5, 1.0, 0.89},
      {-0.5, 1.0, 2.83 - 1.0 * (2.48 - 2.83)},        // below the first abscissa: first segment extended
  };
  for (const Case& c : cases) EXPECT_NEAR(fn_Chart_Value(c.a, c.b, v, x), c.expected, 1e-12) << c.a / c.b;
}

}  // namespace
