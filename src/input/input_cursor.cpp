// The input cursor: line reading, whole-line comparison and list-directed value reads.
#include "input/input_cursor.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/output.h"
#include "engine/status.h"

namespace tavri {

namespace {

enum class Line_Read { Text, End_Of_File, Not_Text };

// Reads one line into Line without its line end and copies its first 256 characters into Line256.
// LineNumber counts every line read, an empty one too. A last line with no newline still comes
// back as text. End_Of_File is returned only when no character at all was read.
Line_Read Next_Line() {
  Input_Cursor_Type& c = Input_Cursor;
  c.Line.clear();
  // Once AtEnd is set, every later call returns End_Of_File without touching the file; a null file
  // counts as an ended one.
  if (!c.f || c.AtEnd) {
    c.AtEnd = true;
    return Line_Read::End_Of_File;
  }
  int ch;
  bool any = false;
  bool not_text = false;
  while ((ch = std::fgetc(c.f)) != EOF) {
    any = true;
    if (ch == '\n') break;
    if (ch == '\0') not_text = true;
    c.Line.push_back(static_cast<char>(ch));
    // Past the limit the line is refused without reading the rest of it, however long it is; one
    // character beyond the limit may still be the carriage return of a CR LF line end.
    const std::size_t n = c.Line.size();
    const std::size_t limit = static_cast<std::size_t>(Input_Line_Max_Length);
    // Reading stops after 4097 characters, or after 4098 when the 4098th arrives just after a
    // carriage return at position 4097. The unread rest of the line stays in the file, and the
    // line is refused as Not_Text below.
    if (n > limit + 1 || (n == limit + 1 && ch != '\r')) break;
  }
  if (!any) {
    c.AtEnd = true;
    return Line_Read::End_Of_File;
  }
  ++c.LineNumber;
  // Only one carriage return is removed, so a CR LF line end leaves the text exactly as typed.
  if (!c.Line.empty() && c.Line.back() == '\r') c.Line.pop_back();
  std::memset(c.Line256, ' ', Input_Line_Length);
  c.Line256[Input_Line_Length] = '\0';
  std::size_t n = std::min<std::size_t>(c.Line.size(), Input_Line_Length);
  // NUL bytes become blanks in Line256 so that the line echoed in an error message stays
  // printable; Line itself keeps them.
  for (std::size_t k = 0; k < n; ++k) c.Line256[k] = c.Line[k] == '\0' ? ' ' : c.Line[k];
  // The length is tested after the carriage return is removed, so a line of exactly 4096
  // characters plus CR LF is accepted.
  if (not_text || static_cast<int>(c.Line.size()) > Input_Line_Max_Length) return Line_Read::Not_Text;
  return Line_Read::Text;
}

// Turns each outcome of Next_Line into its framed input error; false always means the error is
// already raised and the caller must return.
bool Next_Line_Checked(std::string_view what) {
  switch (Next_Line()) {
    case Line_Read::Text:
      return true;
    case Line_Read::End_Of_File:
    {
      std::vector<std::string> lines;
      Append_Wrapped_Text(lines, "", "The input data file ended before " + std::string(what) + " could be read.");
      lines.emplace_back("Problem:  The input data file is incomplete.");
      lines.emplace_back("Solution:  Complete the data of the last block and end the file with the line END.");
      Raise_Input_Error(Input_Error_Unexpected_End, lines);
      return false;
    }
    case Line_Read::Not_Text:
      Raise_Input_Line_Error(Input_Error_Bad_Line,
                             "The line holds a character that is not text or is longer than 4096 characters.");
      return false;
  }
  // Reached only if the switch were left without a case; treated like a failed read.
  return false;
}

bool Is_Separator(char ch) { return ch == ' ' || ch == ',' || ch == '\t'; }

// Splits a line into its blank- or comma-delimited tokens.
void Tokens_Of(const std::string& line, std::vector<std::string_view>& tokens) {
  std::string_view s(line);
  std::size_t i = 0;
  // Runs of separators count as one, so "1,,2" gives two tokens, not an empty value between them.
  // Tokens are views into `line`, which must outlive them, and are appended to whatever `tokens`
  // already holds.
  while (i < s.size()) {
    while (i < s.size() && Is_Separator(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !Is_Separator(s[j])) ++j;
    if (j > i) tokens.push_back(s.substr(i, j - i));
    i = j;
  }
}

// The values of one list-directed read, one token at a time: a read runs on to the next lines until
// it has all its values; the tokens left on its last line are ignored.
class Token_Stream {
 public:
  explicit Token_Stream(std::string_view what) : what_(what) {}
  // The next token; false, with the error raised, when the file ends first.
  bool Next(std::string_view& token) {
    // The first call always reads a new line because tokens_ starts empty. A blank line gives no
    // tokens and the loop reads on.
    while (used_ >= tokens_.size()) {
      if (!Next_Line_Checked(what_)) return false;
      // Input_Cursor.Line is overwritten by the next read, so the line is copied and the tokens
      // point into the copy.
      line_ = Input_Cursor.Line;
      tokens_.clear();
      used_ = 0;
      Tokens_Of(line_, tokens_);
    }
    token = tokens_[used_++];
    return true;
  }

 private:
  std::string_view what_;
  std::string line_;  // the text of the line the tokens point into
  std::vector<std::string_view> tokens_;
  std::size_t used_ = 0;
};

}  // namespace

void Input_Cursor_Start(std::FILE* f) {
  Input_Cursor.f = f;
  Input_Cursor.Line.clear();
  Input_Cursor.LineNumber = 0;
  Input_Cursor.AtEnd = false;
  std::memset(Input_Cursor.Line256, ' ', Input_Line_Length);
  Input_Cursor.Line256[Input_Line_Length] = '\0';
}

bool Read_Line_Whole(std::string_view what) { return Next_Line_Checked(what); }

std::string_view fn_Current_Line_256() { return {Input_Cursor.Line256, Input_Line_Length}; }

// Compares against the blank-padded 256-character line. "END" matches "END" followed by blanks,
// but not " END" or "END X". A text longer than 256 characters never matches.
bool fn_Line_Equals(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(Input_Line_Length)) return false;
  std::string_view line = fn_Current_Line_256();
  if (line.substr(0, text.size()) != text) return false;
  return line.find_first_not_of(' ', text.size()) == std::string_view::npos;
}

// Copies the token with a leading '+' dropped and D exponents turned into E before from_chars,
// which accepts neither. The whole token must be consumed, so "1.0e" or "1-2" fail; a token longer
// than 64 characters or one without a digit fails too.
bool fn_Parse_Real(std::string_view token, double& value) {
  if (token.empty() || token.size() > 64) return false;
  char buf[72];
  std::size_t n = 0;
  std::size_t k = 0;
  if (token[0] == '+') k = 1;
  bool digit = false;
  for (; k < token.size(); ++k) {
    char ch = token[k];
    if (ch == 'd' || ch == 'D') ch = 'E';  // Fortran double-precision exponent
    if (ch >= '0' && ch <= '9') digit = true;
    else if (!(ch == '.' || ch == 'e' || ch == 'E' || ch == '+' || ch == '-')) return false;  // no nan/inf
    buf[n++] = ch;
  }
  if (!digit || n == 0) return false;
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(buf, buf + n, v, std::chars_format::general);
  if (ec != std::errc() || ptr != buf + n || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// Base-10 integers only: "3.0" or "3e2" fail because from_chars stops at the point. A value
// outside int32_t gives an error code and is refused.
bool fn_Parse_Integer(std::string_view token, int32_t& value) {
  if (!token.empty() && token[0] == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v, 10);
  if (ec != std::errc() || ptr != token.data() + token.size()) return false;
  value = v;
  return true;
}

void Raise_Input_Line_Error_At(int32_t number, int32_t line_number, std::string_view line, std::string_view problem,
                               std::string_view solution) {
  std::vector<std::string> lines;
  lines.push_back("Line " + fn_Int_Text(line_number) + " of the input data file:");
  // Trailing blanks are cut. For an all-blank line find_last_not_of gives npos, npos + 1 wraps to
  // 0 and an empty line is echoed.
  lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
  Append_Wrapped_Text(lines, "Problem:  ", problem);
  Append_Wrapped_Text(lines, "Solution:  ", solution);
  Raise_Input_Error(number, lines);
}

void Raise_Input_Line_Error(int32_t number, std::string_view problem, std::string_view solution) {
  Raise_Input_Line_Error_At(number, Input_Cursor.LineNumber, fn_Current_Line_256(), problem, solution);
}

// Values are parsed into temporaries first and stored only after every token has parsed, so a
// failed read leaves all targets unchanged. A Skip target takes a token without parsing it and
// stores nothing.
bool Read_Values(std::initializer_list<Value_Target> targets, std::string_view what) {
  Token_Stream stream(what);
  std::vector<int32_t> ints(targets.size());
  std::vector<double> reals(targets.size());
  std::size_t t = 0;
  for (const Value_Target& target : targets) {
    std::string_view token;
    if (!stream.Next(token)) return false;
    bool ok = true;
    if (target.kind == Value_Target::Kind::Integer) ok = fn_Parse_Integer(token, ints[t]);
    else if (target.kind == Value_Target::Kind::Real) ok = fn_Parse_Real(token, reals[t]);
    if (!ok) {
      std::string problem = "The value \"" + std::string(token.substr(0, 40)) + "\" of " + std::string(what) +
                            (target.kind == Value_Target::Kind::Integer ? " is not an integer." : " is not a number.");
      Raise_Input_Line_Error(Input_Error_Bad_Value, problem);
      return false;
    }
    ++t;
  }
  t = 0;
  for (const Value_Target& target : targets) {
    if (target.kind == Value_Target::Kind::Integer) *target.i = ints[t];
    else if (target.kind == Value_Target::Kind::Real) *target.x = reals[t];
    ++t;
  }
  return true;
}

// The same two-phase read for a run of reals filling the whole span.
bool Read_Values(std::span<double> values, std::string_view what) {
  Token_Stream stream(what);
  std::vector<double> reals(values.size());
  for (std::size_t t = 0; t < values.size(); ++t) {
    std::string_view token;
    if (!stream.Next(token)) return false;
    if (!fn_Parse_Real(token, reals[t])) {
      Raise_Input_Line_Error(Input_Error_Bad_Value, "The value \"" + std::string(token.substr(0, 40)) + "\" of " +
                                                        std::string(what) + " is not a number.");
      return false;
    }
  }
  for (std::size_t t = 0; t < values.size(); ++t) values[t] = reals[t];
  return true;
}

// A blank line gives an empty word and still returns true.
bool Read_Word(std::string& word, std::string_view what) {
  if (!Next_Line_Checked(what)) return false;
  std::vector<std::string_view> tokens;
  Tokens_Of(Input_Cursor.Line, tokens);
  word = tokens.empty() ? std::string() : std::string(tokens[0]);
  return true;
}

}  // namespace tavri
