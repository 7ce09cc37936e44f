// Helpers of the run-sequence and load-case tests: the three written run files captured at once, a
// fresh engine state, and scripted finite-difference passes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/output.h"
#include "engine/state/shared_table.h"

namespace tavri_test {

struct Run_Files_Text {
  std::string report, plot, messages;
};

// Opens the report, plot and message sinks on temporary files, runs body, returns what was written.
template <typename F>
Run_Files_Text Capture_Run_Files(F body, char decimal = '.') {
  tavri::Output_Sink* sinks[3] = {&tavri::Output_Report_File, &tavri::Plot_Output_File,
                                  &tavri::Runtime_Message_File};
  for (tavri::Output_Sink* s : sinks) {
    tavri::Sink_Close(*s);
    *s = tavri::Output_Sink{};
    s->decimal = s == &tavri::Plot_Output_File ? '.' : decimal;
    s->f = std::tmpfile();
  }
  body();
  std::string out[3];
  for (int k = 0; k < 3; ++k) {
    tavri::Output_Sink& s = *sinks[k];
    if (s.column > 0) tavri::Sink_End_Line(s);
    std::fflush(s.f);
    std::rewind(s.f);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, s.f)) > 0) out[k].append(buf, n);
    std::fclose(s.f);
    s = tavri::Output_Sink{};
  }
  return {out[0], out[1], out[2]};
}

// Lines of a text that begin with a prefix, in order.
inline std::vector<std::string> Lines_Starting_With(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
    pos = end + 1;
  }
  return found;
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Number of times a text occurs.
inline int Count_Of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size())) ++n;
  return n;
}

}  // namespace tavri_test
