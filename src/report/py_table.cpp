// Heading and rows of the p-y curve tables printed by every p-y criterion.
#include "engine/output.h"
#include "engine/state/codes.h"
#include "report/report.h"

namespace tavri {

void Write_PY_Table_Heading(int32_t iunits) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  if (iunits == i_Units_USCS) {
    Write_Text_Line("");
    Write_Text_Line("   y, inches         p, lbs/in   ");
  } else if (iunits == i_Units_SI) {
    Write_Text_Line("");
    Write_Text_Line("   y, meters          p, kN/m    ");
  }
  Write_Text_Line("---------------   ---------------");
}

void Write_PY_Table_Row(double y, double p) {
  Output_Sink& s = Output_Report_File;
  Sink_Put(s, "  ");
  Sink_Put(s, fn_Format_PY_Cell(y, s.decimal));
  Sink_Put(s, "      ");
  Sink_Put(s, fn_Format_PY_Cell(p, s.decimal));
  Sink_End_Line(s);
}

}  // namespace tavri
