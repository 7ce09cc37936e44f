// Wall clock of the run-time lines; tests replace it to make the files deterministic.
#include <chrono>

#include "run/run.h"
#include "run/run_internal.h"

namespace tavri {

namespace {
Wall_Clock_Function Clock_Override = nullptr;
}

double fn_Wall_Clock_Seconds() {
  if (Clock_Override) return Clock_Override();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Set_Wall_Clock(Wall_Clock_Function clock) { Clock_Override = clock; }

}  // namespace tavri
