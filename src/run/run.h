// The run entry: one call is one run. What callers of the engine use: the entry and the replacement of
// the wall clock that tests use to make the run-time lines deterministic.
#pragma once

#include <cstdint>

namespace tavri {

inline constexpr int32_t LGO_Interface_Version = 11008;

// The body of the exported entry LGO(interface version, decimal selector, third value).
int32_t Run_LGO(int32_t interface_version, int32_t decimal_selector, int32_t third_value);

using Wall_Clock_Function = double (*)();
// Replaces the wall clock of the run-time lines (nullptr restores the system clock).
void Set_Wall_Clock(Wall_Clock_Function clock);

}  // namespace tavri
