// How tavri-run reads its command line and sets up its working directory: options before or after the
// input and "--", the temporary folder TMPDIR names, NAMES.DAT and the file of the held messages that
// cannot be made or written (each named with the system's reason), a current folder that was removed,
// and names that pass through the current folder of the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

using Entries = std::vector<std::string>;

// A folder under base whose absolute name is 4 070 characters long: the working folder can be made in
// it, but NAMES.DAT and the file of the held messages in the working folder have names longer than a
// path may be.
fs::path Temporary_Folder_Of_4070_Characters(const fs::path& base) {
  fs::path tmp = fs::canonical(base);
  while (tmp.string().size() + 201 < 4070) tmp /= std::string(200, 'd');
  tmp /= std::string(4070 - tmp.string().size() - 1, 'e');
  fs::create_directories(tmp);
  return tmp;
}

TEST(Front_End_Setup, Options_Stand_Before_Or_After_The_Input_And_Double_Dash_Ends_Them) {
  struct Case {
    const char* name;
    std::string input;  // the name of the input file made in the folder
    std::vector<std::string> args;
    Entries left;  // the folder afterwards
  };
  const Case cases[] = {
      {"an option after the input", "in.lp", {"in.lp", "--report", "r.txt"}, {"in.lp", "in.msg", "in.plot", "r.txt"}},
      {"options on both sides of the input",
       "in.lp",
       {"--plot", "p.txt", "in.lp", "--decimal-comma", "--messages", "m.txt"},
       {"in.lp", "in.out", "m.txt", "p.txt"}},
      {"an input whose name starts with a dash",
       "-in.lp",
       {"--", "-in.lp"},
       {"-in.lp", "-in.msg", "-in.out", "-in.plot"}},
      {"an input called as an option, after an option",
       "--help",
       {"--report", "r.txt", "--", "--help"},
       {"--help", "--help.msg", "--help.plot", "r.txt"}},
      {"an input called as the option of the decimal comma, after --",
       "--decimal-comma",
       {"--", "--decimal-comma"},
       {"--decimal-comma", "--decimal-comma.msg", "--decimal-comma.out", "--decimal-comma.plot"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, temporary;
    Write_File(d.Path() / c.input, Front_End_Example());
    Front_End_Result r = Run_Front_End(d.Path(), c.args, temporary.Path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "LGO returned 0: normal end");
    EXPECT_EQ(Entries_Of(d.Path()), c.left);
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Setup, The_Temporary_Folder_Is_Tmpdir_Or_Tmp_And_A_Failure_Names_It_With_The_Reason) {
  struct Case {
    const char* name;
    std::string tmpdir;  // <dir> stands for the scratch folder of the run
    int exit_code;
    std::string problem;  // the line on standard error, "" for a normal end
  };
  const std::vector<Case> cases = {
      {"TMPDIR empty is /tmp, as for mktemp", "", 0, ""},
      {"TMPDIR named from the current folder", "t", 0, ""},
      // The folder is taken by its real name before the process leaves the current folder for it.
      {"TMPDIR the current folder of the process", "/proc/self/cwd", 0, ""},
      {"TMPDIR a folder below the current folder of the process", "/proc/self/cwd/t", 0, ""},
      {"TMPDIR a link to the current folder of the process", "<dir>/here", 0, ""},
      {"TMPDIR missing", "<dir>/missing", 2,
       "tavri-run: cannot create a working directory in the temporary folder <dir>/missing: No such file or "
       "directory; set TMPDIR to a folder that can be written\n"},
      {"TMPDIR a file", "<dir>/in.lp", 2,
       "tavri-run: cannot create a working directory in the temporary folder <dir>/in.lp: Not a directory; set "
       "TMPDIR to a folder that can be written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    const std::string dir = fs::canonical(d.Path()).string();
    auto with_dir = [&dir](const std::string& text) { return With_Placeholder(text, "<dir>", dir); };
    Write_File(d.Path() / "in.lp", Front_End_Example());
    fs::create_directory(d.Path() / "t");
    fs::create_directory_symlink("/proc/self/cwd", d.Path() / "here");
    Front_End_Result r =
        Run_Front_End({.dir = d.Path(), .args = {"in.lp"}, .set_tmpdir = true, .tmpdir = with_dir(c.tmpdir)});
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_TRUE(Entries_Of(d.Path() / "t").empty());
    if (c.exit_code == 0) {
      EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "LGO returned 0: normal end");
      EXPECT_EQ(Entries_Of(d.Path()), (Entries{"here", "in.lp", "in.msg", "in.out", "in.plot", "t"}));
    } else {
      EXPECT_EQ(r.err, with_dir(c.problem));
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(Entries_Of(d.Path()), (Entries{"here", "in.lp", "t"}));
    }
  }
}

TEST(Front_End_Setup, A_Temporary_Folder_Too_Deep_For_The_Job_File_Is_Named_With_The_Reason) {
  // TMPDIR of 4 070 characters: the working folder can be made in it, but NAMES.DAT in the working
  // folder has a name longer than a path may be.
  Scratch_Dir d, run;
  const fs::path tmp = Temporary_Folder_Of_4070_Characters(d.Path());
  ASSERT_EQ(tmp.string().size(), 4070u);
  Write_File(run.Path() / "in.lp", Front_End_Example());
  Front_End_Result r =
      Run_Front_End({.dir = run.Path(), .args = {"in.lp"}, .set_tmpdir = true, .tmpdir = tmp.string()});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err.substr(0, 37), "tavri-run: cannot write NAMES.DAT in ");
  EXPECT_TRUE(Contains(r.err, "/tavri-run-")) << r.err;
  const std::string reason = ": File name too long\n";
  ASSERT_GT(r.err.size(), reason.size());
  EXPECT_EQ(r.err.substr(r.err.size() - reason.size()), reason);
  EXPECT_TRUE(Entries_Of(tmp).empty());
  EXPECT_EQ(Entries_Of(run.Path()), Entries{"in.lp"});
}

TEST(Front_End_Setup, A_Job_File_Or_Held_Messages_File_That_Cannot_Be_Made_Or_Written_Is_Named_With_The_Reason) {
  // Standard error is a pipe the test reads, so that the reason reaches it under a file-size limit of 0
  // too. The signal of the file-size limit is ignored from the start of the set-up, so the write fails
  // with its reason instead of ending the run before its working folder is removed.
  struct Case {
    const char* name;
    long long file_size_limit;  // -1 none
    long long open_file_limit;  // -1 as inherited
    std::string user;           // USER for the run, "" as inherited
    bool long_name;             // the report is in a deep folder, so tavri-run holds the engine's messages
    bool deep_tmpdir;           // TMPDIR of 4 070 characters
    std::string failure;        // the start of standard error after "tavri-run: "
    std::string reason;         // its end
  };
  const Case cases[] = {
      // NAMES.DAT is written when it is closed: its lines are lost there.
      {"NAMES.DAT under a file-size limit of 0", 0, -1, "", false, false, "cannot write NAMES.DAT in ",
       ": File too large\n"},
      // A user name longer than the buffer of the stream is written before the file is closed.
      {"NAMES.DAT under a file-size limit of 0, with a long user name", 0, -1, std::string(9000, 'u'), false, false,
       "cannot write NAMES.DAT in ", ": File too large\n"},
      // The held-messages file takes the one descriptor a limit of 4 leaves; none is left for NAMES.DAT.
      {"NAMES.DAT with no descriptor left", -1, 4, "", true, false, "cannot write NAMES.DAT in ",
       ": Too many open files\n"},
      {"the held-messages file in a temporary folder too deep for it", -1, -1, "", true, true,
       "cannot make the file that holds the engine's messages in ", ": File name too long\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, run, deep_base;
    const fs::path tmp = c.deep_tmpdir ? Temporary_Folder_Of_4070_Characters(d.Path()) : fs::canonical(d.Path());
    Write_File(run.Path() / "in.lp", Front_End_Example());
    std::vector<std::string> args = {"in.lp"};
    fs::path deep;
    if (c.long_name) {
      deep = Deep_Folder(deep_base.Path(), 'r');
      args = {"--report", (deep / "r.out").string(), "in.lp"};
    }
    Front_End_Start start{.dir = run.Path(), .args = args, .set_tmpdir = true, .tmpdir = tmp.string()};
    start.file_size_limit = c.file_size_limit;
    start.open_file_limit = c.open_file_limit;
    start.pipe_stream = 2;
    if (!c.user.empty()) start.environment = {{"USER", c.user}};
    const Front_End_Result r = Run_Front_End(start);
    EXPECT_EQ(r.stop_signal, 0) << "ended by a signal";
    EXPECT_EQ(r.exit_code, 2) << r.err;
    const std::string failure = "tavri-run: " + c.failure + tmp.string() + "/tavri-run-";
    EXPECT_EQ(r.err.substr(0, failure.size()), failure) << r.err;
    ASSERT_GT(r.err.size(), c.reason.size());
    EXPECT_EQ(r.err.substr(r.err.size() - c.reason.size()), c.reason) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Entries_Of(tmp).empty()) << "the working folder was left";
    EXPECT_EQ(Entries_Of(run.Path()), Entries{"in.lp"});
    if (c.long_name) {
      EXPECT_TRUE(Entries_Of(deep).empty());
    }
  }
}

TEST(Front_End_Setup, A_Temporary_Folder_That_Cannot_Be_Written_Is_Named_With_The_Reason) {
  // As an ordinary user, to whom the folder's permissions apply (the run drops to one when the tests
  // run as root).
  Scratch_Dir d;
  const fs::path locked = fs::canonical(d.Path()) / "locked";
  fs::create_directory(locked);
  Write_File(d.Path() / "in.lp", Front_End_Example());
  Hand_To_Unprivileged_User(d.Path());
  if (!Unprivileged_User_Reaches(d.Path())) GTEST_SKIP() << "an ordinary user cannot reach the temporary folder";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  Front_End_Result r = Run_Front_End(
      {.dir = d.Path(), .args = {"in.lp"}, .set_tmpdir = true, .tmpdir = locked.string(), .unprivileged = true});
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_TRUE(Contains(r.err, "in the temporary folder " + locked.string() + ": Permission denied")) << r.err;
  EXPECT_EQ(Entries_Of(d.Path()), (Entries{"in.lp", "locked"}));
}

TEST(Front_End_Setup, An_Empty_Tmpdir_Is_Tmp_Not_The_Current_Folder) {
  // From a folder the user cannot write, with the input and its outputs elsewhere: the working folder
  // goes to /tmp.
  Scratch_Dir here, in;
  const fs::path input = fs::canonical(in.Path()) / "in.lp";
  Write_File(input, Front_End_Example());
  Hand_To_Unprivileged_User(in.Path());
  if (!Unprivileged_User_Reaches(in.Path())) GTEST_SKIP() << "an ordinary user cannot reach the temporary folder";
  fs::permissions(here.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  Front_End_Result r = Run_Front_End(
      {.dir = here.Path(), .args = {input.string()}, .set_tmpdir = true, .tmpdir = "", .unprivileged = true});
  fs::permissions(here.Path(), fs::perms::owner_all);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "LGO returned 0: normal end");
  EXPECT_TRUE(Entries_Of(here.Path()).empty());
  EXPECT_EQ(Entries_Of(in.Path()), (Entries{"in.lp", "in.msg", "in.out", "in.plot"}));
}

TEST(Front_End_Setup, From_A_Removed_Current_Folder_Absolute_Names_Run_And_Relative_Ones_Are_Refused) {
  struct Case {
    const char* name;
    std::vector<std::string> args;  // IN stands for the folder of the input, which is not the current one
    std::string tmpdir;             // "" for the scratch temporary folder
    int exit_code;
    std::string problem;  // the start of standard error
  };
  const Case cases[] = {
      {"absolute names", {"IN/in.lp"}, "", 0, ""},
      {"a relative input", {"in.lp"}, "", 64,
       "tavri-run: the current folder cannot be found (No such file or directory), so the input data file "
       "\"in.lp\", named from it,\nleads nowhere"},
      {"a relative report", {"--report", "r.out", "IN/in.lp"}, "", 64,
       "tavri-run: the current folder cannot be found (No such file or directory), so the output report file "
       "\"r.out\", named from it,\nleads nowhere"},
      {"a relative TMPDIR", {"IN/in.lp"}, "t", 2,
       "tavri-run: cannot create a working directory in the temporary folder t (TMPDIR): it is named from the "
       "current folder, which cannot be found (No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d, in, temporary;
    const fs::path gone = d.Path() / "gone";
    fs::create_directory(gone);
    const std::string in_dir = fs::canonical(in.Path()).string();
    Write_File(in.Path() / "in.lp", Front_End_Example());
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a.rfind("IN/", 0) == 0 ? in_dir + a.substr(2) : a);
    Front_End_Result r = Run_Front_End({.dir = gone,
                                        .args = args,
                                        .set_tmpdir = true,
                                        .tmpdir = c.tmpdir.empty() ? temporary.Path().string() : c.tmpdir,
                                        .remove_dir = true});
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.err.substr(0, c.problem.size()), c.problem);
    const Entries left = c.exit_code == 0 ? Entries{"in.lp", "in.msg", "in.out", "in.plot"} : Entries{"in.lp"};
    EXPECT_EQ(Entries_Of(in.Path()), left);
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
    EXPECT_FALSE(fs::exists(gone));
  }
}

TEST(Front_End_Setup, A_Name_Through_The_Current_Folder_Of_The_Process_Is_Refused_Before_The_Run) {
  struct Case {
    std::vector<std::string> args;
    std::string role;  // of the name refused
  };
  const Case cases[] = {
      {{"--report", "/proc/self/cwd/r.out", "in.lp"}, "output report file /proc/self/cwd/r.out"},
      {{"/proc/self/cwd/in.lp"}, "input data file /proc/self/cwd/in.lp"},
      {{"--plot", "here/r.plot", "in.lp"}, "plot output file here/r.plot"},  // here is a link to /proc/self/cwd
      {{"--messages", "/proc/thread-self/cwd/sub/../r.msg", "in.lp"},
       "runtime message file /proc/thread-self/cwd/sub/../r.msg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    Scratch_Dir d, temporary;
    Write_File(d.Path() / "in.lp", Front_End_Example());
    fs::create_directory_symlink("/proc/self/cwd", d.Path() / "here");
    fs::create_directory(d.Path() / "sub");
    Front_End_Result r = Run_Front_End(d.Path(), c.args, temporary.Path());
    EXPECT_EQ(r.exit_code, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Contains(r.err, "tavri-run: the " + c.role +
                                    " leads elsewhere from the working directory of the engine than from the "
                                    "current folder"))
        << r.err;
    EXPECT_EQ(Entries_Of(d.Path()), (Entries{"here", "in.lp", "sub"}));
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

}  // namespace
