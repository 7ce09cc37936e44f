// Entry points of the load combinations and special analyses that the run sequence and the load-case
// loop call.
#pragma once

#include <cstdint>

#include "engine/state/lrfd_results.h"
#include "engine/state/analysis_results.h"

namespace tavri {

// Factored pile-head loads of every LRFD combination and the thrust list they give (from the echo).
void Compute_LRFD_Factored_Loads();
// Distributed lateral load of every LRFD load type at the nodes of the current mesh.
void Compute_LRFD_Distributed_Loads();
// Factored distributed lateral load per unit length at a node for a combination.
[[nodiscard]] double fn_Factored_Dist_Load_at_Node(int32_t& i_Node, int32_t& i_Combination);
// Stiffness runs through the slots of load case 1, then the pile-head stiffness matrix.
void Run_Pile_Head_Stiffness_Cases();
void Compute_Pile_Head_Stiffness_Matrix();
void Compute_Pushover();
void Compute_Pile_Buckling();
// Pile-head deflection versus pile length for a converged load case.
void Compute_Ytop_vs_Pile_Length(int32_t& i_LoadCase);

}  // namespace tavri
