// Integrals of the peak lateral load transfer pu (force per unit length of pile) over the depth of a
// soil layer, for the layering correction, and the pu expressions of the criteria that enter them.
//
// Each layer is integrated by Simpson's rule over 100 panels from its top down to its bottom or the
// pile tip. The clay, sand and cemented-soil expressions have a shallow (wedge) and a deep (flow)
// form and are evaluated at the equivalent depth of the layer top; the liquefied-sand expressions
// are those of the liquefied-sand criteria, evaluated in metres and kilonewtons.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/py/py_curve_shapes.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

constexpr double K0 = 0.4;
constexpr double Cyclic_Soft_Clay_Factor = 0.7211247851537042;  // 0.5 * 3^(1/3)
constexpr double Kn_Per_M_In_Lb_Per_In = 5.710146660845636;      // (lb/in) per (kN/m)
constexpr double Kn_M3_Per_Lb_In3 = 271.4471312;
constexpr double Psf_Per_Kpa = 20.8854351212083;

double Rad(double deg) { return deg * std::numbers::pi / 180.0; }

struct Wedge_Angles {
  double tphi, sbeta, tbeta, talpha, calpha, tbmp, Ka;
};

Wedge_Angles Angles_Of(double phi_deg) {
  Wedge_Angles w{};
  const double alpha = Rad(phi_deg / 2.0), beta = Rad(45.0 + phi_deg / 2.0), phi = Rad(phi_deg);
  w.tphi = std::tan(phi);
  w.sbeta = std::sin(beta);
  w.tbeta = std::tan(beta);
  w.talpha = std::tan(alpha);
  w.calpha = std::cos(alpha);
  w.tbmp = std::tan(beta - phi);
  const double t = std::tan(Rad(45.0 - phi_deg / 2.0));
  w.Ka = t * t;
  return w;
}

// Coefficients of the API sand wedge and flow resistances (also used by the cemented soil).
void API_Coefficients(const Wedge_Angles& w, double& C1, double& C2, double& C3) {
  const double tb2 = w.tbeta * w.tbeta;
  C1 = w.tbeta * (tb2 * w.talpha + K0 * (w.tphi * w.sbeta * (1.0 / w.calpha + 1.0) - w.talpha));
  C2 = tb2 - w.Ka;
  C3 = tb2 * tb2 * (tb2 + K0 * w.tphi) - w.Ka;
}

double Soft_Clay_pu(const PU_Point& p) {
  const double c = p.c, b = p.b, z = p.z;
  double pu = std::min(9.0 * c * b, fn_Clay_Wedge_pu(c, p.gamma, b, z, p.J, 1.0));
  if (p.b_Cyclic) {
    const double den = p.gamma * b + p.J * c;
    if (den != 0.0) {
      const double xr = 6.0 * c * b / den;
      if (xr != 0.0) pu = xr > p.e ? Cyclic_Soft_Clay_Factor * pu * z / xr : Cyclic_Soft_Clay_Factor * pu;
    } else if (c * b != 0.0) {
      pu = 0.0;  // no transition depth: the cyclic reduction z / x_r vanishes
    }
  }
  return pu;
}

double Stiff_Clay_Water_pu(const PU_Point& p) {
  const double b = p.b, z = p.z;
  const double pc = std::min((2.0 * b + 2.83 * z) * p.c_shallow + p.gamma * b * z, 11.0 * p.c_deep * b);
  if (!(b > 0.0)) return 0.0;
  const double As = fn_As_Stiff_Clay_Static(z / b);
  if (!p.b_Cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
  const double Ac = fn_Ac_Stiff_Clay_Cyclic(z / b);
  return pc * (0.936 * Ac - 0.4182 * As);
}

double Reese_Sand_pu(const PU_Point& p) {
  const Wedge_Angles w = Angles_Of(p.phi);
  const double b = p.b, g = p.gamma;
  const auto pst = [&](double d) {
    return g * d *
           (K0 * d * w.tphi * w.sbeta / (w.tbmp * w.calpha) + w.tbeta / w.tbmp * (b + d * w.tbeta * w.talpha) +
            K0 * d * w.tbeta * (w.tphi * w.sbeta - w.talpha) - w.Ka * b);
  };
  const auto psd = [&](double d) {
    const double tb4 = std::pow(w.tbeta, 4);
    return b * g * d * (w.Ka * (tb4 * tb4 - 1.0) + K0 * w.tphi * tb4);
  };
  double A = 0.0, B = 0.0;
  Compute_Reese_Sand_AB(p.z, b, p.b_Cyclic ? -1 : 0, A, B);
  return A * std::min(pst(p.z), psd(p.s));
}

double API_Sand_pu(const PU_Point& p) {
  double C1, C2, C3;
  API_Coefficients(Angles_Of(p.phi), C1, C2, C3);
  const double A = p.b_Cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * p.a_depth / p.b);
  return A * std::min(p.gamma * p.z * (C1 * p.z + C2 * p.b), C3 * p.gamma * p.b * p.s);
}

double Cemented_Silt_pu(const PU_Point& p) {
  double C1, C2, C3;
  API_Coefficients(Angles_Of(p.phi), C1, C2, C3);
  const double A = fn_Reese_Sand_Chart_A(p.z, p.b, p.b_Cyclic);
  return A * std::min(p.gamma * p.z * (C1 * p.z + C2 * p.b), C3 * p.gamma * p.b * p.s);
}

// Liquefied sand after Rollins et al. (2005), in metres and kN/m: the diameter factor Pd and the
// resistance at 150 mm deflection (capped at 15 kN/m) at normalized depth d. The integrals keep their
// own forms of both: Pd continuous at 0.3 m (the "Liq Sand" curve takes bm/0.3 up to 0.3 m), with the
// ratio taken before the factor, and p150 with 420 (d+1)^0.11 for 150 B. Each rounds differently from
// the curves' forms in the last bit, and the integrals set the equivalent depths of every layer below.
double Liquefied_Pd(double bm) {
  return bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : (bm / 0.3) * 1.0128636155181834;
}
double Liquefied_p150(double d) {
  const double t = d + 1.0;
  return std::min(15.0, 3e-7 * std::pow(t, 6.05) * std::pow(420.0 * std::pow(t, 0.11), 2.85 * std::pow(t, -0.41)));
}

// The dilative limit Pd p150 in kN/m at physical depth s below the ground surface; below layer 1 the
// depth is normalized by the vertical stress over 10 kN/m3.
double Dilative_Limit_kN(double b, double s, double gamma, bool b_First, bool us) {
  const double bm = us ? b * 0.0254 : b;
  double d = us ? s * 0.0254 : s;
  if (!b_First) d *= (us ? Kn_M3_Per_Lb_In3 * gamma : gamma) / 10.0;
  return Liquefied_Pd(bm) * Liquefied_p150(d);
}

double Liquefied_Sand_pu(double b, double s, double gamma, bool b_First, bool us) {
  const double pu = Dilative_Limit_kN(b, s, gamma, b_First, us);
  return us ? pu * Kn_Per_M_In_Lb_Per_In : pu;
}

// Residual strength of liquefied sand from the SPT blow count (N1)60-cs, in internal units.
double Residual_Strength_From_N(double N, bool us) {
  double psf;
  if (N < 5.0) psf = 87.928907 * N / 5.0;
  else if (N <= 16.0) psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  else return us ? 5.15614817361111 : 35.55038871304321;
  return us ? psf / 144.0 : psf / Psf_Per_Kpa;
}

double Hybrid_Liquefied_Sand_pu(int32_t n, double x, double b, double s, double gamma, bool b_First, bool us) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const double N = fn_Layer_Value_at_Depth_X(sp.SPTBlowcount, n, x);
  const double Sr = (sp.ResidualStrength[2 * n - 1] <= 0.0 && sp.ResidualStrength[2 * n] <= 0.0)
                        ? Residual_Strength_From_N(N, us)
                        : fn_Layer_Value_at_Depth_X(sp.ResidualStrength, n, x);
  // Clay-like resistance of the residual strength: b (3 + gamma s / Sr + 0.5 s / b) Sr, capped at 9 b Sr.
  double ps = std::min(3.0 * b * Sr + gamma * s * b + 0.5 * s * Sr, 9.0 * b * Sr);
  if (us) ps /= Kn_Per_M_In_Lb_Per_In;
  const double pu = std::min(ps, Dilative_Limit_kN(b, s, gamma, b_First, us));
  return us ? pu * Kn_Per_M_In_Lb_Per_In : pu;
}

double User_PY_pu(int32_t n, double x) {
  const User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  const auto last_p = [&](int32_t r) {
    const int32_t m = u.NumUserPYPoints[r];
    return (m >= 1 && m <= Max_User_PY_Points) ? u.UserPYp(r, m) : 0.0;
  };
  const int32_t t = 2 * n - 1, v = 2 * n;
  return fn_Linear_In_Layer(u.UserPYCurveDepth[t], u.UserPYCurveDepth[v], last_p(t), last_p(v), x);
}

double Loess_pu(int32_t n, double x, double b) {
  double qc = fn_qc_at_Depth_X(n, x);
  // Near the pile head the cone resistance rises from one half at the head to full at 2 b, as in the
  // loess curve (a factor x / 2b + 0.5 would overshoot to 1.5 and drop back to 1 at 2 b).
  if (x < 2.0 * b) qc *= 0.5 + 0.5 * x / (2.0 * b);
  // Natural logarithm of the number of cycles. Static loading is one cycle, as in the loess curve
  // itself (the cycle count of a static run is 0 and would leave the layer without resistance).
  const double N = Option_Flags.b_CyclicLoading ? Run_Options.NumCycles : 1.0;
  const double den = 1.0 + 0.24 * std::log(std::fabs(N));
  if (!(den > 0.0) || !std::isfinite(den)) return 0.0;
  return 0.409 * qc * b / den;
}

// The integral of layer n; b_First for layer 1 (depths from the ground surface, no normalization of
// the liquefied-sand depth).
void Integrate_Layer(int32_t n, bool b_First) {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const double top = l.XLayerTop[n];
  const double xgs = Pile_Geometry.XGroundSurface;
  const double L = Pile_Geometry.PileLength;
  const double h = (std::min(l.XLayerBottom[n], L) - top) / 100.0;
  if (xgs < 0.0 && h < 0.0)
    Sink_Write_Line(Runtime_Message_File, "An error has occurred in the computation of F1 DeltaX in the layering computations");
  const PU_Kind kind = fn_PU_Kind_Of_Code(l.i_SoilLayer_py_Type[n]);
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  std::array<double, 101> pu{};
  for (int32_t i = 0; i <= 100; ++i) {
    const double x = top + i * h;
    const double s = (b_First && xgs < 0.0) ? i * h : (top - xgs) + i * h;
    const double z = b_First ? i * h : l.XLayerTopEquiv[n] + i * h;
    Compute_Pile_Props_at_Depth_X(std::max(x, 0.0));
    const double b = Pile_Props_At_X.CurPileWidth;
    const double gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
    PU_Point p;
    p.z = z;
    p.s = s;
    p.a_depth = s;
    p.e = xgs + z;
    p.b = b;
    p.gamma = gamma;
    p.b_Cyclic = Option_Flags.b_CyclicLoading;
    switch (kind) {
      case PU_Kind::Soft_Clay:
      case PU_Kind::Soft_Clay_J:
        p.c = fn_c(x);
        if (Run_Status.ErrorStatus != 0)
          Sink_Write_Line(Runtime_Message_File, "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        p.J = kind == PU_Kind::Soft_Clay ? 0.5 : fn_J_at_Depth_X(x);
        pu[i] = fn_PU_Soil_Expression(kind, p);
        break;
      case PU_Kind::Stiff_Clay_Water:
      case PU_Kind::Stiff_Clay_Dry:
        p.c = p.c_shallow = p.c_deep = fn_c(x);
        pu[i] = fn_PU_Soil_Expression(kind, p);
        break;
      case PU_Kind::Reese_Sand:
        if (x > L)
          Sink_Write_Line(Runtime_Message_File, "Xpnt falls below the pile tip for point " + fn_Int_Text(i) + " at " +
                                                    fn_Shortest_Fixed(x, 4, Runtime_Message_File.decimal) + " " +
                                                    std::string(Unit_Labels.UnitLength.Trimmed()));
        [[fallthrough]];
      case PU_Kind::API_Sand:
      case PU_Kind::Cemented_Silt:
        p.phi = fn_Phi_at_Depth_X(x);
        pu[i] = fn_PU_Soil_Expression(kind, p);
        break;
      case PU_Kind::Liquefied_Sand: pu[i] = Liquefied_Sand_pu(b, s, gamma, b_First, us); break;
      case PU_Kind::Hybrid_Liquefied_Sand:
        if (fn_Run_Stopped()) return;
        pu[i] = Hybrid_Liquefied_Sand_pu(n, x, b, s, gamma, b_First, us);
        break;
      case PU_Kind::User_PY: pu[i] = User_PY_pu(n, x); break;
      case PU_Kind::Loess: pu[i] = Loess_pu(n, x, b); break;
      case PU_Kind::None: pu[i] = 0.0; break;
    }
  }
  double odd = 0.0, even = 0.0;
  for (int32_t i = 1; i < 100; i += 2) odd += pu[i];
  for (int32_t i = 2; i < 100; i += 2) even += pu[i];
  l.F1Integral[n] = h / 3.0 * (pu[0] + 4.0 * odd + 2.0 * even + pu[100]);
}

}  // namespace

PU_Kind fn_PU_Kind_Of_Code(int32_t i_Criterion_Code) {
  struct Entry {
    std::string_view name;
    PU_Kind kind;
  };
  static constexpr std::array<Entry, 12> table = {{
      {"SoftClay", PU_Kind::Soft_Clay},       {"SoftClyJ", PU_Kind::Soft_Clay_J},
      {"StfClyBW", PU_Kind::Stiff_Clay_Water}, {"StfClyAW", PU_Kind::Stiff_Clay_Dry},
      {"StfClyAK", PU_Kind::Stiff_Clay_Dry},   {"Sand", PU_Kind::Reese_Sand},
      {"API Sand", PU_Kind::API_Sand},         {"Liq Sand", PU_Kind::Liquefied_Sand},
      {"HyLiqSnd", PU_Kind::Hybrid_Liquefied_Sand}, {"Cem Silt", PU_Kind::Cemented_Silt},
      {"User p-y", PU_Kind::User_PY},          {"KS Loess", PU_Kind::Loess},
  }};
  const std::string_view name = fn_PY_Criterion_Short_Name(i_Criterion_Code);
  for (const Entry& e : table)
    if (e.name == name) return e.kind;
  return PU_Kind::None;
}

double fn_PU_Soil_Expression(PU_Kind kind, const PU_Point& p) {
  switch (kind) {
    case PU_Kind::Soft_Clay:
    case PU_Kind::Soft_Clay_J: return Soft_Clay_pu(p);
    case PU_Kind::Stiff_Clay_Water: return Stiff_Clay_Water_pu(p);
    case PU_Kind::Stiff_Clay_Dry: return std::min(9.0 * p.c * p.b, fn_Clay_Wedge_pu(p.c, p.gamma, p.b, p.z, 0.5, 1.0));
    case PU_Kind::Reese_Sand: return Reese_Sand_pu(p);
    case PU_Kind::API_Sand: return API_Sand_pu(p);
    case PU_Kind::Cemented_Silt: return Cemented_Silt_pu(p);
    default: return 0.0;
  }
}

// F1 of layer n (2 <= n <= i_Number_of_Layers) over its depth range from its equivalent top depth.
// Reads: Soil_Layer_Table, Soil_Property_Profile, User_PY_Curve_Table, Pile_Geometry, Run_Options,
//   Option_Flags.b_CyclicLoading, pile properties.  Writes: Soil_Layer_Table.F1Integral(n).
// Raises: nothing itself; the lookups of soil values may set the status word (the integral is still
//   stored, except for hybrid liquefied sand, which stops at a positive status).
void Compute_F1(int32_t i_Layer) {
  if (i_Layer < 2 || i_Layer > std::min(Soil_Layer_Table.i_Number_of_Layers, Max_Soil_Layers)) return;
  Integrate_Layer(i_Layer, false);
}

// F1 of layer 1, its depths measured from the ground surface.
// Reads, writes and raises as Compute_F1.
void Compute_F1_First_Layer() {
  if (Soil_Layer_Table.i_Number_of_Layers < 1) return;
  Integrate_Layer(1, true);
}

}  // namespace tavri
