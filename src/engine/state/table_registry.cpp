// The registry of shared tables and their start-of-call reset.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/state/shared_table.h"

namespace tavri {

namespace {

constexpr int Max_Shared_Tables = 256;

struct Table_Registry {
  std::array<Table_Reset_Function, Max_Shared_Tables> rebuild{};
  int count = 0;
};

// Constant-initialised, so the count is already zero before any table's registration runs during
// dynamic initialisation, whichever translation unit's tables register first.
constinit Table_Registry Registry;

}  // namespace

bool Register_Shared_Table(void* /*table*/, std::size_t /*size*/, Table_Reset_Function rebuild) {
  if (Registry.count >= Max_Shared_Tables) {
    std::fputs("tavri: too many shared tables for the reset registry\n", stderr);
    std::abort();
  }
  Registry.rebuild[static_cast<std::size_t>(Registry.count++)] = rebuild;
  return true;
}

void Reset_All_Shared_Tables() {
  // Tables are rebuilt in the order in which they registered, each by the rebuild function it
  // gave.
  for (int i = 0; i < Registry.count; ++i) Registry.rebuild[static_cast<std::size_t>(i)]();
}

}  // namespace tavri
