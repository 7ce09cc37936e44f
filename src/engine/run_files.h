// The job file NAMES.DAT and the four run files.
#pragma once

#include <cstdio>

namespace tavri {

// The input data file of the run, open between the opening of the run files and the end of the run.
inline std::FILE* Input_Data_File = nullptr;

// Reads NAMES.DAT into Job_Texts. Raises Runtime Errors 2-8 and 17.
void Read_Job_File();
// Opens the input data file, the report, the plot file and the message file. Raises Runtime Error 18
// when one of them cannot be opened, and Input Data Error 25 for an empty input data file.
void Open_Run_Files();
// Closes the four run files (a file never opened is passed over).
void Close_Run_Files();

}  // namespace tavri
