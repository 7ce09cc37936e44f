// The shared tables and the routines of the other subsystems that the run sequence and the load-case
// loop read and call.
#pragma once

#include "engine/pending/pending_deps.h"
