// Sand after the API recommended practice: p = A pu tanh(k H y / (A pu)).
//
// On level ground the ultimate resistance is the smaller of (C1 z + C2 b) gamma z and C3 b gamma zg;
// on sloping ground the Reese wedge with the sloping-ground active coefficient and the slope and
// batter adjustments takes the place of the shallow form.
#include <algorithm>
#include <cmath>

#include "soil/py/py_curve_shapes.h"

namespace tavri {

namespace {

constexpr double K0 = 0.4;
constexpr double Quarter_Pi = 0.7853981633974483;

}  // namespace

API_Sand_Curve fn_API_Sand_Curve(double phi, double gamma, double b, double z, double zg, double k, double s,
                                 double yd, bool b_Cyclic) {
  API_Sand_Curve r;
  const double alpha = phi / 2.0;
  const double beta = Quarter_Pi + phi / 2.0;
  const double tan_b = std::tan(beta), tan_a = std::tan(alpha), tan_phi = std::tan(phi);
  const double sin_b = std::sin(beta), cos_a = std::cos(alpha);
  const double Ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
  const double Kp = tan_b * tan_b;
  r.zg = zg;
  r.kx = k * zg;
  r.C1 = tan_b * (Kp * tan_a + K0 * (tan_phi * sin_b * (1.0 / cos_a + 1.0) - tan_a));

  if (std::fabs(s) <= 1e-10) {
    r.C2 = Kp - Ka;
    r.C3 = Kp * Kp * (Kp + K0 * tan_phi) - Ka;
    r.pus = (r.C1 * z + r.C2 * b) * gamma * z;
    r.pud = r.C3 * b * gamma * zg;
  } else {
    const double cs = std::cos(s);
    const double root = std::sqrt(cs * cs - std::cos(phi) * std::cos(phi));
    const double Kas = cs * (cs - root) / (cs + root);
    const double tan_bp = std::tan(beta - phi);
    // Reese wedge with the sloping-ground active coefficient.
    double pst = gamma * z *
                 (K0 * z * tan_phi * sin_b / (tan_bp * cos_a) + (tan_b / tan_bp) * (b + z * tan_b * tan_a) +
                  K0 * z * tan_b * (tan_phi * sin_b - tan_a) - Kas * b);
    // Slope factor: 1 + T when the pile moves toward the same side as the effective slope, 1 - T
    // against it. A direction within 1e-14 of zero is taken as positive.
    const double T = std::tan(std::fabs(s)) * tan_b;
    const bool positive_dir = !(yd < -1e-14);
    const double f = (positive_dir == (s > 0.0)) ? 1.0 + T : 1.0 - T;
    if (f > 1e-20) {
      double g, h1, h2;
      if (f > 1.0) {
        const double a = T / f;
        g = 1.0 + (4.0 * a - 3.0) * a * a;
        h1 = h2 = 1.0 / f;
      } else {
        g = 1.0 + 3.0 * T / (f * (1.0 + T));
        h1 = (1.0 + T) / f;
        h2 = 1.0;
      }
      pst = gamma * z *
            (g * K0 * z * tan_phi * sin_b / (tan_bp * cos_a) + (tan_b / tan_bp) * (h1 * b + h2 * h2 * z * tan_b * tan_a) +
             g * K0 * z * tan_b * (tan_phi * sin_b - tan_a) - Kas * b);
    }
    const double tb4 = Kp * Kp;
    const double psd = b * gamma * zg * (Ka * (tb4 * tb4 - 1.0) + K0 * tan_phi * tb4);
    if (f <= 1e-10) pst = psd;
    r.C2 = Kp - Kas;
    r.C3 = Kp * Kp * (Kp + K0 * tan_phi) - Kas;
    r.pus = pst;
    r.pud = psd;
  }
  r.b_Deep_Controls = r.pud < r.pus;
  r.ps = std::min(r.pus, r.pud);
  if (b_Cyclic) {
    r.A = 0.9;
  } else {
    const double H = r.b_Deep_Controls ? zg : z;
    r.A = std::max(0.9, 3.0 - 0.8 * H / b);
  }
  return r;
}

double fn_API_Sand_p(const API_Sand_Curve& s, double y) {
  if (s.zg < 1e-10) return 0.0;
  const double Apu = s.A * s.ps;
  // No ultimate resistance (zero friction angle at the first point of a layer): no resistance.
  if (Apu == 0.0) return 0.0;
  return Apu * std::tanh(s.kx * y / Apu);
}

}  // namespace tavri
