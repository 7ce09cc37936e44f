// Sand after the API recommended practice: p = A pu tanh(k H y / (A pu)).
//
// On level ground the ultimate resistance is the smaller of (C1 z + C2 b) gamma z and C3 b gamma zg;
// on sloping ground the Reese wedge with the sloping-ground active coefficient and the slope and
// batter adjustments takes the place of the shallow form.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

namespace {

// K0 is a fixed value, not read from the input. It enters C1, C3, the wedge terms and the deep
// resistance.
constexpr double K0 = 0.4;
constexpr double Quarter_Pi = 0.7853981633974483;

// The terms of the wedge that depend on the friction angle alone. The p-y pass asks for a curve at
// every node of every iteration, and the nodes of a layer mostly share one angle: the terms of the last
// angle (compared bit for bit) are kept.
struct Friction_Angle_Terms {
  // Until b_Set is true the cache holds no terms, so a first request for phi = 0 is computed
  // rather than matched against the zero default of phi.
  bool b_Set = false;
  double phi = 0.0;
  double alpha = 0.0, beta = 0.0, tan_b = 0.0, tan_a = 0.0, tan_phi = 0.0, sin_b = 0.0, cos_a = 0.0;
  double Ka = 0.0, Kp = 0.0, C1 = 0.0, cos_phi = 0.0, tan_bp = 0.0;
};

// Returns a reference to one static cache. The terms stay valid only until the next call with a
// different angle, so the caller reads everything it needs before calling again.
const Friction_Angle_Terms& Terms_Of_Friction_Angle(double phi) {
  static Friction_Angle_Terms t;
  // The bitwise test means that -0.0 and 0.0 count as different angles, and the terms are then
  // recomputed.
  if (t.b_Set && std::bit_cast<std::uint64_t>(t.phi) == std::bit_cast<std::uint64_t>(phi)) return t;
  t.b_Set = true;
  t.phi = phi;
  t.alpha = phi / 2.0;
  // Example for phi = 35°: beta = 62.5° and alpha = 17.5°, which give Kp = tan²(62.5°) ≈ 3.69 and
  // Ka = tan²(27.5°) ≈ 0.271.
  t.beta = Quarter_Pi + phi / 2.0;
  t.tan_b = std::tan(t.beta);
  t.tan_a = std::tan(t.alpha);
  t.tan_phi = std::tan(phi);
  t.sin_b = std::sin(t.beta);
  t.cos_a = std::cos(t.alpha);
  t.Ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
  t.Kp = t.tan_b * t.tan_b;
  // C1 depends on phi alone, so one value serves both level and sloping ground.
  t.C1 = t.tan_b * (t.Kp * t.tan_a + K0 * (t.tan_phi * t.sin_b * (1.0 / t.cos_a + 1.0) - t.tan_a));
  t.cos_phi = std::cos(phi);
  // tan(beta - phi) is the denominator of the sloping wedge; for phi = 35° the angle beta - phi is
  // 27.5°.
  t.tan_bp = std::tan(t.beta - phi);
  return t;
}

}  // namespace

// s is the effective slope angle in radians and yd the direction sign. zg is the true depth below
// ground and z the equivalent depth; zg sets kx and the deep resistance, z the shallow one.
API_Sand_Curve fn_API_Sand_Curve(double phi, double gamma, double b, double z, double zg, double k, double s,
                                 double yd, bool b_Cyclic) {
  API_Sand_Curve r;
  const Friction_Angle_Terms& ft = Terms_Of_Friction_Angle(phi);
  const double tan_b = ft.tan_b, tan_a = ft.tan_a, tan_phi = ft.tan_phi;
  const double sin_b = ft.sin_b, cos_a = ft.cos_a;
  const double Ka = ft.Ka;
  const double Kp = ft.Kp;
  r.zg = zg;
  // At the ground surface zg = 0, so the initial slope kx is zero there.
  r.kx = k * zg;
  r.C1 = ft.C1;

  // Slopes within 1e-10 rad count as level. At s = 0, Kas reduces to (1 - sin phi)/(1 + sin phi),
  // which equals Ka, so the two branches meet.
  if (std::fabs(s) <= 1e-10) {
    r.C2 = Kp - Ka;
    r.C3 = Kp * Kp * (Kp + K0 * tan_phi) - Ka;
    // Example for phi = 35°: C2 = Kp - Ka ≈ 3.42.
    r.pus = (r.C1 * z + r.C2 * b) * gamma * z;
    r.pud = r.C3 * b * gamma * zg;
  } else {
    const double cs = std::cos(s);
    // The root needs cos²s > cos²phi, that is |s| < phi. Compute_PY_API_Sand raises the
    // steep-slope error before calling in that case.
    const double root = std::sqrt(cs * cs - ft.cos_phi * ft.cos_phi);
    const double Kas = cs * (cs - root) / (cs + root);
    const double tan_bp = ft.tan_bp;
    // Reese wedge with the sloping-ground active coefficient.
    double pst = gamma * z *
                 (K0 * z * tan_phi * sin_b / (tan_bp * cos_a) + (tan_b / tan_bp) * (b + z * tan_b * tan_a) +
                  K0 * z * tan_b * (tan_phi * sin_b - tan_a) - Kas * b);
    // Slope factor: 1 + T when the pile moves toward the same side as the effective slope, 1 - T
    // against it. A direction within 1e-14 of zero is taken as positive.
    const double T = std::tan(std::fabs(s)) * tan_b;
    // yd is only tested for sign, and a value that is zero or slightly negative counts as
    // positive.
    const bool positive_dir = !(yd < -1e-14);
    // Example: s = 0.1 rad and phi = 35° give T ≈ 0.1003 × 1.921 ≈ 0.193. So f ≈ 1.193 for
    // movement toward the slope side and ≈ 0.807 against it.
    const double f = (positive_dir == (s > 0.0)) ? 1.0 + T : 1.0 - T;
    // When f is near zero or negative (T ≥ 1 against the slope), the unadjusted wedge is kept. For
    // f ≤ 1e-10 the deep value then replaces it further down.
    if (f > 1e-20) {
      double g, h1, h2;
      // For f > 1, with a = T/f: f = 1.193 gives a ≈ 0.162, g ≈ 1 - 2.352 × 0.0262 ≈ 0.938 and h1
      // = h2 ≈ 0.838. For f ≤ 1, g and h1 grow as f shrinks.
      if (f > 1.0) {
        const double a = T / f;
        g = 1.0 + (4.0 * a - 3.0) * a * a;
        h1 = h2 = 1.0 / f;
      } else {
        g = 1.0 + 3.0 * T / (f * (1.0 + T));
        h1 = (1.0 + T) / f;
        h2 = 1.0;
      }
      pst = gamma * z *
            (g * K0 * z * tan_phi * sin_b / (tan_bp * cos_a) + (tan_b / tan_bp) * (h1 * b + h2 * h2 * z * tan_b * tan_a) +
             g * K0 * z * tan_b * (tan_phi * sin_b - tan_a) - Kas * b);
    }
    // Because Ka·Kp = 1, Ka·Kp⁴ equals Kp³. psd is therefore the same deep resistance as on level
    // ground, and the slope does not change it.
    const double tb4 = Kp * Kp;
    const double psd = b * gamma * zg * (Ka * (tb4 * tb4 - 1.0) + K0 * tan_phi * tb4);
    if (f <= 1e-10) pst = psd;
    // C2 and C3 are recomputed with Kas for the report only; pus and pud come from the expressions
    // above.
    r.C2 = Kp - Kas;
    r.C3 = Kp * Kp * (Kp + K0 * tan_phi) - Kas;
    r.pus = pst;
    r.pud = psd;
  }
  // Deep controls only when pud is strictly smaller; a tie keeps the shallow form.
  r.b_Deep_Controls = r.pud < r.pus;
  r.ps = std::min(r.pus, r.pud);
  if (b_Cyclic) {
    r.A = 0.9;
  } else {
    // A uses the depth of the controlling form. Static, with H = 60 and b = 24: A = 3 - 0.8 × 2.5
    // = 1.0. For H/b ≥ 2.625, A stays at 0.9.
    const double H = r.b_Deep_Controls ? zg : z;
    r.A = std::max(0.9, 3.0 - 0.8 * H / b);
  }
  return r;
}

// The slope at y = 0 is kx and p tends to A pu. Example: A pu = 1000 and kx = 5000 at y = 0.2 give
// p = 1000 tanh(1) ≈ 761.6.
double fn_API_Sand_p(const API_Sand_Curve& s, double y) {
  // At or above the ground surface the curve is zero. This also covers kx = 0 there.
  if (s.zg < 1e-10) return 0.0;
  const double Apu = s.A * s.ps;
  // No ultimate resistance (zero friction angle at the first point of a layer): no resistance.
  if (Apu == 0.0) return 0.0;
  return Apu * std::tanh(s.kx * y / Apu);
}

namespace {

constexpr double Rad_To_Deg = 57.29577951308232;
constexpr double Deg_To_Rad = 0.017453292519943295;

// Holds the soil values of one curve point. pm and ym default to 1, which means no multiplier; k
// stays 0 until it is interpolated or defaulted.
struct Point_Values {
  int32_t layer = 0;
  double X = 0, zg = 0, z = 0, b = 0, gamma = 0, gammaX = 0, phi_deg = 0, k = 0, pm = 1, ym = 1;
  bool b_Default_k = false;
};

// The same lines go to both the message and report destinations before the status is set. The
// caller then returns false to stop the point loop.
void Raise_Zero_Friction_Error(int32_t a) {
  const std::string layer_line = "curve using the API sand criteria for layer " + fn_Int_Text(a) + ".";
  const auto lines = {std::string_view("**** Input Data Error No. 1 ****"), std::string_view(""),
                      std::string_view("An error was detected in the input data when computing a p-y."),
                      std::string_view(layer_line), std::string_view(""),
                      std::string_view("Problem:  A zero was input for the friction angle for sand."),
                      std::string_view(""), std::string_view("Solution:  Check the friction angle values and revise the "),
                      std::string_view("data to correct this problem."), std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00001", 101);
}

void Raise_Steep_Slope_Error(int32_t a, double phi_deg) {
  const std::string layer_line = "API criteria for sand for layer " + fn_Int_Text(a) + ".";
  const auto lines = {std::string_view("**** Input Data Error No. 2 ****"), std::string_view(""),
                      std::string_view("An error was detected in the input data when computing a p-y curve using the "),
                      std::string_view(layer_line), std::string_view(""),
                      std::string_view("Problem:  The combined angles of pile batter and ground slope can not be "),
                      std::string_view("          greater than the internal friction angle of the sand."),
                      std::string_view(""),
                      std::string_view("Solution: Set the combined values for pile batter and ground slope angle to "),
                      std::string_view("          be less than the angle of friction."), std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  // The added explanation appears only when the ground slope alone exceeds phi; a slope within phi
  // that fails only through batter gets just the general text.
  const double slope_deg = Pile_Geometry.GroundSlopeAngle * Rad_To_Deg;
  if (slope_deg > phi_deg) {
    const std::string l1 = "In this case, for layer " + fn_Int_Text(a) + " the ground slope angle is " +
                           fn_Shortest_Fixed(slope_deg, 2) + " degrees ";
    const std::string l2 = "and is greater than the friction angle of " + fn_Shortest_Fixed(phi_deg, 2) + " degrees. ";
    Write_Message_Lines({l1, l2, "", "The friction angle of this soil must be higher than the ground slope angle in order to run."});
  }
  Set_Error_Status("INP00002", 102);
}

void Write_Report_Block(const Point_Values& v, const API_Sand_Curve& s, int32_t d) {
  // In US units, depths kept in inches are printed in feet (/12) and unit weight per cubic inch
  // per cubic foot (×1728). In SI the diameter is printed scaled by 1000.
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  Write_PY_Title(Option_Flags.b_CyclicLoading ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                              : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 12);
  if (us) {
    Write_PY_Line_Fixed(fn_PY_Layer_Top_Label(v.layer), Soil_Layer_Table.XLayerTop[v.layer] / 12.0, 12, 3,
                        fn_Unit_Depth());
    Write_PY_Line_Fixed("Depth of p-y curve below pile head", v.X / 12.0, 12, 3, fn_Unit_Depth());
    Write_PY_Line_Fixed("Depth of p-y curve below ground surface", v.zg / 12.0, 12, 3, fn_Unit_Depth());
    Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", v.z / 12.0, 12, 3, fn_Unit_Depth());
    Write_PY_Line_Fixed("Pile diameter", v.b, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Average effective unit weight", v.gamma * 1728.0, 12, 3, fn_Unit_Unit_Weight());
  } else {
    Write_PY_Line_Fixed(fn_PY_Layer_Top_Label(v.layer), Soil_Layer_Table.XLayerTop[v.layer], 12, 3, fn_Unit_Depth());
    Write_PY_Line_Fixed("Depth of p-y curve below pile head", v.X, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Depth of p-y curve below ground surface", v.zg, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Equivalent depth of p-y curve below ground surface", v.z, 12, 3, fn_Unit_Length());
    Write_PY_Line_Fixed("Pile diameter", v.b * 1000.0, 12, 3, fn_Unit_Dimension());
    Write_PY_Line_Fixed("Average effective unit weight", v.gamma, 12, 5, fn_Unit_Subgrade_Modulus());
  }
  Write_PY_Slope_Angle_Lines();
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  Write_PY_Line_Fixed("Angle of friction", v.phi_deg, 12, 3, "degrees");
  Write_PY_Line_Fixed("A", s.A, 12, 5);
  Write_PY_Line_Fixed("k_py", v.k, 12, 3, fn_Unit_Subgrade_Modulus());
  Write_PY_Line_Fixed("C1", s.C1, 12, 5);
  Write_PY_Line_Fixed("C2", s.C2, 12, 5);
  Write_PY_Line_Fixed("C3", s.C3, 12, 5);
  Write_PY_Line_Fixed("Pus", s.pus, 12, 3, fpl);
  Write_PY_Line_Fixed("Pud", s.pud, 12, 3, fpl);
  Write_PY_Line_Fixed("Pu", s.ps, 12, 3, fpl);
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Text("");
  // Only the closing note depends on rock layers above; the curve itself is computed the same way
  // in this function.
  if (PY_Dispatch_State.i_Number_of_Rock_Layers > 0) {
    Write_PY_Line_Text("This layer is below one or more layers of rock. In this case, the ");
    Write_PY_Line_Text("layering correction is not used and the true depth below the ground ");
    Write_PY_Line_Text("surface is used when computing the p-y curve. ");
  } else {
    Write_PY_Line_Text("This p-y curve is computed using the equivalent depth.");
  }
}

// 17 points evenly spaced by (pi/8) A pu / kx, so that the last one lies at 2 pi A pu / kx.
void Print_Curve(int32_t k, int32_t d, const Point_Values& v, const API_Sand_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Output_Curve_Record(k, d, fn_PY_Curve_Label(d, "API sand"));
  // With kx = 0 there is no tanh scale, so a fixed step per unit system is used instead.
  double dy = s.kx == 0.0 ? (us ? 0.05 : 0.00127) : 0.39269908169872414 * s.A * s.ps / s.kx;
  // The stretch is judged from the last printed deflection, 16 dy.
  dy *= fn_PY_Extension_Ratio(k, 16.0 * dy);
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = (j - 1) * dy;
    // p is evaluated at the unscaled y; both values are scaled by ym and pm only for printing.
    const double p = fn_API_Sand_p(s, y);
    Write_PY_Curve_Point(j, y * v.ym, p * v.pm, "API sand");
  }
  if (v.b_Default_k) {
    Write_PY_Line_Text("");
    Write_PY_Line_Text("The above p-y curve was computed using the internal default value of k.");
    Write_PY_Line_Text("");
  }
}

}  // namespace

// p-y criterion of sand after the API recommended practice ("API Sand").
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Pile_Geometry,
//        Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, LatLoadNode (soil movement), kLayerTop/kLayerBottom (zeroed when the default
//         modulus is asked for), PY_Work_Values, i_PY_Direction; in output mode the report block,
//         table and plot records of each curve.
// Raises: Input Data Errors 1 and 2; warnings 303, 3030; the errors of the soil values at depth.
void Compute_PY_API_Sand(int32_t& i_Layer) {
  // i_Layer is only read. Each point call returns false to stop the loop after an error or a
  // stopped run, and true to go on.
  const int32_t a = i_Layer;
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer;
  const bool output = fn_PY_Output_Mode();
  For_Each_PY_Point([&](int32_t i, int32_t d) -> bool {
    Point_Values v;
    v.layer = a;
    v.X = fn_PY_Point_Depth(i);
    Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[i]);
    if (fn_Run_Stopped()) return false;
    v.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = v.b;
    v.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.X);
    if (fn_Run_Stopped()) return false;
    PY_Work_Values.PYAvgUnitWeight = v.gamma;
    v.gammaX = fn_Unit_Weight_at_Depth_X(v.X);
    if (fn_Run_Stopped()) return false;
    v.phi_deg = fn_Phi_at_Depth_X(v.X);
    if (fn_Run_Stopped()) return false;
    if (!fn_PY_Multipliers(v.X, v.pm, v.ym)) return false;
    const double phi = v.phi_deg * Deg_To_Rad;
    PY_Work_Values.PYFrictionAngle = phi;

    // This warning does not stop the run; the curve is still computed.
    if (v.phi_deg < 20.0 || v.phi_deg > 48.0) Add_Warning(-303);
    // A top k of zero or less selects the default modulus. Zeroing both ends of the layer keeps
    // every later point of the layer on this path. The default itself is computed only after the
    // input checks below.
    if (Soil_Layer_Table.kLayerTop[a] <= 0.0) {
      Soil_Layer_Table.kLayerTop[a] = 0.0;
      Soil_Layer_Table.kLayerBottom[a] = 0.0;
      v.b_Default_k = true;
    } else {
      v.k = fn_Layer_k_at_Depth_X(a, v.X);
    }
    if (v.b_Default_k && (v.phi_deg < 29.0 || v.phi_deg > 41.0)) Add_Warning(-3030);
    // The top node is exempt, because with phi = 0 the terms give C1 = C2 = C3 = 0 and
    // fn_API_Sand_p returns zero.
    if (i > top && phi < 1e-10) {
      Raise_Zero_Friction_Error(a);
      return false;
    }
    v.zg = v.X - Pile_Geometry.XGroundSurface;
    v.z = fn_Sand_Wedge_Depth(a, v.X, v.zg);
    const double slope = Pile_Geometry.EffSlopeAngle;
    // cos²|slope| - cos²phi < 1e-10 means |slope| is at or just under phi. This check keeps the
    // square root in fn_API_Sand_Curve real.
    if (std::fabs(slope) > 1e-10) {
      const double cs = std::cos(std::fabs(slope)), cp = std::cos(phi);
      if (cs * cs - cp * cp < 1e-10) {
        Raise_Steep_Slope_Error(a, v.phi_deg);
        return false;
      }
    }
    // The default k uses the unit weight at the point, not the average to depth.
    if (v.b_Default_k) v.k = fn_API_Sand_Default_k(phi, v.gammaX, Run_Options.IUNITS);
    PY_Work_Values.PYSubgradeModulus = v.k;
    const API_Sand_Curve s = fn_API_Sand_Curve(phi, v.gamma, v.b, v.z, v.zg, v.k, slope,
                                               fn_PY_Direction_Sign(i, d), Option_Flags.b_CyclicLoading);
    PY_Work_Values.PYInitialModulus = s.kx;
    PY_Work_Values.PYAPIFactor = s.A;
    if (output) {
      Write_Report_Block(v, s, d);
      Print_Curve(i, d, v, s);
      return true;
    }
    // The deflection is divided by ym so that the curve sees the unscaled y; Es is the secant
    // modulus pm·p over the actual deflection.
    const double y = fn_PY_Relative_Deflection(i) / v.ym;
    // Any y below 1e-14, negative deflection included, takes the initial slope kx instead of a
    // secant.
    Node_Arrays.EsNode[i] = y < 1e-14 ? s.kx : v.pm * fn_API_Sand_p(s, y) / (y * v.ym);
    Set_PY_Soil_Movement_Load(i);
    return true;
  });
  // The direction word is left one past the last direction, as after the Reese sand loops.
  PY_Dispatch_State.i_PY_Direction = PY_Dispatch_State.i_Num_PY_Directions + 1;
}

}  // namespace tavri
