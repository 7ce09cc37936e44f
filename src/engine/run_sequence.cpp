// The phases of a run, in order, between the opening of the run files and the end of the run.
#include "engine/lgo.h"
#include "engine/output.h"
#include "engine/run_files.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"

namespace tavri {

void Run_Sequence() {
  // The first line of the input data file is a header: passed over.
  Input_Cursor_Start(Input_Data_File);
  if (!Read_Line_Whole("the header line")) return;
  Read_Input_Data();
  if (fn_Run_Stopped()) return;
  Sink_Write_Line(Runtime_Message_File, "Reading of input data completed");
}

}  // namespace tavri
