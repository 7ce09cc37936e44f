// A run of the front end stopped by SIGINT or SIGTERM: the private working folder (NAMES.DAT and the
// links to long names) is removed and the process ends with the status of the signal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

// The input of a hundred load cases: the run lasts long enough to be stopped once its files are open.
const fs::path Slow_Input = fs::path(TAVRI_SOURCE_DIR) / "bench" / "shaft_100_thrusts.lp";

// Starts a run in dir and sends it the signal as soon as its message file exists (the engine is
// running then, with the working folder full); tries again when the run ended normally before the
// signal came. False when no try was stopped in time.
bool Stop_A_Run(const fs::path& dir, const std::vector<std::string>& args, const fs::path& message_file,
                const fs::path& temporary, int signal_number, Front_End_Result& result) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    fs::remove(message_file);
    Scratch_Dir capture;
    Front_End_Run run = Start_Front_End(dir, args, capture.Path(), temporary);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(message_file) && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    kill(run.pid, signal_number);
    result = Finish_Front_End(run);
    if (result.stop_signal != 0 || result.exit_code != 0) return true;
  }
  return false;
}

TEST(Front_End_Signals, A_Stopped_Run_Leaves_No_Working_Folder_And_Ends_With_The_Signal) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    for (bool deep : {false, true}) {
      SCOPED_TRACE(std::string(signal_number == SIGTERM ? "SIGTERM" : "SIGINT") +
                   (deep ? ", files reached through links" : ", short names"));
      Scratch_Dir d, temporary;
      const fs::path dir = deep ? Deep_Folder(d.Path(), 'a') : fs::canonical(d.Path());
      fs::copy_file(Slow_Input, dir / "in.lp");
      Front_End_Result r;
      ASSERT_TRUE(Stop_A_Run(dir, {"in.lp"}, dir / "in.msg", temporary.Path(), signal_number, r))
          << "every run ended before the signal came";
      EXPECT_EQ(r.stop_signal, signal_number);
      EXPECT_EQ(r.exit_code, -1);
      EXPECT_TRUE(Entries_Of(temporary.Path()).empty());
      EXPECT_EQ(Entries_Of(dir), (std::vector<std::string>{"in.lp", "in.msg", "in.out", "in.plot"}));
    }
  }
}

}  // namespace
