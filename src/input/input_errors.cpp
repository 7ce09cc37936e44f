// Input errors shared by the block readers.
#include "input/input_errors.h"

#include <cmath>
#include <vector>
#include <string>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/options.h"
#include "input/input_cursor.h"

namespace tavri {

// Writes the lines through Write_Message_Lines first and sets the error status afterwards; status
// is 100 + number, so error 55 gives 155.
void Write_Exact_Input_Error(int32_t number, Message_Destination where,
                             std::initializer_list<std::string_view> lines) {
  Write_Message_Lines(lines, where);
  // Nine chars leave room for an eight-character identifier of the "INP000nn" form plus its
  // terminating null.
  char id[9];
  Set_Error_Status(fn_Error_Identifier('I', number, id), 100 + number);
}

// Shares number 55 with Raise_No_Pile_Increments_Line; only the problem and solution text tell the
// two cases apart.
void Raise_Too_Few_Pile_Increments() {
  Write_Exact_Input_Error(55, Message_Destination::Report_And_Messages,
                          {"**** Input Data Error No. 55 ****", "",
                           "Problem:  The number of pile increments is less than 40.", "",
                           "Solution: Increase the number of pile increments to more than 40, preferably more "
                           "than 100 increments."});
}

void Raise_No_Pile_Increments_Line() {
  Write_Exact_Input_Error(55, Message_Destination::Report_And_Messages,
                          {"**** Input Data Error No. 55 ****", "",
                           "Problem:  The OPTIONS block has no line \"NumberPileIncrements\" (the number of",
                           "          increments of the pile length).", "",
                           "Solution: Add the line \"NumberPileIncrements\" to the OPTIONS block, followed by a line",
                           "          with 40 to 500 increments, preferably more than 100 increments."});
}

void Raise_Unrecognised_Line(std::string_view line) {
  // Cuts the line to Input_Line_Length and then pads it with blanks, so a short line and a long
  // one both show at exactly that width.
  std::string shown(line.substr(0, Input_Line_Length));
  shown.resize(Input_Line_Length, ' ');
  Write_Message_Lines({"", "", "***** Input Error No. 99 *****", "",
                       "The following line is unrecognized or is out-of-order", "", shown, "", ""});
  // Keeps the 100 + number scheme (99 gives 199) but calls Write_Message_Lines without a
  // destination argument, unlike Write_Exact_Input_Error.
  Set_Error_Status("INP00099", 199);
}

// Both bounds are inclusive: n = 501 with lo 40 and hi 500 gives "The <what> = 501 lies outside
// the valid range of 40 to 500." Callers that pass the int32 minimum as lo test only the upper
// bound.
bool fn_Input_Value_Within(int32_t n, int32_t lo, int32_t hi, std::string_view what) {
  if (n >= lo && n <= hi) return true;
  Raise_Input_Line_Error(Input_Error_Out_Of_Range, "The " + std::string(what) + " = " + fn_Int_Text(n) +
                                                       " lies outside the valid range of " + fn_Int_Text(lo) +
                                                       " to " + fn_Int_Text(hi) + ".");
  return false;
}

bool fn_Input_Value_At_Least(int32_t n, int32_t lo, std::string_view what) {
  if (n >= lo) return true;
  Raise_Input_Line_Error(Input_Error_Out_Of_Range, "The " + std::string(what) + " = " + fn_Int_Text(n) +
                                                       " must be " + fn_Int_Text(lo) + " or more.");
  return false;
}

std::string_view fn_Input_Unit(std::string_view us, std::string_view si) {
  return Run_Options.IUNITS == i_Units_SI ? si : us;
}

// Builds, for example, "The largest pile-head rotation = <value> radians of the FOUNDATION
// STIFFNESS block must not be zero."; an empty unit adds no blank. It always returns false, so a
// reader can return its result.
bool Raise_Value_Domain_Error(int32_t number, std::string_view what, double value, std::string_view unit,
                              std::string_view place, std::string_view rule) {
  std::string problem = "The ";
  problem.append(what).append(" = ").append(fn_Value_Text(value));
  if (!unit.empty()) problem.append(" ").append(unit);
  problem.append(" ").append(place).append(" ").append(rule).append(".");
  Raise_Input_Line_Error(number, problem);
  return false;
}

bool fn_Feet_Fit_In_Inches(double feet, std::string_view what, bool on_line) {
  // The magnitude is tested, so large negative depths fail too, and a NaN fails because every
  // comparison with NaN is false.
  if (std::fabs(feet) <= Max_Depth_In_Feet) return true;
  const std::string problem = "The " + std::string(what) + " is " + fn_Value_Text(feet) +
                              " ft. A depth or length given in feet must lie between " +
                              fn_Value_Text(-Max_Depth_In_Feet) + " and " + fn_Value_Text(Max_Depth_In_Feet) +
                              " ft, so that it can be held in inches.";
  // With on_line the error stands under the current line; otherwise it is raised as wrapped
  // Problem and Solution lines with no line attached.
  if (on_line) {
    Raise_Input_Line_Error(Input_Error_Out_Of_Range, problem);
    return false;
  }
  std::vector<std::string> lines;
  Append_Wrapped_Text(lines, "Problem:  ", problem);
  Append_Wrapped_Text(lines, "Solution:  ", "Correct the value in the input data file.");
  Raise_Input_Error(Input_Error_Out_Of_Range, lines);
  return false;
}

}  // namespace tavri
