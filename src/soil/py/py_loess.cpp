// Loess: a hyperbolic p-y curve from the cone tip resistance, reduced for up to 10 load cycles.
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

Loess_Curve fn_Loess_Curve(double qc, double x_along, double b, double N, int32_t iunits) {
  Loess_Curve s;
  s.yr = iunits == i_Units_SI ? 0.0029718 : 0.117;
  // Near the pile head the cone resistance is scaled from one half at the head to full at 2 b.
  s.qc_adj = x_along < 2.0 * b ? qc * (0.5 + 0.5 * x_along / (2.0 * b)) : qc;
  s.pu0 = 0.409 * s.qc_adj;
  s.pu = b * s.pu0 / (1.0 + 0.24 * std::log10(std::fabs(N)));
  s.Ei = s.pu / s.yr;
  return s;
}

double fn_Loess_p(const Loess_Curve& s, double y) {
  const double r = y / s.yr;
  return s.Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

namespace {

void Print_Curve(int32_t a, int32_t k, double x, double b, double pm, double ym, double N, const Loess_Curve& s) {
  Write_PY_Title("p-y Curve for Loess");
  Write_PY_Line_Integer("Soil Layer Number", a, 10);
  Write_PY_Depth_Lines(a, x, x - Pile_Geometry.XGroundSurface, fn_Unit_Length());
  Write_PY_Pile_Diameter_Line(b);
  Write_PY_Line_Fixed(Node_Arrays.XNode[k] < 2.0 * b ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                      s.qc_adj, 12, 3, fn_Unit_Stress());
  Write_PY_Line_Fixed("Initial Modulus, Ei", s.Ei, 12, 3, fn_Unit_Stress());
  Write_PY_Line_Fixed("p_u0", s.pu0, 12, 3, fn_Unit_Stress());
  Write_PY_Line_Fixed("p_u", s.pu, 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Line_Integer("Number of Cycles of Loading", static_cast<long long>(N), 12, "cycles");
  Write_PY_Multiplier_Lines(pm, ym);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Single_Curve_Record(k, "Loess");
  static constexpr double t[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
  const double stretch = fn_PY_Extension_Ratio(k, 50.0 * s.yr);
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = s.yr * t[j - 1] * stretch;
    const double p = fn_Loess_p(s, y);
    Write_PY_Curve_Point(j, ym * y, pm * p, "Loess");
  }
}

}  // namespace

// p-y criterion of loess ("KS Loess"): one curve per node or output depth, no direction loop and no
// soil-movement load.
// Reads: Current_Layer_Nodes, Node_Arrays, Soil_Property_Profile (cone tip resistance), Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, PYDiameter, PYConeTipResistance; in output mode the report block, table and plot
//         records of each curve.
// Raises: Input Data Error 70 (more than 10 cycles); the errors of the multipliers.
void Compute_PY_Loess(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const double N = Option_Flags.b_CyclicLoading ? Run_Options.NumCycles : 1.0;
  if (std::fabs(N) > 10.1) {
    Write_Message_Lines({"", "**** Input Data Error No. 70 ****", "",
                         "Problem: Soil layer " + fn_Int_Text(a) +
                             " is a loess and the input value for the number of cycles of loading = " +
                             fn_Format_Fixed(N, 12, 1, Output_Report_File.decimal),
                         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
                         "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                         ""},
                        Message_Destination::Report_Only);
    Set_Error_Status("INP00170", 170);
    return;
  }
  const bool output = fn_PY_Output_Mode();
  for (int32_t i = Current_Layer_Nodes.i_TopNodeCurLayer; i <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++i) {
    const double x = fn_PY_Point_Depth(i);
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    if (fn_Run_Stopped()) return;
    const double b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = b;
    double pm = 1.0, ym = 1.0;
    if (!fn_PY_Multipliers(x, pm, ym)) return;
    const double qc = fn_qc_at_Depth_X(a, x);
    PY_Work_Values.PYConeTipResistance = qc;
    const Loess_Curve s = fn_Loess_Curve(qc, Node_Arrays.XNode[i], b, N, Run_Options.IUNITS);
    if (output) {
      Print_Curve(a, i, x, b, pm, ym, N, s);
      continue;
    }
    const double y = fn_PY_Relative_Deflection(i) / ym;
    // At zero deflection the secant takes its limit, the initial modulus.
    Node_Arrays.EsNode[i] = y < 1e-14 ? (pm / ym) * s.Ei : (pm / ym) * fn_Loess_p(s, y) / y;
  }
}

}  // namespace tavri
