// Declaration of a shared table and its place in the start-of-call reset.
//
// Every shared table is one namespace-scope object, constant-initialised: the loader maps it as
// untouched zero pages (or a few pages of its defaults), and no constructor runs over it at load.
// TAVRI_SHARED_TABLE declares it and registers it, so that Reset_All_Shared_Tables() (called by LGO
// at the start of every call) rebuilds it in place: each call then starts from the state of a freshly
// loaded library, and no value of an earlier run can leak into the next one. Rebuilding writes the
// scalars and small arrays of a table; its large arrays only forget which elements were built (see
// Fixed_Table), so the reset costs what the tables' small parts cost, whatever the last run used.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/state/fixed_table.h"

namespace tavri {

using Table_Reset_Function = void (*)();

// Adds a table to the registry with the function that rebuilds it in place; returns true.
bool Register_Shared_Table(void* table, std::size_t size, Table_Reset_Function rebuild);

// Returns every registered shared table to its fresh state.
void Reset_All_Shared_Tables();

// Rebuilds a table in place. A small table is value-initialised; a large one is built by its
// constructor alone (zeroing it would write every page of its large arrays), so every member of a
// large table carries a default member initialiser.
template <typename T>
void Rebuild_In_Place(T& table) {
  std::destroy_at(&table);
  Construct_Fresh(&table);
}

}  // namespace tavri

// A shared table holds plain values only (its large arrays are built element by element).
#define TAVRI_SHARED_TABLE(Type, Name)                                                                \
  static_assert(std::is_trivially_destructible_v<Type>, #Type " must hold plain values only");        \
  inline constinit Type Name;                                                                         \
  inline const bool Name##_Registered_For_Reset =                                                     \
      ::tavri::Register_Shared_Table(&Name, sizeof(Type), +[] { ::tavri::Rebuild_In_Place(Name); })
