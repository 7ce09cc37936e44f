// Soil movement interpolated at the nodes and side-resistance couples, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/shared_table.h"
#include "soil/soil_profile.h"

using namespace tavri;

namespace {

void Set_Movement_Profile(int32_t p, std::initializer_list<std::pair<double, double>> points) {
  int32_t k = 0;
  for (const auto& [d, m] : points) {
    ++k;
    Soil_Movement_Profiles.SoilMovementDepth(k, p) = d;
    Soil_Movement_Profiles.SoilMovement(k, p) = m;
  }
  Soil_Movement_Profiles.NumSoilMovementPoints[p] = k;
}

TEST(Soil_Movement, Interpolated_At_Nodes_With_Zero_Outside_And_Mean_At_A_Step) {
  Reset_All_Shared_Tables();
  // Profile: 2.0 at 0, 1.0 at 100 in, a step to 0.5 at 100 in, 0 at 200 in.
  Set_Movement_Profile(3, {{0.0, 2.0}, {100.0, 1.0}, {100.0, 0.5}, {200.0, 0.0}});
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {-10.0, 0.0},   // above the profile
      {0.0, 2.0},     // at the first depth
      {50.0, 1.5},    // halfway between 2.0 and 1.0
      {100.0, 0.75},  // at the step: the mean of 1.0 and 0.5
      {150.0, 0.25},  // halfway between 0.5 and 0.0
      {200.0, 0.0},   // at the last depth
      {250.0, 0.0},   // below the profile
  };
  int32_t n = 0;
  for (const Case& c : cases) Node_Arrays.XNode[++n] = c.x;
  Node_Arrays.SoilMovementNode.Fill(99.0);
  Compute_Soil_Movement_at_Nodes(n, 3);
  for (int32_t i = 1; i <= n; ++i) EXPECT_NEAR(Node_Arrays.SoilMovementNode[i], cases[i - 1].expected, 1e-12) << i;
  EXPECT_EQ(Node_Arrays.SoilMovementNode[n + 1], 99.0);  // nodes beyond n are not touched
}

TEST(Soil_Movement, The_Common_Profile_Serves_Profile_Zero_And_A_Step_At_The_Top_Takes_The_Mean) {
  Reset_All_Shared_Tables();
  Set_Movement_Profile(0, {{10.0, 4.0}, {10.0, 2.0}, {30.0, 1.0}});
  Node_Arrays.XNode[1] = 10.0;
  Node_Arrays.XNode[2] = 20.0;
  Node_Arrays.XNode[3] = 30.0;
  Compute_Soil_Movement_at_Nodes(3, 0);
  EXPECT_NEAR(Node_Arrays.SoilMovementNode[1], 3.0, 1e-12);
  EXPECT_NEAR(Node_Arrays.SoilMovementNode[2], 1.5, 1e-12);
  EXPECT_NEAR(Node_Arrays.SoilMovementNode[3], 1.0, 1e-12);
}

// Side resistance f(z) = z / 60 psi from 0 to 240 in; pile width 12 in, nodes every 20 in.
void Lay_Out_Side_Resistance(int32_t num_nodes) {
  Reset_All_Shared_Tables();
  Side_Resistance_Table.NumSideResistancePoints = 2;
  Side_Resistance_Table.SideResistanceDepth[1] = 0.0;
  Side_Resistance_Table.SideResistance[1] = 0.0;
  Side_Resistance_Table.SideResistanceDepth[2] = 240.0;
  Side_Resistance_Table.SideResistance[2] = 4.0;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = 400.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 12.0;
  Pile_Mesh.NumNodes = num_nodes;
  Pile_Mesh.IncrementLength = 20.0;
  Option_Flags.UseSideResistanceMoment = true;
}

// The couple of the pair (i-1, i) from the side resistance at nodes i-1 .. i+2, worked by hand:
// S = [(f1 + f2 + f3 + f4)/2 + (f2 + f3)]/4 + (f2 + f3)/2, C = b^2 S / h.
double Hand_Couple(double f1, double f2, double f3, double f4) {
  const double S = ((f1 + f2 + f3 + f4) / 2.0 + (f2 + f3)) / 4.0 + (f2 + f3) / 2.0;
  return 12.0 * 12.0 * S / 20.0;
}

TEST(Side_Resistance, Couples_Of_Node_Pairs_Match_The_Hand_Calculation) {
  for (int32_t n : {6, 7}) {
    Lay_Out_Side_Resistance(n);
    Compute_Side_Resistance_Moments();
    EXPECT_EQ(Run_Status.i_SideResistanceScheme, 1);
    const double C1 = Hand_Couple(20 / 60.0, 40 / 60.0, 60 / 60.0, 80 / 60.0);   // = 12
    const double C2 = Hand_Couple(60 / 60.0, 80 / 60.0, 100 / 60.0, 120 / 60.0);  // = 21.6
    EXPECT_NEAR(C1, 12.0, 1e-12);
    EXPECT_NEAR(C2, 21.6, 1e-12);
    const double expected[] = {0.0, C1, -C1, C2, -C2, 0.0, 0.0};
    for (int32_t i = 1; i <= n; ++i) EXPECT_NEAR(Node_Arrays.SideResCouple1[i], expected[i - 1], 1e-7) << n << " " << i;
  }
}

TEST(Side_Resistance, Batter_Takes_The_Vertical_Depth_Of_The_Nodes) {
  Lay_Out_Side_Resistance(5);
  Pile_Geometry.BatterAngle = std::acos(0.5);  // vertical depths are half the distances
  Compute_Side_Resistance_Moments();
  const double C = Hand_Couple(10 / 60.0, 20 / 60.0, 30 / 60.0, 40 / 60.0);
  EXPECT_NEAR(Node_Arrays.SideResCouple1[2], C, 1e-7);
  EXPECT_NEAR(Node_Arrays.SideResCouple1[3], -C, 1e-7);
}

TEST(Side_Resistance, No_Couples_Under_LRFD_Without_The_Option_Or_With_Two_Nodes) {
  for (int which = 0; which < 3; ++which) {
    Lay_Out_Side_Resistance(7);
    Node_Arrays.SideResCouple1.Fill(5.0);
    if (which == 0) Option_Flags.UseLRFD = true;
    if (which == 1) Option_Flags.UseSideResistanceMoment = false;
    if (which == 2) Pile_Mesh.NumNodes = 2;
    Compute_Side_Resistance_Moments();
    for (int32_t i = 1; i <= Node_Reset_Last; ++i) ASSERT_EQ(Node_Arrays.SideResCouple1[i], 0.0) << which << " " << i;
    EXPECT_EQ(Run_Status.i_SideResistanceScheme, 1);
  }
}

TEST(Side_Resistance, Table_Lookup_Is_Zero_Outside_And_Takes_The_Value_Below_A_Step) {
  Reset_All_Shared_Tables();
  Side_Resistance_Table_Type& t = Side_Resistance_Table;
  t.NumSideResistancePoints = 4;
  const double d[] = {60, 120, 120, 180}, f[] = {1, 2, 5, 6};
  for (int32_t k = 1; k <= 4; ++k) t.SideResistanceDepth[k] = d[k - 1], t.SideResistance[k] = f[k - 1];
  struct Case {
    double z, f;
  };
  for (const Case c : {Case{0, 0}, Case{59.9, 0}, Case{60, 1}, Case{90, 1.5}, Case{120, 5}, Case{150, 5.5},
                       Case{180, 6}, Case{180.1, 0}})
    EXPECT_NEAR(fn_Side_Resistance_at_Depth_X(c.z), c.f, 1e-12) << c.z;
  // A table that starts below a pair's depths contributes nothing there.
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = 400.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 12.0;
  Pile_Mesh.NumNodes = 5;
  Pile_Mesh.IncrementLength = 10.0;  // pair (2, 3) uses depths 10..40, all above 60
  Option_Flags.UseSideResistanceMoment = true;
  Compute_Side_Resistance_Moments();
  EXPECT_EQ(Node_Arrays.SideResCouple1[2], 0.0);
  EXPECT_EQ(Node_Arrays.SideResCouple1[3], 0.0);
}

}  // namespace
