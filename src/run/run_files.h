// The job file NAMES.DAT and the four run files.
#pragma once

#include <cstdio>

namespace tavri {

// The input data file of the run, open between the opening of the run files and the end of the run.
inline std::FILE* Input_Data_File = nullptr;

// Reads NAMES.DAT into Job_Texts. Raises Runtime Errors 2-8 and 17, and Runtime Error 38 for a run-file
// name that is not a usable path (a control character in it, or more than 256 characters).
void Read_Job_File();
// Opens the input data file, the report, the plot file and the message file. Raises Runtime Error 18
// when one of them cannot be opened or is not a file the run may use (the input a regular file, an
// output a regular file or a character device), Runtime Error 21 when an output is the same file as
// the input, the job file NAMES.DAT or another output (tested before any output is opened), and Input
// Data Error 25 for an empty input data file.
void Open_Run_Files();
// Flushes the three written run files; when a write to one of them failed, raises Runtime Error 19
// (once per run) in the healthy files, and on standard error when the message file is the one that
// failed.
void Check_Run_File_Writes();
// Closes the four run files (a file never opened is passed over). A close that fails loses the last
// lines of its file: Runtime Error 19 on standard error, unless already raised. False on such a failure.
bool Close_Run_Files();

}  // namespace tavri
