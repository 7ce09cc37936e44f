// Closed-form fits of the Reese sand coefficients A and B over the depth ratio z/b, used where the
// ultimate resistance of a sand layer is integrated over depth.
#include "soil/py/py.h"

namespace tavri {

// A and B at depth x below the ground surface for pile width b. b_Cyclic: 0 static, low bit set
// cyclic; any other value leaves A and B as they are. Below z/b = 4.5 the deep constants hold.
void Compute_Reese_Sand_AB(double x, double b, int32_t b_Cyclic, double& A, double& B) {
  const double r = x / b;
  if (b_Cyclic == 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
    B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
  } else if ((b_Cyclic & 1) != 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.55;
      return;
    }
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
  }
}

}  // namespace tavri
