// The pushover with its head deflections reversed, and a buckling series that starts from a
// compression above zero, on a long elastic pile in a uniform elastic subgrade (k = soil modulus,
// rho = (k / EI)^(1/4), beta = rho / sqrt 2), against the closed forms of a semi-infinite beam on an
// elastic foundation:
//   pinned head pushed by y: head shear V = 2 EI beta^3 y, largest moment 0.3224 |V| / beta;
//   fixed head pushed by y: V = 4 EI beta^3 y, head moment 2 EI beta^2 y;
//   free head under a compression P below Pcr = sqrt(k EI) and a head shear V:
//     y(P) = 2 alpha V / (rho^2 (Pcr - P)), alpha = rho sqrt((1 - P / (2 Pcr)) / 2).
// The head shear acts in the direction the head is pushed, so a reversed push reverses its sign.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/state/analysis_controls.h"
#include "engine/state/run_status.h"
#include "engine/status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// A pushover of both series (pinned head, then fixed head) with the deflections reversed: each step
// is the mirror image of the forward push, so the head deflection and the head shear change sign and
// the largest moment and shear (magnitudes) keep their closed-form values.
TEST(Pushover_Reverse, Reversed_Deflections_Push_The_Pile_The_Other_Way) {
  struct Case {
    int32_t distribution;
    double min, max;
    double y[3];  // the forward deflections, by hand
  };
  const Case cases[] = {
      // Logarithmic: Min, Min + (Max - Min) ln 2 / ln 3 = 0.1 + 0.9 x 0.6309298 = 0.6678368, Max.
      {0, 0.1, 1.0, {0.1, 0.1 + 0.9 * std::log(2.0) / std::log(3.0), 1.0}},
      // Arithmetic: Min + (k - 1)(Max - Min) / (S - 1).
      {1, 0.1, 0.5, {0.1, 0.3, 0.5}},
  };
  EXPECT_NEAR(cases[0].y[1], 0.6678, 5e-5);
  for (const Case& c : cases) {
    SCOPED_TRACE("distribution " + std::to_string(c.distribution));
    const Elastic_Test_Pile p;
    Set_Up_Elastic_Pile_Model(p);
    Option_Flags.ComputePushover = true;
    Pushover_Controls_Type& pc = Pushover_Controls;
    pc.i_PushoverFixity = 2;
    pc.i_PushoverDistribution = c.distribution;
    pc.i_NumPushoverSteps = 3;
    pc.PushoverMinDeflection = c.min;
    pc.PushoverMaxDeflection = c.max;
    pc.i_PushoverReverse = 1;
    const Run_Files_Text out = Capture_Run_Files([] { Compute_Pushover(); });
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << out.report;
    const Pushover_Step_Results_Type& r = Pushover_Step_Results;
    ASSERT_EQ(r.NumPushoverStepsPinned, 3);
    ASSERT_EQ(r.NumPushoverStepsFixed, 3);
    const double b = p.Beta(), ei = p.ei;
    for (int32_t k = 1; k <= 3; ++k) {
      const double y = -c.y[k - 1];
      // Pinned head.
      EXPECT_NEAR(r.PushoverHeadY[k], y, 1e-12) << k;
      const double v_pin = 2.0 * ei * b * b * b * y;
      EXPECT_NEAR(r.PushoverHeadShear[k], v_pin, 0.01 * std::fabs(v_pin)) << k;
      EXPECT_NEAR(r.PushoverMaxMoment[k], 0.3224 * std::fabs(v_pin) / b, 0.01 * 0.3224 * std::fabs(v_pin) / b) << k;
      EXPECT_NEAR(r.PushoverMaxShear[k], std::fabs(v_pin), 0.01 * std::fabs(v_pin)) << k;
      // Fixed head, the same deflections.
      EXPECT_NEAR(r.PushoverHeadY[3 + k], y, 1e-12) << k;
      const double v_fix = 4.0 * ei * b * b * b * y;
      EXPECT_NEAR(r.PushoverHeadShear[3 + k], v_fix, 0.01 * std::fabs(v_fix)) << k;
      EXPECT_NEAR(r.PushoverMaxMoment[3 + k], 2.0 * ei * b * b * std::fabs(y), 0.01 * 2.0 * ei * b * b * std::fabs(y)) << k;
    }
    // Line 17 of step 1 carries the reversed head deflection and the head shear of its sign.
    EXPECT_TRUE(Contains(out.plot, "    1    4 -0.1000000E+00 -")) << out.plot.substr(0, 2000);
    // The report echoes the deflection range as given.
    EXPECT_NEAR(Report_Value(out.report, "Minimum pushover deflection"), c.min, 1e-9);
    EXPECT_NEAR(Report_Value(out.report, "Maximum pushover deflection"), c.max, 1e-9);
  }
}

// Buckling trials from 0.2 Pcr to 0.6 Pcr, well below the buckling load: every trial's thrust lies
// on the series from the minimum load, every head deflection on the closed form, and the hyperbola
// through them, counted from the first trial, has its asymptote at Pcr:
//   with y = C / (Pcr - P) (C nearly constant) and D = Pcr - P(1), X = y - y(1) and
//   Z = X / (P - P(1)) lie on the line Z = X / D + C / D^2, so the fitted slope a is 1 / D and the
//   estimated capacity P(1) + 1 / a is Pcr (1.3 % above it with the variation of C over the series).
TEST(Pile_Buckling_Series, A_Series_From_A_Minimum_Thrust_Fits_The_Buckling_Load) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  const double pcr = std::sqrt(p.k * p.ei), v = 1000.0;
  Option_Flags.ComputePileBuckling = true;
  Buckling_Controls_Type& bc = Buckling_Controls;
  bc.i_BucklingFixity = 0;
  bc.i_NumBucklingLoads = 5;
  bc.BucklingShear = v;
  bc.BucklingMinLoad = 0.2 * pcr;
  bc.BucklingMaxLoad = 0.6 * pcr;
  Load_Case_Table.i_NumLoadCases = 2;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << out.report;
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  ASSERT_EQ(r.i_NumBucklingTrials, 5);
  const double rho = std::pow(p.k / p.ei, 0.25);
  for (int32_t t = 1; t <= 5; ++t) {
    // P_t = Pmin + (t - 1)(Pmax - Pmin) / (n - 1) = (0.2 + 0.1 (t - 1)) Pcr.
    const double thrust = (0.2 + 0.1 * (t - 1)) * pcr;
    EXPECT_NEAR(r.BucklingThrust[t], thrust, 1e-9 * pcr) << t;
    const double alpha = rho * std::sqrt((1.0 - thrust / (2.0 * pcr)) / 2.0);
    const double y = 2.0 * alpha * v / (rho * rho * (pcr - thrust));
    EXPECT_NEAR(r.BucklingHeadY[t], y, 0.01 * y) << t;
  }
  // The fitted slope is 1 / (Pcr - P(1)) = 1 / (0.8 Pcr).
  EXPECT_NEAR(1.0 / r.BucklingFitSlope, 0.8 * pcr, 0.03 * pcr);
  EXPECT_GT(r.BucklingFitRSquared, 0.99);
  // The estimate counts the asymptote from the first trial's thrust.
  EXPECT_NEAR(Report_Value(out.report, "Pile buckling capacity estimated from hyperbolic curve"), pcr, 0.03 * pcr);
  EXPECT_NEAR(Report_Value(out.report, "Minimum Compression Loading for Pile Buckling Analysis"), 0.2 * pcr, 1e-4 * pcr);
  EXPECT_NEAR(Report_Value(out.report, "Lateral pile deflection at minimum axial thrust, y(1)"), r.BucklingHeadY[1],
              1e-4 * r.BucklingHeadY[1]);
  // Every trial was solved up to the largest load asked for: that load limits the capacity.
  EXPECT_DOUBLE_EQ(r.BucklingCapacity, 0.6 * pcr);
  EXPECT_TRUE(Contains(out.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"));
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
}

}  // namespace
