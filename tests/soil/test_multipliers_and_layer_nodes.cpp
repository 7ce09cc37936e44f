// p- and y-multipliers over depth, and the assignment of nodes to soil layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/soil.h"
#include "soil/soil.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

void Set_Modifiers(std::initializer_list<double> depths, std::initializer_list<double> p,
                   std::initializer_list<double> y) {
  PY_Modifier_Table_Type& t = PY_Modifier_Table;
  t.NumPYModifierPoints = static_cast<int32_t>(depths.size());
  Set_Column(t.PYModifierDepth, depths);
  Set_Column(t.PMultiplier, p);
  Set_Column(t.YMultiplier, y);
}

TEST(PY_Multipliers, Steps_Lines_And_Outside_The_Table) {
  Lay_Out_Layers({}, 300.0);
  Option_Flags.UsePYModifiers = true;
  // (0, 0.8), (10 ft, 0.8), (10 ft, 0.5), (20 ft, 0.5) in inches; y-multipliers 1, 2, 3, 3.
  Set_Modifiers({0, 120, 120, 240}, {0.8, 0.8, 0.5, 0.5}, {1, 2, 3, 3});
  struct Case {
    double X, p, y;
  };
  const Case cases[] = {
      {60, 0.8, 1.5},   // inside the first segment
      {120, 0.5, 3.0},  // at the step: the value below it
      {180, 0.5, 3.0},
      {240, 0.5, 3.0},  // last depth
      {300, 1.0, 1.0},  // below the table
      {-1, 1.0, 1.0},   // above the first depth
      {0, 0.8, 1.0},    // first depth
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(c.X), c.p) << c.X;
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(c.X), c.y) << c.X;
  }
  // A step at the last depth: the value above the step.
  Set_Modifiers({0, 120, 120}, {1.0, 0.8, 0.4}, {1, 1, 1});
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(120), 0.8);
  // Linear variation from (0, 1.0) to (20 ft, 0.5): 0.75 at 10 ft.
  Set_Modifiers({0, 240}, {1.0, 0.5}, {1.0, 1.0});
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(120), 0.75);
  // One point, or the option off: 1 everywhere.
  Set_Modifiers({0}, {0.3}, {0.3});
  EXPECT_EQ(fn_pMult_at_Depth_X(0), 1.0);
  Set_Modifiers({0, 240}, {0.5, 0.5}, {2.0, 2.0});
  Option_Flags.UsePYModifiers = false;
  EXPECT_EQ(fn_pMult_at_Depth_X(120), 1.0);
  EXPECT_EQ(fn_yMult_at_Depth_X(120), 1.0);
}

// Nodes every 30 in from the head (0) to the tip (300 in): 11 nodes.
void Lay_Out_Nodes(double spacing = 30.0, int32_t n = 11) {
  Pile_Mesh.NumNodes = n;
  for (int32_t i = 1; i <= n; ++i) Node_Arrays.XNodeVertical[i] = (i - 1) * spacing;
}

struct Range {
  int32_t top, bottom;
};

void Expect_Ranges(std::initializer_list<Range> expected) {
  int32_t a = 0;
  for (const Range& r : expected) {
    ++a;
    EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[a], r.top) << "layer " << a;
    if (r.top > 0) {
      EXPECT_EQ(Soil_Layer_Table.i_BottomNodeInLayer[a], r.bottom) << "layer " << a;
    }
  }
}

TEST(Assign_Nodes_To_Layers, Boundary_Nodes_Belong_To_The_Lower_Layer) {
  Lay_Out_Layers({{1, 0, 120}, {4, 120, 240}, {6, 240, 360}}, 300.0);
  Lay_Out_Nodes();
  Assign_Nodes_To_Layers(11);
  Expect_Ranges({{1, 4}, {5, 8}, {9, 11}});  // nodes at 120 and 240 in start the lower layers
}

TEST(Assign_Nodes_To_Layers, Ground_Surface_Thin_Layer_And_Layers_Below_The_Tip) {
  // Ground surface at 15 in: node 1 lies in no layer. Layer 2 (100-110 in) lies between nodes 4 and 5.
  // Layer 3 holds the tip and ends at node 11 although it reaches 400 in; layer 4 is below the tip.
  Lay_Out_Layers({{1, 15, 100}, {1, 100, 110}, {6, 110, 400}, {6, 400, 500}}, 300.0);
  Lay_Out_Nodes();
  Soil_Layer_Table.i_TopNodeInLayer[7] = 3;  // stale entries are cleared
  Assign_Nodes_To_Layers(11);
  Expect_Ranges({{2, 4}, {0, 0}, {5, 11}, {0, 0}});
  EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[7], 0);
}

TEST(Assign_Nodes_To_Layers, No_Layers_Or_No_Nodes_Give_No_Ranges) {
  Lay_Out_Layers({}, 300.0);
  Lay_Out_Nodes();
  Assign_Nodes_To_Layers(11);
  EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[1], 0);
  Lay_Out_Layers({{1, 400, 500}}, 300.0);  // soil only below the tip
  Lay_Out_Nodes();
  Assign_Nodes_To_Layers(11);
  EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[1], 0);
  EXPECT_EQ(Soil_Layer_Table.i_BottomNodeInLayer[1], 0);
}

TEST(Assign_Nodes_To_Layers, Output_Points_Use_The_Same_Rule) {
  Lay_Out_Layers({{1, 0, 120}, {4, 120, 240}}, 300.0);
  // Three output points at 60, 120 and 200 in stand in the node depths.
  Node_Arrays.XNodeVertical[1] = 60;
  Node_Arrays.XNodeVertical[2] = 120;
  Node_Arrays.XNodeVertical[3] = 200;
  Assign_PY_Output_Depths_To_Layers(3);
  Expect_Ranges({{1, 1}, {2, 3}});
}

// The pile tip on a boundary stays with the soil above it; a printed depth on a boundary is printed
// with the layer below it, also when it is the deepest depth asked for.
TEST(Assign_Nodes_To_Layers, Deepest_Point_On_A_Boundary) {
  struct Case {
    const char* what;
    std::vector<double> depths;
    bool output_points;
    Range first, second;  // ranges of layers 1 (0-120 in) and 2 (120-240 in)
  };
  const Case cases[] = {
      {"pile tip on the boundary", {0, 60, 120}, false, {1, 3}, {0, 0}},
      {"printed depth on the boundary alone", {120}, true, {1, 0}, {1, 1}},
      {"printed depth on the boundary, deeper one beside it", {120, 200}, true, {1, 0}, {1, 2}},
      {"printed depths above and on the boundary", {60, 120}, true, {1, 1}, {2, 2}},
      {"printed depth on the bottom of the last layer", {240}, true, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lay_Out_Layers({{1, 0, 120}, {4, 120, 240}}, 300.0);
    const int32_t n = static_cast<int32_t>(c.depths.size());
    for (int32_t i = 1; i <= n; ++i) Node_Arrays.XNodeVertical[i] = c.depths[i - 1];
    if (c.output_points) Assign_PY_Output_Depths_To_Layers(n);
    else Assign_Nodes_To_Layers(n);
    Expect_Ranges({c.first, c.second});
  }
}

}  // namespace
