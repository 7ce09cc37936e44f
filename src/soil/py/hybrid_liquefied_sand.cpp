// Hybrid liquefied sand ("HyLiqSnd"): at every deflection the lower of two curves, the dilative curve
// of liquefied sand (Rollins et al. 2005) and a soft-clay-form curve built from the residual shear
// strength of the liquefied sand. The routine works in metres, kN/m, kPa and kN/m3 and converts US
// customary values on the way in and out. It also classifies how the two curves cross, which sets the
// printed points, the intersection lines and the closing note of the printed curves.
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
#include "soil/py/liquefied_sand_curves.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {
constexpr double M_Per_In = 0.0254;
constexpr double Lb_Per_In_Per_kN_Per_M = 5.710146660845636;
constexpr double Lb_Per_In_Per_kN_Per_M_Out = 5.71014666084564;
constexpr double kN_M3_Per_Lb_In3 = 271.4471312;
constexpr double Psf_Per_kPa = 20.8854351212083;
}  // namespace

double fn_Residual_Strength_psf(double N) {
  if (N < 5.0) return 0.0;
  if (N <= 16.0) return ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  return 5.15614817361111 * 144.0;  // the cubic at N = 16, 742.485 psf
}

double fn_Hybrid_Default_E50(double N) { return std::max(0.0005, std::min(0.05, 0.1537 * std::exp(-0.229 * N))); }

Hybrid_Liquefied_Sand_Curve fn_Hybrid_Liquefied_Sand_Curve(double bm, double zn, double pu_r, double eps50) {
  Hybrid_Liquefied_Sand_Curve s;
  s.bm = bm;
  s.zn = zn;
  // The diameter factor of the hybrid model is continuous at 0.3 m.
  s.Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
  const Dilative_Coefficients dc = fn_Dilative_Coefficients(zn);
  s.A = dc.A;
  s.B = dc.B;
  s.C = dc.C;
  s.p150 = dc.p150;
  s.pu_d = s.Pd * std::min(15.0, s.p150);
  s.yu_d = s.p150 < 15.0 ? 0.15 : fn_Dilative_Cap_Deflection_mm(dc) / 1000.0;
  s.y50 = 2.5 * eps50 * bm;
  s.yu_r = 8.0 * s.y50;
  s.pu_r = pu_r;

  // Crossing of the rising branches 0.5 pu_r (y / y50)^(1/3) and Pd A (1000 B y)^C.
  const double k = s.Pd * s.A * std::pow(1000.0 * s.B, s.C);
  if (s.y50 > 0.0 && k > 0.0) {
    s.yx = std::pow(pu_r * std::pow(s.y50, -1.0 / 3.0) / (2.0 * k), 1.0 / (s.C - 1.0 / 3.0));
    s.px = s.Pd * s.A * std::pow(1000.0 * s.B * s.yx, s.C);
  }
  if (s.Pd * s.A > 0.0) s.yc = std::pow(pu_r / (s.Pd * s.A), 1.0 / s.C) / s.B / 1000.0;
  if (pu_r > 0.0) s.y2 = s.y50 * std::pow(2.0 * s.pu_d / pu_r, 3);

  const bool F1 = s.yu_r > s.yu_d, F2 = s.pu_d > s.pu_r, F3 = s.yx > s.yu_d;
  if (F1 && !F2 && F3) s.i_Class = 1;
  else if (F1 && F2 && !F3) s.i_Class = 2;
  else if (!F1 && F2 && F3) s.i_Class = 3;
  else if (F1 && !F2 && !F3) s.i_Class = 4;
  else if (!F1 && !F2 && F3) s.i_Class = 5;
  return s;
}

double fn_Hybrid_Dilative_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m) {
  if (y_m >= s.yu_d) return s.pu_d;
  return s.Pd * s.A * std::pow(1000.0 * s.B * y_m, s.C);
}

double fn_Hybrid_Residual_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m) {
  if (y_m >= s.yu_r || !(s.y50 > 0.0)) return y_m > 0.0 ? s.pu_r : 0.0;
  return 0.5 * s.pu_r * std::cbrt(y_m / s.y50);
}

double fn_Hybrid_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m) {
  return std::min(fn_Hybrid_Dilative_p(s, y_m), fn_Hybrid_Residual_p(s, y_m));
}

namespace {

struct Point_Values {
  double X, zg, pm, ym, b, gamma, N, Sr_internal, Sr_print, eps50;
  bool b_Sr_From_N, b_E50_Input;
};

// The 17 printed deflections (m) of a curve of the given class.
void Printed_Deflections(const Hybrid_Liquefied_Sand_Curve& s, double (&y)[17]) {
  for (double& v : y) v = 0.0;
  const auto even_to = [&](double y_end) {
    for (int32_t j = 1; j <= 16; ++j) y[j - 1] = (j - 1) * y_end / 15.0;
    y[16] = 1.5 * y_end;
  };
  switch (s.i_Class) {
    case 2: {
      // Up to the crossing in w - 1 steps, then on to the residual limit; w from the crossing's share
      // of the residual limit, kept within the 17 points.
      int32_t w = s.pu_r == 0.0 ? 7 : static_cast<int32_t>(std::trunc(17.0 * s.px / s.pu_r)) - 1;
      w = std::clamp(w, 2, 15);
      for (int32_t i = 1; i <= w - 1; ++i) y[i] = i * s.yx / (w - 1);
      for (int32_t j = w + 1; j <= 15; ++j) y[j - 1] = s.yx + (j - w) * (s.yu_r - s.yx) / (16 - w);
      y[15] = std::max(s.yu_r, s.yu_d);
      y[16] = 1.5 * y[15];
      break;
    }
    case 3: even_to(s.yc); break;
    case 4:
      for (int32_t i = 1; i <= 7; ++i) y[i] = i * s.yx / 8.0;
      y[8] = s.yx;
      for (int32_t m = 1; m <= 6; ++m) y[8 + m] = s.yx + m * (s.y2 - s.yx) / 7.0;
      y[15] = s.y2;
      y[16] = 1.5 * s.y2;
      break;
    default: even_to(s.yu_d); break;  // classes 1 and 5, and a crossing of no class
  }
}

// The printed values and their units: the curve's metres and kN/m in the run's units.
double Printed_Length(double m) { return fn_Is_US() ? m / M_Per_In : m; }
double Printed_Force(double kn) { return fn_Is_US() ? kn * Lb_Per_In_Per_kN_Per_M_Out : kn; }
std::string_view Length_Unit() { return fn_Is_US() ? std::string_view("in") : fn_Unit_Length(); }
std::string_view Force_Unit() { return fn_Is_US() ? std::string_view("lb/in") : fn_Unit_Force_Per_Length(); }

// Title, depths, pile width, unit weight, the residual strength when it comes from the blow count,
// and eps50.
void Write_Point_Lines(int32_t a, const Point_Values& v, const Hybrid_Liquefied_Sand_Curve& s) {
  const bool us = fn_Is_US();
  Write_PY_Title("p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
                 "------------------------------------------------------------");
  Write_PY_Depth_Lines(a, v.X, v.zg, fn_Unit_Length());
  if (a != 1) Write_PY_Line_Fixed("Normalized depth below ground surface in meters", s.zn, 12, 3, "m");
  if (us) Write_PY_Line_Fixed("Pile Diameter", v.b, 12, 3, "in");
  else Write_PY_Line_Fixed("Pile Diameter", s.bm * 1000.0, 12, 3, fn_Unit_Dimension());
  Write_PY_Line_Fixed("Pile Diameter in meters ", s.bm, 12, 5, "m");
  if (us) {
    Write_PY_Line_Fixed("Average Effective Unit Weight", v.gamma, 12, 5, "pci");
    Write_PY_Line_Fixed("Average Effective Unit Weight", v.gamma * 1728.0, 12, 3, "pcf");
  } else {
    Write_PY_Line_Fixed("Average Effective Unit Weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  }
  if (v.b_Sr_From_N) {
    Write_PY_Line_Fixed("Input value for SPT blowcount (N1)60-cs", v.N, 12, 1, us ? "bl/ft" : "bl/0.3 m");
    Write_PY_Line_Fixed("Computed value for residual shear strength", v.Sr_print, 12, 4, us ? "psf" : "kPa");
  }
  Write_PY_Line_Fixed(v.b_E50_Input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                      v.eps50, 12, 4);
}

// The dilative coefficients and the limits of the residual and dilative curves.
void Write_Curve_Lines(const Hybrid_Liquefied_Sand_Curve& s) {
  if (s.A > 0.0001) Write_PY_Line_Fixed("A Coefficient ", s.A, 12, 6);
  else Write_PY_Line_Exponent("A Coefficient ", s.A, 12, 5);
  Write_PY_Line_Fixed("B Coefficient ", s.B, 12, 6);
  Write_PY_Line_Fixed("C Coefficient ", s.C, 12, 6);
  Write_PY_Line_Fixed("Diameter Factor Pd", s.Pd, 12, 6);
  Write_PY_Line_Fixed("Y50 on Residual Curve", Printed_Length(s.y50), 12, 5, Length_Unit());
  Write_PY_Line_Fixed("Yu on Residual Curve", Printed_Length(s.yu_r), 12, 5, Length_Unit());
  Write_PY_Line_Fixed("Pu on Residual Curve", Printed_Force(s.pu_r), 12, 3, Force_Unit());
  Write_PY_Line_Fixed("Yu on Dilative Curve ", Printed_Length(s.yu_d), 12, 5, Length_Unit());
  Write_PY_Line_Fixed("Pu on Dilative Curve", Printed_Force(s.pu_d), 12, 3, Force_Unit());
}

// How many times the two curves cross, where, and the upper limit of the hybrid curve.
void Write_Intersection_Lines(const Hybrid_Liquefied_Sand_Curve& s) {
  const std::string_view count_label = "Number of intersection points between curves";
  const std::string_view u_p = fn_Unit_Force_Per_Length();
  switch (s.i_Class) {
    case 1:
    case 5: Write_PY_Line_Integer(count_label, 0, 12); break;
    case 2:
    case 3:
      Write_PY_Line_Integer(count_label, 1, 12);
      Write_PY_Line_Fixed("Intersection point y_i ", Printed_Length(s.i_Class == 2 ? s.yx : s.yc), 12, 5,
                          Length_Unit());
      Write_PY_Line_Fixed("Intersection point p_i ", Printed_Force(s.i_Class == 2 ? s.px : s.pu_r), 12, 3, u_p);
      break;
    case 4:
      Write_PY_Line_Integer(count_label, 2, 12);
      Write_PY_Line_Fixed("First intersection point y_1i ", Printed_Length(s.yx), 12, 5, Length_Unit());
      Write_PY_Line_Fixed("First intersection point p_1i ", Printed_Force(s.px), 12, 3, u_p);
      Write_PY_Line_Fixed("Second intersection point y_2i ", Printed_Length(s.y2), 12, 5, Length_Unit());
      Write_PY_Line_Fixed("Second intersection point p_2i ", Printed_Force(s.pu_d), 12, 3, u_p);
      break;
    default: break;
  }
  Write_PY_Line_Fixed("Upper limit for Pu", Printed_Force(s.pu_d), 12, 3, u_p);
}

// The notes on the normalized depth: below the first layer, and beyond the 6 m the method covers.
void Write_Depth_Notes(int32_t a, const Hybrid_Liquefied_Sand_Curve& s) {
  const bool us = fn_Is_US();
  if (a != 1) {
    Write_PY_Line_Text("The depth of the p-y curve was normalized to the initial vertical stress divided ");
    if (us) {
      Write_PY_Line_Text("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
      Write_PY_Line_Text("");
    } else {
      Write_PY_Line_Text("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
  }
  if (s.zn > 6.0) {
    Write_PY_Line_Text("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    if (us) {
      Write_PY_Line_Text("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
      Write_PY_Line_Text("");
    } else {
      Write_PY_Line_Text("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
  }
}

// The table and plot records of the 17 points of output point k, stretched to the largest computed
// deflection when asked.
void Write_Curve_Points(int32_t k, const Point_Values& v, const Hybrid_Liquefied_Sand_Curve& s) {
  const bool us = fn_Is_US();
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[k].PYOutputDepth, 17, false, 1,
                       "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
                       k);
  double y[17];
  Printed_Deflections(s, y);
  double stretch = 1.0;
  const double y_max = us ? PY_Output_Depth_Table.PYOutputMaxDeflection[k] * M_Per_In
                          : PY_Output_Depth_Table.PYOutputMaxDeflection[k];
  if (PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp == 1 && y_max > y[16] && y[16] > 0.0) stretch = y_max / y[16];
  for (int32_t j = 1; j <= 17; ++j) {
    const double y_m = y[j - 1] * stretch;
    const double yp = Printed_Length(y_m) * v.ym;
    const double pp = Printed_Force(fn_Hybrid_p(s, y_m)) * v.pm;
    Write_PY_Table_Row(yp, pp);
    Plot_Real(yp);
    Plot_Real(pp);
    Plot_Label("Line 8(" + fn_Int_Text(j) +
               (us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                   : "): y(m), p(kN/m), hybrid model for liquefied sand"));
  }
  Write_Blank_Line();
}

// The report block, table and plot records of the curve at output point k of layer a.
void Print_Curve(int32_t a, int32_t k, const Point_Values& v, const Hybrid_Liquefied_Sand_Curve& s) {
  Write_Point_Lines(a, v, s);
  Write_Curve_Lines(s);
  Write_Intersection_Lines(s);
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Text("");
  Write_Depth_Notes(a, s);
  Write_Curve_Points(k, v, s);
}

void Write_Closing_Note(int32_t i_Class) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  switch (i_Class) {
    case 1:
      Write_PY_Line_Text("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      Write_PY_Line_Text("because it underlies the residual stress curve.");
      break;
    case 2:
      Write_PY_Line_Text("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      Write_PY_Line_Text("liquefied sand and the upper section is defined by residual stress curve.");
      Write_PY_Line_Text("The intersection point of the two curves is detailed above.");
      break;
    case 3:
      Write_PY_Line_Text("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      Write_PY_Line_Text(us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                            : "curve at a pile displacement less than 0.150 meters (150 mm).");
      Write_PY_Line_Text("The intersection point of the two curves is detailed above.");
      break;
    case 4:
      Write_PY_Line_Text("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      Write_PY_Line_Text("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      Write_PY_Line_Text("two curves. The first section of the p-y curve is defined by the dilative ");
      Write_PY_Line_Text("curve for liquefied sand, the middle section of the p-y curve is defined by ");
      Write_PY_Line_Text("the parabolic section of the residual strength curve, and the upper section ");
      Write_PY_Line_Text("of the p-y curve is defined by the peak strength of the dilative curve for ");
      Write_PY_Line_Text("liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    default: break;
  }
}

// Depths, multipliers, pile width and average effective unit weight at point k, and the input eps50
// (0 when not given). False when a lookup stopped the run.
bool Take_Point_Values(Point_Values& v, int32_t k, double& e50_input) {
  v.X = fn_PY_Point_Depth(k);
  v.zg = v.X - Pile_Geometry.XGroundSurface;
  if (!fn_PY_Multipliers(v.X, v.pm, v.ym)) return false;
  Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[k]);
  if (fn_Run_Stopped()) return false;
  v.b = Pile_Props_At_X.CurPileWidth;
  PY_Work_Values.PYDiameter = v.b;
  v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.X);
  if (fn_Run_Stopped()) return false;
  e50_input = fn_E50_at_Depth_X(v.X);
  return !fn_Run_Stopped();
}

// The blow count of layer a at the point, the residual shear strength in internal units (psi or kPa),
// given or from the blow count, and eps50, given or from the blow count.
void Take_Residual_Strength(Point_Values& v, int32_t a, bool b_Sr_Given, double e50_input) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const bool us = fn_Is_US();
  v.N = fn_Layer_Value_at_Depth_X(sp.SPTBlowcount, a, v.X);
  if (b_Sr_Given) {
    v.Sr_internal = fn_Layer_Value_at_Depth_X(sp.ResidualStrength, a, v.X);
  } else {
    v.b_Sr_From_N = true;
    const double psf = fn_Residual_Strength_psf(v.N);
    v.Sr_internal = us ? psf / 144.0 : psf / Psf_Per_kPa;
    v.Sr_print = us ? psf : psf / Psf_Per_kPa;
  }
  v.b_E50_Input = e50_input > 0.0;
  v.eps50 = v.b_E50_Input ? e50_input : fn_Hybrid_Default_E50(v.N);
}

// Residual limit of the soft-clay form in kN/m at the depth below the ground surface; 0 without a
// residual strength.
double Residual_Limit_kN(const Point_Values& v) {
  const double Sr = v.Sr_internal;
  if (!(Sr > 0.0)) return 0.0;
  double pu_r = std::min(Sr * v.b * (3.0 + v.gamma * v.zg / Sr + 0.5 * v.zg / v.b), 9.0 * Sr * v.b);
  if (fn_Is_US()) pu_r /= Lb_Per_In_Per_kN_Per_M;
  return pu_r;
}

// Normalized depth of the dilative curve in metres: the depth below the ground surface in layer 1,
// below it the vertical effective stress over 10 kN/m3.
double Normalized_Depth_m(const Point_Values& v, int32_t a) {
  const bool us = fn_Is_US();
  const double zg_m = us ? M_Per_In * v.zg : v.zg;
  const double gamma_si = us ? kN_M3_Per_Lb_In3 * v.gamma : v.gamma;
  return a == 1 ? zg_m : zg_m * gamma_si / 10.0;
}

// EsNode of node k: the secant of the hybrid curve at the node's deflection from the moving soil. At
// zero deflection the secant at the reference deflection stands in for the modulus (the dilative
// curve that governs small deflections has no initial straight line). With soil movement the node
// then carries its soil-movement load.
void Set_Secant_Modulus(int32_t k, const Point_Values& v, const Hybrid_Liquefied_Sand_Curve& s) {
  const bool us = fn_Is_US();
  double y_int = fn_PY_Relative_Deflection(k) / v.ym;
  if (y_int == 0.0)
    y_int = us ? Liquefied_Sand_Reference_Deflection_m / M_Per_In : Liquefied_Sand_Reference_Deflection_m;
  const double y_m = us ? y_int * M_Per_In : y_int;
  double p = fn_Hybrid_p(s, y_m);
  if (us) p *= Lb_Per_In_Per_kN_Per_M_Out;
  Node_Arrays.EsNode[k] = (v.pm / v.ym) * p / y_int;
  Set_PY_Soil_Movement_Load(k);
}

}  // namespace

// p-y criterion of liquefied sand by the hybrid model: one curve per node or output depth, no
// direction loop, no sloping-ground, batter or layering-correction terms.
// Reads: Current_Layer_Nodes, Node_Arrays, Pile_Geometry, Soil_Layer_Table, Soil_Property_Profile
//   (SPTBlowcount, ResidualStrength, eps50 and unit weights), Run_Options, Option_Flags,
//   PY_Output_Depth_Table, the multipliers.
// Writes: EsNode and (with soil movement) LatLoadNode; PYDiameter (the width in metres in a US customary
//   run); in output mode the report block, table, plot records and the closing note.
// Raises: nothing of its own; returns at once when a lookup sets the status word.
void Compute_PY_Hybrid_Liquefied_Sand(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const bool output = fn_PY_Output_Mode();
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const bool b_Sr_Given = sp.ResidualStrength[2 * a - 1] > 0.0 || sp.ResidualStrength[2 * a] > 0.0;
  int32_t last_class = 0;
  for (int32_t k = Current_Layer_Nodes.i_TopNodeCurLayer; k <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++k) {
    Point_Values v{};
    double e50_input = 0.0;
    if (!Take_Point_Values(v, k, e50_input)) return;
    const double bm = fn_Is_US() ? M_Per_In * v.b : v.b;
    PY_Work_Values.PYDiameter = bm;
    Take_Residual_Strength(v, a, b_Sr_Given, e50_input);
    const Hybrid_Liquefied_Sand_Curve s =
        fn_Hybrid_Liquefied_Sand_Curve(bm, Normalized_Depth_m(v, a), Residual_Limit_kN(v), v.eps50);
    if (s.i_Class != 0) last_class = s.i_Class;
    if (output) {
      Print_Curve(a, k, v, s);
      continue;
    }
    Set_Secant_Modulus(k, v, s);
  }
  if (output) Write_Closing_Note(last_class);
}

}  // namespace tavri
