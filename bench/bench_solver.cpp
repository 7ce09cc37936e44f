// Cost of one finite-difference pass at 40, 100 and 500 increments (linear in the node count) and of
// one EI update over the pile.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/solver.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/status.h"

namespace {

using namespace tavri;

// A 100 ft pile on a uniform elastic foundation under a head shear, with one concrete section.
void Set_Up_Pile(int32_t increments) {
  // Clears every shared table first, so nothing left by an earlier benchmark reaches this mesh;
  // each field below is then set on that cleared state.
  Reset_All_Shared_Tables();
  const double length = 1200.0, ei = 2.0e10, k = 1000.0;
  // Nodes run 1 to increments + 1. At 40 increments that is 41 nodes, 30 in apart (1200 / 40).
  const int32_t n = increments + 1;
  Pile_Mesh.NumNodes = n;
  Pile_Mesh.IncrementLength = length / increments;
  for (int32_t i = 1; i <= n; ++i) {
    Node_Arrays.XNode[i] = (i - 1) * Pile_Mesh.IncrementLength;
    Node_Arrays.EINode[i] = ei;
    Node_Arrays.EsNode[i] = k;
    Node_Arrays.i_SectionAtNode[i] = 1;
  }
  Pile_End_Conditions.i_HeadLoadType = i_Head_Shear_Moment;
  Pile_End_Conditions.HeadShear = 50000.0;
  Pile_End_Conditions.AxialLoad = 100000.0;
  Run_Options.IUNITS = i_Units_USCS;
  Section_Control.i_Number_of_Sections = 1;
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::DrilledShaft);
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[2] = length;
  for (int32_t s = 1; s <= 2; ++s) {
    Pile_Station_Table.StationWidth[s] = 36.0;
    Pile_Station_Table.StationArea[s] = 1018.0;
    Pile_Station_Table.StationI[s] = 82448.0;
    Pile_Station_Table.StationE[s] = ei / 82448.0;
  }
  // A 100-point curve that softens from 2e7 kip-in^2.
  Axial_Thrust_List.i_NumThrustValues = 2;
  Axial_Thrust_List.ThrustValues[1] = 0.0;
  Axial_Thrust_List.ThrustValues[2] = 500.0;
  for (int32_t t = 1; t <= 2; ++t) {
    // Tables are indexed by section 1, thrust slot t and point p; both thrust slots get a full
    // 100-point curve.
    Section_EI_Tables.i_NumCurvePoints(1, t) = 100;
    for (int32_t p = 1; p <= 100; ++p) {
      const double phi = 2e-6 * p;
      // The moment rises toward 4000 * t. At p = 20, phi = 4e-5, so m = 4000 t (1 - e^-1), about
      // 2528.5 t. EITable stores the secant m / phi.
      const double m = 4000.0 * t * (1.0 - std::exp(-phi / 4e-5));
      Section_EI_Tables.CurvatureTable(1, t, p) = phi;
      Section_EI_Tables.MomentTable(1, t, p) = m;
      Section_EI_Tables.EITable(1, t, p) = m / phi;
    }
  }
}

void BM_Solve_FD_Deflections(benchmark::State& state) {
  const auto increments = static_cast<int32_t>(state.range(0));
  Set_Up_Pile(increments);
  // The iteration number stays 1 for every timed pass, so each pass repeats the same call.
  int32_t iteration = 1;
  for (auto _ : state) {
    Solve_FD_Deflections(iteration);
    benchmark::DoNotOptimize(Node_Arrays.YNode[1]);
  }
  // The complexity N is the node count, so the oN fit reports cost per node.
  state.SetComplexityN(increments + 1);
}
BENCHMARK(BM_Solve_FD_Deflections)->Arg(40)->Arg(100)->Arg(500)->Complexity(benchmark::oN);

void BM_Update_Nodal_EI(benchmark::State& state) {
  Set_Up_Pile(static_cast<int32_t>(state.range(0)));
  // One untimed solve fills the node deflections before the timed EI updates.
  Solve_FD_Deflections(1);
  for (auto _ : state) {
    Update_Nodal_EI(1, 100.0);
    benchmark::DoNotOptimize(Node_Arrays.EINode[10]);
  }
}
BENCHMARK(BM_Update_Nodal_EI)->Arg(100);

}  // namespace
