// Soft clay with a J factor from the soil profile: Matlock's static and cyclic p-y curves.
//
// The ultimate resistance per unit length is min(Np, 9) c b with Np = 3 + gamma z / c + J z / b;
// the curve is the cube-root law 0.5 pu (y/y50)^(1/3). Static loading reaches pu at 8 y50. Cyclic
// loading holds 0.72 pu beyond 3 y50 below the transition depth x_r and falls linearly to a reduced
// value by 15 y50 above it.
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

double fn_Soft_Clay_Default_E50(double c, int32_t iunits) {
  // Bounds 500, 1000 and 4000 psf; 1000 to 2000 psf and 2000 to 4000 psf share 0.005.
  double b1, b2, b4;
  if (iunits == i_Units_USCS) {
    b1 = 3.4722222222222223, b2 = 6.944444444444445, b4 = 27.77777777777778;
  } else if (iunits == i_Units_SI) {
    b1 = 23.94012949016667, b2 = 47.88025898033334, b4 = 191.52103592133335;
  } else {
    return -1.0;
  }
  if (std::isnan(c)) return -1.0;
  if (c < b1) return 0.02;
  if (c < b2) return 0.01;
  if (c < b4) return 0.005;
  return 0.004;
}

namespace {

// The up-slope and down-slope wedge factors of a ground slope |theta|. The p-y pass asks for them at
// every node of every iteration with the one slope of the run, so the last slope's pair is kept.
struct Slope_Wedge_Factors {
  double t = -1.0, up = 0.0, down = 0.0;
};

const Slope_Wedge_Factors& Wedge_Factors_Of_Slope(double t) {
  static Slope_Wedge_Factors last;
  if (!(last.t == t)) {
    last.t = t;
    last.up = 1.0 / (1.0 + std::tan(t));
    last.down = 0.70710678119 * std::cos(t) / std::cos(t + 0.7853981633974483);
  }
  return last;
}

}  // namespace

double fn_Soft_Clay_Slope_Factor(double s, double theta) {
  if (!(s > 1e-20) && !(s < -1e-20)) return 1.0;
  const Slope_Wedge_Factors& f = Wedge_Factors_Of_Slope(std::fabs(theta));
  const double positive_y = theta > 1e-20 ? f.up : f.down;
  const double negative_y = theta > 1e-20 ? f.down : f.up;
  return s > 1e-20 ? positive_y : negative_y;
}

double fn_Clay_Wedge_pu(double c, double gamma, double b, double z, double J, double factor) {
  const double Np = 3.0 + gamma * z / c + J * z / b;
  if (std::isfinite(Np)) return Np * factor * c * b;
  // A strength of zero (or too small for the ratio gamma z / c): the same sum term by term.
  return (3.0 * c * b + gamma * z * b + J * z * c) * factor;
}

Soft_Clay_Curve fn_Soft_Clay_Curve(double c, double gamma, double b, double z, double eps50, double J, double factor,
                                   bool b_Cyclic) {
  Soft_Clay_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.z = z;
  s.y50 = 2.5 * eps50 * b;
  s.x_r = std::max(2.5 * b, 6.0 * c * b / (c * J + b * gamma));
  // The cap 9 acts after the sloping-ground factor; a wedge that is not a number takes the cap.
  s.pu = std::min(9.0 * c * b, fn_Clay_Wedge_pu(c, gamma, b, z, J, factor));
  s.pc = 0.7211247851537042 * s.pu;
  s.pr = std::min(s.pc, s.pc * z / s.x_r);
  // Secant cap at the small-deflection limit. pu and y50 are already in the run's units, so the cap
  // is the same physical stiffness in both unit systems (no force-per-length conversion applies).
  s.Es_lim = 0.010772173450159421 * s.pu / (3e-5 * s.y50);
  return s;
}

double fn_Soft_Clay_p(const Soft_Clay_Curve& s, double y) {
  const double y50 = s.y50;
  if (y < 1e-5 * y50) return y * s.Es_lim;
  if (y <= 3.0 * y50) return 0.5 * s.pu * std::cbrt(y / y50);
  if (!s.b_Cyclic) return y <= 8.0 * y50 ? 0.5 * s.pu * std::cbrt(y / y50) : s.pu;
  if (s.z >= s.x_r) return s.pc;
  if (y <= 15.0 * y50) return s.pc + (y - 3.0 * y50) * (s.pr - s.pc) / (12.0 * y50);
  return s.pr;
}

Soft_Clay_Curve fn_Soft_Clay_Point_Curve(Soft_Clay_Point& v, int32_t i, int32_t d) {
  const double theta = Pile_Geometry.EffSlopeAngle;
  v.f_pos = fn_Soft_Clay_Slope_Factor(1.0, theta);
  v.f_neg = fn_Soft_Clay_Slope_Factor(-1.0, theta);
  v.factor = fn_Soft_Clay_Slope_Factor(fn_PY_Direction_Sign(i, d), theta);
  return fn_Soft_Clay_Curve(v.c, v.gamma, v.b, v.z, v.eps50, v.J, std::fabs(theta) > 1e-20 ? v.factor : 1.0,
                            Option_Flags.b_CyclicLoading);
}

double fn_Soft_Clay_Flat_Ground_pu(const Soft_Clay_Point& v) {
  return fn_Clay_Wedge_pu(v.c, v.gamma, v.b, v.z, v.J, 1.0);
}

void Record_Soft_Clay_Strength_Warnings(double c, int32_t iunits) {
  if (iunits == i_Units_USCS && c > 8.680555555555555) Add_Warning(-3041);
  if (iunits == i_Units_SI && c > 59.850323725416665) Add_Warning(-3042);
}

double fn_Soft_Clay_Secant_Modulus(const Soft_Clay_Curve& s, double rel, double pm, double ym, bool& b_Limit) {
  const double y = rel / ym;
  b_Limit = !(y >= 1e-5 * s.y50);  // a non-number y takes the limit branch
  if (!b_Limit) return pm * fn_Soft_Clay_p(s, y) / rel;
  return ym > 1.0 ? s.Es_lim / ym : s.Es_lim;
}

namespace {

using Point_Values = Soft_Clay_Point;

void Raise_Zero_Strength_Error() {
  const auto lines = {std::string_view("**** Input Data Error No. 71 ****"), std::string_view(""),
                      std::string_view("An error was detected that is related to an incompatibility between the input "),
                      std::string_view("data defining soil layering and soil shear strength values when computing a "),
                      std::string_view("p-y curve using the API soft clay criteria."),
                      std::string_view("Problem:  A negative or zero value of cohesion was input for a soft clay with J."),
                      std::string_view("Solution: Please compare the depth values for soil layering and soil shear "),
                      std::string_view("          strength values and revise the input data."), std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00071", 171);
}

// Non-number soil modulus: Runtime Error 35 (small-deflection limit) or 36 (curve), report only.
void Raise_Not_A_Number(bool b_Limit, int32_t node) {
  std::string line = b_Limit ? "The default value of soil modulus computed in API soft clay is not-a-number for node number "
                             : "The computed value of soil modulus computed in API soft clay is not-a-number for node number ";
  line += fn_Int_Text(node);
  Write_Message_Lines({b_Limit ? "**** Runtime Error No. 35 ****" : "**** Runtime Error No 36. ****", "", line, "",
                       "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
                      Message_Destination::Report_Only);
  Run_Status.ErrorStatus = b_Limit ? 235 : 236;
}

void Write_Report_Block(const Point_Values& v, const Soft_Clay_Curve& s, int32_t d) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(Run_Options.NumCycles < 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading"
                                             : "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.x, v.x_g, fn_Unit_Depth());
  Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", v.z / L, 12, 3, fn_Unit_Depth());
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  if (us) {
    Write_PY_Line_Fixed("Pile diameter", v.b, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Average effective unit weight", v.gamma * 1728.0, 12, 5, fn_Unit_Unit_Weight());
    Write_PY_Line_Fixed("Undrained cohesion", v.c * 144.0, 12, 3, fn_Unit_Soil_Stress());
  } else {
    Write_PY_Line_Fixed("Pile diameter", v.b * 1000.0, 12, 3, fn_Unit_Dimension());
    Write_PY_Line_Fixed("Average effective unit weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
    Write_PY_Line_Fixed("Undrained cohesion", v.c, 12, 3, fn_Unit_Stress());
  }
  Write_PY_Line_Fixed("Epsilon_50", v.eps50, 12, 3);
  Write_PY_Line_Fixed("J parameter", v.J, 12, 3);
  Write_PY_Line_Fixed("pu_s", fn_Soft_Clay_Flat_Ground_pu(v), 12, 3, fpl);
  Write_PY_Line_Fixed("pu_d", 9.0 * v.c * v.b, 12, 3, fpl);
  Write_PY_Line_Fixed("y_50", s.y50, 12, 5, fn_Unit_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym, 3);
  if (Run_Options.NumCycles >= 2.0)
    Write_PY_Line_Integer("Number of cycles of loading", static_cast<long long>(Run_Options.NumCycles), 12);
}

void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const Soft_Clay_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool two = fn_PY_Two_Directions();
  std::string label = "Line 7:  ";
  if (two) {
    label += d == 1 ? "(+) " : "(-) ";
    label += us ? "API soft clay p-y curve depth (in), no. p-y points on curve no. "
                : "API soft clay p-y curve depth (m), no. p-y points on curve no. ";
  } else {
    label += us ? "API soft clay p-y curve depth (in), no. points on p-y curve no. "
                : "API soft clay p-y curve depth (m), no. points on p-y curve no. ";
  }
  Plot_PY_Output_Curve_Record(k, d, label);
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Slope_Factor_Lines(v.f_pos, v.f_neg, v.factor);
  Write_PY_Line_Fixed("pu_static", s.pu, 12, 3, fpl);
  if (Run_Options.NumCycles >= 2.0) Write_PY_Line_Fixed("pu_cyclic", s.pc, 12, 3, fpl);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  static constexpr double Cyclic_Ratios[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                               1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  const double y_last = s.b_Cyclic ? 16.0 * s.y50 : 8.5 * s.y50;
  const double stretch = fn_PY_Extension_Ratio(k, y_last);
  for (int32_t j = 1; j <= 17; ++j) {
    double y;
    if (s.b_Cyclic) {
      y = Cyclic_Ratios[j - 1] * s.y50;
    } else {
      const double r = (j - 1) / 15.0;
      y = j <= 16 ? 8.0 * s.y50 * r * r * r : 8.5 * s.y50;
    }
    y *= stretch;
    const double p = fn_Soft_Clay_p(s, y);
    Write_PY_Curve_Point(j, v.ym * y, v.pm * p, "API soft clay");
  }
}

}  // namespace

// p-y criterion of soft clay with a J factor from the soil profile ("SoftClyJ").
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, LatLoadNode (soil movement), PY_Work_Values, i_PY_Direction; in output mode the
//         report block, slope lines, table and plot records of each curve.
// Raises: Input Data Error 71; status 238 (no default eps50); Runtime Errors 35, 36 (status 235,
//         236); warnings 3041, 3042; the errors of the soil values at depth.
void Compute_PY_Soft_Clay_J(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer;
  const bool output = fn_PY_Output_Mode();
  const int32_t iunits = Run_Options.IUNITS;
  For_Each_PY_Point([&](int32_t i, int32_t d) -> bool {
    Point_Values v;
    v.layer = a;
    v.x = fn_PY_Point_Depth(i);
    v.x_g = v.x - Pile_Geometry.XGroundSurface;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    if (fn_Run_Stopped()) return false;
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.c = fn_c(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYCohesion = v.c;
    const bool at_interface = Soil_Strength_State.b_AtNode;
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    v.J = fn_J_at_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYJFactor = v.J;
    if (!fn_PY_Multipliers(v.x, v.pm, v.ym)) return false;
    if (!at_interface) Record_Soft_Clay_Strength_Warnings(v.c, iunits);
    if (i > top && v.c < 1e-10) {
      Raise_Zero_Strength_Error();
      return false;
    }
    v.eps50 = fn_E50_at_Depth_X(v.x);
    if (v.eps50 <= 0.0) {
      v.eps50 = fn_Soft_Clay_Default_E50(v.c, iunits);
      if (v.eps50 < 0.0) {
        Run_Status.ErrorStatus = 238;
        return false;
      }
    }
    v.z = fn_Clay_Wedge_Depth(a, v.x, v.x_g, iunits == i_Units_SI ? 2.54e-10 : 1e-8);

    const Soft_Clay_Curve s = fn_Soft_Clay_Point_Curve(v, i, d);
    if (output) {
      Write_Report_Block(v, s, d);
      Print_Curve(i, d, v, s);
      return true;
    }
    const double rel = fn_PY_Relative_Deflection(i);
    bool b_Limit = false;
    Node_Arrays.EsNode[i] = fn_Soft_Clay_Secant_Modulus(s, rel, v.pm, v.ym, b_Limit);
    if (std::isnan(Node_Arrays.EsNode[i])) {
      Raise_Not_A_Number(b_Limit, i);
      return false;
    }
    Set_PY_Soil_Movement_Load(i);
    return true;
  });
}

}  // namespace tavri
