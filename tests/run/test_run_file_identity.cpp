// Which file a run-file name leads to: outputs compared by the files actually opened (a descriptor of
// the process, a folder deeper than a path can spell), and names that lead to different places, which
// are not the same file however alike they read.
#include <gtest/gtest.h>

#include <fcntl.h>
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
  bool earlier_report;  // run.out holds the report of an earlier run, which must survive a refusal
  int32_t expected;
  const char* problem;
  std::vector<std::string> left;  // the folder afterwards
};

const Descriptor_Case Descriptor_Cases[] = {
    {"the plot file is the descriptor of the report", "run.out", "/dev/fd/<report>", "run.msg", false, 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"run.out\".",
     {"NAMES.DAT", "run.in"}},
    {"the same, with the report of an earlier run", "run.out", "/dev/fd/<report>", "run.msg", true, 221,
     "Problem:  The plot output file \"/dev/fd/<report>\" is the same file as the output report file \"run.out\".",
     {"NAMES.DAT", "run.in", "run.out"}},
    {"the message file is the descriptor of the plot file", "run.out", "run.plot", "/proc/self/fd/<plot>", false, 221,
     "Problem:  The runtime message file \"/proc/self/fd/<plot>\" is the same file as the plot output file "
     "\"run.plot\".",
     {"NAMES.DAT", "run.in"}},
    {"the report is the descriptor of the input", "/dev/fd/<input>", "run.plot", "run.msg", false, 221,
     "Problem:  The output report file \"/dev/fd/<input>\" is the same file as the input data file \"run.in\".",
     {"NAMES.DAT", "run.in"}},
    {"the plot file is a descriptor that is not open", "run.out", "/dev/fd/999", "run.msg", false, 218,
     "Problem:  The plot output file \"/dev/fd/999\" cannot be opened: No such file or directory.",
     {"NAMES.DAT", "run.in", "run.out"}},
};

TEST(Run_File_Identity, An_Output_Named_By_A_Descriptor_Of_A_Run_File_Is_Runtime_Error_21_And_Nothing_Is_Written) {
  const std::string earlier = "the report of an earlier run\n";
  for (const Descriptor_Case& c : Descriptor_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", Input_Text());
    if (c.earlier_report) Write_File(d.Path() / "run.out", earlier);
    Descriptors fds;
    const Call_Result r = Call_With_Outputs(d.Path(), c.report, c.plot, c.messages, &fds);
    EXPECT_EQ(r.code, c.expected);
    EXPECT_TRUE(Contains(r.stderr_text, With_Descriptors(c.problem, fds))) << r.stderr_text;
    EXPECT_EQ(Entries_Of(d.Path()), c.left);
    EXPECT_TRUE(Read_File(d.Path() / "run.in") == Input_Text()) << "the input was changed";
    if (c.earlier_report) {
      EXPECT_TRUE(Read_File(d.Path() / "run.out") == earlier) << "a refused run changed a file that was there";
    }
  }
}

// ---- a folder deeper than a path can spell ----------------------------------------------------------

// x/q01.../q23..., each name 200 characters, so that the real path of the deepest folder is longer than
// the 4 096 characters of a path; deep1 is a link to x/q01/.../q12 and deep1/deeper one to q13/.../q23.
// The folders are made and removed one at a time from the folder above, which no path of that length
// needs.
class Deep_Chain {
 public:
  explicit Deep_Chain(const fs::path& root) : root_(root) {
    for (int k = 1; k <= 23; ++k) names_.push_back((k < 10 ? "q0" : "q") + std::to_string(k) + std::string(197, 'q'));
    fs::create_directory(root / "x");
    int at = open((root / "x").c_str(), O_RDONLY | O_DIRECTORY);
    for (const std::string& n : names_) {
      mkdirat(at, n.c_str(), 0700);
      const int next = openat(at, n.c_str(), O_RDONLY | O_DIRECTORY);
      close(at);
      at = next;
    }
    close(at);
    std::string first = "x", second;
    for (int k = 0; k < 12; ++k) first += "/" + names_[k];
    for (int k = 12; k < 23; ++k) second += (second.empty() ? "" : "/") + names_[k];
    fs::create_directory_symlink(first, root / "deep1");
    fs::create_directory_symlink(second, root / "deep1" / "deeper");
  }
  ~Deep_Chain() {
    std::vector<int> at = {open((root_ / "x").c_str(), O_RDONLY | O_DIRECTORY)};
    for (const std::string& n : names_) at.push_back(openat(at.back(), n.c_str(), O_RDONLY | O_DIRECTORY));
    unlinkat(at[12], "deeper", 0);
    for (int k = 22; k >= 0; --k) {
      close(at[k + 1]);
      unlinkat(at[k], names_[k].c_str(), AT_REMOVEDIR);
    }
    close(at[0]);
  }
  Deep_Chain(const Deep_Chain&) = delete;
  Deep_Chain& operator=(const Deep_Chain&) = delete;

 private:
  fs::path root_;
  std::vector<std::string> names_;
};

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
