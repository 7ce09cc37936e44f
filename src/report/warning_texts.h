// Texts of the warnings printed by the summary of warning messages at the end of the report.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tavri {

inline constexpr int Warning_Text_Max_Lines = 12;

// One summary text: the warning number it belongs to and its report lines ("" is an empty line).
struct Warning_Text_Entry {
  int32_t Number = 0;
  int32_t Line_Count = 0;
  std::array<std::string_view, Warning_Text_Max_Lines> Lines{};
};

// Index (1-based) of the text of warning n in the text table, which is also the index of its
// printed-once flag in Warning_Register.WarningTextPrinted; 0 when n has no text.
[[nodiscard]] int32_t fn_Warning_Text_Index(int32_t n);
// The text entry with the given 1-based index (1 .. fn_Number_Of_Warning_Texts()).
[[nodiscard]] const Warning_Text_Entry& fn_Warning_Text(int32_t index);
[[nodiscard]] int32_t fn_Number_Of_Warning_Texts();

}  // namespace tavri
