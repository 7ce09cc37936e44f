// Declaration of a shared table and its place in the start-of-call reset.
//
// Every shared table is one namespace-scope object. TAVRI_SHARED_TABLE declares it and registers it,
// so that Reset_All_Shared_Tables() (called by LGO at the start of every call) rebuilds it in place
// from its default member initialisers: each call then starts from the state of a freshly loaded
// library, and no value of an earlier run can leak into the next one.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/state/fixed_table.h"

namespace tavri {

using Table_Reset_Function = void (*)();

// Adds a table to the registry, with the function that rebuilds it in place; returns true. Called
// right after the table is constructed, so that its bytes then are the fresh state: a large table
// keeps that image page by page (pages of zeros are only noted), and its reset restores the image
// without rebuilding megabytes that no run has touched.
bool Register_Shared_Table(void* table, std::size_t size, Table_Reset_Function rebuild);

// Returns every registered shared table to its fresh state.
void Reset_All_Shared_Tables();

template <typename T>
void Rebuild_In_Place(T& table) {
  std::destroy_at(&table);
  std::construct_at(&table);
}

}  // namespace tavri

// A shared table holds plain values only (restoring its byte image must give a valid object).
#define TAVRI_SHARED_TABLE(Type, Name)                                                                \
  static_assert(std::is_trivially_destructible_v<Type>, #Type " must hold plain values only");        \
  inline Type Name;                                                                                   \
  inline const bool Name##_Registered_For_Reset =                                                     \
      ::tavri::Register_Shared_Table(&Name, sizeof(Type), +[] { ::tavri::Rebuild_In_Place(Name); })
