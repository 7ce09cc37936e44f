// Massive rock (Liang et al. 2009) and cemented c-phi soil: the rock properties at depth, the
// Hoek-Brown strength turned into instantaneous friction and cohesion, the two ultimate resistances
// of each criterion and their p-y curves as pure functions of the values at one depth.
//
// Units are the run's internal units (inches, pounds, psi; or metres, kN, kPa).
#pragma once

#include <cstdint>

namespace tavri {

// ---- Massive rock properties at depth (layer-bound, linear between the layer's two rows) ----------

// Poisson's ratio of massive-rock layer L at depth z. Input Errors 83 (depth outside the layer), 84
// (no thickness), 85 (ratio <= 0), 86 (ratio >= 0.5) store 183-186 in the status word and return 0;
// on success the status word is set to 0.
[[nodiscard]] double fn_Poisson_at_Depth_X(double z, int32_t i_Layer);
// Input rock mass modulus Em of layer L at depth z (0 = not given). Input Errors 87, 88, 89 (value
// below zero) store 187-189 and return 0; on success the status word is set to 0.
[[nodiscard]] double fn_Em_at_Depth_X(int32_t i_Layer, double z);

// ---- Massive rock -----------------------------------------------------------------------------------

// Instantaneous Mohr-Coulomb parameters of the generalized Hoek-Brown envelope at minor principal
// stress sigma3 (phi in radians).
struct Hoek_Brown_Point {
  double sigma1 = 0.0, sigman = 0.0, tau = 0.0, phi = 0.0, c = 0.0;
};
[[nodiscard]] Hoek_Brown_Point fn_Hoek_Brown_Point(double sigma3, double qu, double m_b, double s, double a);

struct Massive_Rock_Inputs {
  double qu = 0.0;        // uniaxial compressive strength
  double mi = 0.0;        // Hoek-Brown material constant
  double GSI = 0.0;       // geological strength index
  double nu = 0.0;        // Poisson's ratio
  double Ei = 0.0;        // intact rock modulus
  double Em = 0.0;        // input rock mass modulus, 0 when not given
  double b = 0.0;         // pile diameter
  double EI = 0.0;        // bending stiffness of the pile
  double gamma = 0.0;     // average effective unit weight to the point
  double gamma_top = 0.0; // average effective unit weight to the rock surface
  double gamma_3 = 0.0;   // average effective unit weight to H_socket/3 below the rock surface
  double H_socket = 0.0;  // distance of the point below the rock surface
  double rock_top_g = 0.0;  // depth of the rock surface below the ground surface
  double z3_g = 0.0;        // depth of the H_socket/3 point below the ground surface
  double zg = 0.0;          // depth of the point below the ground surface
  int32_t iunits = 1;
};

struct Massive_Rock_Curve {
  double m_b = 0.0, s = 0.0, a = 0.0;
  double Em_used = 0.0;
  bool b_Em_Given = false;  // Computation Option 2 (input rock mass modulus)
  double sigma_r = 0.0, sigma_3s = 0.0, sigma_v = 0.0;
  Hoek_Brown_Point hb_s, hb_d;  // at sigma_3s (wedge) and at sigma_v (flow)
  double theta = 0.0, beta = 0.0, Ka = 0.0, Ko = 0.0, Zo = 0.0;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
  double Kad = 0.0, P_active = 0.0, Tau_max = 0.0;
  double p_us = 0.0, p_ud = 0.0, pu = 0.0;
  bool b_Deep_Controls = false;
  double Ki = 0.0;
};
[[nodiscard]] Massive_Rock_Curve fn_Massive_Rock_Curve(const Massive_Rock_Inputs& v);
// Hyperbola y / (1/Ki + y/pu); 0 for y <= 0.
[[nodiscard]] double fn_Massive_Rock_p(const Massive_Rock_Curve& s, double y);

// ---- Cemented c-phi soil ------------------------------------------------------------------------

// Ground-slope checks of layer L: Runtime Error 23 when the friction angle phi (radians) is below the
// effective slope magnitude, Input Data Error 11 when the slope leaves no active wedge in a soil
// without cohesion. False after an error.
[[nodiscard]] bool fn_Cemented_Silt_Slope_Accepted(int32_t i_Layer, double phi, double theta, double c);

struct Cemented_Silt_Inputs {
  double phi = 0.0;    // friction angle, radians
  double c = 0.0;      // cohesion
  double gamma = 0.0;  // average effective unit weight to the point
  double b = 0.0;      // pile diameter
  double zg = 0.0;     // depth below the ground surface
  double X = 0.0;      // depth used for resistance (equivalent depth)
  double theta = 0.0;  // effective slope angle, radians, signed
  double d = 1.0;      // direction of movement (sign)
  double J = 0.5;
  bool b_Cyclic = false;
};

struct Cemented_Silt_Resistance {
  double A = 0.0, B = 0.0;  // Reese sand chart at zg / b: A applies to the frictional part, B is printed only
  double Ka = 0.0;
  double p_st = 0.0, p_sd = 0.0, Pu_phi = 0.0, Pu_c = 0.0;
};
// Slope factor F of the cohesive resistance is carried in `F_prev` from point to point of one call:
// a direction or slope exactly at the sign tolerance keeps the factor of the previous point.
[[nodiscard]] Cemented_Silt_Resistance fn_Cemented_Silt_Resistance(const Cemented_Silt_Inputs& v, double& F_prev);

// Default subgrade modulus k = kc(c) + kphi(phi, gamma_z) (pci or kN/m^3); phi in degrees.
[[nodiscard]] double fn_Cemented_Silt_Default_k(double c, double phi_deg, double gamma_z, bool b_Cyclic, int32_t iunits);

struct Cemented_Silt_Curve {
  int32_t i_Type = 0;  // 1 with parabola, 2 tri-linear, 3 bi-linear; 0 no shape found
  double kX = 0.0, ym = 0.0, yu = 0.0, Pu = 0.0, Pm = 0.0, m = 0.0, n = 0.0, S = 0.0, yk = 0.0, Pk = 0.0;
  double Ymu = 0.0, Pmu = 0.0, Yur = 0.0;
};
[[nodiscard]] Cemented_Silt_Curve fn_Cemented_Silt_Curve(double Pu_phi, double Pu_c, double A, double b, double kX,
                                                         double zg);
[[nodiscard]] double fn_Cemented_Silt_p(const Cemented_Silt_Curve& s, double y);

}  // namespace tavri
