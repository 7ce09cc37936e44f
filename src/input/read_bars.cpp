// Longitudinal reinforcing bars of a concrete section: none, a circle of bundles, a rectangular grid
// of bundles, or bars given one by one.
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

// Bar count of a layout of bundles, refused above the bar table before any bar is stored.
bool Set_Layout_Bar_Count(Section_Record& rec) {
  const int64_t bars = static_cast<int64_t>(rec.NumBundles) * rec.BarsPerBundle;
  const int32_t shown = bars > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                        : bars < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                                      : static_cast<int32_t>(bars);
  if (!fn_Input_Value_Within(shown, std::numeric_limits<int32_t>::min(), Max_Section_Bars,
                             "number of bars of the layout (bundles x bars per bundle)"))
    return false;
  rec.NumBars = shown;
  return true;
}

// One bar size, cover and cage offset of a circle or rectangular layout, then every bar takes the size.
// The bar diameter and area are tested on their lines; the cover is tested by the layout routine and
// the cage offset may shift the cage either way.
bool Read_Uniform_Bars(Section_Record& rec) {
  if (!fn_Read_Checked_Value(rec.BarDiameter, "the bar diameter", Input_Error_Dimension, Section_Unit::Dimension))
    return false;
  if (!fn_Read_Checked_Value(rec.BarArea, "the bar area", Input_Error_Section_Property, Section_Unit::Area))
    return false;
  if (!fn_Read_Value_Lines({{&rec.CoverThickness, "the cover thickness"}, {&rec.CageOffset, "the cage offset"}}))
    return false;
  Convert_SI({&rec.BarDiameter, &rec.CoverThickness, &rec.CageOffset}, Mm_Per_M);
  Convert_SI({&rec.BarArea}, Mm2_Per_M2);
  for (int32_t i = 1; i <= rec.NumBars; ++i) {
    rec.BarDiameters[i] = rec.BarDiameter;
    rec.BarAreas[i] = rec.BarArea;
  }
  return true;
}

// Yield stress and modulus of the bars of every layout, each refused when not above zero.
bool Read_Bar_Steel(Section_Record& rec) {
  if (!fn_Read_Value(rec.RebarYieldStress, "the yield stress of the bars")) return false;
  if (!fn_Section_Stress_Above_Zero(rec.RebarYieldStress, Input_Error_Yield_Stress, "yield stress of the bars"))
    return false;
  if (!fn_Read_Value(rec.RebarModulus, "the elastic modulus of the bars")) return false;
  return fn_Section_Stress_Above_Zero(rec.RebarModulus, Input_Error_Modulus, "elastic modulus of the bars");
}

// Shifts the cage across the section after a layout routine that computed the positions.
void Apply_Cage_Offset(Section_Record& rec) {
  if (rec.CageOffset == 0.0) return;
  for (int32_t i = 1; i <= rec.NumBars; ++i) rec.BarY[i] += rec.CageOffset;
}

// Lines of a manual layout: NumBars, then NumBars lines "n, code, diameter, area, x, y".
bool Read_Manual_Bars(Section_Record& rec) {
  int32_t n = 0;
  if (!fn_Read_Value(n, "the number of bars")) return false;
  if (!fn_Input_Value_Within(n, std::numeric_limits<int32_t>::min(), Max_Section_Bars, "number of bars")) return false;
  if (!fn_Section_Count_At_Least(n, 0, "number of bars")) return false;
  rec.NumBars = n;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t number = 0;
    if (!Read_Values({number, rec.ManualBarCodes[i], rec.BarDiameters[i], rec.BarAreas[i], rec.BarX[i], rec.BarY[i]},
                     "a bar line (number, code, diameter, area, x, y)"))
      return false;
    // Size tested as given; the bar may stand anywhere across the section.
    const std::string bar = " of bar " + fn_Int_Text(i);
    if (!fn_Section_Value_In_Domain(rec.BarDiameters[i], Input_Error_Dimension, "diameter" + bar,
                                    Section_Unit::Dimension))
      return false;
    if (!fn_Section_Value_In_Domain(rec.BarAreas[i], Input_Error_Section_Property, "area" + bar, Section_Unit::Area))
      return false;
    if (fn_Is_SI()) {
      rec.BarDiameters[i] /= Mm_Per_M;
      rec.BarAreas[i] /= Mm2_Per_M2;
      rec.BarX[i] /= Mm_Per_M;
      rec.BarY[i] /= Mm_Per_M;
    }
  }
  return true;
}

}  // namespace

// Rebar: continuation line ["No rebar" | "Rebar Arrangement Same As Section Above" | "Rebar
// Arrangement Not Same As Section Above"], then the layout line and its values:
//   "Rebar in circle": fy, Es, bundles, bars per bundle, code, diameter, area, cover, cage offset;
//   "Rebar in Rectangular Layout": fy, Es, bundles, bars per bundle, nx, ny, code, diameter, area,
//     cover, cage offset;
//   "Rebar in manual layout": fy, Es, N, N bar lines;
//   "Rebar in layout manual": fy, Es, cage offset, N, N bar lines;
//   any other layout line: nothing more.
// Reads: SectionType, PileDiameter, SectionWidth, SectionDepth.
// Writes: the rebar fields and the bar table (SI lengths /1000, areas /1e6).
// Raises: Input Error 95 for an unrecognised continuation line; 88 for more than 300 bars; Input Data
//   Errors 43 and 41 for a yield stress or a modulus of the bars not above zero, 45 and 47 for a bar
//   diameter or area not above zero, 51 for fewer than one bar position along x or y or a manual bar
//   count below zero; Runtime Errors 39 to 44 of the layout routines (the number of bundles, the bars
//   per bundle and the cover; the caller stops at its status test).
void Read_Rebar_Data() {
  Section_Record& rec = fn_Current_Record();
  Write_Section_Progress("Reading rebar property data for Section ");
  if (!Read_Line_Whole("the rebar continuation option")) return;
  if (fn_Line_Equals("No rebar")) {
    rec.NumBars = 0;
    return;
  }
  if (fn_Line_Equals("Rebar Arrangement Same As Section Above")) {
    rec.b_RebarSameAsAbove = true;
  } else if (fn_Line_Equals("Rebar Arrangement Not Same As Section Above")) {
    rec.b_RebarSameAsAbove = false;
  } else {
    Write_Message_Lines({"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
                        Message_Destination::Report_Only);
    Set_Error_Status("INP00095", 195);
    return;
  }

  if (!Read_Line_Whole("the rebar layout option")) return;
  bool done = false;
  if (fn_Line_Equals("Rebar in circle")) {
    rec.b_CircularRebarLayout = true;
    rec.b_RectangularRebarLayout = false;
    if (!Read_Bar_Steel(rec)) return;
    if (!fn_Read_Value(rec.NumBundles, "the number of bar bundles")) return;
    if (!fn_Read_Value(rec.BarsPerBundle, "the number of bars per bundle")) return;
    if (!fn_Read_Value(rec.RebarExtraCode, "the rebar layout code")) return;
    if (!Set_Layout_Bar_Count(rec)) return;
    if (!Read_Uniform_Bars(rec)) return;
    // A rectangular section takes the circle inside its smaller side.
    double diameter = rec.PileDiameter;
    if (rec.SectionType == 0 && rec.SectionDepth < rec.PileDiameter) diameter = rec.SectionDepth;
    Compute_Rebar_Positions_Round(rec.BarX, rec.BarY, diameter, rec.CoverThickness, rec.BarDiameter, rec.NumBundles,
                                  rec.BarsPerBundle, done);
    if (done) Apply_Cage_Offset(rec);
  } else if (fn_Line_Equals("Rebar in Rectangular Layout")) {
    rec.b_CircularRebarLayout = false;
    rec.b_RectangularRebarLayout = true;
    if (!Read_Bar_Steel(rec)) return;
    if (!fn_Read_Value(rec.NumBundles, "the number of bar bundles")) return;
    if (!fn_Read_Value(rec.BarsPerBundle, "the number of bars per bundle")) return;
    if (!fn_Read_Value(rec.NumBarsX, "the number of bar positions along x")) return;
    if (!fn_Section_Count_At_Least(rec.NumBarsX, 1, "number of bar positions along x")) return;
    if (!fn_Read_Value(rec.NumBarsY, "the number of bar positions along y")) return;
    if (!fn_Section_Count_At_Least(rec.NumBarsY, 1, "number of bar positions along y")) return;
    if (!fn_Read_Value(rec.RebarExtraCode, "the rebar layout code")) return;
    if (!Set_Layout_Bar_Count(rec)) return;
    if (!Read_Uniform_Bars(rec)) return;
    Compute_Rebar_Positions_Rect(rec.BarX, rec.BarY, rec.SectionWidth, rec.SectionDepth, rec.CoverThickness,
                                 rec.BarDiameter, rec.NumBundles, rec.NumBarsX, rec.NumBarsY, rec.BarsPerBundle, done);
    if (done) Apply_Cage_Offset(rec);
  } else if (fn_Line_Equals("Rebar in manual layout") || fn_Line_Equals("Rebar in layout manual")) {
    const bool with_offset = fn_Line_Equals("Rebar in layout manual");
    rec.b_CircularRebarLayout = false;
    rec.b_RectangularRebarLayout = false;
    if (!Read_Bar_Steel(rec)) return;
    if (with_offset) {
      if (!fn_Read_Value(rec.CageOffset, "the cage offset")) return;
      Convert_SI({&rec.CageOffset}, Mm_Per_M);
    }
    if (!Read_Manual_Bars(rec)) return;
    if (with_offset) Apply_Cage_Offset(rec);
  }
}

}  // namespace tavri
