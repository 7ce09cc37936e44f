/*
 * Supplies the local calendar date and time, or those of a replacement function set by
 * Set_Calendar_Clock; when the local-time conversion fails, every field is zero.
 */
#include "report/report_clock.h"

#include <ctime>

namespace tavri {

namespace {
Calendar_Clock_Function Calendar_Override = nullptr;
}

Calendar_Time fn_Calendar_Now() {
  if (Calendar_Override) return Calendar_Override();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Set_Calendar_Clock(Calendar_Clock_Function clock) { Calendar_Override = clock; }

}  // namespace tavri
