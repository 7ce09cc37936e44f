// The shared tables and the routines of the other subsystems that the run sequence and the load-case
// loop read and call.
#pragma once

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
#include "engine/state/analysis_controls.h"
#include "input/input.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"
