// The moment-curvature curve of one axial thrust of the current section: curvature steps, the neutral
// axis and moment of every point, material summaries, run messages, stop rules and the nominal moment
// capacity (moment at a compression strain of 0.003).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "section/section.h"

namespace tavri {

namespace {

constexpr double Nominal_Strain = 0.003;           // compression strain of the nominal moment capacity
constexpr double Unconfined_Strain_Limit = 0.0038;  // end of an unconfined concrete curve
constexpr double T_Message_Bar_Strain = -0.005;     // ACI tension-controlled bar strain

double Largest_Signed(const Slice_Array& a, int32_t first, int32_t last) {
  first = std::max(first, 1);
  last = std::min(last, fn_Num_Slices());
  if (last < first) return 0.0;
  const std::span<const double> v = a.Span(first, last);
  double m = v[0];
  for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, v[i]);
  return m;
}

// Value of largest magnitude, with its sign.
double Largest_Magnitude(const Slice_Array& a, int32_t first, int32_t last) {
  first = std::max(first, 1);
  last = std::min(last, fn_Num_Slices());
  double m = 0.0;
  for (const double v : a.Span(first, last))
    if (std::fabs(v) > std::fabs(m)) m = v;
  return m;
}

// Largest signed concrete stress and the bar stress of largest magnitude over all slices, each the same
// value as Largest_Signed and Largest_Magnitude give it: the first slice, in slice order, that holds the
// largest value (of magnitude for the bars; a largest magnitude of zero reads +0, as the walk starting at
// +0 gives), a NaN first concrete stress kept. The largest values themselves come from four interleaved
// running maxima (max is exact, so their grouping cannot change it), and a short scan finds the first
// slice that holds them; no running value has to pass through every slice in turn.
void Largest_Concrete_And_Bar_Stresses(double& concrete, double& bars) {
  const auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const std::span<const double> c = w.ConcreteSliceStress.Span(1, N), r = w.RebarSliceStress.Span(1, N);
  const std::size_t n = c.size();
  std::array<double, 4> top, size;
  top.fill(c[0]);
  size.fill(0.0);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (std::size_t j = 0; j < 4; ++j) {
      top[j] = std::max(top[j], c[i + j]);
      size[j] = std::max(size[j], std::fabs(r[i + j]));
    }
  for (; i < n; ++i) {
    top[0] = std::max(top[0], c[i]);
    size[0] = std::max(size[0], std::fabs(r[i]));
  }
  const double largest = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
  const double magnitude = std::max(std::max(size[0], size[1]), std::max(size[2], size[3]));
  concrete = c[0];
  if (!std::isnan(c[0]))
    for (const double v : c)
      if (v == largest) {
        concrete = v;
        break;
      }
  bars = 0.0;
  if (magnitude > 0.0)
    for (const double v : r)
      if (std::fabs(v) == magnitude) {
        bars = v;
        break;
      }
}

// Steel pile values in working units: Fy and Es (ksi or kPa), area, half depth.
void Steel_Values(double& Fy, double& Es, double& A, double& c) {
  const auto& w = Section_Work;
  const double scale = fn_Section_SI() ? 1.0 : 1000.0;
  Fy = w.SteelShapeYieldStress / scale;
  Es = w.SteelShapeModulus / scale;
  A = w.SteelShapeArea;
  c = w.SteelShapeHalfDepth;
}

void Material_Summaries(int32_t k, int32_t p) {
  auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  const int32_t kind = fn_Section_Kind(), N = fn_Num_Slices();
  const bool bars = fn_Reinforcement_Kind() == 2;
  const bool strands = fn_Is_Prestressed();
  mc.McBarTensStrain(k, p) = 0.0;
  if ((kind == 1 || kind == 3) && bars) {
    Largest_Concrete_And_Bar_Stresses(mc.McMaxConcStress(k, p), mc.McMaxSteelStress(k, p));
    const double phi = mc.WorkCurvature(k, p), c = mc.McNeutralAxis(k, p);
    double strain = 0.0;
    for (int32_t i = 1; i <= std::min(w.NumBars, i_Max_Section_Bars); ++i)
      strain = std::min(strain, phi * (w.RotatedBarY[i] + c - w.rd_Depth / 2.0));
    mc.McBarTensStrain(k, p) = strain;
  }
  if (kind == 6 && bars) {
    Largest_Concrete_And_Bar_Stresses(mc.McMaxConcStress(k, p), mc.McMaxSteelStress(k, p));
    mc.McMaxCasingStress(k, p) = Largest_Magnitude(w.CasingSliceStress, 1, N);
  }
  if (kind == 7) {
    Largest_Concrete_And_Bar_Stresses(mc.McMaxConcStress(k, p), mc.McMaxSteelStress(k, p));
    mc.McMaxCasingStress(k, p) = Largest_Magnitude(w.CasingSliceStress, 1, N);
    mc.McMaxCoreStress(k, p) = Largest_Magnitude(w.SteelSliceStress, w.CoreFirstSlice, w.CoreLastSlice);
  }
  if (kind == 9) mc.McMaxCasingStress(k, p) = Largest_Magnitude(w.CasingSliceStress, 1, N);
  if (strands) {
    Largest_Concrete_And_Bar_Stresses(mc.McMaxConcStress(k, p), mc.McMaxSteelStress(k, p));
  }
  if (kind == 12 || kind == 13) {
    mc.McMaxConfStress(k, p) = Largest_Signed(w.ConfinedSliceStress, 1, N);
    mc.McMaxCoverStress(k, p) = Largest_Signed(w.CoverSliceStress, 1, N);
    mc.McMaxSteelStress(k, p) = Largest_Magnitude(w.RebarSliceStress, 1, N);
  }
  if (kind == 14 || kind == 15) {
    Largest_Concrete_And_Bar_Stresses(mc.McMaxConcStress(k, p), mc.McMaxSteelStress(k, p));
    mc.McMaxCasingStress(k, p) = Largest_Magnitude(w.CasingSliceStress, 1, N);
    mc.McMaxCoreStress(k, p) = Largest_Magnitude(w.SteelSliceStress, w.HPileFirstSlice, w.HPileLastSlice);
  }
  if (kind == 16 || kind == 17)
    mc.McMaxCasingStress(k, p) = Largest_Magnitude(w.SteelSliceStress, w.HPileFirstSlice, w.HPileLastSlice);
}

// Nominal moment capacity of thrust k from its n points.
// Raises: warning 355 when no point of a compressive curve reached the strain 0.003.
void Nominal_Moment(int32_t k, double P) {
  auto& mc = Moment_Curvature_Work;
  const int32_t n = mc.i_McNumPoints[k];
  if (n < 1) {  // a curve without points has no capacity
    mc.McNominalMoment[k] = 0.0;
    mc.McStrainAtNominal[k] = 0.0;
    return;
  }
  if (fn_Is_Steel_Section()) {
    mc.McNominalMoment[k] = mc.McMoment(k, n);
    return;
  }
  if (n < 2) {
    mc.McNominalMoment[k] = mc.McMoment(k, 1);
    mc.McStrainAtNominal[k] = mc.McMaxCompStrain(k, 1);
    if (P > 0.0) Add_Warning(-355);
    return;
  }
  int32_t i = 1;
  while (mc.McMaxCompStrain(k, i + 1) < Nominal_Strain && i + 1 < n) ++i;
  i = std::min(i, i_MC_Max_Points - 1);
  const double e1 = mc.McMaxCompStrain(k, i), e2 = mc.McMaxCompStrain(k, i + 1);
  const double M1 = mc.McMoment(k, i), M2 = mc.McMoment(k, i + 1);
  if (e2 > Nominal_Strain && M2 > 0.0) {
    mc.McNominalMoment[k] = M1 + (M2 - M1) * (Nominal_Strain - e1) / (e2 - e1);
    mc.McStrainAtNominal[k] = Nominal_Strain;
  } else {
    mc.McNominalMoment[k] = M1;
    mc.McStrainAtNominal[k] = e1;
    if (P > 0.0) Add_Warning(-355);
  }
}

}  // namespace

// First curvature step of concrete sections, reduced for shafts of 36 in and more.
[[nodiscard]] double fn_First_Curvature_Step() {
  const double D = Section_Work.PileDiameterWork;
  if (fn_Section_SI()) return 4.9212598425196856e-5 / std::max(1L, std::lround(D / 0.0254 / 24.0));
  return 1.25e-6 / std::max(1L, std::lround(D / 24.0));
}

// Computes the curve of thrust k of the current (already set-up) section.
// Reads: SectionThrustValues(k), section kind and materials, CrackingAxialForce, PrestressSteelArea.
// Writes: Moment_Curvature_Work rows of k (points, summaries, messages, first yield and crack points,
//         nominal moment, McEarlyEndCurvature); b_SectionCracked, b_CrackedNow, StrandPrestrain.
// Raises: warning 355; status 216 of the neutral-axis search is cleared (the curve ends early and
//         McEarlyEndCurvature records where); any other status ends the curve with the status kept.
void Compute_Curve_Of_Thrust(int32_t k) {
  auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  const double P = w.SectionThrustValues[k];
  const int32_t kind = fn_Section_Kind();
  const bool steel = fn_Is_Steel_Section();
  const bool confined = kind == 12 || kind == 13;

  double Fy = 0.0, Es = 0.0, A = 0.0, c = 0.0, steel_strain_limit = 0.0;
  double first;
  if (steel) {
    Steel_Values(Fy, Es, A, c);
    first = (1.7 * Fy / Es - P / (A * Es)) / c / 80.0;
    steel_strain_limit = 5.0 * Fy / Es - P / (A * Es);
  } else {
    first = fn_First_Curvature_Step();
  }

  w.b_StopCurve = w.b_SteelOverServiceStress = w.b_SteelYielded = w.b_SteelYieldedAux = false;
  mc.i_FirstYieldPoint[k] = 0;
  mc.i_FirstCrackPoint[k] = 0;
  mc.McEarlyEndCurvature[k] = 0.0;
  mc.i_McNumPoints[k] = 0;

  if (!steel && P < 0.0 && P < w.CrackingAxialForce) {
    w.b_SectionCracked = w.b_CrackedNow = true;
    if (fn_Is_Prestressed()) w.StrandPrestrain = P / (w.PrestressSteelArea * w.RebarModulusWork);
  } else {
    w.b_SectionCracked = w.b_CrackedNow = false;
  }
  mc.McNeutralAxis(k, 1) = 0.0;

  bool yielded_before = false, cracked_before = w.b_CrackedNow;
  double delta = first;
  int32_t points = 0;
  w.i_CurrentThrust = k;
  for (int32_t p = 1; p <= i_MC_Max_Points; ++p) {
    if (p == 1) {
      mc.WorkCurvature(k, 1) = first;
    } else {
      if (confined && (p == 15 || p == 30)) delta *= 2.0;
      if (p == 40) delta *= 2.0;
      if (p == 80) delta *= 4.0;
      if (p == 120) delta *= 6.0;
      mc.WorkCurvature(k, p) = mc.WorkCurvature(k, p - 1) + delta;
    }
    w.i_CurrentPoint = p;
    int32_t thrust = k;
    Find_Neutral_Axis(thrust);
    if (Run_Status.ErrorStatus == 216) {
      Run_Status.ErrorStatus = 0;
      mc.McEarlyEndCurvature[k] = mc.WorkCurvature(k, p);
      break;
    }
    if (fn_Run_Stopped()) {
      mc.i_McNumPoints[k] = points;
      return;
    }
    if (w.b_SteelYielded && !yielded_before) mc.i_FirstYieldPoint[k] = p;
    if (w.b_CrackedNow && !cracked_before) mc.i_FirstCrackPoint[k] = p;
    yielded_before = w.b_SteelYielded;
    cracked_before = w.b_CrackedNow;

    Material_Summaries(k, p);
    Compute_Section_Moments(thrust);
    points = p;

    auto& msg = mc.McRunMessage(k, p);
    msg = {' ', ' ', ' '};
    if (w.b_CrackedNow) msg[0] = 'C';
    if (w.b_SteelYielded) msg[1] = 'Y';
    if (kind >= 1 && kind <= 8 && mc.McBarTensStrain(k, p) < T_Message_Bar_Strain &&
        mc.McMaxCompStrain(k, p) >= Nominal_Strain)
      msg[2] = 'T';

    const double ec = mc.McMaxCompStrain(k, p);
    if (steel) {
      if (std::max(std::fabs(ec), std::fabs(mc.TensionFibreStrain(k, p))) >= steel_strain_limit) w.b_StopCurve = true;
    } else if (confined) {
      if (ec >= w.ConfinedUltimateStrain) w.b_StopCurve = true;
    } else if (ec >= Unconfined_Strain_Limit) {
      w.b_StopCurve = true;
    }
    if (fn_Is_Prestressed() && mc.McNeutralAxis(k, p) < 0.1 * w.rd_Depth) {
      w.b_StopCurve = true;
      msg[1] = 'Z';
    }
    if (mc.McMoment(k, p) <= 0.0) w.b_StopCurve = true;
    if (w.b_StopCurve) break;
  }
  mc.i_McNumPoints[k] = points;
  Nominal_Moment(k, P);
}

}  // namespace tavri
