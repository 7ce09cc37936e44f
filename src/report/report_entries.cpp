// Entry points of the report that the run sequence calls. The echo, the case tables and the summaries
// write their blocks here as their parts of the report are built.
#include "engine/state/run_status.h"
#include "report/report.h"

namespace tavri {

void Write_Load_Case_Results(int32_t& /*i_LoadCase*/, int32_t& /*i_Iterations*/, bool& /*b_Converged*/,
                             bool& /*b_Analysed*/) {}

void Write_Pile_Head_Response_Summary() {}

}  // namespace tavri
