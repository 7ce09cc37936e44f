// Controls of the special analyses: pile-head stiffness matrix, pushover and pile buckling.
// Written by the input reader in the units of the file.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Special_Analysis_Point_Capacity = 101;   // stiffness points, pushover steps, buckling loads

struct Stiffness_Matrix_Controls_Type : No_Copy {
  int32_t i_KmatrixMethod = 0;        // 0 loads of case 1, 1 largest displacements of case 1, 2 user maxima
  int32_t i_NumKmatrixPoints = 0;
  int32_t i_KmatrixDistribution = 0;  // 0 logarithmic, 1 arithmetic
  double KmatrixMaxDisplacement = 0.0;  // method 2: in / m
  double KmatrixMaxRotation = 0.0;      // method 2: radians
  double KmatrixRefCondition1 = 0.0;    // copies of load case 1 made by the run sequence
  double KmatrixRefCondition2 = 0.0;
  double KmatrixRefAxialThrust = 0.0;
};
TAVRI_SHARED_TABLE(Stiffness_Matrix_Controls_Type, Stiffness_Matrix_Controls);

struct Pushover_Controls_Type : No_Copy {
  int32_t i_PushoverFixity = 0;        // 0 free head, 1 fixed head, 2 both
  int32_t i_NumPushoverSteps = 0;
  int32_t i_PushoverDistribution = 0;  // 0 logarithmic, 1 arithmetic, 2 user list
  int32_t i_PushoverReverse = 0;       // 1: every pushover deflection changes sign
  double PushoverMaxDeflection = 0.0;  // in / m
  double PushoverMinDeflection = 0.0;
  double PushoverAxialThrust = 0.0;    // lbs / kN
  Fixed_Table<double, 1, Special_Analysis_Point_Capacity> PushoverUserDisplacement;  // in / m
};
TAVRI_SHARED_TABLE(Pushover_Controls_Type, Pushover_Controls);

struct Buckling_Controls_Type : No_Copy {
  int32_t i_BucklingFixity = 0;       // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
  int32_t i_NumBucklingLoads = 0;
  double BucklingShear = 0.0;         // lbs / kN
  double BucklingMoment = 0.0;        // in-lbs / kN-m
  double BucklingSlope = 0.0;         // radians
  double BucklingRotStiffness = 0.0;  // in-lbs/rad / kN-m/rad
  double BucklingMinLoad = 0.0;       // lbs / kN
  double BucklingMaxLoad = 0.0;
};
TAVRI_SHARED_TABLE(Buckling_Controls_Type, Buckling_Controls);

}  // namespace tavri
