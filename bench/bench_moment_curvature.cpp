// Moment-curvature curves of a reinforced circular shaft (36 in, 12 bars) for 1 and for 100 axial
// thrusts: the cost of the slice integration and the neutral-axis search that dominate the section phase.
#include <benchmark/benchmark.h>

#include <cmath>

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

void Curves(benchmark::State& state) {
  const int32_t thrusts = static_cast<int32_t>(state.range(0));
  Set_Up_Shaft();
  const double squash = 0.85 * 4 * (3.141592653589793 * 36 * 36 / 4 - 12) + 60 * 12;
  for (int32_t k = 1; k <= thrusts; ++k)
    Section_Work.SectionThrustValues[k] = thrusts == 1 ? 0.0 : -700.0 + (0.8 * squash + 700.0) * (k - 1) / (thrusts - 1);
  Section_Work.i_NumSectionThrusts = thrusts;
  for (auto _ : state) {
    for (int32_t k = 1; k <= thrusts; ++k) Compute_Curve_Of_Thrust(k);
    benchmark::DoNotOptimize(Moment_Curvature_Work.McNominalMoment[1]);
  }
  state.counters["points"] = Moment_Curvature_Work.i_McNumPoints[1];
}
BENCHMARK(Curves)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
