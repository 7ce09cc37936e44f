// Cost of the start-of-call reset of every shared table (the section EI tables alone are several MB).
#include <benchmark/benchmark.h>

#include "engine/state/section_ei_tables.h"
#include "engine/state/shared_table.h"

static void BM_Reset_All_Shared_Tables(benchmark::State& state) {
  for (auto _ : state) {
    tavri::Reset_All_Shared_Tables();
    benchmark::DoNotOptimize(&tavri::Section_EI_Tables);
  }
}
BENCHMARK(BM_Reset_All_Shared_Tables)->Unit(benchmark::kMicrosecond);
