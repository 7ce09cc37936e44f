// Nodal moments, shears and stresses from the finite-difference deflections, against the closed
// form of a long pile on an elastic foundation and against the head conditions they must reproduce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/sections.h"
#include "engine/status.h"
#include "elastic_test_pile.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double H = 10000.0;

void Solve_Head(const Elastic_Test_Pile& p, int32_t type, double c1, double c2) {
  Set_Up_Elastic_Pile_Nodes(p);
  Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  pe.i_HeadLoadType = type;
  if (type <= 3) pe.HeadShear = c1; else pe.HeadY = c1;
  if (type == 1 || type == 4) pe.HeadMoment = c2;
  if (type == 2 || type == 5) pe.HeadSlope = c2;
  if (type == 3) pe.HeadRotStiffness = c2;
  Solve_FD_Deflections(1);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Node_Moment_Shear, Free_Head_Moments_And_Shears_Follow_The_Closed_Form) {
  Elastic_Test_Pile p;
  Solve_Head(p, 1, H, 0.0);
  const double beta = p.Beta();
  double m_max = 0.0;
  for (int32_t i = 1; i <= p.N(); ++i) {
    Compute_Node_Moment_Shear(i);
    const Node_Result_Scalars_Type& r = Node_Result_Scalars;
    const double x = Node_Arrays.XNode[i];
    const double decay = std::exp(-beta * x);
    // M = (H/beta) e^-bx sin bx; V = H e^-bx (cos bx - sin bx); slope = -(2 H beta^2/k) e^-bx (cos + sin).
    EXPECT_NEAR(r.MomentCur, H / beta * decay * std::sin(beta * x), 0.01 * 0.3224 * H / beta) << i;
    EXPECT_NEAR(r.ShearCur, H * decay * (std::cos(beta * x) - std::sin(beta * x)), 0.01 * H) << i;
    EXPECT_NEAR(r.SlopeCur, -2.0 * H * beta * beta / p.k * decay * (std::cos(beta * x) + std::sin(beta * x)),
                0.01 * 2.0 * H * beta * beta / p.k) << i;
    EXPECT_EQ(Node_Arrays.MomentNode[i], r.MomentCur);
    m_max = std::max(m_max, r.MomentCur);
  }
  EXPECT_NEAR(m_max, 0.3224 * H / beta, 0.01 * 0.3224 * H / beta);
  Compute_Node_Moment_Shear(1);
  EXPECT_NEAR(Node_Result_Scalars.ShearCur, H, 1e-9 * H);           // the shear row holds exactly
  EXPECT_NEAR(Node_Result_Scalars.MomentCur, 0.0, 1e-9 * H / beta);
  Compute_Node_Moment_Shear(p.N());
  EXPECT_EQ(Node_Result_Scalars.MomentCur, 0.0);
  EXPECT_EQ(Node_Result_Scalars.ShearCur, Pile_End_Conditions.TipShear);
}

TEST(Node_Moment_Shear, Computed_Head_Values_Of_Each_Condition) {
  Elastic_Test_Pile p;
  const double beta = p.Beta();
  // Fixed head: the head moment is a result, -H/(2 beta); the slope is the prescribed zero.
  Solve_Head(p, 2, H, 0.0);
  Compute_Node_Moment_Shear(1);
  EXPECT_NEAR(Pile_End_Conditions.HeadMoment, -H / (2.0 * beta), 0.01 * H / (2.0 * beta));
  EXPECT_NEAR(Node_Result_Scalars.ComputedHeadSlope, 0.0, 1e-15);
  EXPECT_NEAR(Node_Result_Scalars.ShearCur, H, 1e-9 * H);
  EXPECT_EQ(Pile_End_Conditions.HeadShear, H);  // prescribed, not overwritten

  // Deflection and moment: the head shear is a result and equals the shear that caused that deflection.
  const double m0 = 1.0e6;
  Solve_Head(p, 1, H, m0);
  const double y_head = Node_Arrays.YNode[1];
  Solve_Head(p, 4, y_head, m0);
  Compute_Node_Moment_Shear(1);
  EXPECT_NEAR(Pile_End_Conditions.HeadShear, H, 1e-6 * H);
  EXPECT_EQ(Pile_End_Conditions.HeadMoment, m0);

  // Deflection and slope: shear from a one-sided difference of the moments, slope as prescribed by
  // the load case (or by the stiffness run in its phase).
  Solve_Head(p, 2, H, 0.0);
  const double y_fixed = Node_Arrays.YNode[1];
  Solve_Head(p, 5, y_fixed, 0.0);
  Run_Status.i_CurrentLoadCase = 3;
  Load_Case_Table.LoadCondition2[3] = 0.0;
  Compute_Node_Moment_Shear(1);
  EXPECT_NEAR(Pile_End_Conditions.HeadShear, H, 0.01 * H);
  EXPECT_NEAR(Pile_End_Conditions.HeadMoment, -H / (2.0 * beta), 0.01 * H / (2.0 * beta));
  const double v = Node_Result_Scalars.ShearCur;
  Iteration_State.YAboveHead2 += 1.0;  // not part of this head shear
  Compute_Node_Moment_Shear(1);
  EXPECT_EQ(Node_Result_Scalars.ShearCur, v);
  Load_Case_Table.LoadCondition2[3] = 0.002;
  Compute_Node_Moment_Shear(1);
  EXPECT_EQ(Node_Result_Scalars.ComputedHeadSlope, 0.002);
  Run_Status.b_StiffnessMatrixPhase = true;
  Run_Status.i_CurrentStiffnessCase = 5;
  Load_Case_Table.LoadCondition2[5] = -0.001;
  Compute_Node_Moment_Shear(1);
  EXPECT_EQ(Node_Result_Scalars.ComputedHeadSlope, -0.001);
}

TEST(Node_Moment_Shear, Axial_Thrust_Enters_The_Shear) {
  Elastic_Test_Pile p;
  p.axial = 0.5 * p.Beta() * p.Beta() * p.ei;
  Solve_Head(p, 1, H, 0.0);
  Compute_Node_Moment_Shear(1);
  EXPECT_NEAR(Node_Result_Scalars.ShearCur, H, 1e-9 * H);  // V = EI y''' + P y' at the head
  // Interior: V = dM/dx + P y'.
  const int32_t i = 40;
  for (int32_t m = 2; m <= i; ++m) Compute_Node_Moment_Shear(m);
  const double h = p.H();
  const double m_below = p.ei * (Node_Arrays.YNode[i] - 2 * Node_Arrays.YNode[i + 1] + Node_Arrays.YNode[i + 2]) / (h * h);
  const double slope = (Node_Arrays.YNode[i + 1] - Node_Arrays.YNode[i - 1]) / (2 * h);
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.ShearCur, p.axial * slope + (m_below - Node_Arrays.MomentNode[i - 1]) / (2 * h));
}

TEST(Node_Moment_Shear, Combined_Stress_At_The_Extreme_Fibre) {
  Elastic_Test_Pile p;
  p.axial = 50000.0;
  Solve_Head(p, 1, H, 0.0);
  Node_Result_Scalars.StressMax = 0.0;
  double expected_max = 0.0;
  const double area = p.width * p.width, inertia = p.ei;  // station E = 1
  for (int32_t i = 1; i <= p.N(); ++i) {
    Compute_Node_Moment_Shear(i);
    const double stress = p.axial / area + std::fabs(Node_Result_Scalars.MomentCur) * 0.5 * p.width / inertia;
    EXPECT_NEAR(Node_Result_Scalars.StressCur, stress, 1e-12 * stress) << i;
    expected_max = std::max(expected_max, stress);
  }
  EXPECT_DOUBLE_EQ(Node_Result_Scalars.StressMax, expected_max);

  // An embedded pole bends about the pole: half its diameter is the fibre distance.
  Section_Record& r = Section_Records[1];
  r.SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPile);
  r.ElasticShape = static_cast<int32_t>(Elastic_Shape_Code::EmbeddedPoleShape);
  r.PileDiameter = 36.0;
  r.ElasticWidthTop = r.ElasticWidthBottom = 12.0;
  r.ElasticModulus = 1.0;
  r.MomentOfInertiaTop = r.MomentOfInertiaBottom = p.ei;
  Node_Arrays.i_SectionAtNode.Fill(1);
  Compute_Node_Moment_Shear(30);
  EXPECT_NEAR(Node_Result_Scalars.StressCur,
              p.axial / area + std::fabs(Node_Result_Scalars.MomentCur) * 6.0 / inertia, 1e-9);

  // No section properties: no stress.
  Pile_Station_Table.StationI.Fill(0.0);
  Compute_Node_Moment_Shear(30);
  EXPECT_EQ(Node_Result_Scalars.StressCur, 0.0);
}

// The results of one walk of every node, from Compute_Node_Moment_Shear or Take_Node_Moment_Shear.
struct Walked_Results {
  std::vector<double> moment, shear, slope, stress;
  double head_slope = 0.0, stress_max = 0.0;
};

Walked_Results Walk_Nodes(void (*node_results)(int32_t)) {
  Walked_Results w;
  Node_Result_Scalars_Type& r = Node_Result_Scalars;
  r.StressMax = 0.0;
  r.ComputedHeadSlope = 0.0;
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) {
    node_results(i);
    w.moment.push_back(r.MomentCur);
    w.shear.push_back(r.ShearCur);
    w.slope.push_back(r.SlopeCur);
    w.stress.push_back(r.StressCur);
  }
  w.head_slope = r.ComputedHeadSlope;
  w.stress_max = r.StressMax;
  return w;
}

void Expect_Same_Results(const Walked_Results& a, const Walked_Results& b) {
  EXPECT_EQ(a.moment, b.moment);
  EXPECT_EQ(a.shear, b.shear);
  EXPECT_EQ(a.slope, b.slope);
  EXPECT_EQ(a.stress, b.stress);
  EXPECT_EQ(a.head_slope, b.head_slope);
  EXPECT_EQ(a.stress_max, b.stress_max);
}

// The test of a settled solution keeps the results of every node it walks; the results walk of the
// case takes them and gets what computing them again gives, under each head condition (the head shear
// of a prescribed deflection and slope comes from a one-sided difference). A new pass of the solution
// drops them: the walk then computes the results of the new deflections, not the kept ones.
TEST(Node_Moment_Shear, Results_Kept_By_The_Solution_Test_Are_Those_Of_The_Solution) {
  Elastic_Test_Pile p;
  p.increments = 100;
  p.length = 600.0;
  p.axial = 2.0e5;  // thrust enters the shear and the stress
  const double conditions[5][2] = {{H, 5.0e5}, {H, 0.0}, {H, 1.0e9}, {0.5, 2.0e5}, {0.5, -0.002}};
  for (int32_t type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Solve_Head(p, type, conditions[type - 1][0], conditions[type - 1][1]);
    ASSERT_EQ(fn_First_Non_Finite_Result().i_Node, 0);
    EXPECT_EQ(Node_Arrays.i_NumNodesKept, p.N());
    const Walked_Results computed = Walk_Nodes(&Compute_Node_Moment_Shear);
    Expect_Same_Results(Walk_Nodes(&Take_Node_Moment_Shear), computed);
    EXPECT_NE(computed.shear[10], 0.0);
    EXPECT_NE(computed.stress_max, 0.0);

    // Twice the head load or deflection: a new solution with other results.
    Pile_End_Conditions_Type& pe = Pile_End_Conditions;
    if (type <= 3) pe.HeadShear *= 2.0; else pe.HeadY *= 2.0;
    Solve_FD_Deflections(2);
    EXPECT_EQ(Node_Arrays.i_NumNodesKept, 0);
    const Walked_Results again = Walk_Nodes(&Compute_Node_Moment_Shear);
    EXPECT_NE(again.moment, computed.moment);
    Expect_Same_Results(Walk_Nodes(&Take_Node_Moment_Shear), again);
  }
}

}  // namespace
