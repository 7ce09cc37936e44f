// Numbered input errors of the LOADING, SOIL MOVEMENTS, LRFD and special-analysis blocks, each from
// a small fixture run through the entry: return code, first line of the framed message and the
// files it goes to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

// The fixtures named in Block_Errors are read from the input subdirectory of TAVRI_TEST_DATA.
const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "input";

// The code is the run's return code, 100 plus the error number. The test derives the identifier
// and the message numbers from it.
struct Error_Case {
  const char* fixture;
  int32_t code;
  const char* frame;   // first line of the framed message
  bool in_messages;    // the message goes to the runtime message file too
};

// The frame lines differ by block. LOADING, SOIL MOVEMENTS and keyword errors use four asterisks.
// LRFD errors other than 88 use five asterisks and stay out of the message file. The count limits
// of the control blocks use the plain INPUT ERROR frame.
const Error_Case Block_Errors[] = {
    {"loading_err88_cases_101.in", 188, "**** Input Data Error No. 88 ****", true},
    {"loading_err88_load_type_6.in", 188, "**** Input Data Error No. 88 ****", true},
    {"loading_err88_dist_points_51.in", 188, "**** Input Data Error No. 88 ****", true},
    {"loading_err90_truncated_case.in", 190, "**** Input Data Error No. 90 ****", true},
    {"movement_err53_one_point.in", 153, "**** Input Data Error No. 53 ****", true},
    {"movement_err53_101_points_case_2.in", 153, "**** Input Data Error No. 53 ****", true},
    {"lrfd_err98_no_loads.in", 198, "***** Input Data Error No. 98 *****", false},
    {"lrfd_err97_group_out_of_order.in", 197, "***** Input Data Error No. 97 *****", false},
    {"lrfd_err95_one_dist_point.in", 195, "***** Input Data Error No. 95 *****", false},
    {"lrfd_err96_point_out_of_order.in", 196, "***** Input Data Error No. 96 *****", false},
    {"lrfd_err88_load_type_14.in", 188, "**** Input Data Error No. 88 ****", true},
    {"lrfd_err94_combinations_101.in", 194, "***** Input Data Error No. 94 *****", false},
    {"lrfd_err72_zero_factors.in", 172, "***** Input Data Error No. 72 *****", false},
    {"controls_err88_kmatrix_points_102.in", 188, "**** INPUT ERROR ****", true},
    {"controls_err88_pushover_steps_102.in", 188, "**** INPUT ERROR ****", true},
    {"controls_err88_buckling_loads_102.in", 188, "**** INPUT ERROR ****", true},
    {"controls_err99_buckling_without_option.in", 199, "***** Input Error No. 99 *****", true},
    {"keyword_err90_missing_end.in", 190, "**** Input Data Error No. 90 ****", true},
    {"keyword_err99_leading_blank.in", 199, "***** Input Error No. 99 *****", true},
    {"keyword_err91_value_out_of_range.in", 191, "**** Input Data Error No. 91 ****", true},
    {"keyword_err92_nul_in_title.in", 192, "**** Input Data Error No. 92 ****", true},
};

// Each fixture runs through the whole entry. The checks are the return code, the first frame line
// of the report, and whether the message file names the error. The report must also hold both
// closing sentences.
TEST(Input_Block_Errors, Numbered_Errors_From_Fixtures) {
  for (const Error_Case& c : Block_Errors) {
    SCOPED_TRACE(c.fixture);
    Run_Result r = Run_File(Data / c.fixture);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(First_Frame_Line(r.report), c.frame);
    EXPECT_EQ(Contains(r.messages, "Error No. " + std::to_string(c.code - 100)), c.in_messages);
    char id[16];
    // The code 188 gives error 88 and the identifier INP00088.
    std::snprintf(id, sizeof id, "INP%05d", c.code - 100);
    EXPECT_TRUE(Contains(r.report, std::string("Tavri ended prematurely due to input error number ") + id));
    EXPECT_TRUE(Contains(r.report, "The analysis ended due to input error No. " + std::to_string(c.code - 100) + "."));
  }
}

// Read_Input_Text runs the reader alone, so the exact block text can be compared in the report and
// the message file.
TEST(Input_Block_Errors, Message_Texts_Are_Exact) {
  // A soil movement count of 101 is outside 2 to 100 and gives error 53 in both files.
  Read_Result r = Read_Input_Text("h\nOPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n101\nEND\n");
  EXPECT_EQ(r.status, 153);
  const std::string m53 = "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = 101\n"
                          "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
  EXPECT_TRUE(Contains(r.report, m53));
  EXPECT_TRUE(Contains(r.messages, m53));

  r = Read_Input_Text("h\nLRFD LOADS\n2\n1 1 100.0 0.0 1000.0 0\n3 2 50.0 0.0 500.0 0\nEND\n");
  // rfind with start 0 can only match at position 0, so this checks that the report begins with
  // the error 97 block. Load 3 follows load 1, so load 2 is expected.
  EXPECT_EQ(r.report.rfind("\n\n***** Input Data Error No. 97 *****\n\n"
                                 "Input appears to be out-of-order for LRFD loading\n\n"
                                 "Input load number is 3 and the expected load number is 2\n\n\n",
                           0),
            0u);

  // The distributed load points run 1 then 3, so error 96 names 2 as the expected point.
  r = Read_Input_Text("h\nLRFD LOADS\n1\n1 5 100.0 0.0 0.0 2\n1 0.0 1.0\n3 10.0 1.0\nEND\n");
  EXPECT_TRUE(Contains(r.report, "***** Input Data Error No. 96 *****\n\n"
                                 "Input appears to be out-of-order for LRFD distributed load 1\n\n"
                                 "Input distributed load point is 3\n and the expected point number is 2\n\n\n"));

  // 101 LRFD loads give error 98, written only to the report.
  r = Read_Input_Text("h\nLRFD LOADS\n101\nEND\n");
  EXPECT_TRUE(Contains(r.report, "***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 101\n"
                                 "This is outside of the valid range to 1 to 100\n\n\n"));
  EXPECT_FALSE(Contains(r.messages, "Error No. 98"));

  // 101 distributed load points for load 1 fall outside the range 0 or 2 to 100.
  r = Read_Input_Text("h\nLRFD LOADS\n1\n1 5 100.0 0.0 0.0 101\nEND\n");
  EXPECT_TRUE(Contains(r.report, "Number of distributed load points for LRFD load number 1 is outside of the valid "
                                 "range of 0 or 2 to 100.\n\nThe input number of distributed load points is 101\n"));

  // Zero load combinations give error 94.
  r = Read_Input_Text("h\nLRFD FACTORS AND CASES\n0\nEND\n");
  EXPECT_TRUE(Contains(r.report, "***** Input Data Error No. 94 *****\n\n"
                                 "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
                                 "Number of LRFD load combinations input is 0\n"));

  // Distribution 3 reads three lines, and 102 steps exceed the limit of 101.
  r = Read_Input_Text("h\nOPTIONS\nComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS  DATA\n0\n3\n102\nEND\n");
  EXPECT_TRUE(Contains(r.report, "**** INPUT ERROR ****\n\n"
                                 "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101\n"));
  // 500 K matrix points give the same code 188 as the pushover step count.
  r = Read_Input_Text("h\nFOUNDATION STIFFNESS\n0\n500\n0\nEND\n");
  EXPECT_TRUE(Contains(r.report, "**** INPUT ERROR ****\n\n"
                                 "Problem:  The number of point for K matrix  = 500 and exceeds the maximum of 101\n"));
  EXPECT_EQ(r.status, 188);
}

// Combination 1 has every factor zero and combination 2 has the factors 1 and -1. Both are
// reported, while combination 3 with the factor 0.01 is not. The status stays 172 after all three
// combinations are read.
TEST(Input_Block_Errors, Zero_Factor_Error_Is_Reported_For_Every_Combination_And_Reading_Goes_On) {
  Read_Result r = Read_Input_Text(
      "h\nLRFD FACTORS AND CASES\n3\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nA\n"
      "2 1 -1 0 0 0 0 0 0 0 0 0 0 0 0 0\nB\n3 0.01 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nC\nEND\n");
  EXPECT_EQ(r.status, 172);
  EXPECT_TRUE(Contains(r.report, "The number of the LRFD load combination in error is 1\n"));
  EXPECT_TRUE(Contains(r.report, "The number of the LRFD load combination in error is 2\n"));
  EXPECT_FALSE(Contains(r.report, "The number of the LRFD load combination in error is 3\n"));
}

}  // namespace
