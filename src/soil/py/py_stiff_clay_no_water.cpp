// Stiff clay above the water table: static and cyclic p-y curves after Welch and Reese, and the
// variant whose curve is bounded by the initial line k x_g y of a given (or default) subgrade modulus.
//
// The ultimate resistance is the smaller of the wedge value 3 c b + gamma b z + 0.5 c z and the
// flow-around value 9 c b. The curve is the quarter-power law 0.5 pu (y/y50)^0.25, which reaches pu
// at 16 y50; cyclic loading stretches the deflection by 1 + 0.6 log10 N.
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

namespace {

constexpr Stiff_Clay_SI_Values Dry_SI = {
    .Row_Bounds = {47.88025694, 95.76051388, 191.5210278},
    .k_Static = {67861.8, 135723.6, 271447.2, 542894.4},
    .k_Cyclic = {27144.71, 54289.4, 108578.9, 217157.7},
    .Warn_Low = 23.94,
    .Warn_High = 383.04,
};

}  // namespace

double fn_Stiff_Clay_Dry_Default_E50(double c, int32_t iunits, double e50_given) {
  return fn_Stiff_Clay_Default_E50(c, iunits, Dry_SI, e50_given);
}

double fn_Stiff_Clay_Dry_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given) {
  return fn_Stiff_Clay_Default_k(c, b_Cyclic, iunits, Dry_SI, k_given);
}

Stiff_Clay_Dry_Curve fn_Stiff_Clay_Dry_Curve(double c, double gamma, double b, double z, double eps50, double factor,
                                             bool b_Cyclic, double N) {
  Stiff_Clay_Dry_Curve s;
  s.b_Cyclic = b_Cyclic;
  s.y50 = 2.5 * eps50 * b;
  s.pct = fn_Clay_Wedge_pu(c, gamma, b, z, 0.5, factor);
  s.pcd = 9.0 * c * b;
  s.pu = std::min(s.pct, s.pcd);
  s.log_N = b_Cyclic ? std::log10(N) : 0.0;
  return s;
}

double fn_Stiff_Clay_Dry_Y_Last(double y50, double N) { return y50 * (16.0 + 9.6 * std::log10(N)); }

double fn_Stiff_Clay_Dry_p(const Stiff_Clay_Dry_Curve& s, double y) {
  double p;
  if (!s.b_Cyclic) {
    p = y > 16.0 * s.y50 ? s.pu : 0.5 * s.pu * std::pow(y / s.y50, 0.25);
    // Beyond 16 y50 the resistance is pu without the initial line.
    if (y > 16.0 * s.y50) return p;
  } else {
    p = std::min(s.pu, 0.5 * s.pu * std::pow(y / (s.y50 * (1.0 + 0.6 * s.log_N)), 0.25));
  }
  if (s.b_Initial_Line) p = std::min(p, s.Es_i * y);
  return p;
}

namespace {

struct Point_Values {
  int32_t layer = 0;
  double x = 0, x_g = 0, z = 0, b = 0, c = 0, gamma = 0, eps50 = 0, k = 0, pm = 1, ym = 1, factor = 1;
};

void Raise_Zero_Strength_Error(bool b_With_k) {
  if (b_With_k) {
    const auto lines = {std::string_view("**** Input Data Error No. 13 ****"), std::string_view(""),
                        std::string_view("An error was detected in the input data."),
                        std::string_view("Problem:  Zero was input for cohesion of stiff clay without free water."),
                        std::string_view(""),
                        std::string_view("Solution:  Please check the values of soil shear strength and revise "),
                        std::string_view("the input data."), std::string_view("")};
    Write_Message_Lines(lines, Message_Destination::Messages_Only);
    Write_Message_Lines(lines, Message_Destination::Report_Only);
  } else {
    Write_Message_Lines({"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                         "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                         "Solution: Please check the values of soil shear strength and revise the input data.", ""});
  }
  Set_Error_Status("INP00013", 113);
}

// Subgrade modulus of the variant with k: the layer's values as for stiff clay with free water (a
// bottom value of 0 or less takes the top value, also in the layer table), the default by strength
// when the top value is not positive.
double Layer_Subgrade_Modulus(int32_t a, double x, double c) {
  const double k_top = Soil_Layer_Table.kLayerTop[a];
  double k = fn_PY_Layer_k_Interpolated(a, x);
  // A negative modulus would turn the initial line into a negative soil resistance: it asks for the
  // default like a zero one.
  if (k_top <= 0.0) k = fn_Stiff_Clay_Dry_Default_k(c, Option_Flags.b_CyclicLoading, Run_Options.IUNITS, 0.0);
  return k;
}

void Write_Block_No_Water(const Point_Values& v, const Stiff_Clay_Dry_Curve& s, int32_t d) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(s.b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Line_Fixed("Depth of p-y curve below pile head", v.x / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed("Depth of p-y curve below ground surface", v.x_g / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed(fn_PY_Layer_Top_Label(v.layer).replace(0, 21, "Depth of top of layer"),
                      Soil_Layer_Table.XLayerTop[v.layer] / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", (s.pu == s.pcd ? v.x_g : v.z) / L, 12, 3,
                      fn_Unit_Depth());
  Write_PY_Pile_Diameter_Line(v.b);
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  Write_PY_Line_Fixed("Undrained cohesion", v.c, 12, 3, fn_Unit_Stress());
  if (us) Write_PY_Line_Fixed("Undrained cohesion", v.c * 144.0, 12, 3, fn_Unit_Soil_Stress());
  Write_PY_Line_Fixed("Average effective unit weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  if (us) Write_PY_Line_Fixed("Average effective unit weight", v.gamma * 1728.0, 12, 3, fn_Unit_Unit_Weight());
  Write_PY_Line_Fixed("Epsilon-50", v.eps50, 12, 5);
  Write_PY_Line_Fixed("Pct", s.pct, 12, 3, fpl);
  Write_PY_Line_Fixed("Pcd", s.pcd, 12, 3, fpl);
  Write_PY_Line_Fixed("Pu", s.pu, 12, 3, fpl);
  Write_PY_Line_Fixed("y50", s.y50, 12, 5, fn_Unit_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Fixed("Sloping Ground Factor", v.factor, 12, 3);
  if (s.b_Cyclic)
    Write_PY_Line_Integer("Number of cycles of loading", static_cast<long long>(Run_Options.NumCycles), 12, "cycles");
}

void Write_Block_With_k(const Point_Values& v, const Stiff_Clay_Dry_Curve& s, int32_t d) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool cyc = s.b_Cyclic;
  const double L = us ? 12.0 : 1.0;
  const std::string_view depth_unit = us ? fn_Unit_Depth() : fn_Unit_Length();
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(cyc ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                     : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
                 "with Option of Defining Initial k");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.x, v.x_g, fn_Unit_Length());
  Write_PY_Line_Fixed(cyc ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      (s.pu == s.pcd ? v.x_g : v.z) / L, 12, 3, depth_unit);
  if (us) {
    Write_PY_Line_Fixed("Pile diameter", v.b, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Undrained cohesion", v.c * 144.0, 12, 3, fn_Unit_Soil_Stress());
    Write_PY_Line_Fixed(cyc ? "Average Eff. Unit Weight" : "Average eff. unit weight", v.gamma * 1728.0, 12, 3,
                        fn_Unit_Unit_Weight());
  } else {
    Write_PY_Line_Fixed("Pile diameter", v.b * 1000.0, 12, 3, fn_Unit_Dimension());
    Write_PY_Line_Fixed("Undrained cohesion", v.c, 12, 3, fn_Unit_Stress());
    Write_PY_Line_Fixed(cyc ? "Average Eff. Unit Weight" : "Average eff. unit weight", v.gamma, 12, 5,
                        fn_Unit_Subgrade_Modulus());
  }
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  Write_PY_Line_Fixed(cyc ? "kpy" : "k_py", v.k, 12, 0, fn_Unit_Subgrade_Modulus());
  Write_PY_Line_Fixed(cyc ? "Epsilon-50" : "Epsilon_50", v.eps50, 12, 5);
  Write_PY_Line_Fixed("Pct", s.pct, 12, 3, fpl);
  Write_PY_Line_Fixed("Pcd", s.pcd, 12, 3, fpl);
  Write_PY_Line_Fixed("Pu", s.pu, 12, 3, fpl);
  Write_PY_Line_Fixed("y50", s.y50, 12, 3, fn_Unit_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Fixed("Sloping Ground Factor", v.factor, 12, 3);
  if (cyc)
    Write_PY_Line_Integer("Number of Cycles of Loading", static_cast<long long>(Run_Options.NumCycles), 12, "cycles");
}

// 17 points: y_j = Y ((j-1)/15)^4 up to Y = y50 (16 + 9.6 log10 N), then 1.25 Y.
void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const Stiff_Clay_Dry_Curve& s, bool b_With_k) {
  const std::string label =
      fn_PY_Curve_Label(d, b_With_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water");
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Output_Curve_Record(k, d, label);
  const double Y = fn_Stiff_Clay_Dry_Y_Last(s.y50, Run_Options.NumCycles);
  const double stretch = fn_PY_Extension_Ratio(k, 1.25 * Y);
  for (int32_t j = 1; j <= 17; ++j) {
    const double r = (j - 1) / 15.0;
    const double y = (j <= 16 ? Y * r * r * r * r : 1.25 * Y) * stretch;
    const double p = fn_Stiff_Clay_Dry_p(s, y);
    Write_PY_Curve_Point(j, v.ym * y, v.pm * p, b_With_k ? "stiff clay w/o water with k" : "stiff clay w/o water");
  }
}

// The node loop of both criteria.
void Compute_Stiff_Clay_Dry(int32_t a, bool b_With_k) {
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer;
  const bool output = fn_PY_Output_Mode();
  const int32_t iunits = Run_Options.IUNITS;
  For_Each_PY_Point([&](int32_t i, int32_t d) -> bool {
    Point_Values v;
    v.layer = a;
    v.x = fn_PY_Point_Depth(i);
    v.x_g = v.x - Pile_Geometry.XGroundSurface;
    if (!fn_PY_Multipliers(v.x, v.pm, v.ym)) return false;
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    if (!b_With_k && fn_Run_Stopped()) return false;
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.c = fn_c(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYCohesion = v.c;
    if (i > top && v.c < 1e-10) {
      Raise_Zero_Strength_Error(b_With_k);
      return false;
    }
    if (!Soil_Strength_State.b_AtNode) Record_Stiff_Clay_Strength_Warnings(v.c, iunits, Dry_SI, b_With_k ? 3261 : 3061);
    if (a == 1) {
      // Checks that the strength profile reaches the depth; the average itself is not used.
      (void)fn_Avg_c_to_Depth_X(v.x);
      if (fn_Run_Stopped()) return false;
    }
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    v.eps50 = fn_E50_at_Depth_X(v.x);
    if (v.eps50 <= 0.0) v.eps50 = fn_Stiff_Clay_Dry_Default_E50(v.c, iunits, v.eps50);
    v.z = fn_Clay_Wedge_Depth(a, v.x, v.x_g, 1e-8);
    const double theta = Pile_Geometry.EffSlopeAngle;
    v.factor = std::fabs(theta) > 1e-20 ? fn_Stiff_Clay_Slope_Factor(fn_PY_Direction_Sign(i, d), theta, 0.70710678119)
                                        : 1.0;
    Stiff_Clay_Dry_Curve s = fn_Stiff_Clay_Dry_Curve(v.c, v.gamma, v.b, v.z, v.eps50, v.factor,
                                                     Option_Flags.b_CyclicLoading, Run_Options.NumCycles);
    if (b_With_k) {
      v.k = Layer_Subgrade_Modulus(a, v.x, v.c);
      s.b_Initial_Line = true;
      s.Es_i = v.k * v.x_g;
    }
    if (output) {
      if (b_With_k) Write_Block_With_k(v, s, d);
      else Write_Block_No_Water(v, s, d);
      Print_Curve(i, d, v, s, b_With_k);
      return true;
    }
    const double y = fn_PY_Relative_Deflection(i) / v.ym;
    if (b_With_k) {
      Node_Arrays.EsNode[i] = y < 1e-14 ? s.Es_i : v.pm * fn_Stiff_Clay_Dry_p(s, y) / (v.ym * y);
    } else {
      // Below 2e-5 b the secant of the static curve at that deflection caps the modulus.
      const double y_min = 2e-5 * v.b;
      if (y < y_min)
        Node_Arrays.EsNode[i] = (v.pm / v.ym) * 0.5 * s.pu * std::pow(s.y50 / y_min, 0.75) / s.y50;
      else
        Node_Arrays.EsNode[i] = v.pm * fn_Stiff_Clay_Dry_p(s, y) / (v.ym * y);
    }
    Set_PY_Soil_Movement_Load(i);
    return true;
  });
}

}  // namespace

// p-y criterion of stiff clay above the water table ("StfClyAW").
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: NumCycles (at least 1), EsNode, LatLoadNode (soil movement), PY_Work_Values, i_PY_Direction;
//         in output mode the report block, table and plot records of each curve.
// Raises: Input Data Error 13; warnings 3061-3064; the errors of the soil values at depth.
void Compute_PY_Stiff_Clay_No_Water(int32_t& i_Layer) {
  Run_Options.NumCycles = std::max(1.0, Run_Options.NumCycles);
  Compute_Stiff_Clay_Dry(i_Layer, false);
}

// p-y criterion of stiff clay above the water table with an initial subgrade modulus ("StfClyAK").
// Reads and writes as Compute_PY_Stiff_Clay_No_Water, and kLayerBottom when it is given as 0.
// Raises: Input Data Error 13; warnings 3261-3264; the errors of the soil values at depth.
void Compute_PY_Stiff_Clay_No_Water_With_k(int32_t& i_Layer) {
  if (Run_Options.NumCycles == 0.0) Run_Options.NumCycles = 1.0;
  Compute_Stiff_Clay_Dry(i_Layer, true);
}

}  // namespace tavri
