// Moment-curvature curves of a reinforced circular shaft (36 in, 12 bars) for 1, 5 and 100 axial
// thrusts, against a bare slice loop: the same slices, materials, curve points and neutral-axis search
// written as one function over local arrays, with no shared table, index check or record keeping. The
// bare loop is the floor the engine's section analysis is measured against.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bare_slice_loop.h"
#include "section/section.h"

namespace {

using namespace tavri;

void Set_Up_Shaft() {
  Rebuild_In_Place(Section_Work);
  Rebuild_In_Place(Moment_Curvature_Work);
  Rebuild_In_Place(Section_Control);
  Run_Status.ErrorStatus = 0;
  Section_Control.i_SectionUnitSystem = 1;
  Set_Code(Section_Control.PileSectionType, 3);
  Set_Code(Section_Control.ReinforcementKind, 2);
  auto& w = Section_Work;
  w.SectionMaterial = Section_Material::ConcreteSection;
  w.ConcreteModel = Concrete_Model_Code::DefaultConcrete;
  w.SectionDepths[1] = 36.0;
  w.PileDiameterWork = 36.0;
  w.ConcreteStrengthWork = 4.0;
  w.RebarYieldStressWork = 60.0;
  w.RebarModulusWork = 29000.0;
  w.CrackingAxialForce = -200.0;
  for (int32_t i = 1; i <= 12; ++i) {
    const double a = 2 * 3.141592653589793 * (i - 1) / 12;
    w.BarXWork[i] = 14.5 * std::cos(a);
    w.BarYWork[i] = 14.5 * std::sin(a);
    w.BarDiametersWork[i] = 1.128;
    w.BarAreasWork[i] = 1.0;
  }
  w.NumBars = 12;
  Initialize_EI_Vars(0.0, w.ConcreteModel, w.CoreConcreteModel);
}

void Set_Thrusts(int32_t thrusts) {
  const double squash = 0.85 * 4 * (3.141592653589793 * 36 * 36 / 4 - 12) + 60 * 12;
  for (int32_t k = 1; k <= thrusts; ++k)
    Section_Work.SectionThrustValues[k] = thrusts == 1 ? 0.0 : -700.0 + (0.8 * squash + 700.0) * (k - 1) / (thrusts - 1);
  Section_Work.i_NumSectionThrusts = thrusts;
}

void Curves(benchmark::State& state) {
  const int32_t thrusts = static_cast<int32_t>(state.range(0));
  Set_Up_Shaft();
  Set_Thrusts(thrusts);
  for (auto _ : state) {
    for (int32_t k = 1; k <= thrusts; ++k) Compute_Curve_Of_Thrust(k);
    benchmark::DoNotOptimize(Moment_Curvature_Work.McNominalMoment[1]);
  }
  int64_t points = 0;
  for (int32_t k = 1; k <= thrusts; ++k) points += Moment_Curvature_Work.i_McNumPoints[k];
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(Curves)->Arg(1)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

// ---- the bare slice loop (bare_slice_loop.h) ---------------------------------------------------------

void Bare_Slice_Loop(benchmark::State& state) {
  const int32_t thrusts = static_cast<int32_t>(state.range(0));
  Set_Up_Shaft();
  Set_Thrusts(thrusts);
  // The engine's own curve points, so that both compute the same points.
  std::vector<std::vector<double>> curvatures(static_cast<std::size_t>(thrusts));
  for (int32_t k = 1; k <= thrusts; ++k) {
    Compute_Curve_Of_Thrust(k);
    for (int32_t p = 1; p <= Moment_Curvature_Work.i_McNumPoints[k]; ++p)
      curvatures[static_cast<std::size_t>(k - 1)].push_back(Moment_Curvature_Work.WorkCurvature(k, p));
  }
  const auto& w = Section_Work;
  tavri_bare::Bare_Section s;
  for (int i = 0; i < tavri_bare::N; ++i) {
    s.mid[i] = w.SliceMidDepth[i + 1];
    s.conc_area[i] = w.ConcreteSliceArea[i + 1];
    s.bar_area[i] = w.RebarSliceArea[i + 1];
  }
  s.depth = w.rd_Depth;
  s.fc = w.ConcreteStrengthWork;
  s.e0 = w.ConcretePeakStrain;
  s.ft = w.ConcreteTensileStrength;
  s.crack_strain = w.ConcreteCrackingStrain;
  s.Es = w.RebarModulusWork;
  s.fy = w.RebarYieldStressWork;
  int64_t points = 0;
  for (const auto& c : curvatures) points += static_cast<int64_t>(c.size());
  for (auto _ : state) {
    double total = 0.0;
    for (int32_t k = 1; k <= thrusts; ++k) {
      s.section_cracked = w.SectionThrustValues[k] < w.CrackingAxialForce;
      total += tavri_bare::Bare_Curve(s, w.SectionThrustValues[k], curvatures[static_cast<std::size_t>(k - 1)]);
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(Bare_Slice_Loop)->Arg(1)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
