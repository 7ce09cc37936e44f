// Nonlinear EI update: secant EI on a section's moment-curvature curve, thrust interpolation,
// elastic and elastic-plastic sections, plastic hinges and EI damping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/state/shared_table.h"
#include "engine/status.h"
#include "elastic_test_pile.h"

using namespace tavri;
using namespace tavri_test;

namespace {

struct Curve_Point { double curvature, moment; };

// A bilinear-ish concrete curve in table units (rad/in, kip-in).
const std::vector<Curve_Point> Curve_A = {{1e-5, 100}, {2e-5, 180}, {4e-5, 260}, {8e-5, 300}};
const std::vector<Curve_Point> Curve_B = {{1e-5, 150}, {2e-5, 260}, {4e-5, 380}, {8e-5, 440}};

void Set_Curve(int32_t s, int32_t k, const std::vector<Curve_Point>& c) {
  Section_EI_Tables.i_NumCurvePoints(s, k) = static_cast<int32_t>(c.size());
  for (std::size_t p = 0; p < c.size(); ++p) {
    const long q = static_cast<long>(p + 1);
    Section_EI_Tables.CurvatureTable(s, k, q) = c[p].curvature;
    Section_EI_Tables.MomentTable(s, k, q) = c[p].moment;
    Section_EI_Tables.EITable(s, k, q) = c[p].moment / c[p].curvature;
  }
}

// Secant EI of the curve at curvature phi written out independently: the first EI up to the first
// point, the moment linear in curvature between points, the last moment beyond the last point.
double Secant_EI(const std::vector<Curve_Point>& c, double phi) {
  if (phi <= c.front().curvature) return c.front().moment / c.front().curvature;
  if (phi >= c.back().curvature) return c.back().moment / phi;
  for (std::size_t p = 1; p < c.size(); ++p) {
    if (phi <= c[p].curvature) {
      const double f = (phi - c[p - 1].curvature) / (c[p].curvature - c[p - 1].curvature);
      return (c[p - 1].moment + f * (c[p].moment - c[p - 1].moment)) / phi;
    }
  }
  return 0.0;
}

// A pile whose node i has the curvature phi(i) exactly (y'' by central differences), in US units.
void Set_Up_Curvatures(const Elastic_Test_Pile& p, double (*phi)(double x)) {
  Set_Up_Elastic_Pile_Nodes(p);
  Run_Options.IUNITS = i_Units_USCS;
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::DrilledShaft);
  Node_Arrays.i_SectionAtNode.Fill(1);
  Axial_Thrust_List.i_NumThrustValues = 1;
  Axial_Thrust_List.ThrustValues[1] = 0.0;
  Set_Curve(1, 1, Curve_A);
  // Integrate y'' = phi twice with the same differences: y_(i+1) = 2 y_i - y_(i-1) + h^2 phi_i.
  const double h = p.H();
  Iteration_State.YAboveHead1 = 0.0;
  Node_Arrays.YNode[1] = 0.0;
  Node_Arrays.YNode[2] = h * h * phi(0.0);
  for (int32_t i = 2; i <= p.N(); ++i)
    Node_Arrays.YNode[i + 1] = 2 * Node_Arrays.YNode[i] - Node_Arrays.YNode[i - 1] + h * h * phi((i - 1) * h);
}

double Linear_Curvature(double x) { return 1e-7 * x; }  // 0 at the head, 1.2e-4 at the tip

TEST(EI_Update, Node_EI_Follows_The_Moment_Curvature_Curve) {
  Elastic_Test_Pile p;
  p.ei = 1.2e10;  // lb-in^2: the moment of every node is EI phi
  Set_Up_Curvatures(p, Linear_Curvature);
  Update_Nodal_EI(1, 0.0);
  int32_t checked = 0;
  for (int32_t i = 1; i < p.N(); ++i) {
    const double phi = Linear_Curvature(Node_Arrays.XNode[i]);
    // Node 2 shares the head's stiffness, which the sweep has just updated.
    const double ei_used = i == 2 ? Node_Arrays.EINode[1] : p.ei;
    const double moment_kip_in = ei_used * phi / 1000.0;
    EXPECT_NEAR(Node_Arrays.MomentNode[i], moment_kip_in, 1e-6 * (1 + moment_kip_in)) << i;  // stored in kip-in
    double expected = 1000.0 * Secant_EI(Curve_A, phi);
    if (moment_kip_in <= Curve_A.front().moment) expected = 1000.0 * Curve_A.front().moment / Curve_A.front().curvature;
    EXPECT_NEAR(Node_Arrays.EINode[i], expected, 1e-9 * expected) << i << " phi " << phi;
    EXPECT_EQ(Node_Arrays.EIInitialNode[i], 1e10) << i;  // the curve's first EI, in lb-in^2
    ++checked;
  }
  EXPECT_GT(checked, 300);
  EXPECT_FALSE(Hinge_State.b_FirstHingeFound);
  // The tip has no curvature: first EI.
  EXPECT_NEAR(Node_Arrays.EINode[p.N()], 1e10, 1.0);
}

TEST(EI_Update, Secant_EI_At_And_Between_Curve_Points) {
  Elastic_Test_Pile p;
  Set_Up_Curvatures(p, Linear_Curvature);
  const double h = p.H();
  struct Case { double phi, moment_kip_in, expected_si; };
  const Case cases[] = {
      {3e-5, 50.0, 1e7},                  // moment below the first point: first EI
      {0.5e-5, 500.0, 1e7},               // curvature below the first point: first EI
      {1e-5, 500.0, 1e7},                 // at the first curvature: first EI
      {2e-5, 500.0, 180 / 2e-5},          // at a point: its moment over its curvature
      {3e-5, 500.0, 220 / 3e-5},          // between points 2 and 3
      {8e-5, 500.0, 300 / 8e-5},          // at the last point
      {16e-5, 500.0, 300 / 16e-5},        // beyond: the last moment held
  };
  for (Run_Options.IUNITS = i_Units_USCS; Run_Options.IUNITS <= i_Units_SI; ++Run_Options.IUNITS) {
    const double units = Run_Options.IUNITS == i_Units_USCS ? 1000.0 : 1.0;
    for (const Case& c : cases) {
      // Curvature c.phi at node 50 from a local kink of the deflections.
      Node_Arrays.YNode.Fill(0.0);
      Node_Arrays.YNode[50] = -0.5 * c.phi * h * h;
      Node_Arrays.YNode[49] = Node_Arrays.YNode[51] = 0.0;
      Node_Arrays.MomentNode[50] = c.moment_kip_in;
      EXPECT_NEAR(fn_EI_at_Node(50, 1, 1), units * c.expected_si, 1e-9 * units * c.expected_si) << c.phi;
    }
  }
}

TEST(EI_Update, Elastoplastic_Curve_Flags_Hinges_And_Their_Zones) {
  Elastic_Test_Pile p;
  Set_Up_Curvatures(p, Linear_Curvature);
  Run_Options.IUNITS = i_Units_SI;
  Set_Curve(1, 1, {{1e-5, 100}, {2e-5, 200}, {3e-5, 200}, {9e-5, 200}});
  Section_EI_Tables.i_EPCurveUsed(1, 1) = 1;
  Section_EI_Tables.i_EPHingePoint(1, 1) = 3;
  const double h = p.H();
  const auto kink = [&](int32_t i, double phi) {
    Node_Arrays.YNode.Fill(0.0);
    Node_Arrays.YNode[i] = -0.5 * phi * h * h;
    Node_Arrays.MomentNode[i] = 1000.0;
    (void)fn_EI_at_Node(i, 1, 1);
  };
  struct Case { std::vector<int32_t> nodes; int32_t last_of_first_zone; bool second; };
  const Case cases[] = {{{10, 11, 15}, 11, true}, {{10, 11, 12}, 12, false}, {{20}, 20, false}};
  for (const Case& c : cases) {
    Hinge_State.b_FirstHingeFound = Hinge_State.b_SecondHingeFound = false;
    Node_Arrays.b_HingeAtNode.Fill(false);
    for (int32_t i : c.nodes) kink(i, 3e-5);  // at the hinge point's curvature
    for (int32_t i : c.nodes) EXPECT_TRUE(Node_Arrays.b_HingeAtNode[i]) << i;
    EXPECT_TRUE(Hinge_State.b_FirstHingeFound);
    EXPECT_EQ(Hinge_State.i_FirstHingeLastNode, c.last_of_first_zone);
    EXPECT_EQ(Hinge_State.b_SecondHingeFound, c.second);
  }
  // Below the hinge point's curvature: no hinge.
  Hinge_State.b_FirstHingeFound = false;
  Node_Arrays.b_HingeAtNode.Fill(false);
  kink(30, 2.5e-5);
  EXPECT_FALSE(Node_Arrays.b_HingeAtNode[30]);
  EXPECT_FALSE(Hinge_State.b_FirstHingeFound);
  // Without the elastoplastic curve nothing is flagged.
  Section_EI_Tables.i_EPCurveUsed(1, 1) = 0;
  kink(30, 5e-5);
  EXPECT_FALSE(Node_Arrays.b_HingeAtNode[30]);
}

TEST(EI_Update, Thrust_Levels_Are_Interpolated_Linearly) {
  Elastic_Test_Pile p;
  p.ei = 1.2e10;
  Set_Up_Curvatures(p, Linear_Curvature);
  Axial_Thrust_List.i_NumThrustValues = 2;
  Axial_Thrust_List.ThrustValues[1] = 100.0;
  Axial_Thrust_List.ThrustValues[2] = 300.0;
  Set_Curve(1, 2, Curve_B);
  const int32_t i = 300;
  const double phi = Linear_Curvature(Node_Arrays.XNode[i]);
  const double ea = 1000 * Secant_EI(Curve_A, phi), eb = 1000 * Secant_EI(Curve_B, phi);
  struct Case { int32_t k; double thrust, expected; };
  const Case cases[] = {
      {1, 150.0, ea + 0.25 * (eb - ea)},
      {1, 250.0, ea + 0.75 * (eb - ea)},
      {1, 100.0, ea},  // at the first thrust: level 1 alone
      {1, 50.0, ea},   // below it
      {2, 400.0, eb},  // at or above the last: the last level alone
  };
  for (const Case& c : cases) {
    Update_Nodal_EI(c.k, c.thrust);
    EXPECT_NEAR(Node_Arrays.EINode[i], c.expected, 1e-9 * c.expected) << c.thrust;
  }
}

TEST(EI_Update, Elastic_And_Elastic_Plastic_Sections) {
  Elastic_Test_Pile p;
  p.ei = 1.2e10;
  Set_Up_Curvatures(p, Linear_Curvature);
  // Elastic section: nothing changes, not even the hinge flags.
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPile);
  Node_Arrays.EINode.Fill(3.0e9);
  Node_Arrays.b_HingeAtNode[100] = true;
  Update_Nodal_EI(1, 0.0);
  for (int32_t i = 1; i <= p.N(); ++i) ASSERT_EQ(Node_Arrays.EINode[i], 3.0e9);
  EXPECT_TRUE(Node_Arrays.b_HingeAtNode[100]);

  // Elastic-plastic section with a plastic moment of 600 kip-in: nodes whose moment reaches it get
  // EI = Mp / phi and a hinge flag; the others (and the tip) keep the elastic EI of the stations.
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPlasticPile);
  Node_Arrays.EINode.Fill(p.ei);
  Node_Arrays.MnNode.Fill(600.0e3);
  Set_Curve(1, 1, {{1e-5, 120}, {1e-3, 600}});
  Update_Nodal_EI(1, 0.0);
  int32_t hinges = 0;
  for (int32_t i = 1; i <= p.N(); ++i) {
    const double phi = Linear_Curvature(Node_Arrays.XNode[i]);
    const bool plastic = p.ei * phi >= 600.0e3 && i < p.N();
    EXPECT_EQ(Node_Arrays.b_HingeAtNode[i], plastic) << i;  // the tip carries no moment
    const double expected = plastic ? 600.0e3 / phi : p.ei;
    EXPECT_NEAR(Node_Arrays.EINode[i], expected, 1e-9 * expected) << i;
    hinges += plastic;
  }
  EXPECT_GT(hinges, 100);
  EXPECT_TRUE(Hinge_State.b_FirstHingeFound);
  EXPECT_FALSE(Hinge_State.b_SecondHingeFound);
}

TEST(EI_Update, Damping_Averages_Under_Tension_After_Iteration_100) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  Node_Arrays.EINode.Fill(4.0);
  Save_Previous_EI();
  EXPECT_EQ(Node_Arrays.EIPrevNode[p.N()], 4.0);
  Node_Arrays.EINode.Fill(2.0);
  int32_t counter = 0;
  Damp_EI_Iteration(150, counter, 10.0);  // compression: never
  Damp_EI_Iteration(100, counter, -10.0);  // not before iteration 101
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(Node_Arrays.EINode[1], 2.0);
  Damp_EI_Iteration(101, counter, -10.0);
  EXPECT_EQ(counter, 7);
  EXPECT_EQ(Node_Arrays.EINode[1], 3.0);
  EXPECT_EQ(Node_Arrays.EINode[p.N()], 3.0);
  for (int32_t expected : {6, 5, 4, 3}) {
    Damp_EI_Iteration(102, counter, -10.0);
    EXPECT_EQ(counter, expected);
  }
  EXPECT_EQ(Node_Arrays.EINode[1], 3.0);  // no averaging while counting down
}

}  // namespace

namespace {

// Solution and EI update iterated to convergence on a softening section: the converged pile is in
// equilibrium with the soil, every node's EI is the secant EI of the curve at its own curvature,
// and the softened pile deflects more than the elastic one (2 H beta / k).
TEST(EI_Update, Iterated_Solution_Reaches_A_Consistent_Softened_Pile) {
  Elastic_Test_Pile p;
  p.ei = 1.0e10;  // = the curve's first EI, 1e7 kip-in^2
  Set_Up_Curvatures(p, Linear_Curvature);
  const std::vector<Curve_Point> curve = {{2e-5, 200}, {6e-5, 400}, {2e-4, 600}, {1e-3, 700}};
  Set_Curve(1, 1, curve);
  Node_Arrays.YNode.Fill(0.0);
  Iteration_State.YAboveHead1 = Iteration_State.YAboveHead2 = 0.0;
  for (int32_t i = 1; i <= p.N(); ++i) Node_Arrays.EINode[i] = p.ei;
  const double h_load = 40000.0;
  Pile_End_Conditions.i_HeadLoadType = i_Head_Shear_Moment;
  Pile_End_Conditions.HeadShear = h_load;
  int32_t iteration = 1;
  // Secant iteration converges linearly: allow many passes.
  for (; iteration <= 1000; ++iteration) {
    Solve_FD_Deflections(iteration);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    if (iteration > 1 && Iteration_State.dYmax < 1e-11) break;
    Save_Previous_EI();
    Update_Nodal_EI(1, 0.0);
  }
  ASSERT_LE(iteration, 1000);

  const double h = p.H();
  double force = 0.0, moment = 0.0;
  for (int32_t i = 1; i <= p.N(); ++i) {
    const double w = (i == 1 || i == p.N()) ? 0.5 * h : h;
    force += p.k * Node_Arrays.YNode[i] * w;
    moment += p.k * Node_Arrays.YNode[i] * w * Node_Arrays.XNode[i];
  }
  EXPECT_NEAR(force, h_load, 1e-4 * h_load);
  EXPECT_NEAR(moment, 0.0, 1e-4 * h_load / p.Beta());

  int32_t softened = 0;
  for (int32_t i = 3; i < p.N(); ++i) {
    const double phi = std::fabs(Node_Arrays.YNode[i - 1] - 2 * Node_Arrays.YNode[i] + Node_Arrays.YNode[i + 1]) / (h * h);
    const double expected = 1000.0 * Secant_EI(curve, phi);
    EXPECT_NEAR(Node_Arrays.EINode[i], expected, 1e-5 * expected) << i;
    softened += Node_Arrays.EINode[i] < 0.99 * p.ei;
  }
  EXPECT_GT(softened, 10);
  EXPECT_GT(Node_Arrays.YNode[1], 1.05 * 2.0 * h_load * p.Beta() / p.k);
}

}  // namespace

namespace {

// A node on the boundary between two nonlinear sections takes its EI from the upper section's
// moment-curvature curve, the section it is assigned to for its type, moments and results. Meshes of
// 100 increments where node m lies on the boundary: exactly, or by the rounding of (m - 1) h a hair
// below or above it (metres; both sections drilled shafts with different curves).
TEST(EI_Update, Node_On_A_Section_Boundary_Takes_The_Upper_Sections_Curve) {
  struct Mesh_Case {
    const char* name;
    double length, boundary;
    int32_t node;  // the node on the boundary
    int sign;      // sign of (node - 1) h - boundary in floating point
  };
  const Mesh_Case cases[] = {
      {"10 m pile, boundary at 3.0 m", 10.0, 3.0, 31, 0},
      {"12 m pile, boundary at 6.0 m", 12.0, 6.0, 51, 0},
      {"10 m pile, boundary at 0.7 m", 10.0, 0.7, 8, +1},
      {"10 m pile, boundary at 2.3 m", 10.0, 2.3, 24, +1},
      {"12 m pile, boundary at 3.6 m", 12.0, 3.6, 31, -1},
  };
  const double phi = 3e-5;  // constant curvature: between points 2 and 3 of both curves
  for (const Mesh_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_All_Shared_Tables();
    Run_Options.IUNITS = i_Units_SI;
    Pile_Geometry.PileLength = c.length;
    Pile_Mesh.NumNodes = 101;
    Pile_Mesh.IncrementLength = c.length / 100;
    Place_Nodes_Along_Pile();
    const double off = Node_Arrays.XNode[c.node] - c.boundary;
    ASSERT_EQ((off > 0.0) - (off < 0.0), c.sign) << off;
    Section_Control.i_Number_of_Sections = 2;
    Pile_Station_Table.NumStations = 4;
    Pile_Station_Table.XStation[1] = 0.0;
    Pile_Station_Table.XStation[2] = Pile_Station_Table.XStation[3] = c.boundary;
    Pile_Station_Table.XStation[4] = c.length;
    Section_Records[1].SectionType = Section_Records[2].SectionType =
        static_cast<int32_t>(Section_Type_Code::DrilledShaft);
    Assign_Nodes_To_Sections(Pile_Mesh.NumNodes);
    ASSERT_EQ(Node_Arrays.i_SectionAtNode[c.node], 1);
    ASSERT_EQ(Node_Arrays.i_SectionAtNode[c.node + 1], 2);
    Axial_Thrust_List.i_NumThrustValues = 1;
    Set_Curve(1, 1, Curve_A);
    Set_Curve(2, 1, Curve_B);
    // y = phi x^2 / 2: the central differences give phi at every node, the moment EI phi = 300 kN-m
    // lies beyond the first point of both curves.
    const double h = Pile_Mesh.IncrementLength;
    Iteration_State.YAboveHead1 = 0.5 * phi * h * h;
    for (int32_t i = 1; i <= 101; ++i) {
      Node_Arrays.YNode[i] = 0.5 * phi * (i - 1) * h * (i - 1) * h;
      Node_Arrays.EINode[i] = 1.0e7;
    }
    Update_Nodal_EI(1, 0.0);
    const double upper = Secant_EI(Curve_A, phi), lower = Secant_EI(Curve_B, phi);
    ASSERT_GT(std::fabs(upper - lower), 0.1 * upper);
    EXPECT_NEAR(Node_Arrays.EINode[c.node - 1], upper, 1e-6 * upper);
    EXPECT_NEAR(Node_Arrays.EINode[c.node], upper, 1e-6 * upper);
    EXPECT_NEAR(Node_Arrays.EINode[c.node + 1], lower, 1e-6 * lower);
  }
}

}  // namespace
