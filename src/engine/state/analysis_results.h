// Results of the special analyses: pile-head stiffness values, pushover steps, buckling trials and the
// pile-head deflection versus pile length study. Internal units (inches and pounds / metres and kN).
#pragma once

#include <cstdint>

#include "engine/state/fixed_table.h"
#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr long Stiffness_Run_Capacity = 204;   // two series of at most 101 runs, load-case slots
inline constexpr long Pushover_Step_Capacity = 204;   // two series of at most 101 steps
inline constexpr long Buckling_Trial_Capacity = 104;
inline constexpr long Length_Trial_Capacity = 100;
inline constexpr long Length_Study_Cases = 204;

// Stiffness terms per run number: K22, K32 of the deflection series (runs 1..N), K23, K33 of the
// rotation series (runs N+1..2N).
struct Stiffness_Matrix_Results_Type : No_Copy {
  Fixed_Table<double, 1, Stiffness_Run_Capacity> K22, K32, K23, K33;
};
TAVRI_SHARED_TABLE(Stiffness_Matrix_Results_Type, Stiffness_Matrix_Results);

struct Pushover_Step_Results_Type : No_Copy {
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverHeadY;           // head deflection
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverHeadShear;       // signed head shear
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverMaxMoment;       // largest |moment| along the pile
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverDepthMaxMoment;  // XNode of that node
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverMaxShear;        // largest |shear| along the pile
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverDepthMaxShear;
  Fixed_Table<Fixed_Text<7>, 1, Pushover_Step_Capacity> PushoverHingeText;  // "", "P.Hinge", "PHinge1", "PHinge2"
  Fixed_Table<int32_t, 1, Pushover_Step_Capacity> i_PushoverHingeCount;    // 1 first hinge, 2 second hinge
  Fixed_Table<double, 1, Pushover_Step_Capacity> PushoverHingeDepth;
  int32_t NumPushoverStepsPinned = 0;  // converged steps with a pinned head (deflection and zero moment)
  int32_t NumPushoverStepsFixed = 0;   // converged steps with a fixed head (deflection and zero slope)
  // Hinge bookkeeping of series 1 (pinned or only series) and 2 (fixed head after pinned head).
  Fixed_Table<bool, 1, 2> b_SeriesFirstHinge, b_SeriesSecondHinge;
  Fixed_Table<int32_t, 1, 2> i_SeriesHingeZoneStart;  // first node of the first hinge zone
  Fixed_Table<int32_t, 1, 2> i_SeriesHingeZoneEnd;    // last node of the first hinge zone
};
TAVRI_SHARED_TABLE(Pushover_Step_Results_Type, Pushover_Step_Results);

struct Buckling_Trial_Results_Type : No_Copy {
  Fixed_Table<double, 1, Buckling_Trial_Capacity> BucklingThrust, BucklingHeadY, BucklingMaxMoment, BucklingMaxShear;
  int32_t i_NumBucklingTrials = 0;  // recorded trials
  double BucklingFitSlope = 0.0;      // a of Z = a X + b
  double BucklingFitIntercept = 0.0;  // b
  double BucklingFitRSquared = 0.0;
  double BucklingCapacity = 0.0;      // fitted asymptote, then the limited capacity
  int32_t i_FirstUnstableTrial = 0;   // trial whose thrust exceeded the buckling load (0: none)
  double FirstUnstableThrust = 0.0;
};
TAVRI_SHARED_TABLE(Buckling_Trial_Results_Type, Buckling_Trial_Results);

struct Length_Study_Results_Type : No_Copy {
  Fixed_Table<int32_t, 1, Length_Study_Cases> i_NumLengthTrials;  // recorded trials per load case
  Fixed_Table<double, 1, Length_Trial_Capacity> TrialLength, TrialHeadY, TrialMaxMoment, TrialMaxShear;
};
TAVRI_SHARED_TABLE(Length_Study_Results_Type, Length_Study_Results);

}  // namespace tavri
