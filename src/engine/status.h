// Run status word, framed error messages and the warning register.
//
// A routine that detects an error writes its framed message, reports it through Set_Error_Status (or
// stores the status directly) and returns normally; every caller tests fn_Run_Stopped() after each
// call and returns at once, so the run unwinds to LGO.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state/run_status.h"

namespace tavri {

// Stores the status; for input statuses (1..199) first writes the "ended prematurely" line to the
// report, and for status 125 also the lines of the empty-input error.
void Set_Error_Status(std::string_view identifier, int32_t status);

// Records one occurrence of a warning (negative number, magnitude 1..10000).
void Add_Warning(int32_t number);

[[nodiscard]] inline bool fn_Run_Stopped() { return Run_Status.ErrorStatus > 0; }

// "INP00071", "RUN00020": the identifier of an input ('I') or runtime ('R') error.
[[nodiscard]] std::string_view fn_Error_Identifier(char kind, int32_t number, char (&buffer)[9]);

enum class Message_Destination { Report_And_Messages, Report_Only, Messages_Only };

// Writes the lines of a message ("" for an empty line) to the destinations given: the report first,
// then the runtime message file. Before either file is open a message meant for both is written once,
// on standard error.
void Write_Message_Lines(std::initializer_list<std::string_view> lines,
                         Message_Destination where = Message_Destination::Report_And_Messages);

// Raises Input Data Error n: two empty lines, "**** Input Data Error No. n ****", an empty line, the
// given lines, to the report and the message file, then Set_Error_Status("INP000nn", 100 + n).
void Raise_Input_Error(int32_t number, std::initializer_list<std::string_view> lines);

// Raises Runtime Error n in the same frame and stores 200 + n.
void Raise_Runtime_Error(int32_t number, std::initializer_list<std::string_view> lines);

// The same two raisers for lines made at run time (wrapped texts).
void Raise_Input_Error(int32_t number, std::span<const std::string> lines);
void Raise_Runtime_Error(int32_t number, std::span<const std::string> lines);

// Width of the lines of a framed message: a longer text is broken at its blanks.
inline constexpr int Message_Line_Width = 90;

// A text of a framed message broken into lines of at most Message_Line_Width characters: the first
// line starts with `head` ("Problem:  ", "Solution:  "), the others with 10 blanks. A word too long
// for a line (an echoed input line, say) stands alone on its line. Appends the lines to `lines`.
void Append_Wrapped_Text(std::vector<std::string>& lines, std::string_view head, std::string_view text);

}  // namespace tavri
