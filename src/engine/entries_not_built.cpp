// Entries of the soil model and of the EI update that the run sequence and the load-case loop call,
// held here until their own subsystems define them. Each computes nothing: without them the soil
// moduli keep their starting values and the bending stiffness stays at the section values. Whoever
// builds one of these routines deletes its line here.
#include "engine/run_deps.h"

namespace tavri {

void Compute_Side_Resistance_Moments() {}
void Compute_Soil_Movement_at_Nodes(int32_t, int32_t) {}
void Compute_Layering_Corrections() {}
void Compute_PY_Output_Depths(int32_t) {}
void Compute_PY_All_Layers(int32_t) {}
void Compute_PY_Vuggy_Limestone(int32_t&) {}
void Compute_PY_Massive_Rock(int32_t&) {}
void Update_Nodal_EI(int32_t, double) {}
void Save_Previous_EI() {}
void Damp_EI_Iteration(int32_t, int32_t&, double) {}
void Compute_Node_Moment_Shear(int32_t) {}

}  // namespace tavri
