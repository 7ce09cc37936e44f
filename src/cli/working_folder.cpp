// The private working folder of tavri-run and its removal on SIGHUP, SIGINT and SIGTERM.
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

// SIGHUP: the terminal or remote session of the run closed; SIGINT: interrupted from the keyboard;
// SIGTERM: asked to end.
constexpr int Stop_Signals[] = {SIGHUP, SIGINT, SIGTERM};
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
// likewise SIGPIPE before Hold_Stop_Signals.
struct sigaction Previous_Action[Stop_Signal_Count];
bool Handler_Installed[Stop_Signal_Count] = {};
struct sigaction Previous_Pipe_Action;
bool Pipe_Ignored = false;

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

// The folder in which the working folder is made, by its absolute name: TMPDIR, or /tmp when TMPDIR is
// unset or empty, as mktemp takes it; a relative TMPDIR is taken from the current folder. Empty when
// that folder cannot be found, with why.
std::string Temporary_Folder(std::string& why) {
  const char* set = std::getenv("TMPDIR");
  const std::string folder = set && *set ? set : "/tmp";
  if (folder.front() == '/') return folder;
  char here[PATH_MAX];
  if (!getcwd(here, sizeof here)) {
    why = "cannot create a working directory in the temporary folder " + folder +
          " (TMPDIR): it is named from the current folder, which cannot be found (" + std::strerror(errno) + ")";
    return {};
  }
  return std::string(here) + (here[1] == '\0' ? "" : "/") + folder;
}

}  // namespace

void Hold_Stop_Signals() {
  Mask_Stop_Signals(SIG_BLOCK);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  Pipe_Ignored = sigaction(SIGPIPE, &ignore, &Previous_Pipe_Action) == 0;
}

std::string fn_Make_Working_Folder(std::string& why) {
  const std::string folder = Temporary_Folder(why);
  if (folder.empty()) return {};
  std::string name = folder + (folder.back() == '/' ? "" : "/") + "tavri-run-XXXXXX";
  std::error_code ec;
  if (name.size() >= Path_Capacity) ec = std::make_error_code(std::errc::filename_too_long);
  else if (!mkdtemp(name.data())) ec = std::error_code(errno, std::generic_category());
  else if (!Record(name, true, ec)) rmdir(name.c_str());
  if (!ec) return name;
  why = "cannot create a working directory in the temporary folder " + folder + ": " + ec.message() +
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

int fn_Open_Unnamed_Working_File(const std::string& folder) {
  std::error_code ec;
  const std::string path = folder + "/engine-messages";
  if (!Record(path, false, ec)) return -1;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) unlink(path.c_str());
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
  if (Pipe_Ignored) sigaction(SIGPIPE, &Previous_Pipe_Action, nullptr);
  Mask_Stop_Signals(SIG_UNBLOCK);
}

}  // namespace tavri_cli
