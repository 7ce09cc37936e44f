// Report section and plot records of the pushover analysis.
#pragma once

#include <cstdint>

namespace tavri {

// "Line 16po": the planned pinned-head and fixed-head step counts and the fixity code.
void Write_Pushover_Plot_Counts();
// "Line 9po" and one "Line 10po" record per node of converged step k.
void Write_Pushover_Plot_Profile(int32_t& k);
// The report section "Results of Push-over Analysis" with plot Lines 16, 17 and 17a.
void Write_Pushover_Results();

// Results and hinge marks of converged step k of series 1 or 2.
void Track_Pushover_Hinges(int32_t& k, int32_t& series);

}  // namespace tavri
