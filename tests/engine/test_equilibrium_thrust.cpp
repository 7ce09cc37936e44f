// Equilibrium check of converged results under axial thrust, and its verdict at the two imbalance
// limits (1 in-lb, and the same moment, 0.00011298 kN-m, in SI).
//
// Why a finite-difference solution balances exactly, element by element: with the moments
// M_k = EI (y_k-1 - 2 y_k + y_k+1) / h^2, the central moment slope dM_k = (M_k+1 - M_k-1) / 2h, the
// slope s_k = (y_k+1 - y_k-1) / 2h, the shear V_k = dM_k + Q s_k and the net load w_k = q_k - Es_k y_k,
// the moment imbalance of the element from node k to node k+1 is
//   M_k - M_k+1 + h V_k + h^2 w_k / 2 + Q (y_k - y_k+1)
//     = -(M_k+1 - 2 M_k + M_k-1) / 2 - Q (y_k+1 - 2 y_k + y_k-1) / 2 + h^2 w_k / 2
//     = (h^2 / 2) (w_k - EI d4y_k - Q d2y_k),
// that is h^2/2 times the residual of the finite-difference beam-column equation at node k, which the
// solver makes zero. The thrust terms cancel only when the P-delta term Q (y_k - y_k+1) carries the
// sign written above: with the opposite sign the element would miss 2 Q h s_k, thousands of in-lbs
// for the piles below, and every run with thrust would carry a false solution-error warning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/equilibrium.h"
#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/output_check.h"
#include "engine/state/run_status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

const std::string Confirmation =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

// The results walk as the load-case results writer and its closing step make it: every node's
// moment and shear in order, the check after nodes 3..n, then once more past the tip.
void Walk_Solution(int32_t n) {
  Output_Check_State.MaxMomentImbalance = Output_Check_State.MaxForceImbalance = 0.0;
  for (int32_t i = 1; i <= n; ++i) {
    Compute_Node_Moment_Shear(i);
    int32_t node = i, flag = 1;
    if (i <= 2) Output_Check_State.CheckMPrev1 = Node_Result_Scalars.MomentCur;
    else Verify_Output_Equilibrium(node, flag);
  }
  int32_t past_tip = n + 1, flag = 1;
  Verify_Output_Equilibrium(past_tip, flag);
}

// A long elastic pile on an elastic foundation under axial compression and tension, every pile-head
// condition: the converged finite-difference solution is in equilibrium, so the check confirms it.
TEST(Equilibrium_Check_Thrust, Finite_Difference_Solution_Under_Thrust_Balances) {
  struct Case {
    int32_t type;
    double c1, c2;
  };
  // Head shear 10 kips with a head moment, with a head slope, with a rotational restraint; a head
  // deflection with a moment and with a slope.
  const Case cases[] = {{1, 10000.0, 2.0e6}, {2, 10000.0, 1.0e-3}, {3, 10000.0, 1.0e9},
                        {4, 0.2, -1.0e6},    {5, 0.2, -2.0e-3}};
  for (double thrust_factor : {0.5, -0.5}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("head type " + std::to_string(c.type) + ", thrust factor " + std::to_string(thrust_factor));
      Elastic_Test_Pile p;
      // A thrust of half the free-head buckling load sqrt(k EI) = 2 beta^2 EI (or that much tension).
      p.axial = thrust_factor * 2.0 * p.Beta() * p.Beta() * p.ei;
      Set_Up_Elastic_Pile_Nodes(p);
      Run_Options.IUNITS = i_Units_USCS;
      Set_Unit_Labels(i_Units_USCS);
      Pile_End_Conditions_Type& e = Pile_End_Conditions;
      e.i_HeadLoadType = c.type;
      if (c.type <= 3) e.HeadShear = c.c1;
      else e.HeadY = c.c1;
      if (c.type == 1 || c.type == 4) e.HeadMoment = c.c2;
      if (c.type == 2 || c.type == 5) e.HeadSlope = c.c2;
      if (c.type == 3) e.HeadRotStiffness = c.c2;
      Solve_FD_Deflections(1);
      ASSERT_EQ(Run_Status.ErrorStatus, 0);
      Run_Status.i_CurrentLoadCase = 1;
      Load_Case_Table.LoadCondition2[1] = c.type == 5 ? c.c2 : 0.0;

      // The thrust matters here: the P-delta moment over one element, Q h |slope| at the head, is far
      // above the 1 in-lb limit.
      const double head_slope = (Node_Arrays.YNode[2] - Iteration_State.YAboveHead1) / (2.0 * p.H());
      ASSERT_GT(std::fabs(p.axial * p.H() * head_slope), 100.0);

      const auto files = Capture_Run_Files([&] { Walk_Solution(p.N()); });
      // Round-off of moments of about 1e6 in-lb and shears of about 1e4 lb.
      EXPECT_LT(std::fabs(Output_Check_State.MaxMomentImbalance), 1e-3);
      EXPECT_LT(std::fabs(Output_Check_State.MaxForceImbalance), 1e-3);
      EXPECT_EQ(Count_Of(files.report, Confirmation), 1) << files.report;
      EXPECT_FALSE(Contains(files.report, "POSSIBLE Solution ERROR"));
      EXPECT_EQ(files.messages, "");
    }
  }
}

// Whole runs of an elastic pipe pile in an elastic subgrade under 2000 kips of thrust (US
// customary) and of an elastic drilled shaft under 5000 kN (SI), each with the five pile-head
// conditions: the report confirms equilibrium once per case and carries no solution-error warning.
std::string Pipe_Pile_With_Thrust() {
  return "24 in steel pipe pile in an elastic subgrade under axial thrust\n"
         "TITLE\nSteel pipe pile 24 in OD x 0.5 in wall, elastic section\n"
         "Elastic subgrade k = 100 pci\nFive pile-head conditions under 2000 kips of thrust\n-\n-\n"
         "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n80\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n"
         "2549.3533510029\n2549.3533510029\n"
         "SOIL LAYERS\n1\n16 0.0 90.0\n60.0 100.0\n60.0 100.0\n"
         "LOADING\n5\n"
         "1 1 20000.0 0.0 2000000.0 1 1\n"
         "2 2 20000.0 0.0 2000000.0 1 1\n"
         "3 3 20000.0 1.0E9 2000000.0 1 1\n"
         "4 4 0.25 0.0 2000000.0 1 1\n"
         "5 5 0.25 0.0 2000000.0 1 1\n"
         "END\n";
}

TEST(Equilibrium_Check_Thrust, Whole_Runs_Under_Thrust_Confirm_Equilibrium) {
  struct Case {
    const char* name;
    std::string input;
    double limit;
  };
  // The same SI shaft with 5000 kN of compression in every case (the axial load is the fifth value of
  // each LOADING line, lines 45-49, zero in the example).
  const std::string si = Edited(Read_File(Example_File("drilled_shaft_elastic_subgrade_si.lp")),
                                {{45, "1 1 200.0 0.0 0.0 1 1", "1 1 200.0 0.0 5000.0 1 1"},
                                 {46, "2 2 200.0 0.0 0.0 1 1", "2 2 200.0 0.0 5000.0 1 1"},
                                 {47, "3 3 200.0 500000.0 0.0 1 1", "3 3 200.0 500000.0 5000.0 1 1"},
                                 {48, "4 4 0.01 0.0 0.0 1 1", "4 4 0.01 0.0 5000.0 1 1"},
                                 {49, "5 5 0.01 0.0 0.0 1 1", "5 5 0.01 0.0 5000.0 1 1"}});
  ASSERT_EQ(Count_Of(si, " 5000.0 1 1\n"), 5) << si;
  const Case cases[] = {{"US customary pipe pile", Pipe_Pile_With_Thrust(), 1.0},
                        {"SI drilled shaft", si, 0.00011298}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = Run_Text(c.input);
    EXPECT_EQ(r.code, 0) << r.messages;
    EXPECT_EQ(Count_Of(r.report, Confirmation), 5) << r.report;
    EXPECT_FALSE(Contains(r.report, "POSSIBLE Solution ERROR"));
    EXPECT_FALSE(Contains(r.report, "Possible Solution Error"));
    EXPECT_FALSE(Contains(r.messages, "Solution ERROR 550"));
    EXPECT_FALSE(Contains(r.messages, "Solution Error 550"));
    // The last case's imbalance is round-off, far inside the limit.
    EXPECT_LT(std::fabs(Output_Check_State.MaxMomentImbalance), 1e-3 * c.limit);
  }
}

// The verdict at the limits: a pile at rest (no deflection, no load) with one moment disturbed by dm.
// The element that starts at the disturbed node misses exactly dm (the moment slope there is formed
// from the two undisturbed neighbours), the element above it dm/2; so the largest imbalance is dm,
// exactly. An imbalance equal to the limit is within it; the next larger number is not.
TEST(Equilibrium_Check_Thrust, Verdict_At_The_US_And_SI_Limits) {
  struct Case {
    int32_t units;
    double dm;
    bool warning;
  };
  const double us = 1.0, si = 0.00011298;  // 1 in-lb = 0.11298 N-m
  const Case cases[] = {
      {i_Units_USCS, us, false},
      {i_Units_USCS, std::nextafter(us, 2.0 * us), true},
      {i_Units_USCS, -1.01 * us, true},
      {i_Units_USCS, 0.99 * us, false},
      {i_Units_SI, si, false},
      {i_Units_SI, std::nextafter(si, 2.0 * si), true},
      {i_Units_SI, -1.01 * si, true},
      {i_Units_SI, 0.99 * si, false},
      // The US limit read in SI would pass a 0.5 kN-m imbalance; the SI limit in a US run would flag
      // a 0.5 in-lb one.
      {i_Units_SI, 0.5, true},
      {i_Units_USCS, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("units " + std::to_string(c.units) + ", dm " + std::to_string(c.dm));
    Elastic_Test_Pile p;
    p.increments = 40;
    p.k = 0.0;
    Set_Up_Elastic_Pile_Nodes(p);
    Run_Options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    const int32_t n = p.N(), disturbed = 20;
    const auto files = Capture_Run_Files([&] {
      for (int32_t i = 1; i <= n; ++i) {
        Node_Result_Scalars.MomentCur = i == disturbed ? c.dm : 0.0;
        int32_t node = i, flag = 1;
        if (i <= 2) Output_Check_State.CheckMPrev1 = Node_Result_Scalars.MomentCur;
        else Verify_Output_Equilibrium(node, flag);
      }
      int32_t past_tip = n + 1, flag = 1;
      Verify_Output_Equilibrium(past_tip, flag);
    });
    EXPECT_EQ(Output_Check_State.MaxMomentImbalance, c.dm);
    EXPECT_EQ(Output_Check_State.i_NodeMaxMomentImbalance, disturbed + 2);
    const std::string title = c.units == i_Units_USCS ? "**** Warning - POSSIBLE Solution ERROR 5501 ****"
                                                      : "**** Warning - Possible Solution Error 5501 ****";
    EXPECT_EQ(Contains(files.report, title), c.warning) << files.report;
    EXPECT_EQ(Contains(files.report, Confirmation), !c.warning) << files.report;
    EXPECT_EQ(Contains(files.messages, "Solution ERROR 550") || Contains(files.messages, "Solution Error 550"),
              c.warning);
  }
}

}  // namespace
