// The pile-head condition of prescribed deflection and slope under axial thrust, against the closed
// form of a long beam-column on an elastic foundation.
//
// EI y'''' + P y'' + k y = 0 (P compression positive) has the decaying solution
// y = Re(C e^(s x)), s = -a + i b, with lambda^4 = k / 4EI, a^2 = lambda^2 - P/4EI, b^2 = lambda^2 + P/4EI.
// Writing C = c1 - i c2, Re(C z) = c1 Re z + c2 Im z. The head conditions y(0) = y_t and y'(0) = S give
//   c1 = y_t,   -a c1 + b c2 = S   =>   c2 = (S + a y_t) / b,
// and then the head moment M = EI y''(0) = Re(C EI s^2) and the head shear, which carries the thrust
// acting through the head slope, V = EI y'''(0) + P y'(0) = Re(C (EI s^3 + P s)).
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/run_status.h"
#include "engine/status.h"
#include "elastic_test_pile.h"

namespace {

using namespace tavri;
using namespace tavri_test;

TEST(FD_Solver_Thrust, Deflection_And_Slope_Head_Matches_The_Beam_Column_Closed_Form) {
  struct Case {
    double thrust_factor;  // of lambda^2 EI; the free head buckles at 2 lambda^2 EI
    double y_t, slope;     // in, rad
  };
  const Case cases[] = {
      {1.0, 0.5, -5.0e-3},   // compression, the head rotating as a free head does
      {1.0, 0.5, 2.0e-3},    // compression, the head turned against the push
      {-1.0, 0.5, -5.0e-3},  // tension
      {1.0, 0.0, 4.0e-3},    // a prescribed rotation alone
      {1.0, 0.5, 0.0},       // fixed head: the thrust does not enter the head shear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("P / lambda^2 EI = " + std::to_string(c.thrust_factor) + ", y_t = " + std::to_string(c.y_t) +
                 ", S = " + std::to_string(c.slope));
    Elastic_Test_Pile p;
    const double lambda = p.Beta(), ei = p.ei;
    p.axial = c.thrust_factor * lambda * lambda * ei;
    Set_Up_Elastic_Pile_Nodes(p);
    Pile_End_Conditions_Type& e = Pile_End_Conditions;
    e.i_HeadLoadType = 5;
    e.HeadY = c.y_t;
    e.HeadSlope = c.slope;
    Solve_FD_Deflections(1);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);

    const double P = p.axial;
    const double a = std::sqrt(lambda * lambda - P / (4.0 * ei)), b = std::sqrt(lambda * lambda + P / (4.0 * ei));
    const std::complex<double> s(-a, b), C(c.y_t, -(c.slope + a * c.y_t) / b);
    const auto y_at = [&](double x) { return (C * std::exp(s * x)).real(); };
    const double m_head = (C * ei * s * s).real();
    const double v_bending = (C * ei * s * s * s).real(), v_thrust = P * c.slope;
    const double v_head = v_bending + v_thrust;

    // Deflections along the pile, where they are not yet negligible.
    const double y_scale = std::fabs(c.y_t) + std::fabs(c.slope) / lambda;
    for (int32_t i = 1; i <= p.N(); i += 10) {
      const double x = Node_Arrays.XNode[i];
      if (lambda * x > 4.0) break;
      EXPECT_NEAR(Node_Arrays.YNode[i], y_at(x), 0.005 * y_scale) << "node " << i;
    }
    // The prescribed slope is held by the phantom node above the head.
    EXPECT_NEAR((Node_Arrays.YNode[2] - Iteration_State.YAboveHead1) / (2.0 * p.H()), c.slope, 1e-12);

    // The computed head moment and head shear, with the slope the load case prescribes.
    Run_Status.i_CurrentLoadCase = 1;
    Load_Case_Table.LoadCondition2[1] = c.slope;
    Compute_Node_Moment_Shear(1);
    const double v_scale = std::fabs(v_bending) + std::fabs(v_thrust);
    EXPECT_NEAR(Pile_End_Conditions.HeadShear, v_head, 0.01 * v_scale);
    EXPECT_NEAR(Node_Result_Scalars.ShearCur, v_head, 0.01 * v_scale);
    EXPECT_NEAR(Pile_End_Conditions.HeadMoment, m_head, 0.01 * std::fabs(m_head) + 1e-6);
    EXPECT_EQ(Node_Result_Scalars.ComputedHeadSlope, c.slope);
    // Where the slope is not zero the thrust term is a sizeable part of the head shear, so the check
    // above holds it: leaving it out would miss by more than the tolerance.
    if (c.slope != 0.0) {
      EXPECT_GT(std::fabs(v_thrust), 0.03 * v_scale);
    }
  }
}

}  // namespace
