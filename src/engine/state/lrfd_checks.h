// LRFD section checks of every pile section in every load combination, the column layout of the check
// tables, and the combination and section of the greatest moment and shear fractions. Written by the
// LRFD summary after the load-case loop. Moments in in-lbs / kN-m, shears in lbs / kN.
#pragma once

#include <cstdint>

#include "engine/state/fixed_table.h"
#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr long LRFD_Check_Sections = 20;
inline constexpr long LRFD_Check_Cases = 100;
inline constexpr long LRFD_Table_Slots = 15;

// Indexed (section, combination).
struct LRFD_Section_Checks_Type : No_Copy {
  Fixed_Table2<double, 1, LRFD_Check_Sections, 1, LRFD_Check_Cases> FactoredMomentCapacity, MomentDevelopedLRFD,
      MomentFraction, FactoredShearCapacity, ShearDevelopedLRFD, ShearFraction;
  // Node of the greatest fraction where a node scan or the case maxima give one; 0 where none does.
  Fixed_Table2<int32_t, 1, LRFD_Check_Sections, 1, LRFD_Check_Cases> i_NodeMaxMomentFraction,
      i_NodeMaxShearFraction;
  int32_t i_CaseMaxMomentFraction = 1, i_SectionMaxMomentFraction = 1;
  int32_t i_CaseMaxShearFraction = 1, i_SectionMaxShearFraction = 1;
  int32_t i_NumLRFDFailures = 0;    // FAIL entries written by the last check table
  int32_t i_NumLRFDNoSolution = 0;  // combinations without a solution in the last check table
};
TAVRI_SHARED_TABLE(LRFD_Section_Checks_Type, LRFD_Section_Checks);

// Column codes (1-15 write a column, 16 and 17 nothing), value cell width and the blanks before every
// cell but the first of the LRFD check tables.
struct LRFD_Table_Layout_Type : No_Copy {
  Fixed_Table<int32_t, 1, LRFD_Table_Slots> LRFD_Table_Columns;
  int32_t i_LRFDColumnWidth = 12;
  int32_t i_LRFDColumnGap = 1;
};
TAVRI_SHARED_TABLE(LRFD_Table_Layout_Type, LRFD_Table_Layout);

}  // namespace tavri
