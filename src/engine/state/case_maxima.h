// Largest moment and shear per pile section and load case, kept by the load-case results writer and
// read by the LRFD section checks.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr long Case_Maxima_Sections = 20;
inline constexpr long Case_Maxima_Cases = 100;

// Indexed (section, case). The moments and shears are signed: the value of largest magnitude among
// the nodes of the section, the node nearer the pile head winning a tie. The node tables are
// meaningful only where a maximum was recorded.
struct Section_Case_Maxima_Type : No_Copy {
  Fixed_Table2<double, 1, Case_Maxima_Sections, 1, Case_Maxima_Cases> MaxMomentBySection, MaxShearBySection;
  Fixed_Table2<int32_t, 1, Case_Maxima_Sections, 1, Case_Maxima_Cases> i_NodeMaxMomentBySection,
      i_NodeMaxShearBySection;
};
TAVRI_SHARED_TABLE(Section_Case_Maxima_Type, Section_Case_Maxima);

}  // namespace tavri
