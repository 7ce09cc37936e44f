// The longest input line: a line of 4096 characters is read, a longer one is Input Data Error 92, and
// the refusal comes as soon as the limit is passed, without reading the rest of the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/types.h>

#include "engine/state/run_status.h"
#include "input/input_cursor.h"
#include "test_support.h"

using namespace tavri_test;

namespace {

struct Line_Case {
  const char* name;
  std::string line;  // the header line as written, line end included
  bool accepted;
};

TEST(Input_Line_Limit, Lines_Up_To_4096_Characters_Are_Read) {
  const std::string longest(4096, 'x');
  const Line_Case cases[] = {
      {"4096 characters", longest + "\n", true},
      {"4096 characters and a CR LF line end", longest + "\r\n", true},
      {"4096 characters at the end of the file", longest, true},
      {"4096 characters and a carriage return at the end of the file", longest + "\r", true},
      {"4097 characters", longest + "y\n", false},
      {"4096 characters, a carriage return and more text", longest + "\ry\n", false},
      {"4097 characters and a CR LF line end", longest + "y\r\n", false},
  };
  for (const Line_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read_Result r = Read_Input_Text(c.line + "\nEND\n");
    if (c.accepted) {
      EXPECT_NE(r.status, 192);
      EXPECT_FALSE(Contains(r.messages, "**** Input Data Error No. 92 ****"));
    } else {
      EXPECT_EQ(r.status, 192);
      EXPECT_TRUE(Contains(r.messages, "Line 1 of the input data file:"));
    }
  }
}

// A source of 'x' characters without a line end that counts what was taken from it. It ends after
// 64 MiB, so that a reader that does not stop fails the test instead of holding it.
struct Endless_Line {
  long long served = 0;
  static constexpr long long Limit = 64LL << 20;
};

ssize_t Serve(void* cookie, char* buf, size_t size) {
  auto* s = static_cast<Endless_Line*>(cookie);
  if (s->served >= Endless_Line::Limit) return 0;
  std::memset(buf, 'x', size);
  s->served += static_cast<long long>(size);
  return static_cast<ssize_t>(size);
}

TEST(Input_Line_Limit, An_Endless_Line_Is_Refused_After_The_Limit_Is_Passed) {
  Endless_Line source;
  cookie_io_functions_t io{};
  io.read = &Serve;
  std::FILE* f = fopencookie(&source, "r", io);
  ASSERT_NE(f, nullptr);
  Scratch_Dir d;
  tavri::Run_Status.ErrorStatus = 0;
  tavri::Sink_Open(tavri::Output_Report_File, (d.Path() / "run.out").c_str(), '.');
  tavri::Sink_Open(tavri::Runtime_Message_File, (d.Path() / "run.msg").c_str(), '.');
  tavri::Input_Cursor_Start(f);
  EXPECT_FALSE(tavri::Read_Line_Whole("the header line"));
  tavri::Input_Cursor_Start(nullptr);
  std::fclose(f);
  tavri::Sink_Close(tavri::Output_Report_File);
  tavri::Sink_Close(tavri::Runtime_Message_File);
  EXPECT_EQ(tavri::Run_Status.ErrorStatus, 192);
  EXPECT_TRUE(Contains(Read_File(d.Path() / "run.msg"), "**** Input Data Error No. 92 ****"));
  // What was taken is the limit and one buffer of the stream, not the line.
  EXPECT_LT(source.served, 1LL << 20);
  tavri::Run_Status.ErrorStatus = 0;
}

}  // namespace
