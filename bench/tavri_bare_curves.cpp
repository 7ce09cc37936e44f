// tavri_bare_curves: the moment-curvature curves of bench/shaft_100_thrusts.lp as a whole process with
// the bare slice loop (bare_slice_loop.h): a 36 in circular shaft, f'c 4 ksi, 12 bars of 1.0 sq in
// (1.128 in) with fy 60 ksi and Es 29000 ksi on a circle of 14.5 in radius, 100 slices, 100 axial
// thrusts from -700 to 3309.5 kips. It links nothing of the engine: the slices, materials and curve
// points are formed here by the engine's rules, in plain code. Writes the number of curves and points
// and the sum of all point moments (in-kips) to stdout, so that a run can be checked against the
// plot file of tavri-run (records "Line 5acd").
//
// The curvature points follow the engine's stepping rule rather than being read from a plot file: the
// process then holds the same work as the engine's curve loop (the point count of each curve is decided
// by the same stop tests) and no file parsing that tavri-run does not do.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "bare_slice_loop.h"

namespace {

using tavri_bare::Bare_Section;
using tavri_bare::N;

constexpr double Pi = 3.141592653589793;
constexpr double Diameter = 36.0;            // in
constexpr double Concrete_Strength = 4.0;    // ksi
constexpr double Bar_Yield_Stress = 60.0;    // ksi
constexpr double Bar_Modulus = 29000.0;      // ksi
constexpr int Num_Bars = 12;
constexpr double Bar_Diameter = 1.128;       // in
constexpr double Bar_Area = 1.0;             // sq in
constexpr double Bar_Cover = 2.936;          // in, to the bar surface: centres on a 14.5 in radius
constexpr int Num_Thrusts = 100;
constexpr double First_Thrust = -700.0;      // kips
constexpr double Thrust_Step = 40.5;         // kips
constexpr int Max_Points = 150;              // points of a curve at most
constexpr double Crushing_Strain = 0.0038;   // end of an unconfined concrete curve

// Area of the part of a circle within `height` below its top.
double Segment_Area(double diameter, double height) {
  double b = 1.0 - height / (diameter / 2.0);
  if (std::fabs(b) > 1.0) b = b > 0.0 ? 1.0 : -1.0;
  double theta = Pi / 2.0;
  if (std::fabs(b) >= 1e-12) {
    theta = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
    if (b < 0.0) theta += Pi;
  }
  return diameter * diameter / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

// Slice k (1-based) with level(k-1) >= y > level(k); N when none holds y.
int Slice_Of(const double* level, double y) {
  for (int k = 1; k <= N; ++k)
    if (level[k - 1] >= y && y > level[k]) return k;
  return N;
}

// Slices of the shaft: the circle spread by cumulative segment areas, each bar spread as a circle of
// its own area between the levels of its top and bottom and taken out of the concrete.
void Set_Up_Section(Bare_Section& s) {
  const double t = Diameter / N;
  double level[N + 1];
  for (int i = 0; i <= N; ++i) level[i] = Diameter / 2 - i * t;
  double previous = 0.0;
  for (int k = 1; k <= N; ++k) {
    const double cum = Segment_Area(Diameter, k * t);
    s.conc_area[k - 1] = cum - previous;
    previous = cum;
  }
  s.mid[0] = Diameter / (2.0 * N);
  for (int i = 1; i < N; ++i) s.mid[i] = s.mid[i - 1] + Diameter / N;

  const double R = (Diameter - Bar_Diameter) / 2.0 - Bar_Cover;
  const double de = std::sqrt(4.0 * Bar_Area / Pi);
  for (int b = 1; b <= Num_Bars; ++b) {
    const double y = R * std::sin((b - 1) * (2.0 * std::numbers::pi / Num_Bars));
    const double top = y + Bar_Diameter / 2, bottom = top - Bar_Diameter;
    const int first = top > level[0] ? 1 : Slice_Of(level, top);
    const int last = std::max(first, Slice_Of(level, bottom));
    double before = 0.0;
    for (int k = first; k <= last; ++k) {
      const double cum = k < last ? Segment_Area(de, top - level[k]) : Bar_Area;
      s.bar_area[k - 1] += cum - before;
      before = cum;
    }
  }
  for (int i = 0; i < N; ++i) s.conc_area[i] -= s.bar_area[i];

  const double root = std::sqrt(1000.0 * Concrete_Strength);
  const double Ec = 57.0 * root;
  s.depth = Diameter;
  s.fc = Concrete_Strength;
  s.ft = -0.0075 * root;
  s.e0 = 1.7 * Concrete_Strength / Ec;
  s.crack_strain = -(1.0 - std::sqrt(1.0 + s.ft / s.fc)) * s.e0;
  s.Es = Bar_Modulus;
  s.fy = Bar_Yield_Stress;
}

// The curve of thrust P: the first curvature step (reduced for shafts of 36 in and more), the step
// doubled at point 40, times 4 at point 80 and times 6 at point 120; the curve stops after the point
// whose compression strain reaches the crushing strain or whose moment is not positive.
double Curve_By_Steps(const Bare_Section& s, double P, int64_t& points) {
  const double first = 1.25e-6 / static_cast<double>(std::max(1L, std::lround(Diameter / 24.0)));
  double phi = first, delta = first, moment_sum = 0.0;
  for (int p = 1; p <= Max_Points; ++p) {
    if (p > 1) {
      if (p == 40) delta *= 2.0;
      if (p == 80) delta *= 4.0;
      if (p == 120) delta *= 6.0;
      phi += delta;
    }
    double y = 0.0;
    const double m = tavri_bare::Bare_Point_Moment(s, P, phi, y);
    moment_sum += m;
    ++points;
    if (phi * y >= Crushing_Strain || m <= 0.0) break;
  }
  return moment_sum;
}

}  // namespace

int main() {
  Bare_Section s;
  Set_Up_Section(s);
  const double As = Num_Bars * Bar_Area, Ec = 57.0 * std::sqrt(1000.0 * Concrete_Strength);
  const double cracking_force = (Bar_Modulus * As + Ec * (Pi / 4 * Diameter * Diameter - As)) * s.crack_strain;
  int64_t points = 0;
  double total = 0.0;
  for (int k = 1; k <= Num_Thrusts; ++k) {
    const double P = First_Thrust + Thrust_Step * (k - 1);
    s.section_cracked = P < 0.0 && P < cracking_force;
    total += Curve_By_Steps(s, P, points);
  }
  std::printf("curves %d, points %lld, sum of moments %.6e in-kips\n", Num_Thrusts, static_cast<long long>(points),
              total);
  return 0;
}
