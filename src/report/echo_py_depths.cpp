// Echo of the depths at which p-y curves are printed, with their check against the ground surface
// and the pile tip; the list that passes drives the printed p-y curves of the run.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/pile_geometry.h"
#include "engine/status.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

// A depth of Input Data Error 30 in fixed form with 2 decimals, which keeps the line within the 90
// columns of a message up to 99999.99; a larger depth as the input gives it (shortest exact form),
// since the fixed form of a huge number runs to hundreds of digits the number does not hold.
std::string fn_Error_Depth_Text(double d) {
  return std::fabs(d) < 1e5 ? fn_Trimmed_Fixed(d, 40, 2) : fn_Value_Text(d, Output_Report_File.decimal);
}

}  // namespace

// Checks the p-y output depths (between the ground surface and the vertical depth of the pile tip),
// keeps those that pass in order, sets PYOutputMode and echoes the list.
// Reads: PY_Output_Depth_Table, Pile_Geometry (XGroundSurface, PileLength, BatterAngle), Unit_Labels.
// Writes: PY_Output_Depth_Table (NumPYOutputDepths, Record, PYOutputMode), ErrorStatus; report lines.
// Raises: Input Data Errors 29 and 30.
void Write_PY_Output_Depths() {
  PY_Output_Depth_Table_Type& t = PY_Output_Depth_Table;
  const Pile_Geometry_Type& g = Pile_Geometry;
  const std::string unit(fn_Unit_Depth());
  Write_Section_Heading("Specified Depths for Output of p-y Curves");

  const int32_t n = std::min<int32_t>(t.NumPYOutputDepths, PY_Output_Depth_Capacity);
  const double tip = std::cos(g.BatterAngle) * g.PileLength;
  t.PYOutputMode = 0;
  t.NumPYOutputDepths = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const double d = t.Record[k].PYOutputDepth;
    if (d >= g.XGroundSurface && d >= 0.0 && d <= tip) {
      t.NumPYOutputDepths += 1;
      if (t.NumPYOutputDepths != k) t.Record[t.NumPYOutputDepths] = t.Record[k];
      t.PYOutputMode = 1;
      continue;
    }
    if (d > tip) {
      const std::string point = "Input Point " + fn_Int_Text(k) + " at " + fn_Error_Depth_Text(d) + " " + unit +
                                " was not printed because it is below the pile tip, at " + fn_Error_Depth_Text(tip) +
                                " " + unit;
      Fail_Check("INP00030", 130,
                 {"**** Input Data Error No. 30 ****", "", "",
                  "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
                  "Solution:  Specify printing depths only for depths above the pile tip.", "", "", point});
      return;
    }
    Write_Message_Lines({"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
                         "Solution:  Specify a depth between the ground surface and pile tip.", ""},
                        Message_Destination::Messages_Only);
    Write_Message_Lines({"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the printing ",
                         "          of a p-y curve.", "", "Solution: Specify a depth between the ground surface and pile tip.",
                         ""},
                        Message_Destination::Report_Only);
    Set_Error_Status("INP00029", 129);
    return;
  }

  Output_Sink& r = Output_Report_File;
  Write_Text_Line("Lateral load-transfer (p-y) curves are computed and output at " + fn_Int_Text(t.NumPYOutputDepths) +
                  " depths.");
  Write_Text_Line("(Note that load-transfer values are computeded at the specified depths and ");
  Write_Text_Line("may differ from values computed at nodal points )");
  Write_Text_Line("");
  Write_Text_Line("");
  Write_Text_Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  Sink_Put(r, " No.");
  Sink_Pad_To_Column(r, 21);
  Sink_Put(r, unit);
  Sink_Pad_To_Column(r, 48);
  Sink_Write_Line(r, unit);
  Write_Text_Line("-----      ---------------------      --------------------------");
  for (int32_t k = 1; k <= t.NumPYOutputDepths; ++k) {
    const double d = t.Record[k].PYOutputDepth;
    Write_Text_Line(fn_Format_Integer(k, 3) + F(d, 22, 3) + F(d - g.XGroundSurface, 27, 3));
  }
  Write_Text_Line("");
  Write_Text_Line("Depth of ground surface below top of pile = " + fn_Trimmed_Fixed(g.XGroundSurface, 40, 4) + " " + unit);
  Write_Text_Line("");
  Write_Text_Line("");
  Write_Text_Line("");
}

}  // namespace tavri
