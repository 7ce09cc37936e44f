// Steps shared by the p-y criterion routines and the lines of a printed p-y curve.
#include "soil/py/py.h"
#include "soil/py/py_support.h"

#include <cmath>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/soil.h"

namespace tavri {

namespace {

// Labels are padded to this width before the "= " is written, so the values of all value lines in
// a curve block start in the same column.
constexpr int Value_Column = 55;  // characters before the "= " of a value line

// Every Write_PY_Line_* call starts with this, so the label, padding and "= " are identical
// whatever value type follows.
void Put_Label(std::string_view label) {
  Sink_Put(Output_Report_File, label);
  Sink_Pad_To_Column(Output_Report_File, Value_Column);
  Sink_Put(Output_Report_File, "= ");
}

// The blank before the unit is written only when there is a unit, so a line without one ends right
// after its value. The line is ended in either case.
void End_With_Unit(std::string_view unit) {
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Sink_End_Line(Output_Report_File);
}

}  // namespace

// Only the value 1 selects output mode; any other value means the criteria update soil moduli.
bool fn_PY_Output_Mode() { return PY_Output_Depth_Table.PYOutputMode == 1; }

// In output mode i indexes the output-depth table, not the nodes. The criteria still take pile
// properties from Node_Arrays.XNode[i], so both tables are indexed by the same i.
double fn_PY_Point_Depth(int32_t i) {
  return fn_PY_Output_Mode() ? PY_Output_Depth_Table.XPYOutputDepth[i] : Node_Arrays.XNodeVertical[i];
}

double fn_PY_Relative_Deflection(int32_t i) {
  return std::fabs(Node_Arrays.YNode[i] - Node_Arrays.SoilMovementNode[i]);
}

// Reads EsNode(i), so call it only after the criterion has stored the node's modulus. With both
// soil-movement options off, LatLoadNode is left untouched.
void Set_PY_Soil_Movement_Load(int32_t i) {
  if (!(Option_Flags.UseSoilMovementONE || Option_Flags.UseSoilMovementALL)) return;
  Node_Arrays.LatLoadNode[i] = Node_Arrays.EsNode[i] * Node_Arrays.SoilMovementNode[i] +
                               fn_Dist_Load_at_Node(i, Run_Status.i_DistLoadProfile);
}

// Layer 1 returns x_g at once and skips the later checks. For deeper layers, x_g stays only when
// there are rock layers; otherwise the depth is the equivalent top plus the depth into the layer.
// Example: top 120, equivalent top 90, x 150 gives z 120. The last check overrides both cases.
double fn_Clay_Wedge_Depth(int32_t i_Layer, double x, double x_g, double t) {
  if (i_Layer == 1) return x_g;
  double z = x_g;
  if (PY_Dispatch_State.i_Number_of_Rock_Layers == 0)
    z = x - Soil_Layer_Table.XLayerTop[i_Layer] + Soil_Layer_Table.XLayerTopEquiv[i_Layer];
  if (Soil_Layer_Table.XLayerBottom[1] < -t || Soil_Layer_Table.XLayerBottom[2] < -t)
    z = x - Soil_Layer_Table.XLayerTop[1];
  return z;
}

// Unlike the clay wedge, layer 1 uses the depth below the first layer top, and the override uses a
// fixed 1e-8 instead of a caller's tolerance. The override gives the same value in layer 1, so it
// only changes deeper layers.
double fn_Sand_Wedge_Depth(int32_t i_Layer, double X, double zg) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  double z;
  if (i_Layer == 1) z = X - l.XLayerTop[1];
  else if (PY_Dispatch_State.i_Number_of_Rock_Layers > 0) z = zg;
  else z = l.XLayerTopEquiv[i_Layer] + (X - l.XLayerTop[i_Layer]);
  if (l.XLayerBottom[1] < -1e-8 || l.XLayerBottom[2] < -1e-8) z = X - l.XLayerTop[1];
  return z;
}

// The test y_last > 0 prevents a division by zero. Example: y_last 0.5 and a largest deflection of
// 2 give 4. Callers multiply every printed deflection by this ratio, so the last point lands on
// the largest deflection.
double fn_PY_Extension_Ratio(int32_t k, double y_last) {
  const double y_max = PY_Output_Depth_Table.PYOutputMaxDeflection[k];
  if (PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp == 1 && y_max > y_last && y_last > 0.0) return y_max / y_last;
  return 1.0;
}

bool fn_PY_Two_Directions() { return PY_Dispatch_State.i_Num_PY_Directions == 2; }

// In output mode only the sign matters: -1 only for d = 2 with two directions. Outside output mode
// it returns the deflection itself, not ±1. With the opposite-direction option that deflection is
// taken relative to the soil movement.
double fn_PY_Direction_Sign(int32_t i, int32_t d) {
  if (fn_PY_Output_Mode()) return (fn_PY_Two_Directions() && d == 2) ? -1.0 : 1.0;
  if (Option_Flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
    return Node_Arrays.YNode[i] - Node_Arrays.SoilMovementNode[i];
  return Node_Arrays.YNode[i];
}

// Curves of one output point are numbered in pairs: (k 1, d 1) gives 1, (1, 2) gives 2, (3, 2)
// gives 6. With one direction the number is k.
int32_t fn_PY_Curve_Number(int32_t k, int32_t d) { return fn_PY_Two_Directions() ? 2 * (k - 1) + d : k; }

// w and d are the field width and the decimals, written with the report's decimal character.
void Write_PY_Line_Fixed(std::string_view label, double value, int w, int d, std::string_view unit) {
  Put_Label(label);
  Sink_Put(Output_Report_File, fn_Format_Fixed(value, w, d, Output_Report_File.decimal));
  End_With_Unit(unit);
}

void Write_PY_Line_Exponent(std::string_view label, double value, int w, int d, std::string_view unit) {
  Put_Label(label);
  Sink_Put(Output_Report_File, fn_Format_Exponent(value, w, d, Output_Report_File.decimal));
  End_With_Unit(unit);
}

void Write_PY_Line_Integer(std::string_view label, long long value, int w, std::string_view unit) {
  Put_Label(label);
  Sink_Put(Output_Report_File, fn_Format_Integer(value, w));
  End_With_Unit(unit);
}

void Write_PY_Line_Label_Text(std::string_view label, std::string_view text) {
  Put_Label(label);
  Sink_Put(Output_Report_File, text);
  Sink_End_Line(Output_Report_File);
}

void Write_PY_Multiplier_Lines(double pm, double ym, int decimals) {
  Write_PY_Line_Fixed("p-multiplier", pm, 12, decimals);
  Write_PY_Line_Fixed("y-multiplier", ym, 12, decimals);
}

// US units print b as given with the length unit. Otherwise b is scaled by 1000 and printed with
// the dimension unit.
void Write_PY_Pile_Diameter_Line(double b) {
  if (Run_Options.IUNITS == i_Units_USCS) Write_PY_Line_Fixed("Pile diameter", b, 12, 3, fn_Unit_Length());
  else Write_PY_Line_Fixed("Pile diameter", b * 1000.0, 12, 3, fn_Unit_Dimension());
}

// Equal top and bottom values return early, so a constant modulus needs no interpolation. Example:
// top 0 with k 100 and bottom 120 with k 400 give 250 at x 60.
double fn_Layer_k_at_Depth_X(int32_t a, double x) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const double k_top = l.kLayerTop[a], k_bot = l.kLayerBottom[a];
  if (k_bot == k_top) return k_top;
  return k_top + (x - l.XLayerTop[a]) * (k_bot - k_top) / (l.XLayerBottom[a] - l.XLayerTop[a]);
}

// This writes to the shared layer table. Every later reader sees the replaced bottom value, so a
// bottom k of 0 or less makes k constant through the layer for the rest of the run.
double fn_PY_Layer_k_Interpolated(int32_t a, double x) {
  if (Soil_Layer_Table.kLayerBottom[a] <= 0.0) Soil_Layer_Table.kLayerBottom[a] = Soil_Layer_Table.kLayerTop[a];
  return fn_Layer_k_at_Depth_X(a, x);
}

// Depths are held in inches for US units, so dividing by 12 prints feet; for SI the divisor is 1.
// The layer top always uses fn_Unit_Depth(). In SI only the two curve depths use si_unit.
void Write_PY_Depth_Lines(int32_t i_Layer, double x, double x_g, std::string_view si_unit) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;
  Write_PY_Line_Fixed(fn_PY_Layer_Top_Label(i_Layer), Soil_Layer_Table.XLayerTop[i_Layer] / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed("Depth of p-y curve below pile head", x / L, 12, 3, us ? fn_Unit_Depth() : si_unit);
  Write_PY_Line_Fixed("Depth of p-y curve below ground surface", x_g / L, 12, 3, us ? fn_Unit_Depth() : si_unit);
}

// No padding or "= " is added: the text carries its own spacing.
void Write_PY_Line_Text(std::string_view text) { Sink_Write_Line(Output_Report_File, text); }

void Write_PY_Title(std::string_view title, std::string_view second_line) {
  // Any open table row is closed first, so the blank lines and title start on lines of their own.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Sink_Write_Line(Output_Report_File, "");
  Sink_Write_Line(Output_Report_File, "");
  Sink_Write_Line(Output_Report_File, title);
  if (!second_line.empty()) Sink_Write_Line(Output_Report_File, second_line);
  Sink_Write_Line(Output_Report_File, "");
}

std::string fn_PY_Layer_Top_Label(int32_t i_Layer, std::string_view tail) {
  std::string s = "Depth of top of Layer ";
  s += fn_Int_Text(i_Layer);
  s += tail;
  return s;
}

// Only direction 1 prints Positive; any other value prints Negative.
void Write_PY_Direction_Line(int32_t i_Direction) {
  Write_PY_Line_Text(i_Direction == 1 ? "Direction of movement      =     Positive"
                                      : "Direction of movement      =     Negative");
}

void Write_PY_Slope_Angle_Lines() {
  // Angles are stored in radians; this is 180/π degrees per radian.
  constexpr double Rad_To_Deg = 57.29577951308232;
  Write_PY_Line_Fixed("Ground slope angle", Pile_Geometry.GroundSlopeAngle * Rad_To_Deg, 12, 3, "degrees");
  Write_PY_Line_Fixed("Pile batter angle", Pile_Geometry.BatterAngle * Rad_To_Deg, 12, 3, "degrees");
  Write_PY_Line_Fixed("Effective slope angle", Pile_Geometry.EffSlopeAngle * Rad_To_Deg, 12, 3, "degrees");
}

void Write_PY_Slope_Factor_Lines(double f_pos, double f_neg, double factor) {
  Write_PY_Line_Fixed("Positive-y Sloping Ground Factor", f_pos, 12, 3);
  Write_PY_Line_Fixed("Negative-y Sloping Ground Factor", f_neg, 12, 3);
  Write_PY_Line_Fixed("Sloping Ground Factor", factor, 12, 3);
}

namespace {

std::string Curve_Label(std::string_view prefix, std::string_view name) {
  std::string label = "Line 7:  ";
  label += prefix;
  label += name;
  // Only USCS gets "(in)"; every other unit code gets "(m)".
  label += Run_Options.IUNITS == i_Units_USCS ? " p-y curve depth (in), no. p-y points on curve no. "
                                              : " p-y curve depth (m), no. p-y points on curve no. ";
  return label;
}

}  // namespace

std::string fn_PY_Curve_Label(int32_t d, std::string_view name) {
  // The direction prefix appears only with two directions: "(+) " for d = 1, "(-) " for any other
  // d.
  return Curve_Label(fn_PY_Two_Directions() ? (d == 1 ? "(+) " : "(-) ") : "", name);
}

void Plot_PY_Output_Curve_Record(int32_t k, int32_t d, std::string_view label) {
  // The caller's label is used as given, and the curve number comes from fn_PY_Curve_Number.
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[k].PYOutputDepth, 17, fn_PY_Two_Directions(), d, label,
                       fn_PY_Curve_Number(k, d));
}

void Plot_PY_Single_Curve_Record(int32_t k, std::string_view name) {
  // Always written as a single-direction record, with no direction field and curve number k.
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[k].PYOutputDepth, 17, false, 1, Curve_Label("", name), k);
}

// The run status is checked after each lookup. If the p-multiplier stops the run, ym is left as
// the caller set it. The caller must return on false.
bool fn_PY_Multipliers(double x, double& pm, double& ym) {
  pm = fn_pMult_at_Depth_X(x);
  if (fn_Run_Stopped()) return false;
  ym = fn_yMult_at_Depth_X(x);
  return !fn_Run_Stopped();
}

void Write_PY_Curve_Point(int32_t j, double y, double p, std::string_view words) {
  // The report table row comes first, then the plot record, both with the same scaled y and p.
  Write_PY_Table_Row(y, p);
  Plot_PY_Point_Record(j, y, p, words, Run_Options.IUNITS);
}

void Plot_PY_Curve_Record(double depth, int32_t n_points, bool b_Two_Directions, int32_t i_Direction,
                          std::string_view label, int32_t i_Curve) {
  Plot_Real(depth);
  Plot_Integer(n_points);
  // The direction field appears only with two directions, so the record's field count depends on
  // b_Two_Directions.
  if (b_Two_Directions) Plot_Integer(i_Direction);
  std::string text(label);
  text += fn_Int_Text(i_Curve);
  Plot_Label(text);
}

void Plot_PY_Point_Record(int32_t j, double y, double p, std::string_view words, int32_t iunits) {
  Plot_Real(y);
  Plot_Real(p);
  std::string text = "Line 8(";
  text += fn_Int_Text(j);
  // Only the SI code gets the metric label; any other code gets the inch-pound label.
  text += iunits == i_Units_SI ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ";
  text += words;
  Plot_Label(text);
}


}  // namespace tavri
