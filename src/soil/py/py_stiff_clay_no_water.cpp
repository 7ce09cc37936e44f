// Stiff clay above the water table: static and cyclic p-y curves after Welch and Reese.
//
// The ultimate resistance is the smaller of the wedge value 3 c b + gamma b z + 0.5 c z and the
// flow-around value 9 c b. The curve is the quarter-power law 0.5 pu (y/y50)^0.25, which reaches pu
// at 16 y50; cyclic loading stretches the deflection by 1 + 0.6 log10 N.
#include <algorithm>
#include <cmath>

#include "engine/state/codes.h"
#include "soil/py/py_curve_shapes.h"

namespace tavri {

namespace {

// Strength bounds 1000, 2000 and 4000 psf in internal units (psi, kPa) of the dry stiff clays.
constexpr double Bounds_USCS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double Bounds_SI[3] = {47.88025694, 95.76051388, 191.5210278};

int Strength_Row(double c, int32_t iunits) {
  const double* bounds = iunits == i_Units_USCS ? Bounds_USCS : iunits == i_Units_SI ? Bounds_SI : nullptr;
  if (!bounds || std::isnan(c)) return -1;
  if (c < bounds[0]) return 0;
  if (c < bounds[1]) return 1;
  if (c < bounds[2]) return 2;
  return 3;
}

}  // namespace

double fn_Stiff_Clay_Dry_Default_E50(double c, int32_t iunits, double e50_given) {
  static constexpr double E50[4] = {0.011, 0.007, 0.005, 0.004};
  const int row = Strength_Row(c, iunits);
  return row < 0 ? e50_given : E50[row];
}

double fn_Stiff_Clay_Dry_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given) {
  static constexpr double Static_USCS[4] = {250.0, 500.0, 1000.0, 2000.0};
  static constexpr double Cyclic_USCS[4] = {100.0, 200.0, 400.0, 800.0};
  static constexpr double Static_SI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
  static constexpr double Cyclic_SI[4] = {27144.71, 54289.4, 108578.9, 217157.7};
  const int row = Strength_Row(c, iunits);
  if (row < 0) return k_given;
  if (iunits == i_Units_USCS) return b_Cyclic ? Cyclic_USCS[row] : Static_USCS[row];
  return b_Cyclic ? Cyclic_SI[row] : Static_SI[row];
}

Stiff_Clay_Dry_Curve fn_Stiff_Clay_Dry_Curve(double c, double gamma, double b, double z, double eps50, double factor,
                                             bool b_Cyclic, double N) {
  Stiff_Clay_Dry_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.y50 = 2.5 * eps50 * b;
  s.pct = (3.0 * c * b + gamma * b * z + 0.5 * c * z) * factor;
  s.pcd = 9.0 * c * b;
  s.pu = std::min(s.pct, s.pcd);
  s.log_N = b_Cyclic ? std::log10(N) : 0.0;
  return s;
}

double fn_Stiff_Clay_Dry_Y_Last(const Stiff_Clay_Dry_Curve& s) { return s.y50 * (16.0 + 9.6 * s.log_N); }

double fn_Stiff_Clay_Dry_p(const Stiff_Clay_Dry_Curve& s, double y) {
  double p;
  if (!s.b_Cyclic) {
    p = y > 16.0 * s.y50 ? s.pu : 0.5 * s.pu * std::pow(y / s.y50, 0.25);
    // Beyond 16 y50 the resistance is pu without the initial line.
    if (y > 16.0 * s.y50) return p;
  } else {
    p = std::min(s.pu, 0.5 * s.pu * std::pow(y / (s.y50 * (1.0 + 0.6 * s.log_N)), 0.25));
  }
  if (s.b_Initial_Line) p = std::min(p, s.Es_i * y);
  return p;
}

}  // namespace tavri
