// A run of the front end stopped by SIGHUP, SIGINT, SIGQUIT or SIGTERM: the private working folder
// (NAMES.DAT and the links to long names) is removed and the process ends with the status of the
// signal, at once, not after the analysis. A stop signal the caller ignores stays ignored, and neither
// a standard error on a closed pipe nor a write beyond the file-size limit ends anything before the
// folder is gone; after it, the signal of the file-size limit has its former action again.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

// The input of a hundred load cases: the run lasts long enough to be stopped once its files are open.
const fs::path Slow_Input = fs::path(TAVRI_SOURCE_DIR) / "bench" / "shaft_100_thrusts.lp";

// Starts a run and sends it the signal as soon as its message file exists (the engine is running
// then, with the working folder full).
Front_End_Result Signal_A_Run(const Front_End_Start& start, const fs::path& message_file, int signal_number) {
  fs::remove(message_file);
  Scratch_Dir capture;
  Front_End_Run run = Start_Front_End(start, capture.Path());
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(message_file) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(run.pid, signal_number);
  return Finish_Front_End(run);
}

// Signal_A_Run, tried again when the run ended normally before the signal came. False when no try was
// stopped in time.
bool Stop_A_Run(const Front_End_Start& start, const fs::path& message_file, int signal_number,
                Front_End_Result& result) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    result = Signal_A_Run(start, message_file, signal_number);
    if (result.stop_signal != 0 || result.exit_code != 0) return true;
  }
  return false;
}

const char* Signal_Name(int signal_number) {
  switch (signal_number) {
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    case SIGQUIT: return "SIGQUIT";
    default: return "SIGTERM";
  }
}

TEST(Front_End_Signals, A_Stopped_Run_Leaves_No_Working_Folder_And_Ends_With_The_Signal) {
  struct Case {
    int signal_number;
    bool deep;          // the files reach the engine through links in the working folder
    bool relative_tmp;  // TMPDIR names the temporary folder from the current folder
  };
  const Case cases[] = {{SIGTERM, false, false}, {SIGTERM, true, false}, {SIGINT, false, false},
                        {SIGINT, true, false},   {SIGHUP, false, false}, {SIGHUP, true, false},
                        {SIGQUIT, false, false}, {SIGQUIT, true, false}, {SIGTERM, true, true},
                        {SIGINT, false, true},   {SIGHUP, true, true},   {SIGQUIT, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Signal_Name(c.signal_number)) +
                 (c.deep ? ", files reached through links" : ", short names") +
                 (c.relative_tmp ? ", TMPDIR=t" : ""));
    Scratch_Dir d, temporary;
    const fs::path dir = c.deep ? Deep_Folder(d.Path(), 'a') : fs::canonical(d.Path());
    fs::copy_file(Slow_Input, dir / "in.lp");
    Front_End_Start start{.dir = dir, .args = {"in.lp"}};
    start.set_tmpdir = true;
    start.tmpdir = c.relative_tmp ? "t" : temporary.Path().string();
    const fs::path tmp = c.relative_tmp ? dir / "t" : temporary.Path();
    if (c.relative_tmp) fs::create_directory(tmp);
    Front_End_Result r;
    ASSERT_TRUE(Stop_A_Run(start, dir / "in.msg", c.signal_number, r)) << "every run ended before the signal came";
    EXPECT_EQ(r.stop_signal, c.signal_number);
    EXPECT_EQ(r.exit_code, -1);
    // The signal came while the first load cases ran: the run ended there, not after the analysis.
    EXPECT_FALSE(Contains(Read_File(dir / "in.msg"), "Total runtime for analysis")) << "the stop waited for the run";
    EXPECT_TRUE(Entries_Of(tmp).empty());
    std::vector<std::string> expected = {"in.lp", "in.msg", "in.out", "in.plot"};
    if (c.relative_tmp) expected.push_back("t");
    EXPECT_EQ(Entries_Of(dir), expected);
  }
}

TEST(Front_End_Signals, A_Stop_Signal_The_Caller_Ignores_Stays_Ignored) {
  for (int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(Signal_Name(signal_number));
    Scratch_Dir d, temporary;
    const fs::path dir = fs::canonical(d.Path());
    fs::copy_file(Slow_Input, dir / "in.lp");
    Front_End_Start start{
        .dir = dir,
        .args = {"in.lp"},
        .set_tmpdir = true,
        .tmpdir = temporary.Path().string(),
        .ignored_signals = {signal_number}};
    // The signal comes while the engine runs, or after it, and changes nothing: the run ends normally.
    const Front_End_Result r = Signal_A_Run(start, dir / "in.msg", signal_number);
    EXPECT_EQ(r.stop_signal, 0);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(Contains(Read_File(dir / "in.msg"), "The analysis ended normally."));
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
  }
}

TEST(Front_End_Signals, A_Standard_Error_On_A_Closed_Pipe_Ends_Nothing_Before_The_Working_Folder_Is_Gone) {
  // The input is missing, so the engine writes Runtime Error 18 on standard error: straight to the
  // pipe when its names are short, held and passed on after the call when they go through links.
  for (bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "files reached through links" : "short names");
    Scratch_Dir d, temporary;
    const fs::path dir = deep ? Deep_Folder(d.Path(), 'a') : fs::canonical(d.Path());
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);  // nobody reads
    Front_End_Start start{
        .dir = dir, .args = {"missing.lp"}, .set_tmpdir = true, .tmpdir = temporary.Path().string()};
    start.standard_error = ends[1];
    Scratch_Dir capture;
    Front_End_Run run = Start_Front_End(start, capture.Path());
    close(ends[1]);
    Front_End_Result r = Finish_Front_End(run);
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty()) << "the working folder was left";
    EXPECT_TRUE(Entries_Of(dir).empty());
    if (!deep) {
      // Nothing was held: the run ends as it would with a standard error that can be read.
      EXPECT_EQ(r.exit_code, 2);
      EXPECT_EQ(r.out, "LGO returned 218: runtime error No. 18\n");
    } else {
      // The held messages are passed on after the clean-up, with SIGPIPE back at its default action: the
      // broken pipe ends the process then, as it would end any program that writes there.
      EXPECT_EQ(r.stop_signal, SIGPIPE);
      EXPECT_EQ(r.out, "");
    }
  }
}

TEST(Front_End_Signals, A_Write_Beyond_The_File_Size_Limit_Is_Runtime_Error_19_And_The_Folder_Is_Removed) {
  // The report of the example is some 75 kB: a limit of 20 000 bytes stops its writes half way.
  for (bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "files reached through links" : "short names");
    Scratch_Dir d, temporary;
    const fs::path dir = deep ? Deep_Folder(d.Path(), 'a') : fs::canonical(d.Path());
    Write_File(dir / "in.lp", Front_End_Example());
    Front_End_Start start{.dir = dir, .args = {"in.lp"}, .set_tmpdir = true, .tmpdir = temporary.Path().string()};
    start.file_size_limit = 20000;
    const Front_End_Result r = Run_Front_End(start);
    EXPECT_EQ(r.stop_signal, 0) << "ended by the signal of the file-size limit";
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "LGO returned 219: runtime error No. 19");
    EXPECT_TRUE(Contains(Read_File(dir / "in.msg"), "(File too large).")) << Read_File(dir / "in.msg");
    EXPECT_TRUE(Entries_Of(temporary.Path()).empty()) << "the working folder was left";
  }
}

TEST(Front_End_Signals, The_File_Size_Limit_Ends_A_Write_Of_Tavri_Run_Again_Once_The_Folder_Is_Removed) {
  // Standard output is a file already beyond the limit, opened for appending: the run's own files stay
  // below it, and what tavri-run prints after the clean-up is a write beyond it, which ends the process
  // with the signal of the limit, as it would end any program, instead of a summary lost with exit 0.
  Scratch_Dir d, temporary, out;
  const fs::path dir = fs::canonical(d.Path());
  Write_File(dir / "in.lp", Front_End_Example());
  const fs::path so = out.Path() / "so.txt";
  Write_File(so, std::string(300000, 'x'));
  const int appending = open(so.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(appending, 0);
  Front_End_Start start{.dir = dir, .args = {"in.lp"}, .set_tmpdir = true, .tmpdir = temporary.Path().string()};
  start.standard_output = appending;
  start.file_size_limit = 200000;
  const Front_End_Result r = Run_Front_End(start);
  close(appending);
  EXPECT_EQ(r.stop_signal, SIGXFSZ) << "exit " << r.exit_code;
  EXPECT_EQ(fs::file_size(so), 300000u);
  EXPECT_TRUE(Contains(Read_File(dir / "in.msg"), "The analysis ended normally."));
  EXPECT_TRUE(Entries_Of(temporary.Path()).empty()) << "the working folder was left";
}

}  // namespace
