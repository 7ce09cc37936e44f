// User-input p-y curves: a curve at the top and one at the bottom of the layer, interpolated in
// resistance at equal deflection for the depths in between.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/py/py_curve_shapes.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

double fn_User_Curve_p(std::span<const double> ys, std::span<const double> ps, double y) {
  const std::size_t n = ys.size() < ps.size() ? ys.size() : ps.size();
  if (n == 0) return 0.0;
  if (y == ys[0] || n == 1) return ps[0];
  if (y > ys[n - 1]) return ps[n - 1];  // flat beyond the last point
  // Below a first point that is not at zero deflection the resistance follows the line from the
  // origin to the first point.
  if (y < ys[0]) return ys[0] > 0.0 ? ps[0] * y / ys[0] : ps[0];
  for (std::size_t k = 1; k + 1 < n; ++k)
    if (ys[k - 1] < y && y <= ys[k]) return ps[k - 1] + (ps[k] - ps[k - 1]) * (y - ys[k - 1]) / (ys[k] - ys[k - 1]);
  const double dy = ys[n - 1] - ys[n - 2];
  if (dy <= 0.0) return ps[n - 1];
  return ps[n - 2] + (ps[n - 1] - ps[n - 2]) * (y - ys[n - 2]) / dy;
}

namespace {

std::span<const double> Curve_Span(const Fixed_Table2<double, 1, Max_Profile_Rows, 1, Max_User_PY_Points>& t,
                                   int32_t j) {
  const int32_t n = std::clamp(User_PY_Curve_Table.NumUserPYPoints[j], 0, Max_User_PY_Points);
  return t.Row_Span(j, 1, n);
}

double Curve_p(int32_t j, double y) {
  return fn_User_Curve_p(Curve_Span(User_PY_Curve_Table.UserPYy, j), Curve_Span(User_PY_Curve_Table.UserPYp, j), y);
}

// Initial modulus of curve j: the secant to its second point.
double Curve_Initial_Modulus(int32_t j) {
  if (User_PY_Curve_Table.NumUserPYPoints[j] < 2) return 0.0;
  const double y2 = User_PY_Curve_Table.UserPYy(j, 2);
  return y2 > 0.0 ? User_PY_Curve_Table.UserPYp(j, 2) / y2 : 0.0;
}

// Linear interpolation in depth between the layer's top and bottom curve values; 0 outside them.
double Depth_Interpolated(int32_t a, double z, double v_top, double v_bot) {
  const double d_t = User_PY_Curve_Table.UserPYCurveDepth[2 * a - 1];
  const double d_b = User_PY_Curve_Table.UserPYCurveDepth[2 * a];
  if (z < d_t || z > d_b) return 0.0;
  return fn_Linear_In_Layer(d_t, d_b, v_top, v_bot, z);
}

double Layer_p(int32_t a, double z, double y) { return Depth_Interpolated(a, z, Curve_p(2 * a - 1, y), Curve_p(2 * a, y)); }

void Print_Curve(int32_t a, int32_t k, double z, double b, double pm, double ym) {
  Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
  Write_PY_Line_Integer("Soil Layer Number", a, 12);
  Write_PY_Depth_Lines(a, z, z - Pile_Geometry.XGroundSurface, fn_Unit_Depth());
  Write_PY_Line_Fixed("Pile diameter", b, 12, 3, fn_Unit_Length());
  Write_PY_Multiplier_Lines(pm, ym, 3);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Single_Curve_Record(k, "User-input");
  static constexpr double c[17] = {0,      0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                   0.01,   0.01125, 0.0125, 0.01375, 0.015,  0.04,  0.075,   0.1};
  const double stretch = fn_PY_Extension_Ratio(k, 0.1 * b);
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = c[j - 1] * b * stretch;
    const double p = Layer_p(a, z, y);
    Write_PY_Curve_Point(j, ym * y, pm * p, "user-input p-y curve");
  }
}

}  // namespace

// p-y criterion of user-input curves ("User p-y"): the resistance at a depth interpolated between the
// layer's top and bottom curves at equal deflection.
// Reads: Current_Layer_Nodes, Node_Arrays, User_PY_Curve_Table, Pile_Geometry, Run_Options,
//        Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, LatLoadNode (soil movement), PYDiameter; in output mode the report block, table and
//         plot records of each curve.
// Raises: the errors of the multipliers only.
void Compute_PY_User_Input(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool output = fn_PY_Output_Mode();
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double z = fn_PY_Point_Depth(i);
    double pm = 1.0, ym = 1.0;
    if (!fn_PY_Multipliers(z, pm, ym)) return;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    const double b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = b;
    if (output) {
      Print_Curve(a, i, z, b, pm, ym);
      continue;
    }
    const double y = fn_PY_Relative_Deflection(i) / ym;
    if (y < 1e-14)
      Node_Arrays.EsNode[i] =
          Depth_Interpolated(a, z, Curve_Initial_Modulus(2 * a - 1), Curve_Initial_Modulus(2 * a));
    else
      Node_Arrays.EsNode[i] = pm * Layer_p(a, z, y) / (ym * y);
    Set_PY_Soil_Movement_Load(i);
  }
}

}  // namespace tavri
