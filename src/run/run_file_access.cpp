// Opening the job file and the run files without waiting, and the same-file test of the run files.
#include "run/run_file_access.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavri {

namespace {

File_Kind Kind_Of(mode_t mode) {
  if (S_ISREG(mode)) return File_Kind::Regular;
  if (S_ISCHR(mode)) return File_Kind::Character_Device;
  if (S_ISDIR(mode)) return File_Kind::Directory;
  if (S_ISFIFO(mode)) return File_Kind::Named_Pipe;
  return File_Kind::Other_Special;
}

// Clears O_NONBLOCK on an accepted file and wraps it in a stream; closes the descriptor on failure.
bool Attach_Stream(int fd, const char* mode, Opened_File& out) {
  int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || !(out.f = fdopen(fd, mode))) {
    out.error_number = errno;
    out.f = nullptr;
    close(fd);
    return false;
  }
  return true;
}

// A descriptor that open() gave one of the standard numbers (the caller started with that stream
// closed) is moved to the lowest free number above them; -1 with errno set when it cannot be.
int Above_Standard_Descriptors(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error_number = errno;
  close(fd);
  errno = error_number;
  return moved;
}

// open() follows at most this many symbolic links while it resolves one name, in its folders and at
// its end together; one more and it fails with "Too many levels of symbolic links".
constexpr int Symbolic_Link_Limit = 40;

// The parts of a path between its slashes, empty ones dropped; a path that ends with a slash ends
// with "." here, since it names a folder.
std::vector<std::string> Parts_Of(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (!path.empty() && path.back() == '/') parts.push_back(".");
  return parts;
}

// Where open() with O_CREAT would create the missing file `path`: the folder that would hold it and
// the name there. The path is resolved one part at a time as the kernel resolves it: a symbolic link,
// in a folder part or at the end, is replaced by its target (an absolute target starts again from
// the root, a relative one from the folder of the link), every link met counts against the one limit
// of open(), and ".." leads to the parent of the folder actually reached. False when open() would
// fail instead, with `reached` set to the path as far as it was resolved.
bool Find_Creation_Place(const std::string& path, std::string& folder, std::string& name, std::string& reached) {
  bool from_root = !path.empty() && path.front() == '/';
  std::vector<std::string> at;    // the folders reached, each a real folder inside the one before
  std::vector<std::string> rest;  // the parts still to resolve, the next one last
  const auto push_rest = [&rest](const std::string& text) {
    const std::vector<std::string> parts = Parts_Of(text);
    rest.insert(rest.end(), parts.rbegin(), parts.rend());
  };
  const auto folder_reached = [&from_root, &at] {
    std::string text = from_root ? "" : ".";
    for (const std::string& f : at) text += "/" + f;
    return text.empty() ? "/" : text;
  };
  push_rest(path);
  int links = 0;
  bool placed = false;
  // Each part is taken off `rest` once it is resolved; where the walk stops, it stays there.
  while (!rest.empty()) {
    const std::string part = rest.back();
    const bool last = rest.size() == 1;
    if (part == "." || part == "..") {
      rest.pop_back();
      if (last) break;  // the name is that of a folder: nothing can be created there
      if (part == "..") {
        if (!at.empty() && at.back() != "..") at.pop_back();
        else if (!from_root) at.push_back("..");
      }
      continue;
    }
    const std::string here = folder_reached();
    const std::string next = (here == "/" ? here : here + "/") + part;
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0) {
      placed = errno == ENOENT && last;
      if (placed) {
        folder = here;
        name = part;
        rest.pop_back();
      }
      break;
    }
    if (S_ISLNK(st.st_mode)) {
      char target[PATH_MAX];
      const ssize_t n = readlink(next.c_str(), target, sizeof target);
      if (++links > Symbolic_Link_Limit || n <= 0 || n >= static_cast<ssize_t>(sizeof target)) break;
      rest.pop_back();
      const std::string text(target, static_cast<std::size_t>(n));
      if (text.front() == '/') {
        at.clear();
        from_root = true;
      }
      push_rest(text);
      continue;
    }
    if (last || !S_ISDIR(st.st_mode)) break;  // a file of another kind where a folder is needed, or one that exists
    rest.pop_back();
    at.push_back(part);
  }
  reached = folder_reached();
  for (auto k = rest.rbegin(); k != rest.rend(); ++k) reached += "/" + *k;
  return placed;
}

// Opens an output whose name is taken by a symbolic link that leads nowhere yet, which would create
// its file where it leads: that place is found as open() finds it and the file created there with
// O_EXCL, so that it is known to be this run's own and can be removed by that name if the run is
// refused; the name given must then lead to it. Where the place cannot be found or opened so (a name
// longer than a path may be, another process quicker), the name is opened as it is, and the file
// counts as one that was there.
int Open_Where_Link_Leads(const char* path, int flags, Opened_File& out) {
  std::string folder, name, reached;
  if (Find_Creation_Place(path, folder, name, reached)) {
    const std::string place = (folder == "/" ? folder : folder + "/") + name;
    const int fd = open(place.c_str(), flags | O_EXCL, 0666);
    struct stat made {}, named {};
    if (fd >= 0 && fstat(fd, &made) == 0 && stat(path, &named) == 0 && made.st_dev == named.st_dev &&
        made.st_ino == named.st_ino) {
      out.created_name = place;
      return fd;
    }
    if (fd >= 0) {
      close(fd);
      unlink(place.c_str());
    }
  }
  return open(path, flags, 0666);
}

// Fills kind, size and identity from the open descriptor.
bool Describe(int fd, Opened_File& out) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    out.error_number = errno;
    close(fd);
    return false;
  }
  out.kind = Kind_Of(st.st_mode);
  out.size = static_cast<long long>(st.st_size);
  out.device = st.st_dev;
  out.inode = st.st_ino;
  return true;
}

}  // namespace

Opened_File fn_Open_Regular_For_Reading(const char* path) {
  Opened_File out;
  const int fd = Above_Standard_Descriptors(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd < 0) {
    out.error_number = errno;
    return out;
  }
  if (!Describe(fd, out)) return out;
  if (out.kind != File_Kind::Regular) {
    close(fd);
    return out;
  }
  Attach_Stream(fd, "rb", out);
  return out;
}

Opened_File fn_Open_Output_Unchanged(const char* path) {
  Opened_File out;
  // A named pipe or socket that already stands at the path is refused before open() is tried, so the
  // message names what it is rather than the error of a writer without a reader.
  struct stat st {};
  const bool found = stat(path, &st) == 0;
  if (found) {
    out.kind = Kind_Of(st.st_mode);
    if (out.kind != File_Kind::Regular && out.kind != File_Kind::Character_Device) return out;
  }
  // No O_TRUNC: a file is truncated only once it is known to be a regular file that is none of the
  // other run files. O_EXCL first tells a file made by this opening from one that was there; it fails
  // on anything at the name, a link that leads nowhere yet included: a name that is taken although
  // nothing was found through it.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
  int fd = open(path, flags | O_EXCL, 0666);
  if (fd >= 0) out.created_name = path;
  else if (errno == EEXIST && !found) fd = Open_Where_Link_Leads(path, flags, out);
  else if (errno == EEXIST) fd = open(path, flags, 0666);
  fd = Above_Standard_Descriptors(fd);
  if (fd < 0) {
    out.error_number = errno;
    if (!out.created_name.empty()) unlink(out.created_name.c_str());  // made, but it cannot be kept open
    return out;
  }
  if (!Describe(fd, out)) return out;
  if (out.kind != File_Kind::Regular && out.kind != File_Kind::Character_Device) {
    close(fd);
    return out;
  }
  out.fd = fd;
  return out;
}

bool fn_Start_Writing(Opened_File& file) {
  const int fd = file.fd;
  file.fd = -1;
  if (file.kind == File_Kind::Regular && ftruncate(fd, 0) != 0) {
    file.error_number = errno;
    close(fd);
    return false;
  }
  file.size = 0;
  return Attach_Stream(fd, "w", file);
}

void Discard_Output(Opened_File& file) {
  if (file.fd < 0) return;
  struct stat st {};
  const char* made = file.created_name.c_str();
  if (*made && stat(made, &st) == 0 && st.st_dev == file.device && st.st_ino == file.inode) unlink(made);
  close(file.fd);
  file.fd = -1;
}

File_Identity fn_File_Identity(const char* path) {
  File_Identity id;
  struct stat st {};
  if (stat(path, &st) == 0) {
    id.exists = true;
    id.kind = Kind_Of(st.st_mode);
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  // A missing file, or a symbolic link that leads nowhere yet, is known by where open() would create
  // the file.
  std::string folder, reached;
  if (Find_Creation_Place(path, folder, id.name, reached) && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    id.folder_found = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  // Nothing can be created there: the name alone is left to compare.
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(reached), ec);
  if (ec) p = fs::path(reached);
  fs::path canonical = fs::weakly_canonical(p, ec);
  id.name = (ec ? p.lexically_normal() : canonical.lexically_normal()).string();
  return id;
}

File_Identity fn_File_Identity(const Opened_File& file) {
  File_Identity id;
  id.exists = true;
  id.kind = file.kind;
  id.device = file.device;
  id.inode = file.inode;
  return id;
}

bool fn_Same_File(const File_Identity& a, const File_Identity& b) {
  if (a.exists != b.exists) return false;
  if (!a.exists)
    return a.folder_found == b.folder_found && a.device == b.device && a.inode == b.inode && a.name == b.name;
  if (a.kind == File_Kind::Character_Device && b.kind == File_Kind::Character_Device) return false;
  return a.device == b.device && a.inode == b.inode;
}

std::string_view fn_File_Kind_Text(File_Kind kind) {
  switch (kind) {
    case File_Kind::Missing: return "missing";
    case File_Kind::Regular: return "a regular file";
    case File_Kind::Character_Device: return "a device";
    case File_Kind::Directory: return "a directory";
    case File_Kind::Named_Pipe: return "a named pipe";
    case File_Kind::Other_Special: return "a special file";
  }
  return "a special file";
}

}  // namespace tavri
