// The run files on a hostile or unlucky file system: writes that fail, outputs that are the input or
// each other, named pipes and other special files, the reasons given when a file cannot be opened, and
// a caller that closed its standard streams.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/state/run_status.h"
#include "run/run_files.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

const fs::path Elastic_Example = Example_File("steel_pipe_elastic_subgrade_uscs.lp");

// A call of LGO in dir with the given job file; standard error is captured.
struct Call_Result {
  int32_t code = 0;
  std::string stderr_text;
};

Call_Result Call_With_Job_File(const fs::path& dir, const std::string& names_dat) {
  Write_File(dir / "NAMES.DAT", names_dat);
  testing::internal::CaptureStderr();
  Call_Result r;
  r.code = Call_LGO_In(dir);
  r.stderr_text = testing::internal::GetCapturedStderr();
  return r;
}

std::string Job_File(const std::string& input, const std::string& report, const std::string& plot,
                     const std::string& messages) {
  return input + "\n" + report + "\n" + plot + "\n" + messages + "\nuser\ncompany\n";
}

// ---- failed writes -----------------------------------------------------------------------------------

struct Write_Failure_Case {
  const char* name;
  const char* input;  // relative to the source tree
  int full_file;      // 1 report, 2 plot, 3 messages on /dev/full
};

const Write_Failure_Case Write_Failure_Cases[] = {
    {"report of a whole run", "examples/steel_pipe_elastic_subgrade_uscs.lp", 1},
    {"plot file of a whole run", "examples/steel_pipe_elastic_subgrade_uscs.lp", 2},
    {"message file of a whole run", "examples/steel_pipe_elastic_subgrade_uscs.lp", 3},
    // A few lines that stay in the buffer until the end: the failure shows only when they are flushed,
    // and it outweighs the input error that the run had reported.
    {"report of a run stopped by an input error", "tests/data/input/keyword_err99_lower_case.in", 1},
};

TEST(Run_Files, A_Failed_Write_Ends_The_Run_With_Runtime_Error_19) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  for (const Write_Failure_Case& c : Write_Failure_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", Read_File(fs::path(TAVRI_SOURCE_DIR) / c.input));
    std::string names[3] = {"run.out", "run.plot", "run.msg"};
    names[c.full_file - 1] = "/dev/full";
    Call_Result r = Call_With_Job_File(d.Path(), Job_File("run.in", names[0], names[1], names[2]));
    EXPECT_EQ(r.code, 219);
    const std::string failed_line =
        "could not be written completely (No space left on device).\nProblem:  A write to a run file failed";
    if (c.full_file == 3) {
      // The message file itself failed: the caller learns of it on standard error, once.
      EXPECT_EQ(Count_Of(r.stderr_text, "**** Runtime Error No. 19 ****"), 1);
      EXPECT_TRUE(Contains(r.stderr_text, "The runtime message file \"/dev/full\" " + failed_line));
    } else {
      std::string messages = Read_File(d.Path() / "run.msg");
      const char* what = c.full_file == 1 ? "output report file" : "plot output file";
      EXPECT_TRUE(Contains(messages, "\n\n**** Runtime Error No. 19 ****\n\nThe " + std::string(what) +
                                         " \"/dev/full\" " + failed_line));
      EXPECT_TRUE(Contains(messages, "\nThe analysis ended due to runtime error No. 19.\n"));
      EXPECT_FALSE(Contains(messages, "The analysis ended normally."));
      // The run ends at the next load case instead of computing results that cannot be written.
      EXPECT_FALSE(Contains(messages, "Completed Analysis for Load Case 5"));
      EXPECT_TRUE(Contains(messages, "Total runtime for analysis"));
      EXPECT_EQ(r.stderr_text, "");
    }
  }
}

TEST(Run_Files, A_Close_That_Loses_The_Last_Lines_Is_Runtime_Error_19_On_Standard_Error) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full on this system";
  tavri::Job_Texts.OutputReportFileName.Assign("/dev/full");
  tavri::Run_Status.ErrorStatus = 0;
  tavri::Output_Report_File = tavri::Output_Sink{};
  tavri::Output_Report_File.f = full;
  tavri::Sink_Write_Line(tavri::Output_Report_File, "a line that stays in the buffer until the close");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(tavri::Close_Run_Files());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(tavri::Run_Status.ErrorStatus, 219);
  EXPECT_EQ(Count_Of(err, "**** Runtime Error No. 19 ****"), 1);
  EXPECT_TRUE(Contains(err, "The output report file \"/dev/full\" could not be written completely"));
  EXPECT_EQ(tavri::Output_Report_File.f, nullptr);
  tavri::Run_Status.ErrorStatus = 0;
}

TEST(Run_Files, Outputs_On_A_Device_Are_Written_Without_Error) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", Read_File(Elastic_Example));
  Call_Result r = Call_With_Job_File(d.Path(), Job_File("run.in", "/dev/null", "/dev/null", "run.msg"));
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(Contains(Read_File(d.Path() / "run.msg"), "The analysis ended normally."));
}

// ---- an output that is the input or another output -----------------------------------------------

struct Same_File_Case {
  const char* name;
  const char* report;
  const char* plot;
  const char* messages;
  const char* problem;  // the Problem line, without the scratch directory
};

// The advice: a name apart from the input, from the other outputs, or from the job file.
std::string Advice_Of(const std::string& problem) {
  const std::string head = "Solution:  Give each output file a name of its own, different from the ";
  if (Contains(problem, "as the input data file")) return head + "input data file.";
  if (Contains(problem, "as the job file")) return head + "job file NAMES.DAT.";
  return head + "other output files.";
}

const Same_File_Case Same_File_Cases[] = {
    {"report is the input", "run.in", "run.plot", "run.msg",
     "Problem:  The output report file \"run.in\" is the same file as the input data file \"run.in\"."},
    {"plot file is the input by another spelling", "run.out", "./sub/../run.in", "run.msg",
     "Problem:  The plot output file \"./sub/../run.in\" is the same file as the input data file \"run.in\"."},
    {"message file is a hard link to the input", "run.out", "run.plot", "link.in",
     "Problem:  The runtime message file \"link.in\" is the same file as the input data file \"run.in\"."},
    {"report is a symbolic link to the input", "symlink.in", "run.plot", "run.msg",
     "Problem:  The output report file \"symlink.in\" is the same file as the input data file \"run.in\"."},
    {"two outputs that do not exist yet", "run.out", "run.plot", "sub/../run.out",
     "Problem:  The runtime message file \"sub/../run.out\" is the same file as the output report file \"run.out\"."},
    // The job file would be overwritten by the run it describes.
    {"message file is the job file", "run.out", "run.plot", "NAMES.DAT",
     "Problem:  The runtime message file \"NAMES.DAT\" is the same file as the job file NAMES.DAT."},
    {"report is the job file by another spelling", "./sub/../NAMES.DAT", "run.plot", "run.msg",
     "Problem:  The output report file \"./sub/../NAMES.DAT\" is the same file as the job file NAMES.DAT."},
    {"plot file is the job file", "run.out", "NAMES.DAT", "run.msg",
     "Problem:  The plot output file \"NAMES.DAT\" is the same file as the job file NAMES.DAT."},
    // Links that lead nowhere yet: opening the one for writing creates the file the other names.
    {"report is a link to the name of the plot file", "dangling.out", "run.plot", "run.msg",
     "Problem:  The plot output file \"run.plot\" is the same file as the output report file \"dangling.out\"."},
    {"message file is a link in a subfolder that leads back to the report", "run.out", "run.plot", "sub/up.msg",
     "Problem:  The runtime message file \"sub/up.msg\" is the same file as the output report file \"run.out\"."},
    {"message file is a chain of two links to the name of the plot file", "run.out", "run.plot", "chain.msg",
     "Problem:  The runtime message file \"chain.msg\" is the same file as the plot output file \"run.plot\"."},
};

// Files made beside the input in the scratch folder of each case: a hard link and symbolic links to
// the input, and symbolic links that lead to names of outputs that do not exist yet.
void Make_Links(const fs::path& dir) {
  fs::create_directory(dir / "sub");
  fs::create_hard_link(dir / "run.in", dir / "link.in");
  fs::create_symlink("run.in", dir / "symlink.in");
  fs::create_symlink("run.plot", dir / "dangling.out");
  fs::create_symlink("../run.out", dir / "sub" / "up.msg");  // relative to its own folder, not to the run's
  fs::create_symlink("dangling.out", dir / "chain.msg");
}

TEST(Run_Files, An_Output_That_Is_The_Input_Or_Another_Output_Is_Runtime_Error_21) {
  const std::string input = Read_File(Elastic_Example);
  for (const Same_File_Case& c : Same_File_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", input);
    Make_Links(d.Path());
    const std::string job = Job_File("run.in", c.report, c.plot, c.messages);
    Call_Result r = Call_With_Job_File(d.Path(), job);
    EXPECT_EQ(r.code, 221);
    EXPECT_EQ(Read_File(d.Path() / "run.in"), input);  // the input is intact
    EXPECT_EQ(Read_File(d.Path() / "NAMES.DAT"), job);  // and so is the job file
    // Refused before any output was opened: none was created.
    for (const char* created : {"run.out", "run.plot", "run.msg"}) EXPECT_FALSE(fs::exists(d.Path() / created));
    EXPECT_EQ(Count_Of(r.stderr_text, "**** Runtime Error No. 21 ****"), 1);
    EXPECT_TRUE(Contains(r.stderr_text, c.problem)) << r.stderr_text;
    EXPECT_TRUE(Contains(r.stderr_text, Advice_Of(c.problem))) << r.stderr_text;
  }
}

TEST(Run_Files, An_Output_Named_By_A_Link_That_Leads_Nowhere_Yet_Is_Written_Where_It_Leads) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", Read_File(Elastic_Example));
  Make_Links(d.Path());
  // The report is created at run.plot, the name of no other output; the message file at run.out
  // through the link in sub.
  Call_Result r = Call_With_Job_File(d.Path(), Job_File("run.in", "dangling.out", "other.plot", "sub/up.msg"));
  EXPECT_EQ(r.code, 0) << r.stderr_text;
  EXPECT_TRUE(Contains(Read_File(d.Path() / "run.plot"), "Files Used for Analysis"));
  EXPECT_TRUE(Contains(Read_File(d.Path() / "run.out"), "The analysis ended normally."));
  EXPECT_TRUE(Contains(Read_File(d.Path() / "other.plot"), "Line 2 : "));
}

// ---- links counted as open() counts them -------------------------------------------------------------

// open() follows at most 40 symbolic links while it resolves one name, those of its folders and those
// at its end together. The report is a chain of links that ends at the name of the plot file, which
// does not exist yet; with 40 links in all the report would be created as the plot file, with 41 it
// cannot be opened at all.
struct Link_Count_Case {
  const char* name;
  int folder_links;  // a chain of links to the folder sub, through which the report is named
  int end_links;     // a chain of links at the end of the name, the last one to ../run.plot in sub
  int32_t expected;
  const char* problem;
};

const Link_Count_Case Link_Count_Cases[] = {
    {"40 links at the end", 0, 40, 221,
     "Problem:  The plot output file \"run.plot\" is the same file as the output report file \"sub/e0\"."},
    {"41 links at the end", 0, 41, 218,
     "Problem:  The output report file \"sub/e0\" cannot be opened: Too many levels of symbolic links."},
    {"20 links to the folder and 20 at the end", 20, 20, 221,
     "Problem:  The plot output file \"run.plot\" is the same file as the output report file \"f0/e0\"."},
    {"20 links to the folder and 21 at the end", 20, 21, 218,
     "Problem:  The output report file \"f0/e0\" cannot be opened: Too many levels of symbolic links."},
};

TEST(Run_Files, Links_Count_Against_One_Limit_Of_40_As_Open_Counts_Them) {
  const std::string input = Read_File(Elastic_Example);
  for (const Link_Count_Case& c : Link_Count_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", input);
    fs::create_directory(d.Path() / "sub");
    // f0 -> f1 -> ... -> sub and, in sub, e0 -> e1 -> ... -> ../run.plot.
    const auto link = [](char letter, int k) { return std::string(1, letter).append(std::to_string(k)); };
    for (int k = 0; k < c.folder_links; ++k)
      fs::create_symlink(k + 1 < c.folder_links ? link('f', k + 1) : "sub", d.Path() / link('f', k));
    for (int k = 0; k < c.end_links; ++k)
      fs::create_symlink(k + 1 < c.end_links ? link('e', k + 1) : "../run.plot", d.Path() / "sub" / link('e', k));
    const std::string report = (c.folder_links > 0 ? "f0" : "sub") + std::string("/e0");
    Call_Result r = Call_With_Job_File(d.Path(), Job_File("run.in", report, "run.plot", "run.msg"));
    EXPECT_EQ(r.code, c.expected);
    EXPECT_TRUE(Contains(r.stderr_text, c.problem)) << r.stderr_text;
    for (const char* created : {"run.out", "run.plot", "run.msg"}) EXPECT_FALSE(fs::exists(d.Path() / created));
  }
}

// ---- named pipes and other special files ------------------------------------------------------------

struct Special_File_Case {
  const char* name;
  const char* fifo;      // name of the named pipe made in the scratch directory, or ""
  const char* names_dat;
  int32_t expected;
  const char* reason;    // part of the message on standard error
};

const Special_File_Case Special_File_Cases[] = {
    {"input data file is a named pipe", "pipe.in", "pipe.in\nrun.out\nrun.plot\nrun.msg\nu\nc\n", 218,
     "The input data file \"pipe.in\" cannot be opened: it is a named pipe, not a regular file."},
    {"input data file is a directory", "", "sub\nrun.out\nrun.plot\nrun.msg\nu\nc\n", 218,
     "The input data file \"sub\" cannot be opened: it is a directory, not a regular file."},
    {"report is a named pipe", "pipe.out", "run.in\npipe.out\nrun.plot\nrun.msg\nu\nc\n", 218,
     "The output report file \"pipe.out\" cannot be opened: it is a named pipe, not a regular file or a device."},
    {"message file is a directory", "", "run.in\nrun.out\nrun.plot\nsub\nu\nc\n", 218,
     "The runtime message file \"sub\" cannot be opened: it is a directory, not a regular file or a device."},
    {"job file is a named pipe", "NAMES.DAT", "", 202, "Contents of file NAMES.DAT is corrupted."},
};

TEST(Run_Files, Named_Pipes_And_Other_Special_Files_Are_Refused_Without_Waiting) {
  for (const Special_File_Case& c : Special_File_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", "header\nEND\n");
    fs::create_directory(d.Path() / "sub");
    if (*c.names_dat) Write_File(d.Path() / "NAMES.DAT", c.names_dat);
    if (*c.fifo) { ASSERT_EQ(mkfifo((d.Path() / c.fifo).c_str(), 0600), 0); }
    // A reader on the pipe, as a program that waits for output would be: even then nothing is written.
    int reader = *c.fifo ? open((d.Path() / c.fifo).c_str(), O_RDONLY | O_NONBLOCK) : -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Call_LGO_In(d.Path()), c.expected);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(err, c.reason)) << err;
    if (reader >= 0) {
      char byte;
      EXPECT_LE(read(reader, &byte, 1), 0);
      close(reader);
    }
  }
}

// ---- reasons of Runtime Error 18 ---------------------------------------------------------------------

TEST(Run_Files, Runtime_Error_18_Gives_The_Reason_Once_On_Standard_Error) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", "header\nEND\n");
  Call_Result missing = Call_With_Job_File(d.Path(), Job_File("absent.in", "run.out", "run.plot", "run.msg"));
  EXPECT_EQ(missing.code, 218);
  EXPECT_EQ(missing.stderr_text,
            "\n\n**** Runtime Error No. 18 ****\n\n"
            "Problem:  The input data file \"absent.in\" cannot be opened: No such file or directory.\n"
            "Solution:  Check that the file name is correct, that the input data file\n"
            "          exists and that the folder of the output files can be written.\n"
            "\nThe analysis ended due to runtime error No. 18.\n\n");

  // The report could not be created: the message goes to standard error alone, once.
  Call_Result no_folder = Call_With_Job_File(d.Path(), Job_File("run.in", "absent/run.out", "run.plot", "run.msg"));
  EXPECT_EQ(no_folder.code, 218);
  EXPECT_EQ(Count_Of(no_folder.stderr_text, "**** Runtime Error No. 18 ****"), 1);
  EXPECT_TRUE(Contains(no_folder.stderr_text,
                       "The output report file \"absent/run.out\" cannot be opened: No such file or directory."));

  // The plot file could not be created: the report is open and holds the message; standard error has
  // the copy meant for the message file, which is not open yet.
  Call_Result plot = Call_With_Job_File(d.Path(), Job_File("run.in", "run.out", "absent/run.plot", "run.msg"));
  EXPECT_EQ(plot.code, 218);
  EXPECT_EQ(Count_Of(plot.stderr_text, "**** Runtime Error No. 18 ****"), 1);
  EXPECT_EQ(Count_Of(Read_File(d.Path() / "run.out"), "**** Runtime Error No. 18 ****"), 1);
}

// LGO in a child process that never returns to the test program, whatever happens in it: the child
// enters dir, then `prepare` may change what the process is (drop to an ordinary user, close
// descriptors), and the child ends with the return code of LGO less 200, or 1 when anything failed
// before the call. The child never goes back to the folder the test program stands in, which may be
// one that only its owner can enter (root's home folder, a build folder below it). Returns the exit
// status of the child, -1 when it did not exit.
template <typename Prepare>
int LGO_In_A_Child(const fs::path& dir, Prepare prepare) {
  const pid_t child = fork();
  if (child == 0) {
    int code = 1;
    try {
      if (chdir(dir.c_str()) == 0 && prepare()) code = Call_LGO_Here() - 200;
    } catch (...) {
    }
    _exit(code);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(Run_Files, Runtime_Error_18_Names_A_Refused_Permission) {
  // As an ordinary user, to whom the permission applies (the child drops to one when the tests run as
  // root).
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", "header\nEND\n");
  Write_File(d.Path() / "NAMES.DAT", Job_File("run.in", "run.out", "run.plot", "run.msg"));
  Hand_To_Unprivileged_User(d.Path());
  if (!Unprivileged_User_Reaches(d.Path())) GTEST_SKIP() << "an ordinary user cannot reach the temporary folder";
  fs::permissions(d.Path() / "run.in", fs::perms::none);
  const fs::path err = d.Path() / "stderr.txt";
  const int status = LGO_In_A_Child(d.Path(), [&err] {
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return e >= 0 && dup2(e, STDERR_FILENO) >= 0 && Drop_To_Unprivileged_User();
  });
  EXPECT_EQ(status, 18);
  EXPECT_TRUE(Contains(Read_File(err), "The input data file \"run.in\" cannot be opened: Permission denied."))
      << Read_File(err);
}

// ---- a caller started with its standard streams closed ---------------------------------------------

TEST(Run_Files, No_Run_File_Takes_A_Standard_Descriptor_Of_A_Caller_That_Closed_Them) {
  // LGO in a child process that closed standard output and error, or all three standard streams: the
  // run files would take their descriptors, and the copy of Runtime Error 18 that the engine writes on
  // standard error would land in one of them. Each output must hold its own text alone: the report the
  // error once, the plot file (not yet written when the error ends the run) nothing.
  struct Case {
    const char* name;
    std::vector<int> closed;
    const char* plot;
    const char* messages;
  };
  const Case cases[] = {
      {"output and error closed, a plot file that cannot be opened", {1, 2}, "absent/run.plot", "run.msg"},
      {"all three closed, a message file that cannot be opened", {0, 1, 2}, "run.plot", "absent/run.msg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir d;
    Write_File(d.Path() / "run.in", Read_File(Elastic_Example));
    Write_File(d.Path() / "NAMES.DAT", Job_File("run.in", "run.out", c.plot, c.messages));
    const int status = LGO_In_A_Child(d.Path(), [&c] {
      for (int fd : c.closed) close(fd);
      return true;
    });
    EXPECT_EQ(status, 18);
    EXPECT_EQ(Count_Of(Read_File(d.Path() / "run.out"), "**** Runtime Error No. 18 ****"), 1);
    if (fs::exists(d.Path() / "run.plot")) {
      EXPECT_EQ(Read_File(d.Path() / "run.plot"), "");
    }
  }
}

}  // namespace
