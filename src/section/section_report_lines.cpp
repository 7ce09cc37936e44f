// Value lines of the section report blocks.
#include "section/section_report.h"

#include "section/section.h"

namespace tavri {

void Report_Fixed_Line(std::string_view label, double value, std::string_view unit, int w, int d) {
  Put_Value_Label(label);
  Sink_Put(Output_Report_File, F(value, w, d));
  // Trailing blanks of the fixed-width unit field are removed, so a blank unit leaves no trailing
  // space after the value.
  unit = fn_Trim_Right(unit);
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Sink_End_Line(Output_Report_File);
}

void Report_Real_Line(std::string_view label, double value, std::string_view unit) {
  Write_Value_Line(label, value, fn_Trim_Right(unit));
}

void Report_Stress_Line(std::string_view label, double working) {
  // SI values pass through unchanged with the section's own stress unit. US customary values go
  // from ksi to psi, so 4 ksi prints as 4000, with the run's stress label.
  if (fn_Section_SI()) Report_Real_Line(label, working, Section_Work.UnitTextStress.View());
  else Report_Real_Line(label, working * 1000.0, Unit_Labels.UnitStress.View());
}

}  // namespace tavri
