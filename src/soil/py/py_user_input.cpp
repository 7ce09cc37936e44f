// User-input p-y curves: a curve at the top and one at the bottom of the layer, interpolated in
// resistance at equal deflection for the depths in between.
#include "soil/py/py_curve_shapes.h"

namespace tavri {

double fn_User_Curve_p(std::span<const double> ys, std::span<const double> ps, double y) {
  const std::size_t n = ys.size() < ps.size() ? ys.size() : ps.size();
  if (n == 0) return 0.0;
  if (y == ys[0] || n == 1) return ps[0];
  if (y > ys[n - 1]) return ps[n - 1];  // flat beyond the last point
  // Below a first point that is not at zero deflection the resistance follows the line from the
  // origin to the first point.
  if (y < ys[0]) return ys[0] > 0.0 ? ps[0] * y / ys[0] : ps[0];
  for (std::size_t k = 1; k + 1 < n; ++k)
    if (ys[k - 1] < y && y <= ys[k]) return ps[k - 1] + (ps[k] - ps[k - 1]) * (y - ys[k - 1]) / (ys[k] - ys[k - 1]);
  const double dy = ys[n - 1] - ys[n - 2];
  if (dy <= 0.0) return ps[n - 1];
  return ps[n - 2] + (ps[n - 1] - ps[n - 2]) * (y - ys[n - 2]) / dy;
}

}  // namespace tavri
