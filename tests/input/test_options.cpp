// The OPTIONS block: every option line and its effect, the range checks and their numbered errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/state/input_curves.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// The fixture files of this test lie in the input folder under the directory that TAVRI_TEST_DATA
// names at build time.
const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "input";

// Describes one fixture the program refuses. code is the exit code, 100 plus the error number. The
// two flags tell whether the frame line also shows in the report and in the runtime messages.
struct Error_Case {
  const char* fixture;
  int32_t code;
  const char* frame;        // first line of the framed message
  bool in_report, in_messages;
};

// Error 81 has a frame of five asterisks and reaches only the report. Error 99 uses the shorter
// "Input Error" title, and a keyword in lower case is refused with that same 99.
const Error_Case Option_Errors[] = {
    {"options_err55_increments_39.in", 155, "**** Input Data Error No. 55 ****", true, true},
    {"options_err55_no_increments_line.in", 155, "**** Input Data Error No. 55 ****", true, true},
    {"options_err56_increments_501.in", 156, "**** Input Data Error No. 56 ****", true, true},
    {"options_err81_iterations_29.in", 181, "***** Input Data Error No. 81 *****", true, false},
    {"options_err81_iterations_1001.in", 181, "***** Input Data Error No. 81 *****", true, false},
    {"options_err75_deflection_limit_0.in", 175, "**** Input Data Error No. 75 ****", true, true},
    {"options_err65_tolerance_small_uscs.in", 165, "**** Input Data Error No. 65 ****", true, true},
    {"options_err66_tolerance_large_uscs.in", 166, "**** Input Data Error No. 66 ****", true, true},
    {"options_err67_tolerance_small_si.in", 167, "**** Input Data Error No. 67 ****", true, true},
    {"options_err68_tolerance_large_si.in", 168, "**** Input Data Error No. 68 ****", true, true},
    {"options_err99_design_code.in", 199, "***** Input Error No. 99 *****", true, true},
    {"options_err90_no_end_options.in", 190, "**** Input Data Error No. 90 ****", true, true},
    {"options_err91_bad_increments.in", 191, "**** Input Data Error No. 91 ****", true, true},
    {"keyword_err99_lower_case.in", 199, "***** Input Error No. 99 *****", true, true},
};

TEST(Options_Block, Numbered_Errors_From_Fixtures) {
  for (const Error_Case& c : Option_Errors) {
    SCOPED_TRACE(c.fixture);
    // Run_File runs the whole program on the fixture, so the exit code and both written outputs
    // are checked, not only the reader.
    Run_Result r = Run_File(Data / c.fixture);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(First_Frame_Line(r.report), c.frame);
    EXPECT_EQ(Contains(r.messages, c.frame), c.in_messages);
    char id[16];
    // The identifier is INP followed by the error number in five digits with leading zeros: code
    // 155 gives 55 and "INP00055".
    std::snprintf(id, sizeof id, "INP%05d", c.code - 100);
    EXPECT_TRUE(Contains(r.report, std::string("Tavri ended prematurely due to input error number ") + id));
  }
}

// The message texts are compared whole, blank lines included, so any change of wording, spacing or
// line ends makes these checks fail.
TEST(Options_Block, Message_Texts_Are_Exact) {
  Read_Result r = Read_Input_Text("h\nOPTIONS\nIterationsLimit\n29\nEND OPTIONS\nEND\n");
  EXPECT_TRUE(Contains(r.report, "***** Input Data Error No. 81 *****\n\n"
                                 "Problem: Input value for iterations limit = 29 and is less than 30 iteractions\n"
                                 "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n"));
  // Error 81 is written to the report alone and is absent from the runtime messages.
  EXPECT_FALSE(Contains(r.messages, "Error No. 81"));

  // Under SI a tolerance of 1.0 metre exceeds the upper bound of 2.54E-3 metres named in the
  // message, which gives error 68.
  r = Read_Input_Text("h\nOPTIONS\nUnits SI\nConvergenceTolerance\n1.0\nEND OPTIONS\nEND\n");
  EXPECT_TRUE(Contains(r.messages, "\n**** Input Data Error No. 68 ****\n\n"
                                   "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
                                   "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n"));

  r = Read_Input_Text("h\nOPTIONS\nComputeInteraction YES\nEUROCODE2\nEND OPTIONS\nEND\n");
  // The refused line is shown padded with blanks to 256 characters: "ComputeInteraction YES" has
  // 22, so 234 blanks follow. The line shown is the ComputeInteraction line, not the EUROCODE2
  // line below it.
  std::string shown = "ComputeInteraction YES" + std::string(256 - 22, ' ');
  EXPECT_TRUE(Contains(r.report, "INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
                                 "***** Input Error No. 99 *****\n\n"
                                 "The following line is unrecognized or is out-of-order\n\n" + shown + "\n\n\n"));
  // EUROCODE2 in capitals is not taken as a code, while the mixed-case Eurocode2 is accepted in a
  // later test; the status is 100 plus 99.
  EXPECT_EQ(r.status, 199);
}

// Too few increments read and no increments line at all share the number 55; each names its own cause
// and what to change.
TEST(Options_Block, Error_55_Names_A_Missing_Increments_Line) {
  // This fixture has no increments line at all. The message names the line to add, and the same
  // text is written to both the report and the messages.
  Run_Result missing = Run_File(Data / "options_err55_no_increments_line.in");
  const std::string missing_text =
      "**** Input Data Error No. 55 ****\n\n"
      "Problem:  The OPTIONS block has no line \"NumberPileIncrements\" (the number of\n"
      "          increments of the pile length).\n\n"
      "Solution: Add the line \"NumberPileIncrements\" to the OPTIONS block, followed by a line\n"
      "          with 40 to 500 increments, preferably more than 100 increments.\n";
  EXPECT_EQ(missing.code, 155);
  EXPECT_TRUE(Contains(missing.report, missing_text));
  EXPECT_TRUE(Contains(missing.messages, missing_text));
  // The two causes of error 55 keep separate texts, so neither message carries the other's
  // wording.
  EXPECT_FALSE(Contains(missing.report, "is less than 40"));

  Run_Result few = Run_File(Data / "options_err55_increments_39.in");
  EXPECT_TRUE(Contains(few.report, "**** Input Data Error No. 55 ****\n\n"
                                   "Problem:  The number of pile increments is less than 40.\n\n"
                                   "Solution: Increase the number of pile increments to more than 40, preferably "
                                   "more than 100 increments.\n"));
  EXPECT_FALSE(Contains(few.report, "has no line"));
}

// Each bound is accepted at its own value. The SI tolerance bounds equal the USCS bounds in inches
// times 0.0254: 1e-20 × 0.0254 = 2.54e-22 and 0.1 × 0.0254 = 0.00254.
TEST(Options_Block, Range_Limits_Are_Inclusive) {
  struct Limit_Case {
    const char* lines;
    int32_t status;
  } cases[] = {
      {"NumberPileIncrements\n40", 0},          {"NumberPileIncrements\n500", 0},
      {"IterationsLimit\n30", 0},               {"IterationsLimit\n1000", 0},
      {"MaxDeflectionLimit\n1e-300", 0},        {"MaxDeflectionLimit\n-1", 175},
      {"Units USCS\nConvergenceTolerance\n1e-20", 0}, {"Units USCS\nConvergenceTolerance\n0.1", 0},
      {"Units SI\nConvergenceTolerance\n2.54e-22", 0}, {"Units SI\nConvergenceTolerance\n0.00254", 0},
      {"ConvergenceTolerance\n-5", 0},          // no unit system yet: no check
      {"Units SI\nConvergenceTolerance\n0.05", 168},  // held against the metre limits
  };
  for (const Limit_Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // Each case sits in its own OPTIONS block. Where a Units line is given, it is read before the
    // tolerance and sets the bounds the tolerance is checked against.
    Read_Result r = Read_Input_Text(std::string("h\nOPTIONS\n") + c.lines + "\nEND OPTIONS\nEND\n");
    EXPECT_EQ(r.status, c.status);
  }
}

// A single read names every option line. Some take a value from the line that follows: "250 7"
// after Loading CYCLIC, 5 after PrintSummaryOnly NO, and "ACI318 extra" after ComputeInteraction
// YES.
TEST(Options_Block, Every_Option_Line_Sets_Its_Field) {
  Read_Result r = Read_Input_Text(
      "header\nOPTIONS\nUnits SI\nUseLRFD YES\nUseLayeringCorrection YES\nUseinSoilsofSameType YES\n"
      "UseOpppositeDirectionLoadforBatterandSoilMovement NO\nComputeEIOnly NO\nLoading CYCLIC\n250 7\n"
      "UsePYModifiers YES\nUseTipShear YES\nUseTipMoment YES\nUseSideResistanceMoment YES\n"
      "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES\n"
      "ComputePileBuckling YES\nNumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
      "ConvergenceTolerance\n2.54e-7\nPrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n5\n"
      "PrintNarrowReport YES\nComputeShearCapacity YES\nComputeInteraction YES\nACI318 extra\nEND OPTIONS\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  const Run_Options_Type& o = Run_Options;
  const Option_Flags_Type& f = Option_Flags;
  // Units SI is stored as 2 and Units USCS as 1; the next test shows 0 when no Units line is read.
  EXPECT_EQ(o.IUNITS, 2);
  EXPECT_TRUE(f.UseLRFD);
  EXPECT_TRUE(f.UseLayeringCorrection);
  EXPECT_TRUE(f.UseinSoilsofSameType);
  EXPECT_FALSE(f.UseOpppositeDirectionLoadforBatterandSoilMovement);
  // Cyclic loading with ComputeEIOnly NO gives analysis type 3, while static loading with
  // ComputeEIOnly YES gives 2 in the next test.
  EXPECT_EQ(o.i_Analysis_Type, 3);
  EXPECT_TRUE(f.b_CyclicLoading);
  // Only the first number of the line after Loading CYCLIC is checked, as the cycle count.
  EXPECT_EQ(o.NumCycles, 250.0);
  EXPECT_TRUE(f.UsePYModifiers);
  // UsePYModifiers YES leaves one modifier point in the table even though no modifier line follows
  // here; NO leaves none.
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 1);
  EXPECT_TRUE(f.UseTipShear);
  EXPECT_TRUE(f.UseTipMoment);
  EXPECT_TRUE(f.UseSideResistanceMoment);
  EXPECT_FALSE(f.UseDistributedLoadingONE);
  EXPECT_TRUE(f.UseDistributedLoadingALL);
  EXPECT_TRUE(f.UseSoilMovementONE);
  EXPECT_FALSE(f.UseSoilMovementALL);
  EXPECT_TRUE(f.ComputeKmatrix);
  EXPECT_TRUE(f.ComputePushover);
  EXPECT_TRUE(f.ComputePileBuckling);
  EXPECT_EQ(Pile_Geometry.NumberPileIncrements, 100);
  EXPECT_EQ(o.IterationsLimit, 200);
  EXPECT_EQ(o.MaxDeflectionLimit, 2.54);
  EXPECT_EQ(o.ConvergenceTolerance, 2.54e-7);
  EXPECT_EQ(PY_Output_Depth_Table.PYOutputMode, 1);
  EXPECT_EQ(PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp, 1);
  EXPECT_FALSE(f.PrintSummaryOnly);
  EXPECT_TRUE(f.b_PrintFullReport);
  // The line after PrintSummaryOnly NO sets the print increment.
  EXPECT_EQ(o.PrintIncrement, 5);
  EXPECT_TRUE(f.PrintNarrowReport);
  EXPECT_TRUE(f.ComputeShearCapacity);
  EXPECT_TRUE(f.ComputeInteraction);
  // ACI318 gives interaction code 2 and the text after it is not checked; Eurocode2 gives 3 in the
  // next test.
  EXPECT_EQ(o.i_InteractionCode, 2);
  EXPECT_TRUE(Contains(r.messages, "Input of data begun\nReading analysis options\n"));
}

// Each Read_Input_Text starts from fresh option state, so the values set by the previous test do
// not carry over.
TEST(Options_Block, Opposite_Forms_And_Fresh_State) {
  Read_Result r = Read_Input_Text(
      "h\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nLoading STATIC\nUsePYModifiers NO\nPrintSummaryOnly YES\n"
      "UseDistributedLoading ONE\nUseSoilMovement ALL\nComputeInteraction YES\nEurocode2\n"
      "ComputeInteraction NO\nPrintPYCurves NO\nEND OPTIONS\nEND\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Run_Options.IUNITS, 1);
  EXPECT_EQ(Run_Options.i_Analysis_Type, 2);
  EXPECT_FALSE(Option_Flags.b_CyclicLoading);
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 0);
  EXPECT_TRUE(Option_Flags.PrintSummaryOnly);
  EXPECT_FALSE(Option_Flags.b_PrintFullReport);
  EXPECT_TRUE(Option_Flags.UseDistributedLoadingONE);
  EXPECT_TRUE(Option_Flags.UseSoilMovementALL);
  // ComputeInteraction NO clears the flag but leaves the code 3 read after the earlier YES.
  EXPECT_FALSE(Option_Flags.ComputeInteraction);
  EXPECT_EQ(Run_Options.i_InteractionCode, 3);
  // Set true before the first block when the options do not name it.
  EXPECT_TRUE(Option_Flags.UseOpppositeDirectionLoadforBatterandSoilMovement);

  // Near-miss lines are passed over: the flag keeps its value.
  r = Read_Input_Text("h\nOPTIONS\nUseLRFD  YES\nUseLRFD YES please\n uselrfd YES\nUseLRFD YES\t\nEND OPTIONS\nEND\n");
  ASSERT_EQ(r.status, 0);
  // Two blanks, a trailing word, a lower-case keyword and a trailing tab each make the line differ
  // from "UseLRFD YES". None of these lines sets the flag, and none is refused.
  EXPECT_FALSE(Option_Flags.UseLRFD);
  // The previous read was US customary with a summary-only report, so IUNITS of 0 and a full
  // report here show that nothing was carried over.
  EXPECT_EQ(Run_Options.IUNITS, 0);
  EXPECT_TRUE(Option_Flags.b_PrintFullReport);
}

TEST(Options_Block, Second_Block_Changes_Only_What_It_Names) {
  Read_Result r = Read_Input_Text(
      "h\nOPTIONS\nUnits SI\nUseTipShear YES\nExtendPYCurvesMaximumDisp YES\nEND OPTIONS\n"
      "OPTIONS\nUseLRFD YES\nEND OPTIONS\nEND\n");
  ASSERT_EQ(r.status, 0);
  // The second block names only UseLRFD, so the units and tip shear from the first block stay in
  // force.
  EXPECT_EQ(Run_Options.IUNITS, 2);
  EXPECT_TRUE(Option_Flags.UseTipShear);
  EXPECT_TRUE(Option_Flags.UseLRFD);
  EXPECT_EQ(PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp, 0);  // cleared at the start of every block
}

// The OPTIONS block has no defaults of its own: a run whose input leaves out the unit system, or, when
// it analyses load cases, the iteration limit, the deflection limit or the convergence tolerance, is
// refused once the input is read, with the missing line named. Lines named in a later OPTIONS block
// count; a run of bending properties only needs no iteration controls. A run that passes the check
// goes on to the echo, which refuses these inputs for their missing pile (117).
TEST(Options_Block, Missing_Option_Lines_Are_Refused_After_The_Input_Is_Read) {
  struct Missing_Case {
    const char* name;
    std::string options;  // the lines between "OPTIONS" and "END OPTIONS"
    int32_t code;
    const char* named;  // a text of the Problem line, naming the missing line
    const char* advice;  // a text of the Solution lines
  };
  // These three option lines are joined in the cases below so that one is left out at a time.
  const std::string iterations = "IterationsLimit\n100\n", limit = "MaxDeflectionLimit\n100.0\n",
                    tolerance = "ConvergenceTolerance\n1.0E-5\n";
  // A missing line is refused with the same number as its range error: 75 for the deflection
  // limit, 65 and 67 for the tolerance under USCS and SI, and 81 for iterations. When all three
  // controls are missing, 81 is the error reported.
  const Missing_Case cases[] = {
      {"no unit system", iterations + limit + tolerance, 176, "names no unit system",
       "Solution: Add the line \"Units USCS\" or the line \"Units SI\" to the OPTIONS block."},
      {"no iterations limit", "Units USCS\n" + limit + tolerance, 181, "has no line \"IterationsLimit\"",
       "with a limit of 30 to 1000 iterations."},
      {"no deflection limit, US customary", "Units USCS\n" + iterations + tolerance, 175,
       "has no line \"MaxDeflectionLimit\"", "The recommended value is 100 inches."},
      {"no deflection limit, SI", "Units SI\n" + iterations + tolerance, 175, "has no line \"MaxDeflectionLimit\"",
       "The recommended value is 2.54 meters."},
      {"no tolerance, US customary", "Units USCS\n" + iterations + limit, 165, "has no line \"ConvergenceTolerance\"",
       "The recommended value is 0.00001 inches."},
      {"no tolerance, SI", "Units SI\n" + iterations + limit, 167, "has no line \"ConvergenceTolerance\"",
       "The recommended value is 2.54E-7 meters."},
      {"no iteration controls at all", "Units USCS\n", 181, "has no line \"IterationsLimit\"", ""},
      {"complete", "Units USCS\n" + iterations + limit + tolerance, 117, nullptr, nullptr},
      {"bending properties only", "Units USCS\nComputeEIOnly YES\n", 117, nullptr, nullptr},
      {"named in a second block", "Units SI\n" + iterations + "END OPTIONS\nOPTIONS\n" + limit + tolerance, 117,
       nullptr, nullptr},
  };
  for (const Missing_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run_Text runs the whole program, so both the check made after the input is read and the echo
    // take part.
    Run_Result r = Run_Text("h\nOPTIONS\n" + c.options + "END OPTIONS\nEND\n");
    EXPECT_EQ(r.code, c.code);
    // The cases that pass the check are tested by their exit code only.
    if (!c.named) continue;
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.code - 100) + " ****";
    for (const std::string* text : {&r.report, &r.messages}) {
      // In both outputs the frame follows a blank line, and its Problem line starts with "The
      // OPTIONS block".
      EXPECT_TRUE(Contains(*text, "\n\n" + frame + "\n\nProblem:  The OPTIONS block "));
      EXPECT_TRUE(Contains(*text, c.named));
      EXPECT_TRUE(Contains(*text, c.advice));
    }
    char id[16];
    std::snprintf(id, sizeof id, "INP%05d", c.code - 100);
    EXPECT_TRUE(Contains(r.report, std::string("Tavri ended prematurely due to input error number ") + id));
    // The report names the error by its INP identifier, and the messages name it by its plain
    // number.
    EXPECT_TRUE(Contains(r.messages, "The analysis ended due to input error No. " + std::to_string(c.code - 100) + "."));
  }
  // The whole message of a missing unit system.
  Run_Result r = Run_Text("h\nEND\n");
  // With no OPTIONS block at all, the missing unit system is the error reported, and its whole
  // message is compared.
  EXPECT_TRUE(Contains(r.report, "\n\n**** Input Data Error No. 76 ****\n\n"
                                 "Problem:  The OPTIONS block names no unit system.\n"
                                 "Solution: Add the line \"Units USCS\" or the line \"Units SI\" to the OPTIONS block.\n\n"));
}

}  // namespace
