// The bare slice loop: moment-curvature points of a reinforced concrete section with 100 slices and
// unconfined concrete, written as plain functions over local arrays (no shared table, index check or
// record keeping). The in-process benchmark and the whole-process program tavri_bare_curves use this
// one copy, so both measure the same floor for the engine's section analysis.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tavri_bare {

constexpr int N = 100;  // slices

// The slices (depth of each centre below the compression face, concrete and bar area) and the
// materials in working units (ksi, in).
struct Bare_Section {
  std::array<double, N> mid{}, conc_area{}, bar_area{};
  double depth = 0, fc = 0, e0 = 0, ft = 0, crack_strain = 0, Es = 0, fy = 0;
  bool section_cracked = false;
};

// Axial force of the section at neutral-axis depth y and curvature phi; abs_sum is the force scale.
// Writes the force of every slice into conc_f and bar_f.
inline double Bare_Force(const Bare_Section& s, double y, double phi, double& abs_sum, std::array<double, N>& conc_f,
                         std::array<double, N>& bar_f) {
  bool cracked = (y - s.depth) * phi < s.crack_strain;
  double sum = 0.0, abs = 0.0;
  for (int i = 0; i < N; ++i) {
    const double eps = (y - s.mid[i]) * phi;
    double sc;
    if (eps <= 0.0) {
      if (cracked) {
        sc = 0.0;
      } else {
        const double x = -eps / s.e0;
        sc = -s.fc * (2 * x - x * x);
        if (sc < s.ft || s.section_cracked) cracked = true, sc = 0.0;
      }
    } else if (eps <= 0.0038) {
      const double x = eps / s.e0;
      sc = x < 1.0 ? s.fc * (2 * x - x * x) : s.fc - (eps - s.e0) / (0.0038 - s.e0) * 0.15 * s.fc;
    } else {
      sc = 0.001;
    }
    double ss = eps * s.Es;
    ss = ss > s.fy ? s.fy : ss < -s.fy ? -s.fy : ss;
    const double fcon = s.conc_area[i] * sc, fbar = s.bar_area[i] * ss;
    conc_f[i] = fcon;
    bar_f[i] = fbar;
    sum += fcon + fbar;
    abs += std::fabs(fcon) + std::fabs(fbar);
  }
  abs_sum = abs;
  return sum;
}

// One curve point at thrust P and curvature phi: Newton steps with a central-difference slope, as the
// engine does, from mid-depth, then the moment about mid-depth at the accepted depth. Writes that
// depth into y.
inline double Bare_Point_Moment(const Bare_Section& s, double P, double phi, double& y) {
  std::array<double, N> conc_f, bar_f;
  double abs_sum = 0;
  y = s.depth / 2;
  for (int it = 0; it < 1000; ++it) {
    const double f = Bare_Force(s, y, phi, abs_sum, conc_f, bar_f) - P;
    const double fm = Bare_Force(s, y - 1e-7, phi, abs_sum, conc_f, bar_f) - P;
    const double fp = Bare_Force(s, y + 1e-7, phi, abs_sum, conc_f, bar_f) - P;
    const double slope = (fp - fm) * 0.5 / 1e-7;
    const double step = slope == 0.0 ? 1e-8 : f / -slope;
    if (std::fabs(step) > 1e-6) {
      y += step;
      continue;
    }
    y += step;
    Bare_Force(s, y, phi, abs_sum, conc_f, bar_f);
    break;
  }
  double m = 0.0;
  for (int i = 0; i < N; ++i) m += (conc_f[i] + bar_f[i]) * (s.depth / 2 - s.mid[i]);
  return m;
}

// Sum of the moments of the curve points of one thrust at the given curvatures.
inline double Bare_Curve(const Bare_Section& s, double P, const std::vector<double>& curvatures) {
  double moment_sum = 0.0;
  for (double phi : curvatures) {
    double y = 0.0;
    moment_sum += Bare_Point_Moment(s, P, phi, y);
  }
  return moment_sum;
}

}  // namespace tavri_bare
