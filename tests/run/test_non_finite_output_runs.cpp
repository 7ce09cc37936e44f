// A run whose input is accepted but whose results overflow (a value typed with a wrong exponent) must
// not end normally with "Not-a-Number" or asterisks in its report or plot file: it ends with Runtime
// Error 53, which names the first such value. A run that ends with an error of its own, without a
// solution or without analysis keeps that end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

struct Overflow_Case {
  const char* what;
  const char* file;
  Line_Edit edit;     // one value of the line becomes 1e308
  const char* first;  // how Runtime Error 53 names the first value
};

TEST(Non_Finite_Output_Runs, An_Overflow_Ends_With_Runtime_Error_53_Instead_Of_A_Normal_End) {
  const Overflow_Case cases[] = {
      {"steel pipe with a yield stress of 1e308 psi: an infinite cell of a plot record",
       "steel_pipe_soft_clay_static.lp",
       {33, "50000", "1e308"},
       "stands in the record \"Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
       "(in-kips), Axial Compr. Capacity (kips), Section 1, Thrust 1\"."},
      {"soft clay with an effective unit weight of 1e308 kN/m3",
       "drilled_shaft_nonlinear_si.lp",
       {54, "8.0 25.0 0.02", "1e308 25.0 0.02"},
       "stands in the line \"Average effective unit weight = ************ kN/m3\""},
      {"LRFD resistance factor of 1e308: a verdict next to an infinite capacity",
       "lrfd_pile.lp",
       {65, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.75 0.75", "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 1e308 0.75"},
       "of the report section \"LRFD Performance by Load Case Combination\"."},
      {"strand cover of 1e308 in",
       "bending_properties_only.lp",
       {42, "3", "1e308"},
       "stands in the line \"1 0.500 0.153"},
  };
  for (const Overflow_Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Edited(Read_File(Example_File(c.file)), {c.edit}));
    EXPECT_EQ(r.code, 253);
    for (const std::string* text : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*text, "**** Runtime Error No. 53 ****")) << *text;
      EXPECT_TRUE(Contains(Unwrapped(*text), c.first)) << *text;
      EXPECT_TRUE(Contains(*text, "\nThe analysis ended due to runtime error No. 53.\n"));
      EXPECT_FALSE(Contains(*text, "The analysis ended normally."));
    }
  }
}

// The same value in a run that ends with an error or without a solution keeps that end.
TEST(Non_Finite_Output_Runs, A_Run_That_Ends_Otherwise_Keeps_Its_End) {
  const struct {
    const char* what;
    Line_Edit edit;
    int32_t code;
  } cases[] = {
      // The layer top far above the pile head makes the equation system singular.
      {"Runtime Error 11", {53, "1 0.0 5.0", "1 -1e308 5.0"}, 211},
      // An eps50 of 1e308 leaves a load case without a solution.
      {"a load case without a solution", {55, "8.0 35.0 0.02", "8.0 35.0 1e308"}, -500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Edited(Read_File(Example_File("drilled_shaft_nonlinear_si.lp")), {c.edit}));
    EXPECT_EQ(r.code, c.code);
    // The report does show a value that is not finite, but the run already ends without a normal end.
    EXPECT_TRUE(Contains(r.report, "*****"));
    EXPECT_FALSE(Contains(r.report, "Runtime Error No. 53"));
  }
}

// An effective unit weight of 1e308 kN/m3 puts asterisks in the printed p-y curves, which are written
// before the load cases; with every load case switched off the run ends without analysis (-502).
TEST(Non_Finite_Output_Runs, A_Run_Without_Analysis_Keeps_Its_End) {
  // Line 54: the unit weight at the top of layer 1; lines 61-63: the last value of each load case,
  // which switches it on.
  const Run_Result r = Run_Text(Edited(Read_File(Example_File("drilled_shaft_nonlinear_si.lp")),
                                       {{54, "8.0 25.0 0.02", "1e308 25.0 0.02"},
                                        {61, "1 1 100.0 0.0 0.0 1 1", "1 1 100.0 0.0 0.0 1 0"},
                                        {62, "2 1 250.0 0.0 1000.0 1 1", "2 1 250.0 0.0 1000.0 1 0"},
                                        {63, "3 3 250.0 500000.0 1000.0 1 1", "3 3 250.0 500000.0 1000.0 1 0"}}));
  EXPECT_EQ(r.code, -502);
  EXPECT_TRUE(Contains(r.report, "Average effective unit weight                          = ************ kN/m3"));
  EXPECT_EQ(Count_Of(r.report, "Analysis was not performed."), 3);
  for (const std::string* text : {&r.report, &r.messages}) {
    EXPECT_TRUE(Contains(*text, "\nNo analysis was performed. \n"));
    EXPECT_FALSE(Contains(*text, "Runtime Error No. 53"));
  }
}

// A bending-properties run has no load case, so the outcome of its cases is a normal one: only the
// error status keeps Runtime Error 53 from replacing the error that ended the run. A strand cover of
// 1e308 in puts asterisks in the report; the plot file on a full device ends the run with Runtime
// Error 19 when the files are flushed at its end.
TEST(Non_Finite_Output_Runs, A_Run_Ended_By_An_Error_Keeps_It_When_Its_Case_Outcome_Is_Normal) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", Edited(Read_File(Example_File("bending_properties_only.lp")), {{42, "3", "1e308"}}));
  Write_File(d.Path() / "NAMES.DAT", "run.in\nrun.out\n/dev/full\nrun.msg\nuser\ncompany\n");
  EXPECT_EQ(Call_LGO_In(d.Path()), 219);
  const std::string report = Read_File(d.Path() / "run.out");
  const std::string messages = Read_File(d.Path() / "run.msg");
  EXPECT_TRUE(Contains(report, "**************"));
  EXPECT_TRUE(Contains(messages, "**** Runtime Error No. 19 ****"));
  for (const std::string* text : {&report, &messages}) {
    EXPECT_TRUE(Contains(*text, "\nThe analysis ended due to runtime error No. 19.\n")) << *text;
    EXPECT_FALSE(Contains(*text, "Runtime Error No. 53"));
  }
}

}  // namespace
