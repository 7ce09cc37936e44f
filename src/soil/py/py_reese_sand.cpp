// Sand after Reese, Cox and Koop: static and cyclic p-y curves.
//
// The ultimate resistance ps is the smaller of the wedge resistance near the surface (pst) and the
// flow-around resistance at depth (psd). The curve is built from four pieces: the initial line
// p = k x y up to its meeting with the parabola p = C y^(1/n), the parabola up to ym = b/60
// (p = pm = B ps), a straight line up to yu = 3b/80 (p = pu = A ps), and pu beyond. A and B are
// empirical factors over the depth ratio z/b. Sloping ground and pile batter change the wedge by the
// effective slope angle.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/py/py.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Deg = Pi / 180.0;
constexpr double K0 = 0.4;  // earth pressure at rest
constexpr int32_t Num_Curve_Points = 17;

enum class Curve_Shape { None, Normal, Trilinear, Bilinear };

// The curve pieces of one point. m, n, C and pk carry over from the previous point of the call when a
// point lies above the ground surface.
struct Sand_Curve {
  double b = 0, X = 0, zg = 0, z = 0, phi = 0, gamma = 0, k = 0, kx = 0;
  double beta = 0;  // pi/4 + phi/2, the angle of the wedge
  double Ka = 0, Kp = 0, Kas = 0, pst = 0, psd = 0, ps = 0, A = 0, B = 0, pu = 0, pm = 0, ym = 0, yu = 0;
  double m = 0, n = 0, C = 0, yk = 0, pk = 0;
  double p_mult = 1, y_mult = 1;
  bool b_Default_k = false;
  Curve_Shape shape = Curve_Shape::None;
};

// Soil resistance at deflection y (before the multipliers). `j` is the printed point (0 in analysis);
// the last two printed points of a curve cut by the initial line are moved onto pu.
double Sand_p(const Sand_Curve& s, double& y, int32_t j) {
  double p;
  if (y <= s.yk && y < s.ym) p = s.kx * y;
  else if (y <= s.ym) p = s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
  else if (y <= s.yu) p = s.pm + s.m * (y - s.ym);
  else p = s.pu;
  if (p > s.kx * y) {
    if (j == 16) {
      y = s.pu / s.kx;
      return s.pu;
    }
    if (j == 17) {
      y = 1.025 * s.yu + s.pu / s.kx;
      return s.pu;
    }
    p = s.kx * y;
  }
  return p;
}

void Raise_Zero_Friction_Angle() {
  Write_Message_Lines({"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                       "Problem:  Zero was input for the friction angle for a sand when computing ",
                       "          a p-y curve using the Reese et al. criteria.", "",
                       "Solution: Check values of soil strength values and revise the input data.", ""},
                      Message_Destination::Messages_Only);
  Set_Error_Status("INP00008", 108);
}

void Write_Friction_Angle_Warning() {
  Write_Message_Lines({"", "**** Warning ****", "",
                       "An unreasonable value for friction angle was input for a Reese sand layer. ",
                       "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                       "The input data should be checked for correctness.", "",
                       "The input value for friction angle was used in computations.", ""},
                      Message_Destination::Messages_Only);
  Add_Warning(-302);
}

void Raise_Slope_Steeper_Than_Friction(int32_t a, double phi) {
  const std::string layer_line = "Reese sand criteria for layer " + fn_Int_Text(a) + ".";
  for (const Message_Destination where : {Message_Destination::Messages_Only, Message_Destination::Report_Only})
    Write_Message_Lines({"**** Input Data Error No. 9 ****", "",
                         "An error was found in the input data when computing a p-y curve using the ", layer_line, "",
                         "Problem:  The angle of the ground slope can not be greater than the ",
                         "          friction angle of the sand because the slope would be unstable.", "",
                         "Solution: Set the value for slope angle to be less than the angle of friction.", ""},
                        where);
  const double slope_deg = Pile_Geometry.GroundSlopeAngle / Deg, phi_deg = phi / Deg;
  if (slope_deg > phi_deg) {
    for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File})
      Write_Message_Lines({"In this case, the ground slope angle for layer " + fn_Int_Text(a) + " is " +
                               fn_Shortest_Fixed(slope_deg, 2, sink->decimal) + " degrees ",
                           "and is greater than the sand's friction angle of " +
                               fn_Shortest_Fixed(phi_deg, 2, sink->decimal) + " degrees. ",
                           "", "The friction angle of this sand must be higher than the ground slope angle."},
                          sink == &Output_Report_File ? Message_Destination::Report_Only
                                                      : Message_Destination::Messages_Only);
  }
  Set_Error_Status("INP00009", 109);
}

// Runtime Error 31 (modulus from the curve) or 32 (initial modulus at a deflection below 1e-14).
void Raise_Not_A_Number(bool b_Initial, int32_t a, int32_t k, double X, double phi) {
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const char dec = Output_Report_File.decimal;
  const std::string depth = fn_Shortest_Fixed(si ? X : X / 12.0, 3, dec) + " " +
                            std::string(si ? Unit_Labels.UnitLength.Trimmed() : Unit_Labels.UnitDepth.Trimmed());
  Write_Message_Lines({b_Initial ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****", "",
                       "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                       "node number " + fn_Int_Text(k) +
                           (b_Initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") + depth,
                       "", "This problem is usually due to a required soil property being left equal to zero ",
                       "or the combined effect of pile batter and ground slope exceeding the friction ",
                       "angle of one of the sand layers.", ""},
                      Message_Destination::Report_Only);
  const double slope_deg = Pile_Geometry.GroundSlopeAngle / Deg, phi_deg = phi / Deg;
  if (slope_deg > phi_deg)
    Write_Message_Lines({"In this case, for layer " + fn_Int_Text(a) + " the ground slope angle is " +
                             fn_Shortest_Fixed(slope_deg, 2, dec) + " degrees ",
                         "and is greater than the friction angle of " + fn_Shortest_Fixed(phi_deg, 2, dec) + " degrees. ",
                         "", "The friction angle of this soil must be higher than the ground slope angle in order to run."},
                        Message_Destination::Report_Only);
  Run_Status.ErrorStatus = b_Initial ? 232 : 231;
}

// Deflection of the pile at vertical depth X, linear between the nodes around it (the direction of
// movement of a single printed curve on sloping ground). At or above the first node: its deflection.
double Deflection_At_Depth(double X) {
  const int32_t n = Pile_Mesh.NumNodes < Node_Array_Capacity ? Pile_Mesh.NumNodes : Node_Array_Capacity;
  const Node_Arrays_Type& na = Node_Arrays;
  for (int32_t i = 1; i <= n; ++i) {
    if (na.XNodeVertical[i] < X) continue;
    if (i == 1) return na.YNode[1];
    const double x1 = na.XNodeVertical[i - 1], x2 = na.XNodeVertical[i];
    if (x2 == x1) return na.YNode[i];
    return na.YNode[i - 1] + (X - x1) * (na.YNode[i] - na.YNode[i - 1]) / (x2 - x1);
  }
  return n >= 1 ? na.YNode[n] : 0.0;
}

// Wedge resistance with the sloping-ground factors g and h (1 on flat ground).
double Wedge_Resistance(const Sand_Curve& s, double g, double h) {
  const double phi = s.phi, alpha = phi / 2.0, beta = s.beta, z = s.z, b = s.b, Kas = s.Kas;
  const double tb = std::tan(beta), tbp = std::tan(beta - phi), tphi = std::tan(phi), ta = std::tan(alpha);
  return s.gamma * z *
         (g * K0 * z * tphi * std::sin(beta) / (tbp * std::cos(alpha)) + (tb / tbp) * h * (b + h * z * tb * ta) +
          g * K0 * z * tb * (tphi * std::sin(beta) - ta) - Kas * b);
}

void Write_Report_Block(int32_t a, int32_t d, const Sand_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;  // report depths in feet or metres
  const std::string_view fpl = fn_Unit_Force_Per_Length();
  const bool cyclic = Option_Flags.b_CyclicLoading;
  Write_PY_Title(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                        : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  Write_PY_Line_Integer("Soil Layer Number          ", a, 12);
  Write_PY_Depth_Lines(a, s.X, s.zg, fn_Unit_Depth());
  Write_PY_Line_Fixed("Equiv. depth of p-y curve below ground surface", s.z / L, 12, 3, fn_Unit_Depth());
  Write_PY_Line_Fixed("Ground slope angle         ", Pile_Geometry.GroundSlopeAngle / Deg, 12, 3, "degrees");
  Write_PY_Line_Fixed("Pile batter angle          ", Pile_Geometry.BatterAngle / Deg, 12, 3, "degrees");
  Write_PY_Line_Fixed("Effective slope angle      ", Pile_Geometry.EffSlopeAngle / Deg, 12, 3, "degrees");
  if (fn_PY_Two_Directions()) Write_PY_Direction_Line(d);
  if (us) Write_PY_Line_Fixed("Pile Diameter           ", s.b, 12, 3, fn_Unit_Length());
  else Write_PY_Line_Fixed("Pile Diameter           ", s.b * 1000.0, 12, 3, fn_Unit_Dimension());
  Write_PY_Line_Fixed("Angle of Friction          ", s.phi / Deg, 12, 3);
  Write_PY_Line_Fixed("Average Effective Unit Weight", us ? s.gamma * 1728.0 : s.gamma, 12, 3, fn_Unit_Unit_Weight());
  Write_PY_Line_Fixed("k_py                       ", s.k, 12, 3, fn_Unit_Subgrade_Modulus());
  Write_PY_Line_Fixed("K active                   ", s.Ka, 12, 3);
  Write_PY_Line_Fixed("K passive                  ", s.Kp, 12, 3);
  Write_PY_Line_Fixed("K0                         ", K0, 12, 3);
  Write_PY_Line_Fixed("Pst                        ", s.pst, 12, 3, fpl);
  Write_PY_Line_Fixed("Psd                        ", s.psd, 12, 3, fpl);
  Write_PY_Line_Fixed(s.psd > s.pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ", s.ps, 12, 3, fpl);
  Write_PY_Line_Fixed(cyclic ? "A (cyclic)       " : "A (static)       ", s.A, 12, 4);
  Write_PY_Line_Fixed(cyclic ? "B (cyclic)       " : "B (static)       ", s.B, 12, 4);
  Write_PY_Line_Fixed("C = Pm/(Ym^(1/n))      ", s.C, 12, 4);
  Write_PY_Line_Fixed("n = Pm/(m Ym)          ", s.n, 12, 4);
  Write_PY_Line_Fixed("m = (Pu-Pm)/(Yu-Ym)    ", s.m, 12, 4);
  Write_PY_Line_Fixed("Yk = [c/(kx)]^(n/(n-1))", s.yk, 12, 4, fn_Unit_Length());
  Write_PY_Line_Fixed("Pk                     ", s.pk, 12, 3, fpl);
  Write_PY_Line_Fixed("Ym = b/60              ", s.ym, 12, 4, fn_Unit_Length());
  Write_PY_Line_Fixed("Pm = B ps              ", s.pm, 12, 3, fpl);
  Write_PY_Line_Fixed("Yu = 3b/80             ", s.yu, 12, 4, fn_Unit_Length());
  Write_PY_Line_Fixed("Pu = A Ps              ", s.pu, 12, 3, fpl);
  const std::string es_unit = std::string(fpl) + std::string(Unit_Labels.ChSlash.Trimmed()) + std::string(fn_Unit_Length());
  Write_PY_Line_Fixed("Maximum Es value       ", s.kx, 12, 3, es_unit);
  Write_PY_Multiplier_Lines(s.p_mult, s.y_mult);
  Write_PY_Line_Text("");
  if (PY_Dispatch_State.i_Number_of_Rock_Layers > 0) {
    Write_PY_Line_Text("This layer is below one or more layers of rock. In this case, the layering ");
    Write_PY_Line_Text("correction is not used and the true depth below the ground surface is used ");
    Write_PY_Line_Text("when computing the p-y curve. ");
  } else {
    Write_PY_Line_Text("This p-y curve is computed using the equivalent depth.");
  }
  Write_PY_Line_Text("");
  switch (s.shape) {
    case Curve_Shape::Normal: Write_PY_Line_Text("This curve has the normal shape where Yk < Ym < Yu."); break;
    case Curve_Shape::Trilinear: Write_PY_Line_Text("This curve has a tri-linear shape because Ym < Yk < Yu."); break;
    case Curve_Shape::Bilinear: Write_PY_Line_Text("This curve has a bi-linear shape because Ym < Yu < Yk."); break;
    case Curve_Shape::None: break;
  }
}

// Base deflections of the 17 printed points and the nominal last deflection of the curve's shape. A
// curve of no shape (yk equal to ym or yu, or no width) is printed like the normal shape.
void Printed_Deflections(const Sand_Curve& s, std::array<double, Num_Curve_Points + 1>& y, double& y_last) {
  if (s.shape == Curve_Shape::Bilinear) {
    const double yl = s.pu / s.kx;
    y[1] = 0.0;
    for (int32_t j = 2; j <= 15; ++j) y[j] = (j - 1) * yl / 14.0;
    y[16] = 1.2 * yl;
    y[17] = 1.4 * yl;
    y_last = s.yu + 0.4 * yl;
    return;
  }
  if (s.shape == Curve_Shape::Trilinear) {
    const double m2 = (s.pu - s.pk) / (s.yu - s.yk);
    const double yi = (s.pu - s.yu * m2) / (s.kx - m2);
    y[1] = 0.0;
    y[2] = yi;
    for (int32_t j = 3; j <= 14; ++j) y[j] = yi + (j - 2) * (s.yu - yi) / 13.0;
    y[15] = s.yu;
    y[16] = 1.2 * s.yu;
    y[17] = 1.4 * s.yu;
    y_last = 1.4 * s.yu;
    return;
  }
  y[1] = 0.0;
  y[2] = s.yk;
  for (int32_t j = 3; j <= 12; ++j) y[j] = s.yk + (j - 2) * (s.ym - s.yk) / 11.0;
  y[13] = s.ym;
  y[14] = 13.0 * s.b / 480.0;
  y[15] = s.yu;
  y[16] = 1.2 * s.yu;
  y[17] = 1.4 * s.yu;
  y_last = 1.4 * s.yu;
}

void Print_Curve(int32_t a, int32_t k, int32_t d, const Sand_Curve& s) {
  Write_Report_Block(a, d, s);
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Output_Curve_Record(k, d, fn_PY_Curve_Label(d, "Reese sand"));
  std::array<double, Num_Curve_Points + 1> y{};
  double y_last = 0.0;
  Printed_Deflections(s, y, y_last);
  const double stretch = fn_PY_Extension_Ratio(k, y_last);
  for (int32_t j = 1; j <= Num_Curve_Points; ++j) {
    double yj = y[j] * stretch;
    const double p = Sand_p(s, yj, j);
    Write_PY_Curve_Point(j, yj * s.y_mult, p * s.p_mult, "sand");
  }
  if (s.b_Default_k) {
    Write_PY_Line_Text("");
    Write_PY_Line_Text("The above p-y curve was computed using internal default values of k.");
  }
  Write_PY_Line_Text("");
}

// ---- The steps of one curve ----

// The curve of a new point: it starts from the parabola (m, n, C, pk) of the previous point of the
// call, which a point above the ground surface keeps.
Sand_Curve fn_Curve_After(const Sand_Curve& previous) {
  Sand_Curve s;
  s.m = previous.m;
  s.n = previous.n;
  s.C = previous.C;
  s.pk = previous.pk;
  return s;
}

// Pile width and soil values at the point: b, the average effective unit weight gamma, phi (radians)
// and the multipliers; the unit weight at the point itself, for the default modulus, in gamma_x.
// False when a lookup stopped the run.
bool Take_Soil_Values(Sand_Curve& s, int32_t k, double& gamma_x) {
  Compute_Pile_Props_at_Depth_X(Node_Arrays.XNode[k]);
  s.b = PY_Work_Values.PYDiameter = Pile_Props_At_X.CurPileWidth;
  s.gamma = PY_Work_Values.PYAvgUnitWeight = fn_Avg_Unit_Weight_to_Depth_X(s.X);
  if (fn_Run_Stopped()) return false;
  gamma_x = fn_Unit_Weight_at_Depth_X(s.X);
  if (fn_Run_Stopped()) return false;
  s.phi = fn_Phi_at_Depth_X(s.X) * Deg;
  if (fn_Run_Stopped()) return false;
  if (!fn_PY_Multipliers(s.X, s.p_mult, s.y_mult)) return false;
  PY_Work_Values.PYFrictionAngle = s.phi;
  return true;
}

// Subgrade modulus: the layer's linear k, or the default from phi once the top value is not positive
// (the layer then uses the default throughout the run).
void Take_Subgrade_Modulus(Sand_Curve& s, int32_t a, double gamma_x) {
  Soil_Layer_Table_Type& lt = Soil_Layer_Table;
  if (!(lt.kLayerTop[a] > 0.0)) {
    lt.kLayerTop[a] = lt.kLayerBottom[a] = 0.0;
    s.b_Default_k = true;
    s.k = fn_API_Sand_Default_k(s.phi, gamma_x, Run_Options.IUNITS);
  } else {
    s.k = fn_Layer_k_at_Depth_X(a, s.X);
  }
  PY_Work_Values.PYSubgradeModulus = s.k;
}

// Input Data Error 8 for a friction angle of zero; warning 302 for an angle outside 20 to 48 degrees,
// 3020 for a default modulus outside 29 to 41 degrees. False after the error.
bool Friction_Angle_Accepted(const Sand_Curve& s) {
  if (s.phi < 1e-10) {
    Raise_Zero_Friction_Angle();
    return false;
  }
  const double phi_deg = s.phi / Deg;
  if (phi_deg < 20.0 || phi_deg > 48.0) Write_Friction_Angle_Warning();
  if (s.b_Default_k && (phi_deg < 29.0 || phi_deg > 41.0)) Add_Warning(-3020);
  return true;
}

// Earth pressure coefficients Ka and Kp, and Kas, the active coefficient of the sloping ground. The
// slope may not be as steep as the friction angle: Input Data Error 9, false.
bool Take_Earth_Pressures(Sand_Curve& s, int32_t a) {
  const double slope = Pile_Geometry.EffSlopeAngle;
  s.beta = Pi / 4.0 + s.phi / 2.0;
  s.Ka = std::pow(std::tan(Pi / 4.0 - s.phi / 2.0), 2);
  s.Kp = std::pow(std::tan(s.beta), 2);
  PY_Work_Values.PYAlpha = s.phi / 2.0;
  PY_Work_Values.PYBeta = s.beta;
  PY_Work_Values.PYKa = s.Ka;
  PY_Work_Values.PYKp = s.Kp;
  PY_Work_Values.PYK0 = K0;
  const double cs = std::cos(std::fabs(slope)), cphi = std::cos(s.phi);
  if (cs * cs - cphi * cphi < 1e-10) {
    Raise_Slope_Steeper_Than_Friction(a, s.phi);
    return false;
  }
  s.Kas = s.Ka;
  if (std::fabs(slope) > 1e-10) {
    const double c = std::cos(slope), r = std::sqrt(c * c - cphi * cphi);
    s.Kas = c * (c - r) / (c + r);
  }
  return true;
}

// Depths: the true depth zg below the ground surface, which sets the initial modulus kx = k zg, and
// the (equivalent) depth z of the wedge.
void Take_Depths(Sand_Curve& s, int32_t a) {
  s.zg = s.X - Pile_Geometry.XGroundSurface;
  s.z = fn_Sand_Wedge_Depth(a, s.X, s.zg);
  s.kx = s.k * s.zg;
  PY_Work_Values.PYInitialModulus = s.kx;
}

// Direction of movement that picks the sloping-ground factor: the printed direction, or with a single
// printed curve the pile's deflection at the depth (y_at_depth); in analysis the node's deflection,
// relative to the moving soil when the option asks for it.
double Direction_Of_Movement(int32_t k, int32_t d, double y_at_depth) {
  if (fn_PY_Output_Mode()) return fn_PY_Two_Directions() ? (d == 1 ? 1.0 : -1.0) : y_at_depth;
  if (Option_Flags.UseOpppositeDirectionLoadforBatterandSoilMovement)
    return Node_Arrays.YNode[k] - Node_Arrays.SoilMovementNode[k];
  return Node_Arrays.YNode[k];
}

// Wedge resistance pst. On sloping ground the factor f = 1 + T toward the slope, 1 - T against it
// (T = tan|slope| tan beta), reshapes the wedge while it stays positive. Returns f (1 on flat ground).
double Take_Wedge_Resistance(Sand_Curve& s, int32_t k, int32_t d, double y_at_depth) {
  const double slope = Pile_Geometry.EffSlopeAngle;
  double f = 1.0;
  s.pst = Wedge_Resistance(s, 1.0, 1.0);
  if (!(std::fabs(slope) > 1e-15)) return f;
  const double yd = Direction_Of_Movement(k, d, y_at_depth);
  const double T = std::tan(std::fabs(slope)) * std::tan(s.beta);
  if ((yd > 1e-14 && slope > 1e-14) || (yd < 1e-14 && slope < 1e-14)) f = 1.0 + T;
  else if ((yd > 1e-14 && slope < 1e-14) || (yd < 1e-14 && slope > 1e-14)) f = 1.0 - T;
  if (f > 1e-20) {
    double g, h;
    if (f > 1.0) {
      const double aa = T / f;
      g = 1.0 + (4.0 * aa - 3.0) * aa * aa;
      h = 1.0 / f;
    } else {
      g = 1.0 + 3.0 * T / (f * (1.0 + T));
      h = (1.0 + T) / f;
    }
    s.pst = Wedge_Resistance(s, g, h);
  }
  return f;
}

// Flow-around resistance psd at the true depth; the smaller of pst and psd controls. A slope that
// leaves no wedge (f not above 1e-10) takes psd for the wedge.
void Take_Ultimate_Resistance(Sand_Curve& s, double f) {
  const double tb = std::tan(s.beta);
  s.psd = s.b * s.gamma * s.zg * (s.Ka * (std::pow(tb, 8) - 1.0) + K0 * std::tan(s.phi) * std::pow(tb, 4));
  if (f <= 1e-10 && std::fabs(Pile_Geometry.EffSlopeAngle) > 1e-10) s.pst = s.psd;
  s.ps = s.pst < s.psd ? s.pst : s.psd;
}

// The curve pieces: A and B from the chart, pu = A ps reached at yu = 3b/80, pm = B ps at ym = b/60,
// the slope m of the straight line between them, and the parabola C y^(1/n) through (ym, pm) with its
// meeting (yk, pk) with the initial line. Above the ground surface the parabola of the previous point
// stays; at the ground surface there is none.
void Build_Curve_Pieces(Sand_Curve& s) {
  const bool cyclic = Option_Flags.b_CyclicLoading;
  s.A = fn_Reese_Sand_Chart_A(s.z, s.b, cyclic);
  s.B = fn_Reese_Sand_Chart_B(s.z, s.b, cyclic);
  s.pu = s.A * s.ps;
  s.pm = s.B * s.ps;
  s.ym = s.b / 60.0;
  s.yu = 3.0 * s.b / 80.0;
  if (s.zg < 0.0) {
    s.yk = 2.0 * s.b;
    return;
  }
  s.m = (s.pu - s.pm) / (s.yu - s.ym);
  if (s.zg == 0.0) {
    s.n = s.C = s.yk = s.pk = 0.0;
    return;
  }
  s.n = s.pm / (s.m * s.ym);
  s.C = s.pm / std::pow(s.ym, 1.0 / s.n);
  s.yk = std::pow(s.C / s.kx, s.n / (s.n - 1.0));
  s.pk = s.C * std::pow(s.yk, 1.0 / s.n);
}

// The shape by where the initial line meets the curve: before ym (normal), between ym and yu
// (tri-linear) or beyond yu (bi-linear); none when yk falls on ym or yu.
Curve_Shape fn_Curve_Shape(const Sand_Curve& s) {
  if (s.yk < s.ym && s.ym < s.yu) return Curve_Shape::Normal;
  if (s.ym < s.yk && s.yk < s.yu) return Curve_Shape::Trilinear;
  if (s.ym < s.yu && s.yu < s.yk) return Curve_Shape::Bilinear;
  return Curve_Shape::None;
}

// EsNode of node k: the secant of the curve at the node's deflection from the moving soil, the
// initial modulus kx below 1e-14; Runtime Error 31 or 32 (false) when it is not a number. With soil
// movement the node then carries its soil-movement load.
bool Set_Secant_Modulus(const Sand_Curve& s, int32_t a, int32_t k) {
  const double rel = fn_PY_Relative_Deflection(k);
  double y = rel / s.y_mult;
  if (y >= 1e-14) {
    const double p = Sand_p(s, y, 0);
    Node_Arrays.EsNode[k] = s.p_mult * p / (y * s.y_mult);
    if (std::isnan(Node_Arrays.EsNode[k])) {
      Raise_Not_A_Number(false, a, k, s.X, s.phi);
      return false;
    }
  } else {
    Node_Arrays.EsNode[k] = s.kx;
    if (std::isnan(Node_Arrays.EsNode[k])) {
      Raise_Not_A_Number(true, a, k, s.X, s.phi);
      return false;
    }
  }
  Set_PY_Soil_Movement_Load(k);
  return true;
}

// The curve of layer a at node (or output point) k in direction d: printed in output mode, else turned
// into the node's secant modulus. `previous` carries the curve from point to point. False when the
// run stopped.
bool Compute_Sand_Point(int32_t a, int32_t k, int32_t d, Sand_Curve& previous) {
  Sand_Curve s = fn_Curve_After(previous);
  s.X = fn_PY_Point_Depth(k);
  const double y_at_depth = fn_PY_Output_Mode() ? Deflection_At_Depth(s.X) : 0.0;
  double gamma_x = 0.0;
  if (!Take_Soil_Values(s, k, gamma_x)) return false;
  Take_Subgrade_Modulus(s, a, gamma_x);
  if (!Friction_Angle_Accepted(s)) return false;
  if (!Take_Earth_Pressures(s, a)) return false;
  Take_Depths(s, a);
  const double f = Take_Wedge_Resistance(s, k, d, y_at_depth);
  Take_Ultimate_Resistance(s, f);
  Build_Curve_Pieces(s);
  previous = s;
  s.shape = fn_Curve_Shape(s);
  if (fn_PY_Output_Mode()) {
    Print_Curve(a, k, d, s);
    return true;
  }
  return Set_Secant_Modulus(s, a, k);
}

}  // namespace

// p-y criterion "Sand" (Reese) for layer a.
// Reads: Current_Layer_Nodes, PY_Dispatch_State, Node_Arrays, Soil_Layer_Table, Soil_Property_Profile
//   (through the values at depth), Pile_Geometry, Run_Options, Option_Flags, PY_Output_Depth_Table.
// Writes: EsNode, LatLoadNode (soil movement), PY_Work_Values, i_PY_Direction, kLayerTop and
//   kLayerBottom (both 0 once a layer asks for the default modulus); in output mode the report
//   block, table and plot records of each curve.
// Raises: Input Data Errors 8 and 9; Runtime Errors 31, 32 (status 231, 232); warnings 302, 3020;
//   the errors of the soil values at depth.
void Compute_PY_Reese_Sand(int32_t& i_Layer) {
  const int32_t a = i_Layer;
  PY_Dispatch_State_Type& ds = PY_Dispatch_State;
  Sand_Curve previous;
  int32_t d = 1;
  for (int32_t k = Current_Layer_Nodes.i_TopNodeCurLayer; k <= Current_Layer_Nodes.i_BottomNodeCurLayer; ++k) {
    for (d = 1; d <= ds.i_Num_PY_Directions; ++d) {
      ds.i_PY_Direction = d;
      if (!Compute_Sand_Point(a, k, d, previous)) return;
    }
  }
  // The direction word is left one past the last direction of a layer with points.
  ds.i_PY_Direction = d;
}

}  // namespace tavri
