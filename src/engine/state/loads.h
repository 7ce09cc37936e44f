// Pile-head load cases, distributed lateral load profiles and soil movement profiles.
//
// Written by the input reader (LOADING, SOIL MOVEMENTS and the axial thrust blocks). The load-case
// slots beyond the input cases are the run slots of the stiffness-matrix, pushover and buckling
// analyses, which set up to twice their 101 points as cases.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Max_Input_Load_Cases = 100;   // load cases an input file may give
inline constexpr int32_t Load_Case_Slot_Capacity = 204;
inline constexpr int32_t Dist_Load_Point_Capacity = 50;
inline constexpr int32_t Load_Profile_Last = 100;       // profiles 0 (all cases) and 1..100 (case j)
inline constexpr int32_t Soil_Movement_Point_Capacity = 100;
inline constexpr int32_t Soil_Movement_Min_Points = 2;

// Pile-head condition of a load case.
enum class Pile_Head_Load_Type : int32_t {
  Shear_And_Moment = 1,
  Shear_And_Slope = 2,
  Shear_And_Rotational_Stiffness = 3,
  Deflection_And_Moment = 4,
  Deflection_And_Slope = 5,
};

struct Load_Case_Table_Type : No_Copy {
  int32_t i_NumLoadCases = 0;
  Fixed_Table<int32_t, 1, Load_Case_Slot_Capacity> i_LoadType;  // Pile_Head_Load_Type code 1..5
  // Shear (lbs / kN, types 1-3) or pile-head deflection (in / m, types 4, 5).
  Fixed_Table<double, 1, Load_Case_Slot_Capacity> LoadCondition1;
  // Moment (in-lbs / kN-m, types 1, 4), slope (rad, types 2, 5) or rotational stiffness (type 3).
  Fixed_Table<double, 1, Load_Case_Slot_Capacity> LoadCondition2;
  Fixed_Table<double, 1, Load_Case_Slot_Capacity> AxialThrust;  // lbs / kN
  Fixed_Table<bool, 1, Load_Case_Slot_Capacity> b_ComputeYtopVsLength;
  Fixed_Table<bool, 1, Load_Case_Slot_Capacity> b_RunAnalysis;
};
TAVRI_SHARED_TABLE(Load_Case_Table_Type, Load_Case_Table);

// Distributed lateral load versus depth: profile 0 serves every case, profile j serves case j.
// Indexed (point, profile). Depths in inches (converted from feet on reading) or metres; load per
// unit length lb/in / kN/m.
struct Distributed_Load_Profiles_Type : No_Copy {
  Fixed_Table<int32_t, 0, Load_Profile_Last> i_NumDistLoadPoints;
  Fixed_Table2<double, 1, Dist_Load_Point_Capacity, 0, Load_Profile_Last> DistLoadDepth, DistLoadIntensity;
};
TAVRI_SHARED_TABLE(Distributed_Load_Profiles_Type, Distributed_Load_Profiles);

// Lateral soil movement versus depth: profile 0 serves every case, profile j serves case j.
// Indexed (point, profile). Depth ft (inches after the unit conversion) / m; movement in / m (SI
// files give millimetres, divided by 1000 on reading).
struct Soil_Movement_Profiles_Type : No_Copy {
  Fixed_Table<int32_t, 0, Load_Profile_Last> NumSoilMovementPoints;
  Fixed_Table2<double, 1, Soil_Movement_Point_Capacity, 0, Load_Profile_Last> SoilMovementDepth, SoilMovement;
};
TAVRI_SHARED_TABLE(Soil_Movement_Profiles_Type, Soil_Movement_Profiles);

}  // namespace tavri
