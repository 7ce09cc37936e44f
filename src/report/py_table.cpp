// Heading and rows of the p-y curve tables printed by every p-y criterion at its output depths.
#include <cmath>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "report/report.h"

namespace tavri {

// A 12-character cell of a p-y table. The format follows the magnitude so that values from 1e-5 to
// 1e8 keep their significant digits; the bands are tested in this order (the F11.0 band wins over the
// F11.5 band between 99999.99999 and 99999.999999).
std::string fn_Format_PY_Cell(double v, char decimal) {
  if (std::isnan(v)) return fn_Not_A_Number_Cell(12);
  double a = std::fabs(v);
  if (a < 1e-12) v = 0.0, a = 0.0;
  if (v == 0.0 || a < 1e-25) return std::string(" ").append(fn_Format_Fixed(0.0, 11, 5, decimal));
  if (a > 99999999.99) return fn_Format_Exponent(v, 12, 5, decimal);
  if (a > 99999.99999) return std::string(" ").append(fn_Format_Fixed(v, 11, 0, decimal));
  if (a > 0.001) return std::string(" ").append(fn_Format_Fixed(v, 11, 5, decimal));
  if (a >= 1e-5) return std::string(" ").append(fn_Format_Fixed(v, 11, 8, decimal));
  return fn_Format_Exponent(v, 12, 5, decimal);
}

// Column heading of one printed p-y curve: the unit line for US customary or SI units, then the rule.
// Reads: nothing.  Writes: report lines.  Raises: nothing.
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

// One point of a printed p-y curve: two blanks, the y cell, six blanks, the p cell.
// Reads: nothing.  Writes: one report line.  Raises: nothing.
void Write_PY_Table_Row(double y, double p) {
  Output_Sink& s = Output_Report_File;
  Sink_Put(s, "  ");
  Sink_Put(s, fn_Format_PY_Cell(y, s.decimal));
  Sink_Put(s, "      ");
  Sink_Put(s, fn_Format_PY_Cell(p, s.decimal));
  Sink_End_Line(s);
}

}  // namespace tavri
