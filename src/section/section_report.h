// Value lines of the section report blocks. The section units are blank-padded fixed fields; these
// writers trim them and then write through the shared value-line writers of engine/report_lines.h.
#pragma once

#include <string_view>

#include "engine/output.h"
#include "engine/report_lines.h"

namespace tavri {

// Label, "= " at column 56, the value as Fw.d, one blank and the trimmed unit (nothing when the unit
// is blank); ends the line.
void Report_Fixed_Line(std::string_view label, double value, std::string_view unit, int w = 12, int d = 3);
// Write_Value_Line with the value in a real field of 12 and the unit field trimmed.
void Report_Real_Line(std::string_view label, double value, std::string_view unit);
// A stress line of a concrete section from its working value (ksi in US customary runs, kPa in SI):
// kPa in SI runs, psi in US customary runs.
void Report_Stress_Line(std::string_view label, double working);

}  // namespace tavri
