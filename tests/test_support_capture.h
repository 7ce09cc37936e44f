#pragma once

#include <cstdio>
#include <string>

#include "engine/output.h"

namespace tavri_test {

// Opens the sink on a temporary file, runs body, and returns what was written.
template <typename F>
std::string Capture_Sink(tavri::Output_Sink& sink, char decimal, F body) {
  tavri::Sink_Close(sink);
  sink = tavri::Output_Sink{};
  sink.decimal = decimal;
  sink.f = std::tmpfile();
  body();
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

template <typename F>
std::string Capture_Report(F body) {
  return Capture_Sink(tavri::Output_Report_File, '.', body);
}

}  // namespace tavri_test
