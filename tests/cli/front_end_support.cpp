// Helpers of the tests of the front end tavri-run run as a program.
#include "cli/front_end_support.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

namespace fs = std::filesystem;

namespace tavri_test {

namespace {

// tavri-run and the engine library copied into a folder every user can read, for runs that drop to an
// unprivileged user: the build may stand in a folder only its owner can enter. The copy finds the
// library through LD_LIBRARY_PATH.
const fs::path& Unprivileged_Copy() {
  static Scratch_Dir copy;
  static const bool made = [] {
    const fs::path binary(TAVRI_RUN_BINARY);
    fs::copy_file(binary, copy.Path() / "tavri-run");
    fs::copy_file(binary.parent_path() / "libtavri.so", copy.Path() / "libtavri.so");
    fs::permissions(copy.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    return true;
  }();
  (void)made;
  return copy.Path();
}

}  // namespace

Front_End_Run Start_Front_End(const Front_End_Start& start, const fs::path& capture) {
  const fs::path out = capture / "stdout", err = capture / "stderr";
  // The copy and the drop to another user happen only when the test program runs as root;
  // otherwise an unprivileged start runs the built binary as the current user.
  const bool drop = start.unprivileged && geteuid() == 0;
  const fs::path binary = drop ? Unprivileged_Copy() / "tavri-run" : fs::path(TAVRI_RUN_BINARY);
  // execv needs non-const char pointers, so argv points into these copies, which must stay alive
  // until execv; the child sees them through its own copy of memory after fork.
  std::vector<std::string> copies(start.args);
  copies.insert(copies.begin(), binary.string());
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  Front_End_Run run;
  run.capture = capture;
  int pipe_ends[2] = {-1, -1};
  // If the pipe cannot be made, pid stays -1, so Finish_Front_End skips waitpid and reads the
  // capture files.
  if (start.pipe_stream != 0 && pipe(pipe_ends) != 0) return run;
  run.pid = fork();
  if (run.pid == 0) {
    // exec resets caught signals but keeps ignored ones and the blocked mask, so an ignore
    // inherited from the shell would otherwise reach tavri-run.
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ}) std::signal(s, SIG_DFL);
    for (int s : start.ignored_signals) std::signal(s, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const struct rlimit no_core = {0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    if (start.file_size_limit >= 0) {
      const rlim_t limit = static_cast<rlim_t>(start.file_size_limit);
      const struct rlimit file_size = {limit, limit};
      // Exit code 126 marks a failure to set up the child; 127 below marks a failed exec.
      if (setrlimit(RLIMIT_FSIZE, &file_size) != 0) _exit(126);
    }
    // The files are opened before the chdir, so a relative capture path still names the test
    // program's folder.
    int o = start.standard_output >= 0 ? start.standard_output : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = start.standard_error >= 0 ? start.standard_error : open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (start.pipe_stream == 1) o = pipe_ends[1];
    if (start.pipe_stream == 2) e = pipe_ends[1];
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(start.dir.c_str()) != 0) _exit(126);
    // Only the three standard descriptors reach tavri-run, as from a shell, less those to be closed.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // Descriptors 0 to 2 are closed after the dup2 calls, so a closed standard stream stays closed
    // in tavri-run.
    for (int fd : start.closed_streams) close(fd);
    for (const auto& [name, value] : start.environment)
      if (setenv(name.c_str(), value.c_str(), 1) != 0) _exit(126);
    // The child has already moved into dir, so it keeps running inside a folder that no longer
    // exists.
    if (start.remove_dir && rmdir(start.dir.c_str()) != 0) _exit(126);
    if (start.set_tmpdir && setenv("TMPDIR", start.tmpdir.c_str(), 1) != 0) _exit(126);
    // LD_LIBRARY_PATH points at the copied engine library and is set before the user changes.
    if (drop && (setenv("LD_LIBRARY_PATH", binary.parent_path().c_str(), 1) != 0 || !Drop_To_Unprivileged_User()))
      _exit(126);
    // Last, so that nothing above needs a descriptor the limit may refuse.
    if (start.open_file_limit >= 0) {
      const rlim_t limit = static_cast<rlim_t>(start.open_file_limit);
      const struct rlimit open_files = {limit, limit};
      if (setrlimit(RLIMIT_NOFILE, &open_files) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent closes its write end; otherwise the read in Finish_Front_End would never see end of
  // file.
  if (start.pipe_stream != 0) {
    close(pipe_ends[1]);
    run.pipe_stream = start.pipe_stream;
    run.pipe_end = pipe_ends[0];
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
  std::string piped;
  // The pipe is drained before waitpid: a child that fills the pipe would block while the parent
  // waits for it.
  if (run.pipe_end >= 0) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(run.pipe_end, buffer, sizeof buffer)) > 0) piped.append(buffer, static_cast<std::size_t>(n));
    close(run.pipe_end);
  }
  int status = 0;
  if (run.pid > 0 && waitpid(run.pid, &status, 0) == run.pid) {
    // exit_code keeps -1 when a signal ended the run, and stop_signal keeps 0 when it exited.
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.stop_signal = WTERMSIG(status);
  }
  r.out = run.pipe_stream == 1 ? piped : Read_File(run.capture / "stdout");
  r.err = run.pipe_stream == 2 ? piped : Read_File(run.capture / "stderr");
  return r;
}

Front_End_Result Run_Front_End(const Front_End_Start& start) {
  // capture stays alive until Finish_Front_End has read stdout and stderr from it.
  Scratch_Dir capture;
  return Finish_Front_End(Start_Front_End(start, capture.Path()));
}

Front_End_Result Run_Front_End(const fs::path& dir, const std::vector<std::string>& args,
                               const fs::path& temporary_folder) {
  Scratch_Dir capture;
  return Finish_Front_End(Start_Front_End(dir, args, capture.Path(), temporary_folder));
}

fs::path Deep_Folder(const fs::path& base, char letter) {
  // Each step adds 61 characters, the separator and 60 letters; a canonical base of 20 characters
  // grows to 81, 142, 203, 264 and 325, so it stops after five folders.
  fs::path deep = fs::canonical(base);
  while (deep.string().size() <= 300) deep /= std::string(60, letter);
  fs::create_directories(deep);
  return deep;
}

const std::string& Front_End_Example() {
  // The example is read once per process and then shared by every caller.
  static const std::string text = Read_File(Example_File("steel_pipe_elastic_subgrade_uscs.lp"));
  return text;
}

}  // namespace tavri_test
