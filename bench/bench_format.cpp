// Formatting of report and plot fields: time per field and heap allocations per field (the
// process's operator new is counted here).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/output.h"

namespace {
std::size_t Allocations = 0;
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the replaced new allocates with malloc
void* operator new(std::size_t n) {
  ++Allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }  // NOLINT: pairs with the malloc above
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace tavri;

// Values across the magnitude bands of the report cell and the plot field.
constexpr double Values[] = {0.0, 5e-13, 1.5, -999.5, 1000.5, 123456789.0, 1234567890.0, 0.001, 0.0011, 5e-6,
                             -2.75e-3, 3.14159e7, -1.0e-30, 42.0, 6.02e23, -0.5};

void Run_Fields(benchmark::State& state, void (*write)(double)) {
  std::FILE* null = std::fopen("/dev/null", "w");
  Output_Sink saved = Output_Report_File;
  Output_Sink saved_plot = Plot_Output_File;
  Output_Report_File = Output_Sink{null, 0, '.', false};
  Plot_Output_File = Output_Sink{null, 0, '.', false};
  std::size_t fields = 0;
  const std::size_t before = Allocations;
  for (auto _ : state) {
    for (double x : Values) write(x);
    Sink_End_Line(Output_Report_File);
    Sink_End_Line(Plot_Output_File);
    fields += std::size(Values);
  }
  state.counters["allocations_per_field"] =
      fields ? static_cast<double>(Allocations - before) / static_cast<double>(fields) : 0.0;
  state.SetItemsProcessed(static_cast<int64_t>(fields));
  Output_Report_File = saved;
  Plot_Output_File = saved_plot;
  std::fclose(null);
}

void Report_Real_Field(benchmark::State& state) {
  Run_Fields(state, [](double x) { Write_Real_Value(x, 12); });
}
BENCHMARK(Report_Real_Field);

void Report_Wide_Real_Field(benchmark::State& state) {
  Run_Fields(state, [](double x) { Write_Real_Value(x, 20); });
}
BENCHMARK(Report_Wide_Real_Field);

void Report_Integer_Field(benchmark::State& state) {
  Run_Fields(state, [](double x) {
    int32_t w = 16;
    Write_Integer_Value(static_cast<int32_t>(std::fmod(x, 1e9)), w);
  });
}
BENCHMARK(Report_Integer_Field);

void Plot_Real_Field(benchmark::State& state) {
  Run_Fields(state, [](double x) { Plot_Real(x); });
}
BENCHMARK(Plot_Real_Field);

}  // namespace
