// The job file NAMES.DAT and the four run files of a call.
#include "run/run_files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/output.h"
#include "engine/state/job_texts.h"
#include "engine/status.h"
#include "run/run_file_access.h"

namespace tavri {

namespace {

// The job file, by its bare name in the current working directory.
constexpr const char* Job_File_Name = "NAMES.DAT";

constexpr int32_t Write_Failure_Error = 19;
constexpr int32_t Same_File_Error = 21;
constexpr int32_t Unusable_Path_Error = 38;

enum class Record_Read { Text, End_Of_File, Unreadable };

// What keeps a record from being used as a path: a control character anywhere in it (a line break
// or carriage return of a path splits or shifts the records), or text after column 256, which the
// record would cut off and so name another file.
struct Path_Faults {
  int control = 0;      // code of the first control character, 0 when there is none
  bool longer = false;  // a character other than a blank after column 256
};

// Reads one record of the job file as a text of 256 characters: a shorter line is padded with
// blanks, a longer one cut; a carriage return before the line end is dropped.
Record_Read Read_Record(std::FILE* f, Fixed_Text<Name_Length>& text, Path_Faults& faults) {
  std::string line;
  auto take = [&](int c) {
    if (line.size() < static_cast<std::size_t>(Name_Length)) line.push_back(static_cast<char>(c));
    else if (c != ' ') faults.longer = true;
    if ((c < 32 || c == 127) && faults.control == 0) faults.control = c;
  };
  int c;
  bool any = false, pending_cr = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\0') return Record_Read::Unreadable;
    if (pending_cr) take('\r');
    pending_cr = c == '\r';
    if (!pending_cr) take(c);
  }
  if (std::ferror(f)) return Record_Read::Unreadable;
  if (!any) return Record_Read::End_Of_File;
  text.Assign(line);
  return Record_Read::Text;
}

void Raise_Job_File_Error(int32_t number, std::string_view text) {
  // The run files are not open yet: the message goes to standard error.
  std::string heading = "**** Runtime Error No. " + fn_Int_Text(number) + " ****";
  Write_Message_Lines({"", "", heading, "", text}, Message_Destination::Messages_Only);
  char id[9];
  Set_Error_Status(fn_Error_Identifier('R', number, id), 200 + number);
}

void Raise_Unusable_Path(const char* what, const Path_Faults& faults) {
  std::string problem = faults.control != 0
                            ? "Problem:  The name holds a control character (code " + fn_Int_Text(faults.control) + ")."
                            : "Problem:  The name is longer than 256 characters.";
  Raise_Runtime_Error(Unusable_Path_Error,
                      {"The name of the " + std::string(what) + " in NAMES.DAT is not a usable path.", problem,
                       "Solution:  Use a path of at most 256 characters without line breaks, tabs or other",
                       "          control characters."});
}

std::string Quoted(const Fixed_Text<Name_Length>& name) {
  return std::string("\"").append(name.Trimmed()).append("\"");
}

// Runtime Error 18 for a run file that cannot be used, with the reason: the system's, or what the file
// is when its kind is refused.
void Open_Failed(const char* what, const Fixed_Text<Name_Length>& name, const Opened_File& file, bool output) {
  std::string reason;
  if (file.error_number != 0) reason = std::strerror(file.error_number);
  else reason = "it is " + std::string(fn_File_Kind_Text(file.kind)) + ", not a regular file";
  if (file.error_number == 0 && output) reason += " or a device";
  std::string problem =
      "Problem:  The " + std::string(what) + " " + Quoted(name) + " cannot be opened: " + reason + ".";
  if (file.error_number == 0 && output) {
    Raise_Runtime_Error(18, {problem, "Solution:  Name a regular file or a device such as /dev/null as the output."});
  } else if (file.error_number == 0) {
    Raise_Runtime_Error(18, {problem, "Solution:  Name a regular file as the input data file."});
  } else {
    Raise_Runtime_Error(18, {problem, "Solution:  Check that the file name is correct, that the input data file",
                             "          exists and that the folder of the output files can be written."});
  }
}

// The three written run files, in the order of their names in the job file.
struct Written_File {
  Output_Sink* sink;
  const char* what;
  const Fixed_Text<Name_Length>* name;
};

std::array<Written_File, 3> Written_Files() {
  Job_Texts_Type& j = Job_Texts;
  return {{{&Output_Report_File, "output report file", &j.OutputReportFileName},
           {&Plot_Output_File, "plot output file", &j.PlotOutputFileName},
           {&Runtime_Message_File, "runtime message file", &j.RuntimeMessageFileName}}};
}

std::string Write_Failure_Line(const Written_File& w, int error_number) {
  std::string line = "The " + std::string(w.what) + " " + Quoted(*w.name) + " could not be written completely";
  if (error_number != 0) line += " (" + std::string(std::strerror(error_number)) + ")";
  return line + ".";
}

// Runtime Error 19 in the report and the message file, and on standard error when the message file
// is the one that failed (or is already closed), so that the caller always learns of it.
void Raise_Write_Failure(const std::vector<std::string>& failures) {
  std::vector<std::string> lines = {"", "", "**** Runtime Error No. 19 ****", ""};
  lines.insert(lines.end(), failures.begin(), failures.end());
  lines.push_back("Problem:  A write to a run file failed, so the file is incomplete.");
  lines.push_back("Solution:  Make room on the disk or choose another folder for the output files,");
  lines.push_back("          then run the analysis again.");
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    if (!sink->f) continue;
    Sink_End_Line_If_Open_Row(*sink);
    for (const std::string& line : lines) Sink_Write_Line(*sink, line);
  }
  if (!Runtime_Message_File.f || Runtime_Message_File.error)
    for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
  char id[9];
  Set_Error_Status(fn_Error_Identifier('R', Write_Failure_Error, id), 200 + Write_Failure_Error);
}

// The run file that output k (1 report, 2 plot file, 3 message file) is the same file as: the job
// file, the input (0) or an earlier output (1, 2); No_Earlier_File when it is none of them. ids holds
// the input and the outputs in the order of the job file.
constexpr int Job_File_Index = -1, No_Earlier_File = -2;

int Same_As_Earlier(const File_Identity (&ids)[4], const File_Identity& job, int k) {
  if (fn_Same_File(ids[k], job)) return Job_File_Index;
  for (int m = 0; m < k; ++m)
    if (fn_Same_File(ids[k], ids[m])) return m;
  return No_Earlier_File;
}

// Runtime Error 21 for output k, which is the same file as `other` (Same_As_Earlier).
void Raise_Same_File(int k, int other) {
  const std::array<Written_File, 3> outputs = Written_Files();
  const Written_File& w = outputs[k - 1];
  const std::string problem_head =
      "Problem:  The " + std::string(w.what) + " " + Quoted(*w.name) + " is the same file as ";
  if (other == Job_File_Index) {
    Raise_Runtime_Error(Same_File_Error,
                        {problem_head + "the job file " + Job_File_Name + ".",
                         "Solution:  Give each output file a name of its own, different from the job file " +
                             std::string(Job_File_Name) + "."});
    return;
  }
  const char* other_what = other == 0 ? "input data file" : outputs[other - 1].what;
  const Fixed_Text<Name_Length>& other_name = other == 0 ? Job_Texts.InputDataFileName : *outputs[other - 1].name;
  Raise_Runtime_Error(Same_File_Error,
                      {problem_head + "the " + other_what + " " + Quoted(other_name) + ".",
                       other == 0 ? "Solution:  Give each output file a name of its own, different from the "
                                    "input data file."
                                  : "Solution:  Give each output file a name of its own, different from the "
                                    "other output files."});
}

}  // namespace

void Read_Job_File() {
  // The job file must be a regular file: a named pipe would hold the run until something wrote to it.
  Opened_File job = fn_Open_Regular_For_Reading(Job_File_Name);
  std::FILE* f = job.f;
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
  const Record records[] = {
      {&j.InputDataFileName, 3, "The name of the input data file is corrupted."},
      {&j.OutputReportFileName, 4, "The name of the output report file is corrupted."},
      {&j.PlotOutputFileName, 5, "The name of the plot output file is corrupted."},
      {&j.RuntimeMessageFileName, 6, "Name of runtime message file is corrupted"},
      {&j.UserName, 7, "User name is corrupted"},
      {&j.UserCompanyName, 8, "User company name is corrupted"},
  };
  Path_Faults faults[6];
  bool ended = false;
  for (int k = 0; k < 6; ++k) {
    const Record& r = records[k];
    r.text->Assign("");
    if (ended) continue;  // names missing at the end of the file count as blank
    Record_Read result = Read_Record(f, *r.text, faults[k]);
    if (result == Record_Read::Unreadable) {
      std::fclose(f);
      Raise_Job_File_Error(r.error, r.message);
      return;
    }
    if (result == Record_Read::End_Of_File) ended = true;
  }
  std::fclose(f);

  struct Name_Check {
    const Fixed_Text<Name_Length>* text;
    const char* blank_message;
    const char* what;
  };
  const Name_Check checks[] = {
      {&j.InputDataFileName, "Input data filename information corrupted. No analysis was performed.",
       "input data file"},
      {&j.OutputReportFileName, "Output filename information is corrupted. No analysis was performed.",
       "output report file"},
      {&j.PlotOutputFileName, "Plot output filename information is corrupted. No analysis was performed.",
       "plot output file"},
      {&j.RuntimeMessageFileName, "Run message filename information is corrupted. No analysis performed.",
       "runtime message file"},
  };
  for (const Name_Check& c : checks) {
    if (c.text->Is_Blank()) {
      std::fprintf(stderr, "**** Runtime Error No. 17 ****\n\n%s\n", c.blank_message);
      Set_Error_Status("RUN00017", 217);
      return;
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (faults[k].control != 0 || faults[k].longer) {
      Raise_Unusable_Path(checks[k].what, faults[k]);
      return;
    }
  }
}

void Open_Run_Files() {
  Job_Texts_Type& j = Job_Texts;
  const char decimal = j.DecimalSymbol.Equals("COMMA") ? ',' : '.';
  const std::string input_name(j.InputDataFileName.Trimmed());
  Opened_File input = fn_Open_Regular_For_Reading(input_name.c_str());
  Input_Data_File = input.f;
  if (!input.f) {
    Open_Failed("input data file", j.InputDataFileName, input, false);
    return;
  }

  // An output that is the input, the job file or another output would destroy what the run reads or
  // writes, or the job that named it: tested on every pair by name before any output is opened (and
  // so created), and again by the files actually opened before any of them is truncated, since a name
  // can lead to a run file in ways no reading of the name foresees (a descriptor of the process, a
  // folder deeper than a path can spell).
  const std::array<Written_File, 3> outputs = Written_Files();
  std::string names[3];
  File_Identity ids[4];
  ids[0] = fn_File_Identity(input);
  for (int k = 0; k < 3; ++k) {
    names[k] = std::string(outputs[k].name->Trimmed());
    ids[k + 1] = fn_File_Identity(names[k].c_str());
  }
  const File_Identity job = fn_File_Identity(Job_File_Name);
  for (int k = 1; k <= 3; ++k) {
    const int other = Same_As_Earlier(ids, job, k);
    if (other != No_Earlier_File) {
      Raise_Same_File(k, other);
      return;
    }
  }

  Opened_File opened[3];
  // The outputs opened so far are written from here on: each is truncated and given its sink. False
  // when one cannot be, after Runtime Error 18.
  const auto start_writing = [&](int count) {
    for (int k = 0; k < count; ++k) {
      const Written_File& w = outputs[k];
      if (!fn_Start_Writing(opened[k])) {
        for (int m = k + 1; m < count; ++m) Discard_Output(opened[m]);
        Open_Failed(w.what, *w.name, opened[k], true);
        return false;
      }
      Sink_Close(*w.sink);
      *w.sink = Output_Sink{};
      w.sink->decimal = w.sink == &Plot_Output_File ? '.' : decimal;
      w.sink->f = opened[k].f;
    }
    return true;
  };
  for (int k = 0; k < 3; ++k) {
    opened[k] = fn_Open_Output_Unchanged(names[k].c_str());
    if (opened[k].fd < 0) {
      // The outputs before it are written as usual, so that they carry the error.
      if (start_writing(k)) Open_Failed(outputs[k].what, *outputs[k].name, opened[k], true);
      return;
    }
    ids[k + 1] = fn_File_Identity(opened[k]);
    const int other = Same_As_Earlier(ids, job, k + 1);
    if (other != No_Earlier_File) {
      // Nothing is written: the files that were there are left as they were, those made here removed.
      for (int m = k; m >= 0; --m) Discard_Output(opened[m]);
      Raise_Same_File(k + 1, other);
      return;
    }
  }
  if (!start_writing(3)) return;
  if (input.size <= 0) {
    Write_Message_Lines({"", "**** Input Data Error No. 25 ****",
                         "Size of the input data file is 0 bytes. No analysis could be performed.", ""},
                        Message_Destination::Messages_Only);
    Set_Error_Status("INP00025", 125);
  }
}

void Check_Run_File_Writes() {
  if (Run_Status.ErrorStatus == 200 + Write_Failure_Error) return;  // reported already
  std::vector<std::string> failures;
  for (const Written_File& w : Written_Files()) {
    Output_Sink& s = *w.sink;
    if (!s.f) continue;
    errno = 0;
    Sink_Flush_Line(s);
    if (std::fflush(s.f) != 0 || std::ferror(s.f)) s.error = true;
    if (s.error) failures.push_back(Write_Failure_Line(w, errno));
  }
  if (!failures.empty()) Raise_Write_Failure(failures);
}

bool Close_Run_Files() {
  if (Input_Data_File) {
    std::fclose(Input_Data_File);
    Input_Data_File = nullptr;
  }
  std::vector<std::string> failures;
  for (const Written_File& w : Written_Files()) {
    if (!w.sink->f) continue;
    errno = 0;
    if (!Sink_Close(*w.sink)) failures.push_back(Write_Failure_Line(w, errno));
  }
  if (failures.empty()) return true;
  // The files are closed now: the message can only go to standard error.
  if (Run_Status.ErrorStatus != 200 + Write_Failure_Error) Raise_Write_Failure(failures);
  return false;
}

}  // namespace tavri
