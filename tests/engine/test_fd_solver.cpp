// Finite-difference solution of the laterally loaded pile against the closed forms of a long beam
// on an elastic foundation (Hetenyi), with and without axial thrust, and against equilibrium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/solver.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

void Set_Head(int32_t type, double c1, double c2) {
  Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  pe.i_HeadLoadType = type;
  switch (type) {
    case 1: pe.HeadShear = c1; pe.HeadMoment = c2; break;
    case 2: pe.HeadShear = c1; pe.HeadSlope = c2; break;
    case 3: pe.HeadShear = c1; pe.HeadRotStiffness = c2; break;
    case 4: pe.HeadY = c1; pe.HeadMoment = c2; break;
    case 5: pe.HeadY = c1; pe.HeadSlope = c2; break;
  }
}

std::vector<double> Deflections(int32_t n) {
  std::vector<double> y;
  for (int32_t i = 1; i <= n; ++i) y.push_back(Node_Arrays.YNode[i]);
  return y;
}

// Solves one pass for a head condition on a fresh pile and returns the deflections.
std::vector<double> Solve(const Elastic_Test_Pile& p, int32_t type, double c1, double c2) {
  Set_Up_Elastic_Pile_Nodes(p);
  Set_Head(type, c1, c2);
  Solve_FD_Deflections(1);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  return Deflections(p.N());
}

double Head_Moment(const Elastic_Test_Pile& p) {
  const double h = p.H();
  return p.ei * (Node_Arrays.YNode[2] - 2.0 * Node_Arrays.YNode[1] + Iteration_State.YAboveHead1) / (h * h);
}

double Max_Abs_Interior_Moment(const Elastic_Test_Pile& p) {
  double m = 0.0;
  for (int32_t i = 2; i < p.N(); ++i) m = std::max(m, std::fabs(FD_Moment(i, p.ei, p.H())));
  return m;
}

// Soil reaction resultant and its moment about the head, trapezoid weights (half at both ends).
void Soil_Resultants(const Elastic_Test_Pile& p, double& force, double& moment) {
  force = moment = 0.0;
  for (int32_t i = 1; i <= p.N(); ++i) {
    const double w = (i == 1 || i == p.N()) ? 0.5 * p.H() : p.H();
    const double r = Node_Arrays.EsNode[i] * Node_Arrays.YNode[i] * w;
    force += r;
    moment += r * Node_Arrays.XNode[i];
  }
}

void Expect_Same_Profile(const std::vector<double>& a, const std::vector<double>& b, double rel) {
  ASSERT_EQ(a.size(), b.size());
  const double scale = std::fabs(a[0]);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], rel * scale) << "node " << i + 1;
}

constexpr double H = 10000.0;  // head shear, lb

TEST(FD_Solver, Free_Head_Matches_Long_Beam_On_Elastic_Foundation) {
  for (int32_t increments : {100, 400}) {
    Elastic_Test_Pile p;
    p.increments = increments;
    Solve(p, 1, H, 0.0);
    const double beta = p.Beta();
    EXPECT_NEAR(Node_Arrays.YNode[1], 2.0 * H * beta / p.k, 0.01 * 2.0 * H * beta / p.k) << increments;
    const double m_max = H / beta * std::exp(-M_PI / 4.0) * std::sin(M_PI / 4.0);  // 0.3224 H / beta
    EXPECT_NEAR(m_max, 0.3224 * H / beta, 1e-4 * H / beta);
    EXPECT_NEAR(Max_Abs_Interior_Moment(p), m_max, 0.01 * m_max) << increments;
    EXPECT_NEAR(Head_Moment(p), 0.0, 1e-9 * m_max);
  }
}

TEST(FD_Solver, Fixed_Head_Matches_Long_Beam_On_Elastic_Foundation) {
  Elastic_Test_Pile p;
  Solve(p, 2, H, 0.0);
  const double beta = p.Beta();
  EXPECT_NEAR(Node_Arrays.YNode[1], H * beta / p.k, 0.01 * H * beta / p.k);
  EXPECT_NEAR(Head_Moment(p), -H / (2.0 * beta), 0.01 * H / (2.0 * beta));
  EXPECT_NEAR(Node_Arrays.YNode[2], Iteration_State.YAboveHead1, 1e-12 * Node_Arrays.YNode[1]);  // zero slope
}

TEST(FD_Solver, Rotational_Restraint_Spans_Free_And_Fixed_Heads) {
  Elastic_Test_Pile p;
  const auto free_head = Solve(p, 1, H, 0.0);
  const auto fixed_head = Solve(p, 2, H, 0.0);
  Expect_Same_Profile(Solve(p, 3, H, 0.0), free_head, 1e-9);
  Expect_Same_Profile(Solve(p, 3, H, 1e20), fixed_head, 1e-6);
  // An intermediate restraint gives a head deflection between the two.
  Solve(p, 3, H, 1e9);
  EXPECT_LT(Node_Arrays.YNode[1], free_head[0]);
  EXPECT_GT(Node_Arrays.YNode[1], fixed_head[0]);
}

// Head shear V with a rotational spring R: the head moment is R times the head slope, M = EI y'' =
// R y' (x down the pile), both negative under a positive shear. For the long beam on an elastic
// foundation, y = exp(-b x)(C1 cos bx + C2 sin bx) with b = beta gives y(0) = C1, y'(0) = b (C2 - C1),
// EI y''(0) = -2 EI b^2 C2 and EI y'''(0) = 2 EI b^3 (C1 + C2) = V. The spring condition gives
// C2 = r C1 with r = R / (R + 2 EI b), so C1 = V / (2 EI b^3 (1 + r)) = 2 V b / (k (1 + r)): the free
// head at r = 0, the fixed head at r = 1. The springs below make r 1/3, 1/2 and 4/5, where neither
// limit dominates.
TEST(FD_Solver, Rotational_Restraint_Holds_Head_Moment_Equal_To_Stiffness_Times_Slope) {
  Elastic_Test_Pile p;
  const double beta = p.Beta(), h = p.H();
  for (const double factor : {1.0, 2.0, 8.0}) {
    const double R = factor * p.ei * beta;  // in-lb per radian
    SCOPED_TRACE(R);
    Solve(p, 3, H, R);
    const double y1 = Node_Arrays.YNode[1];
    const double slope = (Node_Arrays.YNode[2] - Iteration_State.YAboveHead1) / (2.0 * h);
    const double moment = Head_Moment(p);
    EXPECT_LT(slope, 0.0);
    EXPECT_LT(moment, 0.0);
    EXPECT_NEAR(moment, R * slope, 1e-9 * std::fabs(moment));
    const double r = R / (R + 2.0 * p.ei * beta);
    const double c1 = 2.0 * H * beta / (p.k * (1.0 + r));
    EXPECT_NEAR(y1, c1, 0.01 * c1);
    EXPECT_NEAR(slope, -beta * (1.0 - r) * c1, 0.01 * beta * (1.0 - r) * c1);
    EXPECT_NEAR(moment, -2.0 * p.ei * beta * beta * r * c1, 0.01 * 2.0 * p.ei * beta * beta * r * c1);
  }
}

TEST(FD_Solver, Deflection_Conditions_Reproduce_Shear_Conditions) {
  Elastic_Test_Pile p;
  // A head moment and shear; the deflection-and-moment condition with the resulting head deflection
  // must give the same pile.
  const double m0 = 2.0e6;
  const auto shear_moment = Solve(p, 1, H, m0);
  Expect_Same_Profile(Solve(p, 4, shear_moment[0], m0), shear_moment, 1e-8);
  EXPECT_NEAR(Head_Moment(p), m0, 1e-6 * m0);

  const double slope = 1e-3;
  const auto shear_slope = Solve(p, 2, H, slope);
  Expect_Same_Profile(Solve(p, 5, shear_slope[0], slope), shear_slope, 1e-8);
  EXPECT_NEAR((Node_Arrays.YNode[2] - Iteration_State.YAboveHead1) / (2.0 * p.H()), slope, 1e-9);
}

TEST(FD_Solver, Phantom_Nodes_Of_Deflection_Conditions) {
  Elastic_Test_Pile p;
  Solve(p, 5, 0.5, 0.0);
  EXPECT_DOUBLE_EQ(Node_Arrays.YNode[1], 0.5);
  EXPECT_DOUBLE_EQ(Iteration_State.YAboveHead1, Node_Arrays.YNode[2]);
  Solve(p, 4, 0.5, 0.0);
  EXPECT_DOUBLE_EQ(Node_Arrays.YNode[1], 0.5);
  EXPECT_NEAR(Iteration_State.YAboveHead1, 2.0 * Node_Arrays.YNode[1] - Node_Arrays.YNode[2], 1e-14);
}

TEST(FD_Solver, Soil_Reactions_Balance_Head_Shear_And_Moment) {
  Elastic_Test_Pile p;
  double force, moment;
  Solve(p, 1, H, 0.0);
  Soil_Resultants(p, force, moment);
  EXPECT_NEAR(force, H, 1e-4 * H);
  EXPECT_NEAR(moment, 0.0, 1e-4 * H / p.Beta());

  // Fixed head: the soil reactions balance the head shear and the restraining head moment.
  Solve(p, 2, H, 0.0);
  const double m_head = Head_Moment(p);
  Soil_Resultants(p, force, moment);
  EXPECT_NEAR(force, H, 1e-4 * H);
  EXPECT_NEAR(moment, -m_head, 1e-3 * std::fabs(m_head));
}

// EI y'''' + P y'' + k y = 0 with the head shear H: y = exp(-a x)(C1 cos bx + C2 sin bx),
// lambda^4 = k/4EI, a^2 = lambda^2 - P/4EI, b^2 = lambda^2 + P/4EI. A free head buckles at
// P = 2 lambda^2 EI (= sqrt(k EI)), so it is checked below that load; a head fixed against rotation
// up to it. A negative P is tension.
TEST(FD_Solver, Axial_Thrust_Matches_Beam_Column_Closed_Form) {
  struct Case { int32_t head_type; double factor; };
  const Case cases[] = {{1, 0.5}, {1, 1.0}, {1, 1.5}, {2, 0.5}, {2, 1.0}, {2, 1.5}, {2, 2.0}, {1, -1.0}};
  for (const Case& c : cases) {
    Elastic_Test_Pile p;
    const double lambda = p.Beta();
    p.axial = c.factor * lambda * lambda * p.ei;
    Solve(p, c.head_type, H, 0.0);

    const double a = std::sqrt(lambda * lambda - p.axial / (4.0 * p.ei));
    const double b = std::sqrt(lambda * lambda + p.axial / (4.0 * p.ei));
    const std::complex<double> s(-a, b);
    // y = Re(C e^{sx}) with C = C1 - i C2, so Re(C z) = C1 Re z + C2 Im z. Head conditions:
    // free head EI y'' = 0, fixed head y' = 0; both EI y''' + P y' = H.
    const std::complex<double> z1 = c.head_type == 1 ? s * s : s;
    const std::complex<double> z2 = p.ei * s * s * s + p.axial * s;
    const double det = z1.real() * z2.imag() - z1.imag() * z2.real();
    const double c1 = -z1.imag() * H / det;
    const double c2 = z1.real() * H / det;
    const std::complex<double> cc(c1, -c2);
    const auto y_at = [&](double x) { return (cc * std::exp(s * x)).real(); };
    const auto m_at = [&](double x) { return p.ei * (cc * s * s * std::exp(s * x)).real(); };
    const double y0 = y_at(0.0);
    EXPECT_NEAR(Node_Arrays.YNode[1], y0, 0.01 * std::fabs(y0)) << c.head_type << " " << c.factor;
    double m_max = 0.0;
    for (int32_t i = 0; i <= 4000; ++i) m_max = std::max(m_max, std::fabs(m_at(i * p.length / 4000.0)));
    const double m_fd = std::max(Max_Abs_Interior_Moment(p), std::fabs(Head_Moment(p)));
    EXPECT_NEAR(m_fd, m_max, 0.01 * m_max) << c.head_type << " " << c.factor;
    for (int32_t i = 1; i <= p.N(); i += 20) {
      const double x = Node_Arrays.XNode[i];
      if (lambda * x > 3.0) break;
      EXPECT_NEAR(Node_Arrays.YNode[i], y_at(x), 0.01 * std::fabs(y0)) << c.factor << " node " << i;
    }
    EXPECT_DOUBLE_EQ(Node_Arrays.AxialForceNode[1], p.axial);
    EXPECT_DOUBLE_EQ(Node_Arrays.AxialForceNode[p.N()], p.axial);
    EXPECT_DOUBLE_EQ(Node_Arrays.AxialForceNode[p.N() + 1], 0.0);
  }
}

TEST(FD_Solver, Uniform_Distributed_Load_Is_Carried_By_The_Soil) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  const double q = 50.0;  // lb/in
  for (int32_t i = 1; i <= p.N(); ++i) Node_Arrays.LatLoadNode[i] = Node_Arrays.DistLoadNode[i] = q;
  Set_Head(1, 0.0, 0.0);
  Solve_FD_Deflections(1);
  EXPECT_NEAR(Node_Arrays.YNode[p.N() / 2], q / p.k, 1e-6 * q / p.k);
  double force, moment;
  Soil_Resultants(p, force, moment);
  EXPECT_NEAR(force, q * p.length, 1e-3 * q * p.length);
}

TEST(FD_Solver, Zero_Load_Gives_Zero_Deflection) {
  Elastic_Test_Pile p;
  for (int32_t type = 1; type <= 5; ++type) {
    const auto y = Solve(p, type, 0.0, 0.0);
    for (double v : y) ASSERT_EQ(v, 0.0) << type;
    EXPECT_EQ(Iteration_State.YAboveHead1, 0.0);
    EXPECT_EQ(Iteration_State.YAboveHead2, 0.0);
  }
}

TEST(FD_Solver, Convergence_Measures_Track_The_Change_Of_Deflection) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  Set_Head(1, H, 0.0);
  Solve_FD_Deflections(1);
  // From zero deflections the largest change is the head deflection, credited to node 2.
  EXPECT_DOUBLE_EQ(Iteration_State.dYmax, Node_Arrays.YNode[1]);
  EXPECT_EQ(Iteration_State.i_dYmaxNode, 2);
  EXPECT_DOUBLE_EQ(Iteration_State.DeltadYmax, Iteration_State.dYmax);
  const double first = Iteration_State.dYmax;

  // The same linear system again: no change.
  Solve_FD_Deflections(2);
  EXPECT_LT(Iteration_State.dYmax, 1e-12 * first);
  EXPECT_NEAR(Iteration_State.DeltadYmax, first, 1e-12 * first);
  EXPECT_DOUBLE_EQ(Iteration_State.dYmaxPrev, Iteration_State.dYmax);

  // Iteration 1 forgets the previous pass's measure.
  Iteration_State.dYmaxPrev = 123.0;
  Solve_FD_Deflections(1);
  EXPECT_DOUBLE_EQ(Iteration_State.DeltadYmax, Iteration_State.dYmax);

  // On an unloaded pile every deflection returns to zero: the changes are exactly the values set.
  Set_Head(1, 0.0, 0.0);
  Node_Arrays.YNode.Fill(0.0);
  Node_Arrays.YNode[200] = 2.0;
  Node_Arrays.YNode[300] = 1.0;
  Solve_FD_Deflections(2);
  EXPECT_EQ(Iteration_State.i_dYmaxNode, 200);
  EXPECT_EQ(Iteration_State.dYmax, 2.0);
  Node_Arrays.YNode[200] = 1.0;
  Node_Arrays.YNode[300] = 1.0;
  Solve_FD_Deflections(2);
  EXPECT_EQ(Iteration_State.i_dYmaxNode, 200);  // ties keep the upper node
  Node_Arrays.YNode[1] = 1.0;
  Node_Arrays.YNode[200] = 1.0;
  Solve_FD_Deflections(2);
  EXPECT_EQ(Iteration_State.i_dYmaxNode, 2);  // a change at the head is credited to node 2
}

TEST(FD_Solver, Head_Stiffness_Is_Shared_With_Node_Two_And_Tip_Phantom_Is_Linear) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  Node_Arrays.EINode[2] = 0.5 * p.ei;
  Set_Head(1, H, 0.0);
  Solve_FD_Deflections(1);
  EXPECT_EQ(Node_Arrays.EINode[2], Node_Arrays.EINode[1]);
  const int32_t n = p.N();
  EXPECT_DOUBLE_EQ(Node_Arrays.YNode[n + 1], 2.0 * Node_Arrays.YNode[n] - Node_Arrays.YNode[n - 1]);
}

TEST(FD_Solver, Tip_Shear_And_Tip_Moment_From_Their_Curves) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  Option_Flags.UseTipShear = true;
  Option_Flags.UseTipMoment = true;
  Tip_Shear_Curve.NumTipShearPoints = 3;
  const double ty[] = {0.0, 0.1, 0.5}, tv[] = {0.0, 1000.0, 3000.0};
  for (int k = 1; k <= 3; ++k) Tip_Shear_Curve.TipShearCurveY[k] = ty[k - 1], Tip_Shear_Curve.TipShearCurveV[k] = tv[k - 1];
  Tip_Moment_Curve.NumTipMomentPoints = 2;
  Tip_Moment_Curve.TipMomentCurveRot[1] = 0.0, Tip_Moment_Curve.TipMomentCurveM[1] = 500.0;
  Tip_Moment_Curve.TipMomentCurveRot[2] = 0.01, Tip_Moment_Curve.TipMomentCurveM[2] = 1500.0;
  Set_Head(1, 0.0, 0.0);
  const int32_t n = p.N();
  const double h = p.H();
  struct Case { double yn, yn1, shear, moment; };
  const Case cases[] = {
      {0.05, 0.05, 500.0, 500.0},             // first segment; zero rotation: curve value, not negated
      {-0.3, -0.3, -2000.0, 500.0},           // negative deflection: negative shear
      {0.9, 0.9, 3000.0, 500.0},              // beyond the last point: last force
      {-0.9, -0.9, -3000.0, 500.0},
      {0.0, -0.005 * h, 0.0, -1000.0},        // positive rotation 0.005: opposed
      {0.0, 0.02 * h, 0.0, 1500.0},           // negative rotation beyond the last point
  };
  for (const Case& c : cases) {
    Node_Arrays.YNode.Fill(0.0);
    Node_Arrays.YNode[n] = c.yn;
    Node_Arrays.YNode[n - 1] = c.yn1;
    Solve_FD_Deflections(1);
    EXPECT_NEAR(Pile_End_Conditions.TipShear, c.shear, 1e-9) << c.yn;
    EXPECT_NEAR(Pile_End_Conditions.TipMoment, c.moment, 1e-9) << c.yn;
  }
  Option_Flags.UseTipShear = Option_Flags.UseTipMoment = false;
  Solve_FD_Deflections(1);
  EXPECT_EQ(Pile_End_Conditions.TipShear, 0.0);
  EXPECT_EQ(Pile_End_Conditions.TipMoment, 0.0);
}

TEST(FD_Solver, Short_Pile_With_Tip_Shear_Stays_In_Equilibrium) {
  Elastic_Test_Pile p;
  p.length = 240.0;  // short: the tip moves
  p.increments = 120;
  Set_Up_Elastic_Pile_Nodes(p);
  Option_Flags.UseTipShear = true;
  Tip_Shear_Curve.NumTipShearPoints = 2;
  Tip_Shear_Curve.TipShearCurveY[2] = 1.0;
  Tip_Shear_Curve.TipShearCurveV[2] = 20000.0;
  Set_Head(1, H, 0.0);
  for (int32_t it = 1; it <= 200; ++it) Solve_FD_Deflections(it);
  ASSERT_LT(Iteration_State.dYmax, 1e-10);
  const double tip_shear = Pile_End_Conditions.TipShear;
  EXPECT_GT(std::fabs(tip_shear), 0.05 * H);
  double force, moment;
  Soil_Resultants(p, force, moment);
  EXPECT_NEAR(force + tip_shear, H, 0.01 * H);
}

TEST(FD_Solver, Side_Resistance_Couples_Follow_The_Deflection_Gradient) {
  Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Nodes(p);
  Option_Flags.UseSideResistanceMoment = true;
  const int32_t n = p.N();
  for (int32_t i = 1; i <= n; ++i) {
    Node_Arrays.SideResCouple1[i] = 7.0;
    Node_Arrays.DistLoadNode[i] = 1.0;
    Node_Arrays.LatLoadNode[i] = 99.0;  // replaced by the pass
    Node_Arrays.YNode[i] = (i < n / 2) ? 1.0 - 0.001 * i : 0.0;  // decreasing, then flat
  }
  Set_Head(1, 0.0, 0.0);
  Solve_FD_Deflections(1);
  EXPECT_EQ(Node_Arrays.SideResLoad1[1], 0.0);
  EXPECT_EQ(Node_Arrays.SideResLoad1[2], -7.0);  // y2 > y4
  EXPECT_EQ(Node_Arrays.SideResLoad1[3], -7.0);
  EXPECT_EQ(Node_Arrays.SideResLoad1[n - 3], 0.0);  // flat: no couple
  EXPECT_EQ(Node_Arrays.SideResLoad1[n], 0.0);
  EXPECT_EQ(Node_Arrays.LatLoadNode[2], 1.0 - 7.0);
  EXPECT_EQ(Node_Arrays.LatLoadNode[n], 1.0);

  // Under LRFD the couples are not applied.
  Option_Flags.UseLRFD = true;
  Node_Arrays.LatLoadNode[2] = 99.0;
  Solve_FD_Deflections(1);
  EXPECT_EQ(Node_Arrays.LatLoadNode[2], 99.0);
}

}  // namespace

namespace {

// A rotational spring at the tip of a short pile restrains it: the tip rotates less and the head
// deflects less than with a free tip, and the spring's moment matches the converged tip rotation.
TEST(FD_Solver, Tip_Moment_Spring_Restrains_A_Short_Pile) {
  Elastic_Test_Pile p;
  p.length = 240.0;
  p.increments = 120;
  double free_rotation = 0.0, free_head = 0.0;
  for (bool spring : {false, true}) {
    Set_Up_Elastic_Pile_Nodes(p);
    Option_Flags.UseTipMoment = spring;
    Tip_Moment_Curve.NumTipMomentPoints = 2;
    Tip_Moment_Curve.TipMomentCurveRot[2] = 0.01;
    Tip_Moment_Curve.TipMomentCurveM[2] = 2.0e4;  // 2e6 in-lb per radian
    Set_Head(1, H, 0.0);
    for (int32_t it = 1; it <= 300; ++it) Solve_FD_Deflections(it);
    ASSERT_LT(Iteration_State.dYmax, 1e-12);
    const int32_t n = p.N();
    const double rotation = (Node_Arrays.YNode[n] - Node_Arrays.YNode[n - 1]) / p.H();
    if (!spring) {
      free_rotation = rotation;
      free_head = Node_Arrays.YNode[1];
      continue;
    }
    EXPECT_LT(std::fabs(rotation), 0.9 * std::fabs(free_rotation));
    EXPECT_LT(Node_Arrays.YNode[1], free_head);
    EXPECT_NEAR(Pile_End_Conditions.TipMoment, -2.0e6 * rotation, 1e-9 * 2.0e6 * std::fabs(rotation));
  }
}

}  // namespace
