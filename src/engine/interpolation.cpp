// Distributed lateral load at a node and the small interpolation routines shared by the solver and
// the p-y criteria.
#include <algorithm>
#include <cmath>

#include "engine/pile.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"

namespace tavri {

double fn_Position_Tolerance() { return 1e-9 * std::fabs(Pile_Geometry.PileLength); }

bool fn_Same_Position(double a, double b) { return std::fabs(a - b) <= fn_Position_Tolerance(); }

// Average of the load profile s over the tributary window [x - h/2, x + h/2] of node i at x, clipped
// to the pile; the head and tip nodes have half windows.
// Reads: Distributed_Load_Profiles (profile s), XNode, NumNodes, IncrementLength, PileLength.
// Writes: nothing. Raises: nothing.
// The load is the straight line between consecutive profile points and zero outside the profile;
// two points at one depth make a step, whose zero-length segment carries no load, so a window that
// starts or ends exactly at a step sees only the value on its own side. Each segment's overlap with
// the window is integrated exactly by the trapezoid rule. The end nodes are known by their numbers:
// a tip position that rounding had put off the pile length would otherwise get half its load.
double fn_Dist_Load_at_Node(int32_t i_Node, int32_t s) {
  const Distributed_Load_Profiles_Type& dl = Distributed_Load_Profiles;
  if (s < 0 || s > Load_Profile_Last) return 0.0;
  if (i_Node < 1 || i_Node > Node_Array_Capacity) return 0.0;
  const int32_t np = std::min(dl.i_NumDistLoadPoints[s], Dist_Load_Point_Capacity);
  if (np < 1) return 0.0;
  const double h = Pile_Mesh.IncrementLength;
  const double length = Pile_Geometry.PileLength;
  if (!(h > 0.0)) return 0.0;

  const double x = Node_Arrays.XNode[i_Node];
  const double za = std::max(0.0, x - 0.5 * h);
  const double zb = std::min(length, x + 0.5 * h);
  if (dl.DistLoadDepth(1, s) >= zb || dl.DistLoadDepth(np, s) < za) return 0.0;

  double force = 0.0;
  for (int32_t k = 1; k < np; ++k) {
    const double d1 = dl.DistLoadDepth(k, s), d2 = dl.DistLoadDepth(k + 1, s);
    if (!(d2 > d1)) continue;  // a step or a repeated point
    const double lo = std::max(za, d1), hi = std::min(zb, d2);
    if (!(hi > lo)) continue;
    const double q1 = dl.DistLoadIntensity(k, s), q2 = dl.DistLoadIntensity(k + 1, s);
    const double slope = (q2 - q1) / (d2 - d1);
    const double qlo = q1 + (lo - d1) * slope, qhi = q1 + (hi - d1) * slope;
    force += 0.5 * (qlo + qhi) * (hi - lo);
  }
  const bool end_node = i_Node == 1 || i_Node == Pile_Mesh.NumNodes;
  return end_node ? force / (0.5 * h) : force / h;
}

// The line through two points; a level line (y1 = y2) whatever the abscissae.
void Line_Slope_Intercept(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
  if (y1 == y2) {
    slope = 0.0;
    intercept = y1;
    return;
  }
  slope = (y2 - y1) / (x2 - x1);
  intercept = y2 - slope * x2;
}

// Chart value at r = a / b: the last value beyond the last abscissa, else linear on the first
// segment whose upper abscissa exceeds r (the first segment extended below the first abscissa).
double fn_Chart_Value(double a, double b, std::span<const double, 10> values, std::span<const double, 10> abscissae) {
  const double r = a / b;
  if (r > abscissae[9]) return values[9];
  std::size_t k = 1;  // zero-based upper point of the segment
  while (k < 9 && !(abscissae[k] > r)) ++k;
  return values[k - 1] + (r - abscissae[k - 1]) * (values[k] - values[k - 1]) / (abscissae[k] - abscissae[k - 1]);
}

}  // namespace tavri
