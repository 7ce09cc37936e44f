// Stiff clay below free water: static and cyclic p-y curves after Reese, Cox and Koop.
//
// The ultimate resistance is the smaller of a wedge value (2 ca b + gamma b z + 2.83 ca z, with the
// average strength ca above the depth) and a flow-around value 11 c b. The static curve is a square
// root parabola softened beyond As y50 and falling linearly to a residual; the cyclic curve is a
// 2.5-power lens around 0.45 yp that decays to its own residual. Both are bounded by the initial
// line k x_g y.
#include <algorithm>
#include <cmath>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/input_curves.h"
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

namespace {

// Strength bounds 1000, 2000 and 4000 psf in psi.
constexpr double Bounds_USCS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};

// SI values of the strength rows, default moduli and warning limits for stiff clay with free
// water. The dry criterion passes its own table of the same type, so the shared helpers below
// serve both criteria.
constexpr Stiff_Clay_SI_Values Water_SI = {
    .Row_Bounds = {47.88025898033334, 95.76051796066668, 191.52103592133335},
    .k_Static = {67861.775, 135723.55, 271447.1, 542894.2},
    .k_Cyclic = {27144.71, 54289.42, 108578.84, 217157.68},
    .Warn_Low = 23.940129,
    .Warn_High = 383.04206667,
};

}  // namespace

// Picks a strength row from 0 to 3 by comparing c with three ascending bounds: the fixed psi
// bounds in USCS, or the table's bounds in SI. Any other unit code, or a NaN strength, returns -1,
// and callers then keep their given value. Example: USCS c = 10 is at least 6.94 and below 13.89,
// so the row is 1.
int fn_Stiff_Clay_Strength_Row(double c, int32_t iunits, const Stiff_Clay_SI_Values& si) {
  const double* bounds = iunits == i_Units_USCS ? Bounds_USCS : iunits == i_Units_SI ? si.Row_Bounds : nullptr;
  if (!bounds || std::isnan(c)) return -1;
  if (c < bounds[0]) return 0;
  if (c < bounds[1]) return 1;
  if (c < bounds[2]) return 2;
  return 3;
}

// Default epsilon-50 by strength row, with stiffer rows giving smaller strains; row 1 gives 0.007.
// When no row is found, e50_given comes back unchanged, so a non-positive input can survive.
double fn_Stiff_Clay_Default_E50(double c, int32_t iunits, const Stiff_Clay_SI_Values& si, double e50_given) {
  static constexpr double E50[4] = {0.011, 0.007, 0.005, 0.004};
  const int row = fn_Stiff_Clay_Strength_Row(c, iunits, si);
  return row < 0 ? e50_given : E50[row];
}

// Default subgrade modulus by strength row. USCS reads the built-in columns, and SI reads the
// table's static or cyclic column. In every shown row the cyclic value is below the static one.
// Example: USCS, cyclic, row 2 gives 400.
double fn_Stiff_Clay_Default_k(double c, bool b_Cyclic, int32_t iunits, const Stiff_Clay_SI_Values& si,
                               double k_given) {
  static constexpr double Static_USCS[4] = {250.0, 500.0, 1000.0, 2000.0};
  static constexpr double Cyclic_USCS[4] = {100.0, 200.0, 400.0, 800.0};
  const int row = fn_Stiff_Clay_Strength_Row(c, iunits, si);
  if (row < 0) return k_given;
  if (iunits == i_Units_USCS) return b_Cyclic ? Cyclic_USCS[row] : Static_USCS[row];
  return b_Cyclic ? si.k_Cyclic[row] : si.k_Static[row];
}

// The USCS limits add first_warning when c is low and first_warning + 1 when it is high. The SI
// limits use the next two codes. Codes are passed negated, and other unit codes add nothing. With
// 3051 this gives 3051/3052 in USCS and 3053/3054 in SI.
void Record_Stiff_Clay_Strength_Warnings(double c, int32_t iunits, const Stiff_Clay_SI_Values& si,
                                         int32_t first_warning) {
  if (iunits == i_Units_USCS) {
    if (c < 3.4722222222222223) Add_Warning(-first_warning);
    if (c > 55.55555555555556) Add_Warning(-(first_warning + 1));
  } else if (iunits == i_Units_SI) {
    if (c < si.Warn_Low) Add_Warning(-(first_warning + 2));
    if (c > si.Warn_High) Add_Warning(-(first_warning + 3));
  }
}

// Static coefficient As is a cubic in r = z/b, capped at 0.6, and set to 0.6 outside the fit when
// r > 3.3. r = 0 gives 0.2345, and r = 1 gives about 0.4587.
double fn_As_Stiff_Clay_Static(double r) {
  if (r > 3.3) return 0.6;
  return std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}

// Cyclic coefficient Ac has the same form, capped at 0.3 and set to 0.3 beyond r = 1.5. r = 1
// gives 0.2 + 0.1533 - 0.075 + 0.0117 = 0.29.
double fn_Ac_Stiff_Clay_Cyclic(double r) {
  if (r > 1.5) return 0.3;
  return std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

// Binds the shared defaults to the with-water table; the dry criterion has its own wrappers and
// table.
double fn_Stiff_Clay_Water_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given) {
  return fn_Stiff_Clay_Default_k(c, b_Cyclic, iunits, Water_SI, k_given);
}

double fn_Stiff_Clay_Water_Default_E50(double c, int32_t iunits, double e50_given) {
  return fn_Stiff_Clay_Default_E50(c, iunits, Water_SI, e50_given);
}

// Scales the wedge resistance on sloping ground. Example with |theta| = 10 degrees: matching signs
// give 1 / (1 + 0.1763) = 0.850, and opposite signs give 0.7071 × 0.9848 / 0.5736 = 1.214.
double fn_Stiff_Clay_Slope_Factor(double s, double theta, double sqrt_half) {
  const double t = std::fabs(theta);
  // A deflection of the same sign as the slope moves the wedge down-slope (smaller wedge); a sign
  // within 1e-20 of zero counts as negative.
  const bool positive_s = s > 1e-20;
  const bool positive_theta = theta > 1e-20;
  if (positive_s == positive_theta) return 1.0 / (1.0 + std::tan(t));
  // The added angle is pi/4. At t = 0 both branches give 1, so the factor has no jump at level
  // ground.
  return sqrt_half * std::cos(t) / std::cos(t + 0.7853981633974483);
}

// Gathers everything the curve needs at one depth, and only the wedge value carries the slope
// factor. Example with b = 24, z = 48, ca = c = 10, gamma = 0.04 and factor 1: pct = 480 + 46.08 +
// 1358.4 = 1884.48 and pcd = 2640, so pc = 1884.48 and the wedge governs.
Stiff_Clay_Water_Curve fn_Stiff_Clay_Water_Curve(double c, double ca, double gamma, double b, double z, double x_g,
                                                 double eps50, double k, double factor, bool b_Cyclic) {
  Stiff_Clay_Water_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.y50 = eps50 * b;
  s.As = fn_As_Stiff_Clay_Static(z / b);
  s.Ac = fn_Ac_Stiff_Clay_Cyclic(z / b);
  s.pct = (2.0 * ca * b + gamma * b * z + 2.83 * ca * z) * factor;
  s.pcd = 11.0 * c * b;
  s.pc = std::min(s.pct, s.pcd);
  // At the ground surface x_g is 0, so the initial line caps every p at 0 there.
  s.Es_i = k * x_g;
  // yp sets the scale of the cyclic curve: its peak sits at 0.45 yp and its breaks at 0.6 yp and
  // 1.8 yp.
  s.yp = 4.1 * s.As * s.y50;
  return s;
}

// Each residual equals the linear branch before it at that branch's end: 18 As y50 when static,
// giving -0.0625 × 12 As = -0.75 As, and 1.8 yp when cyclic, giving -0.085 × 1.2 = -0.102. The
// curve is therefore continuous where it levels off.
double fn_Stiff_Clay_Water_Residual(const Stiff_Clay_Water_Curve& s) {
  if (s.b_Cyclic) return 0.936 * s.Ac * s.pc - 0.102 * s.pc * s.yp / s.y50;
  return 0.5 * s.pc * std::sqrt(6.0 * s.As) - 0.411 * s.pc - 0.75 * s.As * s.pc;
}

double fn_Stiff_Clay_Water_p(const Stiff_Clay_Water_Curve& s, double y) {
  const double pc = s.pc, y50 = s.y50;
  double p;
  if (!s.b_Cyclic) {
    const double ya = s.As * y50;
    if (y <= ya) {
      p = 0.5 * pc * std::sqrt(y / y50);
    } else if (y <= 6.0 * ya) {
      // The subtracted term is 0 at y = ya, so this branch meets the square-root branch.
      p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1.0, 1.25);
    } else if (y <= 18.0 * ya) {
      // This branch joins the previous one at 6 ya because 0.055 × 5^1.25 ≈ 0.411. It then falls
      // by 0.0625 pc per y50.
      p = 0.5 * pc * std::sqrt(6.0 * s.As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
    } else {
      p = fn_Stiff_Clay_Water_Residual(s);
    }
  } else {
    const double yp = s.yp;
    if (y <= 0.6 * yp) {
      // The lens is 0 at y = 0 and peaks at Ac pc at 0.45 yp. At 0.6 yp the power term is
      // (1/3)^2.5 ≈ 0.064, giving 0.936 Ac pc, which the next branch starts from.
      p = s.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      p = 0.936 * s.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      p = fn_Stiff_Clay_Water_Residual(s);
    }
  }
  // The initial line bounds every branch, including the residual.
  return std::min(p, s.Es_i * y);
}

namespace {

// Reports zero cohesion as Input Data Error 14 and sets the error status. The caller then returns
// false to end the point loop.
void Raise_Zero_Strength_Error() {
  Write_Message_Lines({"**** Input Data Error No. 14 ****", "",
                       "An error was detected in the input data used to compute p-y curves in ",
                       "stiff clay with free water.", "", "Problem:  A zero was input for the cohesion of a stiff clay. ",
                       "", "Solution:  Check and compare the values of shear strength and revise the ",
                       "input so that the strength values are correct for the soil type specified.", ""});
  Set_Error_Status("INP00014", 114);
}

// Subgrade modulus at depth x: the layer's top and bottom values (a bottom value of 0 or less takes
// the top value, also in the layer table), or the default by strength when the top value is 0 or less.
double Layer_Subgrade_Modulus(int32_t a, double x, double c) {
  const double k_top = Soil_Layer_Table.kLayerTop[a];
  double k = fn_PY_Layer_k_Interpolated(a, x);
  // The interpolated value is passed as the given k, so it is kept only when no strength row can
  // be chosen.
  if (k_top <= 0.0) k = fn_Stiff_Clay_Water_Default_k(c, Option_Flags.b_CyclicLoading, Run_Options.IUNITS, k);
  return k;
}

// Inputs of one node and direction, shared by the report block and the printed curve. The
// multipliers and slope factor start at 1, meaning no scaling.
struct Point_Values {
  int32_t layer = 0;
  double x = 0, x_g = 0, z = 0, b = 0, c = 0, ca = 0, gamma = 0, k = 0, eps50 = 0, pm = 1, ym = 1, factor = 1;
};

// The USCS lines divide depths by 12 and multiply stresses by 144 and unit weights by 1728 to
// print per-foot units.
void Write_Report_Block(const Point_Values& v, const Stiff_Clay_Water_Curve& s, int32_t d) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool cyc = s.b_Cyclic;
  const double L = us ? 12.0 : 1.0;
  const std::string_view depth_unit = us ? fn_Unit_Depth() : fn_Unit_Length();
  Write_PY_Title(cyc ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.x, v.x_g, fn_Unit_Length());
  Write_PY_Line_Fixed(cyc ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", v.z / L, 12, 3,
                      depth_unit);
  Write_PY_Pile_Diameter_Line(v.b);
  const std::string_view c_label = cyc ? "c (at curve depth)" : "Undrained cohesion at curve depth";
  const std::string_view ca_label = "Average cohesion between ground surface and depth";
  if (us) {
    Write_PY_Line_Fixed(c_label, v.c * 144.0, 12, 3, fn_Unit_Soil_Stress());
    Write_PY_Line_Fixed(ca_label, v.ca * 144.0, 12, 5, fn_Unit_Soil_Stress());
    Write_PY_Line_Fixed("Average Eff. Unit Weight", v.gamma * 1728.0, 12, 3, fn_Unit_Unit_Weight());
  } else {
    Write_PY_Line_Fixed(c_label, v.c, 12, 3, fn_Unit_Stress());
    Write_PY_Line_Fixed(ca_label, v.ca, 12, cyc ? 3 : 5, fn_Unit_Stress());
    Write_PY_Line_Fixed("Average Eff. Unit Weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  }
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  Write_PY_Line_Fixed("k", v.k, 12, 3, fn_Unit_Subgrade_Modulus());
  Write_PY_Line_Fixed("Epsilon50", v.eps50, 12, 5);
  Write_PY_Line_Fixed("y50", s.y50, 12, 3, fn_Unit_Length());
  Write_PY_Line_Fixed("As", s.As, 12, cyc ? 3 : 5);
  Write_PY_Line_Fixed(cyc ? "Ac" : "Ac (not used)", s.Ac, 12, 5);
  Write_PY_Line_Fixed("pct", s.pct, 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Line_Fixed("pcd", s.pcd, 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Line_Fixed("pc", s.pc, 12, 3, fn_Unit_Force_Per_Length());
  // The line labelled pu prints the residual resistance, not pc.
  Write_PY_Line_Fixed("pu", fn_Stiff_Clay_Water_Residual(s), 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Fixed("Sloping Ground Factor", v.factor, 12, 3);
  if (cyc)
    Write_PY_Line_Integer("Number of Cycles of Loading", static_cast<long long>(Run_Options.NumCycles), 12, "cycles");
}

// The printed curve of output point k: 17 points, static ones stretched to the largest deflection
// when asked, cyclic ones never.
void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const Stiff_Clay_Water_Curve& s) {
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Output_Curve_Record(k, d, fn_PY_Curve_Label(d, "Stiff clay with free water"));
  // Static ratios are multiples of As y50 and include the breaks at 1, 6 and 18, plus 19. Cyclic
  // ratios are multiples of yp and include 0.45, 0.6 and 1.8, plus 1.9.
  static constexpr double Static_Ratios[17] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0,
                                               4.5, 5.0, 5.5, 6.0, 10.0, 14.0, 18.0, 19.0};
  static constexpr double Cyclic_Ratios[17] = {0.0,  0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40,
                                               0.45, 0.50, 0.55, 0.60, 1.0,  1.4,  1.8,  1.9};
  if (!s.b_Cyclic) {
    const double ya = s.As * s.y50;
    // Every static deflection is multiplied by the ratio found for point k from the last
    // deflection, 19 As y50.
    const double stretch = fn_PY_Extension_Ratio(k, 19.0 * ya);
    for (int32_t j = 1; j <= 17; ++j) {
      const double y = Static_Ratios[j - 1] * ya * stretch;
      const double p = fn_Stiff_Clay_Water_p(s, y);
      Write_PY_Curve_Point(j, v.ym * y, v.pm * p, "static stiff clay w/free water");
    }
  } else {
    for (int32_t j = 1; j <= 17; ++j) {
      const double y = Cyclic_Ratios[j - 1] * s.yp;
      const double p = fn_Stiff_Clay_Water_p(s, y);
      // Cyclic points are written field by field, with a separate plot record, and are not
      // stretched.
      Write_Blanks(3);
      Write_Real_Value(v.ym * y, 12);
      Write_Blanks(5);
      Write_Real_Value(v.pm * p, 12);
      Write_Blank_Line();
      Plot_PY_Point_Record(j, v.ym * y, v.pm * p, "cyclic stiff clay w/free water", Run_Options.IUNITS);
    }
  }
}

}  // namespace

// p-y criterion of stiff clay below free water ("StfClyBW"), for every node (or output point) of
// layer i_Layer and every direction.
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//        Run_Options (IUNITS, NumCycles), Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, LatLoadNode (soil movement), kLayerBottom (when given as 0), PY_Work_Values,
//         i_PY_Direction; in output mode the report block, table and plot records of each curve.
// Raises: Input Data Error 14; warnings 3051-3054; the errors of the soil values at depth.
void Compute_PY_Stiff_Clay_With_Water(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer;
  const bool output = fn_PY_Output_Mode();
  const int32_t iunits = Run_Options.IUNITS;
  // For layers after the first, ca averages the previous visited point's c with this one, so c = 8
  // then 12 gives 10. The first visit uses its own c, and c_prev carries across directions in
  // visit order.
  bool first_pass = true;
  double c_prev = 0.0;
  For_Each_PY_Point([&](int32_t i, int32_t d) -> bool {
    Point_Values v;
    v.layer = a;
    v.x = fn_PY_Point_Depth(i);
    v.x_g = v.x - Pile_Geometry.XGroundSurface;
    if (!fn_PY_Multipliers(v.x, v.pm, v.ym)) return false;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.c = fn_c(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYCohesion = v.c;
    // Zero cohesion is accepted at the layer's top node but stops the run at any deeper node.
    if (i > top && v.c < 1e-10) {
      Raise_Zero_Strength_Error();
      return false;
    }
    if (!Soil_Strength_State.b_AtNode) Record_Stiff_Clay_Strength_Warnings(v.c, iunits, Water_SI, 3051);
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    // Only layer 1 takes the average cohesion from the ground surface down to x.
    if (a == 1) {
      v.ca = fn_Avg_c_to_Depth_X(v.x);
      if (fn_Run_Stopped()) return false;
    } else {
      v.ca = first_pass ? v.c : 0.5 * (c_prev + v.c);
    }
    c_prev = v.c;
    first_pass = false;
    PY_Work_Values.PYAvgCohesion = v.ca;
    v.k = Layer_Subgrade_Modulus(a, v.x, v.c);
    v.eps50 = fn_E50_at_Depth_X(v.x);
    // A non-positive epsilon-50 is replaced by the strength-row default.
    if (v.eps50 <= 0.0) v.eps50 = fn_Stiff_Clay_Water_Default_E50(v.c, iunits, v.eps50);
    v.z = fn_Clay_Wedge_Depth(a, v.x, v.x_g, 1e-8);

    const double theta = Pile_Geometry.EffSlopeAngle;
    // Level ground skips the slope factor and keeps 1.
    v.factor = std::fabs(theta) > 1e-20
                   ? fn_Stiff_Clay_Slope_Factor(fn_PY_Direction_Sign(i, d), theta, 0.7071067811865476)
                   : 1.0;
    const Stiff_Clay_Water_Curve s = fn_Stiff_Clay_Water_Curve(v.c, v.ca, v.gamma, v.b, v.z, v.x_g, v.eps50, v.k,
                                                               v.factor, Option_Flags.b_CyclicLoading);
    if (output) {
      Write_Report_Block(v, s, d);
      Print_Curve(i, d, v, s);
      return true;
    }
    const double rel = fn_PY_Relative_Deflection(i);
    const double y = rel / v.ym;
    // A near-zero deflection would make the secant divide by about zero, so the initial slope is
    // used instead.
    if (y < 1e-14) {
      Node_Arrays.EsNode[i] = s.Es_i;
    } else {
      // Secant modulus p/y with both multipliers applied: pm = ym = 1, y = 0.1 and p = 50 give
      // 500.
      Node_Arrays.EsNode[i] = v.pm * fn_Stiff_Clay_Water_p(s, y) / (v.ym * y);
      if (!s.b_Cyclic && std::isnan(Node_Arrays.EsNode[i]))
        Sink_Write_Line(Runtime_Message_File, "Not-a-Number error in stiff clay with water at line 502");
    }
    // Runs after the modulus at node i is set, in analysis mode only; output mode has already
    // returned.
    Set_PY_Soil_Movement_Load(i);
    return true;
  });
}

}  // namespace tavri
