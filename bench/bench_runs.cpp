// Whole calls of the engine: the library loaded and called once in a fresh process, one call per
// example, the soft clay example at 40, 100 and 500 increments, and the start-of-call reset after a
// large run.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/state/shared_table.h"

namespace {

using namespace tavri_bench;

// A child process that loads the shared library, calls LGO once on the example and exits, against a
// child that exits at once: the difference is the load of the library and its first call.
void Fork_And_Wait(bool call_engine) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (call_engine) {
      void* lib = dlopen(TAVRI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
      if (!lib) _exit(90);
      auto lgo = reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(dlsym(lib, "LGO"));
      if (!lgo || chdir(Prepare_Run_Dir(Read_Text(TAVRI_EXAMPLES "/steel_pipe_soft_clay_static.lp")).c_str()) != 0)
        _exit(91);
      _exit(lgo(11008, 1, 0) == 0 ? 0 : 92);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void Load_And_First_Call(benchmark::State& state) {
  // The run directory is made here, once: a child made its own, and left it behind at _exit.
  Prepare_Run_Dir(Read_Text(TAVRI_EXAMPLES "/steel_pipe_soft_clay_static.lp"));
  for (auto _ : state) Fork_And_Wait(true);
}
BENCHMARK(Load_And_First_Call)->Unit(benchmark::kMillisecond)->UseRealTime();

void Empty_Child_Process(benchmark::State& state) {
  for (auto _ : state) Fork_And_Wait(false);
}
BENCHMARK(Empty_Child_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

void Call_Input(benchmark::State& state, const std::string& input) {
  Prepare_Run_Dir(input);
  for (auto _ : state) benchmark::DoNotOptimize(Call_Engine());
}

void Call_Soft_Clay(benchmark::State& state) { Call_Input(state, Soft_Clay_Input(static_cast<int>(state.range(0)))); }
BENCHMARK(Call_Soft_Clay)->Arg(40)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// The reset at the start of a call after a run that used many tables (stiffness matrix, pushover,
// buckling), against the reset after a reset.
void Reset_After_Large_Run(benchmark::State& state) {
  Prepare_Run_Dir(Read_Text(TAVRI_EXAMPLES "/pile_stiffness_pushover_buckling.lp"));
  for (auto _ : state) {
    state.PauseTiming();
    Call_Engine();
    state.ResumeTiming();
    tavri::Reset_All_Shared_Tables();
  }
}
BENCHMARK(Reset_After_Large_Run)->Iterations(20)->Unit(benchmark::kMicrosecond);

void Reset_After_Reset(benchmark::State& state) {
  for (auto _ : state) tavri::Reset_All_Shared_Tables();
}
BENCHMARK(Reset_After_Reset)->Unit(benchmark::kMicrosecond);

// One call per example.
const bool Examples_Registered = [] {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(TAVRI_EXAMPLES))
    if (e.path().extension() == ".lp") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    const std::string input = Read_Text(f.string());
    benchmark::RegisterBenchmark(("Call_Example/" + f.stem().string()).c_str(),
                                 [input](benchmark::State& s) { Call_Input(s, input); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
