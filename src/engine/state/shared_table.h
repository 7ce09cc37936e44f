// Declaration of a shared table and its place in the start-of-call reset.
//
// Every shared table is one namespace-scope object. TAVRI_SHARED_TABLE declares it and registers it,
// so that Reset_All_Shared_Tables() (called by LGO at the start of every call) rebuilds it in place
// from its default member initialisers: each call then starts from the state of a freshly loaded
// library, and no value of an earlier run can leak into the next one.
#pragma once

#include <memory>

#include "engine/state/fixed_table.h"

namespace tavri {

using Table_Reset_Function = void (*)();

// Adds a reset function to the registry (fixed capacity); returns true.
bool Register_Shared_Table(Table_Reset_Function reset);

// Rebuilds every registered shared table in place.
void Reset_All_Shared_Tables();

template <typename T>
void Rebuild_In_Place(T& table) {
  std::destroy_at(&table);
  std::construct_at(&table);
}

}  // namespace tavri

#define TAVRI_SHARED_TABLE(Type, Name)                           \
  inline Type Name;                                              \
  inline const bool Name##_Registered_For_Reset =                \
      ::tavri::Register_Shared_Table(+[] { ::tavri::Rebuild_In_Place(Name); })
