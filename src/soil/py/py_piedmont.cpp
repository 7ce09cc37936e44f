// Piedmont residual soil: initial modulus from one field test, linear start, logarithmic middle
// branch and a constant ultimate resistance from 0.0375 b on.
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

namespace tavri {

double fn_Piedmont_Modulus(int32_t test_code, double v, int32_t iunits) {
  const bool si = iunits == i_Units_SI;
  switch (test_code) {
    case 1: return si ? 151.684660449696 * v / 0.0254 : 22.0 * v;
    case 2: return si ? 0.813581360593824 * v / 0.0254 : 0.813581360593824 * v;
    case 3: return si ? (v / 6.894757293168) * 0.52400155404 / 0.0254 : 0.076 * v;
    case 4: return si ? (v / 6.894757293168) * 1.6202679631499999 / 0.0254 : 0.235 * v;
    default: return 0.0;
  }
}

double fn_Piedmont_p(double E, double b, double y) {
  if (y < 0.001 * b) return E * b * y;
  if (y < 0.0375 * b) return E * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
  return 0.00811202840151955 * E * b * b;
}

}  // namespace tavri
