// Ultimate resistances of a cemented c-phi soil per unit length of pile: a frictional part Pu,phi
// (the smaller of the Reese wedge, with the sloping-ground corrections, and the flow-around
// resistance of a cohesionless soil) and a cohesive part Pu,c (the near-surface clay resistance with
// its own slope factor), with the chart coefficients A and B and the slope checks.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/py/py_rock_cemented.h"

namespace tavri {

namespace {

constexpr double Quarter_Pi = std::numbers::pi / 4.0;
constexpr double K0 = 0.4;

void Raise_Runtime_Error_23(int32_t L) {
  const std::string layer_line = "than the angle of friction for cemented silt for layer " + fn_Int_Text(L) + ".";
  const auto lines = {std::string_view("**** Runtime Error No. 23 ****"), std::string_view(""),
                      std::string_view("A runtime error occurred due to the input ground slope angle being greater "),
                      std::string_view(layer_line), std::string_view(""),
                      std::string_view("Problem:  The angle of the ground slope can not be greater than the angle of "),
                      std::string_view("          friction for cemented silt."), std::string_view(""),
                      std::string_view("Solution: Set the value for slope angle to be less than the angle of friction "),
                      std::string_view("          or convert the layer into an equivalent strength clay layer."),
                      std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("RUN00023", 223);
}

void Raise_Input_Error_11(int32_t L) {
  const std::string layer_line = "curve using the criteria for silt for layer " + fn_Int_Text(L) + ".";
  const auto lines = {std::string_view("**** Input Data Error No. 11 ****"), std::string_view(""),
                      std::string_view("An error was detected in the input data when computing a p-y."),
                      std::string_view(layer_line), std::string_view(""),
                      std::string_view("Problem:  The angle of the ground slope can not be greater "),
                      std::string_view("than the internal friction angle of cohesionless silt."), std::string_view(""),
                      std::string_view("Solution:  Set the value for slope angle to be less than "),
                      std::string_view("the angle of friction."), std::string_view("")};
  Write_Message_Lines(lines, Message_Destination::Messages_Only);
  Write_Message_Lines(lines, Message_Destination::Report_Only);
  Set_Error_Status("INP00011", 111);
}

}  // namespace

// Reads: nothing shared. Raises: Runtime Error 23, Input Data Error 11.
bool fn_Cemented_Silt_Slope_Accepted(int32_t i_Layer, double phi, double theta, double c) {
  const double t = std::fabs(theta);
  if (phi < t) {
    Raise_Runtime_Error_23(i_Layer);
    return false;
  }
  const double r2 = std::cos(t) * std::cos(t) - std::cos(phi) * std::cos(phi);
  if (r2 < 1e-10 && c <= 0.0) {
    Raise_Input_Error_11(i_Layer);
    return false;
  }
  return true;
}

Cemented_Silt_Resistance fn_Cemented_Silt_Resistance(const Cemented_Silt_Inputs& v, double& F_prev) {
  Cemented_Silt_Resistance r;
  r.A = fn_Reese_Sand_Chart_A(v.zg, v.b, v.b_Cyclic);
  r.B = fn_Reese_Sand_Chart_B(v.zg, v.b, v.b_Cyclic);
  const double phi = v.phi, alpha = phi / 2.0, beta = Quarter_Pi + alpha;
  const double at = std::fabs(v.theta), ct = std::cos(at);
  const double tphi = std::tan(phi), ta = std::tan(alpha), tb = std::tan(beta), sb = std::sin(beta);
  const double ca = std::cos(alpha), tbmp = std::tan(beta - phi);
  const double Ka_flat = std::pow(std::tan(Quarter_Pi - alpha), 2);
  const double X = v.X, b = v.b;

  // Active coefficient of the wedge: on sloping ground the Rankine value for a slope |theta|.
  r.Ka = Ka_flat;
  if (at > 1e-10) {
    const double rr = std::sqrt(std::max(0.0, ct * ct - std::cos(phi) * std::cos(phi)));
    r.Ka = (ct - rr) * ct / (rr + ct);
  }
  const auto flat_wedge = [&] {
    return v.zg * v.gamma *
           (X * sb * K0 * tphi / (ca * tbmp) - r.Ka * b + (X * ta * tb + b) * tb / tbmp +
            X * K0 * (sb * tphi - ta) * tb);
  };
  if (at <= 1e-20) {
    r.p_st = flat_wedge();
  } else {
    // The wedge grows when the pile moves toward the downhill side of the slope and shrinks
    // against it.
    constexpr double eps = 1e-14;
    const double t = tb * std::tan(at), d = v.d, th = v.theta;
    double D = 1.0;
    if ((d > eps && th > eps) || (d < eps && th < eps)) D = 1.0 + t;
    if ((d > eps && th < eps) || (d < eps && th > eps)) D = 1.0 - t;
    if (d == eps || th == eps) D = 1.0;
    if (D > 1e-20) {
      const double tp = t / D;
      const double K0p = (4.0 * tp * tp * tp - 3.0 * tp * tp + 1.0) * X * K0;
      r.p_st = v.zg * v.gamma *
               (tb / tbmp * (X * ta * tb / D + b) / D - r.Ka * b + sb * K0p * tphi / (tbmp * ca) +
                K0p * tb * (sb * tphi - ta));
    } else {
      // A slope this steep against the movement leaves the wedge form without a value; the
      // level-ground wedge stands in for it (the flow resistance still bounds the result).
      r.p_st = flat_wedge();
    }
  }
  const double tb4 = std::pow(tb, 4);
  r.p_sd = (K0 * tphi * tb4 + (tb4 * tb4 - 1.0) * Ka_flat) * v.gamma * b * v.zg;
  r.Ka = Ka_flat;
  r.Pu_phi = std::min(r.p_st, r.p_sd);

  // Cohesive resistance; a soil without cohesion (accepted at a layer top) has none.
  if (v.c > 0.0) {
    double Np = X * v.J / b + 3.0 + v.gamma * v.zg / v.c;
    if (at > 1e-20) {
      constexpr double eps2 = 1e-20;
      const double d = v.d, th = v.theta;
      double F = F_prev;
      if ((d > eps2 && th > eps2) || (d < eps2 && th < eps2)) F = 1.0 / (1.0 + std::tan(at));
      if ((d > eps2 && th < eps2) || (d < eps2 && th > eps2)) F = 0.7071067811865476 * ct / std::cos(at + Quarter_Pi);
      if (d == eps2 || th == eps2) F = F_prev;
      F_prev = F;
      Np *= F;
    }
    r.Pu_c = std::min(v.c * b * Np, 9.0 * v.c * b);
  }
  return r;
}

}  // namespace tavri
