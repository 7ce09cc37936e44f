// Factored LRFD loads of every load combination and the distributed lateral load of every LRFD load
// type at the nodes of the current mesh. Values in the units of the input file: pounds and inch-pounds
// in US customary runs (the input conversion does not touch them), kN and kN-m in SI runs.
#pragma once

#include <cstdint>

#include "engine/state/fixed_table.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr long LRFD_Factored_Capacity = LRFD_Combination_Capacity;
inline constexpr long LRFD_Type_Dist_Nodes = 505;

struct LRFD_Factored_Loads_Type : No_Copy {
  // Per combination: pile-head shear (transverse after the batter transformation), moment and axial
  // load (axial after the transformation).
  Fixed_Table<double, 1, LRFD_Factored_Capacity> FactoredShear, FactoredMoment, FactoredAxialThrust;
  // Distinct values of factored axial load / flexure resistance factor, ascending; kips in US
  // customary runs, kN in SI runs.
  Fixed_Table<double, 1, LRFD_Factored_Capacity> UniqueFactoredThrusts;
  int32_t i_NumUniqueThrusts = 0;
  // Position of each combination's own value in UniqueFactoredThrusts.
  Fixed_Table<int32_t, 1, LRFD_Factored_Capacity> i_CombinationThrustIndex;
};
TAVRI_SHARED_TABLE(LRFD_Factored_Loads_Type, LRFD_Factored_Loads);

struct LRFD_Type_Dist_Loads_Type : No_Copy {
  // Load per unit length of load type t at node i, indexed (i, t): all groups of the type summed and
  // averaged over the node's tributary length (lb/in / kN/m).
  Fixed_Table2<double, 1, LRFD_Type_Dist_Nodes, 1, LRFD_Load_Type_Count> TypeDistLoad;
  Fixed_Table<Fixed_Text<30>, 1, LRFD_Load_Type_Count> LRFDLoadTypeName;
};
TAVRI_SHARED_TABLE(LRFD_Type_Dist_Loads_Type, LRFD_Type_Dist_Loads);

}  // namespace tavri
