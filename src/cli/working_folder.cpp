// The private working folder of tavri-run and its removal on SIGHUP, SIGINT, SIGQUIT and SIGTERM.
//
// Everything made in the folder is recorded, in order and by its absolute name, in a fixed table. The
// signal handler removes the recorded entries in reverse order with unlink() and rmdir() alone, which
// may be called from a signal handler and do not depend on the folder the process stands in, and then
// raises the signal again with its default action, so that the process ends with the status of the
// signal. The table is changed only while the stop signals are held back, so the handler never sees
// it half written.
#include "cli/working_folder.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tavri_cli {

namespace {

// SIGHUP: the terminal or remote session of the run closed; SIGINT: interrupted from the keyboard
// (Ctrl-C); SIGQUIT: quit from the keyboard (Ctrl-\); SIGTERM: asked to end.
constexpr int Stop_Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
constexpr int Stop_Signal_Count = static_cast<int>(std::size(Stop_Signals));

// What is made: the folder, the file of the engine's messages, NAMES.DAT, a link for each of the four
// run files with a long name, and for each such link whose file name is taken (by NAMES.DAT or by an
// earlier link) a numbered subfolder that holds it: all four links can need one. A path is at most
// the folder's name and a link name of 256 characters.
constexpr int Run_File_Count = 4;
constexpr int Entry_Capacity = 3 + 2 * Run_File_Count;
constexpr std::size_t Path_Capacity = 4096;

struct Working_Entry {
  char path[Path_Capacity];
  bool folder;
};

Working_Entry Entries[Entry_Capacity];
volatile sig_atomic_t Entry_Count = 0;

// What the stop signals did before Remove_Working_Folder_On_Stop, restored by Remove_Working_Folder;
// likewise the signals of a failed write before Hold_Stop_Signals.
struct sigaction Previous_Action[Stop_Signal_Count];
bool Handler_Installed[Stop_Signal_Count] = {};

// SIGPIPE: a write to a pipe that nobody reads; SIGXFSZ: a write beyond the file-size limit of the
// process (ulimit -f). Ignored while the working folder stands, each write then fails with its
// reason instead: the engine reports a failed write of a run file as Runtime Error 19.
constexpr int Write_Failure_Signals[] = {SIGPIPE, SIGXFSZ};
constexpr int Write_Failure_Signal_Count = static_cast<int>(std::size(Write_Failure_Signals));
struct sigaction Previous_Write_Failure_Action[Write_Failure_Signal_Count];
bool Write_Failure_Ignored[Write_Failure_Signal_Count] = {};

sigset_t Stop_Signal_Set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : Stop_Signals) sigaddset(&set, s);
  return set;
}

// SIG_BLOCK holds the stop signals back, SIG_UNBLOCK lets them (and one that came meanwhile) through.
void Mask_Stop_Signals(int how) {
  const sigset_t set = Stop_Signal_Set();
  sigprocmask(how, &set, nullptr);
}

// Records an entry before it is made, so that a partly made one is removed too.
bool Record(const std::string& path, bool folder, std::error_code& ec) {
  if (Entry_Count >= Entry_Capacity || path.size() >= Path_Capacity) {
    ec = std::make_error_code(std::errc::filename_too_long);
    return false;
  }
  Working_Entry& e = Entries[Entry_Count];
  std::memcpy(e.path, path.c_str(), path.size() + 1);
  e.folder = folder;
  Entry_Count = Entry_Count + 1;
  return true;
}

// Only unlink() and rmdir(): called from the signal handler.
void Remove_Entries() {
  for (int i = Entry_Count - 1; i >= 0; --i) {
    if (Entries[i].folder) rmdir(Entries[i].path);
    else unlink(Entries[i].path);
  }
  Entry_Count = 0;
}

extern "C" void Stop_Run(int signal_number) {
  Remove_Entries();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  // Held while the handler runs; delivered with its default action when the handler returns.
  raise(signal_number);
}

bool Made(int result, std::error_code& ec) {
  if (result == 0) return true;
  ec = std::error_code(errno, std::generic_category());
  return false;
}

// The folder in which the working folder is made: TMPDIR, or /tmp when TMPDIR is unset or empty, as
// mktemp takes it, a relative TMPDIR taken from the current folder. `shown` is its absolute name as
// given, for the messages; the folder is made by its real name, every symbolic link resolved, so that
// a TMPDIR that leads through the current folder of the process (/proc/self/cwd) names the same
// folder still once the process stands in the working folder. False when the folder cannot be
// found, with why.
bool Temporary_Folder(std::string& shown, std::string& real_name, std::string& why) {
  const char* set = std::getenv("TMPDIR");
  shown = set && *set ? set : "/tmp";
  if (shown.front() != '/') {
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here)) {
      why = "cannot create a working directory in the temporary folder " + shown +
            " (TMPDIR): it is named from the current folder, which cannot be found (" + std::strerror(errno) + ")";
      return false;
    }
    shown = std::string(here) + (here[1] == '\0' ? "" : "/") + shown;
  }
  char* real = realpath(shown.c_str(), nullptr);
  if (!real) {
    why = "cannot create a working directory in the temporary folder " + shown + ": " + std::strerror(errno) +
          "; set TMPDIR to a folder that can be written";
    return false;
  }
  real_name = real;
  std::free(real);
  return true;
}

}  // namespace

void Hold_Stop_Signals() {
  Mask_Stop_Signals(SIG_BLOCK);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int k = 0; k < Write_Failure_Signal_Count; ++k)
    Write_Failure_Ignored[k] = sigaction(Write_Failure_Signals[k], &ignore, &Previous_Write_Failure_Action[k]) == 0;
}

std::string fn_Make_Working_Folder(std::string& why) {
  std::string shown, folder;
  if (!Temporary_Folder(shown, folder, why)) return {};
  std::string name = folder + (folder.back() == '/' ? "" : "/") + "tavri-run-XXXXXX";
  std::error_code ec;
  if (name.size() >= Path_Capacity) ec = std::make_error_code(std::errc::filename_too_long);
  else if (!mkdtemp(name.data())) ec = std::error_code(errno, std::generic_category());
  else if (!Record(name, true, ec)) rmdir(name.c_str());
  if (!ec) return name;
  why = "cannot create a working directory in the temporary folder " + shown + ": " + ec.message() +
        "; set TMPDIR to a folder that can be written";
  return {};
}

bool fn_Make_Working_Subfolder(const std::string& path, std::error_code& ec) {
  return Record(path, true, ec) && Made(mkdir(path.c_str(), 0700), ec);
}

bool fn_Make_Working_Link(const std::string& target, const std::string& path, std::error_code& ec) {
  return Record(path, false, ec) && Made(symlink(target.c_str(), path.c_str()), ec);
}

bool fn_Make_Working_File(const std::string& path, std::error_code& ec) {
  if (!Record(path, false, ec)) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  return Made(fd < 0 ? -1 : close(fd), ec);
}

int fn_Open_Unnamed_Working_File(const std::string& folder, std::error_code& ec) {
  const std::string path = folder + "/engine-messages";
  if (!Record(path, false, ec)) return -1;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) ec = std::error_code(errno, std::generic_category());
  else unlink(path.c_str());
  return fd;
}

void Remove_Working_Folder_On_Stop() {
  struct sigaction action {};
  action.sa_handler = Stop_Run;
  action.sa_mask = Stop_Signal_Set();
  for (int k = 0; k < Stop_Signal_Count; ++k) {
    sigaction(Stop_Signals[k], nullptr, &Previous_Action[k]);
    if (Previous_Action[k].sa_handler == SIG_IGN) continue;
    Handler_Installed[k] = sigaction(Stop_Signals[k], &action, nullptr) == 0;
  }
  Mask_Stop_Signals(SIG_UNBLOCK);
}

void Remove_Working_Folder() {
  Mask_Stop_Signals(SIG_BLOCK);
  Remove_Entries();
  for (int k = 0; k < Stop_Signal_Count; ++k)
    if (Handler_Installed[k]) sigaction(Stop_Signals[k], &Previous_Action[k], nullptr);
  for (int k = 0; k < Write_Failure_Signal_Count; ++k)
    if (Write_Failure_Ignored[k]) sigaction(Write_Failure_Signals[k], &Previous_Write_Failure_Action[k], nullptr);
  Mask_Stop_Signals(SIG_UNBLOCK);
}

}  // namespace tavri_cli
