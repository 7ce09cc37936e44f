// Input errors shared by the block readers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/status.h"

namespace tavri {

// Input Data Error 88: a count or a code of the input lies outside the range that the engine's
// tables hold or that the value may take.
inline constexpr int32_t Input_Error_Out_Of_Range = 88;

// Input Data Errors of values outside their physical domain that no earlier number covers.
inline constexpr int32_t Input_Error_Negative_Soil_Value = 24;   // blow count, Sr, qc, field test, side resistance,
                                                                  // unit weight of the sands and c-phi soil
inline constexpr int32_t Input_Error_Negative_Subgrade_k = 26;   // subgrade modulus k of a soil layer
inline constexpr int32_t Input_Error_Negative_Strain = 57;       // eps50 and the J factor
inline constexpr int32_t Input_Error_GSI = 58;                   // geological strength index
inline constexpr int32_t Input_Error_Negative_Resistance = 59;   // user p-y, tip shear, tip moment curves
inline constexpr int32_t Input_Error_Rotational_Stiffness = 61;  // pile-head rotational restraint
inline constexpr int32_t Input_Error_Special_Control = 64;       // special-analysis control value

// Writes the lines of an input error message exactly as given (frame included) to the destinations,
// then sets status 100 + n through Set_Error_Status with the identifier "INP000nn".
void Write_Exact_Input_Error(int32_t number, Message_Destination where,
                             std::initializer_list<std::string_view> lines);

// Input Data Error 55: fewer than 40 pile increments read. The mesh needs 40 to 500.
void Raise_Too_Few_Pile_Increments();
// Input Data Error 55 for an input without the line "NumberPileIncrements": names the line to add.
void Raise_No_Pile_Increments_Line();

// Input Error 99: `line` (shown as 256 characters) is not recognised where it stands.
void Raise_Unrecognised_Line(std::string_view line);

// True when lo <= n <= hi. Otherwise raises Input Data Error 88 naming `what`, the value read and
// the range, with the current line of the file, and returns false.
[[nodiscard]] bool fn_Input_Value_Within(int32_t n, int32_t lo, int32_t hi, std::string_view what);

// The unit text of a value as the input file gives it: `us` in a US customary run, `si` in an SI run
// (before any "Units" line the US customary text).
[[nodiscard]] std::string_view fn_Input_Unit(std::string_view us, std::string_view si);

// Refuses a value read outside its physical domain with Input Data Error `number`, under the line
// that holds it: "The <what> = <value> <unit> <place> <rule>." (`place` names the block and the
// layer, case or point; `rule` states the domain, as "must not be negative"). Returns false.
bool Raise_Value_Domain_Error(int32_t number, std::string_view what, double value, std::string_view unit,
                              std::string_view place, std::string_view rule);

// The largest magnitude of a depth or length given in feet (US customary): twelve times it, the value
// in inches the analysis holds, is still a finite number (the largest double / 12 is 1.49807e307).
inline constexpr double Max_Depth_In_Feet = 1.498e307;
static_assert(Max_Depth_In_Feet * 12.0 <= std::numeric_limits<double>::max());

// True when a depth or length given in feet lies within -Max_Depth_In_Feet to Max_Depth_In_Feet;
// otherwise raises Input Data Error 88 naming `what` (as in "depth of the top of soil layer 1 of the
// SOIL LAYERS block"), the value as given and these limits, on the current line of the file when
// `on_line`, else without a line, and returns false.
[[nodiscard]] bool fn_Feet_Fit_In_Inches(double feet, std::string_view what, bool on_line);

// True when n >= lo. Otherwise raises Input Data Error 88 naming `what`, the value read and the
// lowest value allowed, with the current line of the file, and returns false.
[[nodiscard]] bool fn_Input_Value_At_Least(int32_t n, int32_t lo, std::string_view what);

}  // namespace tavri
