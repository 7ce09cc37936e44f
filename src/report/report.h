// Report routines called by the analysis control and the soil model.
#pragma once

#include <cstdint>
#include <string>

namespace tavri {

// Title page and echo of every input block, in the units of the input file.
void Write_Input_Data_Echo();
// Results of one load case of the load-case loop (also of a case that failed or was not analysed).
void Write_Load_Case_Results(int32_t& i_LoadCase, int32_t& i_Iterations, bool& b_Converged, bool& b_Analysed);
// Summary of pile-head responses after the load-case loop (and the LRFD tables).
void Write_Pile_Head_Response_Summary();
// Summary of the recorded warnings at the end of the run.
void Write_Warning_Summary();
// Column heading of a printed p-y curve.
void Write_PY_Table_Heading(int32_t iunits);
// One row of a printed p-y curve (y and p already multiplied by the y- and p-multipliers).
void Write_PY_Table_Row(double y, double p);
// A 12-character cell of a p-y table, its format chosen by the magnitude of the value.
[[nodiscard]] std::string fn_Format_PY_Cell(double v, char decimal = '.');

}  // namespace tavri
