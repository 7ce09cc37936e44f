// The front end tavri-run as a user calls it: exit codes, the paths it refuses, and the files it names
// after the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

struct Front_End_Result {
  int exit_code = -1;
  std::string out, err;
};

// Runs tavri-run with the arguments in dir; standard output and error are collected in a folder of
// their own, so that dir holds only what the run left.
Front_End_Result Run_Front_End(const fs::path& dir, const std::vector<std::string>& args) {
  Scratch_Dir capture;
  const fs::path out = capture.Path() / "stdout", err = capture.Path() / "stderr";
  std::vector<char*> argv;
  std::string program = TAVRI_RUN_BINARY;
  argv.push_back(program.data());
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(dir.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Front_End_Result r;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  r.out = Read_File(out);
  r.err = Read_File(err);
  return r;
}

std::vector<std::string> Entries_Of(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const std::string Example_Text = Read_File(fs::path(TAVRI_EXAMPLES) / "steel_pipe_elastic_subgrade_uscs.lp");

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
