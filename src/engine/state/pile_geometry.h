// Overall geometry of the pile: its length, the ground surface and the inclinations.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

struct Pile_Geometry_Type : No_Copy {
  double PileLength = 0.0;            // sum of the section lengths (ft or m; inches after the US conversion)
  double GroundSlopeAngle = 0.0;      // ground slope, radians
  double BatterAngle = 0.0;           // pile batter, radians
  double EffSlopeAngle = 0.0;         // effective slope angle seen by the p-y criteria, radians
  double XGroundSurface = 0.0;        // depth of the ground surface below the pile head
  int32_t NumberPileIncrements = 0;   // number of pile increments of the mesh
};
TAVRI_SHARED_TABLE(Pile_Geometry_Type, Pile_Geometry);

}  // namespace tavri
