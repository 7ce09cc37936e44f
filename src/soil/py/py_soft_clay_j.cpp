// Soft clay with a J factor from the soil profile: Matlock's static and cyclic p-y curves.
//
// The ultimate resistance per unit length is min(Np, 9) c b with Np = 3 + gamma z / c + J z / b;
// the curve is the cube-root law 0.5 pu (y/y50)^(1/3). Static loading reaches pu at 8 y50. Cyclic
// loading holds 0.72 pu beyond 3 y50 below the transition depth x_r and falls linearly to a reduced
// value by 15 y50 above it.
#include <algorithm>
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

namespace tavri {

double fn_Soft_Clay_Default_E50(double c, int32_t iunits) {
  // Bounds 500, 1000 and 4000 psf; 1000 to 2000 psf and 2000 to 4000 psf share 0.005.
  double b1, b2, b4;
  if (iunits == i_Units_USCS) {
    b1 = 3.4722222222222223, b2 = 6.944444444444445, b4 = 27.77777777777778;
  } else if (iunits == i_Units_SI) {
    b1 = 23.94012949016667, b2 = 47.88025898033334, b4 = 191.52103592133335;
  } else {
    return -1.0;
  }
  if (std::isnan(c)) return -1.0;
  if (c < b1) return 0.02;
  if (c < b2) return 0.01;
  if (c < b4) return 0.005;
  return 0.004;
}

double fn_Soft_Clay_Slope_Factor(double s, double theta) {
  const double t = std::fabs(theta);
  const double f_up = 1.0 / (1.0 + std::tan(t));
  const double f_down = 0.70710678119 * std::cos(t) / std::cos(t + 0.7853981633974483);
  const double positive_y = theta > 1e-20 ? f_up : f_down;
  const double negative_y = theta > 1e-20 ? f_down : f_up;
  if (s > 1e-20) return positive_y;
  if (s < -1e-20) return negative_y;
  return 1.0;
}

Soft_Clay_Curve fn_Soft_Clay_Curve(double c, double gamma, double b, double z, double eps50, double J, double factor,
                                   bool b_Cyclic, int32_t iunits) {
  Soft_Clay_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.z = z;
  s.y50 = 2.5 * eps50 * b;
  s.x_r = std::max(2.5 * b, 6.0 * c * b / (c * J + b * gamma));
  s.Np_flat = 3.0 + gamma * z / c + J * z / b;
  s.Np = s.Np_flat * factor;
  // A non-number Np (c = 0 at the ground surface) fails the test and takes the cap.
  s.pu = (s.Np < 9.0 ? s.Np : 9.0) * c * b;
  s.pc = 0.7211247851537042 * s.pu;
  s.pr = std::min(s.pc, s.pc * z / s.x_r);
  s.Es_lim = 0.010772173450159421 * s.pu / (3e-5 * s.y50);
  if (iunits == i_Units_SI) s.Es_lim *= 0.1751268;
  return s;
}

double fn_Soft_Clay_p(const Soft_Clay_Curve& s, double y) {
  const double y50 = s.y50;
  if (y < 1e-5 * y50) return y * s.Es_lim;
  if (y <= 3.0 * y50) return 0.5 * s.pu * std::cbrt(y / y50);
  if (!s.b_Cyclic) return y <= 8.0 * y50 ? 0.5 * s.pu * std::cbrt(y / y50) : s.pu;
  if (s.z >= s.x_r) return s.pc;
  if (y <= 15.0 * y50) return s.pc + (y - 3.0 * y50) * (s.pr - s.pc) / (12.0 * y50);
  return s.pr;
}

}  // namespace tavri
