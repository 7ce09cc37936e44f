// Axial force of the cross-section for a linear strain state: slice strains from the neutral-axis depth
// and the curvature, the stresses of every material region of the section kind, the slice forces and
// their sum (compression positive).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "section/material_laws.h"
#include "section/section.h"

namespace tavri {

namespace {

// Sums area x stress over slices first..last into the per-slice force array; adds |force| to the scale.
// Both sums run in locals (the same additions in the same order), so the loop keeps them in registers.
double Slice_Force_Sum(const Slice_Array& area, const Slice_Array& stress, Slice_Array& force, int32_t first,
                       int32_t last) {
  first = std::max(first, 1);
  last = std::min(last, fn_Num_Slices());
  double sum = 0.0;
  if (last < first) return sum;
  const std::span<const double> a = area.Span(first, last);
  const std::span<const double> s = stress.Span(first, last);
  const std::span<double> f = force.Span(first, last);
  double abs_sum = Section_Work.AbsSliceForceSum;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const double fi = a[i] * s[i];
    f[i] = fi;
    // A zero force leaves both sums as they are (neither can be -0: they start at +0 and a sum of
    // opposite values rounds to +0), so it is not added: empty slices cost no step of either sum.
    if (fi != 0.0) {
      sum += fi;
      abs_sum += std::fabs(fi);
    }
  }
  Section_Work.AbsSliceForceSum = abs_sum;
  return sum;
}

// Strains, unconfined concrete stresses and forces of all slices in one walk, with the concrete force and
// the force scale: each value stored and each sum fed in the same order as Compute_Slice_Strains,
// Compute_Concrete_Slice_Stresses and Compute_Concrete_Force give them one pass after another.
// Requires the unconfined concrete law (ConcreteModel DefaultConcrete).
void Concrete_Strains_Stresses_And_Force(double depth, double phi) {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  bool cracked = fn_Tension_Face_Strain(true) < w.ConcreteCrackingStrain;
  const Unconfined_Concrete_Law law = fn_Unconfined_Concrete_Law();
  const std::span<const double> mid = w.SliceMidDepth.Span(1, N);
  const std::span<const double> area = w.ConcreteSliceArea.Span(1, N);
  const std::span<double> strain = w.SliceStrain.Span(1, N);
  const std::span<double> stress = w.ConcreteSliceStress.Span(1, N);
  const std::span<double> force = w.ConcreteSliceForce.Span(1, N);
  double sum = 0.0, abs_sum = w.AbsSliceForceSum;
  for (std::size_t i = 0; i < mid.size(); ++i) {
    const double eps = (depth - mid[i]) * phi;
    strain[i] = eps;
    const double s = fn_Unconfined_Stress(law, eps, cracked);
    stress[i] = s;
    const double f = area[i] * s;
    force[i] = f;
    if (f != 0.0) {  // as in Slice_Force_Sum
      sum += f;
      abs_sum += std::fabs(f);
    }
  }
  w.b_CrackedNow = cracked;
  w.AbsSliceForceSum = abs_sum;
  w.ConcreteForce = sum;
}

void Compute_HPile_Force() {
  auto& w = Section_Work;
  w.HPileForce = Slice_Force_Sum(w.HPSliceArea, w.SteelSliceStress, w.SteelSliceForce, w.HPileFirstSlice, w.HPileLastSlice);
}

// Concrete and bar forces of trial depths in one walk down the slices. Each depth has its own two sums,
// and each sum gets the same products in the same slice order as the material passes and Slice_Force_Sum
// give it (a zero product, skipped there, leaves a sum unchanged here), so every total has the same bits.
// The sums are independent chains and overlap in the walk. When the strains fall from slice to slice
// (curvature not negative, slice centres in ascending depth), the concrete walk ends once every depth has
// reached a cracked tension slice: every slice below is cracked too, and its concrete force, +0 or -0,
// would leave the sum as it is (a sum starts at +0 and never becomes -0); the bars below are then walked
// alone. The test for that end starts at the first slice centre below the shallowest depth, where the
// first tension slice can lie. concrete_stress(law, eps, cracked) is the unconfined law in one of its two
// equal forms; bar_stress(eps) is called only for slices that hold steel.
template <std::size_t M, typename Concrete_Stress, typename Bar_Stress>
void One_Walk_Forces(Concrete_Stress concrete_stress, const std::array<double, M>& depth, double phi,
                     Bar_Stress bar_stress, std::array<double, M>& total) {
  const auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const std::span<const double> mid = w.SliceMidDepth.Span(1, N);
  const std::span<const double> concrete_area = w.ConcreteSliceArea.Span(1, N);
  const std::span<const double> bar_area = w.RebarSliceArea.Span(1, N);
  const std::size_t n = mid.size();
  const Unconfined_Concrete_Law law = fn_Unconfined_Concrete_Law();
  std::array<bool, M> cracked;
  std::array<double, M> concrete, bars;
  double shallowest = depth[0];
  for (std::size_t m = 0; m < M; ++m) {
    // The tension-face test of the concrete pass, with the prestrain.
    double tension_face = (depth[m] - w.rd_Depth) * phi;
    tension_face += w.ConcretePrestrain;
    cracked[m] = tension_face < w.ConcreteCrackingStrain;
    concrete[m] = bars[m] = 0.0;
    shallowest = std::min(shallowest, depth[m]);
  }
  const bool may_stop = w.b_SliceMidDepthsAscending && phi >= 0.0;
  // Slices above the shallowest depth are in compression at every depth: no test for the end there.
  const std::size_t compression =
      may_stop ? static_cast<std::size_t>(std::lower_bound(mid.begin(), mid.end(), shallowest) - mid.begin()) : n;
  std::size_t i = 0;
  for (; i < compression; ++i) {
    const double ca = concrete_area[i], ba = bar_area[i];
    for (std::size_t m = 0; m < M; ++m) {
      const double eps = (depth[m] - mid[i]) * phi;
      concrete[m] += ca * concrete_stress(law, eps, cracked[m]);
      if (ba > 0.0) bars[m] += ba * bar_stress(eps);
    }
  }
  for (; i < n; ++i) {
    const double ca = concrete_area[i], ba = bar_area[i];
    bool below_crack = true;
    for (std::size_t m = 0; m < M; ++m) {
      const double eps = (depth[m] - mid[i]) * phi;
      concrete[m] += ca * concrete_stress(law, eps, cracked[m]);
      if (ba > 0.0) bars[m] += ba * bar_stress(eps);
      below_crack = below_crack && cracked[m] && eps <= 0.0;
    }
    if (below_crack) break;
  }
  for (++i; i < n; ++i) {
    const double ba = bar_area[i];
    if (!(ba > 0.0)) continue;
    for (std::size_t m = 0; m < M; ++m) bars[m] += ba * bar_stress((depth[m] - mid[i]) * phi);
  }
  for (std::size_t m = 0; m < M; ++m) total[m] = concrete[m] + bars[m];
}

// The one walk, with the concrete law's compression branch taken on the strain where the peak strain is
// positive (fn_Unconfined_Stress_Positive_Peak), on the quotient otherwise.
template <std::size_t M, typename Bar_Stress>
void One_Walk_Concrete_And_Bar_Forces(const std::array<double, M>& depth, double phi, Bar_Stress bar_stress,
                                      std::array<double, M>& total) {
  if (Section_Work.ConcretePeakStrain > 0.0)
    One_Walk_Forces(
        [](const Unconfined_Concrete_Law& law, double eps, bool& cracked) {
          return fn_Unconfined_Stress_Positive_Peak(law, eps, cracked);
        },
        depth, phi, bar_stress, total);
  else
    One_Walk_Forces(
        [](const Unconfined_Concrete_Law& law, double eps, bool& cracked) {
          return fn_Unconfined_Stress(law, eps, cracked);
        },
        depth, phi, bar_stress, total);
}

}  // namespace

void Compute_Concrete_Force() {
  auto& w = Section_Work;
  w.ConcreteForce = Slice_Force_Sum(w.ConcreteSliceArea, w.ConcreteSliceStress, w.ConcreteSliceForce, 1, fn_Num_Slices());
}

void Compute_Rebar_Force() {
  auto& w = Section_Work;
  w.RebarForce = Slice_Force_Sum(w.RebarSliceArea, w.RebarSliceStress, w.RebarSliceForce, 1, fn_Num_Slices());
}

void Compute_Casing_Force() {
  auto& w = Section_Work;
  if (w.CasingThicknessWork <= 0.0) {
    w.CasingForce = 0.0;
    w.CasingSliceForce.Fill(0.0);
    return;
  }
  w.CasingForce = Slice_Force_Sum(w.CasingSliceArea, w.CasingSliceStress, w.CasingSliceForce, 1, fn_Num_Slices());
}

void Compute_Core_Force() {
  auto& w = Section_Work;
  if (w.InnerDiameters[1] <= 0.0) {
    w.CoreForce = 0.0;
    return;
  }
  w.CoreForce = Slice_Force_Sum(w.CoreSliceArea, w.SteelSliceStress, w.SteelSliceForce, w.CoreFirstSlice, w.CoreLastSlice);
}

void Compute_Concrete_Force_Inside_Core() {
  auto& w = Section_Work;
  if (w.CoreConcreteModel == Concrete_Model_Code::NoConcrete || !w.b_FillCoreWithConcrete) {
    w.InnerConcreteForce = 0.0;
    return;
  }
  w.InnerConcreteForce = Slice_Force_Sum(w.InnerConcreteSliceArea, w.InnerConcreteSliceStress,
                                         w.InnerConcreteSliceForce, 1, fn_Num_Slices());
}

void Compute_Confined_Concrete_Force() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  w.CoverConcreteForce = Slice_Force_Sum(w.CoverSliceArea, w.CoverSliceStress, w.CoverSliceForce, 1, N);
  w.ConfinedCoreForce = Slice_Force_Sum(w.ConfinedSliceArea, w.ConfinedSliceStress, w.ConfinedSliceForce, 1, N);
  w.ConcreteForce = w.ConfinedCoreForce + w.CoverConcreteForce;
}

// SliceStrain(i) = (depth - SliceMidDepth(i)) x curvature: slices above the axis in compression.
void Compute_Slice_Strains(double curvature, double depth) {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const std::span<const double> mid = w.SliceMidDepth.Span(1, N);
  const std::span<double> strain = w.SliceStrain.Span(1, N);
  for (std::size_t i = 0; i < strain.size(); ++i) strain[i] = (depth - mid[i]) * curvature;
}

// Total axial force of the section for a neutral-axis depth at the current point's curvature.
// Reads: WorkCurvature(i_CurrentThrust, i_CurrentPoint), slice areas and ranges, material parameters.
// Writes: NeutralAxisDepth, SliceStrain, stresses, slice and component forces of the kind,
//         TotalAxialForce, AbsSliceForceSum, the C/S/Y flags.
void Compute_Axial_Thrust_Force(double& depth) {
  auto& w = Section_Work;
  w.NeutralAxisDepth = depth;
  const double phi = Moment_Curvature_Work.WorkCurvature(w.i_CurrentThrust, w.i_CurrentPoint);
  const int32_t kind = fn_Section_Kind();
  const bool concrete_with_steel = kind == 1 || kind == 3 || kind == 10 || kind == 11;
  const bool one_concrete_walk = concrete_with_steel && w.ConcreteModel == Concrete_Model_Code::DefaultConcrete;
  if (!one_concrete_walk) Compute_Slice_Strains(phi, depth);
  w.b_SteelYielded = false;
  w.b_SteelYieldedAux = false;
  w.AbsSliceForceSum = 0.0;

  switch (kind) {
    case 1: case 3: case 10: case 11:
      if (one_concrete_walk) {
        Concrete_Strains_Stresses_And_Force(depth, phi);
      } else {
        Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      }
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      w.TotalAxialForce = w.ConcreteForce + w.RebarForce;
      break;
    case 2:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      Compute_Core_Slice_Stresses(); Compute_Core_Force();
      w.TotalAxialForce = w.ConcreteForce + w.RebarForce + w.CoreForce;
      break;
    case 4:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
      w.TotalAxialForce = w.ConcreteForce + w.RebarForce + w.HPileForce;
      break;
    case 5:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      Compute_Core_Slice_Stresses(); Compute_Core_Force();
      Compute_Inner_Concrete_Stresses(); Compute_Concrete_Force_Inside_Core();
      w.TotalAxialForce = w.ConcreteForce + w.RebarForce + w.CoreForce + w.InnerConcreteForce;
      break;
    case 6:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      w.TotalAxialForce = w.ConcreteForce + w.CasingForce + w.RebarForce;
      break;
    case 7:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      Compute_Core_Slice_Stresses(); Compute_Core_Force();
      Compute_Inner_Concrete_Stresses(); Compute_Concrete_Force_Inside_Core();
      w.TotalAxialForce = w.CasingForce + w.CoreForce + w.InnerConcreteForce + w.ConcreteForce + w.RebarForce;
      break;
    case 8: case 14: case 15:
      Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force();
      Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
      Compute_Rebar_Slice_Stresses(); Compute_Rebar_Force();
      Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
      w.TotalAxialForce = w.ConcreteForce + w.CasingForce + w.RebarForce + w.HPileForce;
      break;
    case 9:
      Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
      w.TotalAxialForce = w.CasingForce;
      break;
    case 12: case 13:
      Compute_Confined_Core_Stresses();
      Compute_Cover_Concrete_Stresses();
      Compute_Strain_Hardening_Steel_Stresses();
      Compute_Confined_Concrete_Force();
      Compute_Rebar_Force();
      w.TotalAxialForce = w.ConcreteForce + w.RebarForce;
      break;
    case 16: case 17:
      Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
      w.TotalAxialForce = w.HPileForce;
      break;
    default:
      break;  // no such kind: the total keeps its previous value
  }
}

// Total axial forces at trial depths of the neutral-axis search, for the trials that need only the
// totals: each the same value, to the last bit, as TotalAxialForce after Compute_Axial_Thrust_Force at that
// depth. Concrete sections with bars or strands (kinds 1, 3, 10 and 11 with the unconfined concrete law)
// form all of them in one walk over the slices and store nothing of the slice state; other sections take
// the full evaluation at each depth in turn.
// Reads: WorkCurvature(i_CurrentThrust, i_CurrentPoint), slice mid-depths and areas, material parameters.
// Writes: b_SteelOverServiceStress when a bar passes the service stress (as the bar pass does); for the
//         other sections, everything Compute_Axial_Thrust_Force writes.
void Compute_Trial_Axial_Forces(const Trial_Depths& depths, Trial_Depths& totals) {
  auto& w = Section_Work;
  const int32_t kind = fn_Section_Kind();
  const bool concrete_with_steel = kind == 1 || kind == 3 || kind == 10 || kind == 11;
  if (!concrete_with_steel || w.ConcreteModel != Concrete_Model_Code::DefaultConcrete) {
    for (std::size_t m = 0; m < depths.size(); ++m) {
      double depth = depths[m];
      Compute_Axial_Thrust_Force(depth);
      totals[m] = w.TotalAxialForce;
    }
    return;
  }
  const double phi = Moment_Curvature_Work.WorkCurvature(w.i_CurrentThrust, w.i_CurrentPoint);
  const int32_t reinforcement = fn_Reinforcement_Kind();
  if (reinforcement == 2) {
    const Bar_Law law = fn_Bar_Law();
    bool over_service = false, yielded = false;
    One_Walk_Concrete_And_Bar_Forces(
        depths, phi, [&](double eps) { return fn_Bar_Stress(law, eps, over_service, yielded); }, totals);
    if (over_service) w.b_SteelOverServiceStress = true;
  } else if (reinforcement >= 4 && reinforcement <= 10) {
    const double prestrain = w.StrandPrestrain;
    const int32_t size = w.i_FirstStrandSizeWork;
    const bool si = fn_Section_SI();
    One_Walk_Concrete_And_Bar_Forces(
        depths, phi, [&](double eps) { return fn_Strand_Stress(reinforcement, eps + prestrain, size, si); }, totals);
  } else {
    One_Walk_Concrete_And_Bar_Forces(depths, phi, [](double) { return 0.0; }, totals);
  }
}

}  // namespace tavri
