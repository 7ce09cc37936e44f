// tavri-run: the command-line front end of the engine.
//
// Writes the job file NAMES.DAT in a private working directory, calls LGO there, and leaves the
// report, the plot file and the runtime messages beside the input (or where the options say).
// The engine reads each name of the job file as a text of 256 characters; a file whose absolute name
// is longer is given to it by a short name that leads there from the working directory. A run stopped
// by SIGHUP, SIGINT, SIGQUIT or SIGTERM removes the working directory and ends with the status of the
// signal. What tavri-run prints itself comes after what the engine wrote, also when its standard
// output or standard error is one of the run's output files.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "cli/engine_names.h"
#include "cli/working_folder.h"
#include "run/run_file_access.h"

extern "C" int32_t LGO(int32_t interface_version, int32_t decimal_selector, int32_t third_value);

namespace {

namespace fs = std::filesystem;
using namespace tavri_cli;

// The return code of Runtime Error 21 (an output is the input, the job file or another output), which
// refuses the run before any output is truncated or written.
constexpr int32_t Code_Same_File = 221;

constexpr int Exit_Normal = 0, Exit_Input_Error = 1, Exit_Runtime_Error = 2, Exit_No_Solution = 3, Exit_Usage = 64;

void Print_Help(std::FILE* out) {
  std::fputs(
      "Usage: tavri-run [options] [--] INPUT\n"
      "\n"
      "Analyses the laterally loaded pile described by the input data file INPUT and writes\n"
      "  <stem>.out   the output report for the engineer,\n"
      "  <stem>.plot  the plot output file (numbered records for graphs),\n"
      "  <stem>.msg   the runtime messages (progress, iteration trace, errors, run times),\n"
      "beside INPUT, where <stem> is INPUT without its extension. A file whose absolute name is\n"
      "longer than 256 characters reaches the engine by its own name through a link in the working\n"
      "directory; the report then lists it without its folder.\n"
      "\n"
      "Options:\n"
      "  --report F        write the output report to F\n"
      "  --plot F          write the plot output file to F\n"
      "  --messages F      write the runtime messages to F\n"
      "  --decimal-comma   write real numbers with a decimal comma in the report and the messages\n"
      "  -h, --help        show this text\n"
      "  --                end of the options: the next argument is INPUT, even when it starts with -\n"
      "\n"
      "Exit status: 0 normal end (with or without warnings), 1 input error, 2 runtime error,\n"
      "3 a load case without solution or no analysis performed, 64 wrong usage or a name the engine\n"
      "cannot take.\n",
      out);
}

struct Outcome {
  int exit_status;
  std::string meaning;
};

Outcome Meaning_Of(int32_t code) {
  if (code == 0) return {Exit_Normal, "normal end"};
  if (code == 99) return {Exit_Runtime_Error, "the engine rejected the interface version"};
  if (code >= 100 && code <= 199) return {Exit_Input_Error, "input data error No. " + std::to_string(code - 100)};
  if (code >= 200 && code <= 299) return {Exit_Runtime_Error, "runtime error No. " + std::to_string(code - 200)};
  if (code == 999) return {Exit_Runtime_Error, "internal error of the engine"};
  if (code == -500) return {Exit_No_Solution, "one or more load cases had no solution"};
  if (code == -502) return {Exit_No_Solution, "no analysis was performed"};
  if (code == -300) return {Exit_Normal, "normal end with more than one kind of warning"};
  if (code < 0) return {Exit_Normal, "normal end with warning No. " + std::to_string(-code)};
  return {Exit_Runtime_Error, "unknown return code"};
}

// Started with standard input, output or error closed (as some schedulers and service managers start
// programs), the files the run opens would take those numbers, and what is written on standard output
// or error would land in them. Each closed one is opened on /dev/null before anything else is opened;
// false, with the system's reason in errno, when one cannot be.
bool Standard_Descriptors_Open() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The numbers below fd are open, so the lowest free one is fd itself.
    const int null = open("/dev/null", O_RDWR);
    if (null == fd) continue;
    if (null >= 0) {
      close(null);
      errno = EBADF;
    }
    return false;
  }
  return true;
}

// A line break in a path would split its record of NAMES.DAT and shift the records after it, so the
// engine would read one file as another; no control character can be passed on safely.
bool Has_Control_Character(const std::string& path) {
  for (unsigned char c : path)
    if (c < 32 || c == 127) return true;
  return false;
}

// What is needed to tell afterwards whether the run wrote a file: a rewrite of a regular file updates
// its change time; a device is always named.
struct File_Stamp {
  bool exists = false, device = false;
  dev_t dev = 0;
  ino_t ino = 0;
  struct timespec ctime {};
};

File_Stamp Stamp_Of(const std::string& path) {
  File_Stamp s;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = S_ISCHR(st.st_mode);
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.ctime = st.st_ctim;
  return s;
}

// A file is named after the run only when the run wrote it, not when it is left from an earlier run
// (or is the input, named as an output and refused).
bool Written_By_Run(const File_Stamp& before, const File_Stamp& after) {
  if (!after.exists) return false;
  if (after.device || !before.exists) return true;
  return before.dev != after.dev || before.ino != after.ino || before.ctime.tv_sec != after.ctime.tv_sec ||
         before.ctime.tv_nsec != after.ctime.tv_nsec;
}

// The command line: the input, the outputs named by options (empty where not named) and the decimal
// selector of LGO. False for wrong usage, after a line on standard error that says what is wrong (none
// when no input is named); help set for --help.
struct Command {
  std::string input, report, plot, messages;
  int32_t decimal_selector = 1;
};

bool Read_Command(int argc, char** argv, Command& c, bool& help) {
  struct File_Option {
    const char* option;
    std::string* target;
  };
  const File_Option file_options[] = {{"--report", &c.report}, {"--plot", &c.plot}, {"--messages", &c.messages}};
  bool options_ended = false;  // after "--" every argument is a file name
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const File_Option* file_option = nullptr;
    for (const File_Option& o : file_options)
      if (!options_ended && a == o.option) file_option = &o;
    const bool option = !options_ended && !a.empty() && a[0] == '-';
    if (option && a == "--") {
      options_ended = true;
    } else if (option && (a == "--help" || a == "-h")) {
      help = true;
      return true;
    } else if (option && a == "--decimal-comma") {
      c.decimal_selector = 2;
    } else if (file_option && i + 1 < argc) {
      *file_option->target = argv[++i];
    } else if (file_option) {
      std::fprintf(stderr, "tavri-run: option %s needs a file name\n\n", a.c_str());
      return false;
    } else if (option) {
      std::fprintf(stderr, "tavri-run: unknown option %s\n\n", a.c_str());
      return false;
    } else if (c.input.empty()) {
      c.input = a;
    } else {
      std::fprintf(stderr, "tavri-run: only one input file may be given\n\n");
      return false;
    }
  }
  return !c.input.empty();
}

// Writes NAMES.DAT in the working folder: the four names the engine is given, the user and the company.
// False with the system's reason in ec when it cannot be written whole.
bool Write_Job_File(const std::string& work, const Engine_Names& engine, std::error_code& ec) {
  const std::string path = work + "/NAMES.DAT";
  if (!fn_Make_Working_File(path, ec)) return false;
  const auto failed = [&ec](int error_number) {
    ec = std::error_code(error_number != 0 ? error_number : EIO, std::generic_category());
    return false;
  };
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return failed(errno);
  // The user name is not a path: it is kept to one line whatever the environment holds.
  const char* user = std::getenv("USER");
  std::string user_name = user && *user && !Has_Control_Character(user) ? user : "user";
  bool written = true;
  for (const std::string& n : engine.job) written = written && std::fprintf(f, "%s\n", n.c_str()) >= 0;
  written = written && std::fprintf(f, "%s\n%s\n", user_name.c_str(), "company") >= 0;
  const int write_error = written ? 0 : errno;
  // The lines reach the file when it is closed: a disk that is full or a file-size limit shows there.
  if (std::fclose(f) != 0 && written) return failed(errno);
  return written || failed(write_error);
}

// True when descriptor fd is a regular file that `path` also names (through /dev/stdout, say, or by
// the file's own name).
bool Descriptor_Is_File(int fd, const std::string& path) {
  struct stat a {}, b {};
  return fstat(fd, &a) == 0 && S_ISREG(a.st_mode) && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// What the engine writes on standard error is held back while it runs, and passed on after it, when
// the engine is given a link name (given back as the user's name) or when standard error is one of
// the output files, which the engine opens anew and writes from its start.
bool Holds_Engine_Messages(const std::string (&names)[4]) {
  for (int k = 0; k < 4; ++k)
    if (fn_Needs_Link(names[k]) || (k > 0 && Descriptor_Is_File(STDERR_FILENO, names[k]))) return true;
  return false;
}

// Standard output or standard error that is an output file the run wrote still stands where it stood
// before the run, at the file's start: it is moved to the end of the file, so that what tavri-run
// prints goes after the engine's text, not over it.
void Follow_Written_Outputs(const std::string (&names)[4], const bool (&written)[3]) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO})
    for (int k = 0; k < 3; ++k)
      if (written[k] && Descriptor_Is_File(fd, names[k + 1])) {
        lseek(fd, 0, SEEK_END);
        break;
      }
}

// Calls LGO. With a stream to hold them (holder, on a file without a name), what the engine writes on
// standard error is held there and returned in held, to be passed on once the working folder is gone.
// The engine writes its standard error through the C stream stderr, which is swapped for the holder
// while it runs; descriptor 2 itself is left alone, so that a run file named /dev/stderr is still the
// standard error the user gave. The holder is closed.
int32_t Call_Engine(int32_t decimal_selector, std::FILE* holder, std::string& held) {
  std::FILE* const standard_error = stderr;
  std::fflush(standard_error);
  if (holder) stderr = holder;
  const int32_t code = LGO(11008, decimal_selector, 0);
  if (!holder) return code;
  stderr = standard_error;
  std::fflush(holder);
  char buffer[4096];
  ssize_t n = 0;
  const int fd = fileno(holder);
  if (lseek(fd, 0, SEEK_SET) == 0)
    while ((n = read(fd, buffer, sizeof buffer)) > 0) held.append(buffer, static_cast<std::size_t>(n));
  std::fclose(holder);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (!Standard_Descriptors_Open()) {
    std::fprintf(stderr, "tavri-run: a standard stream is closed and /dev/null cannot be opened in its place: %s\n",
                 std::strerror(errno));
    return Exit_Runtime_Error;
  }
  Command c;
  bool help = false;
  if (!Read_Command(argc, argv, c, help)) {
    Print_Help(stderr);
    return Exit_Usage;
  }
  if (help) {
    Print_Help(stdout);
    return Exit_Normal;
  }
  for (const std::string* p : {&c.input, &c.report, &c.plot, &c.messages})
    if (Has_Control_Character(*p)) {
      std::fprintf(stderr,
                   "tavri-run: a path holds a line break, carriage return or other control character;\n"
                   "rename the file or folder\n");
      return Exit_Usage;
    }
  std::string names[4];
  const std::string* given[4] = {&c.input, &c.report, &c.plot, &c.messages};
  const auto absolute = [&names, &given](int k, const std::string& name) {
    if (fn_Absolute_Name(name, names[k])) return true;
    std::fprintf(stderr,
                 "tavri-run: the current folder cannot be found (%s), so the %s \"%s\", named from it,\n"
                 "leads nowhere; run tavri-run from a folder that exists or name the file from the root\n",
                 std::strerror(errno), File_Role[k], given[k]->c_str());
    return false;
  };
  if (!absolute(0, c.input)) return Exit_Usage;
  // An output not named goes beside the input, named after it.
  const fs::path in(names[0]);
  const std::string stem = (in.parent_path() / in.stem()).string();
  const char* const extension[4] = {"", ".out", ".plot", ".msg"};
  for (int k = 1; k < 4; ++k)
    if (!absolute(k, given[k]->empty() ? stem + extension[k] : *given[k])) return Exit_Usage;
  // The engine drops the trailing blanks of a name, so it would open another file.
  for (int k = 0; k < 4; ++k)
    if (!names[k].empty() && names[k].back() == ' ') {
      std::fprintf(stderr,
                   "tavri-run: the name of the %s, \"%s\", ends with a blank, which the engine drops from\n"
                   "the names it reads, so it would open another file; rename the file\n",
                   File_Role[k], names[k].c_str());
      return Exit_Usage;
    }
  // Where each name leads from the current folder, to be compared with where it leads from the working
  // directory of the engine.
  tavri::File_Identity from_here[4];
  for (int k = 0; k < 4; ++k) from_here[k] = tavri::fn_File_Identity(names[k].c_str());

  // A private working directory holds NAMES.DAT, so that nothing beside the input is overwritten.
  // Everything in it is known by its absolute name, so the process need not leave it again. A failure
  // before the call removes it and ends with `status`.
  const auto fail = [](int status, const std::string& why) {
    Remove_Working_Folder();
    std::fprintf(stderr, "tavri-run: %s\n", why.c_str());
    return status;
  };
  Hold_Stop_Signals();
  std::string why;
  const std::string work = fn_Make_Working_Folder(why);
  if (work.empty()) return fail(Exit_Runtime_Error, why);
  if (chdir(work.c_str()) != 0)
    return fail(Exit_Runtime_Error, "cannot change into the working directory " + work + ": " + std::strerror(errno));
  // A name that passes through the current folder of the process (/proc/self/cwd) would lead into the
  // working directory while the engine runs there: refused before anything is made in it.
  for (int k = 0; k < 4; ++k)
    if (from_here[k] != tavri::fn_File_Identity(names[k].c_str()))
      return fail(Exit_Usage, "the " + std::string(File_Role[k]) + " " + *given[k] +
                                  " leads elsewhere from the working directory of the engine than from the "
                                  "current folder: its name passes through the current folder of the process, as "
                                  "/proc/self/cwd does; name the file from the root without it");
  std::FILE* holder = nullptr;
  if (Holds_Engine_Messages(names)) {
    std::error_code ec;
    const int messages_fd = fn_Open_Unnamed_Working_File(work, ec);
    if (messages_fd >= 0 && !(holder = fdopen(messages_fd, "w+"))) {
      ec = std::error_code(errno, std::generic_category());
      close(messages_fd);
    }
    if (!holder)
      return fail(Exit_Runtime_Error,
                  "cannot make the file that holds the engine's messages in " + work + ": " + ec.message());
    // That file is open in the process while the engine runs: a run file named by its descriptor
    // (/dev/fd/3) would be read or written there and lost.
    for (int k = 0; k < 4; ++k)
      if (Descriptor_Is_File(fileno(holder), names[k]))
        return fail(Exit_Usage, "the " + std::string(File_Role[k]) + " " + *given[k] +
                                    " is the file in which tavri-run holds the engine's messages while it runs, "
                                    "named by a descriptor of the process; name the file by its own path");
  }
  const Engine_Names engine = fn_Engine_Names(names, work);
  if (!engine.refusal.empty()) return fail(Exit_Usage, engine.refusal);
  if (!engine.link_fault.empty()) return fail(Exit_Runtime_Error, engine.link_fault);
  std::error_code job_fault;
  if (!Write_Job_File(work, engine, job_fault))
    return fail(Exit_Runtime_Error, "cannot write NAMES.DAT in " + work + ": " + job_fault.message());
  File_Stamp before[3];
  for (int k = 0; k < 3; ++k) before[k] = Stamp_Of(names[k + 1]);
  Remove_Working_Folder_On_Stop();
  std::string held;
  const int32_t code = Call_Engine(c.decimal_selector, holder, held);
  Remove_Working_Folder();
  bool written[3];
  for (int k = 0; k < 3; ++k)
    written[k] = code != Code_Same_File && Written_By_Run(before[k], Stamp_Of(names[k + 1]));
  Follow_Written_Outputs(names, written);
  // Only now, with the working folder gone: a standard error on a closed pipe may end the process here.
  if (!held.empty()) {
    const std::string shown = fn_With_Names_As_Given(held, engine, names);
    std::fwrite(shown.data(), 1, shown.size(), stderr);
  }

  Outcome o = Meaning_Of(code);
  std::printf("LGO returned %d: %s\n", static_cast<int>(code), o.meaning.c_str());
  // Only the files the run wrote: a run stopped before its files were opened names none of them.
  const char* labels[3] = {"Report:   ", "Plot:     ", "Messages: "};
  for (int k = 0; k < 3; ++k)
    if (written[k]) std::printf("%s%s\n", labels[k], names[k + 1].c_str());
  return o.exit_status;
}
