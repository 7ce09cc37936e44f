// tavri-run: the command-line front end of the engine.
//
// Writes the job file NAMES.DAT in a private working directory, calls LGO there, and leaves the
// report, the plot file and the runtime messages beside the input (or where the options say).
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

extern "C" int32_t LGO(int32_t interface_version, int32_t decimal_selector, int32_t third_value);

namespace {

namespace fs = std::filesystem;

constexpr int Exit_Normal = 0, Exit_Input_Error = 1, Exit_Runtime_Error = 2, Exit_No_Solution = 3, Exit_Usage = 64;

void Print_Help(std::FILE* out) {
  std::fputs(
      "Usage: tavri-run [options] INPUT\n"
      "\n"
      "Analyses the laterally loaded pile described by the input data file INPUT and writes\n"
      "  <stem>.out   the output report for the engineer,\n"
      "  <stem>.plot  the plot output file (numbered records for graphs),\n"
      "  <stem>.msg   the runtime messages (progress, iteration trace, errors, run times),\n"
      "beside INPUT, where <stem> is INPUT without its extension.\n"
      "\n"
      "Options:\n"
      "  --report F        write the output report to F\n"
      "  --plot F          write the plot output file to F\n"
      "  --messages F      write the runtime messages to F\n"
      "  --decimal-comma   write real numbers with a decimal comma in the report and the messages\n"
      "  --help            show this text\n"
      "\n"
      "Exit status: 0 normal end (with or without warnings), 1 input error, 2 runtime error,\n"
      "3 a load case without solution or no analysis performed, 64 wrong usage.\n",
      out);
}

struct Outcome {
  int exit_status;
  std::string meaning;
};

Outcome Meaning_Of(int32_t code) {
  if (code == 0) return {Exit_Normal, "normal end"};
  if (code == 99) return {Exit_Runtime_Error, "the engine rejected the interface version"};
  if (code >= 100 && code <= 199) return {Exit_Input_Error, "input data error No. " + std::to_string(code - 100)};
  if (code >= 200 && code <= 299) return {Exit_Runtime_Error, "runtime error No. " + std::to_string(code - 200)};
  if (code == 999) return {Exit_Runtime_Error, "internal error of the engine"};
  if (code == -500) return {Exit_No_Solution, "one or more load cases had no solution"};
  if (code == -502) return {Exit_No_Solution, "no analysis was performed"};
  if (code == -300) return {Exit_Normal, "normal end with more than one kind of warning"};
  if (code < 0) return {Exit_Normal, "normal end with warning No. " + std::to_string(-code)};
  return {Exit_Runtime_Error, "unknown return code"};
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  return ec ? path : p.lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, report, plot, messages;
  int32_t decimal_selector = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      Print_Help(stdout);
      return Exit_Normal;
    } else if (a == "--decimal-comma") {
      decimal_selector = 2;
    } else if (a == "--report") {
      if (!value(report)) return Print_Help(stderr), Exit_Usage;
    } else if (a == "--plot") {
      if (!value(plot)) return Print_Help(stderr), Exit_Usage;
    } else if (a == "--messages") {
      if (!value(messages)) return Print_Help(stderr), Exit_Usage;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "tavri-run: unknown option %s\n\n", a.c_str());
      Print_Help(stderr);
      return Exit_Usage;
    } else if (input.empty()) {
      input = a;
    } else {
      std::fprintf(stderr, "tavri-run: only one input file may be given\n\n");
      Print_Help(stderr);
      return Exit_Usage;
    }
  }
  if (input.empty()) {
    Print_Help(stderr);
    return Exit_Usage;
  }
  fs::path in(Absolute(input));
  fs::path stem = in.parent_path() / in.stem();
  if (report.empty()) report = stem.string() + ".out";
  if (plot.empty()) plot = stem.string() + ".plot";
  if (messages.empty()) messages = stem.string() + ".msg";
  const std::string names[4] = {in.string(), Absolute(report), Absolute(plot), Absolute(messages)};
  for (const std::string& n : names)
    if (n.size() > 256) {
      std::fprintf(stderr, "tavri-run: the path %s is longer than 256 characters\n", n.c_str());
      return Exit_Usage;
    }

  // A private working directory holds NAMES.DAT, so that nothing beside the input is overwritten.
  std::error_code ec;
  std::string tmpl = (fs::temp_directory_path(ec) / "tavri-run-XXXXXX").string();
  if (ec || !mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "tavri-run: cannot create a working directory\n");
    return Exit_Runtime_Error;
  }
  fs::path work(tmpl);
  {
    std::FILE* f = std::fopen((work / "NAMES.DAT").c_str(), "w");
    if (!f) {
      std::fprintf(stderr, "tavri-run: cannot write NAMES.DAT\n");
      fs::remove_all(work, ec);
      return Exit_Runtime_Error;
    }
    for (const std::string& n : names) std::fprintf(f, "%s\n", n.c_str());
    const char* user = std::getenv("USER");
    std::fprintf(f, "%s\n%s\n", user && *user ? user : "user", "company");
    std::fclose(f);
  }
  fs::path here = fs::current_path(ec);
  fs::current_path(work, ec);
  int32_t code = LGO(11008, decimal_selector, 0);
  fs::current_path(here, ec);
  fs::remove_all(work, ec);

  Outcome o = Meaning_Of(code);
  std::printf("LGO returned %d: %s\n", static_cast<int>(code), o.meaning.c_str());
  std::printf("Report:   %s\nPlot:     %s\nMessages: %s\n", names[1].c_str(), names[2].c_str(), names[3].c_str());
  return o.exit_status;
}
