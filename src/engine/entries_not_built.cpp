// Entries of the soil model that the run sequence and the load-case loop call, held here until the
// soil model defines them. Each computes nothing: until then no side-resistance moment, soil movement
// or layering correction enters a run and no p-y curve is printed at given depths. Whoever builds one
// of these routines deletes its line here.
#include "engine/run_deps.h"

namespace tavri {

void Compute_Side_Resistance_Moments() {}
void Compute_Soil_Movement_at_Nodes(int32_t, int32_t) {}
void Compute_Layering_Corrections() {}
void Compute_PY_Output_Depths(int32_t) {}

}  // namespace tavri
