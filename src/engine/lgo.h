// The run entry: one call is one run.
#pragma once

#include <cstdint>

namespace tavri {

inline constexpr int32_t LGO_Interface_Version = 11008;

// Wall-clock time at the end of the section phase (the start of the call until that phase ends).
inline double Section_Phase_End_Time = 0.0;

// The body of the exported entry LGO(interface version, decimal selector, third value).
int32_t Run_LGO(int32_t interface_version, int32_t decimal_selector, int32_t third_value);

// The phases of a run between the opening of the run files and the end of the run.
void Run_Sequence();
// The phases after the input data are read: from the unit labels to the special analyses.
void Run_Phases_After_Input();

}  // namespace tavri
