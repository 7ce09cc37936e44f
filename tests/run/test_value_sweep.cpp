// Every numeric value of three whole input files (an elastic steel pipe in an elastic subgrade, a drilled
// shaft with nonlinear bending in stiff clay over sand, a steel pipe in soft clay) set in turn to -1 and
// to 0. No impossible value may slip through as a result: the run either refuses the value with a
// numbered input error, or it ends (normally, with warnings, or with a numbered runtime error) with a
// report and a plot file that hold only finite numbers, none of them hidden behind asterisks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

// A whitespace-separated word that reads completely as a number.
bool Is_Number_Word(const std::string& word) {
  const char* begin = word.c_str();
  char* end = nullptr;
  std::strtod(begin, &end);
  return end != begin && *end == '\0';
}

struct Word {
  std::size_t line;           // 0-based line of the input text
  std::size_t begin, count;  // place of the word in the line
};

// The numeric words of an input file, leaving out its first line and the free text of the TITLE block.
std::vector<Word> Numeric_Words(const std::vector<std::string>& lines) {
  std::vector<Word> words;
  bool in_title = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("TITLE", 0) == 0) {
      in_title = true;
      continue;
    }
    if (in_title && l.rfind("OPTIONS", 0) == 0) in_title = false;
    if (in_title) continue;
    std::size_t p = 0;
    while (p < l.size()) {
      while (p < l.size() && (l[p] == ' ' || l[p] == '\t' || l[p] == '\r')) ++p;
      const std::size_t q = l.find_first_of(" \t\r", p);
      const std::size_t e = q == std::string::npos ? l.size() : q;
      if (e > p && Is_Number_Word(l.substr(p, e - p))) words.push_back({i, p, e - p});
      p = e;
    }
  }
  return words;
}

// The input `text` (whose lines are `lines`) with word `w` replaced by `value`, run through LGO; `old`
// receives the word it replaced.
Run_Result Run_With_Word(const std::string& text, const std::vector<std::string>& lines, const Word& w,
                         const std::string& value, std::string& old) {
  old = lines[w.line].substr(w.begin, w.count);
  std::string changed = lines[w.line];
  changed.replace(w.begin, w.count, value);
  return Run_Text(Edited(text, {{static_cast<int32_t>(w.line + 1), lines[w.line], changed}}));
}

struct Sweep_Case {
  const char* file;
  const char* value;
};

void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.file << " with " << c.value; }

class Value_Sweep : public ::testing::TestWithParam<Sweep_Case> {};

TEST_P(Value_Sweep, Each_Value_Is_Refused_Or_Gives_Only_Finite_Numbers) {
  const Sweep_Case c = GetParam();
  const std::string text = Read_File(Example_File(c.file));
  const std::vector<std::string> lines = Lines_Of(text);
  const std::vector<Word> words = Numeric_Words(lines);
  ASSERT_GT(words.size(), 20u);
  int refused = 0, ran = 0;
  for (const Word& w : words) {
    if (lines[w.line].compare(w.begin, w.count, c.value) == 0) continue;
    std::string old;
    const Run_Result r = Run_With_Word(text, lines, w, c.value, old);
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(w.line + 1) + ": " + old + " -> " + c.value +
                 ", LGO " + std::to_string(r.code));
    if (r.code >= 100 && r.code <= 199) {
      ++refused;
      const std::string frame = "Error No. " + std::to_string(r.code - 100) + " ";
      EXPECT_TRUE(Contains(r.report, frame) || Contains(r.messages, frame)) << r.messages;
      continue;
    }
    ++ran;
    EXPECT_NE(r.code, 999);
    EXPECT_EQ(First_Hidden_Number(r.report), "");
    EXPECT_EQ(First_Hidden_Number(r.plot), "");
  }
  // Both outcomes occur: impossible values are refused, harmless ones (signs of loads, zero depths) run.
  EXPECT_GT(refused, 0);
  EXPECT_GT(ran, 0);
}

INSTANTIATE_TEST_SUITE_P(Whole_Files, Value_Sweep,
                         ::testing::Values(Sweep_Case{"steel_pipe_elastic_subgrade_uscs.lp", "-1"},
                                           Sweep_Case{"steel_pipe_elastic_subgrade_uscs.lp", "0"},
                                           Sweep_Case{"drilled_shaft_nonlinear_uscs.lp", "-1"},
                                           Sweep_Case{"drilled_shaft_nonlinear_uscs.lp", "0"},
                                           Sweep_Case{"steel_pipe_soft_clay_static.lp", "-1"},
                                           Sweep_Case{"steel_pipe_soft_clay_static.lp", "0"}),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name + (info.param.value[0] == '-' ? "_Minus_One" : "_Zero");
                         });

// Every numeric value of every example set in turn to 1e308 and to 1e-300 (a value typed with a
// wrong exponent): whatever the run makes of it, a run that ends normally (with or without warnings)
// has only finite numbers in its report and its plot file; a result that overflows ends the run with
// a runtime error instead.
bool Is_Normal_End(int32_t code) { return code == 0 || (code < 0 && code != -500 && code != -502); }

class Overflow_Sweep : public ::testing::TestWithParam<Sweep_Case> {};

TEST_P(Overflow_Sweep, A_Normal_End_Shows_Only_Finite_Numbers) {
  const Sweep_Case c = GetParam();
  const std::string text = Read_File(Example_File(c.file));
  const std::vector<std::string> lines = Lines_Of(text);
  const std::vector<Word> words = Numeric_Words(lines);
  ASSERT_GT(words.size(), 10u);
  for (const Word& w : words) {
    std::string old;
    const Run_Result r = Run_With_Word(text, lines, w, c.value, old);
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(w.line + 1) + ": " + old + " -> " + c.value +
                 ", LGO " + std::to_string(r.code));
    EXPECT_NE(r.code, 999);
    if (!Is_Normal_End(r.code)) continue;
    EXPECT_EQ(First_Hidden_Number(r.report), "");
    EXPECT_EQ(First_Hidden_Number(r.plot), "");
  }
}

std::vector<Sweep_Case> Overflow_Cases() {
  std::vector<Sweep_Case> cases;
  for (const char* file :
       {"bending_properties_only.lp", "drilled_shaft_elastic_subgrade_si.lp", "drilled_shaft_nonlinear_si.lp",
        "drilled_shaft_nonlinear_uscs.lp", "drilled_shaft_sand_cyclic.lp", "drilled_shaft_sand_static.lp",
        "lrfd_pile.lp", "pile_stiffness_pushover_buckling.lp", "steel_pipe_elastic_subgrade_uscs.lp",
        "steel_pipe_nonlinear_si.lp", "steel_pipe_soft_clay_cyclic.lp", "steel_pipe_soft_clay_static.lp"})
    for (const char* value : {"1e308", "1e-300"}) cases.push_back({file, value});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Every_Example, Overflow_Sweep, ::testing::ValuesIn(Overflow_Cases()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name + (std::string(info.param.value) == "1e-300" ? "_Tiny" : "_Huge");
                         });

}  // namespace
