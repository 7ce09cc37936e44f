// p-y criteria that this engine does not compute yet: each stops the run with an internal error that
// names the criterion, so that no layer is ever left without soil resistance silently. When a
// criterion is built, delete its line here.
#include <string>
#include <string_view>

#include "engine/status.h"
#include "soil/py/py.h"

namespace tavri {

namespace {
void Criterion_Not_Available(std::string_view name, int32_t i_Layer) {
  Write_Message_Lines({"", "", "**** Runtime Error No. 999 ****", "",
                       "Problem:  The p-y criterion " + std::string(name) + " of soil layer " +
                           std::to_string(i_Layer) + " cannot be computed by this version of the engine.",
                       "Solution:  Choose another p-y criterion for the layer."});
  Set_Error_Status("RUN00999", 999);
}
}  // namespace

void Compute_PY_Cemented_Silt(int32_t& i_Layer) { Criterion_Not_Available("Cem Silt", i_Layer); }
void Compute_PY_Massive_Rock(int32_t& i_Layer) { Criterion_Not_Available("MassRock", i_Layer); }

}  // namespace tavri
