// The keyword level of the input data file.
//
// Grammar: from line 2 on, keyword lines each followed by the data lines of their block, up to the
// line "END". A keyword line is compared whole: trailing blanks are ignored, leading blanks, inner
// blanks and letter case count. Nothing after "END" is read.
#include <array>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"
#include "engine/state/options.h"
#include "engine/state/sections.h"

namespace tavri {

namespace {

struct Keyword_Entry {
  std::string_view Text;
  void (*Reader)();
};

constexpr std::array Keyword_Table = {
    Keyword_Entry{"TITLE", &Read_Title_Block},
    Keyword_Entry{"OPTIONS", &Read_Analysis_Options},
    Keyword_Entry{"SECTIONS", &Read_Section_Data},
    Keyword_Entry{"AXIAL THRUST LOADS", &Read_Axial_Thrust_Loads},
    Keyword_Entry{"AXIAL THRUST LOADING", &Read_Axial_Thrust_Loading},
    Keyword_Entry{"SOIL LAYERS", &Read_Soil_Layers},
    Keyword_Entry{"TIP SHEAR", &Read_Tip_Shear},
    Keyword_Entry{"TIP MOMENT", &Read_Tip_Moment},
    Keyword_Entry{"SIDE RESISTANCE", &Read_Side_Resistance},
    Keyword_Entry{"PILE BATTER AND SLOPE", &Read_Pile_Batter_And_Slope},
    Keyword_Entry{"GROUPEFF", &Read_Group_Effect_Factors},
    Keyword_Entry{"LRFD LOADS", &Read_LRFD_Loads},
    Keyword_Entry{"LRFD FACTORS AND CASES", &Read_LRFD_Factors},
    Keyword_Entry{"LOADING", &Read_Pile_Head_Loading},
    Keyword_Entry{"SOIL MOVEMENTS", &Read_Soil_Movements},
    Keyword_Entry{"GROUP EFFECT FACTORS", &Read_Group_Effect_Factors},
    Keyword_Entry{"DEPTHS OF PRINTED P-Y CURVES", &Read_PY_Output_Depths},
    Keyword_Entry{"FOUNDATION STIFFNESS", &Read_Foundation_Stiffness},
    Keyword_Entry{"PILE PUSHOVER ANALYSIS  DATA", &Read_Pushover_Controls},
    Keyword_Entry{"DATA PILE BUCKLING ANALYSIS", &Read_Buckling_Controls},
};

}  // namespace

// Reads the input data file from its second line up to "END", block by block.
// Reads: the option switches in force as each block is met.
// Writes: every table of the blocks read; UseOpppositeDirectionLoadforBatterandSoilMovement (true
//   before the first block); the axial thrust list after "END".
// Raises: Input Error 99 for a line that is no keyword; the errors of the block readers; after "END",
//   Input Data Error 45 for a section length of zero in a pile analysis.
void Read_Input_Data() {
  Sink_Write_Line(Runtime_Message_File, "Input of data begun");
  Option_Flags.UseOpppositeDirectionLoadforBatterandSoilMovement = true;
  for (;;) {
    if (!Read_Line_Whole("the next keyword line or END")) return;
    if (fn_Line_Equals("END")) break;
    const Keyword_Entry* match = nullptr;
    for (const Keyword_Entry& k : Keyword_Table)
      if (fn_Line_Equals(k.Text)) {
        match = &k;
        break;
      }
    if (!match) {
      Raise_Unrecognised_Line(fn_Current_Line_256());
      return;
    }
    match->Reader();
    if (fn_Run_Stopped()) return;
  }
  // Checks that depend on the options of the whole input.
  Check_Section_Lengths();
  if (fn_Run_Stopped()) return;
  // With interaction diagrams, or without a pile section, the thrusts stay as the axial thrust blocks
  // left them; an LRFD run takes its thrusts from the factored load combinations during the input echo.
  if (!Option_Flags.ComputeInteraction && !Option_Flags.UseLRFD && Section_Control.i_Number_of_Sections >= 1)
    Build_Axial_Thrust_List();
}

}  // namespace tavri
