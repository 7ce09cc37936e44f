// libFuzzer target: arbitrary bytes as the input data file of one run of the engine.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "run/run.h"
#include "engine/state/run_status.h"

namespace {

bool Enter_Work_Directory() {
  static bool entered = false;
  if (entered) return true;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tavri-fuzz-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  if (chdir(tmpl.c_str()) != 0) return false;
  std::FILE* f = std::fopen("NAMES.DAT", "w");
  if (!f) return false;
  std::fputs("fuzz.in\nfuzz.out\nfuzz.plot\nfuzz.msg\nuser\ncompany\n", f);
  std::fclose(f);
  entered = true;
  return true;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Enter_Work_Directory()) std::abort();
  std::FILE* f = std::fopen("fuzz.in", "wb");
  if (!f) std::abort();
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  int32_t code = tavri::Run_LGO(11008, 1, 0);
  // Every run ends with a status code; an engine that returns something else has lost its status.
  if (!(code == 0 || code == -300 || code == -500 || code == -502 || (code < 0 && code > -10001) ||
        (code >= 100 && code <= 299) || code == 999))
    std::abort();
  // Status 999 is a finding when it comes from a table index outside its bounds or an escaped
  // exception: the input check that should have refused the value is missing. The strength lookup's
  // dump for layers whose interface cannot be located (overlapping layers) also ends with 999.
  if (code == 999 && (tavri::Run_Status.b_Table_Fault_Reported || !Interface_Dump_In_Report())) std::abort();
  return 0;
}
