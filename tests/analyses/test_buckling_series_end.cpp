// A buckling series that a trial ends before its last load: the results name that trial, its thrust
// and the reason, and a series that gives no capacity estimate raises Warning 357, which the warning
// summary lists and LGO returns.
//
// The pile is a 24 in pipe with 50 ft of stick-up in soft clay under 5 kips of head shear, with two
// buckling trials at thrusts of 0 and 200 kips (P_t = Pmin + (t - 1)(Pmax - Pmin)/(n - 1)). At 0 kips
// the head leans about 10 in; at 200 kips the pile collapses (its load cases above 150 kips have no
// solution), so trial 2 ends the series.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/analysis_results.h"
#include "engine/state/run_status.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

const std::string Data = TAVRI_TEST_DATA "/analyses/";

const std::string Warning_357 =
    "WARNING:  No pile buckling capacity is estimated from the trials of the pile \n"
    "          buckling analysis. Revise the range of compression loading or the \n"
    "          number of trials of the buckling analysis.\n";

const std::string Warning_357_Summary =
    "The following warning was reported 1 times\n\n"
    "WARNING:  No pile buckling capacity is estimated from the trials of the pile\n"
    "          buckling analysis. Revise the range of compression loading or the\n"
    "          number of trials of the buckling analysis.\n";

// "The trials stopped at trial 2 ..." with the thrust of trial 2 as a real cell of 12 (200000 lies in
// the band without decimals: a blank, then "200000." right-justified in 11 columns).
const std::string Trial_2_Stopped =
    "\n\nThe trials stopped at trial 2, which has no solution: under an axial thrust of      200000. lbs\n";

struct Series_End_Case {
  const char* fixture;
  const char* reason;  // the line after the trial and its thrust
};

const Series_End_Case Series_End_Cases[] = {
    {"buckling_series_ends_at_deflection_limit.in",
     "the pile-head deflection reached the limiting deflection of 100.000000 in before the solution converged.\n"},
    {"buckling_series_ends_at_iteration_limit.in", "the solution did not converge within the limit of 30 iterations.\n"},
};

TEST(Buckling_Series_End, Names_The_Trial_Its_Thrust_And_The_Reason_And_Warns_Without_A_Capacity) {
  for (const Series_End_Case& c : Series_End_Cases) {
    SCOPED_TRACE(c.fixture);
    const Run_Result r = Run_File(Data + c.fixture);
    // Both load cases converge; the only warning is that no capacity was estimated.
    EXPECT_EQ(r.code, -357) << r.messages;
    ASSERT_EQ(Buckling_Trial_Results.i_NumBucklingTrials, 1);
    EXPECT_TRUE(Contains(r.report, "       1             0.0000 "));  // the one trial of the table
    EXPECT_TRUE(Contains(r.report, Trial_2_Stopped + c.reason));
    // The trial of the series end follows the trial table.
    EXPECT_LT(r.report.find("       1             0.0000 "), r.report.find("The trials stopped at trial 2"));
    EXPECT_TRUE(Contains(r.report, "and 1 trial met this.\n"));
    EXPECT_TRUE(Contains(r.report, "\n" + Warning_357 + "\n"));
    EXPECT_TRUE(Contains(r.report, Warning_357_Summary));
    EXPECT_EQ(Warning_Register.WarningOccurrences[357], 1);
    EXPECT_TRUE(Contains(r.messages, "The analysis ended with one or more warning messages."));
    // The plot keeps its one record of the trial, and Line 17a its count.
    EXPECT_EQ(Count_Of(r.plot, "Line 18: axial thrust (lbs)"), 1);
    EXPECT_TRUE(Contains(r.plot, "\n    1  0.0000000E+00"));
  }
}

TEST(Buckling_Series_End, A_Series_Ended_At_Its_First_Trial_Names_It_Before_Runtime_Error_47) {
  // Both trials at 200 and 300 kips: the first already has no solution.
  // Lines 52-53 of the fixture: the last two values of the buckling block, before its END.
  const Run_Result r = Run_Text(Edited(Read_File(Data + "buckling_series_ends_at_deflection_limit.in"),
                                       {{52, "0.0", "200000.0"}, {53, "200000.0", "300000.0"}}));
  EXPECT_EQ(r.code, 247);
  EXPECT_TRUE(Contains(r.report,
                       "\n\nThe trials stopped at trial 1, which has no solution: under an axial thrust of      200000. lbs\n"
                       "the pile-head deflection reached the limiting deflection of 100.000000 in before the solution "
                       "converged.\n\n\n**** Runtime Error No. 47 ****\n"));
  // The error is the outcome; no capacity warning is added to it.
  EXPECT_EQ(Warning_Register.WarningOccurrences[357], 0);
}

}  // namespace
