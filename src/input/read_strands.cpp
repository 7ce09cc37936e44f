// Prestressing strands of a prestressed concrete pile: placed by a pattern, or given one by one.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/status.h"
#include "input/input_errors.h"
#include "input/read_sections.h"
#include "section/section_layouts.h"

namespace tavri {

namespace {

using namespace section_input;

constexpr int32_t Circle_Pattern = 0;
constexpr int32_t Smallest_Square_Pattern_Count = 4;  // one strand at each corner

void Raise_Strand_Error(const std::string& line) {
  Write_Message_Lines({line, ""}, Message_Destination::Report_Only);
  Set_Error_Status("INP00095", 195);
}

// The grade and its size index must name an entry of the strand table.
bool fn_Strand_Size_Valid(int32_t grade, int32_t size, std::string_view what) {
  if (!fn_Input_Value_Within(grade, 0, 6, "strand type code")) return false;
  return fn_Input_Value_Within(size, 0, fn_Strand_Size_Count(grade) - 1, what);
}

// The prestressing force (zero or more: a pile may be cast without prestress) and the fraction of it
// lost (0 to 1), each tested on its line.
bool Read_Prestress_Lines(Section_Record& rec) {
  if (!fn_Read_Checked_Value(rec.InitialPrestressForce, "the initial prestressing force", Input_Error_Capacity,
                             Section_Unit::Force, true))
    return false;
  if (!fn_Read_Value(rec.PrestressLossFraction, "the fraction of prestress lost")) return false;
  if (rec.PrestressLossFraction >= 0.0 && rec.PrestressLossFraction <= 1.0) return true;
  Raise_Section_Value_Error(Input_Error_Capacity, "fraction of prestress lost", rec.PrestressLossFraction,
                            Section_Unit::None, "it must lie between 0 and 1",
                            "Enter the loss of prestress as a fraction of the initial force, 0 to 1.");
  return false;
}

void Read_Autopositioned_Strands(Section_Record& rec) {
  rec.b_AutopositionStrands = true;
  if (!fn_Read_Value(rec.StrandType, "the strand type code")) return;
  if (!fn_Read_Value(rec.StrandSizeIndex, "the strand size index")) return;
  if (!fn_Read_Value(rec.NumStrands, "the number of strands")) return;
  if (!Read_Prestress_Lines(rec)) return;
  if (!fn_Read_Value(rec.StrandCover, "the cover over the strands")) return;
  const double cover_given = rec.StrandCover;
  Convert_SI({&rec.StrandCover}, Mm_Per_M);
  if (!fn_Read_Value(rec.StrandPatternCode, "the strand pattern code")) return;

  // Checked once every line of the strand data is read, so the message shows the pattern line.
  if (!fn_Strand_Size_Valid(rec.StrandType, rec.StrandSizeIndex, "strand size index")) return;
  const bool square = rec.StrandPatternCode == 1 || rec.StrandPatternCode == 2;
  // The circle layout tests the cover itself (Runtime Error 41); the square layouts test nothing.
  if (square && !fn_Section_Value_In_Domain(cover_given, Input_Error_Dimension, "cover over the strands",
                                            Section_Unit::Dimension))
    return;
  const int32_t fewest = square ? Smallest_Square_Pattern_Count : std::numeric_limits<int32_t>::min();
  if (!fn_Input_Value_Within(rec.NumStrands, square && rec.NumStrands <= 0 ? rec.NumStrands : fewest,
                             Max_Section_Strands, square ? "number of strands of a square pattern" : "number of strands"))
    return;

  for (int32_t i = 1; i <= rec.NumStrands; ++i) {
    rec.StrandSizes[i] = rec.StrandSizeIndex;
    Set_Strand_Properties(i, rec.StrandType, rec.StrandSizes[i]);
  }
  rec.StrandDiameter = rec.BarDiameters[1];
  rec.StrandArea = rec.BarAreas[1];
  bool done = false;
  if (rec.StrandPatternCode == Circle_Pattern) {
    Compute_Rebar_Positions_Round(rec.BarX, rec.BarY, rec.PileDiameter, rec.StrandCover, rec.StrandDiameter,
                                  rec.NumStrands, 1, done);
  } else if (rec.StrandPatternCode == 1) {
    Autoposition_Strands_Square_1(rec.BarX, rec.BarY, rec.PileDiameter, rec.StrandCover, rec.StrandDiameter,
                                  rec.NumStrands, done);
  } else if (rec.StrandPatternCode == 2) {
    Autoposition_Strands_Square_2(rec.BarX, rec.BarY, rec.PileDiameter, rec.StrandCover, rec.StrandDiameter,
                                  rec.NumStrands, done);
  }
}

void Read_Manual_Strands(Section_Record& rec) {
  rec.b_AutopositionStrands = false;
  if (!fn_Read_Value(rec.StrandType, "the strand type code")) return;
  if (!fn_Read_Value(rec.NumStrands, "the number of strands")) return;
  if (!fn_Input_Value_Within(rec.StrandType, 0, 6, "strand type code")) return;
  if (!fn_Input_Value_Within(rec.NumStrands, std::numeric_limits<int32_t>::min(), Max_Section_Strands,
                             "number of strands"))
    return;
  if (!Read_Prestress_Lines(rec)) return;
  for (int32_t i = 1; i <= rec.NumStrands; ++i) {
    int32_t number = 0;
    if (!Read_Values({number, rec.StrandSizes[i], rec.BarX[i], rec.BarY[i]}, "a strand line (number, size, x, y)"))
      return;
    if (fn_Is_SI()) {
      rec.BarX[i] /= Mm_Per_M;
      rec.BarY[i] /= Mm_Per_M;
    }
    if (!fn_Strand_Size_Valid(rec.StrandType, rec.StrandSizes[i], "strand size index")) return;
    Set_Strand_Properties(i, rec.StrandType, rec.StrandSizes[i]);
    if (number != i) {
      Raise_Strand_Error("INPUT ERROR - Input lines out-of-order for strand no. " + fn_Int_Text(i) +
                         ", but strand no. " + fn_Int_Text(number) + " was found");
      return;
    }
  }
}

}  // namespace

// Strands: "Autoposition strands" + type, size index, N, prestress force, loss fraction, cover,
//   pattern code (0 circle, 1 and 2 square perimeter); or "Manually-positioned strands" + type, N,
//   prestress force, loss fraction and N lines "i, size, x, y".
// Writes: the strand fields, StrandSizes, and the bar table entries 1..N (through the strand table:
//   BarDiameters, BarAreas, StrandUltimateStrength, RebarModulus); SI cover and coordinates /1000.
// Raises: Input Error 95 for an unrecognised option line or a strand line out of order; 88 for more
//   than 150 strands, fewer than 4 in a square pattern, or a grade or size outside the strand table;
//   Input Data Error 52 for a prestressing force below zero or a loss outside 0 to 1, 45 for a cover
//   not above zero under a square pattern; Runtime Errors 39 to 44 of the circle layout.
void Read_Strand_Data() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading prestressing strand data for Section ");
  if (!Read_Line_Whole("the strand placement option")) return;
  if (fn_Line_Equals("Autoposition strands")) {
    Read_Autopositioned_Strands(rec);
  } else if (fn_Line_Equals("Manually-positioned strands")) {
    Read_Manual_Strands(rec);
  } else {
    // No strand has been read when the option line is wrong.
    Raise_Strand_Error("INPUT ERROR - Unrecognized input for strand no. 0");
  }
}

}  // namespace tavri
