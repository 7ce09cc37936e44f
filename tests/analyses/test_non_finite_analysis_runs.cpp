// Special pile runs whose solution is not a finite number: every driver's run ends Not_A_Number, both
// when a pass gives a pile-head deflection that is not a number and when a run settles with a value
// below the head that is not (a prescribed head deflection stays finite while EI is not a number along
// the pile); the pushover reports Runtime Error 28, a buckling or pile-length trial Runtime Error 51.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/state/analysis_controls.h"
#include "engine/state/run_status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The uniform elastic pile of 1200 in with a moment of inertia that is not a number at its bottom
// station, so that EI is not a number at every node.
void Set_Up_Pile_Without_EI(const Elastic_Test_Pile& p) {
  Set_Up_Elastic_Pile_Model(p);
  Pile_Station_Table.StationI[2] = NaN;
}

void Expect_Only_Finite_Cells(const Run_Files_Text& out) {
  for (const std::string* text : {&out.report, &out.plot}) {
    EXPECT_FALSE(Contains(*text, "Not-a-Num"));
    EXPECT_FALSE(Contains(*text, "*****"));
  }
}

}  // namespace

TEST(Special_Pile_Run, A_Solution_That_Is_Not_Finite_Ends_The_Run_Of_Every_Driver) {
  struct Driver {
    const char* name;
    const Special_Run_Settings* settings;
  };
  struct Head {
    const char* name;
    int32_t type;
    double condition1;
    int32_t iteration;  // where the run ends
  };
  const Driver drivers[] = {{"stiffness", &Stiffness_Run_Settings},
                            {"pushover", &Pushover_Run_Settings},
                            {"buckling and length trials", &Buckling_Run_Settings}};
  // A head shear leaves the head deflection without a number in the first pass; a prescribed head
  // deflection keeps it (and the largest change) finite, and the run settles in its sixth iteration
  // on a solution whose EI is not a number.
  const Head heads[] = {{"shear and moment", 1, 1000.0, 1}, {"deflection and slope", 5, 0.1, 6}};
  const Elastic_Test_Pile p;
  for (const Driver& d : drivers) {
    for (const Head& h : heads) {
      SCOPED_TRACE(std::string(d.name) + ", " + h.name);
      Set_Up_Pile_Without_EI(p);
      int32_t iteration = 0, damping = 0;
      EXPECT_EQ(Run_Special_Pile_Solution(h.type, h.condition1, 0.0, 0.0, iteration, damping, *d.settings),
                Special_Run_Outcome::Not_A_Number);
      EXPECT_EQ(iteration, h.iteration);
      EXPECT_EQ(Run_Status.ErrorStatus, 0);
    }
  }
}

TEST(Pile_Buckling, A_Trial_That_Is_Not_Finite_Is_Runtime_Error_51_And_Ends_The_Trials) {
  const Elastic_Test_Pile p;
  Set_Up_Pile_Without_EI(p);
  Option_Flags.ComputePileBuckling = true;
  Buckling_Controls.i_BucklingFixity = 0;
  Buckling_Controls.i_NumBucklingLoads = 3;
  Buckling_Controls.BucklingShear = 1000.0;
  Buckling_Controls.BucklingMinLoad = 0.0;
  Buckling_Controls.BucklingMaxLoad = 1.0e6;
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pile_Buckling(); });
  const std::string block = "\n\n**** Runtime Error No. 51 ****\n\n"
                            "Problem:  The solution of pile buckling trial 1 holds a value that is not a finite number\n"
                            "          after iteration 1: deflection Y at node 1.\n"
                            "          Pile length = 1200.000 in, axial load = 0.000 lbs.\n"
                            "Solution: Check the pile and soil properties of the input data. No further trials are made.\n\n";
  EXPECT_TRUE(Contains(out.report, block)) << out.report;
  EXPECT_TRUE(Contains(out.messages, block));
  EXPECT_FALSE(Contains(out.messages, "buckling trial 2"));
  // No trial was recorded: the analysis ends with Runtime Error 47 as after any failed first trial.
  EXPECT_EQ(Buckling_Trial_Results.i_NumBucklingTrials, 0);
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 47 ****"));
  EXPECT_EQ(Run_Status.ErrorStatus, 247);
  Expect_Only_Finite_Cells(out);
}

TEST(Length_Study, A_Trial_That_Is_Not_Finite_Is_Runtime_Error_51_And_Ends_The_Study) {
  const Elastic_Test_Pile p;
  Set_Up_Pile_Without_EI(p);
  Load_Case_Table.i_LoadType[1] = 1;
  Load_Case_Table.LoadCondition1[1] = 1000.0;
  Load_Case_Table.AxialThrust[1] = 500.0;
  int32_t c = 1;
  const Run_Files_Text out = Capture_Run_Files([&] { Compute_Ytop_vs_Pile_Length(c); });
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 51 ****\n\n"
                                   "Problem:  The solution of pile-length trial 1 holds a value that is not a finite number\n"
                                   "          after iteration 1: deflection Y at node 1.\n"
                                   "          Pile length = 1200.000 in, axial load = 500.000 lbs.\n"))
      << out.report;
  EXPECT_EQ(Length_Study_Results.i_NumLengthTrials[1], 0);
  EXPECT_TRUE(Contains(out.report, "No computations for top deflection vs. pile length were successful for this "
                                   "load case.\n"));
  // The case's study ends; the run goes on with the next case.
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_DOUBLE_EQ(Pile_Geometry.PileLength, 1200.0);
  Expect_Only_Finite_Cells(out);
}

namespace {

// A pushover of the head by deflection and slope, in `steps` arithmetic steps from `min` to `max` in.
void Set_Up_Pushover(int32_t steps, double min, double max) {
  Option_Flags.ComputePushover = true;
  Pushover_Controls_Type& c = Pushover_Controls;
  c.i_PushoverFixity = 1;  // deflection and slope at the head
  c.i_PushoverDistribution = 1;
  c.i_NumPushoverSteps = steps;
  c.PushoverMinDeflection = min;
  c.PushoverMaxDeflection = max;
}

}  // namespace

TEST(Pushover, A_Step_That_Settles_On_A_Solution_That_Is_Not_Finite_Is_Runtime_Error_28) {
  const Elastic_Test_Pile p;
  Set_Up_Pile_Without_EI(p);
  Set_Up_Pushover(2, 0.1, 0.2);
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pushover(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 228);
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"));
  EXPECT_TRUE(Contains(out.report, "after iteration 6 for pushover analysis.\n\nThe pushover analysis step is 1\n"));
  EXPECT_EQ(Pushover_Step_Results.NumPushoverStepsFixed, 0);
  EXPECT_FALSE(Contains(out.report, "Results of Push-over Analysis"));
  Expect_Only_Finite_Cells(out);
}

// A head deflection that is an infinity, not NaN: the arithmetic steps of a pushover to 1e308 in over
// 11 steps are 0, 1e307 and then (2 x 1e308) / 10, which overflows to +infinity. The pile is soft
// enough (EI = 1 lb-in^2, Es = 1e-3 lb/in^2) that the step to 1e307 in settles with finite values.
// The run of the third step ends in its first pass: its head deflection is +infinity, and so is the
// largest change of deflection; nothing of it is reported as a result.
TEST(Pushover, A_Step_Whose_Head_Deflection_Overflows_To_Infinity_Is_Runtime_Error_28) {
  Elastic_Test_Pile p;
  p.ei = 1.0;
  p.k = 1.0e-3;
  Set_Up_Elastic_Pile_Model(p);
  Set_Up_Pushover(11, 0.0, 1.0e308);
  const Run_Files_Text out = Capture_Run_Files([] { Compute_Pushover(); });
  EXPECT_TRUE(std::isinf(Load_Case_Table.LoadCondition1[3]) && Load_Case_Table.LoadCondition1[3] > 0.0);
  EXPECT_TRUE(std::isinf(Node_Arrays.YNode[1]) && Node_Arrays.YNode[1] > 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 228) << out.report;
  EXPECT_TRUE(Contains(out.report, "**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"));
  EXPECT_TRUE(Contains(out.report, "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 3\n"))
      << out.report;
  EXPECT_EQ(Pushover_Step_Results.NumPushoverStepsFixed, 2);
  EXPECT_DOUBLE_EQ(Pushover_Step_Results.PushoverHeadY[2], 1.0e307);
  EXPECT_FALSE(Contains(out.report, "Results of Push-over Analysis"));
  Expect_Only_Finite_Cells(out);
}

// The same pushover as a whole run of an input file: a very flexible elastic pile (E = 1 psi, I = 1
// in^4) in a very soft subgrade, pushed with a fixed head to 1e308 in in 11 arithmetic steps. The load
// case and the first two steps end normally; the third step's head deflection overflows to +infinity
// and the run ends with Runtime Error 28 after the first pass of that step, every cell finite.
TEST(Pushover, A_Whole_Run_Whose_Step_Overflows_To_Infinity_Ends_With_Runtime_Error_28) {
  const Run_Result r =
      Run_File(std::filesystem::path(TAVRI_TEST_DATA) / "analyses" / "pushover_step_overflows_to_infinity.in");
  EXPECT_EQ(r.code, 228) << r.report;
  EXPECT_TRUE(Contains(r.report, "**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"
                                 "Either top deflection or maximum change in deflection is not-a-number \n"
                                 "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 3\n"))
      << r.report;
  EXPECT_TRUE(Contains(r.report, "The analysis ended due to runtime error No. 28."));
  EXPECT_EQ(Count_Of(r.plot, "Line 10po(  1)"), 2);  // the profiles of the two settled steps
  EXPECT_FALSE(Contains(r.report, "Results of Push-over Analysis"));
  Expect_Only_Finite_Cells({r.report, r.plot, r.messages});
}

// The same for every driver: a prescribed head deflection of +infinity ends the run in its first pass,
// although the head deflection is not NaN.
TEST(Special_Pile_Run, An_Infinite_Head_Deflection_Ends_The_Run_Of_Every_Driver_In_Its_First_Pass) {
  const Special_Run_Settings* settings[] = {&Stiffness_Run_Settings, &Pushover_Run_Settings, &Buckling_Run_Settings};
  const Elastic_Test_Pile p;
  for (const Special_Run_Settings* s : settings) {
    SCOPED_TRACE(s->divergence_after);
    Set_Up_Elastic_Pile_Model(p);
    int32_t iteration = 0, damping = 0;
    EXPECT_EQ(Run_Special_Pile_Solution(5, std::numeric_limits<double>::infinity(), 0.0, 0.0, iteration, damping, *s),
              Special_Run_Outcome::Not_A_Number);
    EXPECT_EQ(iteration, 1);
    EXPECT_TRUE(std::isinf(Node_Arrays.YNode[1]));
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
  }
}
