// A node that lies on a depth of the model (a section boundary, a layer boundary, a step of a soil
// movement or multiplier profile, the end of a side-resistance table, a profile interface) is on it,
// whichever way the rounding of (i - 1) h has put it. A 70 ft pile (840 in) has its middle node at
// 420.00000000000006 in with 78 increments and at 419.99999999999994 in with 94; at exactly 420 in
// every rule below gives the value stated, and both meshes must give the same.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/pile.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/sections.h"
#include "engine/state/shared_table.h"
#include "engine/state/soil.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"

using namespace tavri;

namespace {

constexpr double Length = 840.0, Middle = 420.0;

// The nodes of the mesh as the load cases place them; returns the number of the middle node.
int32_t Place_Mesh(int32_t increments) {
  Reset_All_Shared_Tables();
  Pile_Geometry.PileLength = Length;
  Pile_Geometry.NumberPileIncrements = increments;
  Pile_Mesh.NumNodes = increments + 1;
  Pile_Mesh.IncrementLength = Length / increments;
  for (int32_t i = 1; i <= increments + 1; ++i) {
    Node_Arrays.XNode[i] = (i - 1) * Pile_Mesh.IncrementLength;
    Node_Arrays.XNodeVertical[i] = Node_Arrays.XNode[i];
  }
  Node_Arrays.XNode[increments + 1] = Length;
  Node_Arrays.XNodeVertical[increments + 1] = Length;
  return increments / 2 + 1;
}

// Rows 1..4 of a two-layer table with its interface at the middle of the pile.
template <typename Table>
void Two_Layers(Table& depth, Table& value, double upper, double lower) {
  const double d[4] = {0.0, Middle, Middle, Length}, v[4] = {upper, upper, lower, lower};
  for (int32_t j = 1; j <= 4; ++j) {
    depth[j] = d[j - 1];
    value[j] = v[j - 1];
  }
}

struct Mesh_Case {
  int32_t increments;
  const char* rounding;
};
const Mesh_Case Meshes[] = {{78, "middle node just above 420 in"}, {94, "middle node just below 420 in"}};

TEST(Nodes_On_Model_Depths, The_Middle_Node_Is_Off_Its_Depth_By_Rounding_Only) {
  for (const Mesh_Case& m : Meshes) {
    const int32_t k = Place_Mesh(m.increments);
    EXPECT_NE(Node_Arrays.XNode[k], Middle) << m.rounding;
    EXPECT_TRUE(fn_Same_Position(Node_Arrays.XNode[k], Middle)) << m.rounding;
    EXPECT_FALSE(fn_Same_Position(Node_Arrays.XNode[k + 1], Middle)) << m.rounding;
  }
}

// Two sections meet at the middle: the node there belongs to the upper one and has its bottom EI.
TEST(Nodes_On_Model_Depths, Section_Boundary) {
  for (const Mesh_Case& m : Meshes) {
    SCOPED_TRACE(m.rounding);
    const int32_t k = Place_Mesh(m.increments);
    Section_Control.i_Number_of_Sections = 2;
    Pile_Station_Table_Type& st = Pile_Station_Table;
    st.NumStations = 4;
    const double x[4] = {0.0, Middle, Middle, Length}, ei[4] = {4.0e10, 3.0e10, 2.0e10, 1.0e10};
    for (int32_t j = 1; j <= 4; ++j) {
      st.XStation[j] = x[j - 1];
      st.StationE[j] = 1.0;
      st.StationI[j] = ei[j - 1];
      st.StationWidth[j] = 24.0;
    }
    Assign_Nodes_To_Sections(Pile_Mesh.NumNodes);
    EXPECT_EQ(Node_Arrays.i_SectionAtNode[k], 1);
    EXPECT_EQ(Node_Arrays.i_SectionAtNode[k + 1], 2);
    EXPECT_EQ(Section_Node_Range.i_BottomNodeInSection[1], k);
    EXPECT_EQ(Section_Node_Range.i_TopNodeInSection[2], k + 1);
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[k]);
    EXPECT_EQ(Pile_Props_At_X.CurPileEI, 3.0e10);  // the bottom station of section 1
  }
}

// Two soil layers meet at the middle: the node there is the top node of the lower layer.
TEST(Nodes_On_Model_Depths, Layer_Boundary) {
  for (const Mesh_Case& m : Meshes) {
    SCOPED_TRACE(m.rounding);
    const int32_t k = Place_Mesh(m.increments);
    Soil_Layer_Table_Type& l = Soil_Layer_Table;
    l.i_Number_of_Layers = 2;
    l.XLayerTop[1] = 0.0;
    l.XLayerBottom[1] = Middle;
    l.XLayerTop[2] = Middle;
    l.XLayerBottom[2] = 1000.0;
    Assign_Nodes_To_Layers(Pile_Mesh.NumNodes);
    EXPECT_EQ(l.i_TopNodeInLayer[1], 1);
    EXPECT_EQ(l.i_BottomNodeInLayer[1], k - 1);
    EXPECT_EQ(l.i_TopNodeInLayer[2], k);
    EXPECT_EQ(l.i_BottomNodeInLayer[2], Pile_Mesh.NumNodes);
  }
}

// Profile values at the node on the interface, each with its rule at an interface or a step.
TEST(Nodes_On_Model_Depths, Profile_Steps_And_Interfaces) {
  for (const Mesh_Case& m : Meshes) {
    SCOPED_TRACE(m.rounding);
    const int32_t k = Place_Mesh(m.increments);
    const double x = Node_Arrays.XNode[k];

    // Soil movement stepping from 1 to 3 in: the node on the step moves by the mean, 2 in.
    Soil_Movement_Profiles_Type& sm = Soil_Movement_Profiles;
    sm.NumSoilMovementPoints[0] = 4;
    const double md[4] = {0.0, Middle, Middle, Length}, mv[4] = {1.0, 1.0, 3.0, 3.0};
    for (int32_t j = 1; j <= 4; ++j) {
      sm.SoilMovementDepth(j, 0) = md[j - 1];
      sm.SoilMovement(j, 0) = mv[j - 1];
    }
    Compute_Soil_Movement_at_Nodes(Pile_Mesh.NumNodes, 0);
    EXPECT_EQ(Node_Arrays.SoilMovementNode[k], 2.0);

    // A p-multiplier stepping from 0.5 to 0.8: the value below the step.
    Option_Flags.UsePYModifiers = true;
    PY_Modifier_Table.NumPYModifierPoints = 4;
    Two_Layers(PY_Modifier_Table.PYModifierDepth, PY_Modifier_Table.PMultiplier, 0.5, 0.8);
    EXPECT_EQ(fn_pMult_at_Depth_X(x), 0.8);

    // Side resistance of 7 psi down to the middle: 7 psi at its last depth, not nothing.
    Side_Resistance_Table.NumSideResistancePoints = 2;
    Side_Resistance_Table.SideResistanceDepth[1] = 0.0;
    Side_Resistance_Table.SideResistanceDepth[2] = Middle;
    Side_Resistance_Table.SideResistance[1] = Side_Resistance_Table.SideResistance[2] = 7.0;
    EXPECT_EQ(fn_Side_Resistance_at_Depth_X(x), 7.0);

    // J of 0.5 over 0.25: at the interface the mean of the two layers, 0.375.
    Soil_Property_Profile_Type& s = Soil_Property_Profile;
    s.NumProfilePoints = 4;
    Two_Layers(s.XProfile, s.JFactor, 0.5, 0.25);
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(x), 0.375);

    // Effective unit weight of 0.03 over 0.04 pci: the lower layer's top value at the interface.
    s.NumUnitWeightPoints = 4;
    Two_Layers(s.XUnitWeightProfile, s.EffUnitWeight, 0.03, 0.04);
    EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(x), 0.04);
  }
}

}  // namespace
