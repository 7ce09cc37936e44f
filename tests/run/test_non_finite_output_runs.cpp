// A run whose input is accepted but whose results overflow (a value typed with a wrong exponent) must
// not end normally with "Not-a-Number" or asterisks in its report or plot file: it ends with Runtime
// Error 53, which names the first such value. A run that ends with an error of its own, without a
// solution or without analysis keeps that end.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

// Word `word` (0-based, blank-separated) of line `line` (1-based), which reads `expected`, becomes `value`.
struct Word_Edit {
  int line, word;
  std::string expected, value;
};

// The example with the words of `edits` replaced.
std::string Example_With(const char* file, std::initializer_list<Word_Edit> edits) {
  std::vector<std::string> lines = Lines_Of(Read_File(std::filesystem::path(TAVRI_EXAMPLES) / file));
  for (const Word_Edit& e : edits) {
    std::istringstream in(lines.at(static_cast<std::size_t>(e.line - 1)));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    EXPECT_EQ(words.at(static_cast<std::size_t>(e.word)), e.expected) << file << " line " << e.line;
    words.at(static_cast<std::size_t>(e.word)) = e.value;
    std::string changed;
    for (const std::string& w : words) changed += (changed.empty() ? "" : " ") + w;
    lines[static_cast<std::size_t>(e.line - 1)] = changed;
  }
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

struct Overflow_Case {
  const char* what;
  const char* file;
  int line, word;
  const char* old_value;
  const char* first;  // how Runtime Error 53 names the first value
};

TEST(Non_Finite_Output_Runs, An_Overflow_Ends_With_Runtime_Error_53_Instead_Of_A_Normal_End) {
  const Overflow_Case cases[] = {
      {"steel pipe with a yield stress of 1e308 psi: an infinite cell of a plot record",
       "steel_pipe_soft_clay_static.lp", 33, 0, "50000",
       "stands in the record \"Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
       "(in-kips), Axial Compr. Capacity (kips), Section 1, Thrust 1\"."},
      {"soft clay with an effective unit weight of 1e308 kN/m3", "drilled_shaft_nonlinear_si.lp", 54, 0, "8.0",
       "stands in the line \"Average effective unit weight = ************ kN/m3\""},
      {"LRFD resistance factor of 1e308: a verdict next to an infinite capacity", "lrfd_pile.lp", 65, 14, "0.75",
       "of the report section \"LRFD Performance by Load Case Combination\"."},
      {"strand cover of 1e308 in", "bending_properties_only.lp", 42, 0, "3", "stands in the line \"1 0.500 0.153"},
  };
  for (const Overflow_Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Example_With(c.file, {{c.line, c.word, c.old_value, "1e308"}}));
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
    int line, word;
    const char* old_value;
    const char* value;
    int32_t code;
  } cases[] = {
      // The layer top far above the pile head makes the equation system singular.
      {"Runtime Error 11", 53, 1, "0.0", "-1e308", 211},
      // An eps50 of 1e308 leaves a load case without a solution.
      {"a load case without a solution", 55, 2, "0.02", "1e308", -500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Example_With("drilled_shaft_nonlinear_si.lp", {{c.line, c.word, c.old_value, c.value}}));
    EXPECT_EQ(r.code, c.code);
    // The report does show a value that is not finite, but the run already ends without a normal end.
    EXPECT_TRUE(Contains(r.report, "*****"));
    EXPECT_FALSE(Contains(r.report, "Runtime Error No. 53"));
  }
}

// An effective unit weight of 1e308 kN/m3 puts asterisks in the printed p-y curves, which are written
// before the load cases; with every load case switched off the run ends without analysis (-502).
TEST(Non_Finite_Output_Runs, A_Run_Without_Analysis_Keeps_Its_End) {
  const Run_Result r = Run_Text(Example_With("drilled_shaft_nonlinear_si.lp", {{54, 0, "8.0", "1e308"},
                                                                               {61, 6, "1", "0"},
                                                                               {62, 6, "1", "0"},
                                                                               {63, 6, "1", "0"}}));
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
  Write_File(d.Path() / "run.in", Example_With("bending_properties_only.lp", {{42, 0, "3", "1e308"}}));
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
