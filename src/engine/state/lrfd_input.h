// LRFD load groups and load combinations as read from the input file (units of the file).
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t LRFD_Group_Capacity = 100;
inline constexpr int32_t LRFD_Dist_Point_Capacity = 100;   // distributed-load points of one group
inline constexpr int32_t LRFD_Combination_Capacity = 100;
inline constexpr int32_t LRFD_Load_Type_Count = 13;

// Type of a load group; also the index of its factor in a combination.
enum class LRFD_Load_Type : int32_t {
  Dead = 1, Live = 2, Earthquake = 3, Impact = 4, Wind = 5, Water = 6, Ice = 7,
  Horizontal_Soil = 8, Live_Roof = 9, Rain = 10, Snow = 11, Temperature = 12, Special = 13
};

struct LRFD_Load_Groups_Type : No_Copy {
  int32_t i_NumLRFDLoads = 0;
  Fixed_Table<int32_t, 1, LRFD_Group_Capacity> i_LRFDLoadType;   // LRFD_Load_Type 1..13
  Fixed_Table<double, 1, LRFD_Group_Capacity> LRFDHorizForce;    // lbs / kN
  Fixed_Table<double, 1, LRFD_Group_Capacity> LRFDMoment;        // in-lbs / kN-m
  Fixed_Table<double, 1, LRFD_Group_Capacity> LRFDAxialForce;    // lbs / kN
  Fixed_Table<int32_t, 1, LRFD_Group_Capacity> i_NumLRFDDistPoints;  // 0, or 2..100
  // Distributed load of group k at point j, indexed (j, k): depth in / m, load lb/in / kN/m.
  Fixed_Table2<double, 1, LRFD_Dist_Point_Capacity, 1, LRFD_Group_Capacity> LRFDDistDepth, LRFDDistLoad;
};
TAVRI_SHARED_TABLE(LRFD_Load_Groups_Type, LRFD_Load_Groups);

struct LRFD_Combinations_Type : No_Copy {
  int32_t i_NumLRFDCombinations = 0;
  // Factor of load type t in combination i, indexed (t, i).
  Fixed_Table2<double, 1, LRFD_Load_Type_Count, 1, LRFD_Combination_Capacity> LRFDLoadFactors;
  Fixed_Table<double, 1, LRFD_Combination_Capacity> MomentResistanceFactor;  // 0.75 when input <= 0
  Fixed_Table<double, 1, LRFD_Combination_Capacity> ShearResistanceFactor;   // 0.75 when input <= 0
  Fixed_Table<Fixed_Text<256>, 1, LRFD_Combination_Capacity> CombinationName;
};
TAVRI_SHARED_TABLE(LRFD_Combinations_Type, LRFD_Combinations);

}  // namespace tavri
