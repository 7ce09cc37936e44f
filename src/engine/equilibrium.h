// Equilibrium check of the converged nodal moments and shears, segment by segment.
#pragma once

#include <cstdint>

namespace tavri {

// Called by the results walk right after node i's moment and shear (i = 3..NumNodes), then once with
// i = NumNodes + 1 to check the last segment and write the verdict. `final_flag` is 1 on the calls of
// the walk. Reads: Output_Check_State, Node_Result_Scalars.MomentCur, Node_Arrays, Pile_End_Conditions,
// Pile_Mesh, Run_Options.IUNITS, Option_Flags. Writes: Output_Check_State; the verdict to the report
// (and a warning to the runtime message file).
void Verify_Output_Equilibrium(int32_t& i, int32_t& final_flag);

}  // namespace tavri
