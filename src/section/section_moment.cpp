// Bending moment of a curve point about the centre of the section from the slice forces of the accepted
// neutral axis, with its EI and extreme-fibre strains; and the linear interpolation in a curve table.
#include <algorithm>
#include <span>

#include "section/section.h"

namespace tavri {

namespace {

// Sum over slices first..last of force(i) x lever arm (D/2 - SliceMidDepth(i)); an empty range gives 0.
double Moment_Of(const Slice_Array& force, int32_t first, int32_t last) {
  const auto& w = Section_Work;
  double m = 0.0;
  first = std::max(first, 1);
  last = std::min(last, fn_Num_Slices());
  const double half_depth = w.rd_Depth / 2.0;
  const std::span<const double> f = force.Span(first, last), mid = w.SliceMidDepth.Span(first, last);
  for (std::size_t i = 0; i < f.size(); ++i) m += f[i] * (half_depth - mid[i]);
  return m;
}

// Sum over all slices of stress(i) x area(i) x lever arm.
double Stress_Moment_Of(const Slice_Array& stress, const Slice_Array& area) {
  const auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const double half_depth = w.rd_Depth / 2.0;
  const std::span<const double> s = stress.Span(1, N), a = area.Span(1, N), mid = w.SliceMidDepth.Span(1, N);
  double m = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) m += s[i] * a[i] * (half_depth - mid[i]);
  return m;
}

// Concrete moment (stress x area x lever arm) and bar moment (force x lever arm) over all slices in one
// walk: each sum fed the same products in the same order as Stress_Moment_Of and Moment_Of give it.
void Concrete_And_Rebar_Moments() {
  const auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  const int32_t N = fn_Num_Slices();
  const double half_depth = w.rd_Depth / 2.0;
  const std::span<const double> s = w.ConcreteSliceStress.Span(1, N), a = w.ConcreteSliceArea.Span(1, N),
                                f = w.RebarSliceForce.Span(1, N), mid = w.SliceMidDepth.Span(1, N);
  double concrete = 0.0, rebar = 0.0;
  for (std::size_t i = 0; i < mid.size(); ++i) {
    const double lever = half_depth - mid[i];
    concrete += s[i] * a[i] * lever;
    rebar += f[i] * lever;
  }
  mc.ConcreteMoment = concrete;
  mc.RebarMoment = rebar;
}

}  // namespace

void Compute_Concrete_Moment() {
  auto& w = Section_Work;
  Moment_Curvature_Work.ConcreteMoment = Stress_Moment_Of(w.ConcreteSliceStress, w.ConcreteSliceArea);
}
void Compute_Confined_Concrete_Moment() {
  auto& w = Section_Work;
  Moment_Curvature_Work.ConcreteMoment =
      Stress_Moment_Of(w.ConfinedSliceStress, w.ConfinedSliceArea) + Stress_Moment_Of(w.CoverSliceStress, w.CoverSliceArea);
}
void Compute_Concrete_Moment_Inside_Core() {
  auto& w = Section_Work;
  Moment_Curvature_Work.CoreConcreteMoment = Stress_Moment_Of(w.InnerConcreteSliceStress, w.InnerConcreteSliceArea);
}
void Compute_Rebar_Moment() { Moment_Curvature_Work.RebarMoment = Moment_Of(Section_Work.RebarSliceForce, 1, fn_Num_Slices()); }
void Compute_Casing_Moment() { Moment_Curvature_Work.CasingMoment = Moment_Of(Section_Work.CasingSliceForce, 1, fn_Num_Slices()); }
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }
void Compute_Core_Moment() {
  auto& w = Section_Work;
  Moment_Curvature_Work.CoreMoment = Moment_Of(w.SteelSliceForce, w.CoreFirstSlice, w.CoreLastSlice);
}
void Compute_HPile_Moment() {
  auto& w = Section_Work;
  Moment_Curvature_Work.HPileMoment = Moment_Of(w.SteelSliceForce, w.HPileFirstSlice, w.HPileLastSlice);
}

// Moment, EI and extreme-fibre strains of point i_CurrentPoint of thrust k.
// Reads: the slice stresses and forces of the accepted depth, WorkCurvature, McNeutralAxis, rd_Depth,
//        PileSectionType, SectionMaterial, b_AdjustSofteningWork, ConcretePrestrain.
// Writes: the component moments, McMoment, McEI, McMaxCompStrain, TensionFibreStrain of (k, p).
void Compute_Section_Moments(int32_t& i_CurrentThrust) {
  auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  const int32_t k = i_CurrentThrust, p = w.i_CurrentPoint;
  mc.ConcreteMoment = mc.CoreConcreteMoment = mc.RebarMoment = mc.CoreMoment = mc.HPileMoment = mc.CasingMoment = 0.0;

  const int32_t kind = fn_Section_Kind();
  bool known = true;
  switch (kind) {
    case 1: case 3: case 10: case 11:
      Concrete_And_Rebar_Moments();
      break;
    case 2:
      Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment();
      break;
    case 5:
      Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Core_Moment(); Compute_Concrete_Moment_Inside_Core();
      break;
    case 6:
      Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment();
      break;
    case 7:
      Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_Core_Moment();
      Compute_Concrete_Moment_Inside_Core();
      break;
    case 9:
      Compute_Steel_Pipe_Moment();
      break;
    case 12: case 13:
      Compute_Confined_Concrete_Moment(); Compute_Rebar_Moment();
      break;
    case 14: case 15:
      Compute_Concrete_Moment(); Compute_Rebar_Moment(); Compute_Casing_Moment(); Compute_HPile_Moment();
      break;
    case 16: case 17:
      Compute_HPile_Moment();
      break;
    default:
      known = false;
  }
  if (known)
    mc.McMoment(k, p) = mc.ConcreteMoment + mc.RebarMoment + mc.CoreMoment + mc.CoreConcreteMoment + mc.CasingMoment +
                        mc.HPileMoment;

  // Softening adjustment: the stored curve never descends (steel piles excepted).
  if (kind != 9 && kind != 16 && kind != 17 && p > 1 && w.b_AdjustSofteningWork)
    mc.McMoment(k, p) = std::max(mc.McMoment(k, p - 1), mc.McMoment(k, p));

  const double phi = mc.WorkCurvature(k, p), c = mc.McNeutralAxis(k, p);
  mc.McEI(k, p) = mc.McMoment(k, p) / phi;
  mc.McMaxCompStrain(k, p) = fn_Is_Steel_Section() ? phi * c : w.ConcretePrestrain + phi * c;
  mc.TensionFibreStrain(k, p) = phi * (c - w.rd_Depth);
}

// Y at x in row k of two curve tables, over the first n points: linear inside, the last point's value in
// the last segment and beyond, extrapolated along the first segment below X(1).
void fn_Interp_Curve_Table(int32_t k, double x, double& result, const MC_Point_Table& X, const MC_Point_Table& Y, int32_t n) {
  n = std::min(n, i_MC_Max_Points);
  if (n < 2) {
    result = n == 1 ? Y(k, 1) : 0.0;  // a row without a segment has only its single value
    return;
  }
  int32_t i = 1;
  if (x > X(k, 2)) {
    while (i + 2 <= n) {
      ++i;
      if (x <= X(k, i + 1)) break;
    }
  }
  if (i + 1 == n) {
    result = Y(k, n);
    return;
  }
  const double dx = X(k, i + 1) - X(k, i);
  result = dx == 0.0 ? Y(k, i) : Y(k, i) + (x - X(k, i)) * (Y(k, i + 1) - Y(k, i)) / dx;
}

}  // namespace tavri
