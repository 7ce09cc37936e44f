// Helpers of the tests: a scratch directory, a run of LGO on an input text, and file reading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavri_test {

// A fresh directory under the system's temporary folder, removed with the object.
class Scratch_Dir {
 public:
  Scratch_Dir();
  ~Scratch_Dir();
  Scratch_Dir(const Scratch_Dir&) = delete;
  Scratch_Dir& operator=(const Scratch_Dir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Read_File(const std::filesystem::path& p);
void Write_File(const std::filesystem::path& p, const std::string& text);
std::vector<std::string> Lines_Of(const std::string& text);

// The files of one run.
struct Run_Result {
  int32_t code = 0;
  std::string report, plot, messages;
};

// Writes the input text and NAMES.DAT into dir, calls LGO there (with a fixed clock), reads the files.
Run_Result Run_Input(const std::filesystem::path& dir, const std::string& input, int32_t decimal_selector = 1);
// The same for an input file given by path (copied into dir).
Run_Result Run_Input_File(const std::filesystem::path& dir, const std::filesystem::path& input,
                          int32_t decimal_selector = 1);
// Calls LGO in dir as it is (NAMES.DAT and files written by the test).
int32_t Call_LGO_In(const std::filesystem::path& dir, int32_t version = 11008, int32_t decimal_selector = 1);

// Captures what the engine writes to the report sink while `body` runs.
template <typename F>
std::string Capture_Report(F body);

}  // namespace tavri_test

#include "test_support_capture.h"
