// The guard of a normal end: the first value that is not a finite number written to the output report
// or the plot file, and the runtime error that names it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/output.h"
#include "engine/state/non_finite_output.h"
#include "engine/status.h"

namespace tavri {

namespace {

inline constexpr int32_t Runtime_Error_Non_Finite_Output = 53;

// The text with every run of blanks made one blank, without leading and trailing blanks.
std::string fn_Collapsed(std::string_view text) {
  std::string s;
  for (char ch : text) {
    if (ch == ' ' && (s.empty() || s.back() == ' ')) continue;
    s += ch;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The label of a plot record: from "Line " at or after column 116 (column 120, or after the two blanks
// of a record whose values fill the line); a record without a label is shown whole.
std::string_view fn_Plot_Label(std::string_view record) {
  const std::size_t at = record.find("Line ", 115);
  return at == std::string_view::npos ? record : record.substr(at);
}

}  // namespace

// Every formatter that makes the field of a value that is not finite calls this, and only this: the
// field is then in the next text a sink receives (Sink_Put hands the note to that sink).
// Writes: Non_Finite_Output.b_Field_Pending.
void Note_Non_Finite_Field() { Non_Finite_Output.b_Field_Pending = true; }

// Reads: the pending line of the sink (the part still collected in the sink).
// Writes: Non_Finite_Output (the first value placed in the report or the plot file); the sink's mark.
void Place_Non_Finite_Field(Output_Sink& sink) {
  Non_Finite_Output_Type& n = Non_Finite_Output;
  if (!sink.non_finite_cell) return;
  sink.non_finite_cell = false;
  if (n.b_Found || !sink.f) return;
  const std::string_view line(sink.line, static_cast<std::size_t>(sink.held));
  if (&sink == &Output_Report_File) {
    n.File = Non_Finite_File::Report;
    n.Line.Assign(fn_Collapsed(line));
    n.Heading = n.Current_Heading;
  } else if (&sink == &Plot_Output_File) {
    n.File = Non_Finite_File::Plot;
    n.Line.Assign(fn_Collapsed(fn_Plot_Label(line)));
    n.Heading.Assign("");
  } else {
    return;  // the runtime message file may show the values of a failing iteration
  }
  n.b_Found = true;
}

bool fn_Non_Finite_Output_Found() { return Non_Finite_Output.b_Found; }

// Reads: Non_Finite_Output. Raises: Runtime Error 53 ("RUN00053", 253).
void Raise_Non_Finite_Output_Error() {
  const Non_Finite_Output_Type& n = Non_Finite_Output;
  const bool report = n.File == Non_Finite_File::Report;
  std::vector<std::string> lines;
  lines.push_back(report ? "A value written to the output report is not a finite number."
                         : "A value written to the plot output file is not a finite number.");
  lines.push_back("It is shown as \"Not-a-Number\" or as asterisks.");
  std::string problem = "The first such value stands in the ";
  problem += report ? "line \"" : "record \"";
  problem += n.Line.Trimmed();
  problem += "\"";
  if (report && !n.Heading.Is_Blank()) {
    problem += " of the report section \"";
    problem += n.Heading.Trimmed();
    problem += "\"";
  }
  problem += ".";
  Append_Wrapped_Text(lines, "Problem:  ", problem);
  Append_Wrapped_Text(lines, "Solution:  ",
                      "Check the magnitudes of the input values from which this value is derived: a value given "
                      "in the wrong unit or with a wrong exponent can make a result overflow or underflow.");
  Raise_Runtime_Error(Runtime_Error_Non_Finite_Output, lines);
}

}  // namespace tavri
