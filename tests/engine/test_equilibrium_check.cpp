// Equilibrium check of converged results against a pile in exact equilibrium: a cantilever without
// soil under a constant shear V, whose moment M(x) = V (x - L) vanishes at the tip. Its deflection
// y = V/EI (x^3/6 - L x^2/2) is a cubic, for which the central differences of the check are exact,
// so every segment balances; a moment disturbed at one node must show as the largest imbalance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/equilibrium.h"
#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/output_check.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

struct Cantilever {
  double V, L, EI;
  int32_t n;
  double h() const { return L / (n - 1); }
  double y(double x) const { return V / EI * (x * x * x / 6.0 - L * x * x / 2.0); }
};

void Set_Up(const Cantilever& c, int32_t units) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = units;
  Set_Unit_Labels(units);
  Pile_Mesh.NumNodes = c.n;
  Pile_Mesh.IncrementLength = c.h();
  for (long i = 1; i <= c.n + 1; ++i) {
    Node_Arrays.XNode[i] = (i - 1) * c.h();
    Node_Arrays.YNode[i] = c.y(Node_Arrays.XNode[i]);
    Node_Arrays.EINode[i] = c.EI;
  }
  Iteration_State.YAboveHead1 = c.y(-c.h());
  Iteration_State.YAboveHead2 = c.y(-2.0 * c.h());
  Pile_End_Conditions.HeadMoment = -c.V * c.L;
  Pile_End_Conditions.TipShear = c.V;
  Pile_End_Conditions.AxialLoad = 0.0;
}

// The results walk: the moment of every node from the deflections, as the results writer computes
// it, with the check called after nodes 3..n and once more for the tip. `disturbed_node` gets `dm` added.
void Walk(const Cantilever& c, long disturbed_node = 0, double dm = 0.0) {
  const double h = c.h();
  for (int32_t i = 1; i <= c.n; ++i) {
    const double y_above = i == 1 ? Iteration_State.YAboveHead1 : Node_Arrays.YNode[i - 1];
    double m = i == c.n ? 0.0 : c.EI * (y_above - 2.0 * Node_Arrays.YNode[i] + Node_Arrays.YNode[i + 1]) / (h * h);
    if (i == disturbed_node) m += dm;
    Node_Result_Scalars.MomentCur = m;
    int32_t node = i, flag = 1;
    if (i <= 2) Output_Check_State.CheckMPrev1 = m;
    else Verify_Output_Equilibrium(node, flag);
  }
  int32_t tip = c.n + 1, flag = 1;
  Verify_Output_Equilibrium(tip, flag);
}

const std::string Confirmation =
    "\nOutput Verification: Computed forces and moments are within specified convergence limits.\n\n";

TEST(Equilibrium_Check, A_Pile_In_Equilibrium_Is_Confirmed) {
  const Cantilever c{1000.0, 480.0, 1.0e10, 41};
  Set_Up(c, i_Units_USCS);
  auto files = Capture_Run_Files([&] { Walk(c); });
  EXPECT_LT(std::fabs(Output_Check_State.MaxMomentImbalance), 1e-6);
  EXPECT_LT(std::fabs(Output_Check_State.MaxForceImbalance), 1e-6);
  EXPECT_EQ(files.report, Confirmation);
  EXPECT_EQ(files.messages, "");
}

TEST(Equilibrium_Check, A_Disturbed_Moment_Gives_Warning_5501) {
  const Cantilever c{1000.0, 480.0, 1.0e10, 41};
  Set_Up(c, i_Units_USCS);
  auto files = Capture_Run_Files([&] { Walk(c, 20, 50.0); });
  // The element above node 20 and the one below it each miss 50 in-lb; the moment slopes about node
  // 20 change by 50 / 2h, and so do the shears.
  EXPECT_NEAR(std::fabs(Output_Check_State.MaxMomentImbalance), 50.0, 1e-6);
  EXPECT_TRUE(Output_Check_State.i_NodeMaxMomentImbalance == 21 || Output_Check_State.i_NodeMaxMomentImbalance == 22);
  EXPECT_NEAR(std::fabs(Output_Check_State.MaxForceImbalance), 50.0 / 24.0, 1e-6);
  EXPECT_FALSE(Contains(files.report, "Output Verification"));
  EXPECT_TRUE(Contains(files.report, "\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
                                     "Problem: The force and moment imbalances may be too large for a good solution.\n"));
  EXPECT_TRUE(Contains(files.report, "of nonlinear bending stiffness within three nodal points of the top of the pile\n"));
  EXPECT_TRUE(Contains(files.report, "pile increments and repeat the analysis.\n\nMaximum internal moment imbalance for pile        = "));
  // Write_Real_Value in 12 columns (6 decimals in this band), then the unit. The moment imbalance is
  // the 50 in-lb of the disturbance (the segment below the disturbed node); the largest force
  // imbalance is at the first segment whose lower moment slope carries it, 50 / 2h = 2.083333 lb, as
  // the upper slope minus the lower one: negative.
  EXPECT_TRUE(Contains(files.report, "\nMaximum internal moment imbalance for pile        =    50.000000 in-lbs\n"
                                     "Maximum internal lateral force imbalance for pile =    -2.083333 lbs\n"))
      << files.report;
  EXPECT_TRUE(Contains(files.messages, "\n\n**** Warning - POSSIBLE Solution ERROR 550 ****\n\n"
                                       "Force and moment imbalances may be too large for a good solution.\n"));
  EXPECT_TRUE(Contains(files.messages, "(pile increments) and repeat the analysis.\n\n"
                                       "Maximum internal moment imbalance for pile solution         = "));
  EXPECT_TRUE(Contains(files.messages, "0.50000E+02 in-lbs at node 2"));
  EXPECT_TRUE(Contains(files.messages, "Maximum internal lateral force imbalance for pile  solution = "));
  EXPECT_TRUE(Contains(files.messages, "0.20833E+01 lbs at node "));
  // The warnings are not entered in the warning register.
  EXPECT_EQ(Warning_Register.i_NumWarningsRaised, 0);
}

TEST(Equilibrium_Check, SI_Warning_Has_Its_Own_Wording_And_Order) {
  const Cantilever c{10.0, 20.0, 5.0e4, 41};  // kN, m, kN-m^2
  Set_Up(c, i_Units_SI);
  auto files = Capture_Run_Files([&] { Walk(c, 20, 0.01); });
  EXPECT_TRUE(Contains(files.messages, "**** Warning - Possible Solution Error 550 ****\n"));
  EXPECT_TRUE(Contains(files.messages, "at node 2"));
  EXPECT_TRUE(Contains(files.report, "**** Warning - Possible Solution Error 5501 ****\n\n"
                                     "Force and moment imbalances may be too large for a good solution.\n"));
  EXPECT_TRUE(Contains(files.report, "of nonlinear bending stiffness within the top three nodal points of the pile\n"));
  EXPECT_TRUE(Contains(files.report, " m-kN\n\nMaximum internal lateral force imbalance for pile = "));
  EXPECT_TRUE(Contains(files.report, " kN\n\n"));
}

TEST(Equilibrium_Check, The_Confirmation_Is_Left_Out_Of_Summary_And_Stiffness_Reports) {
  const Cantilever c{1000.0, 480.0, 1.0e10, 41};
  for (int k = 0; k < 2; ++k) {
    Set_Up(c, i_Units_USCS);
    if (k == 0) Option_Flags.PrintSummaryOnly = true;
    else Option_Flags.ComputeKmatrix = true;
    auto files = Capture_Run_Files([&] { Walk(c); });
    EXPECT_EQ(files.report, "");
  }
  // The warning is written whatever the options.
  Set_Up(c, i_Units_USCS);
  Option_Flags.ComputeKmatrix = true;
  auto files = Capture_Run_Files([&] { Walk(c, 10, 5.0); });
  EXPECT_TRUE(Contains(files.report, "ERROR 5501"));
}

TEST(Equilibrium_Check, The_First_Segment_Uses_The_Head_Moment_And_The_Phantom_Nodes) {
  const Cantilever c{1000.0, 480.0, 1.0e10, 41};
  Set_Up(c, i_Units_USCS);
  // A wrong head moment unbalances only the first element.
  Pile_End_Conditions.HeadMoment += 7.0;
  Capture_Run_Files([&] { Walk(c); });
  EXPECT_NEAR(Output_Check_State.MaxMomentImbalance, 7.0, 1e-6);
  EXPECT_EQ(Output_Check_State.i_NodeMaxMomentImbalance, 3);
}

TEST(Equilibrium_Check, The_Last_Segment_Includes_The_Tip_Shear) {
  const Cantilever c{1000.0, 480.0, 1.0e10, 41};
  Set_Up(c, i_Units_USCS);
  Pile_End_Conditions.TipShear = c.V - 3.0;  // 3 lbs missing at the tip
  Capture_Run_Files([&] { Walk(c); });
  EXPECT_NEAR(Output_Check_State.MaxForceImbalance, 3.0, 1e-6);
  EXPECT_EQ(Output_Check_State.i_NodeMaxForceImbalance, 42);
}

}  // namespace
