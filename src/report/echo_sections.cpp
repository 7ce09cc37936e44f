// Echo sections of the structural properties, the loads, the pile-tip curves, the buckling controls,
// the p-y output depths and the soil layers. They write nothing yet: the echo driver calls them in
// their place in the report so that the order of the report is fixed.
#include "report/report_internal.h"

namespace tavri {

void Write_Pile_Structural_Properties() {}
void Write_Buckling_Control_Data() {}
void Write_Distributed_Lateral_Loads() {}
void Write_Pile_Head_Loading() {}
void Write_Tip_Shear_Resistance_Curve() {}
void Write_Tip_Moment_Resistance_Curve() {}
void Write_PY_Output_Depths() {}
void Write_Soil_Layer_Properties() {}

}  // namespace tavri
