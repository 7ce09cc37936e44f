// The front end tavri-run as a user calls it: exit codes, the paths it refuses, and the files it names
// after the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

const std::string& Example_Text = Front_End_Example();

TEST(Front_End, Wrong_Usage_Says_What_Is_Wrong_Before_The_Usage) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line;  // of standard error; the usage follows after an empty line
  };
  const std::vector<Case> cases = {
      {{"--report"}, "tavri-run: option --report needs a file name"},
      {{"in.lp", "--plot"}, "tavri-run: option --plot needs a file name"},
      {{"--decimal-comma", "in.lp", "--messages"}, "tavri-run: option --messages needs a file name"},
      {{"--reports", "r.out", "in.lp"}, "tavri-run: unknown option --reports"},
      {{"in.lp", "other.lp"}, "tavri-run: only one input file may be given"},
      {{"in.lp", "--", "--report"}, "tavri-run: only one input file may be given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_line);
    Scratch_Dir d, temporary;
    Write_File(d.Path() / "in.lp", Example_Text);
    Front_End_Result r = Run_Front_End(d.Path(), c.args, temporary.Path());
    EXPECT_EQ(r.exit_code, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.substr(0, r.err.find("Usage: tavri-run [options] [--] INPUT\n")), c.first_line + "\n\n");
    EXPECT_EQ(Entries_Of(d.Path()), std::vector<std::string>{"in.lp"});
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End, Help_Is_Asked_By_Either_Of_Its_Two_Names_And_Lists_Both) {
  for (const std::string option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    Scratch_Dir d;
    Front_End_Result r = Run_Front_End(d.Path(), {option});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Usage: tavri-run [options] [--] INPUT");
    EXPECT_TRUE(Contains(r.out, "\n  -h, --help        show this text\n")) << r.out;
    EXPECT_EQ(r.err, "");
  }
}

TEST(Front_End, A_Path_With_A_Line_Break_Or_Other_Control_Character_Is_Refused) {
  const std::vector<std::vector<std::string>> cases = {
      {"in\n.lp"},
      {"--report", "x\r.out", "in.lp"},
      {"--plot", "in.plot\nother.plot", "in.lp"},
      {"--messages", "in\t.msg", "in.lp"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.front());
    Scratch_Dir d;
    Write_File(d.Path() / "in.lp", Example_Text);
    Front_End_Result r = Run_Front_End(d.Path(), args);
    EXPECT_EQ(r.exit_code, 64);
    EXPECT_TRUE(Contains(r.err, "control character")) << r.err;
    EXPECT_EQ(Entries_Of(d.Path()), std::vector<std::string>{"in.lp"});  // nothing written
  }
}

TEST(Front_End, Names_Only_The_Files_The_Run_Wrote) {
  Scratch_Dir d;
  Write_File(d.Path() / "in.lp", Example_Text);
  Front_End_Result normal = Run_Front_End(d.Path(), {"in.lp"});
  EXPECT_EQ(normal.exit_code, 0);
  const std::string dir = fs::canonical(d.Path()).string();
  EXPECT_EQ(normal.out, "LGO returned 0: normal end\nReport:   " + dir + "/in.out\nPlot:     " + dir +
                            "/in.plot\nMessages: " + dir + "/in.msg\n");

  // The report named as the input: refused before anything is opened, the input intact, and neither
  // the input nor the files left by the run before are named.
  Front_End_Result same = Run_Front_End(d.Path(), {"--report", "in.lp", "in.lp"});
  EXPECT_EQ(same.exit_code, 2);
  EXPECT_EQ(same.out, "LGO returned 221: runtime error No. 21\n");
  EXPECT_EQ(Read_File(d.Path() / "in.lp"), Example_Text);

  Front_End_Result missing = Run_Front_End(d.Path(), {"absent.lp"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(missing.out, "LGO returned 218: runtime error No. 18\n");
  EXPECT_TRUE(Contains(missing.err, "cannot be opened: No such file or directory."));
}

// The report from its problem title on: what the analysis computed, without the file names and the
// date and time of the run.
std::string From_Problem_Title(const std::string& report) {
  const std::size_t at = report.find("Problem Title");
  return at == std::string::npos ? std::string() : report.substr(at);
}

TEST(Front_End, Runs_In_A_Folder_Whose_Path_Is_Longer_Than_The_Names_Of_The_Job_File) {
  // The same input in a short folder, for the results.
  Scratch_Dir near;
  Write_File(near.Path() / "in.lp", Example_Text);
  ASSERT_EQ(Run_Front_End(near.Path(), {"in.lp"}).exit_code, 0);

  Scratch_Dir d, temporary;
  const fs::path deep = Deep_Folder(d.Path(), 'a');
  Write_File(deep / "in.lp", Example_Text);
  Front_End_Result r = Run_Front_End(deep, {"in.lp"}, temporary.Path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "LGO returned 0: normal end\nReport:   " + deep.string() + "/in.out\nPlot:     " +
                       deep.string() + "/in.plot\nMessages: " + deep.string() + "/in.msg\n");
  EXPECT_EQ(Entries_Of(deep), (std::vector<std::string>{"in.lp", "in.msg", "in.out", "in.plot"}));
  EXPECT_TRUE(Entries_Of(temporary.Path()).empty());  // the private working folder is gone
  EXPECT_EQ(Read_File(deep / "in.plot"), Read_File(near.Path() / "in.plot"));
  const std::string report = Read_File(deep / "in.out");
  EXPECT_EQ(From_Problem_Title(report), From_Problem_Title(Read_File(near.Path() / "in.out")));
  EXPECT_FALSE(From_Problem_Title(report).empty());
  // The engine got the files by their own names, without their folder.
  EXPECT_TRUE(Contains(report, "Path to file locations:\n\n\nName of input data file:      \nin.lp\n"));
  EXPECT_TRUE(Contains(Read_File(deep / "in.msg"), "The analysis ended normally."));
}

TEST(Front_End, Writes_Its_Files_To_Other_Deep_Folders_With_Names_Of_Any_Kind) {
  Scratch_Dir d, temporary;
  const fs::path deep = Deep_Folder(d.Path(), 'a'), b = Deep_Folder(d.Path(), 'b'),
                 c = Deep_Folder(d.Path(), 'c');
  Write_File(deep / "in.lp", Example_Text);
  // The report is called as the job file of the engine, and the plot and message files have one name
  // in two folders.
  const std::string report = (b / "NAMES.DAT").string(), plot = (b / "run.txt").string(),
                    messages = (c / "run.txt").string();
  Front_End_Result r =
      Run_Front_End(deep, {"--report", report, "--plot", plot, "--messages", messages, "in.lp"}, temporary.Path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "LGO returned 0: normal end\nReport:   " + report + "\nPlot:     " + plot +
                       "\nMessages: " + messages + "\n");
  EXPECT_EQ(Entries_Of(deep), std::vector<std::string>{"in.lp"});
  EXPECT_TRUE(Contains(Read_File(report), "Files Used for Analysis"));
  EXPECT_TRUE(Contains(Read_File(plot), "Line 2 : "));
  EXPECT_TRUE(Contains(Read_File(messages), "The analysis ended normally."));
  EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
}

TEST(Front_End, In_A_Deep_Folder_An_Output_Named_As_The_Input_Or_As_Another_Output_Is_Still_Refused) {
  const std::vector<std::vector<std::string>> cases = {
      {"--report", "in.lp", "in.lp"},
      {"--report", "x.out", "--plot", "x.out", "in.lp"},
      {"--plot", "here/in.msg", "in.lp"},  // the default message file, through a link to its folder
  };
  for (const std::vector<std::string>& args : cases) {
    std::string trace;
    for (const std::string& a : args) trace += a + " ";
    SCOPED_TRACE(trace);
    Scratch_Dir d, temporary;
    const fs::path deep = Deep_Folder(d.Path(), 'a');
    fs::create_directory_symlink(".", deep / "here");
    Write_File(deep / "in.lp", Example_Text);
    Front_End_Result r = Run_Front_End(deep, args, temporary.Path());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "LGO returned 221: runtime error No. 21\n");
    EXPECT_EQ(Read_File(deep / "in.lp"), Example_Text);
    EXPECT_EQ(Entries_Of(deep), (std::vector<std::string>{"here", "in.lp"}));
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End, A_Name_The_Engine_Cannot_Take_Is_Refused_With_The_Reason) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const std::string long_name = std::string(300, 'r') + ".out";
  const std::vector<Case> cases = {
      // The engine drops the trailing blanks of a name and would open in.lp.
      {{"in.lp "}, "ends with a blank"},
      {{"--messages", "in.msg ", "in.lp"}, "ends with a blank"},
      {{"--report", long_name, "in.lp"}, "its file name alone is 304 characters long, more than the 256"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Scratch_Dir d, temporary;
    Write_File(d.Path() / "in.lp", Example_Text);
    Write_File(d.Path() / "in.lp ", Example_Text);
    Front_End_Result r = Run_Front_End(d.Path(), c.args, temporary.Path());
    EXPECT_EQ(r.exit_code, 64);
    EXPECT_TRUE(Contains(r.err, c.reason)) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Entries_Of(d.Path()), (std::vector<std::string>{"in.lp", "in.lp "}));  // nothing written
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End, An_Output_Named_Longer_Than_A_File_Name_May_Be_Is_Refused_Before_The_Run) {
  // A file name of 256 characters is one more than a file name may have (on the file systems of
  // Linux), and no link can carry it to the engine: the plot file named after an input whose file name
  // is 254 characters long, or a report or message file named so. One character less runs.
  struct Case {
    const char* name;
    std::size_t input_length;  // of the input's file name
    const char* option;        // an output named by this option with a file name of `length`; "" none
    std::size_t length;
    bool refused;
  };
  const Case cases[] = {
      {"the plot file named after an input of 253 characters", 253, "", 0, false},
      {"the plot file named after an input of 254 characters", 254, "", 0, true},
      {"a report of 255 characters", 10, "--report", 255, false},
      {"a report of 256 characters", 10, "--report", 256, true},
      {"a message file of 256 characters", 10, "--messages", 256, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    const std::string input = std::string(c.input_length - 3, 'i') + ".lp";
    Write_File(d.Path() / input, Example_Text);
    std::vector<std::string> args;
    if (*c.option) args = {c.option, (fs::canonical(d.Path()) / std::string(c.length, 'o')).string()};
    args.push_back(input);
    Front_End_Result r = Run_Front_End(d.Path(), args, temporary.Path());
    if (!c.refused) {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(Entries_Of(d.Path()).size(), 4u);
    } else {
      EXPECT_EQ(r.exit_code, 64);
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(Contains(r.err, "its file name is 256 characters long, more than the 255 characters a file name "
                                  "may have"))
          << r.err;
      EXPECT_EQ(Entries_Of(d.Path()), std::vector<std::string>{input});
    }
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End, A_Report_That_Cannot_Be_Written_Exits_2) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  Scratch_Dir d;
  Write_File(d.Path() / "in.lp", Example_Text);
  Front_End_Result r = Run_Front_End(d.Path(), {"--report", "/dev/full", "in.lp"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_TRUE(Contains(r.out, "LGO returned 219: runtime error No. 19\n"));
  EXPECT_TRUE(Contains(Read_File(d.Path() / "in.msg"), "**** Runtime Error No. 19 ****"));
}

}  // namespace
