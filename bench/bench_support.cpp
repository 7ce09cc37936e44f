// Run directory and engine call of the benchmarks.
#include "bench_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "run/run.h"

namespace tavri_bench {

std::string Read_Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

// The path of the run directory in plain storage, still there when the exit handler runs.
char Run_Dir_Path[64] = {};

void Remove_Run_Dir() {
  std::error_code ec;
  std::filesystem::remove_all(Run_Dir_Path, ec);
}

const std::string& Run_Dir() {
  // In memory where the system offers it: on a disk file system rewriting a truncated file makes the
  // close wait for the disk, which would time the disk rather than the engine. Removed when the
  // process exits (a forked child that ends with _exit leaves it to the parent).
  static const std::string dir = [] {
    char shm[] = "/dev/shm/tavri-bench-XXXXXX";
    char tmpl[] = "/tmp/tavri-bench-XXXXXX";
    std::string made = mkdtemp(shm) ? shm : mkdtemp(tmpl) ? tmpl : "";
    if (made.empty() || made.size() >= sizeof Run_Dir_Path) std::abort();
    std::snprintf(Run_Dir_Path, sizeof Run_Dir_Path, "%s", made.c_str());
    std::atexit(Remove_Run_Dir);
    return made;
  }();
  return dir;
}

void Write_Text(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace

const std::string& Prepare_Run_Dir(const std::string& input) {
  const std::string& dir = Run_Dir();
  Write_Text(dir + "/in.lp", input);
  Write_Text(dir + "/NAMES.DAT", "in.lp\nin.out\nin.plot\nin.msg\nbench\nbench\n");
  return dir;
}

int32_t Call_Engine() {
  if (chdir(Run_Dir().c_str()) != 0) std::abort();
  return tavri::Run_LGO(11008, 1, 0);
}

std::string Soft_Clay_Input(int increments) {
  std::string text = Read_Text(TAVRI_EXAMPLES "/steel_pipe_soft_clay_static.lp");
  const std::string key = "NumberPileIncrements\n140\n";
  const auto at = text.find(key);
  if (at != std::string::npos)
    text.replace(at, key.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
  const std::string cases = "LOADING\n3\n1 1 10000.0 0.0 0.0 1 1\n2 1 30000.0 0.0 0.0 1 1\n3 1 60000.0 0.0 0.0 1 1\n";
  const auto c = text.find(cases);
  if (c != std::string::npos) text.replace(c, cases.size(), "LOADING\n1\n1 1 30000.0 0.0 0.0 1 1\n");
  return text;
}

}  // namespace tavri_bench
