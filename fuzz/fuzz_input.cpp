// libFuzzer target: arbitrary bytes as the input data file of one run of the engine.
//
// The engine reads its job file NAMES.DAT from the working folder, so each run takes place in a
// scratch folder of the process: entered for the run only, the fuzzer's own folder restored after
// it, and removed when the process ends (also before a finding stops it). Paths on the command line
// (corpus folders and files, the artifact prefix and the other path options) are made absolute before
// the fuzzer reads them, so that relative ones keep meaning the folder the fuzzer was started in, also
// for a crash inside a run; the artifact prefix defaults to that folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "run/run.h"
#include "engine/state/run_status.h"

namespace {

namespace fs = std::filesystem;

fs::path Work_Folder;  // the scratch folder of the runs, empty until made
int Home_Folder = -1;  // descriptor of the folder the fuzzer was started in

void Remove_Work_Folder() {
  if (Work_Folder.empty()) return;
  if (Home_Folder >= 0 && fchdir(Home_Folder) != 0) std::perror("fuzz_input: return to the start folder");
  std::error_code ec;
  fs::remove_all(Work_Folder, ec);
  Work_Folder.clear();
}

bool Make_Work_Folder() {
  if (!Work_Folder.empty()) return true;
  if (Home_Folder < 0) Home_Folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Home_Folder < 0) return false;
  std::string tmpl = (fs::temp_directory_path() / "tavri-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  Work_Folder = tmpl;
  std::atexit(Remove_Work_Folder);
  std::FILE* f = std::fopen((Work_Folder / "NAMES.DAT").c_str(), "w");
  if (!f) return false;
  std::fputs("fuzz.in\nfuzz.out\nfuzz.plot\nfuzz.msg\nuser\ncompany\n", f);
  return std::fclose(f) == 0;
}

// A finding stops the process; the fuzzer keeps its input, the scratch folder goes first.
[[noreturn]] void Finding() {
  Remove_Work_Folder();
  std::abort();
}

// The strength lookup's dump for a layer interface that cannot be located.
bool Interface_Dump_In_Report() {
  std::FILE* f = std::fopen("fuzz.out", "rb");
  if (!f) return false;
  std::string text;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return text.find("The layer interface cannot be located") != std::string::npos;
}

// Options of the fuzzer whose value is a path.
constexpr std::string_view Path_Options[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                             "-merge_control_file=", "-features_dir=", "-data_flow_trace=",
                                             "-mutation_graph_file=", "-stop_file="};

// A path relative to the start folder, made absolute; a trailing separator is kept (the artifact
// prefix may name a folder as "dir/").
std::string Absolute_Path(std::string_view path) {
  if (path.empty()) return (fs::current_path() / "").string();
  return fs::absolute(fs::path(path)).string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  bool artifact_prefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    if (i > 0 && !arg.empty() && arg[0] != '-') {
      arg = Absolute_Path(arg);  // a corpus folder or an input file
    } else if (i > 0) {
      for (std::string_view option : Path_Options) {
        if (arg.compare(0, option.size(), option) != 0) continue;
        arg = std::string(option) + Absolute_Path(std::string_view(arg).substr(option.size()));
        artifact_prefix = artifact_prefix || option == "-artifact_prefix=";
        break;
      }
    }
    args.push_back(arg);
  }
  if (!artifact_prefix) args.push_back("-artifact_prefix=" + Absolute_Path(""));
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Make_Work_Folder() || chdir(Work_Folder.c_str()) != 0) Finding();
  std::FILE* f = std::fopen("fuzz.in", "wb");
  if (!f) Finding();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  int32_t code = tavri::Run_LGO(11008, 1, 0);
  // Every run ends with a status code; an engine that returns something else has lost its status.
  if (!(code == 0 || code == -300 || code == -500 || code == -502 || (code < 0 && code > -10001) ||
        (code >= 100 && code <= 299) || code == 999))
    Finding();
  // Status 999 is a finding when it comes from a table index outside its bounds or an escaped
  // exception: the input check that should have refused the value is missing. The strength lookup's
  // dump for layers whose interface cannot be located (overlapping layers) also ends with 999.
  if (code == 999 && (tavri::Run_Status.b_Table_Fault_Reported || !Interface_Dump_In_Report())) Finding();
  if (fchdir(Home_Folder) != 0) Finding();
  return 0;
}
