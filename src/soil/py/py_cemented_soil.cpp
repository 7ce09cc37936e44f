// Cemented c-phi soil: an initial line of slope k X, then (type 1) a parabola up to the point
// (ym, Pm), a straight segment to (yu, Pu) and a plateau; where the initial line meets the straight
// segment first the curve is tri-linear (type 2), where it reaches Pu only beyond yu bi-linear
// (type 3). ym = b/60 and yu = 3b/80; Pm = 1.5 Pu,phi + Pu,c and Pu = A Pu,phi.
#include <algorithm>
#include <cmath>
#include <string>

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
#include "soil/py/py.h"
#include "soil/py/py_rock_cemented.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"
#include "soil/soil_text.h"

namespace tavri {

double fn_Cemented_Silt_Default_k(double c, double phi_deg, double gamma_z, bool b_Cyclic, int32_t iunits) {
  const bool us = iunits == i_Units_USCS;
  // Cohesion classes (psi / kPa: 1000, 2000 and 4000 psf) and the cohesive part kc.
  static constexpr double c_us[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
  static constexpr double c_si[3] = {47.8803, 95.7606, 191.5212};
  static constexpr double kc_us_cyclic[4] = {100, 200, 400, 800}, kc_us_static[4] = {250, 500, 1000, 2000};
  static constexpr double kc_si_cyclic[4] = {27144.71, 54289.4, 108578.9, 217157.7};
  static constexpr double kc_si_static[4] = {67861.8, 135723.6, 271447.2, 542894.4};
  const double* bounds = us ? c_us : c_si;
  int ic = 0;
  while (ic < 3 && !(c < bounds[ic])) ++ic;
  const double kc = us ? (b_Cyclic ? kc_us_cyclic[ic] : kc_us_static[ic]) : (b_Cyclic ? kc_si_cyclic[ic] : kc_si_static[ic]);
  // Frictional part kphi by friction angle, larger for a denser (heavier, 77.88 pcf) soil.
  const int ip = phi_deg <= 30.0 ? 0 : (phi_deg <= 36.0 ? 1 : 2);
  static constexpr double kphi_us_heavy[3] = {25, 90, 225}, kphi_us_light[3] = {20, 60, 125};
  static constexpr double kphi_si_heavy[3] = {6786.18, 24430.24, 61075.6}, kphi_si_light[3] = {5428.94, 16286.83, 33930.9};
  const double kphi = us ? (gamma_z > 0.04507112268518519 ? kphi_us_heavy[ip] : kphi_us_light[ip])
                         : (gamma_z > 12.225 ? kphi_si_heavy[ip] : kphi_si_light[ip]);
  return kc + kphi;
}

Cemented_Silt_Curve fn_Cemented_Silt_Curve(double Pu_phi, double Pu_c, double A, double b, double kX, double zg) {
  Cemented_Silt_Curve s;
  s.kX = kX;
  s.ym = b / 60.0;
  s.yu = 3.0 * b / 80.0;
  s.Pu = A * Pu_phi;
  s.Pm = 1.5 * Pu_phi + Pu_c;
  double intercept;
  if (zg < 0.0) {
    s.n = 0.0;
    s.m = 0.0;
    s.yk = 2.0 * b;
    intercept = s.Pm;
  } else {
    s.m = (s.Pu - s.Pm) / (s.yu - s.ym);
    intercept = s.Pm - s.m * s.ym;
    // Parabola through (ym, Pm) whose slope there is |m|; a level segment (m = 0) makes it flat.
    if (s.Pm == 0.0) s.n = 0.0;
    else if (s.m == 0.0) s.n = INFINITY;
    else s.n = s.Pm / (std::fabs(s.m) * s.ym);
    s.S = s.n == 0.0 ? 0.0 : s.Pm / std::pow(s.ym, 1.0 / s.n);
    if (kX == 0.0) s.yk = 0.0;
    else s.yk = std::pow(s.S / kX, std::isinf(s.n) ? 1.0 : s.n / (s.n - 1.0));
  }
  s.Pk = kX * s.yk;
  s.Ymu = intercept / (kX - s.m);
  s.Yur = s.Pu / kX;
  // No resistance at all (no friction and no cohesion at the point): a zero curve. The same holds at
  // the ground surface, where the frictional resistance and the initial slope k X both vanish: the
  // cohesive part alone could only be reached through the parabola, which the initial line meets at
  // yk = (S / k X)^(n / (n - 1)), and that runs off to infinite deflection as k X goes to zero (n is
  // 1.25 there). Just below the surface the curves are bounded by k X y and by Pu and so tend to
  // zero; taking the zero curve at the surface keeps the shape from being decided by the rounding of
  // Ymu against yu, which are equal there.
  if (s.Pu <= 0.0 && (s.Pm <= 0.0 || kX == 0.0)) {
    s.i_Type = 3;
    s.Yur = 0.0;
    return s;
  }
  if (s.ym <= s.Ymu && s.Ymu < s.yu) {
    s.Pmu = kX * s.Ymu;
    s.i_Type = s.Yur >= s.yu ? 3 : 2;
  } else if (s.Yur >= s.yu) {
    s.i_Type = 3;
  } else if (0.0 <= s.yk && s.yk < s.ym) {
    s.i_Type = 1;
  }
  return s;
}

double fn_Cemented_Silt_p(const Cemented_Silt_Curve& s, double y) {
  switch (s.i_Type) {
    case 1:
      if (y < s.yk) return s.kX * y;
      if (y <= s.ym) return s.S * std::pow(y, 1.0 / s.n);
      if (y <= s.yu) return s.Pm + s.m * (y - s.ym);
      return s.Pu;
    case 2:
      if (y < s.Ymu) return s.kX * y;
      if (y < s.yu) return s.Pmu + s.m * (y - s.Ymu);
      return s.Pu;
    case 3:
      if (y < s.Yur) return s.kX * y;
      return s.Pu;
    default: return 0.0;
  }
}

namespace {

constexpr double Deg_To_Rad = 0.017453292519943295;

struct Point_Values {
  int32_t layer = 0;
  double z = 0, zg = 0, X = 0, b = 0, gamma = 0, gamma_z = 0, c = 0, phi_deg = 0, k = 0, pm = 1, ym = 1;
};

void Raise_Input_Error_48(int32_t L, double z, double c) {
  const std::string l1 = "Problem:  A negative or zero value of cohesion was input for Layer " + fn_Int_Text(L) + ",";
  const char dec = Output_Report_File.decimal;
  const std::string l2 = "          Layer = " + fn_Int_Text(L) + ", Depth = " + fn_Shortest_Fixed(z, 3, dec) + " " +
                         std::string(Unit_Labels.UnitLength.View()) + ", c = " + fn_Shortest_Fixed(c, 4, dec) + " " +
                         std::string(Unit_Labels.UnitStress.View());
  const auto lines = {std::string_view("**** Input Data Error No. 48 ****"), std::string_view(""), std::string_view(l1),
                      std::string_view("          a soil defined as cemented silt."), std::string_view(""),
                      std::string_view(l2), std::string_view(""),
                      std::string_view("Solution: Please revise and correct the input data. "),
                      std::string_view("          Both cohesion and friction angle should be non-zero for cemented silt.")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00048", 148);
}

void Raise_Input_Error_10() {
  const auto lines = {std::string_view("**** Input Data Error No. 10 ****"), std::string_view(""),
                      std::string_view("Problem:  A negative or zero value was input for the friction angle for a silt."),
                      std::string_view(""), std::string_view("Solution:  Please revise and correct the input data. "),
                      std::string_view("Both cohesion and friction angle must be non-zero for the cemented silt soil.")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00010", 110);
}

// The value lines of a curve from the layer number to Pu; the equivalent layer-top lines, the slope
// angles and the direction only when `full` (the error report of an undetermined shape omits them).
void Write_Value_Lines(const Point_Values& v, const Cemented_Silt_Resistance& r, const Cemented_Silt_Curve& s,
                       int32_t d, bool full) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;
  const std::string_view depth = fn_Unit_Depth(), fpl = fn_Unit_Force_Per_Length();
  const Soil_Layer_Table_Type& lt = Soil_Layer_Table;
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.z, v.zg, depth);
  if (full) {
    Write_PY_Line_Fixed("Equiv. depth of top of Layer " + fn_Int_Text(v.layer) + " below pile head",
                        (Pile_Geometry.XGroundSurface + lt.XLayerTopEquiv[v.layer]) / L, 12, 3, depth);
    Write_PY_Line_Fixed("Equiv. depth of top of Layer " + fn_Int_Text(v.layer) + " below ground surface",
                        lt.XLayerTopEquiv[v.layer] / L, 12, 3, depth);
  }
  Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", v.X / L, 12, 3, depth);
  Write_PY_Pile_Diameter_Line(v.b);
  Write_PY_Line_Fixed("Avg. eff. unit weight to depth", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  if (us) Write_PY_Line_Fixed("Average Effective Unit Weight", 1728.0 * v.gamma, 12, 3, fn_Unit_Unit_Weight());
  Write_PY_Line_Fixed("Undrained cohesion", v.c, 12, 3, fn_Unit_Stress());
  if (us) Write_PY_Line_Fixed("Undrained cohesion", 144.0 * v.c, 12, 3, fn_Unit_Soil_Stress());
  Write_PY_Line_Fixed("Angle of friction, phi", v.phi_deg, 12, 3, "deg.");
  Write_PY_Line_Fixed("k (interp. from input)", v.k, 12, 3, fn_Unit_Subgrade_Modulus());
  if (full) {
    Write_PY_Slope_Angle_Lines();
    if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  }
  Write_PY_Line_Fixed("x/B ratio", v.X / v.b, 12, 3);
  Write_PY_Line_Fixed("A parameter = fn(x/B)", r.A, 12, 5);
  Write_PY_Line_Fixed("B parameter = fn(x/B)", r.B, 12, 5);
  Write_PY_Line_Fixed("ym = b/60", s.ym, 12, 5, fn_Unit_Length());
  Write_PY_Line_Fixed("yu = 3b/80", s.yu, 12, 5, fn_Unit_Length());
  Write_PY_Line_Fixed("Pu,phi", r.Pu_phi, 12, 3, fpl);
  Write_PY_Line_Fixed("Pu,c", r.Pu_c, 12, 3, fpl);
  Write_PY_Line_Fixed("Pm = 1.5 Pu,phi + 1.0 Pu,c", s.Pm, 12, 3, fpl);
  Write_PY_Line_Fixed("Pu = A Pu,phi", s.Pu, 12, 3, fpl);
}

void Raise_Runtime_Error_46(const Point_Values& v, const Cemented_Silt_Resistance& r, const Cemented_Silt_Curve& s) {
  Write_Message_Lines({"", "**** Runtime Error No. 46 ****", "",
                       "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                       "Solution: Check the input data for the cemented c-phi soil layers.", ""},
                      Message_Destination::Report_Only);
  Write_Value_Lines(v, r, s, 1, false);
  Write_Message_Lines({"**** Runtime Error No. 46 ****",
                       "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                       "Solution: Check the input data for the cemented c-phi soil layers."},
                      Message_Destination::Messages_Only);
  Set_Error_Status("RUN00010", 246);
}

void Write_Report_Block(const Point_Values& v, const Cemented_Silt_Resistance& r, const Cemented_Silt_Curve& s,
                        int32_t d) {
  const std::string_view len = fn_Unit_Length(), fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(Option_Flags.b_CyclicLoading ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                              : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_Value_Lines(v, r, s, d, true);
  switch (s.i_Type) {
    case 1:
      Write_PY_Line_Text("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_PY_Line_Fixed("Slope m from point m to point u", s.m, 12, 5);
      Write_PY_Line_Fixed("Parabola exponent n", s.n, 12, 5);
      Write_PY_Line_Fixed("S", s.S, 12, 5);
      Write_PY_Line_Fixed("yk", s.yk, 12, 5, len);
      Write_PY_Line_Fixed("Pk", s.Pk, 12, 3, fpl);
      break;
    case 2:
      Write_PY_Line_Text("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Line_Fixed("Ymu", s.Ymu, 12, 5, len);
      Write_PY_Line_Fixed("Pmu", s.Pmu, 12, 5, fpl);
      break;
    default:
      Write_PY_Line_Text("This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_PY_Line_Fixed("Yur", s.Yur, 12, 5, len);
      Write_PY_Line_Fixed("Pur", s.Pu, 12, 5, fpl);
      break;
  }
  Write_PY_Multiplier_Lines(v.pm, v.ym);
}

// The 17 deflections of a printed curve, before any stretch.
double Printed_Deflection(const Cemented_Silt_Curve& s, int32_t j) {
  switch (s.i_Type) {
    case 1:
      if (j == 1) return 0.0;
      if (j == 2) return s.yk;
      if (j <= 14) return s.yk + (j - 2) * (s.ym - s.yk) / 13.0;
      if (j == 15) return s.ym;
      if (j == 16) return s.yu;
      return 1.05 * s.yu;
    case 2:
      if (j <= 14) return (j - 1) * s.Ymu / 14.0;
      if (j == 15) return s.Ymu;
      if (j == 16) return s.yu;
      return 1.05 * s.yu;
    default: {
      // Without an initial slope (k X = 0) the curve is zero; its table then spans yu.
      const double Yur = std::isfinite(s.Yur) ? s.Yur : s.yu;
      if (j <= 16) return (j - 1) * Yur / 15.0;
      return 1.05 * Yur;
    }
  }
}

void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const Cemented_Silt_Curve& s) {
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Output_Curve_Record(k, d, fn_PY_Curve_Label(d, "Cemented silt"));
  const double stretch = fn_PY_Extension_Ratio(k, Printed_Deflection(s, 17));
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = Printed_Deflection(s, j) * stretch;
    const double yy = y * v.ym, pp = fn_Cemented_Silt_p(s, y) * v.pm;
    Write_PY_Curve_Point(j, yy, pp, "cemented c-phi");
  }
}

}  // namespace

// p-y criterion of cemented c-phi soil ("Cem Silt"), static or cyclic, on level or sloping ground.
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table, SoftClayJ.
// Writes: EsNode and, with soil movement, LatLoadNode (analysis mode); kLayerBottom (set to kLayerTop
//         when only the top value is given); PYDiameter, PYAvgUnitWeight, PYCohesion,
//         PYFrictionAngle, PYSubgradeModulus, PYInitialModulus; i_PY_Direction; in output mode the
//         report block, table and plot records of each curve.
// Raises: Input Data Errors 10, 11, 48; Runtime Errors 23 and 46 (status 246); the errors of the soil
//         values at depth.
void Compute_PY_Cemented_Silt(int32_t& i_Layer) {
  const int32_t L = i_Layer;
  const bool output = fn_PY_Output_Mode();
  const bool cyclic = Option_Flags.b_CyclicLoading;
  Soil_Layer_Table_Type& lt = Soil_Layer_Table;
  double F_prev = 1.0;
  For_Each_PY_Point([&](int32_t k, int32_t d) -> bool {
    Point_Values v;
    v.layer = L;
    v.z = fn_PY_Point_Depth(k);
    v.zg = v.z - Pile_Geometry.XGroundSurface;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[k]);
    if (fn_Run_Stopped()) return false;
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    if (!fn_PY_Multipliers(v.z, v.pm, v.ym)) return false;
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.z);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    v.gamma_z = fn_Unit_Weight_at_Depth_X(v.z);
    if (fn_Run_Stopped()) return false;
    v.c = fn_c(v.z);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYCohesion = v.c;
    if (v.c < 1e-10 && v.z > lt.XLayerTop[L]) {
      Raise_Input_Error_48(L, v.z, v.c);
      return false;
    }
    v.phi_deg = fn_Phi_at_Depth_X(v.z);
    if (fn_Run_Stopped()) return false;
    const double phi = v.phi_deg * Deg_To_Rad;
    PY_Work_Values.PYFrictionAngle = phi;
    if (phi < 1e-10) {
      Raise_Input_Error_10();
      return false;
    }

    if (lt.kLayerTop[L] > 0.0) {
      if (lt.kLayerBottom[L] == 0.0) lt.kLayerBottom[L] = lt.kLayerTop[L];
      v.k = fn_Layer_k_at_Depth_X(L, v.z);
    } else {
      v.k = fn_Cemented_Silt_Default_k(v.c, v.phi_deg, v.gamma_z, cyclic, Run_Options.IUNITS);
    }
    PY_Work_Values.PYSubgradeModulus = v.k;

    const double theta = Pile_Geometry.EffSlopeAngle;
    if (!fn_Cemented_Silt_Slope_Accepted(L, phi, theta, v.c)) return false;
    v.X = fn_Clay_Wedge_Depth(L, v.z, v.zg, 1e-8);
    const double kX = v.k * v.X;
    PY_Work_Values.PYInitialModulus = kX;

    Cemented_Silt_Inputs in;
    in.phi = phi;
    in.c = v.c;
    in.gamma = v.gamma;
    in.b = v.b;
    in.zg = v.zg;
    in.X = v.X;
    in.theta = theta;
    in.d = fn_PY_Direction_Sign(k, d);
    in.J = PY_Work_Values.SoftClayJ;
    in.b_Cyclic = cyclic;
    const Cemented_Silt_Resistance r = fn_Cemented_Silt_Resistance(in, F_prev);
    const Cemented_Silt_Curve s = fn_Cemented_Silt_Curve(r.Pu_phi, r.Pu_c, r.A, v.b, kX, v.zg);
    if (s.i_Type == 0) {
      Raise_Runtime_Error_46(v, r, s);
      return false;
    }
    if (output) {
      Write_Report_Block(v, r, s, d);
      Print_Curve(k, d, v, s);
      return true;
    }
    const double y = fn_PY_Relative_Deflection(k) / v.ym;
    const double Es = std::fabs(y) >= 1e-14 ? v.pm * fn_Cemented_Silt_p(s, y) / std::fabs(y) / v.ym : kX;
    if (Es < 0.0) Write_Message_Lines({"An error ocurred"}, Message_Destination::Messages_Only);
    Node_Arrays.EsNode[k] = Es;
    Set_PY_Soil_Movement_Load(k);
    return true;
  });
}

}  // namespace tavri
