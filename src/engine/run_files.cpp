// The job file NAMES.DAT and the four run files of a call.
#include "engine/run_files.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/status.h"

namespace tavri {

namespace {

// End_Of_File means no character at all was read, so a last line without a newline still counts as
// Text.
enum class Record_Read { Text, End_Of_File, Unreadable };

// Reads one record of the job file as a text of 256 characters: a shorter line is padded with
// blanks, a longer one cut; a carriage return before the line end is dropped.
Record_Read Read_Record(std::FILE* f, Fixed_Text<Name_Length>& text) {
  std::string line;
  int c;
  bool any = false;
  // The record is read byte by byte up to the newline; a NUL byte makes it Unreadable at once,
  // leaving the rest of the line unread.
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\0') return Record_Read::Unreadable;
    line.push_back(static_cast<char>(c));
  }
  // A read error counts as Unreadable even when some characters were already read.
  if (std::ferror(f)) return Record_Read::Unreadable;
  if (!any) return Record_Read::End_Of_File;
  // Only one carriage return is dropped, so files with CRLF line ends read like LF files.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  text.Assign(line);
  return Record_Read::Text;
}

void Raise_Job_File_Error(int32_t number, std::string_view text) {
  // The run files are not open yet: the message goes to standard error.
  std::string heading = "**** Runtime Error No. " + fn_Int_Text(number) + " ****";
  Write_Message_Lines({"", "", heading, "", text}, Message_Destination::Messages_Only);
  char id[9];
  // The status code is 200 plus the error number: error 5 gives 205.
  Set_Error_Status(fn_Error_Identifier('R', number, id), 200 + number);
}

bool Open_Failed(const char* what, const Fixed_Text<Name_Length>& name) {
  std::string problem = "Problem:  The " + std::string(what) + " \"" + std::string(name.Trimmed()) +
                        "\" cannot be opened.";
  Raise_Runtime_Error(18, {problem, "Solution:  Check that the file name is correct, that the input data file",
                           "          exists and that the folder of the output files can be written."});
  // Always false; every caller returns right after the call, so nothing further is opened.
  return false;
}

}  // namespace

void Read_Job_File() {
  // A missing NAMES.DAT raises error 2, the same as a damaged one.
  std::FILE* f = std::fopen("NAMES.DAT", "rb");
  if (!f) {
    Raise_Job_File_Error(2, "Contents of file NAMES.DAT is corrupted.");
    return;
  }
  Job_Texts_Type& j = Job_Texts;
  struct Record {
    Fixed_Text<Name_Length>* text;
    int32_t error;
    const char* message;
  };
  // Records are read one per line in this order, and error numbers 3 to 8 follow their positions.
  const Record records[] = {
      {&j.InputDataFileName, 3, "The name of the input data file is corrupted."},
      {&j.OutputReportFileName, 4, "The name of the output report file is corrupted."},
      {&j.PlotOutputFileName, 5, "The name of the plot output file is corrupted."},
      {&j.RuntimeMessageFileName, 6, "Name of runtime message file is corrupted"},
      {&j.UserName, 7, "User name is corrupted"},
      {&j.UserCompanyName, 8, "User company name is corrupted"},
  };
  bool ended = false;
  for (const Record& r : records) {
    // Each field is blanked before it is read, so a field reached after the end of the file stays
    // blank.
    r.text->Assign("");
    if (ended) continue;  // names missing at the end of the file count as blank
    Record_Read result = Read_Record(f, *r.text);
    if (result == Record_Read::Unreadable) {
      std::fclose(f);
      // The file is closed before the error is raised, and the fields after the unreadable one are
      // left as they were.
      Raise_Job_File_Error(r.error, r.message);
      return;
    }
    if (result == Record_Read::End_Of_File) ended = true;
  }
  std::fclose(f);

  struct Blank_Check {
    const Fixed_Text<Name_Length>* text;
    const char* message;
  };
  const Blank_Check checks[] = {
      {&j.InputDataFileName, "Input data filename information corrupted. No analysis was performed."},
      {&j.OutputReportFileName, "Output filename information is corrupted. No analysis was performed."},
      {&j.PlotOutputFileName, "Plot output filename information is corrupted. No analysis was performed."},
      {&j.RuntimeMessageFileName, "Run message filename information is corrupted. No analysis performed."},
  };
  // Only the four file names must be non-blank, so the user and company names may be empty; the
  // first blank name raises error 17 with status 217.
  for (const Blank_Check& c : checks) {
    if (c.text->Is_Blank()) {
      std::fprintf(stderr, "**** Runtime Error No. 17 ****\n\n%s\n", c.message);
      Set_Error_Status("RUN00017", 217);
      return;
    }
  }
}

void Open_Run_Files() {
  Job_Texts_Type& j = Job_Texts;
  // Any text other than "COMMA" gives a point; the plot file below always uses a point.
  const char decimal = j.DecimalSymbol.Equals("COMMA") ? ',' : '.';
  std::string input_name(j.InputDataFileName.Trimmed());
  Input_Data_File = std::fopen(input_name.c_str(), "rb");
  if (!Input_Data_File) {
    Open_Failed("input data file", j.InputDataFileName);
    return;
  }
  struct stat st {};
  // fopen can succeed on a directory or device, so fstat rejects anything that is not a regular
  // file; st is kept for the size test at the end.
  bool is_regular = fstat(fileno(Input_Data_File), &st) == 0 && S_ISREG(st.st_mode);
  if (!is_regular) {
    Open_Failed("input data file", j.InputDataFileName);
    return;
  }
  if (!Sink_Open(Output_Report_File, std::string(j.OutputReportFileName.Trimmed()).c_str(), decimal)) {
    Open_Failed("output report file", j.OutputReportFileName);
    return;
  }
  if (!Sink_Open(Plot_Output_File, std::string(j.PlotOutputFileName.Trimmed()).c_str(), '.')) {
    Open_Failed("plot output file", j.PlotOutputFileName);
    return;
  }
  if (!Sink_Open(Runtime_Message_File, std::string(j.RuntimeMessageFileName.Trimmed()).c_str(), decimal)) {
    Open_Failed("runtime message file", j.RuntimeMessageFileName);
    return;
  }
  // The empty-file test comes only after all four files are open; it sets status 125 but does not
  // return, so the files stay open for Close_Run_Files.
  if (st.st_size <= 0) {
    Write_Message_Lines({"", "**** Input Data Error No. 25 ****",
                         "Size of the input data file is 0 bytes. No analysis could be performed.", ""},
                        Message_Destination::Messages_Only);
    Set_Error_Status("INP00025", 125);
  }
}

void Close_Run_Files() {
  if (Input_Data_File) {
    std::fclose(Input_Data_File);
    // Reset to null so that a second call does not close the file again.
    Input_Data_File = nullptr;
  }
  Sink_Close(Output_Report_File);
  Sink_Close(Plot_Output_File);
  Sink_Close(Runtime_Message_File);
}

}  // namespace tavri
