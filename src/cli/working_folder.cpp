// The private working folder of tavri-run and its removal on SIGINT and SIGTERM.
//
// Everything made in the folder is recorded, in order, in a fixed table of paths. The signal handler
// removes the recorded entries in reverse order with unlink() and rmdir() alone, which may be called
// from a signal handler, and then raises the signal again with its default action, so that the
// process ends with the status of the signal. The table is changed only while the stop signals are
// held back, so the handler never sees it half written.
#include "cli/working_folder.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tavri_cli {

namespace {

constexpr int Stop_Signals[2] = {SIGINT, SIGTERM};

// The folder, at most 4 links, 3 subfolders, NAMES.DAT and the file of the engine's messages are
// made; a path is at most the folder's name and a link name of 256 characters.
constexpr int Entry_Capacity = 12;
constexpr std::size_t Path_Capacity = 4096;

struct Working_Entry {
  char path[Path_Capacity];
  bool folder;
};

Working_Entry Entries[Entry_Capacity];
volatile sig_atomic_t Entry_Count = 0;

// What SIGINT and SIGTERM did before Remove_Working_Folder_On_Stop, restored by Remove_Working_Folder.
struct sigaction Previous_Action[2];
bool Handler_Installed[2] = {false, false};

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

}  // namespace

void Hold_Stop_Signals() { Mask_Stop_Signals(SIG_BLOCK); }

std::string fn_Make_Working_Folder() {
  std::error_code ec;
  std::string name = (std::filesystem::temp_directory_path(ec) / "tavri-run-XXXXXX").string();
  if (ec || name.size() >= Path_Capacity || !mkdtemp(name.data())) return {};
  if (!Record(name, true, ec)) {
    rmdir(name.c_str());
    return {};
  }
  return name;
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
  for (int k = 0; k < 2; ++k) {
    sigaction(Stop_Signals[k], nullptr, &Previous_Action[k]);
    if (Previous_Action[k].sa_handler == SIG_IGN) continue;
    Handler_Installed[k] = sigaction(Stop_Signals[k], &action, nullptr) == 0;
  }
  Mask_Stop_Signals(SIG_UNBLOCK);
}

void Remove_Working_Folder() {
  Hold_Stop_Signals();
  Remove_Entries();
  for (int k = 0; k < 2; ++k)
    if (Handler_Installed[k]) sigaction(Stop_Signals[k], &Previous_Action[k], nullptr);
  Mask_Stop_Signals(SIG_UNBLOCK);
}

}  // namespace tavri_cli
