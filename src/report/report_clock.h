// Calendar date and time of the run for the report's "Date and Time of Analysis"; tests replace it
// so that the report is the same in every run.
#pragma once

#include <cstdint>

namespace tavri {

struct Calendar_Time {
  int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

using Calendar_Clock_Function = Calendar_Time (*)();
// Local date and time of day (or the replacement's).
[[nodiscard]] Calendar_Time fn_Calendar_Now();
// Replaces the calendar clock (nullptr restores the system clock).
void Set_Calendar_Clock(Calendar_Clock_Function clock);

}  // namespace tavri
