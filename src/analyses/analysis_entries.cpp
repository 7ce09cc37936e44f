// Entry points of the special analyses not built yet: they compute nothing and write nothing, so a
// run that asks for them carries no result of theirs.
#include "analyses/analyses.h"

namespace tavri {

void Compute_LRFD_Factored_Loads() {}
void Compute_LRFD_Distributed_Loads() {}
double fn_Factored_Dist_Load_at_Node(int32_t& /*i_Node*/, int32_t& /*i_Combination*/) { return 0.0; }
void Run_Pile_Head_Stiffness_Cases() {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Compute_Pushover() {}
void Compute_Pile_Buckling() {}
void Compute_Ytop_vs_Pile_Length(int32_t& /*i_LoadCase*/) {}

}  // namespace tavri
