// Status word, error identifiers and the warning register.
#include <gtest/gtest.h>

#include "engine/status.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Set_Error_Status with an INP identifier writes two empty lines and the closing line to the
// report, and stores its number as the run status. Run_Status is shared by every test, so the
// status is cleared first.
TEST(Set_Error_Status, Input_Error_Writes_Its_Closing_Line) {
  Run_Status.ErrorStatus = 0;
  std::string out = Capture_Report([] { Set_Error_Status("INP00071", 171); });
  EXPECT_EQ(out, "\n\nTavri ended prematurely due to input error number INP00071\n");
  EXPECT_EQ(Run_Status.ErrorStatus, 171);
}

// For INP00025 the closing line is followed by the framed error 25 block, which says the input
// file is empty. The status is still the given number, 125.
TEST(Set_Error_Status, Empty_Input_Adds_Error_25_Lines) {
  std::string out = Capture_Report([] { Set_Error_Status("INP00025", 125); });
  EXPECT_EQ(out,
            "\n\nTavri ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
            "Length of input file is 0 bytes. No analysis can be performed.\n");
  EXPECT_EQ(Run_Status.ErrorStatus, 125);
}

// A RUN identifier sets the status and writes nothing to the report. The status is cleared
// afterwards so the next test starts from 0.
TEST(Set_Error_Status, Runtime_Status_Writes_Nothing) {
  std::string out = Capture_Report([] { Set_Error_Status("RUN00011", 211); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(Run_Status.ErrorStatus, 211);
  Run_Status.ErrorStatus = 0;
}

// The identifier is a three-letter prefix chosen by the letter ('I' gives INP, 'R' gives RUN),
// then the number in five digits with leading zeros: 71 gives 00071. The buffer of 9 holds the 8
// characters and the terminator.
TEST(Error_Identifier, Five_Digits_With_Leading_Zeros) {
  char b[9];
  EXPECT_EQ(fn_Error_Identifier('I', 71, b), "INP00071");
  EXPECT_EQ(fn_Error_Identifier('R', 20, b), "RUN00020");
  EXPECT_EQ(fn_Error_Identifier('R', 999, b), "RUN00999");
}

// Raise_Input_Error writes the same framed block to both sinks, but only the report also gets the
// closing line. The status is 100 plus the error number: 12 gives 112.
TEST(Raise_Input_Error, Framed_Block_In_Both_Files) {
  std::string messages;
  std::string report = Capture_Report([&] {
    messages = Capture_Sink(Runtime_Message_File, '.', [] {
      Raise_Input_Error(12, {"Problem:  x", "Solution:  y"});
    });
  });
  EXPECT_EQ(messages, "\n\n**** Input Data Error No. 12 ****\n\nProblem:  x\nSolution:  y\n");
  EXPECT_EQ(report, "\n\n**** Input Data Error No. 12 ****\n\nProblem:  x\nSolution:  y\n\n\n"
                    "Tavri ended prematurely due to input error number INP00012\n");
  EXPECT_EQ(Run_Status.ErrorStatus, 112);
  Run_Status.ErrorStatus = 0;
}

// Warnings are added as negative codes and counted under their absolute value, so three calls with
// -3041 give 3 at index 3041. The register is rebuilt first so counts from earlier tests do not
// add in.
TEST(Add_Warning, Counts_And_List) {
  Rebuild_In_Place(Warning_Register);
  for (int i = 0; i < 3; ++i) Add_Warning(-3041);
  Add_Warning(-3042);
  const Warning_Register_Type& w = Warning_Register;
  EXPECT_EQ(w.WarningOccurrences[3041], 3);
  EXPECT_EQ(w.WarningOccurrences[3042], 1);
  EXPECT_EQ(w.i_NumWarningsRaised, 1);
  EXPECT_EQ(w.WarningList[1], -3042);
  EXPECT_EQ(w.WarningList[2], -3041);
  EXPECT_EQ(w.WarningList[3], -3041);
}

// After 10001 calls the count under 302 stays at 10000. Codes 0 and -20000 then change nothing.
// The register is rebuilt at the end for the tests that follow.
TEST(Add_Warning, Counting_Stops_At_Ten_Thousand) {
  Rebuild_In_Place(Warning_Register);
  for (int i = 0; i < 10001; ++i) Add_Warning(-302);
  EXPECT_EQ(Warning_Register.WarningOccurrences[302], 10000);
  EXPECT_EQ(Warning_Register.i_NumWarningsRaised, 10000);
  Add_Warning(0);        // outside the register: ignored
  Add_Warning(-20000);
  EXPECT_EQ(Warning_Register.WarningOccurrences[302], 10000);
  Rebuild_In_Place(Warning_Register);
}

// The table accepts indexes 1 to 5. Index 6 sets the status to 999 and leaves t[5] as it was.
// Setting b_Table_Fault_Reported beforehand keeps a fault message out of this test. Reading t[0]
// returns 0.0 and again sets 999.
TEST(Fixed_Table, Index_Outside_Bounds_Is_Caught) {
  Fixed_Table<double, 1, 5> t;
  t[1] = 1.0;
  t[5] = 5.0;
  Run_Status.ErrorStatus = 0;
  Run_Status.b_Table_Fault_Reported = true;  // no message in this test
  t[6] = 99.0;                               // redirected, no write outside the table
  EXPECT_EQ(Run_Status.ErrorStatus, 999);
  EXPECT_EQ(t[5], 5.0);
  Run_Status.ErrorStatus = 0;
  EXPECT_EQ(t[0], 0.0);
  EXPECT_EQ(Run_Status.ErrorStatus, 999);
  Rebuild_In_Place(Run_Status);
}

}  // namespace
