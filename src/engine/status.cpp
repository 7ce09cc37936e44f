// Status word, error identifiers, framed messages, the warning register and the shared-table registry.
#include "engine/status.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/output.h"

namespace tavri {

namespace {

// Before the report and the message file are open both sinks write to standard error, where a
// message meant for both files is written once.
bool fn_No_Run_File_Open() { return !Output_Report_File.f && !Runtime_Message_File.f; }

// Writes the block to the report, then to the message file: any open row is ended, then two blank
// lines, the heading (such as "**** Runtime Error No. 42 ****"), a blank line and the lines. Lines
// may be an initializer list of views or a span of strings.
template <typename Lines>
void Write_Framed(const char* heading_kind, int32_t number, const Lines& lines) {
  char heading[64];
  std::snprintf(heading, sizeof heading, "**** %s No. %d ****", heading_kind, static_cast<int>(number));
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    if (sink == &Runtime_Message_File && fn_No_Run_File_Open()) continue;  // written once on standard error
    Sink_End_Line_If_Open_Row(*sink);
    Sink_Write_Line(*sink, "");
    Sink_Write_Line(*sink, "");
    Sink_Write_Line(*sink, heading);
    Sink_Write_Line(*sink, "");
    for (std::string_view line : lines) Sink_Write_Line(*sink, line);
  }
}

// Input errors take status 100 plus the number, runtime errors 200 plus it. Input error 7 gives
// INP00007 and status 107, which lies in 1..199 and so adds the premature-end line.
void Set_Framed_Status(char kind, int32_t number) {
  char id[9];
  Set_Error_Status(fn_Error_Identifier(kind, number, id), (kind == 'I' ? 100 : 200) + number);
}
}  // namespace

// Any kind but 'I' gives the RUN prefix. The number is taken modulo 100000 and zero-padded to five
// digits, so 'R' with 42 gives RUN00042.
std::string_view fn_Error_Identifier(char kind, int32_t number, char (&buffer)[9]) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%05d", kind == 'I' ? "INP" : "RUN", static_cast<int>(number % 100000));
  std::memcpy(buffer, text, 8);
  buffer[8] = '\0';
  return {buffer, 8};
}

// The status is stored in every case. Statuses 1..199 first add the premature-end line to the
// report, and 125 (input error 25) also adds its zero-length-file block.
void Set_Error_Status(std::string_view identifier, int32_t status) {
  if (status >= 1 && status <= 199) {
    Sink_End_Line_If_Open_Row(Output_Report_File);
    Sink_Write_Line(Output_Report_File, "");
    Sink_Write_Line(Output_Report_File, "");
    std::string line = "Tavri ended prematurely due to input error number ";
    line.append(identifier.substr(0, 8));
    Sink_Write_Line(Output_Report_File, line);
  }
  if (status == 125) {
    Sink_Write_Line(Output_Report_File, "");
    Sink_Write_Line(Output_Report_File, "**** Input Data Error No. 25 ****");
    Sink_Write_Line(Output_Report_File, "");
    Sink_Write_Line(Output_Report_File, "Length of input file is 0 bytes. No analysis can be performed.");
  }
  Run_Status.ErrorStatus = status;
}

// Occurrences are counted per warning number whatever its sign, while the signed number is what
// gets stored. Once a number's count reaches the capacity, a further raise only pins the raised
// count there.
void Add_Warning(int32_t number) {
  int32_t n = number < 0 ? -number : number;
  if (n < 1 || n > Warning_Register_Capacity) return;  // outside the register: not a warning number
  Warning_Register_Type& w = Warning_Register;
  if (w.WarningOccurrences[n] >= Warning_Register_Capacity) {
    w.i_NumWarningsRaised = Warning_Register_Capacity;
    return;
  }
  int32_t c = ++w.WarningOccurrences[n];
  w.i_NumWarningsRaised = c;
  w.WarningList[c] = number;
}

void Write_Message_Lines(std::initializer_list<std::string_view> lines, Message_Destination where) {
  if (where != Message_Destination::Messages_Only) {
    Sink_End_Line_If_Open_Row(Output_Report_File);
    for (std::string_view line : lines) Sink_Write_Line(Output_Report_File, line);
  }
  if (where == Message_Destination::Report_Only) return;
  // While both files are still closed, both sinks go to standard error, so this pass is skipped
  // and the lines appear once.
  if (where == Message_Destination::Report_And_Messages && fn_No_Run_File_Open()) return;
  Sink_End_Line_If_Open_Row(Runtime_Message_File);
  for (std::string_view line : lines) Sink_Write_Line(Runtime_Message_File, line);
}

void Raise_Input_Error(int32_t number, std::initializer_list<std::string_view> lines) {
  Write_Framed("Input Data Error", number, lines);
  Set_Framed_Status('I', number);
}

void Raise_Runtime_Error(int32_t number, std::initializer_list<std::string_view> lines) {
  Write_Framed("Runtime Error", number, lines);
  Set_Framed_Status('R', number);
}

void Raise_Input_Error(int32_t number, std::span<const std::string> lines) {
  Write_Framed("Input Data Error", number, lines);
  Set_Framed_Status('I', number);
}

void Raise_Runtime_Error(int32_t number, std::span<const std::string> lines) {
  Write_Framed("Runtime Error", number, lines);
  Set_Framed_Status('R', number);
}

// Greedy word wrap in which the first line starts with head as given, continuation lines start
// with ten spaces and runs of spaces collapse. If the width were 20, head "Problem:  " and text
// "the pile is too long" give "Problem:  the pile", then indented "is too" and "long".
void Append_Wrapped_Text(std::vector<std::string>& lines, std::string_view head, std::string_view text) {
  constexpr std::string_view indent = "          ";
  std::string line(head);
  std::size_t words_on_line = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::string_view word = text.substr(i, end - i);
    i = end;
    // A word longer than the width is never split; the guard puts it on a line of its own.
    if (words_on_line > 0 && line.size() + 1 + word.size() > static_cast<std::size_t>(Message_Line_Width)) {
      lines.push_back(line);
      line = indent;
      words_on_line = 0;
    }
    if (words_on_line > 0) line += ' ';
    line += word;
    ++words_on_line;
  }
  lines.push_back(line);
}

// Only the first fault is framed, as runtime error 999, while b_Table_Fault_Reported is false.
// Every call sets status 999 directly, without an identifier or premature-end line.
void Report_Table_Index_Fault(long index, long first, long last) {
  if (!Run_Status.b_Table_Fault_Reported) {
    Run_Status.b_Table_Fault_Reported = true;
    char detail[160];
    std::snprintf(detail, sizeof detail, "Problem:  A table index %ld lies outside the table bounds %ld to %ld.", index,
                  first, last);
    const std::initializer_list<std::string_view> lines = {
        "An internal table limit was exceeded. The analysis was stopped before any value",
        "outside the table could be used.", std::string_view(detail),
        "Solution:  Reduce the size of the model and report this input to the developers."};
    Write_Framed("Runtime Error", 999, lines);
  }
  Run_Status.ErrorStatus = 999;
}

}  // namespace tavri
