// Entry points of the special analyses not built yet: they compute nothing and write nothing, so a
// run that asks for them carries no result of theirs.
#include "analyses/analyses.h"

namespace tavri {

void Run_Pile_Head_Stiffness_Cases() {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Compute_Pushover() {}
void Compute_Pile_Buckling() {}
void Compute_Ytop_vs_Pile_Length(int32_t& /*i_LoadCase*/) {}

}  // namespace tavri
