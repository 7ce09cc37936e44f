// The names of the run files as the system finds them and as the engine is given them.
#include "cli/engine_names.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "cli/working_folder.h"

namespace tavri_cli {

namespace fs = std::filesystem;

const char* const File_Role[4] = {"input data file", "output report file", "plot output file",
                                  "runtime message file"};

namespace {

// The file's own name: the last component of the name (of the folder, for a name that ends with a
// slash). No link can be called "..": a name that ends so names a folder, and its link is called
// "parent-folder".
std::string Own_Name(const std::string& name) {
  fs::path p(name);
  if (!p.has_filename()) p = p.parent_path();
  return p.filename() == ".." ? "parent-folder" : p.filename().string();
}

std::string Refusal(int k, const std::string& name, const std::string& link, bool in_subfolder) {
  const std::string what =
      in_subfolder ? "its file name, in the folder that keeps it apart from another file of that name, is " +
                         std::to_string(link.size())
                   : "its file name alone is " + std::to_string(link.size());
  return "the " + std::string(File_Role[k]) + " " + name + " cannot be given to the engine: " + what +
         " characters long, more than the 256 characters the engine reads of a name; rename the file";
}

// A link takes the file's own name, which the file system of the working folder may hold to fewer
// characters than the engine reads (255 on most): such a file cannot be created under that name
// anywhere on that kind of file system, and no link can carry it.
std::string Name_Limit_Refusal(int k, const std::string& name, std::size_t own_length, long limit) {
  return "the " + std::string(File_Role[k]) + " " + name + " cannot be given to the engine: its file name is " +
         std::to_string(own_length) + " characters long, more than the " + std::to_string(limit) +
         " characters a file name may have; rename the file (an output not named by an option is named after the "
         "input)";
}

}  // namespace

bool fn_Absolute_Name(const std::string& path, std::string& absolute_name) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec) {
    errno = ec.value();
    return false;
  }
  fs::path name;
  bool folder = false;  // the name ends with "/" or "/.": it names a folder, and keeps its last slash
  for (const fs::path& part : absolute) {
    folder = part.empty() || part == ".";
    if (!folder) name /= part;
  }
  if (folder) name /= "";
  absolute_name = name.string();
  return true;
}

bool fn_Needs_Link(const std::string& name) { return name.size() > Engine_Name_Length; }

Engine_Names fn_Engine_Names(const std::string (&names)[4], const std::string& working_folder) {
  Engine_Names e;
  std::string own[4], subfolder[4];
  bool at_top[4] = {false, false, false, false};
  // The links that can carry the file's own name beside NAMES.DAT, in the order of the job file.
  for (int k = 0; k < 4; ++k) {
    if (!fn_Needs_Link(names[k])) {
      e.job[k] = names[k];
      continue;
    }
    e.linked[k] = true;
    own[k] = Own_Name(names[k]);
    bool taken = own[k] == "NAMES.DAT";
    for (int m = 0; m < k; ++m) taken = taken || (at_top[m] && own[m] == own[k]);
    at_top[k] = !taken;
    if (at_top[k]) e.job[k] = own[k];
  }
  // The others in subfolders numbered 1, 2, ..., passing over the numbers that are names of links.
  int number = 0;
  for (int k = 0; k < 4; ++k) {
    if (!e.linked[k] || at_top[k]) continue;
    bool free = false;
    while (!free) {
      subfolder[k] = std::to_string(++number);
      free = true;
      for (int m = 0; m < 4; ++m) free = free && !(at_top[m] && own[m] == subfolder[k]);
    }
    e.job[k] = subfolder[k] + "/" + own[k];
  }
  long name_limit = pathconf(working_folder.c_str(), _PC_NAME_MAX);
  if (name_limit <= 0) name_limit = NAME_MAX;
  for (int k = 0; k < 4; ++k) {
    if (!e.linked[k]) continue;
    if (fn_Needs_Link(e.job[k])) e.refusal = Refusal(k, names[k], e.job[k], !at_top[k]);
    else if (own[k].size() > static_cast<std::size_t>(name_limit))
      e.refusal = Name_Limit_Refusal(k, names[k], own[k].size(), name_limit);
    if (!e.refusal.empty()) return e;
  }
  for (int k = 0; k < 4; ++k) {
    if (!e.linked[k]) continue;
    std::error_code ec;
    const bool made = (at_top[k] || fn_Make_Working_Subfolder(working_folder + "/" + subfolder[k], ec)) &&
                      fn_Make_Working_Link(names[k], working_folder + "/" + e.job[k], ec);
    if (!made) {
      e.link_fault = "cannot make the link to the " + std::string(File_Role[k]) + " " + names[k] +
                     " in the working directory " + working_folder + ": " + ec.message();
      return e;
    }
  }
  return e;
}

std::string fn_With_Names_As_Given(const std::string& text, const Engine_Names& engine,
                                   const std::string (&names)[4]) {
  std::string quoted[4];
  for (int k = 0; k < 4; ++k) quoted[k] = "\"" + engine.job[k] + "\"";
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    // The longest quoted name of a run file that starts here.
    int run_file = -1;
    std::size_t length = 0;
    for (int k = 0; k < 4 && text[at] == '"'; ++k)
      if (quoted[k].size() > length && text.compare(at, quoted[k].size(), quoted[k]) == 0) {
        run_file = k;
        length = quoted[k].size();
      }
    if (run_file < 0) {
      shown += text[at++];
      continue;
    }
    shown += engine.linked[run_file] ? "\"" + names[run_file] + "\"" : text.substr(at, length);
    at += length;
  }
  return shown;
}

}  // namespace tavri_cli
