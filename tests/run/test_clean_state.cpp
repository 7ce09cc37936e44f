// Every call of LGO starts from a clean state: a run of input B gives the same files whether or not
// another input A ran before it in the same process, whatever A held and however A ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/state/shared_table.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

fs::path Source(const std::string& relative) { return fs::path(TAVRI_SOURCE_DIR) / relative; }

struct Pair_Case {
  const char* a;  // run first
  const char* b;  // then this one, compared with a run of it alone
};

// A: inputs with every optional block, several sections and criteria, or that stop half-way through a
// block on an input error. B: inputs that leave those blocks out.
const Pair_Case Pair_Cases[] = {
    {"tests/data/clean_state/every_optional_block.in", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"tests/data/clean_state/every_optional_block.in", "examples/drilled_shaft_elastic_subgrade_si.lp"},
    {"examples/drilled_shaft_elastic_subgrade_si.lp", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"examples/steel_pipe_elastic_subgrade_uscs.lp", "examples/drilled_shaft_elastic_subgrade_si.lp"},
    {"tests/data/input/all_reader_blocks.in", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"tests/data/input/loading_err90_truncated_case.in", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"tests/data/input/lrfd_err96_point_out_of_order.in", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"tests/data/input/sections/sections_err88_301_bars.in", "examples/drilled_shaft_elastic_subgrade_si.lp"},
    {"tests/data/input/sections/sections_err95_strand_sequence.in", "examples/steel_pipe_elastic_subgrade_uscs.lp"},
    {"tests/data/input/sections/sections_err241_zero_cover.in", "examples/drilled_shaft_elastic_subgrade_si.lp"},
};

TEST(Clean_State, B_After_A_Equals_B_Alone) {
  for (const Pair_Case& c : Pair_Cases) {
    SCOPED_TRACE(std::string(c.a) + " then " + c.b);
    ASSERT_TRUE(fs::exists(Source(c.a)));
    ASSERT_TRUE(fs::exists(Source(c.b)));
    Run_Result alone = Run_File(Source(c.b));
    Run_File(Source(c.a));
    Run_Result after = Run_File(Source(c.b));
    EXPECT_EQ(after.code, alone.code);
    EXPECT_EQ(after.report, alone.report);
    EXPECT_EQ(after.plot, alone.plot);
    EXPECT_EQ(after.messages, alone.messages);
  }
}

TEST(Clean_State, Decimal_Comma_Does_Not_Stick) {
  const fs::path b = Source("examples/steel_pipe_elastic_subgrade_uscs.lp");
  Run_Result alone = Run_File(b, 1);
  Run_Result comma = Run_File(b, 2);
  Run_Result after = Run_File(b, 1);
  EXPECT_NE(comma.report, alone.report);
  EXPECT_EQ(after.report, alone.report);
  EXPECT_EQ(after.messages, alone.messages);
}

}  // namespace
