// Massive rock after Liang et al. (2009): the generalized Hoek-Brown envelope, linearized at the
// stress of interest into an instantaneous friction angle and cohesion, gives a wedge resistance
// near the rock surface (p_us) and a flow-around resistance at depth (p_ud); the smaller is pu. The
// initial slope Ki follows the rock mass modulus, Poisson's ratio and the pile's bending stiffness,
// and the curve is the hyperbola p = y / (1/Ki + y/pu).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "report/report.h"
#include "soil/py/py.h"
#include "soil/py/py_rock_cemented.h"
#include "soil/py/py_support.h"
#include "soil/soil.h"

namespace tavri {

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double Rad_To_Deg = 180.0 / std::numbers::pi;
}  // namespace

Hoek_Brown_Point fn_Hoek_Brown_Point(double sigma3, double qu, double m_b, double s, double a) {
  Hoek_Brown_Point h;
  h.sigma1 = sigma3 + qu * std::pow(m_b * sigma3 / qu + s, a);
  const double d = h.sigma1 - sigma3;
  h.sigman = sigma3 + d * d / (2.0 * d + 0.5 * m_b * qu);
  h.tau = (h.sigman - sigma3) * std::sqrt(1.0 + m_b * qu / (2.0 * d));
  h.phi = Pi / 2.0 - std::asin(2.0 * h.tau / d);
  h.c = h.tau - h.sigman * std::tan(h.phi);
  return h;
}

Massive_Rock_Curve fn_Massive_Rock_Curve(const Massive_Rock_Inputs& v) {
  Massive_Rock_Curve r;
  r.m_b = v.mi * std::exp((v.GSI - 100.0) / 28.0);
  r.s = std::exp((v.GSI - 100.0) / 9.0);
  r.a = std::max(0.5, 0.65 - v.GSI / 200.0);
  r.b_Em_Given = v.Em > 0.0;
  r.Em_used = r.b_Em_Given ? v.Em : v.Ei / 100.0 * std::exp(v.GSI / 21.7);

  const double g = v.gamma, H = v.H_socket, b = v.b;
  r.sigma_r = std::max(0.0, v.gamma_top * v.rock_top_g);
  r.sigma_3s = std::max(0.0, v.gamma_3 * v.z3_g);
  r.sigma_v = std::max(0.0, g * v.zg);

  // Wedge near the rock surface, with the strength linearized at the stress a third down the socket.
  r.hb_s = fn_Hoek_Brown_Point(r.sigma_3s, v.qu, r.m_b, r.s, r.a);
  const double phi = r.hb_s.phi, c = r.hb_s.c;
  r.theta = phi / 2.0;
  r.beta = Pi / 4.0 + phi / 2.0;
  r.Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2);
  r.Ko = 1.0 - std::sin(phi);
  const double sig_bar = 0.5 * H * g + r.sigma_r;
  const double tb = std::tan(r.beta), tt = std::tan(r.theta), tphi = std::tan(phi);
  const double ct = std::cos(r.theta), cb = std::cos(r.beta), sb = std::sin(r.beta), st = std::sin(r.theta);
  r.C1 = (H * tb / ct) * (sig_bar * r.Ko * tphi + c);
  r.C2 = (((r.sigma_r + g * H) * b + (2.0 * r.sigma_r + g * H) * H * tb * tt) * tb + ct * cb * 2.0 * r.C1 +
          (2.0 * H * tb * tt + b) * c) /
         (sb - tphi * cb);
  r.C3 = (2.0 * H * tb * tt + b) * c / cb + tphi * r.C2;
  r.C4 = H * tb * r.Ko * sig_bar / ct;
  // Depth of the tension zone; without unit weight there is none and no weight term.
  if (g > 0.0) {
    r.Zo = 2.0 * c / (std::sqrt(r.Ka) * g) - r.sigma_r / g;
    r.C5 = std::max(0.0, (H - r.Zo) * r.Ko * b * g);
  }
  r.p_us = (2.0 * r.C1 * ct + r.C3) * sb + r.C2 * cb - 2.0 * r.C4 * st - r.C5;

  // Flow around the pile at depth, with the strength linearized at the vertical effective stress.
  r.hb_d = fn_Hoek_Brown_Point(r.sigma_v, v.qu, r.m_b, r.s, r.a);
  r.Kad = std::pow(std::tan(Pi / 4.0 - r.hb_d.phi / 2.0), 2);
  r.P_active = std::max(0.0, r.sigma_v * r.Kad - 2.0 * r.hb_d.c * std::sqrt(r.Kad));
  // Interface shear strength from qu: 5.4194 sqrt(psi) in psi, 14.23025 sqrt(kPa) in kPa.
  r.Tau_max = (v.iunits == i_Units_USCS ? 5.4194 : 14.23025) * std::sqrt(v.qu);
  r.p_ud = (Pi / 4.0 * r.hb_d.sigma1 - r.P_active + 2.0 * r.Tau_max / 3.0) * b;

  r.b_Deep_Controls = r.p_ud <= r.p_us;
  r.pu = std::min(r.p_us, r.p_ud);
  // Initial slope: the pile diameter enters relative to one foot.
  const double bref = v.iunits == i_Units_SI ? 0.3048 : 12.0;
  r.Ki = (b / bref) * r.Em_used * std::exp(-2.0 * v.nu) * std::pow(v.EI / (r.Em_used * std::pow(b, 4)), 0.284);
  return r;
}

double fn_Massive_Rock_p(const Massive_Rock_Curve& s, double y) {
  if (!(y > 0.0)) return 0.0;
  return y / (1.0 / s.Ki + y / s.pu);
}

namespace {

struct Point_Values {
  int32_t layer = 0;
  double x = 0, z = 0, zg = 0, EI = 0, pm = 1, ym = 1;
  Massive_Rock_Inputs in;
};

void Raise_Error_82() {
  const auto report = {std::string_view("**** Input Data Error No. 82 ****"), std::string_view(""),
                       std::string_view("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "),
                       std::string_view("          for massive rock properties are both equal to zero."),
                       std::string_view(""),
                       std::string_view("Solution: Correct the input data so that the input data for either Option "),
                       std::string_view("          1 or 2 input is valid.")};
  const auto messages = {std::string_view("**** Input Data Error No. 82 ****"), std::string_view(""),
                         std::string_view("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "),
                         std::string_view("          for massive rock properties are both equal to zero."),
                         std::string_view(""),
                         std::string_view("Solution: Correct the input data so that the input data for either Option "),
                         std::string_view("          1 or 2 input is valid.")};
  Run_Status.ErrorStatus = 182;
  Write_Message_Lines(report, Message_Destination::Report_Only);
  Write_Message_Lines(messages, Message_Destination::Messages_Only);
}

// Bending stiffness at an output depth: the starting EI of the first node of the pile section that
// holds the depth, or, before any load case has set it, the first EI of the section's
// moment-curvature table at the lowest thrust. A depth below the last station takes the last section.
// A section without a moment-curvature table (elastic sections) has no EI there either; the pile's
// own EI at the point then stands in, so that the printed curve keeps its initial slope.
double Output_Point_EI(int32_t k, double x, double z, int32_t& i_Section) {
  const int32_t n = std::clamp(Section_Control.i_Number_of_Sections, 1, i_Max_Sections);
  int32_t s = 0;
  for (int32_t j = 1; j <= n; ++j)
    if (z <= Pile_Station_Table.XStation[2 * j]) {
      s = j;
      break;
    }
  if (s == 0) s = i_Section > 0 ? i_Section : n;
  i_Section = s;
  const int32_t top = Section_Node_Range.i_TopNodeInSection[s];
  const double EI = top >= 1 && top <= Node_Array_Capacity ? Node_Arrays.EIInitialNode[top] : 0.0;
  if (EI > 0.0) return EI;
  const double EI_table = fn_EI_at_Node(k, s, 1);
  if (EI_table > 0.0) return EI_table;
  Compute_Pile_Props_at_Depth_X(x);
  return Pile_Props_At_X.CurPileEI;
}

// A value line whose value is written by the report cell writer (fixed or exponent form by
// magnitude); the unit follows one blank, untrimmed.
void Write_Line_Real(std::string_view label, double value, std::string_view unit = {}) {
  Sink_Put(Output_Report_File, label);
  Sink_Pad_To_Column(Output_Report_File, 55);
  Sink_Put(Output_Report_File, "= ");
  Write_Real_Value(value, 12);
  if (!unit.empty()) {
    Sink_Put(Output_Report_File, " ");
    Sink_Put(Output_Report_File, unit);
  }
  Write_Blank_Line();
}

// Deflections of the printed points as divisors (or factors) of yref = pu/Ki, so that point j
// reaches the listed fraction of pu: p/pu = r/(1+r) at y = r yref.
struct Point_Step {
  double factor, divisor;
};
constexpr std::array<Point_Step, 17> Printed_Points = {{{0.0, 1.0},
                                                        {1.0, 9.0},
                                                        {0.25, 1.0},
                                                        {1.0, 2.3333333333333335},
                                                        {1.0, 1.5},
                                                        {1.0, 1.0},
                                                        {1.0, 0.6666666666666667},
                                                        {1.0, 0.4285714285714286},
                                                        {4.0, 1.0},
                                                        {1.0, 0.17647058823529416},
                                                        {1.0, 0.11111111111111116},
                                                        {1.0, 0.09289617486338786},
                                                        {1.0, 0.07526881720430101},
                                                        {1.0, 0.06382978723404253},
                                                        {1.0, 0.05263157894736836},
                                                        {1.0, 0.04166666666666674},
                                                        {1.2, 0.04166666666666674}}};

double Printed_Deflection(int32_t j, double yref) {
  const Point_Step& p = Printed_Points[static_cast<std::size_t>(j - 1)];
  if (p.factor == 0.0) return 0.0;
  if (p.divisor == 1.0) return p.factor * yref;
  if (p.factor == 1.0) return yref / p.divisor;
  return p.factor * yref / p.divisor;
}

void Write_Report_Block(const Point_Values& v, const Massive_Rock_Curve& s, double mi) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string_view stress = fn_Unit_Stress(), fpl = fn_Unit_Force_Per_Length();
  const std::string_view stress_full = Unit_Labels.UnitStress.View();
  const std::string_view fpl_full = Unit_Labels.UnitForcePerLength.View();
  Write_PY_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_PY_Line_Integer("Soil Layer Number", v.layer, 10);
  Write_PY_Depth_Lines(v.layer, v.z, v.zg, fn_Unit_Length());
  Write_PY_Pile_Diameter_Line(v.in.b);
  Write_Line_Real("Bending Stiffness of pile (Initial)", v.EI, us ? "lb-in^2" : "kN-m^2");
  Write_PY_Line_Fixed("Uniaxial compressive strength", v.in.qu, 12, 3, stress);
  Write_PY_Line_Fixed("Average Effective Unit Weight", us ? 1728.0 * v.in.gamma : v.in.gamma, 12, 3,
                      fn_Unit_Unit_Weight());
  Write_PY_Line_Fixed("Poisson's Ratio", v.in.nu, 12, 4);
  Write_PY_Line_Integer("Hoek-Brown Material Index, mi", static_cast<long long>(std::trunc(mi)), 10);
  Write_PY_Line_Fixed("Geological Strength Index, GSI", v.in.GSI, 12, 3);
  Write_Line_Real("Intact Rock Modulus", v.in.Ei, stress_full);
  Write_PY_Line_Fixed("Blast damage factor", 0.0, 12, 3);
  Write_PY_Line_Fixed("m_b", s.m_b, 12, 3);
  Write_Line_Real("a", s.a);
  Write_Line_Real("s", s.s);
  Write_Line_Real(s.b_Em_Given ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", s.Em_used,
                  stress_full);
  Write_PY_Line_Fixed("H_socket", v.in.H_socket, 12, 3, fn_Unit_Length());
  Write_PY_Line_Fixed("Effective overburden stress at rock surface", s.sigma_r, 12, 3, stress);
  Write_PY_Line_Fixed("Sigma at H_socket/3 for p_us", s.sigma_3s, 12, 3, stress);
  Write_PY_Line_Fixed("Sigma_1 for p_us", s.hb_s.sigma1, 12, 3, stress);
  Write_PY_Line_Fixed("Sigma_n for p_us", s.hb_s.sigman, 12, 3, stress);
  Write_PY_Line_Fixed("Tau for p_us", s.hb_s.tau, 12, 3, stress);
  Write_PY_Line_Fixed("Effective friction in radians for p_us", s.hb_s.phi, 12, 3, "rad");
  Write_PY_Line_Fixed("Effective friction in degrees for p_us", s.hb_s.phi * Rad_To_Deg, 12, 3, "deg");
  Write_PY_Line_Fixed("Effective cohesion for p_us", s.hb_s.c, 12, 3, stress);
  Write_PY_Line_Fixed("Theta in radians for p_us", s.theta, 12, 3, "rad");
  Write_PY_Line_Fixed("Beta in radians for p_us", s.beta, 12, 3, "rad");
  Write_PY_Line_Fixed("Ka for p_us", s.Ka, 12, 3);
  Write_PY_Line_Fixed("Ko for p_us", s.Ko, 12, 3);
  Write_PY_Line_Fixed("Zo for p_us", s.Zo, 12, 3);
  Write_Line_Real("C1", s.C1, fpl_full);
  Write_Line_Real("C2", s.C2, fpl_full);
  Write_Line_Real("C3", s.C3, fpl_full);
  Write_Line_Real("C4", s.C4, fpl_full);
  Write_Line_Real("C5", s.C5, fpl_full);
  Write_PY_Line_Fixed("Sigma_3 used for p_ud", s.sigma_v, 12, 3, stress);
  Write_PY_Line_Fixed("Sigma_1 for p_ud", s.hb_d.sigma1, 12, 3, stress);
  Write_PY_Line_Fixed("Effective friction angle in radians for p_ud", s.hb_d.phi, 12, 3, "rad");
  Write_PY_Line_Fixed("Effective friction angle in degrees for p_ud", s.hb_d.phi * Rad_To_Deg, 12, 3, "deg");
  Write_PY_Line_Fixed("Effective cohesion for p_ud", s.hb_d.c, 12, 3, stress);
  Write_PY_Line_Fixed("Ka for p_ud", s.Kad, 12, 3);
  Write_PY_Line_Fixed("P_active", s.P_active, 12, 3, stress);
  Write_PY_Line_Fixed("Maximum interface shear stress, Tau_max", s.Tau_max, 12, 3, stress);
  Write_PY_Line_Fixed("p_us", s.p_us, 12, 3, fpl);
  Write_PY_Line_Fixed("p_ud", s.p_ud, 12, 3, fpl);
  Write_PY_Line_Fixed(s.b_Deep_Controls ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", s.pu,
                      12, 3, fpl);
  Write_PY_Line_Fixed("K_i", s.Ki, 12, 3, stress);
  Write_PY_Multiplier_Lines(v.pm, v.ym);
  Write_PY_Line_Text("");
  Write_PY_Line_Text(s.b_Em_Given ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                  : "Computation Option 1: Rock mass modulus value computed internally.");
}

void Print_Curve(int32_t k, const Point_Values& v, const Massive_Rock_Curve& s) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_PY_Table_Heading(Run_Options.IUNITS);
  Plot_PY_Curve_Record(PY_Output_Depth_Table.Record[k].PYOutputDepth, 17, false, 1,
                       us ? "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. "
                          : "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
                       k);
  const double yref = s.pu / s.Ki;
  const double stretch = fn_PY_Extension_Ratio(k, Printed_Deflection(17, yref));
  for (int32_t j = 1; j <= 17; ++j) {
    const double y = Printed_Deflection(j, yref) * stretch;
    const double yy = y * v.ym, pp = fn_Massive_Rock_p(s, y) * v.pm;
    Write_PY_Table_Row(yy, pp);
    Plot_Real(yy);
    Plot_Real(pp);
    Plot_Label("Line 8(" + fn_Int_Text(j) +
               (us ? "): y (in), p (lb/in), for Massive Rock" : "): y (m),  p (kN/m),  for Massive Rock"));
  }
}

}  // namespace

// p-y criterion of massive rock ("MassRock"); no cyclic form and no soil-movement load.
// Reads: Current_Layer_Nodes, Node_Arrays (XNode, XNodeVertical, YNode, SoilMovementNode,
//        EIInitialNode), Soil_Layer_Table, Soil_Property_Profile (HBmi, GSI of the layer's top row),
//        Pile_Geometry, Pile_Station_Table, Section_Node_Range, Section_EI_Tables, Run_Options,
//        PY_Output_Depth_Table.
// Writes: EsNode (analysis mode), PYDiameter, PYAvgUnitWeight; in output mode the report block, table
//         and plot records of each curve.
// Raises: Input Data Error 82 (status 182); Input Errors 83-89 of the property lookups; warnings
//         330 and 331; the errors of the soil values at depth.
void Compute_PY_Massive_Rock(int32_t& i_Layer) {
  const int32_t L = i_Layer;
  const int32_t top = Current_Layer_Nodes.i_TopNodeCurLayer, bottom = Current_Layer_Nodes.i_BottomNodeCurLayer;
  const bool output = fn_PY_Output_Mode();
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const Soil_Layer_Table_Type& lt = Soil_Layer_Table;
  const double xg = Pile_Geometry.XGroundSurface;
  const double mi = sp.HBmi[2 * L - 1];
  double EI_previous = 0.0;
  int32_t i_Section = 0;
  for (int32_t k = top; k <= bottom; ++k) {
    Point_Values v;
    v.layer = L;
    v.x = Node_Arrays.XNode[k];
    v.z = fn_PY_Point_Depth(k);
    v.zg = v.z - xg;
    if (output) {
      v.EI = Output_Point_EI(k, v.x, v.z, i_Section);
    } else {
      v.EI = Node_Arrays.EIInitialNode[k];
      if (std::isnan(v.EI)) v.EI = EI_previous;
    }
    EI_previous = v.EI;
    if (!fn_PY_Multipliers(v.z, v.pm, v.ym)) return;

    Massive_Rock_Inputs& in = v.in;
    in.iunits = Run_Options.IUNITS;
    Compute_Pile_Props_at_Depth_X(v.x);
    if (fn_Run_Stopped()) return;
    in.b = Pile_Props_At_X.CurPileWidth;
    PY_Work_Values.PYDiameter = in.b;
    in.gamma = fn_Avg_Unit_Weight_to_Depth_X(v.z);
    if (fn_Run_Stopped()) return;
    PY_Work_Values.PYAvgUnitWeight = in.gamma;
    in.qu = fn_HB_qu_at_Depth_X(v.z);
    if (fn_Run_Stopped()) return;

    in.nu = fn_Poisson_at_Depth_X(v.z, L);
    if (fn_Run_Stopped()) return;
    in.Ei = fn_Intact_Modulus_at_Depth_X(L, v.z);
    if (fn_Run_Stopped()) return;
    in.Em = fn_Em_at_Depth_X(L, v.z);
    if (fn_Run_Stopped()) return;

    // Plausibility of the modulus against the strength (the usual range of the correlations).
    if (in.Em > 0.0) {
      const double ratio = in.Em / in.qu;
      if (ratio < 10.0 || ratio > 350.0) Add_Warning(-330);
    } else {
      const double ratio = in.Ei / in.qu;
      if (ratio < 75.0 || ratio > 350.0) Add_Warning(-331);
    }
    if (in.Ei <= 0.0 && in.Em <= 0.0) {
      Raise_Error_82();
      return;
    }

    in.mi = mi;
    in.GSI = sp.GSI[2 * L - 1];
    in.EI = v.EI;
    in.zg = v.zg;
    in.H_socket = v.x - lt.XLayerTop[L];
    in.rock_top_g = lt.XLayerTop[L] - xg;
    in.gamma_top = fn_Avg_Unit_Weight_to_Depth_X(lt.XLayerTop[L]);
    if (fn_Run_Stopped()) return;
    const double z3 = lt.XLayerTop[L] + in.H_socket / 3.0;
    in.z3_g = z3 - xg;
    in.gamma_3 = fn_Avg_Unit_Weight_to_Depth_X(z3);
    if (fn_Run_Stopped()) return;

    const Massive_Rock_Curve s = fn_Massive_Rock_Curve(in);
    if (output) {
      Write_Report_Block(v, s, mi);
      Print_Curve(k, v, s);
      continue;
    }
    const double y = fn_PY_Relative_Deflection(k) / v.ym;
    Node_Arrays.EsNode[k] = y >= 1e-14 ? (v.pm / v.ym) * fn_Massive_Rock_p(s, y) / y : s.Ki / v.ym;
  }
}

}  // namespace tavri
