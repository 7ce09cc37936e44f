// Helpers of the tests: a scratch directory, a run of LGO on an input text, file reading, inputs edited
// by line, text queries, the layout of report lines and the values of plot records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavri_test {

// A fresh directory under the system's temporary folder, removed with the object.
class Scratch_Dir {
 public:
  Scratch_Dir();
  ~Scratch_Dir();
  Scratch_Dir(const Scratch_Dir&) = delete;
  Scratch_Dir& operator=(const Scratch_Dir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Read_File(const std::filesystem::path& p);
void Write_File(const std::filesystem::path& p, const std::string& text);
// The text with every `placeholder` replaced by `value` (a folder that differs from run to run).
std::string With_Placeholder(std::string text, const std::string& placeholder, const std::string& value);

// The names of the entries of a folder, sorted.
std::vector<std::string> Entries_Of(const std::filesystem::path& dir);

std::vector<std::string> Lines_Of(const std::string& text);

// ---- Runs as an ordinary user ---------------------------------------------------------------------

// The user and group (nobody) that a child process of the tests running as root becomes, so that the
// permissions of files and folders apply to it.
constexpr unsigned Unprivileged_User = 65534;

// Hands a folder and everything in it to Unprivileged_User when the tests run as root; else it is the
// tests' own user's already.
void Hand_To_Unprivileged_User(const std::filesystem::path& folder);

// In a child process: becomes Unprivileged_User when running as root (else stays as it is). False when
// the change failed.
[[nodiscard]] bool Drop_To_Unprivileged_User();

// True when the user of the child processes that drop to Unprivileged_User can enter the folder (it and
// each folder above it can be searched): not so under a temporary folder of root's own.
[[nodiscard]] bool Unprivileged_User_Reaches(const std::filesystem::path& folder);

// ---- A folder deeper than a path can spell ----

// Under root: x/q01.../q23..., each name 200 characters, so that the real path of the deepest folder is
// longer than the 4 096 characters of a path; deep1 is a link to x/q01/.../q12 and deep1/deeper one to
// q13/.../q23, so that root/deep1/deeper is the deepest folder by a short name. The folders are made
// and removed one at a time from the folder above, which no path of that length needs; files a test
// left in the deepest folder are removed with it.
class Deep_Chain {
 public:
  explicit Deep_Chain(const std::filesystem::path& root);
  ~Deep_Chain();
  Deep_Chain(const Deep_Chain&) = delete;
  Deep_Chain& operator=(const Deep_Chain&) = delete;

 private:
  std::filesystem::path root_;
  std::vector<std::string> names_;
};

// ---- Inputs edited by line ----

// The path of an input file of the examples folder.
std::filesystem::path Example_File(const std::string& name);

// One line of an input replaced: its number (1-based), the text it holds and its new text. The new
// text may hold several lines, to insert lines before or after the one it replaces.
struct Line_Edit {
  int32_t line;
  std::string was, now;
};

// The input text with the lines of the edits replaced, every other byte kept; the lines are numbered
// as in `text`. A line that does not hold the text its edit expects fails the test (and is left as
// it is), so that an edit never lands on a line the input has moved.
[[nodiscard]] std::string Edited(const std::string& text, const std::vector<Line_Edit>& edits);

// The files of one run.
struct Run_Result {
  int32_t code = 0;
  std::string report, plot, messages;
};

// Writes the input text and NAMES.DAT into dir, calls LGO there (with a fixed clock), reads the files.
Run_Result Run_Input(const std::filesystem::path& dir, const std::string& input, int32_t decimal_selector = 1);
// The same for an input file given by path (copied into dir).
Run_Result Run_Input_File(const std::filesystem::path& dir, const std::filesystem::path& input,
                          int32_t decimal_selector = 1);
// Calls LGO in dir as it is (NAMES.DAT and files written by the test), then returns to the folder the
// process stood in.
int32_t Call_LGO_In(const std::filesystem::path& dir, int32_t version = 11008, int32_t decimal_selector = 1);
// Calls LGO in the current folder and stays there: for a child process that has dropped to an ordinary
// user, who may not be able to enter the folder the test program was started in.
int32_t Call_LGO_Here(int32_t version = 11008, int32_t decimal_selector = 1);
// Run_Input and Run_Input_File in a scratch directory of their own, removed once the files are read.
Run_Result Run_Text(const std::string& input, int32_t decimal_selector = 1);
Run_Result Run_File(const std::filesystem::path& input, int32_t decimal_selector = 1);

// The input reader alone on an input text: the shared tables rebuilt as at the start of a call, the
// report and message sinks on files in a scratch directory, Read_Input_Data on the text after its
// header line. The tables stay as the reader left them.
struct Read_Result {
  int32_t status = 0;
  std::string report, messages;
};
Read_Result Read_Input_Text(const std::string& input);

// ---- Text queries ----

[[nodiscard]] bool Contains(const std::string& text, const std::string& part);
// Number of times a text occurs (occurrences counted without overlap).
[[nodiscard]] int Count_Of(const std::string& text, const std::string& part);
// Lines of a text that begin with a prefix, in order.
[[nodiscard]] std::vector<std::string> Lines_Starting_With(const std::string& text, const std::string& prefix);
// The pile-head deflection of every converged load case, in case order, from the message file: the
// "Y(top)" of the last iteration line before the case's convergence line.
[[nodiscard]] std::vector<double> Converged_Head_Deflections(const std::string& messages);
// The line that starts at the first "****" (the frame line of an error message); empty when none.
[[nodiscard]] std::string First_Frame_Line(const std::string& text);
// The first line of a run file that shows a number that is not finite ("Not-a-Number", "nan", "inf")
// or a cell of asterisks, framed message lines aside; empty when there is none.
[[nodiscard]] std::string First_Hidden_Number(const std::string& text);
// The text with the "Problem:" and "Solution:" texts of framed messages on one line each: a line that
// continues such a text (10 blanks, then the next words) is joined to the line before with one blank.
[[nodiscard]] std::string Unwrapped(const std::string& text);

// ---- Report lines, laid out as the report writers lay them ----

[[nodiscard]] std::string Blanks(int n);
// The 80-dash rule above and below a section heading.
[[nodiscard]] std::string Report_Rule();
// A section heading block: a blank line, the rule, the title from column 41 - L/2, the rule, a blank line.
[[nodiscard]] std::string Heading(const std::string& title);
// A 10-character text centred in a 12-character table cell.
[[nodiscard]] std::string Centred_12(const std::string& ten);
// A value line: the label padded (or cut) to 55 characters, "= " in columns 56-57, then the value.
[[nodiscard]] std::string Value_Line(std::string label, const std::string& value);
// The number after "= " (column 56) on the first value line whose label starts with `label`; a
// failure of the test when there is none.
[[nodiscard]] double Report_Value(const std::string& report, const std::string& label);
// The numbers after "= " of every value line whose label starts with `label`, in order.
[[nodiscard]] std::vector<double> Report_Values(const std::string& report, const std::string& label);

// ---- Plot records: values, then the label from column 120 (later when the values reach it) ----

// Where the label of a plot record starts ("Line " at or after column 116), npos when none.
[[nodiscard]] std::size_t Plot_Label_Column(const std::string& line);
// The numbers before the label of a plot record (before column 120 when the line has no label).
[[nodiscard]] std::vector<double> Plot_Values_Of(const std::string& line);
// The values of every record whose label starts with `label`, in order.
[[nodiscard]] std::vector<std::vector<double>> Plot_Records(const std::string& plot, const std::string& label);

// Captures what the engine writes to the report sink while `body` runs. The other captures (one sink,
// the three run files at once) are in test_support_capture.h.
template <typename F>
std::string Capture_Report(F body);

}  // namespace tavri_test

#include "test_support_capture.h"
