// p-y curves at the output depths: the output points assigned to layers, the count of curves, the
// placing-only mode, the largest deflections of the cases at the points, the error for a depth above
// the ground surface, and the analysis mesh restored afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/state/case_results.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "soil/soil_profile.h"
#include "soil_test_profile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// A 24-in pile 300 in long in 10 increments; elastic subgrade 0-120 in over `lower` 120-400 in.
void Lay_Out(int32_t lower = 16) {
  // Layer 1 (0-120 in) is elastic subgrade and layer 2 (120-400 in) takes the criterion code
  // `lower`, so both layers reach below the 300-in tip. Each layer owns two profile rows, top then
  // bottom: rows 1-2 are layer 1 and rows 3-4 are layer 2, which makes k = 100 pci above the
  // interface and 200 pci below it.
  Lay_Out_Layers({{16, 0, 120}, {lower, 120, 400}}, 300.0);
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {100, 100, 200, 200});
  // Cohesion, effective unit weight and Epsilon50 give a clay criterion in the lower layer the
  // data it needs, as when Lay_Out(1) puts soft clay there.
  Set_Column(Soil_Property_Profile.Cohesion, {5, 5, 5, 5});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.03, 0.03, 0.03, 0.03});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0.01, 0.01});
  // 10 increments of 30 in give 11 nodes at 0, 30, ..., 300 in. XNode and XNodeVertical match
  // because the pile has no batter here, and Expect_Analysis_Mesh checks these same values after
  // each run.
  Pile_Geometry.NumberPileIncrements = 10;
  Pile_Mesh.NumNodes = 11;
  Pile_Mesh.IncrementLength = 30.0;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * 30.0;
  // Two stations of equal width make the diameter 24 in over the whole length.
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = 300.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = 24.0;
  Section_Control.i_Number_of_Sections = 1;
  PY_Output_Depth_Table_Type& t = PY_Output_Depth_Table;
  // In the elastic subgrade tests, PYOutputMode = 1 makes the criterion routine print a curve and
  // leave EsNode unchanged.
  t.PYOutputMode = 1;
  t.NumPYOutputDepths = 3;
  t.Record[1].PYOutputDepth = 60.0;
  t.Record[2].PYOutputDepth = 120.0;  // at the interface: the lower layer's
  // 200 in lies inside layer 2.
  t.Record[3].PYOutputDepth = 200.0;
}

// Runs one call of the output pass and captures the report, message and plot text it writes. The
// tests use mode 0 (print curves), 1 (only place the points) and 2 (after the load cases,
// interpolate the largest deflections).
Run_Files_Text Run_Output(int32_t mode) {
  return Capture_Run_Files([&] { Compute_PY_Output_Depths(mode); });
}

// Checks that the 11-node analysis mesh and its assignment to layers and sections hold again after
// the pass, whatever it put into the node arrays in the meantime.
void Expect_Analysis_Mesh() {
  EXPECT_EQ(Pile_Mesh.NumNodes, 11);
  EXPECT_DOUBLE_EQ(Pile_Mesh.IncrementLength, 30.0);
  for (int32_t i = 1; i <= 11; ++i) EXPECT_NEAR(Node_Arrays.XNode[i], (i - 1) * 30.0, 1e-12) << i;
  EXPECT_EQ(Node_Arrays.XNode[11], 300.0);
  // Node 5 (120 in) lies on the interface and belongs to the lower layer.
  EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(Soil_Layer_Table.i_BottomNodeInLayer[1], 4);
  EXPECT_EQ(Soil_Layer_Table.i_TopNodeInLayer[2], 5);
  EXPECT_EQ(Soil_Layer_Table.i_BottomNodeInLayer[2], 11);
  EXPECT_EQ(Section_Node_Range.i_BottomNodeInSection[1], 11);
}

TEST(PY_Curves_At_Depths, Curves_Of_Each_Layer_Are_Printed_Under_One_Heading_And_The_Mesh_Is_Restored) {
  Lay_Out();
  const Run_Files_Text r = Run_Output(0);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NE(r.messages.find("\nComputing p-y curves for output at user-specified depths.\n"), std::string::npos);
  const std::size_t heading = r.report.find("p-y Curves Reported for Specified Depths");
  ASSERT_NE(heading, std::string::npos);
  // Both layers are elastic subgrade, so each of the three depths gives one such curve.
  EXPECT_EQ(Count_Of(r.report, "p-y Curve for Elastic Subgrade"), 3);
  EXPECT_LT(heading, r.report.find("p-y Curve for Elastic Subgrade"));
  // Point 1 in layer 1; points 2 (on the interface) and 3 in layer 2.
  const std::size_t l1 = r.report.find("Soil Layer Number                                      =          1");
  const std::size_t l2 = r.report.find("Soil Layer Number                                      =          2");
  ASSERT_NE(l1, std::string::npos);
  ASSERT_NE(l2, std::string::npos);
  // Layer 2 appears twice, once for point 2 on the interface and once for point 3.
  EXPECT_EQ(Count_Of(r.report, "Soil Layer Number                                      =          2"), 2);
  // 120 in is 10 ft; the search starts at the first layer-2 curve, which is point 2.
  EXPECT_NE(r.report.find("Depth of p-y curve below pile head                     =       10.000 ft", l2),
            std::string::npos);
  EXPECT_NE(r.plot.find("    3"), std::string::npos);
  EXPECT_NE(r.plot.find("Line 6 : number of output p-y curves\n"), std::string::npos);
  EXPECT_LT(r.plot.find("Line 6"), r.plot.find("Line 7"));
  EXPECT_EQ(PY_Output_Depth_Table.XPYOutputDepth[3], 200.0);
  Expect_Analysis_Mesh();
}

// acos(0.5) is a 60-degree batter with cosine 0.5, so the distance along the pile is twice the
// vertical depth. For example, depth 60 in gives XNode = 120 in. Placing mode writes each point
// into node slot k and prints nothing.
TEST(PY_Curves_At_Depths, Placing_Mode_Prints_Nothing_And_Puts_Points_Along_A_Battered_Pile) {
  Lay_Out();
  Pile_Geometry.BatterAngle = std::acos(0.5);
  const Run_Files_Text r = Run_Output(1);
  EXPECT_TRUE(r.report.empty()) << r.report;
  EXPECT_TRUE(r.plot.empty()) << r.plot;
  for (int32_t k = 1; k <= 3; ++k) {
    const double depth = PY_Output_Depth_Table.Record[k].PYOutputDepth;
    EXPECT_EQ(Node_Arrays.XNodeVertical[k], depth);
    EXPECT_NEAR(Node_Arrays.XNode[k], 2.0 * depth, 1e-12);  // depth / cos(batter)
    EXPECT_EQ(PY_Output_Depth_Table.XPYOutputDepth[k], depth);
  }
}

// YAbsMaxNode = 0.1 i^2, so node 2 holds 0.4 and node 3 holds 0.9. The point at 45 in gets (0.4 +
// 0.9) / 2 = 0.65. Node 5 gives 0.1 * 25 = 2.5, and the tip gives 0.1 * 121 = 12.1.
TEST(PY_Curves_At_Depths, After_The_Cases_The_Largest_Deflection_Is_Interpolated_At_Each_Point) {
  Lay_Out();
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 45.0;   // halfway between nodes 2 (30 in) and 3 (60 in)
  PY_Output_Depth_Table.Record[3].PYOutputDepth = 300.0;  // the tip, node 11
  for (int32_t i = 1; i <= 11; ++i) Case_Nodal_Results.YAbsMaxNode[i] = 0.1 * i * i;
  static_cast<void>(Run_Output(2));
  EXPECT_NEAR(PY_Output_Depth_Table.PYOutputMaxDeflection[1], (0.4 + 0.9) / 2.0, 1e-12);
  EXPECT_NEAR(PY_Output_Depth_Table.PYOutputMaxDeflection[2], 2.5, 1e-12);  // node 5
  EXPECT_NEAR(PY_Output_Depth_Table.PYOutputMaxDeflection[3], 12.1, 1e-12);
  Expect_Analysis_Mesh();
}

// With sloping ground each clay curve is counted twice, once per direction. Point 1 in elastic
// subgrade gives 1 curve and points 2 and 3 in soft clay give 2 each, so the count is 1 + 2 + 2 =
// 5.
TEST(PY_Curves_At_Depths, Sloping_Ground_Counts_Both_Directions_Of_The_Clay_Criteria) {
  Lay_Out(1);  // soft clay below: two directions per point
  Pile_Geometry.EffSlopeAngle = 0.1;
  const Run_Files_Text r = Run_Output(0);
  EXPECT_EQ(Run_Status.ErrorStatus, 0) << r.report;
  EXPECT_NE(r.plot.find("    5" + std::string(114, ' ') + "Line 6 : number of output p-y curves\n"), std::string::npos)
      << r.plot;
  // A criterion without a routine prints nothing and counts nothing.
  Lay_Out(18);
  // Frozen soil (code 18) holds points 2 and 3, so only point 1 is printed and counted.
  Pile_Geometry.EffSlopeAngle = 0.1;
  const Run_Files_Text f = Run_Output(0);
  EXPECT_NE(f.plot.find("    1" + std::string(114, ' ') + "Line 6"), std::string::npos) << f.plot;
  EXPECT_EQ(Count_Of(f.report, "p-y Curve for Elastic Subgrade"), 1);
}

// Status 123 is 100 plus input error number 23. The plot still gets a record for the 6-in depth
// with 0 points. No curve is printed at any depth, yet the analysis mesh is restored.
TEST(PY_Curves_At_Depths, Depth_Above_The_Ground_Surface_Is_Input_Data_Error_23) {
  Lay_Out();
  Pile_Geometry.XGroundSurface = 12.0;
  PY_Output_Depth_Table.Record[2].PYOutputDepth = 6.0;
  const Run_Files_Text r = Run_Output(0);
  EXPECT_EQ(Run_Status.ErrorStatus, 123);
  const std::string lines =
      "**** Input Data Error No. 23 (This error is non-fatal) ****\n\n"
      "p-y curves cannot be generated at depth number 2\n"
      "The specified depth for the generated p-y curve is 6.000 in\n"
      "This depth is above the ground surface for this soil profile.\n\n"
      "The elevation of the ground surface is 12.000 in below the top of the pile.\n\n";
  EXPECT_NE(r.report.find(lines), std::string::npos) << r.report;
  EXPECT_NE(r.messages.find(lines), std::string::npos) << r.messages;
  EXPECT_NE(r.plot.find("  0.6000000E+01    0"), std::string::npos) << r.plot;
  EXPECT_NE(r.plot.find("Line 7:  p-y curve depth, no. p-y points\n"), std::string::npos);
  EXPECT_EQ(Count_Of(r.report, "p-y Curve for Elastic Subgrade"), 0);
  Expect_Analysis_Mesh();
  // A depth exactly at the ground surface is accepted.
  Lay_Out();
  // A depth equal to the ground surface passes, so only depths strictly above it are refused.
  Pile_Geometry.XGroundSurface = 12.0;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 12.0;
  static_cast<void>(Run_Output(1));
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

}  // namespace
