// The input cursor: the current line of the input data file and the two ways of reading it.
//
// Keyword, option and text lines are read whole: the first 256 characters, padded with blanks.
// Value lines are list-directed: values separated by blanks, commas or tabs; when a line holds fewer
// values than a read needs the read goes on to the following lines, and values left over on the last
// line used are ignored (the next read starts on a new line).
//
// A read that fails raises its own framed input error naming the line and returns false:
//   Input Data Error 90  the file ends before the data the block needs (or before "END");
//   Input Data Error 91  a value is not a number of the kind needed (NaN, infinity and values
//                        beyond the range of a double are not numbers here);
//   Input Data Error 92  a line holds a character that is not text (a NUL byte) or exceeds 4096
//                        characters.
// Callers test the result (or fn_Run_Stopped()) and return at once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace tavri {

inline constexpr int Input_Line_Length = 256;       // significant characters of a line read whole
inline constexpr int Input_Line_Max_Length = 4096;  // longest line accepted at all

inline constexpr int32_t Input_Error_Unexpected_End = 90;
inline constexpr int32_t Input_Error_Bad_Value = 91;
inline constexpr int32_t Input_Error_Bad_Line = 92;

struct Input_Cursor_Type {
  std::FILE* f = nullptr;
  std::string Line;        // the current line as read (without its line end)
  char Line256[Input_Line_Length + 1] = {};  // the first 256 characters, blank padded
  int32_t LineNumber = 0;  // number of the current line in the file (the header is line 1)
  bool AtEnd = false;
};
inline Input_Cursor_Type Input_Cursor;

// Starts reading a file positioned at its first line.
void Input_Cursor_Start(std::FILE* f);

// Reads the next line whole. False (with Input Data Error 90 or 92 raised) at the end of the file or
// on a line that is not text. `what` names what was expected, for the message.
bool Read_Line_Whole(std::string_view what = "the next line");

// The current line as a 256-character text, trailing blanks included.
[[nodiscard]] std::string_view fn_Current_Line_256();
// True when the current line read whole equals `text` followed by blanks (case and leading blanks count).
[[nodiscard]] bool fn_Line_Equals(std::string_view text);

// One value of a list-directed read: an integer or a real target.
struct Value_Target {
  enum class Kind { Integer, Real, Skip } kind;
  int32_t* i = nullptr;
  double* x = nullptr;
  Value_Target(int32_t& v) : kind(Kind::Integer), i(&v) {}
  Value_Target(double& v) : kind(Kind::Real), x(&v) {}
  static Value_Target Ignored() { return Value_Target(); }

 private:
  Value_Target() : kind(Kind::Skip) {}
};

// A list-directed read of the targets in order, starting on a new line. Values are stored only when
// the whole read succeeds. `what` names the data for the message.
bool Read_Values(std::initializer_list<Value_Target> targets, std::string_view what);
bool Read_Values(std::span<double> values, std::string_view what);

// The first blank- or comma-delimited word of the next line (a character value).
bool Read_Word(std::string& word, std::string_view what);

// Parses one token as a number: a real (digits, optional point, optional exponent E/D) or, with
// integer_only, an integer. False for anything else, NaN, infinity and out-of-range values.
[[nodiscard]] bool fn_Parse_Real(std::string_view token, double& value);
[[nodiscard]] bool fn_Parse_Integer(std::string_view token, int32_t& value);

// Raises Input Data Error `number` on the current line: "Line n of the input data file:", the line,
// the problem and the solution, each text broken into lines of the message width.
void Raise_Input_Line_Error(int32_t number, std::string_view problem,
                            std::string_view solution = "Correct the line in the input data file.");
// The same on an earlier line of the file, given by its number and its text (a value refused once a
// later line shows that it cannot hold).
void Raise_Input_Line_Error_At(int32_t number, int32_t line_number, std::string_view line, std::string_view problem,
                               std::string_view solution);

}  // namespace tavri
