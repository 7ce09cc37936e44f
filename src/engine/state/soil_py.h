// State of the p-y pass: the dispatcher's words, the node range of the layer being processed and the
// scratch values the p-y criteria share for the depth being processed.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

struct PY_Dispatch_State_Type : No_Copy {
  int32_t i_Number_of_Rock_Layers = 0;  // rock-type layers met so far in the current top-down pass
  int32_t i_PY_Direction = 0;           // 1 positive, 2 negative; 0 before a criterion call
  int32_t i_Num_PY_Directions = 1;      // 2 only when p-y curves are printed for sloping ground
};
TAVRI_SHARED_TABLE(PY_Dispatch_State_Type, PY_Dispatch_State);

// First and last node (in output mode: output point) of the layer being processed.
struct Current_Layer_Nodes_Type : No_Copy {
  int32_t i_TopNodeCurLayer = 0;
  int32_t i_BottomNodeCurLayer = 0;
};
TAVRI_SHARED_TABLE(Current_Layer_Nodes_Type, Current_Layer_Nodes);

// Scratch values of the criteria, valid within one criterion call for the depth being processed.
// Only SoftClayJ keeps its value between calls (0.5 at the start of every run).
struct PY_Work_Values_Type : No_Copy {
  double PYDiameter = 0.0;          // pile width b at the current depth
  double PYCohesion = 0.0;          // undrained strength c (half qu for vuggy limestone)
  double PYAvgCohesion = 0.0;       // average strength of the stiff clay with free water
  double PYAvgUnitWeight = 0.0;     // average effective unit weight from the ground surface
  double PYFrictionAngle = 0.0;     // friction angle, radians (sand and cemented soil)
  double PYAlpha = 0.0;             // wedge angle alpha = phi/2
  double PYBeta = 0.0;              // wedge angle beta = 45 deg + phi/2
  double PYKa = 0.0;                // active earth pressure coefficient
  double PYKp = 0.0;                // passive earth pressure coefficient
  double PYK0 = 0.0;                // earth pressure coefficient at rest
  double PYSubgradeModulus = 0.0;   // subgrade modulus k at the depth
  double SoftClayJ = 0.5;           // J of the soft clay criterion
  double PYJFactor = 0.0;           // J used at the current depth
  double PYAPIFactor = 0.0;         // API sand scratch value
  double PYConeTipResistance = 0.0; // cone tip resistance at the current depth
  double PYInitialModulus = 0.0;    // initial modulus k*x of the sand and cemented-soil curves
};
TAVRI_SHARED_TABLE(PY_Work_Values_Type, PY_Work_Values);

}  // namespace tavri
