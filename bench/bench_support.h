// Helpers of the benchmarks: a private run directory and a call of the engine on an input text.
#pragma once

#include <cstdint>
#include <string>

namespace tavri_bench {

// Reads a text file whole ("" when it cannot be read).
std::string Read_Text(const std::string& path);

// Writes `input` and NAMES.DAT into a private directory (made once per process) and returns it.
const std::string& Prepare_Run_Dir(const std::string& input);

// One call of the engine in the run directory prepared last; returns its code.
int32_t Call_Engine();

// The soft clay example with one load case and the given number of pile increments.
std::string Soft_Clay_Input(int increments);

}  // namespace tavri_bench
