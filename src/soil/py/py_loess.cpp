// Loess: a hyperbolic p-y curve from the cone tip resistance, reduced for up to 10 load cycles.
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

namespace tavri {

Loess_Curve fn_Loess_Curve(double qc, double x_along, double b, double N, int32_t iunits) {
  Loess_Curve s;
  s.yr = iunits == i_Units_SI ? 0.0029718 : 0.117;
  // Near the pile head the cone resistance is scaled from one half at the head to full at 2 b.
  s.qc_adj = x_along < 2.0 * b ? qc * (0.5 + 0.5 * x_along / (2.0 * b)) : qc;
  s.pu0 = 0.409 * s.qc_adj;
  s.pu = b * s.pu0 / (1.0 + 0.24 * std::log10(std::fabs(N)));
  s.Ei = s.pu / s.yr;
  return s;
}

double fn_Loess_p(const Loess_Curve& s, double y) {
  const double r = y / s.yr;
  return s.Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

}  // namespace tavri
