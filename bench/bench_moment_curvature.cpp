// Moment-curvature curves of a reinforced circular shaft (36 in, 12 bars) for 1, 5 and 100 axial
// thrusts, against a bare slice loop: the same slices, materials, curve points and neutral-axis search
// written as one function over local arrays, with no shared table, index check or record keeping. The
// bare loop is the floor the engine's section analysis is measured against.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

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

// ---- the bare slice loop ------------------------------------------------------------------------------

constexpr int N = 100;

struct Bare_Section {
  std::array<double, N> mid{}, conc_area{}, bar_area{};
  double depth = 0, fc = 0, e0 = 0, ft = 0, crack_strain = 0, Es = 0, fy = 0;
  bool section_cracked = false;
};

struct Bare_Point {
  double curvature;
  int32_t thrust;
};

// Axial force of the section at neutral-axis depth y and curvature phi; abs_sum is the force scale.
double Bare_Force(const Bare_Section& s, double y, double phi, double& abs_sum, std::array<double, N>& conc_f,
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

// The curve points of one thrust: Newton steps with a central-difference slope, as the engine does,
// then the moment of the accepted depth.
double Bare_Curve(const Bare_Section& s, double P, const std::vector<double>& curvatures) {
  std::array<double, N> conc_f, bar_f;
  double moment_sum = 0.0;
  for (double phi : curvatures) {
    double y = s.depth / 2, abs_sum = 0;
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
    moment_sum += m;
  }
  return moment_sum;
}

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
  Bare_Section s;
  for (int i = 0; i < N; ++i) {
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
      total += Bare_Curve(s, w.SectionThrustValues[k], curvatures[static_cast<std::size_t>(k - 1)]);
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(Bare_Slice_Loop)->Arg(1)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
