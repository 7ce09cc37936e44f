// tavri-run: the command-line front end of the engine.
//
// Writes the job file NAMES.DAT in a private working directory, calls LGO there, and leaves the
// report, the plot file and the runtime messages beside the input (or where the options say).
// The engine reads each name of the job file as a text of 256 characters; a file whose absolute name
// is longer is given to it by a short name that leads there from the working directory.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

extern "C" int32_t LGO(int32_t interface_version, int32_t decimal_selector, int32_t third_value);

namespace {

namespace fs = std::filesystem;

constexpr int Exit_Normal = 0, Exit_Input_Error = 1, Exit_Runtime_Error = 2, Exit_No_Solution = 3, Exit_Usage = 64;

void Print_Help(std::FILE* out) {
  std::fputs(
      "Usage: tavri-run [options] INPUT\n"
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
      "  --help            show this text\n"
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

std::string Absolute(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  return ec ? path : p.lexically_normal().string();
}

// The engine reads a name of the job file as a text of this many characters and cuts the rest.
constexpr std::size_t Engine_Name_Length = 256;

const char* const File_Role[4] = {"input data file", "output report file", "plot output file",
                                  "runtime message file"};

// The name the engine is given for each run file: the absolute name where it fits the job file
// record, else the file's own name through a symbolic link in the working directory that leads to it
// (in a numbered subdirectory when another link already has that name). Names of one file get one
// name for the engine, so that it still sees that an output is the input or another output, also
// for an output that does not exist yet.
struct Engine_Names {
  std::string job[4];
  std::string refusal;     // why a name cannot be given to the engine; empty when all can
  std::string link_fault;  // why a link could not be made; empty when all were
};

Engine_Names Engine_Names_For(const std::string (&names)[4], const fs::path& work) {
  Engine_Names e;
  fs::path real[4];
  std::string target_of[4];  // the file each name leads to, by its canonical name
  for (int k = 0; k < 4; ++k) {
    real[k] = fs::path(names[k]);
    if (!real[k].has_filename()) real[k] = real[k].parent_path();  // a name that ends with a slash
    std::error_code unresolved;
    fs::path canonical = fs::weakly_canonical(real[k], unresolved);
    target_of[k] = (unresolved ? real[k] : canonical).string();
  }
  auto fits = [&](int k) { return names[k].size() <= Engine_Name_Length; };
  for (int k = 0; k < 4; ++k)
    if (fits(k)) e.job[k] = names[k];
  for (int k = 0; k < 4; ++k) {
    if (fits(k)) continue;
    for (int m = 0; m < 4 && e.job[k].empty(); ++m)
      if (m != k && !e.job[m].empty() && target_of[m] == target_of[k]) e.job[k] = e.job[m];
    if (!e.job[k].empty()) continue;
    const std::string own = real[k].filename().string();
    std::string link = own;
    bool taken = own == "NAMES.DAT";
    for (int m = 0; m < 4; ++m) taken = taken || e.job[m] == link;
    if (taken) link = std::to_string(k + 1) + "/" + own;
    if (link.size() > Engine_Name_Length) {
      const std::string what = taken ? "its file name, in the folder that keeps it apart from another file of "
                                       "that name, is " + std::to_string(link.size())
                                     : "its file name alone is " + std::to_string(own.size());
      e.refusal = "the " + std::string(File_Role[k]) + " " + names[k] + " cannot be given to the engine: " +
                  what + " characters long, more than the 256 characters the engine reads of a name; " +
                  "rename the file";
      return e;
    }
    std::error_code ec;
    if (taken) fs::create_directory(work / std::to_string(k + 1), ec);
    if (!ec) fs::create_symlink(real[k], work / link, ec);
    if (ec) {
      e.link_fault = "cannot make the link to the " + std::string(File_Role[k]) + " " + names[k] +
                     " in the working directory " + work.string() + ": " + ec.message();
      return e;
    }
    e.job[k] = link;
  }
  return e;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, report, plot, messages;
  int32_t decimal_selector = 1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      Print_Help(stdout);
      return Exit_Normal;
    } else if (a == "--decimal-comma") {
      decimal_selector = 2;
    } else if (a == "--report") {
      if (!value(report)) return Print_Help(stderr), Exit_Usage;
    } else if (a == "--plot") {
      if (!value(plot)) return Print_Help(stderr), Exit_Usage;
    } else if (a == "--messages") {
      if (!value(messages)) return Print_Help(stderr), Exit_Usage;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "tavri-run: unknown option %s\n\n", a.c_str());
      Print_Help(stderr);
      return Exit_Usage;
    } else if (input.empty()) {
      input = a;
    } else {
      std::fprintf(stderr, "tavri-run: only one input file may be given\n\n");
      Print_Help(stderr);
      return Exit_Usage;
    }
  }
  if (input.empty()) {
    Print_Help(stderr);
    return Exit_Usage;
  }
  for (const std::string* p : {&input, &report, &plot, &messages})
    if (Has_Control_Character(*p)) {
      std::fprintf(stderr,
                   "tavri-run: a path holds a line break, carriage return or other control character;\n"
                   "rename the file or folder\n");
      return Exit_Usage;
    }
  fs::path in(Absolute(input));
  fs::path stem = in.parent_path() / in.stem();
  if (report.empty()) report = stem.string() + ".out";
  if (plot.empty()) plot = stem.string() + ".plot";
  if (messages.empty()) messages = stem.string() + ".msg";
  const std::string names[4] = {in.string(), Absolute(report), Absolute(plot), Absolute(messages)};
  // The engine drops the trailing blanks of a name, so it would open another file.
  for (int k = 0; k < 4; ++k)
    if (!names[k].empty() && names[k].back() == ' ') {
      std::fprintf(stderr,
                   "tavri-run: the name of the %s, \"%s\", ends with a blank, which the engine drops from\n"
                   "the names it reads, so it would open another file; rename the file\n",
                   File_Role[k], names[k].c_str());
      return Exit_Usage;
    }

  // A private working directory holds NAMES.DAT, so that nothing beside the input is overwritten.
  std::error_code ec;
  std::string tmpl = (fs::temp_directory_path(ec) / "tavri-run-XXXXXX").string();
  if (ec || !mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "tavri-run: cannot create a working directory\n");
    return Exit_Runtime_Error;
  }
  fs::path work(tmpl);
  const Engine_Names engine = Engine_Names_For(names, work);
  if (!engine.refusal.empty() || !engine.link_fault.empty()) {
    const bool refused = !engine.refusal.empty();
    std::fprintf(stderr, "tavri-run: %s\n", (refused ? engine.refusal : engine.link_fault).c_str());
    fs::remove_all(work, ec);
    return refused ? Exit_Usage : Exit_Runtime_Error;
  }
  {
    std::FILE* f = std::fopen((work / "NAMES.DAT").c_str(), "w");
    bool written = f != nullptr;
    if (f) {
      // The user name is not a path: it is kept to one line whatever the environment holds.
      const char* user = std::getenv("USER");
      std::string user_name = user && *user && !Has_Control_Character(user) ? user : "user";
      for (const std::string& n : engine.job) written = std::fprintf(f, "%s\n", n.c_str()) >= 0 && written;
      written = std::fprintf(f, "%s\n%s\n", user_name.c_str(), "company") >= 0 && written;
      written = std::fclose(f) == 0 && written;
    }
    if (!written) {
      std::fprintf(stderr, "tavri-run: cannot write NAMES.DAT in %s\n", work.c_str());
      fs::remove_all(work, ec);
      return Exit_Runtime_Error;
    }
  }
  fs::path here = fs::current_path(ec);
  if (!ec) fs::current_path(work, ec);
  if (ec) {
    std::fprintf(stderr, "tavri-run: cannot change into the working directory %s\n", work.c_str());
    fs::remove_all(work, ec);
    return Exit_Runtime_Error;
  }
  File_Stamp before[3];
  for (int k = 0; k < 3; ++k) before[k] = Stamp_Of(names[k + 1]);
  int32_t code = LGO(11008, decimal_selector, 0);
  fs::current_path(here, ec);
  fs::remove_all(work, ec);

  Outcome o = Meaning_Of(code);
  std::printf("LGO returned %d: %s\n", static_cast<int>(code), o.meaning.c_str());
  // Only the files the run wrote: a run stopped before its files were opened names none of them.
  const char* labels[3] = {"Report:   ", "Plot:     ", "Messages: "};
  for (int k = 0; k < 3; ++k)
    if (Written_By_Run(before[k], Stamp_Of(names[k + 1]))) std::printf("%s%s\n", labels[k], names[k + 1].c_str());
  return o.exit_status;
}
