// The soil model entry that prints p-y curves at given depths, held here until the soil model defines
// it. It computes and prints nothing. Whoever builds it deletes its line here.
#include "engine/run_deps.h"

namespace tavri {

void Compute_PY_Output_Depths(int32_t) {}

}  // namespace tavri
