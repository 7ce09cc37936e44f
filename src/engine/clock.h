// Wall clock of the run-time lines; tests replace it to make the files deterministic.
#pragma once

namespace tavri {

using Wall_Clock_Function = double (*)();
[[nodiscard]] double fn_Wall_Clock_Seconds();
// Replaces the clock (nullptr restores the system clock).
void Set_Wall_Clock(Wall_Clock_Function clock);

}  // namespace tavri
