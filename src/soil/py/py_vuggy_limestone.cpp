// Vuggy limestone (strong rock): a stiff initial line, a softer line up to b su, then a residual.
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

Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double gamma, double x_g) {
  Vuggy_Limestone_Curve s;
  s.su = 0.5 * qu;
  s.E1 = 2000.0 * s.su;
  s.y1 = 0.0004 * b;
  s.p1 = 0.8 * b * s.su;
  // The second line, of slope 100 su, reaches b su at y1 + (b su - p1) / (100 su) = y1 + 0.002 b,
  // whatever the strength: the failure deflection (and the printed points up to it) stays finite
  // where the strength rounds to zero.
  s.y2 = s.y1 + 0.002 * b;
  s.pr = 0.5 * gamma * b * x_g;
  return s;
}

double fn_Vuggy_Limestone_p(const Vuggy_Limestone_Curve& s, double y) {
  if (y < s.y1) return s.E1 * y;
  // Without strength there is no second line: every deflection from y1 on is residual.
  if (y <= s.y2 && s.su > 0.0) return s.p1 + 100.0 * s.su * (y - s.y1);
  return s.pr;
}

namespace {

void Print_Curve(int32_t a, int32_t k, double x, double b, double qu, double pm, double ym,
                 const Vuggy_Limestone_Curve& s) {
  Write_PY_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  Write_PY_Line_Integer("Soil Layer Number", a, 12);
  Write_PY_Depth_Lines(a, x, x - Pile_Geometry.XGroundSurface, fn_Unit_Length());
  Write_PY_Pile_Diameter_Line(b);
  Write_PY_Line_Fixed("Uniaxial compressive strength", qu, 12, 3, fn_Unit_Stress());
  Write_PY_Multiplier_Lines(pm, ym);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Single_Curve_Record(k, "Vuggy limestone");
  // Point 1 at zero, point 2 at the end of the initial line, then 15 equal steps to the failure deflection.
  const double stretch = fn_PY_Extension_Ratio(k, s.y2);
  for (int32_t j = 1; j <= 17; ++j) {
    double y = j == 1 ? 0.0 : j == 17 ? s.y2 : s.y1 + (j - 2) * (s.y2 - s.y1) / 15.0;
    y *= stretch;
    const double p = fn_Vuggy_Limestone_p(s, y);
    Write_PY_Curve_Point(j, ym * y, pm * p, "vuggy limestone rock");
  }
}

}  // namespace

// p-y criterion of vuggy limestone ("Vuggy LS"). The deflection is the node's own, without the soil
// movement, and the nodes carry no soil-movement load.
// Reads: Current_Layer_Nodes, Node_Arrays, Soil_Layer_Table, Pile_Geometry, Run_Options,
//        PY_Output_Depth_Table.
// Writes: EsNode, PYDiameter, PYCohesion (su), PYAvgUnitWeight; in output mode the report block,
//         table and plot records of each curve.
// Raises: warning 308; the errors of the soil values at depth.
void Compute_PY_Vuggy_Limestone(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool output = fn_PY_Output_Mode();
  const bool us = Run_Options.IUNITS == i_Units_USCS, si = Run_Options.IUNITS == i_Units_SI;
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double x = fn_PY_Point_Depth(i);
    double pm = 1.0, ym = 1.0;
    if (!fn_PY_Multipliers(x, pm, ym)) return;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    const double b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = b;
    const double qu = fn_c(x);
    if (fn_Run_Stopped()) return;
    const double gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
    if (fn_Run_Stopped()) return;
    PY_Work_Values.PYAvgUnitWeight = gamma;
    PY_Work_Values.PYCohesion = 0.5 * qu;
    if (x > Soil_Layer_Table.XLayerTop[a]) {
      if ((us && (qu < 1000.0 || qu > 2500.0)) || (si && (qu < 6894.76 || qu > 17236.89))) Add_Warning(-308);
    }
    const Vuggy_Limestone_Curve s = fn_Vuggy_Limestone_Curve(qu, b, gamma, x - Pile_Geometry.XGroundSurface);
    if (output) {
      Print_Curve(a, i, x, b, qu, pm, ym, s);
      continue;
    }
    const double y = std::fabs(Node_Arrays.YNode[i]) / ym;
    Node_Arrays.EsNode[i] = y < 1e-14 ? s.E1 / ym : pm * fn_Vuggy_Limestone_p(s, y) / (ym * y);
  }
}

}  // namespace tavri
