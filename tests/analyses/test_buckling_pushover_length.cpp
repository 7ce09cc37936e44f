// Buckling, pushover and pile-length studies of a long elastic pile in a uniform elastic subgrade,
// against the closed forms of a semi-infinite beam on an elastic foundation (k = soil modulus,
// rho = (k / EI)^(1/4), beta = rho / sqrt 2):
//   free head under an axial compression P and head shear V buckles at Pcr = sqrt(k EI), and
//     y(P) = 2 alpha V / (rho^2 (Pcr - P)), alpha = rho sqrt((1 - P / (2 Pcr)) / 2);
//   pinned head pushed by y: V = 2 EI beta^3 y, largest moment 0.3224 V / beta at depth pi / (4 beta);
//   fixed head pushed by y: V = 4 EI beta^3 y, head moment 2 EI beta^2 y.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/state/run_status.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/analysis_controls.h"
#include "analyses/pushover_report.h"
#include "engine/report_lines.h"
#include "engine/status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double Pi = 3.141592653589793;

double Free_Head_Deflection(const Elastic_Test_Pile& p, double v, double axial) {
  const double rho = std::pow(p.k / p.ei, 0.25), pcr = std::sqrt(p.k * p.ei);
  const double alpha = rho * std::sqrt((1.0 - axial / (2.0 * pcr)) / 2.0);
  return 2.0 * alpha * v / (rho * rho * (pcr - axial));
}

void Set_Buckling(double v, double min_load, double max_load, int32_t n) {
  Buckling_Controls_Type& b = Buckling_Controls;
  Option_Flags.ComputePileBuckling = true;
  b.i_BucklingFixity = 0;
  b.i_NumBucklingLoads = n;
  b.BucklingShear = v;
  b.BucklingMinLoad = min_load;
  b.BucklingMaxLoad = max_load;
}

}  // namespace

TEST(Pile_Buckling, Head_Deflections_And_Fitted_Capacity_Match_The_Beam_On_Elastic_Foundation) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  const double pcr = std::sqrt(p.k * p.ei);
  Set_Buckling(1000.0, 0.0, 0.8 * pcr, 5);
  Load_Case_Table.i_NumLoadCases = 3;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  ASSERT_EQ(r.i_NumBucklingTrials, 5);
  for (int32_t k = 1; k <= 5; ++k) {
    const double axial = 0.2 * (k - 1) * pcr;
    EXPECT_NEAR(r.BucklingThrust[k], axial, 1e-6 * pcr);
    const double y = Free_Head_Deflection(p, 1000.0, axial);
    EXPECT_NEAR(r.BucklingHeadY[k], y, 0.01 * y) << k;
  }
  // The hyperbola's asymptote estimates the buckling load.
  const double fitted = 1.0 / r.BucklingFitSlope + r.BucklingThrust[1];
  EXPECT_NEAR(fitted, pcr, 0.03 * pcr);
  EXPECT_GT(r.BucklingFitRSquared, 0.99);
  // The capacity is limited to the largest load asked for, which is also the largest thrust solved.
  EXPECT_DOUBLE_EQ(r.BucklingCapacity, 0.8 * pcr);
  EXPECT_TRUE(Contains(out.report, "Axial Buckling capacity is limited by the axial structural capacity of the \n"));
  EXPECT_TRUE(Contains(out.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"));
  EXPECT_TRUE(Contains(out.report, "Pile-head Condition 0, Shear Force and Moment\n\nShear      =           1000. lbs\n"));
  EXPECT_TRUE(Contains(out.report, "Fitting parameter a (slope)                            = "));
  // An elastic section has no plastic moment to compare with.
  EXPECT_FALSE(Contains(out.report, "Maximum moment is"));
  EXPECT_EQ(Count_Of(out.plot, "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)\n"), 5);
  EXPECT_TRUE(Contains(out.plot, "    5"));
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 3);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  // Every trial ran and a capacity was estimated: no trial is named and nothing is warned of.
  EXPECT_FALSE(Contains(out.report, "The trials stopped"));
  EXPECT_EQ(Warning_Register.WarningOccurrences[357], 0);
}

TEST(Pile_Buckling, Loads_Above_The_Structural_Capacity_Are_Lowered_With_Warning_356) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::SteelPipePile);
  Section_Records[1].NomAxialCompCapacity = 1.0e6;
  Section_EI_Tables.NominalMomentCapacity(1, 1) = 4.0e6;
  Set_Buckling(1000.0, 2.0e6, 3.0e6, 3);
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  EXPECT_DOUBLE_EQ(Buckling_Controls.BucklingMinLoad, 1.0e6);
  EXPECT_DOUBLE_EQ(Buckling_Controls.BucklingMaxLoad, 1.0e6);
  EXPECT_EQ(Warning_Register.WarningOccurrences[356], 1);
  EXPECT_TRUE(Contains(out.report, "WARNING:  The minimum compression loading specified for the pile buckling \n"));
  EXPECT_FALSE(Contains(out.report, "WARNING:  The maximum"));
  // Every trial runs at the capacity.
  for (int32_t k = 1; k <= Buckling_Trial_Results.i_NumBucklingTrials; ++k)
    EXPECT_DOUBLE_EQ(Buckling_Trial_Results.BucklingThrust[k], 1.0e6);
  // Largest moment of the free-head pile against the plastic moment.
  double m = 0.0;
  for (int32_t k = 1; k <= 3; ++k) m = std::max(m, std::fabs(Buckling_Trial_Results.BucklingMaxMoment[k]));
  EXPECT_TRUE(Contains(out.report, "Maximum moment is " + F(100.0 * m / 4.0e6, 6, 2) + "% of the plastic moment"));
}

TEST(Pile_Buckling, No_Recorded_Trial_Is_Runtime_Error_47) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.MaxDeflectionLimit = 1.0e-6;  // every trial converges above it and is not recorded
  Set_Buckling(1000.0, 0.0, 1.0e6, 3);
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 247);
  EXPECT_TRUE(Contains(out.report,
                       "\n\n**** Runtime Error No. 47 ****\n\n"
                       "Problem: No computations for pile buckling were successful.\n"
                       "         This may be due to either no pile-head loading being specified or \n"
                       "         by specifying pile-head loading that is too high to obtain \n"
                       "         a solution.\n"
                       "Solution: Please revise the input data for control of pile buckling analyses.\n\n"));
  EXPECT_EQ(out.plot, "    0  0.0000000E+00  0.0000000E+00" + std::string(119 - 35, ' ') +
                          "Line 18: Number of buckling points computed, Vtop, Mtop\n");
}

TEST(Pile_Buckling, Trials_Stop_At_The_First_Thrust_Beyond_The_Buckling_Load) {
  // Trials at 0, 0.4, 0.8 and 1.2 sqrt(k EI): the fourth is beyond the buckling load of the free-headed
  // pile. Before the stability test it settled with a head deflection against the shear.
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  const double pcr = std::sqrt(p.k * p.ei);
  Set_Buckling(1000.0, 0.0, 2.0 * pcr, 6);
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  ASSERT_EQ(r.i_NumBucklingTrials, 3);
  for (int32_t k = 1; k <= 3; ++k) {
    const double y = Free_Head_Deflection(p, 1000.0, r.BucklingThrust[k]);
    EXPECT_NEAR(r.BucklingHeadY[k], y, 0.01 * y) << k;
  }
  EXPECT_EQ(r.i_FirstUnstableTrial, 4);
  EXPECT_DOUBLE_EQ(r.FirstUnstableThrust, 1.2 * pcr);
  // After the table of the three stable trials.
  const std::string thrust = std::to_string(std::llround(1.2 * pcr)) + ".";
  EXPECT_TRUE(Contains(out.report, "\n\nThe pile is unstable in trial 4: an axial thrust of " +
                                       std::string(12 - thrust.size(), ' ') + thrust + " lbs\n"
                                       "exceeds the buckling load of the pile under this pile-head loading. The "
                                       "trials stopped there.\n"));
  EXPECT_LT(out.report.find("\n       3 "), out.report.find("The pile is unstable"));
  // The fit of the three stable trials still finds the buckling load; the capacity is the largest
  // thrust that had a stable solution.
  EXPECT_NEAR(1.0 / r.BucklingFitSlope + r.BucklingThrust[1], pcr, 0.05 * pcr);
  EXPECT_DOUBLE_EQ(r.BucklingCapacity, 0.8 * pcr);
  EXPECT_TRUE(Contains(out.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"));
  EXPECT_EQ(Count_Of(out.plot, "Line 18: axial thrust (lbs)"), 3);
  EXPECT_EQ(out.plot.substr(0, 5), "    3");
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Pile_Buckling, Fewer_Than_Three_Stable_Trials_Give_No_Capacity_Estimate) {
  const Elastic_Test_Pile p;
  const double pcr = std::sqrt(p.k * p.ei);
  struct Case {
    const char* name;
    double min_ratio, max_ratio;
    int32_t n, stable;
  };
  const Case cases[] = {
      {"two stable trials, 0 and 0.7 Pcr, then 1.4 Pcr", 0.0, 2.8, 5, 2},
      {"one stable trial at 0, then 1.5 Pcr", 0.0, 1.5, 2, 1},
      {"every thrust beyond the buckling load", 1.5, 2.0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set_Up_Elastic_Pile_Model(p);
    Set_Buckling(1000.0, c.min_ratio * pcr, c.max_ratio * pcr, c.n);
    const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
    const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
    EXPECT_EQ(r.i_NumBucklingTrials, c.stable);
    EXPECT_EQ(r.i_FirstUnstableTrial, c.stable + 1);
    EXPECT_TRUE(Contains(out.report, "The pile is unstable in trial " + std::to_string(c.stable + 1) + ":"));
    EXPECT_FALSE(Contains(out.report, "Pile buckling capacity estimated from hyperbolic curve"));
    EXPECT_FALSE(Contains(out.report, "Fitting parameter"));
    if (c.stable == 0) {
      EXPECT_EQ(Run_Status.ErrorStatus, 247);
      EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 47 ****"));
      continue;
    }
    EXPECT_TRUE(Contains(out.report, "No buckling capacity is estimated: a hyperbolic fit needs at least three "
                                     "trials with a\nstable solution and the pile-head deflection on the side of "
                                     "the first trial, and " +
                                         std::to_string(c.stable) + (c.stable == 1 ? " trial" : " trials") +
                                         " met this.\n"));
    // The record keeps the largest thrust with a stable solution, never a capacity of 0 from no fit.
    const double largest = r.BucklingThrust[c.stable];
    EXPECT_DOUBLE_EQ(r.BucklingCapacity, largest);
    EXPECT_TRUE(Contains(out.report, "Maximum axial thrust from analysis                     = " +
                                         F(largest, 12, largest == 0.0 ? 4 : 0)));
    EXPECT_EQ(out.plot.substr(0, 5), "    " + std::to_string(c.stable));
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    // No capacity is estimated: Warning 357, with its lines in the results.
    EXPECT_EQ(Warning_Register.WarningOccurrences[357], 1);
    EXPECT_TRUE(Contains(out.report, "\nWARNING:  No pile buckling capacity is estimated from the trials of the pile \n"));
  }
}

TEST(Pile_Buckling, Trials_Without_An_Approach_To_Buckling_Give_No_Negative_Capacity) {
  // Ten trials of a stiff pile up to 90 kips: the head deflection grows almost linearly with the
  // thrust, and the convergence tolerance scatters the fitted slope below zero. The asymptote 1/a + P(1)
  // would be a negative capacity; the trials bound the capacity instead.
  const Run_Result run =
      Run_File(TAVRI_TEST_DATA "/analyses/buckling_fit_without_asymptote.in");
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  ASSERT_EQ(r.i_NumBucklingTrials, 10);
  ASSERT_LE(r.BucklingFitSlope, 0.0);
  EXPECT_DOUBLE_EQ(r.BucklingCapacity, 90000.0);
  EXPECT_TRUE(Contains(run.report, "The hyperbolic curve has no asymptote above the trials (its slope a is not "
                                   "positive),\nso it gives no estimate of the buckling capacity.\n"));
  EXPECT_FALSE(Contains(run.report, "Pile buckling capacity estimated from hyperbolic curve"));
  EXPECT_TRUE(Contains(run.plot, "   10  0.9000000E+05"));
  // Every trial ran, yet no capacity is estimated: Warning 357 is the run's outcome.
  EXPECT_FALSE(Contains(run.report, "The trials stopped"));
  EXPECT_EQ(run.code, -357);
  EXPECT_TRUE(Contains(run.report, "\nWARNING:  No pile buckling capacity is estimated from the trials of the pile \n"));
}

TEST(Special_Analyses, A_Thrust_Beyond_The_Buckling_Load_Gives_No_Result) {
  // The free-headed long pile buckles at sqrt(k EI); every special run at 1.5 times that is refused.
  const Elastic_Test_Pile p;
  const double beyond = 1.5 * std::sqrt(p.k * p.ei);

  // Pushover: Runtime Error 37 ends the analysis, as its other failures do.
  Set_Up_Elastic_Pile_Model(p);
  Option_Flags.ComputePushover = true;
  Pushover_Controls_Type& c = Pushover_Controls;
  c.i_PushoverFixity = 0;
  c.i_PushoverDistribution = 1;
  c.i_NumPushoverSteps = 2;
  c.PushoverMinDeflection = 0.1;
  c.PushoverMaxDeflection = 0.2;
  c.PushoverAxialThrust = beyond;
  const Run_Files_Text pushover = Capture_Run_Files([] { Compute_Pushover(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 237);
  EXPECT_TRUE(Contains(pushover.report, "**** Runtime Error No. 37 ****\n\n"));
  EXPECT_TRUE(Contains(pushover.report, "          Pile-head deflection =  0.1000E+00 in\n"
                                        "          Pile-head moment     =  0.0000E+00 in-lb\n"));
  EXPECT_TRUE(Contains(pushover.report, "The pushover analysis step is 1\n"));
  EXPECT_FALSE(Contains(pushover.report, "Results of Push-over Analysis"));

  // Pile-length study: no trial is recorded, quietly, as for any failed trial.
  Set_Up_Elastic_Pile_Model(p);
  Load_Case_Table.i_LoadType[1] = 1;
  Load_Case_Table.LoadCondition1[1] = 1000.0;
  Load_Case_Table.AxialThrust[1] = beyond;
  int32_t case_number = 1;
  const Run_Files_Text length = Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(case_number); });
  EXPECT_EQ(Length_Study_Results.i_NumLengthTrials[1], 0);
  EXPECT_TRUE(Contains(length.plot, "Line 11b: Num. points on Ytop vs. pile length curve for load case 1\n"));
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

TEST(Pushover, Elastic_Pile_Head_Shear_And_Moments_Match_The_Closed_Forms) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Option_Flags.ComputePushover = true;
  Pushover_Controls_Type& c = Pushover_Controls;
  c.i_PushoverFixity = 2;
  c.i_PushoverDistribution = 1;
  c.i_NumPushoverSteps = 3;
  c.PushoverMinDeflection = 0.1;
  c.PushoverMaxDeflection = 0.5;
  Load_Case_Table.i_NumLoadCases = 1;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pushover(); });
  const Pushover_Step_Results_Type& r = Pushover_Step_Results;
  const double b = p.Beta(), ei = p.ei;
  EXPECT_EQ(r.NumPushoverStepsPinned, 3);
  EXPECT_EQ(r.NumPushoverStepsFixed, 3);
  for (int32_t k = 1; k <= 3; ++k) {
    const double y = 0.1 + 0.2 * (k - 1);
    // Pinned head.
    EXPECT_DOUBLE_EQ(r.PushoverHeadY[k], y);
    const double v_pin = 2.0 * ei * b * b * b * y;
    EXPECT_NEAR(std::fabs(r.PushoverHeadShear[k]), v_pin, 0.01 * v_pin) << k;
    EXPECT_NEAR(r.PushoverMaxMoment[k], std::exp(-Pi / 4.0) * std::sin(Pi / 4.0) * v_pin / b, 0.01 * v_pin / b) << k;
    EXPECT_NEAR(r.PushoverDepthMaxMoment[k], Pi / (4.0 * b), 2.0 * Pile_Mesh.IncrementLength) << k;
    // Fixed head, the same deflections.
    EXPECT_DOUBLE_EQ(r.PushoverHeadY[3 + k], y);
    const double v_fix = 4.0 * ei * b * b * b * y;
    EXPECT_NEAR(std::fabs(r.PushoverHeadShear[3 + k]), v_fix, 0.01 * v_fix) << k;
    EXPECT_NEAR(r.PushoverMaxMoment[3 + k], 2.0 * ei * b * b * y, 0.01 * 2.0 * ei * b * b * y) << k;
    EXPECT_EQ(r.PushoverDepthMaxMoment[3 + k], 0.0);
  }
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 1);
  // Plot order: Line 16po, the profiles, Line 16, six Line 17 records.
  const std::size_t po = out.plot.find("Line 16po:"), profile = out.plot.find("Line 9po:"),
                    sixteen = out.plot.find("Line 16: #");
  ASSERT_NE(po, std::string::npos);
  EXPECT_LT(po, profile);
  EXPECT_LT(profile, sixteen);
  EXPECT_TRUE(Contains(out.plot, "    3    3    2" + std::string(104, ' ') + "Line 16po:"));
  EXPECT_EQ(Count_Of(out.plot, "Line 9po:"), 6);
  EXPECT_EQ(Count_Of(out.plot, ") : nodal depth(in), y(in), slope(rad)"), 6 * Pile_Mesh.NumNodes);
  EXPECT_EQ(Count_Of(out.plot, "Line 17: point#, BC#"), 6);
  // Head node of step 1: depth 0, y 0.1 in, soil reaction -Es y = -100 lb/in, no hinge.
  const std::size_t head = out.plot.find("Line 10po(  1)");
  ASSERT_NE(head, std::string::npos);
  const std::string record = out.plot.substr(out.plot.rfind('\n', head) + 1, 108);
  EXPECT_EQ(record.substr(0, 30), "  0.0000000E+00  0.1000000E+00");
  EXPECT_EQ(record.substr(75, 15), " -0.1000000E+03");
  EXPECT_EQ(record.substr(105, 3), "  0");
  EXPECT_FALSE(Contains(out.plot, "Line 17a"));
  EXPECT_TRUE(Contains(out.report, " - Computations use both pinned-head and fixed-head conditions\n"));
  EXPECT_TRUE(Contains(out.report, "Number of push-over steps                              =            3\n"));
  EXPECT_TRUE(Contains(out.report, "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"));
  EXPECT_TRUE(Contains(out.report, "    1     Pin-head "));
  EXPECT_TRUE(Contains(out.report, "    4    Fixed-head"));
}

TEST(Pushover, Soft_Clay_Head_Shear_Rises_Monotonically_With_Falling_Secant_Stiffness) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p, 1);  // soft clay
  Soil_Property_Profile_Type& s = Soil_Property_Profile;
  s.Cohesion[1] = s.Cohesion[2] = 5.0;            // psi
  s.EffUnitWeight[1] = s.EffUnitWeight[2] = 0.03;  // pci
  s.Epsilon50[1] = s.Epsilon50[2] = 0.01;
  s.JFactor[1] = s.JFactor[2] = 0.5;
  Run_Options.ConvergenceTolerance = 1.0e-5;
  Run_Options.IterationsLimit = 500;
  Option_Flags.ComputePushover = true;
  Pushover_Controls_Type& c = Pushover_Controls;
  c.i_PushoverFixity = 0;
  c.i_PushoverDistribution = 0;
  c.i_NumPushoverSteps = 6;
  c.PushoverMinDeflection = 0.05;
  c.PushoverMaxDeflection = 4.0;
  Capture_Run_Files([] { Compute_Pushover(); });
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const Pushover_Step_Results_Type& r = Pushover_Step_Results;
  ASSERT_EQ(r.NumPushoverStepsPinned, 6);
  for (int32_t k = 2; k <= 6; ++k) {
    EXPECT_GT(r.PushoverHeadY[k], r.PushoverHeadY[k - 1]);
    EXPECT_GT(std::fabs(r.PushoverHeadShear[k]), std::fabs(r.PushoverHeadShear[k - 1])) << k;
    EXPECT_GT(r.PushoverMaxMoment[k], r.PushoverMaxMoment[k - 1]) << k;
    EXPECT_LT(std::fabs(r.PushoverHeadShear[k]) / r.PushoverHeadY[k],
              std::fabs(r.PushoverHeadShear[k - 1]) / r.PushoverHeadY[k - 1]) << k;
  }
  // Logarithmic deflections: Min, then Min + (Max - Min) ln k / ln S.
  EXPECT_NEAR(r.PushoverHeadY[3], 0.05 + 3.95 * std::log(3.0) / std::log(6.0), 1e-12);
}

TEST(Pushover, A_Failing_Step_Is_Runtime_Error_248) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.ConvergenceTolerance = -1.0;
  Run_Options.IterationsLimit = 30;
  Option_Flags.ComputePushover = true;
  Pushover_Controls_Type& c = Pushover_Controls;
  c.i_PushoverFixity = 1;
  c.i_PushoverDistribution = 2;
  c.i_NumPushoverSteps = 2;
  c.i_PushoverReverse = 1;  // never applied to a user list
  c.PushoverUserDisplacement[1] = 0.2;
  c.PushoverUserDisplacement[2] = 0.4;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pushover(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 248);
  EXPECT_DOUBLE_EQ(Load_Case_Table.LoadCondition1[2], 0.4);
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 248 ****\n\nThe limit on iterations has been reached"));
  EXPECT_FALSE(Contains(out.report, "Results of Push-over Analysis"));
  EXPECT_TRUE(Contains(out.plot, "    0    2    1"));  // planned counts: no pinned, two fixed, fixity 1

  // A step that fails only after 1000 iterations asks for a larger tolerance instead.
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.ConvergenceTolerance = -1.0;
  Run_Options.IterationsLimit = 1000;
  Option_Flags.ComputePushover = true;
  c.i_PushoverFixity = 0;
  c.i_PushoverDistribution = 1;
  c.i_NumPushoverSteps = 1;
  c.PushoverMinDeflection = 0.1;
  const Run_Files_Text slow = Capture_Run_Files([] { Compute_Pushover(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 248);
  EXPECT_TRUE(Contains(slow.report, "The limit of 1000 iterations has been reached. Please increase the convergence\n"));
}

TEST(Length_Study, Trial_Lengths_Shorten_By_Five_Percent_And_The_Long_Pile_Matches_The_Closed_Form) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Load_Case_Table.i_NumLoadCases = 2;
  Load_Case_Table.i_LoadType[2] = 1;
  Load_Case_Table.LoadCondition1[2] = 1000.0;
  int32_t c = 2;
  const Run_Files_Text out = Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(c); });
  const Length_Study_Results_Type& r = Length_Study_Results;
  // Head at the ground surface: 1 - 19 x 0.05 falls just below 0.05 in double precision, so 19 trials.
  ASSERT_EQ(r.i_NumLengthTrials[2], 19);
  for (int32_t k = 1; k <= 19; ++k) EXPECT_DOUBLE_EQ(r.TrialLength[k], (1.0 - (k - 1) * 0.05) * 1200.0) << k;
  const double y_long = 2.0 * p.Beta() * 1000.0 / p.k;
  EXPECT_NEAR(r.TrialHeadY[1], y_long, 0.005 * y_long);
  // A short pile deflects more than a long one.
  EXPECT_GT(r.TrialHeadY[19], 1.5 * r.TrialHeadY[1]);
  EXPECT_DOUBLE_EQ(Pile_Geometry.PileLength, 1200.0);
  EXPECT_DOUBLE_EQ(Pile_Mesh.IncrementLength, 3.0);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
  EXPECT_TRUE(Contains(out.report, "            Pile-head Deflection vs. Pile Length for Load Case 2\n"));
  EXPECT_TRUE(Contains(out.report, "Boundary Condition Type 1, Shear and Moment\n\nShear      =           1000. lbs\n"));
  EXPECT_TRUE(Contains(out.report, "    feet         inches        ln-lbs          lbs \n"));
  EXPECT_TRUE(Contains(out.report, "------------\n  100.00000 "));  // 1200 in written as 100 ft
  EXPECT_TRUE(Contains(out.plot, "   19" + std::string(114, ' ') +
                                     "Line 11a: Num. points on Ytop vs. pile length curve for load case 2\n"));
  EXPECT_EQ(Count_Of(out.plot, "Line 12: pile length (in)"), 19);
}

TEST(Length_Study, Ground_Surface_Below_The_Head_Limits_The_Trials) {
  const Elastic_Test_Pile p;
  Set_Up_Elastic_Pile_Model(p);
  Pile_Geometry.XGroundSurface = 0.3 * 1200.0;
  Soil_Layer_Table.XLayerTop[1] = 360.0;
  Soil_Property_Profile.XProfile[1] = Soil_Property_Profile.XUnitWeightProfile[1] = 360.0;
  Load_Case_Table.i_LoadType[1] = 1;
  Load_Case_Table.LoadCondition1[1] = 100.0;
  int32_t c = 1;
  Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(c); });
  // Trials while the length is at least 0.35 L0.
  EXPECT_EQ(Length_Study_Results.i_NumLengthTrials[1], 14);

  // No trial recorded: the empty text and Line 11b.
  Set_Up_Elastic_Pile_Model(p);
  Run_Options.MaxDeflectionLimit = 1.0e-9;
  Load_Case_Table.i_LoadType[1] = 1;
  Load_Case_Table.LoadCondition1[1] = 100.0;
  const Run_Files_Text none = Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(c); });
  EXPECT_EQ(Length_Study_Results.i_NumLengthTrials[1], 0);
  EXPECT_TRUE(Contains(none.report, "No computations for top deflection vs. pile length were successful for this "
                                    "load case.\n\nResults of last two iterations:\n"));
  EXPECT_TRUE(Contains(none.plot, "Line 11b: Num. points on Ytop vs. pile length curve for load case 1\n"));
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
}

// ---- Hinge marks and the pushover table layouts ----

namespace {

// Marks the hinged nodes of one step as the EI update would leave them.
void Set_Hinges(std::initializer_list<int32_t> nodes, bool second) {
  Node_Arrays.b_HingeAtNode.Fill(false);
  for (int32_t i : nodes) Node_Arrays.b_HingeAtNode[i] = true;
  Hinge_State.b_FirstHingeFound = nodes.size() > 0;
  Hinge_State.b_SecondHingeFound = second;
}

void Track(int32_t step, int32_t series) { Track_Pushover_Hinges(step, series); }

}  // namespace

TEST(Pushover, Hinge_Marks_Of_A_Series) {
  Elastic_Test_Pile p;
  p.increments = 40;
  Set_Up_Elastic_Pile_Model(p);
  for (int32_t i = 1; i <= 41; ++i) Node_Arrays.XNode[i] = (i - 1) * 30.0;
  Pushover_Step_Results_Type& r = Pushover_Step_Results;
  Set_Hinges({}, false);
  Track(1, 1);
  EXPECT_TRUE(r.PushoverHingeText[1].Is_Blank());
  Set_Hinges({12, 13}, false);
  Track(2, 1);
  EXPECT_TRUE(r.PushoverHingeText[2].Equals("PHinge1"));
  EXPECT_EQ(r.i_PushoverHingeCount[2], 1);
  EXPECT_DOUBLE_EQ(r.PushoverHingeDepth[2], Node_Arrays.XNode[12]);
  EXPECT_EQ(r.i_SeriesHingeZoneEnd[1], 12);
  // Node 14 next to the zone only lengthens it; the step reads "P.Hinge".
  Set_Hinges({12, 13, 14}, true);
  Track(3, 1);
  EXPECT_TRUE(r.PushoverHingeText[3].Equals("P.Hinge"));
  EXPECT_EQ(r.i_PushoverHingeCount[3], 0);
  EXPECT_EQ(r.i_SeriesHingeZoneEnd[1], 14);
  // Node 17, apart from the zone, is the second hinge.
  Set_Hinges({12, 13, 14, 17}, true);
  Track(4, 1);
  EXPECT_TRUE(r.PushoverHingeText[4].Equals("PHinge2"));
  EXPECT_EQ(r.i_PushoverHingeCount[4], 2);
  EXPECT_DOUBLE_EQ(r.PushoverHingeDepth[4], Node_Arrays.XNode[17]);
  // The second series marks its own first hinge; both hinges in one step end with "PHinge2".
  Set_Hinges({5, 20}, true);
  Track(5, 2);
  EXPECT_TRUE(r.PushoverHingeText[5].Equals("PHinge2"));
  EXPECT_EQ(r.i_PushoverHingeCount[5], 2);

  // Line 17a records: block 1 (steps 1-4) has its first hinge at step 2 and its second at step 4;
  // block 2 (step 5) only a second-hinge step.
  Option_Flags.ComputePushover = true;
  Pushover_Controls.i_PushoverFixity = 2;
  r.NumPushoverStepsPinned = 4;
  r.NumPushoverStepsFixed = 1;
  Run_Status.b_ElasticPlasticSection = true;
  for (int32_t k = 1; k <= 4; ++k) Load_Case_Table.i_LoadType[k] = 4;
  Load_Case_Table.i_LoadType[5] = 5;
  const Run_Files_Text out = Capture_Run_Files([] { Write_Pushover_Results(); });
  const std::string pad(114, ' ');
  EXPECT_TRUE(Contains(out.plot, "    2" + pad + "Line 17a: yieldpoint#\n    4" + pad + "Line 17a: yieldsecondpoint#\n"));
  EXPECT_TRUE(Contains(out.plot, "    5" + pad + "Line 17a: yieldsecondpoint#\n"));
  EXPECT_EQ(Count_Of(out.plot, "Line 17a: yieldpoint#"), 1);
  // Wide layout with an elastic-plastic section: hinge text and, for a marked step, the hinge depth.
  EXPECT_TRUE(Contains(out.report, "  Run     Depth to \n"));
  EXPECT_TRUE(Contains(out.report, "-------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                   "---------- ------- ----------\n"));
  EXPECT_TRUE(Contains(out.report, " P.Hinge\n"));  // no hinge depth for a step without a new mark
  const double depth_ft = Node_Arrays.XNode[12] / 12.0;
  EXPECT_TRUE(Contains(out.report, " PHinge1 " + fn_Format_Real_Value(depth_ft, 10) + "\n"));
}

TEST(Pushover, Narrow_Layout_Has_Six_Columns_Four_Blanks_Apart) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = i_Units_SI;
  Set_Unit_Labels(i_Units_SI);
  Option_Flags.ComputePushover = true;
  Option_Flags.PrintNarrowReport = true;
  Pushover_Controls.i_PushoverFixity = 0;
  Pushover_Step_Results.NumPushoverStepsPinned = 1;
  Load_Case_Table.i_LoadType[1] = 4;
  const Run_Files_Text out = Capture_Run_Files([] { Write_Pushover_Results(); });
  EXPECT_TRUE(Contains(out.report, "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear\n"));
  EXPECT_TRUE(Contains(out.report, " Number      Condition      meters          kN        kN-m (abs)     kN (abs) \n"));
  EXPECT_TRUE(Contains(out.report, "    1        Pin-head "));
  EXPECT_TRUE(Contains(out.plot, "Line 17: point#, BC#, Top Y(m), Top M(kN-m)"));
}


TEST(Length_Study, Trials_Keep_The_Soil_Movement_Of_The_Case) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "a profile per case" : "one common profile");
    const Elastic_Test_Pile p;
    Set_Up_Elastic_Pile_Model(p);
    const int32_t profile = all ? 2 : 0;
    Option_Flags.UseSoilMovementONE = !all;
    Option_Flags.UseSoilMovementALL = all;
    Soil_Movement_Profiles_Type& sm = Soil_Movement_Profiles;
    sm.NumSoilMovementPoints[profile] = 2;
    sm.SoilMovementDepth(1, profile) = 0.0;
    sm.SoilMovement(1, profile) = 0.01;
    sm.SoilMovementDepth(2, profile) = 2400.0;
    sm.SoilMovement(2, profile) = 0.01;
    Load_Case_Table.i_LoadType[2] = 1;
    Load_Case_Table.LoadCondition1[2] = 1000.0;
    int32_t c = 2;
    Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(c); });
    ASSERT_GT(Length_Study_Results.i_NumLengthTrials[2], 0);
    EXPECT_DOUBLE_EQ(Node_Arrays.SoilMovementNode[1], 0.01);
    // A long pile in soil moving uniformly by 0.01 in moves with it: 2 beta V / k + 0.01.
    const double y = 2.0 * p.Beta() * 1000.0 / p.k + 0.01;
    EXPECT_NEAR(Length_Study_Results.TrialHeadY[1], y, 0.005 * y);
  }
}
