// Soft clay (Matlock): static and cyclic p-y curves with a fixed J = 0.5.
//
// The ultimate resistance per unit length is min(Np, 9) c b with Np = 3 + gamma' z / c + J z / b;
// the curve is the cube-root law p = 0.5 pu (y/y50)^(1/3) with y50 = 2.5 eps50 b. Static loading
// reaches pu at 8 y50. Cyclic loading holds 0.72 pu beyond 3 y50 below the transition depth x_r and
// falls linearly to a reduced value by 15 y50 above it. Below a deflection of 1e-5 y50 the secant
// modulus is held at its value there, so that a node at rest still has a finite spring.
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
#include "soil/py/py.h"
#include "soil/py/py_curve_shapes.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {

constexpr int32_t Num_Curve_Points = 17;

using Point_Values = Soft_Clay_Point;

// Input Data Error 12: zero or negative strength below the first node of a soft clay layer.
void Raise_Zero_Strength_Error() {
  Write_Message_Lines({"**** Input Data Error No. 12 ****", "",
                       "An error was detected that is related to an incompatibility between the input ",
                       "data defining soil layering and soil shear strength values when computing a ",
                       "p-y curve using the Matlock soft clay criteria.", "",
                       "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                       "Solution:  Please check the depth values for soil layering and soil shear ",
                       "strength values and revise the input data.", ""},
                      Message_Destination::Messages_Only);
  Write_Message_Lines({"**** Input Data Error No. 12 ****", "",
                       "An error was detected that is related to an incompatibility between the input ",
                       "data defining soil layering and soil shear strength values when computing a ",
                       "p-y curve using the soft clay criteria.", "",
                       "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                       "Solution:  Please check the depth values for soil layering and soil shear ",
                       "strength values and revise the input data.", ""},
                      Message_Destination::Report_Only);
  Set_Error_Status("INP00012", 112);
}

// Runtime Error 33 (small-deflection modulus) or 34 (modulus from the curve): not a number.
void Raise_Not_A_Number(bool b_Limit, int32_t node) {
  const std::string line =
      std::string(b_Limit ? "The default value of soil modulus computed in soft clay is not-a-number for node number "
                          : "The computed value of soil modulus computed in soft clay is not-a-number for node number ") +
      fn_Int_Text(node);
  Write_Message_Lines({b_Limit ? "**** Runtime Error No. 33 ****" : "**** Runtime Error No. 34 ****", "", line, "",
                       "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
                      Message_Destination::Report_Only);
  Run_Status.ErrorStatus = b_Limit ? 233 : 234;
}

void Write_Report_Block(const Point_Values& v, const Soft_Clay_Curve& s, int32_t d) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;  // report depths in feet or metres
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(Run_Options.NumCycles < 2.0 ? "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"
                                             : "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
  Write_PY_Line_Integer("Soil Layer Number        ", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.x, v.x_g, fn_Unit_Depth());
  Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", v.z / L, 12, 3, fn_Unit_Depth());
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  Write_PY_Pile_Diameter_Line(v.b);
  Write_PY_Line_Fixed("Average effective unit weight  ", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  if (us) Write_PY_Line_Fixed("Average effective unit weight", v.gamma * 1728.0, 12, 3, fn_Unit_Unit_Weight());
  Write_PY_Line_Fixed("Undrained cohesion             ", v.c, 12, 3, fn_Unit_Stress());
  if (us) Write_PY_Line_Fixed("Undrained cohesion           ", v.c * 144.0, 12, 3, fn_Unit_Soil_Stress());
  Write_PY_Line_Fixed("Epsilon_50               ", v.eps50, 12, 4);
  Write_PY_Line_Fixed("J (default value)              ", v.J, 12, 4);
  Write_PY_Line_Fixed("Transition depth Xr          ", s.x_r / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed("Static pu_s for flat ground    ", fn_Soft_Clay_Flat_Ground_pu(v), 12, 3, fpl);
  Write_PY_Line_Fixed("Static pu_d for flat ground    ", 9.0 * v.c * v.b, 12, 3, fpl);
  Write_PY_Line_Fixed("y_50                           ", s.y50, 12, 5, fn_Unit_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym, 3);
  if (Run_Options.NumCycles >= 2.0)
    Write_PY_Line_Integer("Number of cycles of loading  ", static_cast<long long>(Run_Options.NumCycles), 12, "cycles");
}

// Base deflection of printed point j (before stretching): static 8 y50 ((j-1)/15)^3 up to 8 y50 and a
// last point at 8.5 y50; cyclic 3 y50 ((j-1)/14)^3 up to 3 y50, then 15 y50 and 16 y50.
double Printed_Deflection(const Soft_Clay_Curve& s, int32_t j) {
  if (!s.b_Cyclic) {
    if (j == 17) return 8.5 * s.y50;
    const double r = (j - 1) / 15.0;
    return 8.0 * s.y50 * r * r * r;
  }
  if (j <= 14) {
    const double r = (j - 1) / 14.0;
    return 3.0 * s.y50 * r * r * r;
  }
  if (j == 15) return 3.0 * s.y50;
  return j == 16 ? 15.0 * s.y50 : 16.0 * s.y50;
}

void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const Soft_Clay_Curve& s) {
  Plot_PY_Output_Curve_Record(k, d, fn_PY_Curve_Label(d, "Soft clay"));
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Slope_Factor_Lines(v.f_pos, v.f_neg, v.factor);
  Write_PY_Line_Fixed("Positive-y, static pu           ", s.pu, 12, 3, fpl);
  if (Run_Options.NumCycles >= 2.0) Write_PY_Line_Fixed("Positive-y, cyclic pu        ", s.pc, 12, 3, fpl);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  const double stretch = fn_PY_Extension_Ratio(k, Printed_Deflection(s, Num_Curve_Points));
  for (int32_t j = 1; j <= Num_Curve_Points; ++j) {
    const double y = Printed_Deflection(s, j) * stretch;
    const double p = fn_Soft_Clay_p(s, y);
    Write_PY_Curve_Point(j, v.ym * y, v.pm * p, "soft clay");
  }
}

}  // namespace

// p-y criterion "SoftClay" for layer a.
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//   Run_Options, Option_Flags, PY_Output_Depth_Table, PY_Work_Values.SoftClayJ.
// Writes: EsNode, LatLoadNode (soil movement), PY_Work_Values (PYDiameter, PYCohesion,
//   PYAvgUnitWeight, PYJFactor), i_PY_Direction; in output mode the report block, slope lines, table
//   and plot records of each curve.
// Raises: Input Data Error 12; status 237 (no default eps50); Runtime Errors 33, 34 (status 233,
//   234); warnings 3041, 3042; the errors of the soil values at depth.
void Compute_PY_Soft_Clay(int32_t& i_Layer) {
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
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.c = fn_c(v.x);
    if (fn_Run_Stopped()) return false;
    const bool at_interface = Soil_Strength_State.b_AtNode;
    PY_Work_Values.PYCohesion = v.c;
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    if (!fn_PY_Multipliers(v.x, v.pm, v.ym)) return false;
    v.eps50 = fn_E50_at_Depth_X(v.x);
    if (fn_Run_Stopped()) return false;
    v.J = PY_Work_Values.PYJFactor = PY_Work_Values.SoftClayJ;

    if (v.eps50 <= 0.0) {
      v.eps50 = fn_Soft_Clay_Default_E50(v.c, iunits);
      if (v.eps50 < 0.0) {
        Run_Status.ErrorStatus = 237;
        return false;
      }
    }
    // Strengths above 1250 psf are unusual for soft clay; at an interface the value is a blend.
    if (!at_interface) Record_Soft_Clay_Strength_Warnings(v.c, iunits);
    // The first node of the layer may sit where the strength starts from zero.
    if (i > top && v.c < 1e-10) {
      Raise_Zero_Strength_Error();
      return false;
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
