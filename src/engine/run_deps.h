// The shared tables and the routines of the other subsystems that the run sequence and the load-case
// loop read and call.
#pragma once

#include <cstdint>

#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/case_maxima.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/state/special_controls.h"
#include "input/input.h"
#include "soil/py/py.h"
#include "soil/soil.h"

namespace tavri {

// Soil model entries called by the run sequence and the load-case loop.
void Compute_Side_Resistance_Moments();
void Compute_Soil_Movement_at_Nodes(int32_t Num_Nodes, int32_t i_Profile);
void Compute_Layering_Corrections();
void Compute_PY_Output_Depths(int32_t i_Mode);

}  // namespace tavri
