// Weak rock after Reese (1997): an initial line of modulus kir Eir up to Y_A, then the quarter-power
// law (Pu/2)(y/Yrm)^0.25 up to Pu, reached at 16 Yrm.
#include <algorithm>
#include <cmath>

#include "soil/py/py_curve_shapes.h"

namespace tavri {

Weak_Rock_Curve fn_Weak_Rock_Curve(double qu, double RQD, double Eir, double krm, double Xr, double b) {
  Weak_Rock_Curve s;
  s.Alpha_r = 1.0 - 0.006666666667 * RQD;
  if (Xr <= 3.0 * b) {
    s.kir = 100.0 + 400.0 * Xr / (3.0 * b);
    s.Pu = qu * s.Alpha_r * b * (1.0 + 1.4 * Xr / b);
  } else {
    s.kir = 500.0;
    s.Pu = 5.2 * s.Alpha_r * qu * b;
  }
  s.Mir = s.kir * Eir;
  s.Yrm = b * krm;
  s.Y_A = std::pow(s.Pu / (2.0 * std::pow(s.Yrm, 0.25) * s.Mir), 1.333);
  return s;
}

double fn_Weak_Rock_p(const Weak_Rock_Curve& s, double y) {
  if (y < s.Y_A) return s.Mir * y;
  return std::min(s.Pu, 0.5 * s.Pu * std::pow(y / s.Yrm, 0.25));
}

}  // namespace tavri
