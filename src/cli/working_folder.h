// The private working folder of tavri-run: made in the temporary folder, it holds NAMES.DAT and the
// links to files with long names, and it is removed after the run, also when SIGHUP, SIGINT, SIGQUIT
// or SIGTERM stops the run. Nothing else is ever made or removed by these routines.
#pragma once

#include <string>
#include <system_error>

namespace tavri_cli {

// Holds SIGHUP, SIGINT, SIGQUIT and SIGTERM back while the working folder is made: a stop then comes
// only once the folder can be removed. SIGPIPE and SIGXFSZ are ignored until the folder is removed, so
// that a standard error on a closed pipe or a write beyond the file-size limit (ulimit -f) cannot end
// the run before the folder is gone: the write fails with its reason instead. Called before anything
// is made.
void Hold_Stop_Signals();

// Makes the working folder, tavri-run-XXXXXX in the folder TMPDIR names (/tmp when TMPDIR is unset or
// empty), and returns its absolute name, with every symbolic link of TMPDIR resolved; empty when it
// cannot be made, with why saying which folder and the system's reason.
[[nodiscard]] std::string fn_Make_Working_Folder(std::string& why);

// Makes a folder, a symbolic link or an empty file in the working folder, recorded for removal.
// False with the reason in ec when it cannot be made (an entry of that name already there included).
[[nodiscard]] bool fn_Make_Working_Subfolder(const std::string& path, std::error_code& ec);
[[nodiscard]] bool fn_Make_Working_Link(const std::string& target, const std::string& path, std::error_code& ec);
[[nodiscard]] bool fn_Make_Working_File(const std::string& path, std::error_code& ec);

// Opens for reading and writing a file of the working folder whose name is removed at once, so that
// it goes with the process however the process ends; -1 when it cannot be made, with the reason in ec.
// Called before any link is made, so that its name is free.
[[nodiscard]] int fn_Open_Unnamed_Working_File(const std::string& folder, std::error_code& ec);

// From here on SIGHUP, SIGINT, SIGQUIT or SIGTERM removes the working folder and ends the process with
// the status of the signal (a signal ignored when tavri-run started stays ignored).
void Remove_Working_Folder_On_Stop();

// Removes what was made in the working folder and the folder itself and gives SIGPIPE and SIGXFSZ back
// their former actions; a stop signal that came meanwhile then ends the process with its status.
void Remove_Working_Folder();

}  // namespace tavri_cli
