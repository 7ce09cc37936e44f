// The main of the test program: GoogleTest, with what each test writes to the terminal held back.
// The engine writes to standard error where a real run must reach its caller that way (a job file or
// a message file it cannot use, a sink without a file), and many tests provoke exactly that. While a
// test runs, standard output and standard error (the descriptors, so also a child process the test
// starts) go to a temporary file; a passing test drops it, a failing one shows it after its failure
// lines. The framework's own lines are written with the descriptors restored, so they reach the
// terminal as they come. A fatal signal shows the held-back text before the process dies.
// Sanitizer builds hold nothing back: their reports are written to the descriptor directly and end
// the process, and those builds are run through CTest, which keeps each test's output anyway.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Hold_Back_Output = false;
#else
constexpr bool Hold_Back_Output = true;
#endif

// The capture file and the terminal's descriptors, as the signal handler needs them.
int Capture_Fd = -1;
int Terminal_Out = -1, Terminal_Err = -1;
volatile std::sig_atomic_t Capturing = 0;

// Copies what the capture file holds to the terminal's standard error (async-signal-safe).
void Copy_Capture_To_Terminal() {
  if (lseek(Capture_Fd, 0, SEEK_SET) < 0) return;
  char buf[4096];
  ssize_t n;
  while ((n = read(Capture_Fd, buf, sizeof buf)) > 0)
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(Terminal_Err, buf + done, static_cast<std::size_t>(n - done));
      if (w <= 0) return;
      done += w;
    }
}

constexpr int Fatal_Signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction Previous_Actions[std::size(Fatal_Signals)];

// Shows the held-back text, then hands the signal to the action that was in place before: a fault
// repeats when the handler returns, a raised signal (abort) is raised again.
void On_Fatal_Signal(int sig, siginfo_t* info, void*) {
  if (Capturing) {
    Capturing = 0;
    dup2(Terminal_Out, 1);
    dup2(Terminal_Err, 2);
    Copy_Capture_To_Terminal();
  }
  for (std::size_t k = 0; k < std::size(Fatal_Signals); ++k)
    if (Fatal_Signals[k] == sig) sigaction(sig, &Previous_Actions[k], nullptr);
  if (info->si_code <= 0) raise(sig);
}

// The framework's result printer, handed every event with the terminal's descriptors in place; from
// the start to the end of each test, the descriptors lead to the capture file in between.
class Held_Back_Output_Printer : public testing::TestEventListener {
 public:
  explicit Held_Back_Output_Printer(testing::TestEventListener* printer) : printer_(printer) {}

  void OnTestProgramStart(const testing::UnitTest& u) override { printer_->OnTestProgramStart(u); }
  void OnTestIterationStart(const testing::UnitTest& u, int i) override { printer_->OnTestIterationStart(u, i); }
  void OnEnvironmentsSetUpStart(const testing::UnitTest& u) override { printer_->OnEnvironmentsSetUpStart(u); }
  void OnEnvironmentsSetUpEnd(const testing::UnitTest& u) override { printer_->OnEnvironmentsSetUpEnd(u); }
  void OnTestSuiteStart(const testing::TestSuite& s) override { printer_->OnTestSuiteStart(s); }
  void OnTestStart(const testing::TestInfo& t) override {
    printer_->OnTestStart(t);
    std::fflush(stdout);
    if (ftruncate(Capture_Fd, 0) != 0 || lseek(Capture_Fd, 0, SEEK_SET) < 0) return;
    dup2(Capture_Fd, 1);
    dup2(Capture_Fd, 2);
    Capturing = 1;
  }
  void OnTestPartResult(const testing::TestPartResult& r) override {
    With_Terminal([&] { printer_->OnTestPartResult(r); });
  }
  void OnTestEnd(const testing::TestInfo& t) override {
    if (Capturing) {
      Capturing = 0;
      std::fflush(stdout);
      std::fflush(stderr);
      dup2(Terminal_Out, 1);
      dup2(Terminal_Err, 2);
      if (t.result()->Failed() && lseek(Capture_Fd, 0, SEEK_END) > 0) {
        std::fprintf(stderr, "---- what %s.%s wrote to standard output and standard error ----\n",
                     t.test_suite_name(), t.name());
        Copy_Capture_To_Terminal();
        std::fprintf(stderr, "---- end of what %s.%s wrote ----\n", t.test_suite_name(), t.name());
      }
    }
    printer_->OnTestEnd(t);
  }
  void OnTestSuiteEnd(const testing::TestSuite& s) override { printer_->OnTestSuiteEnd(s); }
  void OnEnvironmentsTearDownStart(const testing::UnitTest& u) override { printer_->OnEnvironmentsTearDownStart(u); }
  void OnEnvironmentsTearDownEnd(const testing::UnitTest& u) override { printer_->OnEnvironmentsTearDownEnd(u); }
  void OnTestIterationEnd(const testing::UnitTest& u, int i) override { printer_->OnTestIterationEnd(u, i); }
  void OnTestProgramEnd(const testing::UnitTest& u) override { printer_->OnTestProgramEnd(u); }

 private:
  // Runs body with the terminal's descriptors, then puts back the ones in place before: a test that
  // redirects standard error itself (CaptureStderr) keeps its redirection across a failure line.
  template <typename F>
  void With_Terminal(F body) {
    if (!Capturing) {
      body();
      return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = dup(1), err = dup(2);
    dup2(Terminal_Out, 1);
    dup2(Terminal_Err, 2);
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
  }

  std::unique_ptr<testing::TestEventListener> printer_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::FILE* capture = Hold_Back_Output ? std::tmpfile() : nullptr;
  if (capture) {
    Capture_Fd = fileno(capture);
    Terminal_Out = dup(1);
    Terminal_Err = dup(2);
    for (std::size_t k = 0; k < std::size(Fatal_Signals); ++k) {
      struct sigaction a = {};
      a.sa_sigaction = On_Fatal_Signal;
      a.sa_flags = SA_SIGINFO;
      sigemptyset(&a.sa_mask);
      sigaction(Fatal_Signals[k], &a, &Previous_Actions[k]);
    }
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    if (printer) listeners.Append(new Held_Back_Output_Printer(printer));
  }
  return RUN_ALL_TESTS();
}
