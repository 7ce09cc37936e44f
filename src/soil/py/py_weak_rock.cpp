// Weak rock after Reese (1997): an initial line of modulus kir Eir up to Y_A, then the quarter-power
// law (Pu/2)(y/Yrm)^0.25 up to Pu, reached at 16 Yrm.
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
#include "soil/soil_text.h"

namespace tavri {

// Alpha_r = 1 - RQD/150, so RQD 0 gives 1 and RQD 100 gives 1/3. At Xr = 3b the shallow branch
// gives kir = 500 and Pu = qu·Alpha_r·b·5.2, the deep constants, so neither value jumps. Example:
// b 24 and Xr 36 give kir = 100 + 400·36/72 = 300 and Pu = 3.1·24·qu·Alpha_r.
Weak_Rock_Curve fn_Weak_Rock_Curve(double qu, double RQD, double Eir, double krm, double Xr, double b) {
  Weak_Rock_Curve s;
  s.Alpha_r = 1.0 - 0.006666666667 * RQD;
  if (Xr <= 3.0 * b) {
    s.kir = 100.0 + 400.0 * Xr / (3.0 * b);
    s.Pu = qu * s.Alpha_r * b * (1.0 + 1.4 * Xr / b);
  } else {
    s.kir = 500.0;
    s.Pu = 5.2 * s.Alpha_r * qu * b;
  }
  s.Mir = s.kir * Eir;
  // Yrm is proportional to the width: krm 0.0005 with b 24 gives 0.012.
  s.Yrm = b * krm;
  // Setting Mir·y equal to (Pu/2)(y/Yrm)^0.25 and solving gives the exponent 4/3, here as 1.333.
  // Y_A is therefore where the initial line meets the power law. A zero Mir makes the quotient
  // infinite.
  s.Y_A = std::pow(s.Pu / (2.0 * std::pow(s.Yrm, 0.25) * s.Mir), 1.333);
  return s;
}

double fn_Weak_Rock_p(const Weak_Rock_Curve& s, double y) {
  // A rock without initial stiffness (Eir of 0 or less) offers no resistance.
  if (!(s.Mir > 0.0)) return 0.0;
  if (y < s.Y_A) return s.Mir * y;
  // Because 0.5·16^0.25 = 1, the law reaches Pu at y = 16 Yrm, and min keeps p at Pu beyond that.
  return std::min(s.Pu, 0.5 * s.Pu * std::pow(y / s.Yrm, 0.25));
}

namespace {

// Rock layers directly above the current layer add their thickness to the depth into rock Xr.
bool Is_Rock_Criterion(int32_t code) {
  return code == static_cast<int32_t>(PY_Criterion_Code::WeakRock) ||
         code == static_cast<int32_t>(PY_Criterion_Code::VuggyLS) ||
         code == static_cast<int32_t>(PY_Criterion_Code::MassRock);
}

// The same lines go to the message list and the report, then the error status is set. The caller
// returns right after.
void Raise_Error_62(int32_t a) {
  const std::string solution = "Solution:  Check the input values for layer " + fn_Int_Text(a);
  const auto lines = {std::string_view("**** Input Data Error No. 62 ****"), std::string_view(""),
                      std::string_view("Problem:   The input value for compressive strength is less than or equal to zero."),
                      std::string_view(""), std::string_view(solution)};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00062", 162);
}

void Raise_Error_16() {
  const auto lines = {std::string_view("**** Input Data Error No. 16 ****"), std::string_view(""),
                      std::string_view("An error was detected when computing the p-y curve for weak rock."),
                      std::string_view("Problem:   The input value for the compressive strength of a weak rock was "),
                      std::string_view("           input as negative or zero (0)."), std::string_view(""),
                      std::string_view("Solution:  Check the depth values for soil layering and soil shear strength "),
                      std::string_view("           values and correct the input data."), std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00016", 116);
}

// The heading goes to both destinations. The text lines then list every depth and k_rm pair of the
// property profile, points 1 to NumProfilePoints, so the offending value can be found.
void Raise_Error_63(int32_t a, double z) {
  const std::string depth_line = "          or greater than 0.01 at depth = " + fn_Shortest_Fixed(z, 3) + " " +
                                 std::string(fn_Unit_Length());
  const auto head = {std::string_view("**** Input Data Error No. 63 ****"), std::string_view(""),
                     std::string_view("Problem:  The input value for k_rm for weak rock is less than or equal to zero "),
                     std::string_view(depth_line)};
  Write_Message_Lines(head, Message_Destination::Messages_Only);
  Write_Message_Lines(head, Message_Destination::Report_Only);
  Write_Text_Line("Solution: Check the input values for layer " + fn_Int_Text(a));
  Write_Text_Line("The input data are:");
  Write_Text_Line("");
  Write_Text_Line("   Depth        k_rm   ");
  Write_Text_Line("   " + std::string(fn_Unit_Length()));
  Write_Text_Line("----------   ----------");
  for (int32_t j = 1; j <= Soil_Property_Profile.NumProfilePoints; ++j) {
    Write_Real_Value(Soil_Property_Profile.XProfile[j], 10);
    Write_Blanks(3);
    Write_Real_Value(Soil_Property_Profile.krm[j], 10);
    Write_Blank_Line();
  }
  Write_Text_Line("");
  Set_Error_Status("INP00163", 163);
}

void Raise_Error_22(int32_t a) {
  Write_Message_Lines({"**** Runtime Error No. 22 ****", "",
                       "An error was detected when computing the p-y curve for weak rock. ",
                       "Problem:  The input value for k_rm is less than or equal to zero. ",
                       "Solution: Check the input values for weak rock properties in soil layer " + fn_Int_Text(a), ""});
  Set_Error_Status("RUN00022", 222);
}

// Gathers the inputs of one point so Print_Curve gets them in one argument. pm and ym default to
// 1.
struct Point_Values {
  int32_t layer = 0;
  double z = 0, zg = 0, b = 0, qu = 0, RQD = 0, Eir = 0, krm = 0, Xr = 0, pm = 1, ym = 1;
};

void Print_Curve(int32_t k, const Point_Values& v, const Weak_Rock_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string_view len = fn_Unit_Length();
  Write_PY_Title("p-y Curve Computed Using Weak Rock Criteria");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  Write_PY_Depth_Lines(v.layer, v.z, v.zg, len);
  // The unit weight is held per cubic inch in US units, so 1728 prints it per cubic foot. SI
  // prints it unscaled with 5 decimals.
  if (us) {
    Write_PY_Line_Fixed("Pile diameter", v.b, 12, 3, len);
    Write_PY_Line_Fixed("Average effective unit weight", 1728.0 * PY_Work_Values.PYAvgUnitWeight, 12, 3,
                        fn_Unit_Unit_Weight());
  } else {
    Write_PY_Line_Fixed("Pile diameter", 1000.0 * v.b, 12, 3, fn_Unit_Dimension());
    Write_PY_Line_Fixed("Average effective unit weight", PY_Work_Values.PYAvgUnitWeight, 12, 5,
                        fn_Unit_Subgrade_Modulus());
  }
  Write_PY_Line_Fixed("Unconfined compressive strength", v.qu, 12, 3, fn_Unit_Stress());
  Write_PY_Line_Fixed("Eir", v.Eir, 12, 0, fn_Unit_Stress());
  Write_PY_Line_Fixed("RQD", v.RQD, 12, 3, "%");
  Write_PY_Line_Fixed("k_rm", v.krm, 12, 5);
  Write_PY_Line_Fixed("Alpha_r", s.Alpha_r, 12, 3);
  Write_PY_Line_Fixed("Xr", v.Xr, 12, 3, len);
  Write_PY_Line_Fixed("kir", s.kir, 12, 0);
  Write_PY_Line_Exponent("Mir", s.Mir, 12, 5, fn_Unit_Stress());
  Write_PY_Line_Fixed("Yu", 3.0 * v.b / 80.0, 12, 5, len);
  Write_PY_Line_Fixed("Yrm", s.Yrm, 12, 5, len);
  Write_PY_Line_Exponent("Y_A", s.Y_A, 12, 5, len);
  Write_PY_Line_Fixed("Pu", s.Pu, 12, 3, fn_Unit_Force_Per_Length());
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Single_Curve_Record(k, "Weak rock");
  // Fractions of the span from Y_A to 16 Yrm used for points 3 to 15.
  static constexpr double f[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  // The last printed point is 20 Yrm, so the stretch is measured against it.
  const double stretch = fn_PY_Extension_Ratio(k, 20.0 * s.Yrm);
  // Point 1 is at zero and point 2 at the end of the initial line. Point 16 is where Pu is
  // reached, and point 17 lies on the flat part beyond it.
  for (int32_t j = 1; j <= 17; ++j) {
    double y;
    if (j == 1) y = 0.0;
    else if (j == 2) y = s.Y_A;
    else if (j <= 15) y = s.Y_A + f[j - 3] * (16.0 * s.Yrm - s.Y_A);
    else if (j == 16) y = 16.0 * s.Yrm;
    else y = 20.0 * s.Yrm;
    y *= stretch;
    const double p = fn_Weak_Rock_p(s, y);
    Write_PY_Curve_Point(j, y * v.ym, p * v.pm, "weak rock");
  }
  Write_Text_Line("");
}

}  // namespace

// p-y criterion of weak rock ("WeakRock"). Depth into rock is measured from the top of the uppermost
// of a run of rock layers.
// Reads: Current_Layer_Nodes, Node_Arrays, Soil_Layer_Table, Soil_Property_Profile, Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: NumCycles (1 when not positive), EsNode, LatLoadNode (soil movement), PYDiameter,
//         PYAvgUnitWeight; in output mode the report block, table and plot records of each curve.
// Raises: Input Data Errors 16, 62, 63; Runtime Error 22; warnings 3071-3074, 316, 317; the errors
//         of the soil values at depth.
void Compute_PY_Weak_Rock(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer, bottom = Current_Layer_Nodes.i_BottomNodeCurLayer;
  const int32_t iunits = Run_Options.IUNITS;
  const bool output = fn_PY_Output_Mode();
  // This changes the shared run option before the loop, and the change stays for the rest of the
  // run.
  if (Run_Options.NumCycles <= 0.0) Run_Options.NumCycles = 1.0;
  for (int32_t k = top; k <= bottom; ++k) {
    Point_Values v;
    v.layer = a;
    // Pile properties use the node depth x, while the soil values use z, which is the output depth
    // in output mode.
    const double x = Node_Arrays.XNode[k];
    v.z = fn_PY_Point_Depth(k);
    v.zg = v.z - Pile_Geometry.XGroundSurface;
    if (!fn_PY_Multipliers(v.z, v.pm, v.ym)) return;
    Compute_Pile_Props_at_Depth_X(x);
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.qu = fn_c(v.z);
    if (fn_Run_Stopped()) return;
    // The strength checks run only when b_AtNode is false. The US range warnings come before error
    // 62, so a US qu of 0 or less also adds warning 3071. The SI warnings come after and are
    // skipped on the error.
    if (!Soil_Strength_State.b_AtNode) {
      if (iunits == i_Units_USCS && v.qu < 100.0) Add_Warning(-3071);
      if (iunits == i_Units_USCS && v.qu > 500.0) Add_Warning(-3072);
      if (v.qu <= 0.0) {
        Raise_Error_62(a);
        return;
      }
      if (iunits == i_Units_SI && v.qu < 689.5) Add_Warning(-3073);
      if (iunits == i_Units_SI && v.qu > 3447.5) Add_Warning(-3074);
    }
    v.RQD = fn_RQD_at_Depth_X(v.z);
    if (fn_Run_Stopped()) return;
    v.Eir = fn_Eir_at_Depth_X(a, v.z);
    if (fn_Run_Stopped()) return;
    // Only points below the first one raise this, so the top point may carry a qu below 1e-10 as
    // long as it is positive.
    if (k > top && v.qu < 1e-10) {
      Raise_Error_16();
      return;
    }
    PY_Work_Values.PYAvgUnitWeight = fn_Avg_Unit_Weight_to_Depth_X(v.z);
    if (fn_Run_Stopped()) return;
    v.krm = fn_krm_at_Depth_X(v.z, a);
    // k_rm must lie in (0, 0.01]. Values inside that range but outside [0.00005, 0.0005] only add
    // warnings.
    if (v.krm <= 0.0 || v.krm > 0.01) {
      Raise_Error_63(a, v.z);
      return;
    }
    if (v.krm < 0.00005) Add_Warning(-316);
    if (v.krm > 0.0005) Add_Warning(-317);
    // Example: layer 3 is rock from 120, layer 2 is rock from 60 to 120 and layer 1 is not rock.
    // Then z 150 gives Xr = 30 + 60 plus 1e-8. The loop stops at the first layer that is not rock.
    v.Xr = v.z + 1e-8 - Soil_Layer_Table.XLayerTop[a];
    for (int32_t j = a - 1; j >= 1 && Is_Rock_Criterion(Soil_Layer_Table.i_SoilLayer_py_Type[j]); --j)
      v.Xr += Soil_Layer_Table.XLayerBottom[j] - Soil_Layer_Table.XLayerTop[j];
    const Weak_Rock_Curve s = fn_Weak_Rock_Curve(v.qu, v.RQD, v.Eir, v.krm, v.Xr, v.b);
    // k_rm is already positive here, so this catches a width of zero or less, or a NaN.
    if (!(s.Yrm > 0.0)) {
      Raise_Error_22(a);
      return;
    }
    if (output) {
      Print_Curve(k, v, s);
      continue;
    }
    // Dividing by ym gives the deflection on the unscaled curve; the secant below multiplies by pm
    // and divides by ym again.
    const double y = fn_PY_Relative_Deflection(k) / v.ym;
    double Es;
    // Below Y_A the curve is a line, so the secant is Mir at any y there, including y = 0. pm and
    // ym are not applied in this branch.
    if (y < s.Y_A) Es = s.Mir;
    else if (y < 1e-14) Es = 0.0;  // no initial line (zero strength or no stiffness): no resistance
    else Es = v.pm * fn_Weak_Rock_p(s, y) / y / v.ym;
    // Negative secant values are stored as 0.
    Node_Arrays.EsNode[k] = std::max(Es, 0.0);
    Set_PY_Soil_Movement_Load(k);
  }
}

}  // namespace tavri
