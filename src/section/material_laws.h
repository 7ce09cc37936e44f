// Stress of one slice under the unconfined concrete law and the elastic-plastic bar law. The material
// passes that fill the stress arrays and the one-walk axial force of the neutral-axis trials both use
// these, so both give the same stress bits for the same strain.
#pragma once

#include <cmath>

#include "section/section.h"

namespace tavri {

inline constexpr double Crushing_Strain = 0.0038;  // unconfined concrete: end of the descending line
inline constexpr double Crushed_Stress = 0.001;    // residual stress of crushed concrete (ksi or kPa)

// Constants of the unconfined concrete law of the current section, read once per pass.
struct Unconfined_Concrete_Law {
  double fc = 0.0, e0 = 0.0, ft = 0.0;
  bool section_cracked = false;  // the thrust cracks the whole section: no tension in any slice
};

[[nodiscard]] inline Unconfined_Concrete_Law fn_Unconfined_Concrete_Law() {
  const auto& w = Section_Work;
  return {w.ConcreteStrengthWork, w.ConcretePeakStrain, w.ConcreteTensileStrength, w.b_SectionCracked};
}

// Strain of the tension face at the current point's curvature and neutral-axis depth, stored for the
// point; prestrain included or not.
inline double fn_Tension_Face_Strain(bool with_prestrain) {
  const auto& w = Section_Work;
  double eD = (w.NeutralAxisDepth - w.rd_Depth) * Moment_Curvature_Work.WorkCurvature(w.i_CurrentThrust, w.i_CurrentPoint);
  if (with_prestrain) eD += w.ConcretePrestrain;
  Moment_Curvature_Work.TensionFibreStrain(w.i_CurrentThrust, w.i_CurrentPoint) = eD;
  return eD;
}

// The compression branches of the unconfined law: the parabola at x = eps/e0 below the peak strain, then
// a line down to 0.85 f'c at the crushing strain.
[[nodiscard]] inline double fn_Unconfined_Parabola(const Unconfined_Concrete_Law& law, double x) {
  return law.fc * (2 * x - x * x);
}
[[nodiscard]] inline double fn_Unconfined_Descending_Line(const Unconfined_Concrete_Law& law, double eps) {
  return law.fc - (eps - law.e0) / (Crushing_Strain - law.e0) * 0.15 * law.fc;
}

// Parabola up to the peak strain, a line down to 0.85 f'c at the crushing strain, a residual stress
// beyond. In tension the parabola mirrored, cut to zero once the stress passes the tensile strength;
// `cracked` then stays set for the slices below (slices are walked from the compression face down).
[[nodiscard]] inline double fn_Unconfined_Stress(const Unconfined_Concrete_Law& law, double eps, bool& cracked) {
  if (eps <= 0.0) {
    if (cracked) return 0.0;
    const double x = std::fabs(eps) / law.e0;
    const double f = -law.fc * (2 * x - x * x);
    if (f < law.ft || law.section_cracked) {
      cracked = true;
      return 0.0;
    }
    return f;
  }
  if (eps <= Crushing_Strain) {
    const double x = eps / law.e0;
    return x < 1.0 ? fn_Unconfined_Parabola(law, x) : fn_Unconfined_Descending_Line(law, eps);
  }
  return Crushed_Stress;
}

// fn_Unconfined_Stress for a law with a positive peak strain e0. In compression the branch is taken on
// eps < e0 instead of eps/e0 < 1, so it does not wait for the division. Both give the same branch: for
// eps >= e0 the exact quotient is at least 1, and for 0 < eps < e0 it is at most 1 - u/e0 <= 1 - 2^-53
// (u the spacing of doubles just below e0), a double below 1, so the rounded quotient stays below 1.
[[nodiscard]] inline double fn_Unconfined_Stress_Positive_Peak(const Unconfined_Concrete_Law& law, double eps,
                                                               bool& cracked) {
  if (!(eps > 0.0 && eps <= Crushing_Strain)) return fn_Unconfined_Stress(law, eps, cracked);
  return eps < law.e0 ? fn_Unconfined_Parabola(law, eps / law.e0) : fn_Unconfined_Descending_Line(law, eps);
}

// Constants of the elastic-plastic bar law of the current section.
struct Bar_Law {
  double Es = 0.0, fy = 0.0, service = 0.0;
};

[[nodiscard]] inline Bar_Law fn_Bar_Law() {
  const auto& w = Section_Work;
  return {w.RebarModulusWork, w.RebarYieldStressWork, w.RebarServiceStressLimit};
}

// Elastic up to the yield stress; `over_service` set above the service stress, `yielded` at the plateau.
[[nodiscard]] inline double fn_Bar_Stress(const Bar_Law& law, double eps, bool& over_service, bool& yielded) {
  double s = eps * law.Es;
  if (std::fabs(s) > law.service) over_service = true;
  if (s > law.fy || s < -law.fy) {
    s = s > law.fy ? law.fy : -law.fy;
    yielded = true;
  }
  return s;
}

}  // namespace tavri
