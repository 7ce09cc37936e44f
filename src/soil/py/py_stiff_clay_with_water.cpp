// Stiff clay below free water: static and cyclic p-y curves after Reese, Cox and Koop.
//
// The ultimate resistance is the smaller of a wedge value (2 ca b + gamma b z + 2.83 ca z, with the
// average strength ca above the depth) and a flow-around value 11 c b. The static curve is a square
// root parabola softened beyond As y50 and falling linearly to a residual; the cyclic curve is a
// 2.5-power lens around 0.45 yp that decays to its own residual. Both are bounded by the initial
// line k x_g y.
#include <algorithm>
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

namespace tavri {

namespace {

// Strength bounds 1000, 2000 and 4000 psf in internal units (psi, kPa).
constexpr double Bounds_USCS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double Bounds_SI[3] = {47.88025898033334, 95.76051796066668, 191.52103592133335};

// Row 0..3 of a strength table with lower bounds inclusive; -1 when no row applies.
int Strength_Row(double c, int32_t iunits) {
  const double* bounds = iunits == i_Units_USCS ? Bounds_USCS : iunits == i_Units_SI ? Bounds_SI : nullptr;
  if (!bounds || std::isnan(c)) return -1;
  if (c < bounds[0]) return 0;
  if (c < bounds[1]) return 1;
  if (c < bounds[2]) return 2;
  return 3;
}

}  // namespace

double fn_As_Stiff_Clay_Static(double r) {
  if (r > 3.3) return 0.6;
  return std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}

double fn_Ac_Stiff_Clay_Cyclic(double r) {
  if (r > 1.5) return 0.3;
  return std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

double fn_Stiff_Clay_Water_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given) {
  static constexpr double Static_USCS[4] = {250.0, 500.0, 1000.0, 2000.0};
  static constexpr double Cyclic_USCS[4] = {100.0, 200.0, 400.0, 800.0};
  static constexpr double Static_SI[4] = {67861.775, 135723.55, 271447.1, 542894.2};
  static constexpr double Cyclic_SI[4] = {27144.71, 54289.42, 108578.84, 217157.68};
  const int row = Strength_Row(c, iunits);
  if (row < 0) return k_given;
  if (iunits == i_Units_USCS) return b_Cyclic ? Cyclic_USCS[row] : Static_USCS[row];
  return b_Cyclic ? Cyclic_SI[row] : Static_SI[row];
}

double fn_Stiff_Clay_Water_Default_E50(double c, int32_t iunits, double e50_given) {
  static constexpr double E50[4] = {0.011, 0.007, 0.005, 0.004};
  const int row = Strength_Row(c, iunits);
  return row < 0 ? e50_given : E50[row];
}

double fn_Stiff_Clay_Slope_Factor(double s, double theta, double sqrt_half) {
  const double t = std::fabs(theta);
  const double f_up = 1.0 / (1.0 + std::tan(t));
  const double f_down = sqrt_half * std::cos(t) / std::cos(t + 0.7853981633974483);
  // A deflection of the same sign as the slope moves the wedge down-slope (smaller wedge); a sign
  // within 1e-20 of zero counts as negative.
  const bool positive_s = s > 1e-20;
  const bool positive_theta = theta > 1e-20;
  return positive_s == positive_theta ? f_up : f_down;
}

Stiff_Clay_Water_Curve fn_Stiff_Clay_Water_Curve(double c, double ca, double gamma, double b, double z, double x_g,
                                                 double eps50, double k, double factor, bool b_Cyclic) {
  Stiff_Clay_Water_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.y50 = eps50 * b;
  s.As = fn_As_Stiff_Clay_Static(z / b);
  s.Ac = fn_Ac_Stiff_Clay_Cyclic(z / b);
  s.pct = (2.0 * ca * b + gamma * b * z + 2.83 * ca * z) * factor;
  s.pcd = 11.0 * c * b;
  s.pc = std::min(s.pct, s.pcd);
  s.Es_i = k * x_g;
  s.yp = 4.1 * s.As * s.y50;
  return s;
}

double fn_Stiff_Clay_Water_Residual(const Stiff_Clay_Water_Curve& s) {
  if (s.b_Cyclic) return 0.936 * s.Ac * s.pc - 0.102 * s.pc * s.yp / s.y50;
  return 0.5 * s.pc * std::sqrt(6.0 * s.As) - 0.411 * s.pc - 0.75 * s.As * s.pc;
}

double fn_Stiff_Clay_Water_p(const Stiff_Clay_Water_Curve& s, double y) {
  const double pc = s.pc, y50 = s.y50;
  double p;
  if (!s.b_Cyclic) {
    const double ya = s.As * y50;
    if (y <= ya) {
      p = 0.5 * pc * std::sqrt(y / y50);
    } else if (y <= 6.0 * ya) {
      p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1.0, 1.25);
    } else if (y <= 18.0 * ya) {
      p = 0.5 * pc * std::sqrt(6.0 * s.As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
    } else {
      p = fn_Stiff_Clay_Water_Residual(s);
    }
  } else {
    const double yp = s.yp;
    if (y <= 0.6 * yp) {
      p = s.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      p = 0.936 * s.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      p = fn_Stiff_Clay_Water_Residual(s);
    }
  }
  return std::min(p, s.Es_i * y);
}

}  // namespace tavri
