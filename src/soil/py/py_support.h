// Steps shared by the p-y criterion routines: the point depth, the soil-movement load, the clay and
// sand wedge depths, the layer's subgrade modulus, the stretch of printed curves, and the report and
// plot lines of a printed curve.
//
// A value line of a curve's report block is its label, then from column 56 "= ", the value in a
// Fortran-style field and, when named, one blank and the unit text without trailing blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/report_lines.h"
#include "engine/state/soil_py.h"

namespace tavri {

// The node loop of a criterion that prints curves for both directions on sloping ground: runs
// `point(i, d)` for every node (in output mode: every output point) i of the current layer and every
// direction d, with i_PY_Direction set to d; stops at once when `point` returns false (the run
// stopped).
template <typename F>
void For_Each_PY_Point(F point) {
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer, bottom = Current_Layer_Nodes.i_BottomNodeCurLayer;
  for (int32_t i = top; i <= bottom; ++i) {
    for (int32_t d = 1; d <= PY_Dispatch_State.i_Num_PY_Directions; ++d) {
      PY_Dispatch_State.i_PY_Direction = d;
      if (!point(i, d)) return;
    }
  }
}

// True while the criteria print curves at the output depths instead of updating soil moduli.
[[nodiscard]] bool fn_PY_Output_Mode();
// Vertical depth of point i below the pile head: the node's depth, or the output depth.
[[nodiscard]] double fn_PY_Point_Depth(int32_t i);
// Deflection of node i relative to the moving soil, |YNode(i) - SoilMovementNode(i)|: the deflection
// that the soil springs resist.
[[nodiscard]] double fn_PY_Relative_Deflection(int32_t i);
// After EsNode(i) is set: with soil movement on, the node's lateral load becomes the soil-movement
// load EsNode(i) SoilMovementNode(i) plus the distributed load of the case.
void Set_PY_Soil_Movement_Load(int32_t i);
// Depth z of the clay wedge: the equivalent depth of the layering correction below the first layer
// (unless a rock layer lies above), the depth below the first layer top when the first two layers
// end above the pile head (tolerance t), else the depth below the ground surface.
[[nodiscard]] double fn_Clay_Wedge_Depth(int32_t i_Layer, double x, double x_g, double t);
// Depth z of the sand wedge: below the first layer top in layer 1, the true depth zg below a rock
// layer, else the equivalent depth of the layering correction; below the first layer top again when
// one of the first two layers ends above the pile head.
[[nodiscard]] double fn_Sand_Wedge_Depth(int32_t i_Layer, double X, double zg);
// Factor that stretches a printed curve so that its last point reaches the largest computed
// deflection at output point k, 1 when the option is off or the curve already reaches it.
[[nodiscard]] double fn_PY_Extension_Ratio(int32_t k, double y_last);
// Sign of the deflection that picks the sloping-ground factor of node (or output point) i in
// direction d: +1/-1 for the two printed directions, +1 for a single printed curve.
[[nodiscard]] double fn_PY_Direction_Sign(int32_t i, int32_t d);
// The curve number of output point k in direction d.
[[nodiscard]] int32_t fn_PY_Curve_Number(int32_t k, int32_t d);
[[nodiscard]] bool fn_PY_Two_Directions();

void Write_PY_Line_Fixed(std::string_view label, double value, int w, int d, std::string_view unit = {});
void Write_PY_Line_Exponent(std::string_view label, double value, int w, int d, std::string_view unit = {});
void Write_PY_Line_Integer(std::string_view label, long long value, int w, std::string_view unit = {});
// A label, from column 56 "= " and a text.
void Write_PY_Line_Label_Text(std::string_view label, std::string_view text);
// A label followed directly by its text (no tab): "Direction of movement      =     Positive".
void Write_PY_Line_Text(std::string_view text);
// The p- and y-multiplier lines of a curve, with `decimals` places.
void Write_PY_Multiplier_Lines(double pm, double ym, int decimals = 5);
// The pile diameter line: inches (US customary) or millimetres (SI, from the width in metres).
void Write_PY_Pile_Diameter_Line(double b);
// Subgrade modulus k of layer a at depth x on the line from kLayerTop(a) at the layer top to
// kLayerBottom(a) at its bottom; the top value where the two are equal.
[[nodiscard]] double fn_Layer_k_at_Depth_X(int32_t a, double x);
// The same after a bottom value of 0 or less has taken the top value, also in the layer table.
[[nodiscard]] double fn_PY_Layer_k_Interpolated(int32_t a, double x);
// The depth lines of a curve: layer top, curve below the pile head and below the ground surface, in
// feet (US customary, internal inches / 12, with UnitDepth) or metres (SI; the layer top with
// UnitDepth, the curve depths with `si_unit`).
void Write_PY_Depth_Lines(int32_t i_Layer, double x, double x_g, std::string_view si_unit);
// Two empty lines, the title line(s) and one empty line.
void Write_PY_Title(std::string_view title, std::string_view second_line = {});
// "Depth of top of Layer " n " below pile head  ".
[[nodiscard]] std::string fn_PY_Layer_Top_Label(int32_t i_Layer, std::string_view tail = " below pile head  ");
// The direction line of a curve printed for both directions of sloping ground.
void Write_PY_Direction_Line(int32_t i_Direction);

// The three angle lines of a curve on sloping ground: ground slope, pile batter and effective slope
// angle, in degrees.
void Write_PY_Slope_Angle_Lines();
// The sloping-ground factors of a curve: positive-y, negative-y and the one the curve uses.
void Write_PY_Slope_Factor_Lines(double f_pos, double f_neg, double factor);
// Label of the "Line 7" plot record of a curve: "Line 7:  ", with two printed directions "(+) " or
// "(-) " for direction d, then "<name> p-y curve depth (in), no. p-y points on curve no. " (or "(m)").
[[nodiscard]] std::string fn_PY_Curve_Label(int32_t d, std::string_view name);
// Plot record "Line 7" of the 17-point curve at output point k in direction d (with two printed
// directions the direction and the curve number 2 (k - 1) + d).
void Plot_PY_Output_Curve_Record(int32_t k, int32_t d, std::string_view label);
// Plot record "Line 7" of the 17-point curve at output point k of a criterion that prints one curve
// per depth: "Line 7:  <name> p-y curve depth (in), no. p-y points on curve no. " (or "(m)"), k.
void Plot_PY_Single_Curve_Record(int32_t k, std::string_view name);
// The p- and y-multipliers at depth x; false when a lookup stopped the run.
[[nodiscard]] bool fn_PY_Multipliers(double x, double& pm, double& ym);
// Point j of a printed curve (y and p already scaled by the y- and p-multipliers): the table row of
// the report and the "Line 8" plot record.
void Write_PY_Curve_Point(int32_t j, double y, double p, std::string_view words);

// Plot record "Line 7" of a curve: depth (E15.7), number of points (I5), with two directions also
// the direction (I5); then the label and the curve number.
void Plot_PY_Curve_Record(double depth, int32_t n_points, bool b_Two_Directions, int32_t i_Direction,
                          std::string_view label, int32_t i_Curve);
// Plot record "Line 8" of point j: y and p (E15.7), then "Line 8(j): y(in), p(lb/in), for <words>"
// or the SI variant.
void Plot_PY_Point_Record(int32_t j, double y, double p, std::string_view words, int32_t iunits);

}  // namespace tavri
