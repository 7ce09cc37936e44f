#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "report/report_clock.h"
#include "run/run.h"

namespace tavri_test {

namespace fs = std::filesystem;

Scratch_Dir::Scratch_Dir() {
  std::string tmpl = (fs::temp_directory_path() / "tavri-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  path_ = tmpl;
}

Scratch_Dir::~Scratch_Dir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write_File(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

namespace {
double Fixed_Clock() { return 1000.0; }
tavri::Calendar_Time Fixed_Date() { return {2026, 1, 15, 10, 30, 0}; }
}  // namespace

int32_t Call_LGO_In(const fs::path& dir, int32_t version, int32_t decimal_selector) {
  fs::path here = fs::current_path();
  fs::current_path(dir);
  tavri::Set_Wall_Clock(&Fixed_Clock);
  tavri::Set_Calendar_Clock(&Fixed_Date);
  int32_t code = tavri::Run_LGO(version, decimal_selector, 0);
  tavri::Set_Wall_Clock(nullptr);
  tavri::Set_Calendar_Clock(nullptr);
  fs::current_path(here);
  return code;
}

Run_Result Run_Input(const fs::path& dir, const std::string& input, int32_t decimal_selector) {
  Write_File(dir / "run.in", input);
  Write_File(dir / "NAMES.DAT", "run.in\nrun.out\nrun.plot\nrun.msg\nuser\ncompany\n");
  Run_Result r;
  r.code = Call_LGO_In(dir, 11008, decimal_selector);
  r.report = Read_File(dir / "run.out");
  r.plot = Read_File(dir / "run.plot");
  r.messages = Read_File(dir / "run.msg");
  return r;
}

Run_Result Run_Input_File(const fs::path& dir, const fs::path& input, int32_t decimal_selector) {
  return Run_Input(dir, Read_File(input), decimal_selector);
}

}  // namespace tavri_test
