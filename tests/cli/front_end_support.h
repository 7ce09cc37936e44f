// Helpers of the tests of the front end tavri-run run as a program: a run with its exit and what it
// printed, the entries of a folder, and folders whose names are longer than the engine reads.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace tavri_test {

struct Front_End_Result {
  int exit_code = -1;    // -1 when the run did not exit
  int stop_signal = 0;   // the signal that ended the run, 0 when it exited
  std::string out, err;
};

// A run of tavri-run that was started and not yet waited for.
struct Front_End_Run {
  pid_t pid = -1;
  std::filesystem::path capture;  // the folder of its standard output and error
  int pipe_stream = 0;            // the stream read from a pipe (1 or 2), 0 when none
  int pipe_end = -1;              // the end of that pipe the test reads
};

// How a run of tavri-run is started: what a test does not set is as a careful caller has it. The run
// gets the default action of every stop signal (SIGHUP, SIGINT, SIGQUIT, SIGTERM) and of the signals of
// a failed write (SIGPIPE, SIGXFSZ), no blocked signal, no core file and no open descriptor but the three
// standard ones, whatever the test program inherited from the shell or script that started it, unless
// the test asks for an ignored signal.
struct Front_End_Start {
  std::filesystem::path dir{};          // the current folder of the run
  std::vector<std::string> args{};
  bool set_tmpdir = false;              // TMPDIR as the test program has it unless set here
  std::string tmpdir{};                 // the value of TMPDIR, taken from dir when relative
  std::vector<int> ignored_signals{};   // signals the caller ignores
  int standard_error = -1;              // a descriptor for standard error instead of the capture folder
  int standard_output = -1;             // a descriptor for standard output instead of the capture folder
  bool remove_dir = false;              // dir is removed once the run stands in it
  long long file_size_limit = -1;       // the most bytes a file of the run may hold (ulimit -f), -1 none
  long long open_file_limit = -1;       // the most descriptors the run may hold open (ulimit -n), -1 as inherited
  std::vector<int> closed_streams{};    // standard descriptors (0, 1, 2) closed when the run starts
  int pipe_stream = 0;                  // 1 or 2: that stream on a pipe the test reads to its end, 0 none
  std::vector<std::pair<std::string, std::string>> environment{};  // variables set for the run
  // The run as an ordinary user, to whom a folder's permissions apply: when the test program runs as
  // root, the run drops to Unprivileged_User, with a copy of tavri-run and the engine that it can
  // reach wherever the build stands.
  bool unprivileged = false;
};


// Starts tavri-run; standard output and error go to the capture folder, so that dir holds only what
// the run leaves there.
Front_End_Run Start_Front_End(const Front_End_Start& start, const std::filesystem::path& capture);
// Starts tavri-run with the arguments in dir. With a temporary folder given, the run makes its private
// working folder there.
Front_End_Run Start_Front_End(const std::filesystem::path& dir, const std::vector<std::string>& args,
                              const std::filesystem::path& capture,
                              const std::filesystem::path& temporary_folder = {});
// Waits for the run and reads what it printed (a stream on a pipe is read to its end first).
Front_End_Result Finish_Front_End(const Front_End_Run& run);
// Start_Front_End and Finish_Front_End with a capture folder of its own.
Front_End_Result Run_Front_End(const Front_End_Start& start);
Front_End_Result Run_Front_End(const std::filesystem::path& dir, const std::vector<std::string>& args,
                               const std::filesystem::path& temporary_folder = {});

// A folder under base whose absolute name is longer than 256 characters, the most the engine reads of
// a name in its job file: base made canonical, then folders of 60 times the letter.
std::filesystem::path Deep_Folder(const std::filesystem::path& base, char letter);

// The example input the front-end tests run: small and quick.
const std::string& Front_End_Example();

}  // namespace tavri_test
