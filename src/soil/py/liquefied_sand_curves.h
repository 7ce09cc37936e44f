// Curves of the liquefied-sand p-y criteria, in metres, millimetres and kN/m whatever the unit
// system of the run: the dilative curve of fully liquefied sand after Rollins et al. (2005),
// p = Pd A (B y)^C with y in millimetres, and the hybrid model that takes at every deflection the
// lower of the dilative curve and a soft-clay-form curve of the residual shear strength.
#pragma once

#include <cstdint>

namespace tavri {

// Deflection at which the secant modulus of a liquefied-sand curve stands in for its modulus at zero
// deflection: 1 mm (0.001 m). The dilative curve rises as y^C with C near 3 at shallow depth, so its
// secant modulus vanishes at y = 0 and a pile held only by liquefied sand would have no spring at all
// before its first deflection. 1 mm is the unit of deflection in which the curve is fitted, lies below
// the first printed point (3 mm), and is small against the 150 mm over which the curve is defined, so
// the spring it gives is the soft start of the curve and not a stiffness the soil does not have. It only
// starts the iteration: a node that deflects takes the secant of its own deflection.
inline constexpr double Liquefied_Sand_Reference_Deflection_m = 0.001;

// ---- The dilative curve (both criteria) ----
// Coefficients of the dilative curve A (B y)^C (y in mm, kN/m before the diameter factor) at
// normalized depth zn (m): with t = zn + 1, A = 3e-7 t^6.05, B = 2.8 t^0.11, C = 2.85 t^-0.41, and
// p150 = A (150 B)^C, the resistance at 150 mm.
struct Dilative_Coefficients {
  double A = 0.0, B = 0.0, C = 0.0, p150 = 0.0;
};
[[nodiscard]] Dilative_Coefficients fn_Dilative_Coefficients(double zn);
// Deflection in millimetres where A (B y)^C reaches the cap of 15 kN/m.
[[nodiscard]] double fn_Dilative_Cap_Deflection_mm(const Dilative_Coefficients& k);

// ---- Liquefied sand ----
struct Liquefied_Sand_Curve {
  double bm = 0.0;     // pile width, m
  double Pd = 0.0;     // diameter factor
  double zn = 0.0;     // normalized depth, m
  double A = 0.0, B = 0.0, C = 0.0;
  double p150 = 0.0;   // A (150 B)^C, kN/m
  double pmax = 0.0;   // min(p150, 15)
  double yu_mm = 0.0;  // deflection where the curve reaches its limit, mm
  double Plim = 0.0;   // Pd pmax, kN/m
  bool b_Capped = false;  // p150 reaches 15 kN/m
};
// bm: width in metres; zn: normalized depth in metres. Pd = 3.81 ln bm + 5.6 above 0.3 m, bm/0.3 below.
[[nodiscard]] Liquefied_Sand_Curve fn_Liquefied_Sand_Curve(double bm, double zn);
// p in kN/m at deflection y in metres.
[[nodiscard]] double fn_Liquefied_Sand_p_SI(const Liquefied_Sand_Curve& s, double y_m);
// p in lb/in at deflection y in inches (the same curve in US customary units).
[[nodiscard]] double fn_Liquefied_Sand_p_US(const Liquefied_Sand_Curve& s, double y_in);

// ---- Hybrid liquefied sand ----
// Residual shear strength of liquefied sand from the blow count (N1)60-cs, in psf: 0 below 5, a cubic
// from 5 to 16, 742.485 psf above.
[[nodiscard]] double fn_Residual_Strength_psf(double N);
// Default eps50 of liquefied sand from the blow count.
[[nodiscard]] double fn_Hybrid_Default_E50(double N);

struct Hybrid_Liquefied_Sand_Curve {
  double bm = 0.0, Pd = 0.0, zn = 0.0;
  double A = 0.0, B = 0.0, C = 0.0, p150 = 0.0;
  double pu_d = 0.0, yu_d = 0.0;   // dilative limit (kN/m) and the deflection where it is reached (m)
  double y50 = 0.0, yu_r = 0.0;    // residual curve, m
  double pu_r = 0.0;               // residual limit, kN/m
  double yx = 0.0, px = 0.0;       // crossing of the two rising branches
  double yc = 0.0;                 // where the dilative curve reaches pu_r (m)
  double y2 = 0.0;                 // where the residual curve reaches pu_d (m)
  int32_t i_Class = 0;             // how the curves cross, 1..5; 0 when no class applies
};
// bm: width (m), zn: normalized depth (m), pu_r: residual limit (kN/m), eps50.
[[nodiscard]] Hybrid_Liquefied_Sand_Curve fn_Hybrid_Liquefied_Sand_Curve(double bm, double zn, double pu_r,
                                                                         double eps50);
[[nodiscard]] double fn_Hybrid_Dilative_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m);
[[nodiscard]] double fn_Hybrid_Residual_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m);
// The hybrid curve, kN/m at y in metres: the lower of the two.
[[nodiscard]] double fn_Hybrid_p(const Hybrid_Liquefied_Sand_Curve& s, double y_m);

}  // namespace tavri
