// Opening the job file and the run files without ever waiting on them, and telling whether two names
// denote the same file.
//
// open() is called with O_NONBLOCK, so a named pipe without a writer (or without a reader) is seen at
// once and refused instead of holding the run for ever; the flag is cleared again before the stream
// is used, so reads and writes of the accepted files behave as usual. No run file is ever given
// descriptor 0, 1 or 2, so that what the process writes on standard output or error never lands in
// one, also when the caller started with a standard stream closed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tavri {

// What stands at a path, as far as a run file cares.
enum class File_Kind { Missing, Regular, Character_Device, Directory, Named_Pipe, Other_Special };

struct Opened_File {
  std::FILE* f = nullptr;
  int fd = -1;                          // an output opened but not yet written: its descriptor, else -1
  std::string created_name;             // the name by which the opening created the file, empty when it was there
  File_Kind kind = File_Kind::Missing;  // what was found at the path
  int error_number = 0;                 // errno of a failed system call, 0 when the kind was refused
  long long size = 0;                   // size in bytes of a regular file
  dev_t device = 0;                     // device and inode of the opened file
  ino_t inode = 0;
};

// Opens an existing regular file for reading; anything else (a directory, a named pipe, a device) is
// refused with f null and its kind set.
[[nodiscard]] Opened_File fn_Open_Regular_For_Reading(const char* path);

// Opens an output file without changing what it holds: created when missing, else opened as it is, so
// that its identity (device and inode of the file actually opened) can be compared with the other run
// files before anything is written. A regular file or a character device (/dev/null) is kept open in
// fd; anything else is refused with fd -1, before it is truncated or written. A file created through
// a symbolic link that led nowhere is created where the link leads, under that name.
[[nodiscard]] Opened_File fn_Open_Output_Unchanged(const char* path);

// Starts writing an output opened by fn_Open_Output_Unchanged: a regular file is rewritten from its
// start, a device written as it is. False with error_number set (and the descriptor closed) when the
// file cannot be truncated or given a stream.
[[nodiscard]] bool fn_Start_Writing(Opened_File& file);

// Closes an output opened by fn_Open_Output_Unchanged that is not to be written, and removes it when
// the opening created it (and its created_name still names it), so that a refused run leaves behind
// no file it made and never one that was there.
void Discard_Output(Opened_File& file);

// The identity of a file for the same-file test. An existing file is known by its device and inode.
// A missing file is known by where opening it for writing would create it: the device and inode of
// the folder that would hold it and its name there, found by resolving the path as open() resolves
// it (symbolic links in its folders and at its end, a link that leads nowhere yet included, at most
// 40 in all). A missing file that cannot be created is known by its normalised absolute path.
struct File_Identity {
  bool exists = false;
  bool folder_found = false;  // a missing file: device and inode are those of its folder
  File_Kind kind = File_Kind::Missing;
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // a missing file: its name in its folder, else its normalised absolute path
  // Equal when the two lead to one place: the same file, or the same name in the same folder.
  bool operator==(const File_Identity&) const = default;
};
[[nodiscard]] File_Identity fn_File_Identity(const char* path);
[[nodiscard]] File_Identity fn_File_Identity(const Opened_File& file);

// True when writing the one would overwrite the other. Two names of one character device (/dev/null
// given twice) lose nothing and do not count as the same file.
[[nodiscard]] bool fn_Same_File(const File_Identity& a, const File_Identity& b);

// "a directory", "a named pipe", ... for the messages.
[[nodiscard]] std::string_view fn_File_Kind_Text(File_Kind kind);

}  // namespace tavri
