// Set-up of a pile solution: node positions and vertical depths, starting soil moduli and the
// pile-head condition.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/shared_table.h"

using namespace tavri;

namespace {

void Mesh(double length, int32_t increments) {
  Reset_All_Shared_Tables();
  Pile_Geometry.PileLength = length;
  Pile_Mesh.NumNodes = increments + 1;
  Pile_Mesh.IncrementLength = length / increments;
}

// 44 spacings of 30/44 add up to 29.999999999999996 and 51 of 61.7/51 to 61.70000000000001: the tip
// node must still stand at the pile length itself, the other nodes at (i - 1)·h.
TEST(Node_Setup, Nodes_At_Equal_Spacing_With_The_Tip_At_The_Pile_Length) {
  const struct {
    double length;
    int32_t increments;
  } cases[] = {{30.0, 44}, {61.7, 51}, {100.0, 40}};
  for (const auto& c : cases) {
    Mesh(c.length, c.increments);
    Place_Nodes_Along_Pile();
    const double h = c.length / c.increments;
    for (int32_t i = 1; i <= c.increments; ++i) EXPECT_EQ(Node_Arrays.XNode[i], (i - 1) * h) << i;
    EXPECT_EQ(Node_Arrays.XNode[c.increments + 1], c.length) << c.length;
  }
}

TEST(Node_Setup, Vertical_Depths_Of_A_Battered_Pile) {
  Mesh(40.0, 40);
  Pile_Geometry.BatterAngle = std::numbers::pi / 3.0;  // 60 degrees from the vertical: cos = 1/2
  Place_Nodes_Along_Pile();
  Set_Vertical_Node_Depths();
  for (int32_t i : {1, 2, 21, 41}) EXPECT_NEAR(Node_Arrays.XNodeVertical[i], 0.5 * (i - 1), 1e-12) << i;
}

// Ground surface 10 below the head of a pile of length 40 with 40 increments (nodes at 0, 1, ..., 40):
// nodes 1 to 10 stand above it, node 11 on it and the rest below. A node a rounding error above the
// ground counts as on it.
TEST(Node_Setup, Starting_Soil_Moduli_At_And_Below_The_Ground_Surface) {
  Mesh(40.0, 40);
  Pile_Geometry.XGroundSurface = 10.0;
  Place_Nodes_Along_Pile();
  Set_Vertical_Node_Depths();
  Node_Arrays.XNodeVertical[11] = 10.0 - 1e-12;
  Set_Starting_Soil_Moduli();
  for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(Node_Arrays.EsNode[i], 0.0) << i;
  for (int32_t i = 11; i <= 41; ++i) EXPECT_EQ(Node_Arrays.EsNode[i], 50000.0) << i;
}

TEST(Node_Setup, Head_Condition_Values_Go_To_The_Fields_Of_Their_Type) {
  const struct {
    int32_t type;
    double shear, moment, slope, rot_stiffness, y;
  } cases[] = {
      {i_Head_Shear_Moment, 1.0, 2.0, -1.0, -1.0, -1.0},     {i_Head_Shear_Slope, 1.0, -1.0, 2.0, -1.0, -1.0},
      {i_Head_Shear_Rot_Stiffness, 1.0, -1.0, -1.0, 2.0, -1.0}, {i_Head_Deflection_Moment, -1.0, 2.0, -1.0, -1.0, 1.0},
      {i_Head_Deflection_Slope, -1.0, -1.0, 2.0, -1.0, 1.0},
  };
  for (const auto& c : cases) {
    Reset_All_Shared_Tables();
    Pile_End_Conditions_Type& e = Pile_End_Conditions;
    e.HeadShear = e.HeadMoment = e.HeadSlope = e.HeadRotStiffness = e.HeadY = -1.0;  // kept unless set
    Set_Head_Condition(c.type, 1.0, 2.0, 300.0);
    EXPECT_EQ(e.i_HeadLoadType, c.type);
    EXPECT_EQ(e.AxialLoad, 300.0);
    EXPECT_EQ(e.HeadShear, c.shear) << c.type;
    EXPECT_EQ(e.HeadMoment, c.moment) << c.type;
    EXPECT_EQ(e.HeadSlope, c.slope) << c.type;
    EXPECT_EQ(e.HeadRotStiffness, c.rot_stiffness) << c.type;
    EXPECT_EQ(e.HeadY, c.y) << c.type;
  }
}

}  // namespace
