// Standard output or standard error as an output file of the run (/dev/stdout, or the file they are
// redirected to, by its name): the engine opens the file anew and writes it from its start, and what
// tavri-run prints itself comes after what the engine wrote, never over it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/front_end_support.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri_test;

namespace {

// A run file without its lines of the date and time and of the run times: two runs differ there alone.
std::string Without_Date(const std::string& text) {
  std::string kept;
  for (const std::string& line : Lines_Of(text))
    if (!Contains(line, "Date:  ") && !Contains(line, " seconds")) kept.append(line).append("\n");
  return kept;
}

// A text as a whole line of a file, with the line ends before and after it. Built by appending: gcc 12
// at -O3 takes the concatenation of a string with a character array for an overlapping copy.
std::string Whole_Line(const std::string& text) { return std::string("\n").append(text).append("\n"); }

// A stream of the run redirected to a file of the folder, as the shell's "> file" does.
struct Stream_Case {
  const char* name;
  int stream;                     // 1 standard output, 2 standard error
  std::vector<std::string> args;  // DIR stands for the folder of the run; the input in.lp follows
  // The same run with the stream's output named "r.out" instead: the file that output holds ...
  std::vector<std::string> reference_args;
  const char* reference_file;
  const char* listed_name;    // ... the name of that output in the file, "" when it lists none
  const char* listed_folder;  // ... and its folder there, "" when it lists none or the folder of the run
};

const Stream_Case Stream_Cases[] = {
    {"the report on standard output", 1, {"--report", "/dev/stdout"}, {"--report", "r.out"}, "r.out", "stdout", ""},
    {"the report named as the file standard output goes to", 1, {"--report", "DIR/so.txt"}, {"--report", "r.out"},
     "r.out", "so.txt", ""},
    {"the plot file on standard output", 1, {"--plot", "/dev/stdout"}, {"--plot", "r.out"}, "r.out", "", ""},
    {"the message file on standard error", 2, {"--messages", "/dev/stderr"}, {"--messages", "r.out"}, "r.out",
     "stderr", "/dev/"},
    // The engine writes the copy of Runtime Error 18 meant for the message file on standard error while
    // the report, the same file, is open: the copy is held and passed on after the report.
    {"the report on standard error, with a plot file that cannot be opened", 2,
     {"--report", "/dev/stderr", "--plot", "missing/r.plot"}, {"--report", "r.out", "--plot", "missing/r.plot"},
     "r.out", "", ""},
};

TEST(Front_End_Streams, What_Tavri_Run_Prints_Comes_After_The_Output_File_On_Its_Own_Stream) {
  for (const Stream_Case& c : Stream_Cases) {
    SCOPED_TRACE(c.name);
    // The same run with the output named r.out, its streams captured apart: what the stream's file
    // must hold is that output, then what the run printed on the stream.
    Scratch_Dir ref_dir;
    Write_File(ref_dir.Path() / "in.lp", Front_End_Example());
    std::vector<std::string> ref_args(c.reference_args);
    ref_args.push_back("in.lp");
    const Front_End_Result ref = Run_Front_End(ref_dir.Path(), ref_args);
    std::string expected = Read_File(ref_dir.Path() / c.reference_file);
    if (*c.listed_name) expected = With_Placeholder(expected, Whole_Line("r.out"), Whole_Line(c.listed_name));

    Scratch_Dir d;
    const std::string dir = fs::canonical(d.Path()).string();
    Write_File(d.Path() / "in.lp", Front_End_Example());
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(With_Placeholder(a, "DIR", dir));
    args.push_back("in.lp");
    const int redirected = open((d.Path() / "so.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(redirected, 0);
    Front_End_Start start{.dir = d.Path(), .args = args};
    (c.stream == 1 ? start.standard_output : start.standard_error) = redirected;
    const Front_End_Result r = Run_Front_End(start);
    close(redirected);
    EXPECT_EQ(r.exit_code, ref.exit_code) << r.err;
    // The summary names the outputs as they were given here, and the report names the folder of the
    // input.
    const std::string ref_folder = fs::canonical(ref_dir.Path()).string();
    std::string printed = c.stream == 1 ? ref.out : ref.err;
    printed = With_Placeholder(printed, ref_folder + "/r.out", args[1]);
    if (*c.listed_folder)
      expected = With_Placeholder(expected, Whole_Line(ref_folder + "/"), Whole_Line(c.listed_folder));
    expected = With_Placeholder(expected + printed, ref_folder, dir);
    const std::string held = Read_File(d.Path() / "so.txt");
    EXPECT_TRUE(Without_Date(held) == Without_Date(expected)) << "the file begins:\n"
                                                              << held.substr(0, 300) << "\nwhere it should begin:\n"
                                                              << expected.substr(0, 300);
  }
}

}  // namespace
