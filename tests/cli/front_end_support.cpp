// Helpers of the tests of the front end tavri-run run as a program.
#include "cli/front_end_support.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

namespace fs = std::filesystem;

namespace tavri_test {

Front_End_Run Start_Front_End(const Front_End_Start& start, const fs::path& capture) {
  const fs::path out = capture / "stdout", err = capture / "stderr";
  std::vector<std::string> copies(start.args);
  copies.insert(copies.begin(), TAVRI_RUN_BINARY);
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  Front_End_Run run;
  run.capture = capture;
  run.pid = fork();
  if (run.pid == 0) {
    for (int s : {SIGHUP, SIGINT, SIGTERM, SIGPIPE}) std::signal(s, SIG_DFL);
    for (int s : start.ignored_signals) std::signal(s, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = start.standard_error >= 0 ? start.standard_error : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(start.dir.c_str()) != 0) _exit(126);
    if (start.remove_dir && rmdir(start.dir.c_str()) != 0) _exit(126);
    if (start.set_tmpdir && setenv("TMPDIR", start.tmpdir.c_str(), 1) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return run;
}

Front_End_Run Start_Front_End(const fs::path& dir, const std::vector<std::string>& args, const fs::path& capture,
                              const fs::path& temporary_folder) {
  Front_End_Start start{.dir = dir, .args = args};
  start.set_tmpdir = !temporary_folder.empty();
  start.tmpdir = temporary_folder.string();
  return Start_Front_End(start, capture);
}

Front_End_Result Finish_Front_End(const Front_End_Run& run) {
  Front_End_Result r;
  int status = 0;
  if (run.pid > 0 && waitpid(run.pid, &status, 0) == run.pid) {
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.stop_signal = WTERMSIG(status);
  }
  r.out = Read_File(run.capture / "stdout");
  r.err = Read_File(run.capture / "stderr");
  return r;
}

Front_End_Result Run_Front_End(const Front_End_Start& start) {
  Scratch_Dir capture;
  return Finish_Front_End(Start_Front_End(start, capture.Path()));
}

Front_End_Result Run_Front_End(const fs::path& dir, const std::vector<std::string>& args,
                               const fs::path& temporary_folder) {
  Scratch_Dir capture;
  return Finish_Front_End(Start_Front_End(dir, args, capture.Path(), temporary_folder));
}

std::string With_Placeholder(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

std::vector<std::string> Entries_Of(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path Deep_Folder(const fs::path& base, char letter) {
  fs::path deep = fs::canonical(base);
  while (deep.string().size() <= 300) deep /= std::string(60, letter);
  fs::create_directories(deep);
  return deep;
}

const std::string& Front_End_Example() {
  static const std::string text = Read_File(Example_File("steel_pipe_elastic_subgrade_uscs.lp"));
  return text;
}

}  // namespace tavri_test
