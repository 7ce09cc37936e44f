// Output sinks of the three written run files and the cell writers of the report.
//
// A sink is an open text file with the column of its pending line and its decimal symbol. The report
// and the runtime message file carry the decimal symbol of the call; the plot file always a point.
// A sink that is not open writes to standard error (text of a run whose files are not yet open).
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavri {

// Characters of a line a sink collects before it hands the line to its stream in one write; a longer
// line goes to the stream in pieces.
inline constexpr int Sink_Line_Capacity = 512;

struct Output_Sink {
  std::FILE* f = nullptr;
  int column = 0;          // characters written on the pending line
  char decimal = '.';      // decimal symbol of real numbers in this file
  bool error = false;      // a write or the close failed
  int held = 0;            // characters of the pending line collected in `line`, not yet in the stream
  bool non_finite_cell = false;  // the pending line holds a field of a value that is not finite
  char line[Sink_Line_Capacity] = {};
};

inline Output_Sink Output_Report_File;
inline Output_Sink Plot_Output_File;
inline Output_Sink Runtime_Message_File;

// Opens (creates or rewrites) a sink; false when the file cannot be created.
bool Sink_Open(Output_Sink& sink, const char* path, char decimal);
// Ends a pending line, closes the file (no effect when never opened); false on a write error.
bool Sink_Close(Output_Sink& sink);
// Rewinds an open sink to its start and truncates it.
void Sink_Rewind(Output_Sink& sink);

// Hands the collected part of the pending line to the stream (the stream may still buffer it).
void Sink_Flush_Line(Output_Sink& sink);
void Sink_Put(Output_Sink& sink, std::string_view text);
void Sink_End_Line(Output_Sink& sink);
void Sink_Write_Line(Output_Sink& sink, std::string_view text);
void Sink_End_Line_If_Open_Row(Output_Sink& sink);
void Sink_Pad_To_Column(Output_Sink& sink, int column);  // blanks until `column` characters are written

// Fortran-style edit descriptors. Each returns the field text, right-justified in w characters. A
// finite value that does not fit its form takes the next form that fits w (fewer decimals, then the
// exponent form with fewer digits); only when none fits does the field widen. An integer wider than
// its field widens it. A value that is not finite is written as w asterisks, and noted.
std::string fn_Format_Fixed(double x, int w, int d, char decimal = '.');     // Fw.d
std::string fn_Format_Exponent(double x, int w, int d, char decimal = '.');  // Ew.d  (0.dddE+xx)
std::string fn_Format_Integer(long long v, int w);                           // Iw
// Minimal-width integer text.
std::string fn_Int_Text(long long v);
// The real cell of the report: one real in a field of w characters chosen by magnitude; a value that
// does not fit the form of its band takes the next form that fits the cell.
std::string fn_Format_Real_Value(double x, int w, char decimal = '.');
// The cell of w characters of a value that is not a number: "Not-a-Number" right-justified, or its
// first w characters in a narrower cell. Every cell writer writes a non-number through it, which
// notes the field.
std::string fn_Not_A_Number_Cell(int w);

// Cell writers of the report (Output_Report_File).
void Write_Real_Value(double x, int32_t w);
void Write_Integer_Value(int32_t v, int32_t& w);
void Write_Blanks(int32_t n);
void Write_Text_A10(std::string_view text);
void Write_Column_Heading(std::string_view text, int32_t w);
void Write_Blank_Line();
void Write_Text_Line(std::string_view text);
void Write_Text_Line_Indented(std::string_view text);
void Write_Section_Heading(std::string_view title);
// A report section opened by a title of one or more lines, each written as given, between two rules
// of `rule_length` dashes, then an empty line. The section's title for messages is the lines without
// their outer blanks, joined by one blank. Write_Section_Heading frames its centred title so.
void Write_Framed_Heading(std::initializer_list<std::string_view> title_lines, int rule_length = 80);
void Set_Unit_Labels(int32_t iunits);

// The same cells on any sink (the runtime message file uses them for its progress lines).
void Sink_Real_Value(Output_Sink& sink, double x, int w);
void Sink_Integer(Output_Sink& sink, long long v, int w);

// The first value that is not a finite number in the report or the plot file (a field of such a value
// shows "Not-a-Number" or asterisks), noted along one path: the formatter that makes such a field
// notes it, the sink that next receives text takes the note as a mark of its pending line, and the
// sink that ends that line places it (Non_Finite_Output keeps the first one placed in the report or
// the plot file).
void Note_Non_Finite_Field();
void Place_Non_Finite_Field(Output_Sink& sink);
[[nodiscard]] bool fn_Non_Finite_Output_Found();
// Runtime Error 53: names the first value that is not a finite number, its file, its line and the
// report section, and asks for the magnitudes of the input values it derives from to be checked.
void Raise_Non_Finite_Output_Error();

// Plot records: integers in 5 columns, reals as E15.7 (which holds every finite value),
// then the label from column 120.
void Plot_Integer(long long v);
void Plot_Real(double x);
void Plot_Text(std::string_view text);
// Ends the record with its label: from column 120, or after two blanks when the values reach it.
void Plot_Label(std::string_view label);
// The same with a label made of pieces, written one after the other.
void Plot_Label_Pieces(std::initializer_list<std::string_view> pieces);

}  // namespace tavri
