/*
 * Gives the tests their shared helpers: scratch folders, whole-file reads and writes, giving up
 * root in a child process, a folder chain too long to reach by one path, engine runs with fixed
 * clocks in a scratch folder, and parsers for report, message and plot text. A listener registered
 * before the tests run resets the engine's shared tables, sinks, input cursor and clocks at the
 * start of each test. Run_Text and Run_File make a fresh folder per call. Run_Input writes run.in
 * and NAMES.DAT there, runs the engine with that folder as the current one, and reads back the
 * three output files.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <grp.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/output.h"
#include "engine/state/shared_table.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "report/report_clock.h"
#include "run/run.h"
#include "run/run_files.h"
#include "run/run_internal.h"

namespace tavri_test {

namespace fs = std::filesystem;

// mkdtemp replaces the six X's with unique characters and creates the folder, readable only by its
// owner; no test can go on without it, so failure aborts.
Scratch_Dir::Scratch_Dir() {
  std::string tmpl = (fs::temp_directory_path() / "tavri-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  path_ = tmpl;
}

// The error_code form keeps a failed removal from throwing out of the destructor.
Scratch_Dir::~Scratch_Dir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// Binary mode keeps line ends byte for byte; a file that cannot be opened yields an empty string,
// since nothing is extracted.
std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write_File(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Acts only under an effective uid of 0; lchown changes symbolic links themselves rather than what
// they point to, and any failure aborts.
void Hand_To_Unprivileged_User(const fs::path& folder) {
  if (geteuid() != 0) return;
  if (chown(folder.c_str(), Unprivileged_User, Unprivileged_User) != 0) std::abort();
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (lchown(e.path().c_str(), Unprivileged_User, Unprivileged_User) != 0) std::abort();
}

// Groups are dropped before the uid because a process that has given up root can no longer change
// its groups; without root nothing changes and the result is true.
bool Drop_To_Unprivileged_User() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(Unprivileged_User) == 0 && setuid(Unprivileged_User) == 0;
}

// The drop happens in a forked child, so the test process keeps root; true only if the child exits
// 0 after finding search permission on the folder.
bool Unprivileged_User_Reaches(const fs::path& folder) {
  if (geteuid() != 0) return true;
  const pid_t child = fork();
  if (child == 0) _exit(Drop_To_Unprivileged_User() && access(folder.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The search resumes past the inserted value, so a value containing the placeholder is not
// replaced again: "a$b" with "$" to "$$" gives "a$$b".
std::string With_Placeholder(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// Sorted so that comparisons do not depend on the order the directory lists its entries.
std::vector<std::string> Entries_Of(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// getline drops the empty piece after a final line end: "a\nb\n" gives two lines, "" none.
std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Each of the 23 names is 200 characters, so the full path under x runs to about 4600 characters;
// each folder is made and opened relative to its parent's descriptor. deep1 links to the first
// twelve levels, and deeper, inside the twelfth, links on to the deepest folder.
Deep_Chain::Deep_Chain(const fs::path& root) : root_(root) {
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

// at[0] is x and at[k] the folder names_[k-1], so at[12] holds the link deeper; folders are
// removed deepest first, each child descriptor closed before its removal.
Deep_Chain::~Deep_Chain() {
  std::vector<int> at = {open((root_ / "x").c_str(), O_RDONLY | O_DIRECTORY)};
  for (const std::string& n : names_) at.push_back(openat(at.back(), n.c_str(), O_RDONLY | O_DIRECTORY));
  // What a test left in the deepest folder.
  if (DIR* deepest = fdopendir(dup(at.back()))) {
    std::vector<std::string> left;
    while (const dirent* e = readdir(deepest))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") left.push_back(e->d_name);
    closedir(deepest);
    for (const std::string& n : left) unlinkat(at.back(), n.c_str(), 0);
  }
  unlinkat(at[12], "deeper", 0);
  for (int k = 22; k >= 0; --k) {
    close(at[k + 1]);
    unlinkat(at[k], names_[k].c_str(), AT_REMOVEDIR);
  }
  close(at[0]);
}

fs::path Example_File(const std::string& name) { return fs::path(TAVRI_EXAMPLES) / name; }

// Edits are 1-based and replace a line only if it still holds was; a mismatch records a non-fatal
// failure and skips that edit. A final line end is kept only if the text had one: "a\nb\n" with
// {2, "b", "c"} gives "a\nc\n".
std::string Edited(const std::string& text, const std::vector<Line_Edit>& edits) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  for (const Line_Edit& e : edits) {
    if (e.line < 1 || static_cast<std::size_t>(e.line) > lines.size()) {
      ADD_FAILURE() << "the input has no line " << e.line << " (it has " << lines.size() << ")";
      continue;
    }
    std::string& line = lines[static_cast<std::size_t>(e.line - 1)];
    if (line != e.was) {
      ADD_FAILURE() << "line " << e.line << " of the input holds \"" << line << "\", not \"" << e.was << "\"";
      continue;
    }
    line = e.now;
  }
  std::string edited;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    edited += lines[i];
    if (i + 1 < lines.size() || (!text.empty() && text.back() == '\n')) edited += '\n';
  }
  return edited;
}

namespace {

// Every test starts from the state of a freshly loaded engine, whatever the tests before it in the
// same process left behind: the shared tables rebuilt, the run files and sinks closed, the input
// cursor detached, the clocks and the scripted finite-difference pass of the tests removed. The suite
// then passes in any order and in any shard, as each test does alone in its own process.
class Clean_State_Before_Each_Test : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    tavri::Reset_All_Shared_Tables();
    // Each file a test left open is closed before its sink is replaced by a default one, so no
    // handle carries into the next test.
    for (tavri::Output_Sink* sink : {&tavri::Output_Report_File, &tavri::Plot_Output_File, &tavri::Runtime_Message_File}) {
      if (sink->f) std::fclose(sink->f);
      *sink = tavri::Output_Sink{};
    }
    if (tavri::Input_Data_File) std::fclose(tavri::Input_Data_File);
    tavri::Input_Data_File = nullptr;
    tavri::Input_Cursor_Start(nullptr);
    tavri::Set_Wall_Clock(nullptr);
    tavri::Set_Calendar_Clock(nullptr);
    tavri::Set_FD_Pass_For_Test(nullptr);
    tavri::Section_Phase_End_Time = 0.0;
  }
};

// Registered before main runs the tests (the listener list takes ownership).
const bool Clean_State_Listener_Registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Clean_State_Before_Each_Test);
  return true;
}();

// Fixed clocks make the times and dates in reports repeat from run to run.
double Fixed_Clock() { return 1000.0; }
tavri::Calendar_Time Fixed_Date() { return {2026, 1, 15, 10, 30, 0}; }
}  // namespace

// The fixed clocks are removed again after the run, so later code in the test sees the usual
// clocks.
int32_t Call_LGO_Here(int32_t version, int32_t decimal_selector) {
  tavri::Set_Wall_Clock(&Fixed_Clock);
  tavri::Set_Calendar_Clock(&Fixed_Date);
  int32_t code = tavri::Run_LGO(version, decimal_selector, 0);
  tavri::Set_Wall_Clock(nullptr);
  tavri::Set_Calendar_Clock(nullptr);
  return code;
}

int32_t Call_LGO_In(const fs::path& dir, int32_t version, int32_t decimal_selector) {
  fs::path here = fs::current_path();
  fs::current_path(dir);
  const int32_t code = Call_LGO_Here(version, decimal_selector);
  fs::current_path(here);
  return code;
}

// NAMES.DAT names the input, report, plot and message files, then two more lines; an output the
// run did not write reads back as an empty string.
Run_Result Run_Input(const fs::path& dir, const std::string& input, int32_t decimal_selector) {
  Write_File(dir / "run.in", input);
  Write_File(dir / "NAMES.DAT", "run.in\nrun.out\nrun.plot\nrun.msg\nuser\ncompany\n");
  Run_Result r;
  r.code = Call_LGO_In(dir, 11008, decimal_selector);
  r.report = Read_File(dir / "run.out");
  r.plot = Read_File(dir / "run.plot");
  r.messages = Read_File(dir / "run.msg");
  return r;
}

Run_Result Run_Input_File(const fs::path& dir, const fs::path& input, int32_t decimal_selector) {
  return Run_Input(dir, Read_File(input), decimal_selector);
}

Run_Result Run_Text(const std::string& input, int32_t decimal_selector) {
  Scratch_Dir dir;
  return Run_Input(dir.Path(), input, decimal_selector);
}

Run_Result Run_File(const fs::path& input, int32_t decimal_selector) {
  Scratch_Dir dir;
  return Run_Input_File(dir.Path(), input, decimal_selector);
}

// Reads the input without running an analysis; Read_Input_Data runs only if the header line was
// read, and the sinks are closed before their files are read so buffered text is there.
Read_Result Read_Input_Text(const std::string& input) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", input);
  tavri::Reset_All_Shared_Tables();
  tavri::Sink_Open(tavri::Output_Report_File, (d.Path() / "run.out").string().c_str(), '.');
  tavri::Sink_Open(tavri::Runtime_Message_File, (d.Path() / "run.msg").string().c_str(), '.');
  std::FILE* f = std::fopen((d.Path() / "run.in").string().c_str(), "rb");
  tavri::Input_Cursor_Start(f);
  if (tavri::Read_Line_Whole("the header line")) tavri::Read_Input_Data();
  tavri::Input_Cursor_Start(nullptr);
  std::fclose(f);
  tavri::Sink_Close(tavri::Output_Report_File);
  tavri::Sink_Close(tavri::Runtime_Message_File);
  Read_Result r;
  r.status = tavri::Run_Status.ErrorStatus;
  r.report = Read_File(d.Path() / "run.out");
  r.messages = Read_File(d.Path() / "run.msg");
  return r;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A line that starts with exactly ten blanks and follows a Problem:, Solution: or continuation
// line is joined to it with one space: "Problem:  A\n          B" gives "Problem:  A B". The loop
// also visits the piece after a final line end, so that line end survives.
std::string Unwrapped(const std::string& text) {
  std::string out;
  bool in_text = false;  // the line before belongs to a Problem or Solution text
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const bool continuation = in_text && line.size() > 10 && line.compare(0, 10, "          ") == 0 && line[10] != ' ';
    if (continuation) {
      out.pop_back();  // the line end before it
      out += ' ';
      out += line.substr(10);
    } else {
      out += line;
      in_text = line.rfind("Problem:", 0) == 0 || line.rfind("Solution:", 0) == 0;
    }
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

// Counts matches that do not overlap: "aa" in "aaaa" counts 2.
int Count_Of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) ++n;
  return n;
}

std::vector<std::string> Lines_Starting_With(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
    pos = end + 1;
  }
  return found;
}

// Remembers the Y(top) of the latest Iteration line, reading 12 characters after the label, and
// records it at each convergence line; a convergence before any iteration line records 0.
std::vector<double> Converged_Head_Deflections(const std::string& messages) {
  std::vector<double> y;
  double last = 0.0;
  for (const std::string& line : Lines_Of(messages)) {
    std::size_t p = line.find("Y(top) =");
    if (line.rfind("Iteration ", 0) == 0 && p != std::string::npos) last = std::stod(line.substr(p + 8, 12));
    if (line.rfind("The convergence criteria have been met for load case ", 0) == 0) y.push_back(last);
  }
  return y;
}

namespace {

// A framed message line such as "**** Input Data Error No. 12 ****": asterisks around words.
bool Is_Frame_Line(const std::string& line) {
  // Optional blanks, asterisks, a blank, text with at least one letter, a blank, asterisks.
  static const std::regex frame(R"(^\s*\*+ .*[A-Za-z].* \*+\s*$)");
  return std::regex_match(line, frame);
}

}  // namespace

// Returns the first line, frame lines aside since their asterisks would match, holding Not-a-Num,
// a whole-word nan or inf in any case, or three asterisks; an empty string when none does.
std::string First_Hidden_Number(const std::string& text) {
  static const std::regex bad(R"(Not-a-Num|\b[Nn][Aa][Nn]\b|\b[Ii][Nn][Ff]\b|\*\*\*)");
  for (const std::string& line : Lines_Of(text)) {
    if (Is_Frame_Line(line)) continue;
    if (std::regex_search(line, bad)) return line;
  }
  return {};
}

// Starts at the asterisks, not at the start of their line.
std::string First_Frame_Line(const std::string& text) {
  std::size_t p = text.find("****");
  if (p == std::string::npos) return {};
  std::size_t e = text.find('\n', p);
  return text.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Report_Rule() { return std::string(80, '-'); }

// The title starts at column 40 minus half its length: a 10-character title gets 35 blanks.
std::string Heading(const std::string& title) {
  std::string heading = "\n";
  heading += Report_Rule() + "\n" + Blanks(40 - static_cast<int>(title.size() / 2)) + title + "\n";
  heading += Report_Rule() + "\n\n";
  return heading;
}

std::string Centred_12(const std::string& ten) { return " " + ten + " "; }

// resize pads or cuts the label to 55 characters, so "= " sits at columns 55 and 56 and the value
// starts at 57.
std::string Value_Line(std::string label, const std::string& value) {
  label.resize(55, ' ');
  return label + "= " + value + "\n";
}

namespace {

bool Is_Value_Line(const std::string& line) { return line.size() > 57 && line.compare(55, 2, "= ") == 0; }

}  // namespace

// Takes the first matching line; with none, records a non-fatal failure and returns 0.
double Report_Value(const std::string& report, const std::string& label) {
  for (const std::string& line : Lines_Of(report))
    if (line.rfind(label, 0) == 0 && Is_Value_Line(line)) return std::stod(line.substr(57));
  ADD_FAILURE() << "no line " << label;
  return 0.0;
}

std::vector<double> Report_Values(const std::string& report, const std::string& label) {
  std::vector<double> values;
  for (const std::string& line : Lines_Starting_With(report, label))
    if (Is_Value_Line(line)) values.push_back(std::stod(line.substr(57)));
  return values;
}

// A label is looked for only from column 115 on, and lines under 120 characters have none.
std::size_t Plot_Label_Column(const std::string& line) {
  return line.size() < 120 ? std::string::npos : line.find("Line ", 115);
}

// Reads numbers before the label, or in the first 119 columns without one; reading stops at the
// first text that is not a number.
std::vector<double> Plot_Values_Of(const std::string& line) {
  const std::size_t at = Plot_Label_Column(line);
  std::istringstream values(line.substr(0, at == std::string::npos ? 119 : at));
  std::vector<double> v;
  for (double x; values >> x;) v.push_back(x);
  return v;
}

std::vector<std::vector<double>> Plot_Records(const std::string& plot, const std::string& label) {
  std::vector<std::vector<double>> out;
  for (const std::string& line : Lines_Of(plot)) {
    const std::size_t at = Plot_Label_Column(line);
    if (at != std::string::npos && line.compare(at, label.size(), label) == 0) out.push_back(Plot_Values_Of(line));
  }
  return out;
}

}  // namespace tavri_test
