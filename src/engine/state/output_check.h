// Sliding window and running maxima of the equilibrium check of a converged load case.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

struct Output_Check_State_Type : No_Copy {
  double CheckMPrev1 = 0.0;     // moment at the node before the current one
  double CheckMPrev2 = 0.0;     // moment two nodes before the current one
  double CheckdMdx = 0.0;       // (M(i) - M(i-2)) / 2h: moment slope at node i-1
  double CheckdMdxPrev = 0.0;   // the same one node earlier
  double CheckSlope = 0.0;      // (y(i) - y(i-2)) / 2h: pile slope at node i-1
  double CheckSlopePrev = 0.0;  // the same one node earlier
  double MaxForceImbalance = 0.0;    // signed, largest magnitude
  double MaxMomentImbalance = 0.0;   // signed, largest magnitude
  int32_t i_NodeMaxMomentImbalance = 0;
  int32_t i_NodeMaxForceImbalance = 0;
};
TAVRI_SHARED_TABLE(Output_Check_State_Type, Output_Check_State);

}  // namespace tavri
