// The section phase entry: moment-curvature and EI tables of one pile section.
#pragma once

namespace tavri {

// Works on the pile section Run_Status.i_CurrentSection: its report blocks and plot records and its
// moment-curvature and EI tables for every axial thrust value. Errors set ErrorStatus.
void Process_Section_EI();

}  // namespace tavri
