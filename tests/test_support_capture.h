// Capture of the output sinks: what the engine writes to the report, plot and message files while a
// body runs, each sink opened on a temporary file and closed again afterwards.
#pragma once

#include <cstdio>
#include <string>

#include "engine/output.h"

namespace tavri_test {

namespace capture_detail {
// Opens the sink on a fresh temporary file.
inline void Open_On_Temporary(tavri::Output_Sink& sink, char decimal) {
  tavri::Sink_Close(sink);
  sink = tavri::Output_Sink{};
  sink.decimal = decimal;
  sink.f = std::tmpfile();
}
// Reads back what the sink's file holds and leaves the sink closed.
inline std::string Read_Back(tavri::Output_Sink& sink) {
  tavri::Sink_Flush_Line(sink);
  std::fflush(sink.f);
  std::rewind(sink.f);
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, sink.f)) > 0) out.append(buf, n);
  std::fclose(sink.f);
  sink = tavri::Output_Sink{};
  return out;
}
}  // namespace capture_detail

// Opens the sink on a temporary file, runs body, and returns what was written (a pending line as it
// stands, without an end of line).
template <typename F>
std::string Capture_Sink(tavri::Output_Sink& sink, char decimal, F body) {
  capture_detail::Open_On_Temporary(sink, decimal);
  body();
  return capture_detail::Read_Back(sink);
}

template <typename F>
std::string Capture_Report(F body) {
  return Capture_Sink(tavri::Output_Report_File, '.', body);
}

struct Run_Files_Text {
  std::string report, plot, messages;
};

// Opens the report, plot and message sinks on temporary files, runs body, and returns what was
// written to each, a pending line ended. The plot file always has the decimal point.
template <typename F>
Run_Files_Text Capture_Run_Files(F body, char decimal = '.') {
  tavri::Output_Sink* sinks[3] = {&tavri::Output_Report_File, &tavri::Plot_Output_File, &tavri::Runtime_Message_File};
  for (tavri::Output_Sink* s : sinks) capture_detail::Open_On_Temporary(*s, s == &tavri::Plot_Output_File ? '.' : decimal);
  body();
  std::string out[3];
  for (int k = 0; k < 3; ++k) {
    if (sinks[k]->column > 0) tavri::Sink_End_Line(*sinks[k]);
    out[k] = capture_detail::Read_Back(*sinks[k]);
  }
  return {out[0], out[1], out[2]};
}

}  // namespace tavri_test
