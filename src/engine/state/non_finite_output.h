// The first value that is not a finite number written to the output report or the plot file.
//
// A number field of a value that is not finite shows "Not-a-Number" or asterisks. The formatters
// note such a field when they make it, the sink that next receives text takes the note, and the sink
// that ends the line holding it places it: the first one placed in the report or the plot file is
// kept, with its line and the report section it stands in, so that a run that would end normally can
// end with a runtime error naming that value instead.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

// Characters kept of the line that holds the value and of the report section title.
inline constexpr int Non_Finite_Line_Length = 160;
inline constexpr int Non_Finite_Heading_Length = 100;

enum class Non_Finite_File : int32_t { None = 0, Report = 1, Plot = 2 };

struct Non_Finite_Output_Type : No_Copy {
  // A field of a value that is not finite was formatted and no sink has received text since.
  bool b_Field_Pending = false;
  // The first such value placed in the report or the plot file.
  bool b_Found = false;
  Non_Finite_File File = Non_Finite_File::None;
  Fixed_Text<Non_Finite_Line_Length> Line;        // the report line, or the label of the plot record
  Fixed_Text<Non_Finite_Heading_Length> Heading;  // the report section the line stands in
  // Title of the report section being written (set by every framed section heading).
  Fixed_Text<Non_Finite_Heading_Length> Current_Heading;
};
TAVRI_SHARED_TABLE(Non_Finite_Output_Type, Non_Finite_Output);

}  // namespace tavri
