// Liquefied sand ("Liq Sand"): the empirical curve of fully liquefied sand after Rollins et al.
// (2005), p = Pd A (B y)^C with y in millimetres and p in kN/m, capped at Pd min(p150, 15 kN/m),
// where p150 is the resistance at 150 mm. The coefficients depend on the depth, normalized below the
// first layer by the vertical effective stress over 10 kN/m3. The curve is computed in SI whatever
// the unit system; a US customary run converts depths, width and deflection on the way in and the
// resistance on the way out.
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
#include "soil/py/liquefied_sand_curves.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {
constexpr double Lb_Per_In_Per_kN_Per_M = 5.710147152;
constexpr double Unit_Weight_Normalizer_US = 0.0368396;  // 10 kN/m3 in lb/in3
}  // namespace

Dilative_Coefficients fn_Dilative_Coefficients(double zn) {
  Dilative_Coefficients k;
  const double t = zn + 1.0;
  k.A = 3e-7 * std::pow(t, 6.05);
  k.B = 2.8 * std::pow(t, 0.11);
  k.C = 2.85 * std::pow(t, -0.41);
  k.p150 = k.A * std::pow(150.0 * k.B, k.C);
  return k;
}

double fn_Dilative_Cap_Deflection_mm(const Dilative_Coefficients& k) {
  return std::exp(std::log(15.0 / k.A) / k.C - std::log(k.B));
}

Liquefied_Sand_Curve fn_Liquefied_Sand_Curve(double bm, double zn) {
  Liquefied_Sand_Curve s;
  s.bm = bm;
  s.zn = zn;
  // The diameter factor of this criterion is bm/0.3 up to 0.3 m (1 at 0.3 m), which the logarithmic
  // form above 0.3 m does not meet exactly.
  s.Pd = bm > 0.3 ? 3.81 * std::log(bm) + 5.6 : bm / 0.3;
  const Dilative_Coefficients dc = fn_Dilative_Coefficients(zn);
  s.A = dc.A;
  s.B = dc.B;
  s.C = dc.C;
  s.p150 = dc.p150;
  s.pmax = std::min(s.p150, 15.0);
  s.b_Capped = !(s.p150 < 15.0);
  s.yu_mm = s.b_Capped ? fn_Dilative_Cap_Deflection_mm(dc) : 150.0;
  s.Plim = s.Pd * s.pmax;
  return s;
}

double fn_Liquefied_Sand_p_SI(const Liquefied_Sand_Curve& s, double y_m) {
  return std::min(s.Plim, s.Pd * s.A * std::pow(1000.0 * s.B * y_m, s.C));
}

double fn_Liquefied_Sand_p_US(const Liquefied_Sand_Curve& s, double y_in) {
  return std::min(Lb_Per_In_Per_kN_Per_M * s.Plim,
                  Lb_Per_In_Per_kN_Per_M * s.Pd * s.A * std::pow(25.4 * s.B * y_in, s.C));
}

namespace {

struct Point_Values {
  double X, zg, pm, ym, b, gamma;
};

void Print_Curve(int32_t a, int32_t k, const Point_Values& v, const Liquefied_Sand_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_PY_Title("p-y Curve Computed Using Liquefied Sand Criteria");
  Write_PY_Line_Text("");
  Write_PY_Depth_Lines(a, v.X, v.zg, fn_Unit_Length());
  if (a != 1) Write_PY_Line_Fixed("Normalized depth below ground surface in meters*", s.zn, 12, 3, "m");
  Write_PY_Pile_Diameter_Line(v.b);
  Write_PY_Line_Fixed("Pile diameter in meters ", s.bm, 12, 5, "m");
  if (us) Write_PY_Line_Fixed("Average effective unit weight ", v.gamma * 1728.0, 12, 3, fn_Unit_Unit_Weight());
  else Write_PY_Line_Fixed("Average effective unit weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  Write_PY_Line_Fixed("A ", s.A, 12, 5);
  Write_PY_Line_Fixed("B ", s.B, 12, 5);
  Write_PY_Line_Fixed("C ", s.C, 12, 5);
  Write_PY_Line_Fixed("Pd", s.Pd, 12, 5);
  const double plim = us ? s.Plim * Lb_Per_In_Per_kN_Per_M : s.Plim;
  const double yu = us ? s.yu_mm / 25.4 : s.yu_mm / 1000.0;
  Write_PY_Line_Fixed("Upper limit on P", plim, 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Line_Fixed("Yu ", yu, 12, 5, fn_Unit_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Text("");
  if (a != 1) {
    Write_PY_Line_Text("The depth of the p-y curve was equated to the initial vertical stress divided ");
    Write_PY_Line_Text("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (s.zn > 6.0) {
    Write_PY_Line_Text("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    Write_PY_Line_Text("6.0 meters recommended by Rollins, et al. (2005)");
  }
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[k].PYOutputDepth, 17, false, 1,
                       "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", k);

  static constexpr double y_us[17] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5,          2.0,           2.5,
                                      3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 150.0 / 25.4, 157.5 / 25.4};
  static constexpr double y_si[17] = {0,     0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                      0.075, 0.09,  0.1,    0.115, 0.125, 0.14, 0.15, 0.1575};
  // A capped curve is printed at 15 equal steps up to yu and one point beyond it.
  const auto layout = [&](int32_t j) {
    if (s.b_Capped) return j == 17 ? 1.05 * yu : (j - 1) * yu / 15.0;
    return us ? y_us[j - 1] : y_si[j - 1];
  };
  const double stretch = fn_PY_Extension_Ratio(k, layout(17));
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = layout(j) * stretch;
    const double p = us ? fn_Liquefied_Sand_p_US(s, y) : fn_Liquefied_Sand_p_SI(s, y);
    Write_PY_Curve_Point(j, y * v.ym, p * v.pm, "liquefied sand");
  }
  Write_Blank_Line();
}

}  // namespace

// p-y criterion of fully liquefied sand: one curve per node or output depth, no direction loop, no
// sloping-ground, batter or layering-correction terms.
// Reads: Current_Layer_Nodes, Node_Arrays, Pile_Geometry, Soil_Layer_Table, Run_Options, Option_Flags,
//   PY_Output_Depth_Table, the unit-weight profile and the multipliers.
// Writes: EsNode and (with soil movement) LatLoadNode; PYDiameter, PYAvgUnitWeight; NumCycles raised to
//   1 when 0 or less; in output mode the report block, the table and the plot records of each curve.
// Raises: nothing of its own; returns at once when a lookup sets the status word.
void Compute_PY_Liquefied_Sand(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  if (Run_Options.NumCycles <= 0.0) Run_Options.NumCycles = 1.0;
  const bool output = fn_PY_Output_Mode();
  for (int32_t k = Current_Layer_Nodes.i_TopNodeCurLayer; k <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++k) {
    Point_Values v{};
    v.X = fn_PY_Point_Depth(k);
    v.zg = v.X - Pile_Geometry.XGroundSurface;
    if (!fn_PY_Multipliers(v.X, v.pm, v.ym)) return;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[k]);
    if (fn_Run_Stopped()) return;
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.X);
    if (fn_Run_Stopped()) return;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;

    const double bm = us ? 0.0254 * v.b : v.b;
    double zn = us ? 0.0254 * v.zg : v.zg;
    // Below the first layer the depth is the vertical effective stress over 10 kN/m3.
    if (a != 1) zn = us ? 0.0254 * v.zg * v.gamma / Unit_Weight_Normalizer_US : v.zg * v.gamma / 10.0;
    const Liquefied_Sand_Curve s = fn_Liquefied_Sand_Curve(bm, zn);

    if (output) {
      Print_Curve(a, k, v, s);
      continue;
    }
    // The curve has no initial straight line: at zero deflection the secant at the reference
    // deflection stands in for the modulus.
    double y = fn_PY_Relative_Deflection(k) / v.ym;
    if (y == 0.0) y = us ? Liquefied_Sand_Reference_Deflection_m / 0.0254 : Liquefied_Sand_Reference_Deflection_m;
    Node_Arrays.EsNode[k] = (v.pm / v.ym) * (us ? fn_Liquefied_Sand_p_US(s, y) : fn_Liquefied_Sand_p_SI(s, y)) / y;
    Set_PY_Soil_Movement_Load(k);
  }
}

}  // namespace tavri
