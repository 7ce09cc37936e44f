// Standard output or standard error as an output file of the run (/dev/stdout, or the file they are
// redirected to, by its name): the engine opens the file anew and writes it from its start, and what
// tavri-run prints itself comes after what the engine wrote, never over it. A pipe is refused as an
// output, and a run started with standard streams closed writes each output as with open ones.
#include <gtest/gtest.h>

#include <algorithm>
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

// ---- a run started with standard streams closed ------------------------------------------------------

// As some schedulers and service managers start programs. The files of the run would take the numbers
// of the closed streams, and what the engine writes on standard error would land in them: each output
// must hold what it holds after the same run with every stream open.
struct Closed_Case {
  const char* name;
  std::vector<int> closed;
  std::vector<std::string> args;            // the input in.lp follows
  std::vector<std::string> reference_args;  // the same run with every stream open
  int exit_code;
  std::vector<std::string> compared;  // the files of the folder compared with the reference's
  const char* listed_name = "";       // the report's name as the message file lists it, for the reference's
};

const Closed_Case Closed_Cases[] = {
    {"standard output and error closed, a plot file that cannot be opened", {1, 2}, {"--plot", "nosuch/p.plot"},
     {"--plot", "nosuch/p.plot"}, 2, {"in.out"}},
    {"all three closed, a message file that cannot be opened", {0, 1, 2}, {"--messages", "nosuch/m.msg"},
     {"--messages", "nosuch/m.msg"}, 2, {"in.out", "in.plot"}},
    {"all three closed, a run that ends normally", {0, 1, 2}, {}, {}, 0, {"in.out", "in.plot", "in.msg"}},
    // Standard output is /dev/null then, and so is the report named after it.
    {"standard output closed, the report on standard output", {1}, {"--report", "/dev/stdout"},
     {"--report", "/dev/null"}, 0, {"in.plot", "in.msg"}, "stdout"},
};

TEST(Front_End_Streams, A_Run_Started_With_Closed_Standard_Streams_Writes_Each_Output_As_With_Open_Ones) {
  for (const Closed_Case& c : Closed_Cases) {
    SCOPED_TRACE(c.name);
    Scratch_Dir ref_dir, d;
    const std::string ref_folder = fs::canonical(ref_dir.Path()).string(), dir = fs::canonical(d.Path()).string();
    std::vector<std::string> ref_args(c.reference_args), args(c.args);
    ref_args.push_back("in.lp");
    args.push_back("in.lp");
    Write_File(ref_dir.Path() / "in.lp", Front_End_Example());
    Write_File(d.Path() / "in.lp", Front_End_Example());
    const Front_End_Result ref = Run_Front_End(ref_dir.Path(), ref_args);
    ASSERT_EQ(ref.exit_code, c.exit_code) << ref.err;
    const Front_End_Result r = Run_Front_End({.dir = d.Path(), .args = args, .closed_streams = c.closed});
    EXPECT_EQ(r.exit_code, c.exit_code);
    std::vector<std::string> left = {"in.lp"};
    left.insert(left.end(), c.compared.begin(), c.compared.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Entries_Of(d.Path()), left);
    for (const std::string& f : c.compared) {
      std::string expected = With_Placeholder(Read_File(ref_dir.Path() / f), ref_folder, dir);
      if (*c.listed_name) expected = With_Placeholder(expected, Whole_Line("null"), Whole_Line(c.listed_name));
      const std::string held = Read_File(d.Path() / f);
      EXPECT_TRUE(Without_Date(held) == Without_Date(expected)) << f << " holds:\n" << held.substr(0, 600);
    }
  }
}

// ---- an output on a pipe -----------------------------------------------------------------------------

TEST(Front_End_Streams, An_Output_On_A_Pipe_Is_Refused_Without_Waiting_On_A_Reader) {
  // tavri-run --report /dev/stdout in.lp | less: the report would be a pipe.
  Scratch_Dir d;
  Write_File(d.Path() / "in.lp", Front_End_Example());
  const Front_End_Result r =
      Run_Front_End({.dir = d.Path(), .args = {"--report", "/dev/stdout", "in.lp"}, .pipe_stream = 1});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "LGO returned 218: runtime error No. 18\n");
  EXPECT_TRUE(Contains(r.err, "Problem:  The output report file \"/dev/stdout\" cannot be opened: it is a named "
                              "pipe, not a regular file or a device."))
      << r.err;
  EXPECT_EQ(Entries_Of(d.Path()), (std::vector<std::string>{"in.lp"}));
}

}  // namespace
