// The special pile run and the pile-head stiffness matrix of a long elastic pile in a uniform elastic
// subgrade, against the closed forms of a semi-infinite beam on an elastic foundation:
//   free head:  y = 2 beta V / k + 2 beta^2 M / k,  theta = 2 beta^2 V / k + 4 beta^3 M / k;
//   stiffness:  K22 = 4 EI beta^3, K32 = K23 = 2 EI beta^2, K33 = 2 EI beta.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/solver.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/case_results.h"
#include "engine/state/run_status.h"
#include "engine/state/analysis_controls.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// The caller's sequence around the two stiffness routines.
Run_Files_Text Run_Stiffness() {
  return Capture_Run_Files([] {
    Option_Flags.ComputeKmatrix = true;
    Run_Status.b_StiffnessMatrixPhase = true;
    Run_Pile_Head_Stiffness_Cases();
    Compute_Pile_Head_Stiffness_Matrix();
    Run_Status.b_StiffnessMatrixPhase = false;
  });
}

}  // namespace

TEST(Special_Pile_Run, Free_Head_Flexibility_Matches_Beam_On_Elastic_Foundation) {
  const Elastic_Test_Pile p;
  const double b = p.Beta();
  struct Case {
    double v, m;
  };
  for (const Case c : {Case{1000.0, 0.0}, Case{0.0, 1.0e5}, Case{1000.0, 1.0e5}}) {
    Set_Up_Elastic_Pile_Model(p);
    int32_t iteration = 0, damping = 0;
    const Special_Run_Outcome outcome =
        Run_Special_Pile_Solution(1, c.v, c.m, 0.0, iteration, damping, Stiffness_Run_Settings);
    ASSERT_EQ(outcome, Special_Run_Outcome::Converged);
    // A linear pile settles at once, but no run is accepted before its sixth iteration.
    EXPECT_EQ(iteration, 6);
    const double y = 2.0 * b * c.v / p.k + 2.0 * b * b * c.m / p.k;
    const double theta = 2.0 * b * b * c.v / p.k + 4.0 * b * b * b * c.m / p.k;
    EXPECT_NEAR(Node_Arrays.YNode[1], y, 0.005 * std::fabs(y)) << c.v << " " << c.m;
    Compute_Node_Moment_Shear(1);
    // Deflection positive with the load: the head rotates the other way.
    EXPECT_NEAR(-Node_Result_Scalars.ComputedHeadSlope, theta, 0.005 * std::fabs(theta)) << c.v << " " << c.m;
  }
}

TEST(Special_Pile_Run, Starting_Moduli_And_Divergence_Threshold) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Pile_Geometry.XGroundSurface = 60.0;
  Soil_Layer_Table.XLayerTop[1] = 60.0;
  Soil_Property_Profile.XProfile[1] = Soil_Property_Profile.XUnitWeightProfile[1] = 60.0;
  Run_Options.ConvergenceTolerance = -1.0;  // never met
  Run_Options.MaxDeflectionLimit = 1.0e-9;
  int32_t iteration = 0, damping = 0;
  // A stiffness run tests the deflection limit from its sixth iteration, a pushover step from its 11th.
  EXPECT_EQ(Run_Special_Pile_Solution(1, 1000.0, 0.0, 0.0, iteration, damping, Stiffness_Run_Settings),
            Special_Run_Outcome::Diverged);
  EXPECT_EQ(iteration, 6);
  EXPECT_EQ(Run_Special_Pile_Solution(1, 1000.0, 0.0, 0.0, iteration, damping, Pushover_Run_Settings),
            Special_Run_Outcome::Diverged);
  EXPECT_EQ(iteration, 11);
  // Above the ground surface the soil starts (and stays) without stiffness.
  EXPECT_EQ(Node_Arrays.EsNode[1], 0.0);

  // A tolerance never met ends on the iteration limit, one past it.
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.ConvergenceTolerance = -1.0;
  Run_Options.IterationsLimit = 30;
  EXPECT_EQ(Run_Special_Pile_Solution(1, 1000.0, 0.0, 0.0, iteration, damping, Stiffness_Run_Settings),
            Special_Run_Outcome::Iteration_Limit);
  EXPECT_EQ(iteration, 31);
}

TEST(Special_Pile_Run, Thrust_Level_Brackets_The_Axial_Load) {
  Reset_All_Shared_Tables();
  Axial_Thrust_List_Type& t = Axial_Thrust_List;
  t.i_NumThrustValues = 3;
  t.ThrustValues[1] = 0.0;
  t.ThrustValues[2] = 100.0;
  t.ThrustValues[3] = 200.0;
  // The EI update interpolates between levels k and k+1, so the load must lie in that interval.
  EXPECT_EQ(fn_Special_Thrust_Level(-5.0), 1);
  EXPECT_EQ(fn_Special_Thrust_Level(0.0), 1);
  EXPECT_EQ(fn_Special_Thrust_Level(50.0), 1);
  EXPECT_EQ(fn_Special_Thrust_Level(100.0), 2);
  EXPECT_EQ(fn_Special_Thrust_Level(150.0), 2);
  EXPECT_EQ(fn_Special_Thrust_Level(200.0), 3);
  EXPECT_EQ(fn_Special_Thrust_Level(900.0), 3);
}

TEST(Stiffness_Matrix, Load_Based_Runs_Give_The_Closed_Form_Stiffness) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  c.i_KmatrixMethod = 0;
  c.i_NumKmatrixPoints = 3;
  c.i_KmatrixDistribution = 1;
  c.KmatrixRefCondition1 = 1500.0;
  c.KmatrixRefCondition2 = 3.0e5;
  Load_Case_Table.i_NumLoadCases = 2;
  const Run_Files_Text out = Run_Stiffness();
  const double b = p.Beta(), ei = p.ei;
  const Stiffness_Matrix_Results_Type& r = Stiffness_Matrix_Results;
  for (int32_t k = 1; k <= 3; ++k) {
    EXPECT_NEAR(r.K22[k], 4.0 * ei * b * b * b, 0.01 * 4.0 * ei * b * b * b) << k;
    EXPECT_NEAR(r.K32[k], 2.0 * ei * b * b, 0.01 * 2.0 * ei * b * b) << k;
    EXPECT_NEAR(r.K23[3 + k], 2.0 * ei * b * b, 0.01 * 2.0 * ei * b * b) << k;
    EXPECT_NEAR(r.K33[3 + k], 2.0 * ei * b, 0.01 * 2.0 * ei * b) << k;
    // Arithmetic steps of the reference loads.
    EXPECT_NEAR(Load_Case_Table.LoadCondition1[k], 500.0 * k, 1e-9);
    EXPECT_NEAR(Load_Case_Table.LoadCondition2[3 + k], 1.0e5 * k, 1e-6);
    EXPECT_NEAR(std::fabs(Head_Response_By_Case.HeadShearByCase[k]), 500.0 * k, 1e-6 * 500.0 * k);
  }
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);  // restored after the runs
  EXPECT_TRUE(Option_Flags.PrintSummaryOnly);
  EXPECT_TRUE(Contains(out.report, "Computations are based on the pile-head loads defined in Load Case 1"));
  EXPECT_TRUE(Contains(out.report, "and moment (Type 4) pile-head condition. \n"));
  EXPECT_TRUE(Contains(out.report, "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. \n"));
  // Line 14, then three Line 15 records whose 120 columns of values put the label at column 123.
  const std::vector<std::string> lines = Lines_Of(out.plot);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "    3" + std::string(114, ' ') + "Line 14: Number of stiffness matrix K-values computed");
  EXPECT_EQ(lines[1].substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Stiffness_Matrix, Prescribed_Displacements_Give_The_Same_Stiffness) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  c.i_KmatrixMethod = 2;
  c.i_NumKmatrixPoints = 2;
  c.i_KmatrixDistribution = 0;
  c.KmatrixMaxDisplacement = 0.05;
  c.KmatrixMaxRotation = 0.001;
  const Run_Files_Text out = Run_Stiffness();
  const double b = p.Beta(), ei = p.ei;
  const Stiffness_Matrix_Results_Type& r = Stiffness_Matrix_Results;
  for (int32_t k = 1; k <= 2; ++k) {
    EXPECT_NEAR(r.K22[k], 4.0 * ei * b * b * b, 0.01 * 4.0 * ei * b * b * b) << k;
    EXPECT_NEAR(r.K32[k], 2.0 * ei * b * b, 0.01 * 2.0 * ei * b * b) << k;
    EXPECT_NEAR(r.K23[2 + k], 2.0 * ei * b * b, 0.01 * 2.0 * ei * b * b) << k;
    EXPECT_NEAR(r.K33[2 + k], 2.0 * ei * b, 0.01 * 2.0 * ei * b) << k;
  }
  // Logarithmic steps of two: vmax / 2, then vmax.
  EXPECT_DOUBLE_EQ(Head_Response_By_Case.HeadYByCase[1], 0.025);
  EXPECT_DOUBLE_EQ(Head_Response_By_Case.HeadSlopeByCase[4], 0.001);
  EXPECT_TRUE(Contains(out.report, "Computations are based on input pile-head deflection and rotation values."));
}

TEST(Stiffness_Matrix, Zero_Reference_Loads_And_Logarithmic_Steps) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  c.i_KmatrixMethod = 0;
  c.i_NumKmatrixPoints = 5;
  c.i_KmatrixDistribution = 0;
  Run_Stiffness();
  // 10 lbs and 1 in-lb replace a load case without loads; steps s1 = 1/5, s1 + (1 - s1) ln k / ln 5.
  EXPECT_DOUBLE_EQ(c.KmatrixRefCondition1, 10.0);
  EXPECT_DOUBLE_EQ(c.KmatrixRefCondition2, 1.0);
  const double expected[5] = {0.2, 0.5445, 0.7461, 0.8891, 1.0};
  for (int32_t k = 1; k <= 5; ++k) {
    EXPECT_NEAR(Load_Case_Table.LoadCondition1[k] / 10.0, expected[k - 1], 5e-5) << k;
    EXPECT_NEAR(Load_Case_Table.LoadCondition2[5 + k], expected[k - 1], 5e-5) << k;
  }
}

TEST(Stiffness_Matrix, A_Diverging_Run_Ends_The_Series_Without_Status) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.ConvergenceTolerance = -1.0;
  Run_Options.MaxDeflectionLimit = 1.0e-9;
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  c.i_KmatrixMethod = 0;
  c.i_NumKmatrixPoints = 2;
  c.i_KmatrixDistribution = 1;
  c.KmatrixRefCondition1 = 1000.0;
  c.KmatrixRefCondition2 = 1.0e5;
  const Run_Files_Text out = Run_Stiffness();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Contains(out.report, "A computational error occurred when computing the pile-head stiffness matrix\n\n"
                                   "Loading step = 1\nIteration Count = 6\n\nShear Force =          500.00\n"));
  // Runs that failed or were never made have no stiffness, not a stale or infinite one.
  EXPECT_EQ(Stiffness_Matrix_Results.K22[1], 0.0);
  EXPECT_EQ(Stiffness_Matrix_Results.K33[4], 0.0);

  // The iteration limit ends the analysis with Runtime Error 45.
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.ConvergenceTolerance = -1.0;
  Run_Options.IterationsLimit = 30;
  c.i_KmatrixMethod = 0;
  c.i_NumKmatrixPoints = 2;
  c.i_KmatrixDistribution = 1;
  const Run_Files_Text limit = Run_Stiffness();
  EXPECT_EQ(Run_Status.ErrorStatus, 245);
  EXPECT_TRUE(Contains(limit.report, "Iteration Count = 31\n\nThe analysis has reached the iterations limit."));
}

TEST(Special_Pile_Run, A_Solution_Beyond_The_Buckling_Load_Is_Unstable) {
  // The free-headed long pile buckles at sqrt(k EI); a run under more thrust still settles (the pile
  // is linear), on an equilibrium that is no result.
  const Elastic_Test_Pile p;
  const double p_cr = std::sqrt(p.k * p.ei);
  struct Case {
    double thrust_ratio;
    Special_Run_Outcome outcome;
  };
  for (const Case c : {Case{0.0, Special_Run_Outcome::Converged}, Case{0.9, Special_Run_Outcome::Converged},
                       Case{1.1, Special_Run_Outcome::Unstable}, Case{3.0, Special_Run_Outcome::Unstable}}) {
    Set_Up_Elastic_Pile_Model(p);
    int32_t iteration = 0, damping = 0;
    EXPECT_EQ(Run_Special_Pile_Solution(1, 1000.0, 0.0, c.thrust_ratio * p_cr, iteration, damping,
                                        Stiffness_Run_Settings),
              c.outcome)
        << c.thrust_ratio;
  }
}

TEST(Stiffness_Matrix, A_Reference_Thrust_Beyond_The_Buckling_Load_Ends_The_Series_Without_Status) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  c.i_KmatrixMethod = 0;
  c.i_NumKmatrixPoints = 2;
  c.i_KmatrixDistribution = 1;
  c.KmatrixRefCondition1 = 1000.0;
  c.KmatrixRefCondition2 = 1.0e5;
  c.KmatrixRefAxialThrust = 1.5 * std::sqrt(p.k * p.ei);
  Load_Case_Table.i_NumLoadCases = 2;
  const Run_Files_Text out = Run_Stiffness();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 37 ****\n\n"
                                   "Problem:  The axial thrust exceeds the buckling load of the pile under this "
                                   "loading.\n"));
  // The first run holds the head against rotation: shear and slope.
  EXPECT_TRUE(Contains(out.report, "          Pile-head shear      =  0.5000E+03 lbs\n"
                                   "          Pile-head slope      =  0.0000E+00 radians\n"));
  EXPECT_TRUE(Contains(out.report, "Loading step = 1\n"));
  EXPECT_EQ(Stiffness_Matrix_Results.K22[1], 0.0);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
}

TEST(Special_Pile_Run, Distributed_Load_Of_Each_Kind_Of_Run) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Distributed_Load_Profiles.i_NumDistLoadPoints[0] = 2;
  Distributed_Load_Profiles.DistLoadDepth(1, 0) = 0.0;
  Distributed_Load_Profiles.DistLoadIntensity(1, 0) = 5.0;
  Distributed_Load_Profiles.DistLoadDepth(2, 0) = 120.0;
  Distributed_Load_Profiles.DistLoadIntensity(2, 0) = 5.0;
  Node_Arrays.DistLoadNode.Fill(1, 401, 7.0);  // what the last load case left
  int32_t iteration = 0, damping = 0;
  // A buckling or length trial loads its nodes from the profile of the run.
  ASSERT_EQ(Run_Special_Pile_Solution(1, 0.0, 0.0, 0.0, iteration, damping, Buckling_Run_Settings),
            Special_Run_Outcome::Converged);
  EXPECT_DOUBLE_EQ(Node_Arrays.DistLoadNode[11], 5.0);
  EXPECT_DOUBLE_EQ(Node_Arrays.DistLoadNode[101], 0.0);
  // q over the top a of a long free-head pile (reciprocity with the head-shear deflection line
  // (2 beta V / k) e^(-beta x) cos(beta x)): y(0) = (q / k) (1 + e^(-beta a) (sin(beta a) - cos(beta a))).
  const double ba = p.Beta() * 120.0;
  const double y0 = 5.0 / p.k * (1.0 + std::exp(-ba) * (std::sin(ba) - std::cos(ba)));
  EXPECT_NEAR(Node_Arrays.YNode[1], y0, 0.01 * y0);
  // A stiffness run carries no distributed load.
  ASSERT_EQ(Run_Special_Pile_Solution(1, 0.0, 0.0, 0.0, iteration, damping, Stiffness_Run_Settings),
            Special_Run_Outcome::Converged);
  EXPECT_EQ(Node_Arrays.DistLoadNode[11], 0.0);
  EXPECT_NEAR(Node_Arrays.YNode[1], 0.0, 1e-15);
}
