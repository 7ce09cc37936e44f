// Opening the job file and the run files without waiting, and the same-file test of the run files.
#include "run/run_file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

// open() follows at most this many symbolic links in a row; a longer chain cannot be opened.
constexpr int Symbolic_Link_Limit = 40;

// The folder part of a path: "a/b" gives "a", "b" gives ".", "/b" gives "/".
std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

Opened_File fn_Open_For_Writing(const char* path) {
  Opened_File out;
  // A named pipe or socket that already stands at the path is refused before open() is tried, so the
  // message names what it is rather than the error of a writer without a reader.
  struct stat st {};
  if (stat(path, &st) == 0) {
    out.kind = Kind_Of(st.st_mode);
    if (out.kind != File_Kind::Regular && out.kind != File_Kind::Character_Device) return out;
  }
  // No O_TRUNC: a regular file is truncated only once it is known to be one.
  int fd = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    out.error_number = errno;
    return out;
  }
  if (!Describe(fd, out)) return out;
  if (out.kind != File_Kind::Regular && out.kind != File_Kind::Character_Device) {
    close(fd);
    return out;
  }
  if (out.kind == File_Kind::Regular && ftruncate(fd, 0) != 0) {
    out.error_number = errno;
    close(fd);
    return out;
  }
  out.size = 0;
  Attach_Stream(fd, "w", out);
  return out;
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
  // A symbolic link that leads nowhere yet is followed as open() follows it when it creates the file:
  // a relative target is taken from the folder of the link.
  std::string at = path;
  bool end_of_links = false;  // `at` is no link: the name open() would create
  for (int hop = 0; hop < Symbolic_Link_Limit && !end_of_links; ++hop) {
    std::error_code not_a_link;
    const std::string target = std::filesystem::read_symlink(at, not_a_link).string();
    if (not_a_link) end_of_links = true;
    else at = !target.empty() && target.front() == '/' ? target : Folder_Of(at) + "/" + target;
  }
  const std::size_t slash = at.rfind('/');
  id.name = slash == std::string::npos ? at : at.substr(slash + 1);
  if (end_of_links && id.name != "" && id.name != "." && id.name != ".." && stat(Folder_Of(at).c_str(), &st) == 0 &&
      S_ISDIR(st.st_mode)) {
    id.folder_found = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  // Nothing can be created there: the name alone is left to compare.
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(at), ec);
  if (ec) p = fs::path(at);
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
