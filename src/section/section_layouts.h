// Generated layouts of the longitudinal steel of a section: bars on a circle or on the perimeter of a
// rectangular grid, strands around a square, and the strand table.
//
// Coordinates are measured from the section centre: x across the loading direction, y in the loading
// direction. The arrays hold 300 bars; no routine writes an entry beyond the 300th.
#pragma once

#include <cstdint>

#include "engine/state/sections.h"

namespace tavri {

using Bar_Coordinates = Fixed_Table<double, 1, Max_Section_Bars>;

// Bars of n bundles of m bars (m = 1..3) evenly spaced on the circle of bar centres of radius
// R = (D - d)/2 - c; bundle 1 at angle 0 from +x, counter-clockwise.
// Reads: nothing shared. Writes: X, Y (cleared first), d (0 when |d| > 100), b_Done, ErrorStatus.
// Raises: Runtime Errors 39 (d > D) and 40 (D <= 0), which return at once with b_Done false and the
// arrays untouched; 41 (c <= 0), 42 (n outside 1..300), 43 (m outside 1..3) and 44 (R <= 0), which
// store the status, write the message to the report and go on; b_Done is then true.
void Compute_Rebar_Positions_Round(Bar_Coordinates& X, Bar_Coordinates& Y, double D, double c, double& d,
                                   int32_t n, int32_t m, bool& b_Done);

// Bars of bundles of m bars at the positions of an nx by ny grid inside the cover of a W by H section;
// with more than two positions both ways only the perimeter of the grid is used. n is only checked.
// Reads: nothing shared. Writes: X, Y (cleared first), d (0 when |d| > 100), b_Done, ErrorStatus.
// Raises: Runtime Errors 39 (d > W or d > H) and 40 (W <= 0 or H <= 0), returning at once with
// b_Done false; 41 (c <= 0), 42 (n outside 1..300), 43 (m outside 1..3), 44 (layout width or depth
// <= 0), which go on.
void Compute_Rebar_Positions_Rect(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double H, double c,
                                  double& d, int32_t n, int32_t nx, int32_t ny, int32_t m, bool& b_Done);

// Smallest clear spacing between two bars of the current section and the two bar numbers; bars of the
// same bundle are not compared, and spacings of 1e-4 or less (touching or coincident bars) are passed
// over except for the starting pair.
// Reads: Section_Work (NumBars, BarXWork, BarYWork, BarDiametersWork, BarsPerBundleWork,
//   NumBundlesWork, the layout flags). Writes: s, i1, i2. Raises: nothing.
void Compute_Min_Bar_Spacing(double& s, int32_t& i1, int32_t& i2);

// The bar table of the current section in the report: heading, one row per bar, the note on where
// the positions came from, and the smallest clear spacing with its ratio to the aggregate size.
// Reads: Section_Work, Section_Control.i_SectionUnitSystem. Writes: the output report. Raises: nothing.
void Write_Rebar_Positions();

// Diameter and area of strand i of grade `grade` (Strand_Type_Code 0..6) and size index `size` from
// the strand table, with the ultimate strength and modulus of the grade.
// Reads: Run_Options.IUNITS, Run_Status.i_CurrentSection.
// Writes: BarDiameters(i), BarAreas(i), StrandUltimateStrength, RebarModulus of the current section.
// Raises: nothing; a grade outside 0..6 stores nothing, a size outside the grade's row stores no
// diameter or area, and a strand number outside 1..300 stores no diameter or area.
void Set_Strand_Properties(int32_t i, int32_t grade, int32_t size);

// Number of sizes of a grade in the strand table (valid size indices are 0 to the count - 1); 0 for
// a grade outside 0..6.
[[nodiscard]] int32_t fn_Strand_Size_Count(int32_t grade);

// N strands around the faces of the square of strand centres of half side a = (W - ds)/2 - c,
// counter-clockwise from the bottom-left corner, an odd last strand at the centre. Pattern 1 puts the
// extra pair of a count 4q+2 or 4q+3 on the bottom and top faces, pattern 2 on the vertical faces.
// Reads: nothing shared. Writes: X(1..N), Y(1..N), b_Done (true).
// Raises: nothing. Fewer than 4 strands do not make a perimeter: nothing is placed (the strand reader
// rejects such counts first).
void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double c, double ds,
                                   int32_t N, bool& b_Done);
void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double c, double ds,
                                   int32_t N, bool& b_Done);

}  // namespace tavri
