// Which file a run-file name leads to: outputs compared by the files actually opened (a descriptor of
// the process, a folder deeper than a path can spell), a refused run that removes what it created, and
// names that lead to different places, which are not the same file however alike they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

const std::string& Input_Text() {
  static const std::string text = Read_File(Example_File("steel_pipe_elastic_subgrade_uscs.lp"));
  return text;
}

struct Call_Result {
  int32_t code = 0;
  std::string stderr_text;
};

// The job file holds the input run.in and the three outputs given; LGO runs in dir. The descriptor
// numbers the engine will give the input, the report and the plot file are those free when it is
// called, lowest first: the job file is closed before the input is opened.
struct Descriptors {
  int input = -1, report = -1, plot = -1;
};

Descriptors Next_Free_Descriptors() {
  Descriptors d;
  d.input = dup(STDIN_FILENO);
  d.report = dup(STDIN_FILENO);
  d.plot = dup(STDIN_FILENO);
  for (int fd : {d.input, d.report, d.plot}) close(fd);
  return d;
}

std::string With_Descriptors(std::string name, const Descriptors& d) {
  name = With_Placeholder(name, "<input>", std::to_string(d.input));
  name = With_Placeholder(name, "<report>", std::to_string(d.report));
  return With_Placeholder(name, "<plot>", std::to_string(d.plot));
}

Call_Result Call_With_Outputs(const fs::path& dir, const std::string& report, const std::string& plot,
                              const std::string& messages, Descriptors* descriptors = nullptr) {
  testing::internal::CaptureStderr();
  const Descriptors d = Next_Free_Descriptors();
  if (descriptors) *descriptors = d;
  Write_File(dir / "NAMES.DAT", "run.in\n" + With_Descriptors(report, d) + "\n" + With_Descriptors(plot, d) + "\n" +
                                    With_Descriptors(messages, d) + "\nuser\ncompany\n");
  Call_Result r;
  r.code = Call_LGO_In(dir);
  r.stderr_text = testing::internal::GetCapturedStderr();
  return r;
}

// ---- an output named by a descriptor of the process -------------------------------------------------

struct Descriptor_Case {
  const char* name;
  const char* report;
  const char* plot;
  const char* messages;
  const char* earlier;  // a file that holds the report of an earlier run, which must survive a refusal
  int32_t expected;
  const char* problem;
  const char* also_left;  // a file left beside those made for the case (the input, NAMES.DAT, the links)
};

// Every pair of an output and a run file opened before it, named by that file's descriptor. The job
// file is closed before the run files are opened (the input takes its number), so it is named by its
// own name elsewhere. The report is sometimes a symbolic link made for the case: dl leads nowhere yet
// (to target.out), sub/dl into a folder (to sub/target.out), kept to the file kept.out, which holds an
// earlier report.
const Descriptor_Case Descriptor_Cases[] = {
    {"the plot file is the descriptor of the report", "run.out", "/dev/fd/<report>", "run.msg", "", 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"run.out\".",
     ""},
    {"the same, with the report of an earlier run", "run.out", "/dev/fd/<report>", "run.msg", "run.out", 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"run.out\".",
     "run.out"},
    {"the message file is the descriptor of the plot file", "run.out", "run.plot", "/proc/self/fd/<plot>", "", 221,
     "Problem:  The runtime message file \"/proc/self/fd/<plot>\" is the same file as the plot output file "
     "\"run.plot\".",
     ""},
    {"the message file is the descriptor of the report", "run.out", "run.plot", "/dev/fd/<report>", "", 221,
     "Problem:  The runtime message file \"/dev/fd/<report>\" is the same file as the output report file "
     "\"run.out\".",
     ""},
    {"the report is the descriptor of the input", "/dev/fd/<input>", "run.plot", "run.msg", "", 221,
     "Problem:  The output report file \"/dev/fd/<input>\" is the same file as the input data file \"run.in\".",
     ""},
    {"the plot file is the descriptor of the input", "run.out", "/dev/fd/<input>", "run.msg", "", 221,
     "Problem:  The plot output file \"/dev/fd/<input>\" is the same file as the input data file \"run.in\".",
     ""},
    {"the message file is the descriptor of the input", "run.out", "run.plot", "/proc/self/fd/<input>", "", 221,
     "Problem:  The runtime message file \"/proc/self/fd/<input>\" is the same file as the input data file "
     "\"run.in\".",
     ""},
    {"the plot file is a descriptor that is not open", "run.out", "/dev/fd/999", "run.msg", "", 218,
     "Problem:  The plot output file \"/dev/fd/999\" cannot be opened: No such file or directory.",
     "run.out"},
    // The report made where a link that led nowhere leads is the run's own: it is removed.
    {"the report a link that leads nowhere yet", "dl", "/dev/fd/<report>", "run.msg", "", 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"dl\".",
     ""},
    {"the report a link into a folder that leads nowhere yet", "sub/dl", "run.plot", "/dev/fd/<report>", "", 221,
     "Problem:  The runtime message file \"/dev/fd/<report>\" is the same file as the output report file "
     "\"sub/dl\".",
     ""},
    // A file that was there is never removed, whatever name leads to it.
    {"the report a link to the report of an earlier run", "kept", "/dev/fd/<report>", "run.msg", "kept.out", 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"kept\".",
     ""},
};

TEST(Run_File_Identity, An_Output_Named_By_A_Descriptor_Of_A_Run_File_Is_Runtime_Error_21_And_Nothing_Is_Written) {
  const std::string earlier = "the report of an earlier run\n";
  for (const Descriptor_Case& c : Descriptor_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", Input_Text());
    fs::create_directory(d.Path() / "sub");
    fs::create_symlink("target.out", d.Path() / "dl");
    fs::create_symlink("target.out", d.Path() / "sub" / "dl");
    fs::create_symlink("kept.out", d.Path() / "kept");
    Write_File(d.Path() / "kept.out", earlier);
    if (*c.earlier) Write_File(d.Path() / c.earlier, earlier);
    Descriptors fds;
    const Call_Result r = Call_With_Outputs(d.Path(), c.report, c.plot, c.messages, &fds);
    EXPECT_EQ(r.code, c.expected);
    EXPECT_TRUE(Contains(r.stderr_text, With_Descriptors(c.problem, fds))) << r.stderr_text;
    std::vector<std::string> left = {"NAMES.DAT", "dl", "kept", "kept.out", "run.in", "sub"};
    if (*c.also_left) left.push_back(c.also_left);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Entries_Of(d.Path()), left);
    EXPECT_EQ(Entries_Of(d.Path() / "sub"), std::vector<std::string>{"dl"}) << "an output was left in sub";
    EXPECT_TRUE(Read_File(d.Path() / "run.in") == Input_Text()) << "the input was changed";
    if (*c.earlier) {
      EXPECT_TRUE(Read_File(d.Path() / c.earlier) == earlier) << "a refused run changed a file that was there";
    }
  }
}

// ---- a folder deeper than a path can spell ----------------------------------------------------------

TEST(Run_File_Identity, A_Report_That_Climbs_Back_Out_Of_A_Folder_Deeper_Than_A_Path_Is_Still_Compared) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", Input_Text());
  const Deep_Chain chain(d.Path());
  std::string report = "deep1/deeper/";
  for (int k = 0; k < 23; ++k) report += "../";
  report += "r.out";  // x/r.out, as the system resolves it one folder at a time
  const Call_Result r = Call_With_Outputs(d.Path(), report, "x/r.out", "run.msg");
  EXPECT_EQ(r.code, 221);
  EXPECT_TRUE(Contains(r.stderr_text, "Problem:  The plot output file \"x/r.out\" is the same file as the output "
                                      "report file \"" + report + "\"."))
      << r.stderr_text;
  EXPECT_EQ(Entries_Of(d.Path() / "x").size(), 1u) << "an output was left in x";
}

// ---- names that lead to different places ------------------------------------------------------------

struct Apart_Case {
  const char* name;
  const char* report;
  const char* plot;
  int32_t expected;
  const char* problem;  // "" for a normal end
  std::vector<std::string> made;  // files made beside the run folder's own files, relative to the scratch folder
};

// The run stands in the folder a/run of the scratch folder.
const Apart_Case Apart_Cases[] = {
    {"a report in the folder above and a plot file of the same name here", "../r.out", "r.out", 0, "",
     {"a/r.out", "a/run/r.out"}},
    {"a report two folders up and a plot file of the same name here", "../../r.out", "r.out", 0, "",
     {"r.out", "a/run/r.out"}},
    {"a report two folders up through a subfolder, and the plot file one up", "sub/../../r.out", "../r.plot", 0, "",
     {"a/r.out", "a/r.plot"}},
    {"two outputs in one missing folder", "missing/r.out", "missing/r.plot", 218,
     "Problem:  The output report file \"missing/r.out\" cannot be opened: No such file or directory.", {}},
    {"a report named as a folder and a plot file of that name, neither there", "x/", "x", 218,
     "Problem:  The output report file \"x/\" cannot be opened: Is a directory.", {}},
};

TEST(Run_File_Identity, Names_That_Lead_To_Different_Places_Are_Different_Files) {
  for (const Apart_Case& c : Apart_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    const fs::path run = d.Path() / "a" / "run";
    fs::create_directories(run / "sub");
    Write_File(run / "run.in", Input_Text());
    const Call_Result r = Call_With_Outputs(run, c.report, c.plot, "run.msg");
    EXPECT_EQ(r.code, c.expected) << r.stderr_text;
    if (*c.problem) {
      EXPECT_TRUE(Contains(r.stderr_text, c.problem)) << r.stderr_text;
    }
    for (const std::string& f : c.made) EXPECT_TRUE(fs::is_regular_file(d.Path() / f)) << f;
    if (c.expected == 0) {
      EXPECT_TRUE(Contains(Read_File(d.Path() / c.made[0]), "Files Used for Analysis"));
      EXPECT_TRUE(Contains(Read_File(d.Path() / c.made[1]), "Line 2 : "));
    }
  }
}

}  // namespace
