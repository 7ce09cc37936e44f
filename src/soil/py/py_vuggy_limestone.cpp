// Vuggy limestone (strong rock): a stiff initial line, a softer line up to b su, then a residual.
#include "soil/py/py_curve_shapes.h"

namespace tavri {

Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double gamma, double x_g) {
  Vuggy_Limestone_Curve s;
  s.su = 0.5 * qu;
  s.E1 = 2000.0 * s.su;
  s.y1 = 0.0004 * b;
  s.p1 = 0.8 * b * s.su;
  s.y2 = s.y1 + (b * s.su - s.p1) / (100.0 * s.su);
  s.pr = 0.5 * gamma * b * x_g;
  return s;
}

double fn_Vuggy_Limestone_p(const Vuggy_Limestone_Curve& s, double y) {
  if (y < s.y1) return s.E1 * y;
  // With su = 0 the failure deflection is not a number and every deflection beyond y1 is residual.
  if (y <= s.y2) return s.p1 + 100.0 * s.su * (y - s.y1);
  return s.pr;
}

}  // namespace tavri
