// Echo sections of the pile structural properties and of the soil layers. They write nothing yet:
// the echo driver calls them in their place in the report so that the order of the report is fixed.
#include "report/report_internal.h"

namespace tavri {

void Write_Pile_Structural_Properties() {}


}  // namespace tavri
