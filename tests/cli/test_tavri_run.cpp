// The front end run as a program: the exit status and the meaning it prints for the return code of
// LGO, for a run whose load cases beyond the buckling load have no solution.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

TEST(Front_End, Cases_Beyond_The_Buckling_Load_End_The_Run_As_Cases_Without_Solution) {
  Scratch_Dir dir;
  const std::filesystem::path input = dir.Path() / "column.in";
  std::filesystem::copy_file(TAVRI_TEST_DATA "/engine/free_standing_column_thrusts.in", input);
  const std::filesystem::path console = dir.Path() / "console.txt";
  const std::string command = "cd '" + dir.Path().string() + "' && '" + TAVRI_RUN_BINARY + "' column.in > '" +
                              console.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_NE(Read_File(console).find("LGO returned -500: one or more load cases had no solution"),
            std::string::npos);
  const std::string report = Read_File(dir.Path() / "column.out");
  EXPECT_NE(report.find("**** Runtime Error No. 37 ****"), std::string::npos);
  EXPECT_NE(report.find("The analysis ended with one or more load cases with no solution."), std::string::npos);
}

TEST(Front_End, Scripts_Run_Without_An_Input_Shows_The_Usage_Of_Tavri_Run) {
  // Before anything is installed or built.
  Scratch_Dir dir;
  const std::filesystem::path console = dir.Path() / "console.txt";
  const std::string command = "'" TAVRI_SOURCE_DIR "/scripts/run' > '" + console.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 64);
  EXPECT_EQ(Read_File(console),
            "usage: scripts/run [--report F] [--plot F] [--messages F] [--decimal-comma] [--] INPUT\n");
}

}  // namespace
