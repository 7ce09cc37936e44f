// The run entry: interface check, job file, run files, end-of-run lines and return codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "test_support.h"

using namespace tavri_test;
namespace fs = std::filesystem;

namespace {

// An interface version other than the one the entry accepts ends the call with 99 before any file
// is opened, so neither the report nor the message file is created.
TEST(LGO, Wrong_Interface_Version_Returns_99_And_Touches_No_File) {
  Scratch_Dir d;
  // Records 1 to 4 name the input, report, plot and message files; records 5 and 6, left blank
  // here, are the user records.
  Write_File(d.Path() / "NAMES.DAT", "run.in\nrun.out\nrun.plot\nrun.msg\n\n\n");
  Write_File(d.Path() / "run.in", "header\nEND\n");
  EXPECT_EQ(Call_LGO_In(d.Path(), 11007), 99);
  EXPECT_FALSE(fs::exists(d.Path() / "run.out"));
  EXPECT_FALSE(fs::exists(d.Path() / "run.msg"));
}

struct Job_File_Case {
  const char* name;
  std::string names_dat;  // empty: no NAMES.DAT at all
  int32_t expected;
};

// A relative path of exactly 256 characters to a file of the current directory: "././.../" + "/" + name.
std::string Dotted_Path_256(const std::string& name) {
  // Pairs of "./" are added while the path plus one slash plus the name stays under 256; slashes
  // then fill the rest, one or none.
  std::string p;
  while (p.size() + 1 + name.size() < 256) p += "./";
  // For run.msg (7 characters) the loop stops at 248 characters, and 256 - 248 - 7 leaves one
  // slash: 248 + 1 + 7 = 256.
  p += std::string(256 - p.size() - name.size(), '/');
  return p + name;
}

// A code of 200 plus n is Runtime Error n and 100 plus n is Input Data Error n (238 is Runtime
// Error 38). The NUL case passes its length, 37, since the string would otherwise end at the NUL
// byte. CR LF line ends and blanks after a 256-character path are accepted: those runs get as far
// as the input.
const Job_File_Case Job_File_Cases[] = {
    {"missing job file", "", 202},
    {"blank input name", "   \nrun.out\nrun.plot\nrun.msg\nu\nc\n", 217},
    {"blank report and plot names", "run.in\n\n\nrun.msg\nu\nc\n", 217},
    {"blank message name", "run.in\nrun.out\nrun.plot\n \nu\nc\n", 217},
    {"file ends after record 2", "run.in\nrun.out\n", 217},
    // An accepted job file runs the input "header", "END", which names no unit system: Input Data
    // Error 76 once the input is read (176).
    {"user records missing", "run.in\nrun.out\nrun.plot\nrun.msg\n", 176},
    {"NUL byte in record 3", std::string("run.in\nrun.out\nrun.p\0lot\nrun.msg\nu\nc\n", 37), 205},
    {"missing input data file", "absent.in\nrun.out\nrun.plot\nrun.msg\nu\nc\n", 218},
    // A line break or carriage return inside a path shifts or splits the records: such a record, or
    // one whose path goes on past column 256 (it would be cut and name another file), is refused.
    {"carriage return inside record 1", "run\r.in\nrun.out\nrun.plot\nrun.msg\nu\nc\n", 238},
    {"tab in record 3", "run.in\nrun.out\nrun\t.plot\nrun.msg\nu\nc\n", 238},
    {"record 2 longer than 256 characters", "run.in\n" + std::string(250, 'x') + "/run.out\nrun.plot\nrun.msg\nu\nc\n",
     238},
    {"records of CR LF lines", "run.in\r\nrun.out\r\nrun.plot\r\nrun.msg\r\nu\r\nc\r\n", 176},
    {"record 4 of 256 characters and trailing blanks",
     "run.in\nrun.out\nrun.plot\n" + Dotted_Path_256("run.msg") + "     \nu\nc\n", 176},
    {"control character in the user name", "run.in\nrun.out\nrun.plot\nrun.msg\nu\x01ser\nc\n", 176},
};

TEST(LGO, Job_File_Errors) {
  for (const Job_File_Case& c : Job_File_Cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case, so no NAMES.DAT of a previous case stays behind for the
    // missing-file case.
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", "header\nEND\n");
    if (!c.names_dat.empty()) Write_File(d.Path() / "NAMES.DAT", c.names_dat);
    EXPECT_EQ(Call_LGO_In(d.Path()), c.expected);
  }
}

TEST(LGO, A_Record_That_Is_Not_A_Usable_Path_Is_Runtime_Error_38_On_Standard_Error) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", "header\nEND\n");
  // A carriage return inside the report path: the run stops before any file is opened.
  Write_File(d.Path() / "NAMES.DAT", "run.in\nrun.out\rx\nrun.plot\nrun.msg\nu\nc\n");
  // Capture starts before the call, since the error is written to standard error.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Call_LGO_In(d.Path()), 238);
  std::string err = testing::internal::GetCapturedStderr();
  // Code 13 is the carriage return written into record 2.
  EXPECT_EQ(err,
            "\n\n**** Runtime Error No. 38 ****\n\n"
            "The name of the output report file in NAMES.DAT is not a usable path.\n"
            "Problem:  The name holds a control character (code 13).\n"
            "Solution:  Use a path of at most 256 characters without line breaks, tabs or other\n"
            "          control characters.\n"
            "\nThe analysis ended due to runtime error No. 38.\n\n");
  EXPECT_FALSE(fs::exists(d.Path() / "run.out"));
}

TEST(LGO, Blank_Name_Reports_Error_17_On_Standard_Error) {
  Scratch_Dir d;
  Write_File(d.Path() / "NAMES.DAT", "run.in\n\n\nrun.msg\nu\nc\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Call_LGO_In(d.Path()), 217);
  std::string err = testing::internal::GetCapturedStderr();
  // rfind with position 0 only tests that the text begins with this prefix; what follows is not
  // fixed.
  EXPECT_EQ(err.rfind("**** Runtime Error No. 17 ****\n\nOutput filename information is corrupted. No analysis was "
                      "performed.\n",
                      0),
            0u);
}

TEST(LGO, Empty_Input_File_Is_Input_Error_25) {
  // An empty input file ends the run with 125; the message file and the report word the error
  // differently, and both still get the end line and the run-time lines.
  Run_Result r = Run_Text("");
  EXPECT_EQ(r.code, 125);
  EXPECT_TRUE(Contains(r.messages, "\n**** Input Data Error No. 25 ****\n"
                                   "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"));
  EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP00025\n\n"
                                 "**** Input Data Error No. 25 ****\n\n"
                                 "Length of input file is 0 bytes. No analysis can be performed.\n"));
  const std::string end_line = "\nThe analysis ended due to input error No. 25.\n\n";
  EXPECT_TRUE(Contains(r.report, end_line));
  EXPECT_TRUE(Contains(r.messages, end_line));
  EXPECT_TRUE(Contains(r.messages, "Runtime in moment-curvature computations = 0.000 seconds\n"
                                   "Total runtime for analysis               = 0.000 seconds\n"));
}

TEST(LGO, Unrecognised_Keyword_Line_Is_Input_Error_99) {
  // Keyword lines must match exactly: a leading blank, another letter case, an empty line and a
  // block heading where none is expected are each refused.
  for (const char* line : {" TITLE", "Title", "", "PILE PUSHOVER ANALYSIS DATA"}) {
    SCOPED_TRACE(line);
    Run_Result r = Run_Text(std::string("header\n") + line + "\nEND\n");
    EXPECT_EQ(r.code, 199);
    // The echoed line is padded with blanks to 256 characters: " TITLE" gets 250.
    std::string shown = std::string(line) + std::string(256 - std::string(line).size(), ' ');
    std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
                        shown + "\n\n\n";
    EXPECT_TRUE(Contains(r.report, block));
    EXPECT_TRUE(Contains(r.messages, block));
    EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP00099"));
    EXPECT_TRUE(Contains(r.report, "The analysis ended due to input error No. 99."));
  }
}

TEST(LGO, Missing_END_Is_A_Framed_Input_Error) {
  Run_Result r = Run_Text("header only\n");
  // Without END the reading fails with Input Data Error 90 (code 190).
  EXPECT_EQ(r.code, 190);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 90 ****"));
}

TEST(LGO, Lines_After_END_Are_Not_Read) {
  // The CR LF ending and the blanks after END still end the reading, so the control bytes that
  // follow never reach the parser.
  Run_Result r = Run_Text("header\r\nEND   \r\nrubbish \x01\x02 that is never read\n");
  // The reading ends at END; the run then stops at the check of the options, which finds no unit
  // system in the input.
  EXPECT_TRUE(Contains(r.messages, "Input of data begun\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading of input data completed\n"));
  EXPECT_EQ(r.code, 176);
}

// A second call in the same process must give byte-for-byte the same files, so nothing of one run
// may carry into the next.
TEST(LGO, Two_Calls_Give_Identical_Files) {
  const std::string input = "header\nPILE PUSHOVER ANALYSIS DATA\nEND\n";
  Run_Result a = Run_Text(input);
  Run_Result b = Run_Text(input);
  EXPECT_EQ(a.code, b.code);
  EXPECT_EQ(a.report, b.report);
  EXPECT_EQ(a.plot, b.plot);
  EXPECT_EQ(a.messages, b.messages);
}

TEST(LGO, Decimal_Comma_Keeps_A_Point_In_The_Run_Time_Lines) {
  // Selector 2 chooses decimal commas for the reals of the message file; the run-time lines keep
  // their point even so, here after an empty input.
  Run_Result r = Run_Text("", 2);
  EXPECT_TRUE(Contains(r.messages, "Total runtime for analysis               = 0.000 seconds"));
}

}  // namespace
