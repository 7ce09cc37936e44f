// The ascending axial thrusts (kips or kN) for which every section's moment-curvature and EI tables
// are computed.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Axial_Thrust_Capacity = 100;

struct Axial_Thrust_List_Type : No_Copy {
  int32_t i_NumThrustValues = 0;
  Fixed_Table<double, 1, Axial_Thrust_Capacity> ThrustValues;       // places beyond the count hold 0
  Fixed_Table<double, 1, Axial_Thrust_Capacity> SavedThrustValues;  // copy kept by the run sequence
};
TAVRI_SHARED_TABLE(Axial_Thrust_List_Type, Axial_Thrust_List);

}  // namespace tavri
