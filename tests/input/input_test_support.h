// Runs the input reader alone on an input text: the shared tables are rebuilt as at the start of a
// call, the report and message sinks write to files in a scratch directory, and Read_Input_Data
// reads the text after its header line. The tables stay as the reader left them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/output.h"
#include "engine/state/shared_table.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "test_support.h"

namespace tavri_test {

struct Read_Result {
  int32_t status = 0;
  std::string report, messages;
};

inline Read_Result Read_Input_Text(const std::string& input) {
  Scratch_Dir d;
  Write_File(d.Path() / "run.in", input);
  tavri::Reset_All_Shared_Tables();
  tavri::Sink_Open(tavri::Output_Report_File, (d.Path() / "run.out").string().c_str(), '.');
  tavri::Sink_Open(tavri::Runtime_Message_File, (d.Path() / "run.msg").string().c_str(), '.');
  std::FILE* f = std::fopen((d.Path() / "run.in").string().c_str(), "rb");
  tavri::Input_Cursor_Start(f);
  if (tavri::Read_Line_Whole("the header line")) tavri::Read_Input_Data();
  tavri::Input_Cursor_Start(nullptr);
  std::fclose(f);
  tavri::Sink_Close(tavri::Output_Report_File);
  tavri::Sink_Close(tavri::Runtime_Message_File);
  Read_Result r;
  r.status = tavri::Run_Status.ErrorStatus;
  r.report = Read_File(d.Path() / "run.out");
  r.messages = Read_File(d.Path() / "run.msg");
  return r;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The line after the first line that starts with "****" (the frame line of an error message).
inline std::string First_Frame_Line(const std::string& text) {
  std::size_t p = text.find("****");
  if (p == std::string::npos) return {};
  std::size_t e = text.find('\n', p);
  return text.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

}  // namespace tavri_test
