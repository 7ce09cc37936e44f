// The names of the four run files: as the user gave them, as the engine is given them in NAMES.DAT,
// and back again in what the engine writes on standard error.
#pragma once

#include <cstddef>
#include <string>

namespace tavri_cli {

// The engine reads a name of the job file as a text of this many characters and cuts the rest.
constexpr std::size_t Engine_Name_Length = 256;

// "input data file", "output report file", "plot output file", "runtime message file".
extern const char* const File_Role[4];

// A name made absolute as the user gave it: the current folder before a relative name, "." parts and
// doubled slashes dropped. A ".." is kept: only the system knows where it leads (after a symbolic link
// to a folder, to the parent of the folder the link leads to, not back along the text), and it follows
// it where the engine opens the file. False for a relative name when the current folder cannot be
// found (it was removed, say), with errno set.
[[nodiscard]] bool fn_Absolute_Name(const std::string& path, std::string& absolute);

// The name the engine is given for each run file: the absolute name where it fits the job file
// record, else a symbolic link in the working folder, which leads to the file: the file's own name,
// or, when another link already has that name, the own name in a numbered subfolder whose number is
// the name of no link. Each name has a link of its own; the engine's same-file test sees through
// them.
struct Engine_Names {
  std::string job[4];
  bool linked[4] = {false, false, false, false};
  std::string refusal;     // why a name cannot be given to the engine; empty when all can
  std::string link_fault;  // why a link could not be made; empty when all were
};
[[nodiscard]] bool fn_Needs_Link(const std::string& name);
// Plans every link name first and refuses before anything is made; then makes the links.
[[nodiscard]] Engine_Names fn_Engine_Names(const std::string (&names)[4], const std::string& working_folder);

// The engine's text with every link name it quotes ("1/in.lp") replaced by the name of the file
// given by the user ("/.../in.lp"). The engine quotes the name of a run file whole, so the text is
// read from its start and a quoted name of a run file is taken whole where it starts: a quote inside
// a user's own name never starts a link name.
[[nodiscard]] std::string fn_With_Names_As_Given(const std::string& text, const Engine_Names& engine,
                                                 const std::string (&names)[4]);

}  // namespace tavri_cli
