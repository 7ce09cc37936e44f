// Neutral-axis search of one curve point: the depth at which the axial force of all slices, at the
// point's curvature, equals the thrust of the curve.
//
// Newton steps with a central-difference slope find the depth quickly where the force varies smoothly
// with depth. The concrete laws are discontinuous (a tension zone that cracks drops out at once, crushed
// concrete falls to a residual stress), and at such a jump the difference slope is huge and the Newton
// step vanishes although the force does not balance. A depth is therefore accepted only when the force
// balances within the force tolerance; otherwise the root is bracketed by a scan of trial depths and
// found by bisection. Every loop is bounded.
#include <algorithm>
#include <cmath>

#include "section/section.h"

namespace tavri {

namespace {

constexpr int32_t Newton_Iteration_Limit = 1000;
constexpr int32_t Bisection_Limit = 200;
constexpr int32_t Scan_Half_Count = 200;       // trial depths on each side of the start of the bracket scan
constexpr double Scan_Step_Fraction = 1.0 / 50; // scan step as a fraction of the section depth
constexpr double Force_Balance_Tolerance = 1e-4;  // relative to the sum of |slice forces| and |thrust|

// Residual and its balance test at depth y; the slice state is left at y.
struct Trial {
  double y = 0.0, f = 0.0;
  bool balanced = false;
};

Trial Evaluate(double y, double P) {
  Trial t;
  t.y = y;
  t.f = fn_Axial_Force_Residual(y, P);
  const double scale = Section_Work.AbsSliceForceSum + std::fabs(P);
  t.balanced = std::fabs(t.f) <= Force_Balance_Tolerance * scale;
  return t;
}

// Brackets a root (force below the thrust on the left, above it on the right) by a scan of depths around
// y0 and bisects it. Returns true with the balanced depth in `result`.
bool Bracket_And_Bisect(double y0, double P, double step_tolerance, double& result) {
  const double D = Section_Work.rd_Depth;
  const double h = (D > 0.0 ? D : 1.0) * Scan_Step_Fraction;
  // Residuals at y0 + j h, j = -Scan_Half_Count..Scan_Half_Count; pick the sign change nearest y0.
  double f_at[2 * Scan_Half_Count + 1];
  for (int32_t j = -Scan_Half_Count; j <= Scan_Half_Count; ++j) {
    const Trial t = Evaluate(y0 + j * h, P);
    if (t.balanced) {
      result = t.y;
      return true;
    }
    f_at[j + Scan_Half_Count] = t.f;
  }
  int32_t pick = -1;
  int32_t best_distance = 1 << 30;
  for (int32_t i = 0; i < 2 * Scan_Half_Count; ++i) {
    if (f_at[i] < 0.0 && f_at[i + 1] > 0.0) {
      const int32_t distance = std::abs(i - Scan_Half_Count) + std::abs(i + 1 - Scan_Half_Count);
      if (distance < best_distance) {
        best_distance = distance;
        pick = i;
      }
    }
  }
  if (pick < 0) return false;
  double a = y0 + (pick - Scan_Half_Count) * h, b = a + h;
  Trial ta{a, f_at[pick], false}, tb{b, f_at[pick + 1], false};
  for (int32_t n = 0; n < Bisection_Limit; ++n) {
    const Trial tm = Evaluate(0.5 * (a + b), P);
    if (tm.balanced) {
      result = tm.y;
      return true;
    }
    if (tm.f < 0.0) {
      a = tm.y;
      ta = tm;
    } else {
      b = tm.y;
      tb = tm;
    }
    if (b - a <= 1e-3 * step_tolerance) break;  // a jump in the force: no depth balances the thrust here
  }
  return false;
}

}  // namespace

// N(y) - P for the current point's curvature.
[[nodiscard]] double fn_Axial_Force_Residual(double y, double P) {
  Compute_Axial_Thrust_Force(y);
  return Section_Work.TotalAxialForce - P;
}

// Finds the neutral-axis depth of point i_CurrentPoint of thrust k (depth below the compression face;
// a depth outside 0..D is valid: all slices then lie on one side of the axis).
// Reads: SectionThrustValues(k), rd_Depth, i_SectionUnitSystem, WorkCurvature (through the force).
// Writes: McNeutralAxis(k, p) and NeutralAxisDepth; the slice state of the accepted depth.
// Raises: status 216 directly, without a message, when no balanced depth is found.
void Find_Neutral_Axis(int32_t& i_CurrentThrust) {
  auto& w = Section_Work;
  const int32_t k = i_CurrentThrust, p = w.i_CurrentPoint;
  const double P = w.SectionThrustValues[k];
  const bool si = fn_Section_SI();
  const double dy = si ? 2.54e-9 : 1e-7;
  const double tolerance = si ? 2.54e-8 : 1e-6;

  double y = w.rd_Depth / 2.0;
  Trial best;
  bool have_best = false;
  bool accepted = false;
  double result = y;

  for (int32_t iteration = 1; iteration <= Newton_Iteration_Limit; ++iteration) {
    // Newton trials need only the total forces; the slice state is left to the accepted depth.
    Trial_Depths forces;
    Compute_Trial_Axial_Forces({y, y - dy, y + dy}, forces);
    const double f = forces[0] - P, f_minus = forces[1] - P, f_plus = forces[2] - P;
    const double slope = (f_plus - f_minus) * 0.5 / dy;
    if (!have_best || std::fabs(f) < std::fabs(best.f)) {
      best.y = y;
      best.f = f;
      have_best = true;
    }
    const double s = slope == 0.0 ? 1e-8 : f / (-slope);
    if (!std::isfinite(s)) break;
    if (std::fabs(s) > tolerance) {
      y += s;
      continue;
    }
    // The step is within the tolerance: accept only a depth at which the force balances.
    const Trial candidate = Evaluate(y + s, P);
    if (candidate.balanced) {
      result = candidate.y;
      accepted = true;
    }
    if (!accepted && std::fabs(candidate.f) < std::fabs(best.f)) best = candidate;
    break;
  }

  if (!accepted) accepted = Bracket_And_Bisect(best.y, P, tolerance, result);
  if (!accepted) {
    w.NeutralAxisDepth = best.y;
    Run_Status.ErrorStatus = 216;
    return;
  }
  // Leave the slice strains, stresses and forces of the accepted depth for the moment.
  if (w.NeutralAxisDepth != result) Compute_Axial_Thrust_Force(result);
  Moment_Curvature_Work.McNeutralAxis(k, p) = result;
  w.NeutralAxisDepth = result;
}

}  // namespace tavri
