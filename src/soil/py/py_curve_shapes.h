// Curve shapes of the clay, sand, loess, rock, residual-soil and user-input p-y criteria.
//
// Each criterion routine computes its soil values at a depth, then builds its curve from them; the
// curve construction lives here as pure functions of those values, so that every branch of a
// published curve can be checked on its own: p for a deflection y at one depth. Units are the run's
// internal units (inches and pounds, or metres and kilonewtons) unless a function says otherwise.
#pragma once

#include <cstdint>
#include <span>

namespace tavri {

// ---- Clay wedge ---------------------------------------------------------------------------------

// Wedge resistance c b Np of a clay per unit length of pile, Np = 3 + gamma z / c + J z / b times the
// sloping-ground factor `factor` (1 on level ground), before any cap: the soft clay criteria, the
// stiff clay without free water (J = 0.5) and the ultimate-resistance integrals. Without strength
// the wedge resists by its weight alone, gamma z b times the factor (the limit of c b Np as c falls
// to 0, the sum 3 c b + gamma z b + J z c), so a clay whose strength starts from zero resists
// nothing at the ground surface.
[[nodiscard]] double fn_Clay_Wedge_pu(double c, double gamma, double b, double z, double J, double factor);

// ---- Stiff clay, both criteria -----------------------------------------------------------------

// The SI values of a stiff clay criterion. Both criteria share the strength rows (1000, 2000 and
// 4000 psf), the default eps50 of each row, the US customary values and the warning limits (500 and
// 8000 psf); each states the SI values with its own precision.
struct Stiff_Clay_SI_Values {
  double Row_Bounds[3];  // 1000, 2000 and 4000 psf in kPa
  double k_Static[4];    // default subgrade modulus by row, kN/m3
  double k_Cyclic[4];
  double Warn_Low, Warn_High;  // 500 and 8000 psf in kPa
};

// Row 0..3 of the strength tables by undrained strength c (psi or kPa), lower bounds inclusive; -1
// when no row applies (c not a number, unknown units).
[[nodiscard]] int fn_Stiff_Clay_Strength_Row(double c, int32_t iunits, const Stiff_Clay_SI_Values& si);
// Default eps50 and subgrade modulus of the row of c; `e50_given` and `k_given` when no row applies.
[[nodiscard]] double fn_Stiff_Clay_Default_E50(double c, int32_t iunits, const Stiff_Clay_SI_Values& si,
                                               double e50_given);
[[nodiscard]] double fn_Stiff_Clay_Default_k(double c, bool b_Cyclic, int32_t iunits, const Stiff_Clay_SI_Values& si,
                                             double k_given);
// Warnings for a strength below 500 psf or above 8000 psf: first_warning and first_warning + 1 in
// US customary runs, first_warning + 2 and first_warning + 3 in SI runs.
void Record_Stiff_Clay_Strength_Warnings(double c, int32_t iunits, const Stiff_Clay_SI_Values& si,
                                         int32_t first_warning);

// ---- Stiff clay with free water ----------------------------------------------------------------

// Empirical coefficients of the static and cyclic curves versus depth ratio r = z/b.
[[nodiscard]] double fn_As_Stiff_Clay_Static(double r);
[[nodiscard]] double fn_Ac_Stiff_Clay_Cyclic(double r);

struct Stiff_Clay_Water_Curve {
  double pct = 0.0;   // wedge resistance (with the sloping-ground factor)
  double pcd = 0.0;   // flow-around resistance 11 c b
  double pc = 0.0;    // min(pct, pcd)
  double y50 = 0.0;   // eps50 b
  double As = 0.0, Ac = 0.0;
  double Es_i = 0.0;  // initial line k x_g that caps the curve
  double yp = 0.0;    // 4.1 As y50, the cyclic reference deflection
  bool b_Cyclic = false;
};

// c: strength at the depth; ca: average strength; gamma: average effective unit weight; z: depth of
// the wedge; x_g: depth below the ground surface; factor: sloping-ground factor applied to pct when
// the slope magnitude exceeds 1e-20 (pass 1 otherwise).
[[nodiscard]] Stiff_Clay_Water_Curve fn_Stiff_Clay_Water_Curve(double c, double ca, double gamma, double b, double z,
                                                               double x_g, double eps50, double k, double factor,
                                                               bool b_Cyclic);
[[nodiscard]] double fn_Stiff_Clay_Water_p(const Stiff_Clay_Water_Curve& s, double y);
// Residual resistance of the curve beyond its last branch (printed as "pu").
[[nodiscard]] double fn_Stiff_Clay_Water_Residual(const Stiff_Clay_Water_Curve& s);

// Default subgrade modulus and eps50 of stiff clay with free water by strength c (psi or kPa);
// k stays `k_given` and eps50 stays `e50_given` when no row applies (c not a number, unknown units).
[[nodiscard]] double fn_Stiff_Clay_Water_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given);
[[nodiscard]] double fn_Stiff_Clay_Water_Default_E50(double c, int32_t iunits, double e50_given);

// Sloping-ground factor of the stiff clay criteria: sign s of the deflection and effective slope
// angle theta (radians, signed). A sign within 1e-20 of zero counts as negative.
[[nodiscard]] double fn_Stiff_Clay_Slope_Factor(double s, double theta, double sqrt_half);

// ---- Stiff clay without free water (with or without a given k) ------------------------------------

struct Stiff_Clay_Dry_Curve {
  double pct = 0.0;   // 3 c b + gamma b z + 0.5 c z, with the sloping-ground factor
  double pcd = 0.0;   // 9 c b
  double pu = 0.0;    // min(pct, pcd)
  double y50 = 0.0;   // 2.5 eps50 b
  double Es_i = 0.0;  // initial line k x_g (criterion with k only; 0 means no cap)
  double log_N = 0.0; // log10 of the number of cycles (cyclic only)
  bool b_Cyclic = false;
  bool b_Initial_Line = false;  // the curve is bounded by p = Es_i y
};

[[nodiscard]] Stiff_Clay_Dry_Curve fn_Stiff_Clay_Dry_Curve(double c, double gamma, double b, double z, double eps50,
                                                           double factor, bool b_Cyclic, double N);
[[nodiscard]] double fn_Stiff_Clay_Dry_p(const Stiff_Clay_Dry_Curve& s, double y);
// Default eps50 of stiff clay without free water (both criteria).
[[nodiscard]] double fn_Stiff_Clay_Dry_Default_E50(double c, int32_t iunits, double e50_given);
// Default k of stiff clay without free water with k; `k_given` when no row applies.
[[nodiscard]] double fn_Stiff_Clay_Dry_Default_k(double c, bool b_Cyclic, int32_t iunits, double k_given);
// Deflection Y of the printed point series, y50 (16 + 9.6 log10 N): point 16 lies at Y, point 17 at
// 1.25 Y.
[[nodiscard]] double fn_Stiff_Clay_Dry_Y_Last(double y50, double N);

// ---- Soft clay with J ---------------------------------------------------------------------------

struct Soft_Clay_Curve {
  double y50 = 0.0;   // 2.5 eps50 b
  double pu = 0.0;    // min(Np, 9) c b, Np with the sloping-ground factor
  double pc = 0.0;    // curve value at 3 y50
  double pr = 0.0;    // cyclic residual near the surface
  double x_r = 0.0;   // transition depth
  double z = 0.0;
  double Es_lim = 0.0;  // secant modulus at the small-deflection limit 1e-5 y50
  bool b_Cyclic = false;
};

[[nodiscard]] Soft_Clay_Curve fn_Soft_Clay_Curve(double c, double gamma, double b, double z, double eps50, double J,
                                                 double factor, bool b_Cyclic);
[[nodiscard]] double fn_Soft_Clay_p(const Soft_Clay_Curve& s, double y);
// Default eps50 of the soft clay criteria; a negative result means no row applies.
[[nodiscard]] double fn_Soft_Clay_Default_E50(double c, int32_t iunits);
// Sloping-ground factor of the soft clay criteria for deflection sign s and slope theta.
[[nodiscard]] double fn_Soft_Clay_Slope_Factor(double s, double theta);

// The soil and pile values of one soft clay curve (node or output point).
struct Soft_Clay_Point {
  int32_t layer = 0;
  double x = 0, x_g = 0, z = 0, b = 0, c = 0, gamma = 0, J = 0, eps50 = 0, pm = 1, ym = 1;
  double f_pos = 1, f_neg = 1, factor = 1;
};
// Sets the positive-y, negative-y and acting sloping-ground factors of point i in direction d and
// returns its curve (the acting factor applies only on sloping ground).
[[nodiscard]] Soft_Clay_Curve fn_Soft_Clay_Point_Curve(Soft_Clay_Point& v, int32_t i, int32_t d);
// The printed wedge resistance pu_s of a soft clay point: c b Np on level ground, without the cap 9.
[[nodiscard]] double fn_Soft_Clay_Flat_Ground_pu(const Soft_Clay_Point& v);
// Warnings 3041 (US customary) and 3042 (SI): an undrained strength above 1250 psf, unusual for soft
// clay.
void Record_Soft_Clay_Strength_Warnings(double c, int32_t iunits);
// Secant modulus of a soft clay curve at the deflection `rel` from the moving soil: p/y on the curve,
// or below 1e-5 y50 the modulus held at that limit (b_Limit set).
[[nodiscard]] double fn_Soft_Clay_Secant_Modulus(const Soft_Clay_Curve& s, double rel, double pm, double ym,
                                                 bool& b_Limit);

// ---- API sand -----------------------------------------------------------------------------------

struct API_Sand_Curve {
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;  // coefficients (C2, C3 with the sloping-ground Kas)
  double pus = 0.0;   // shallow (wedge) resistance
  double pud = 0.0;   // deep (flow) resistance
  double ps = 0.0;    // controlling ultimate resistance
  bool b_Deep_Controls = false;
  double A = 0.0;
  double kx = 0.0;    // k zg
  double zg = 0.0;
};

// phi in radians, gamma the average effective unit weight, s the effective slope angle (radians),
// yd the direction of movement. The caller has checked cos^2|s| - cos^2 phi >= 1e-10 on slopes.
[[nodiscard]] API_Sand_Curve fn_API_Sand_Curve(double phi, double gamma, double b, double z, double zg, double k,
                                               double s, double yd, bool b_Cyclic);
[[nodiscard]] double fn_API_Sand_p(const API_Sand_Curve& s, double y);

// ---- Loess --------------------------------------------------------------------------------------

struct Loess_Curve {
  double qc_adj = 0.0, pu0 = 0.0, pu = 0.0, Ei = 0.0, yr = 0.0;
};
[[nodiscard]] Loess_Curve fn_Loess_Curve(double qc, double x_along, double b, double N, int32_t iunits);
[[nodiscard]] double fn_Loess_p(const Loess_Curve& s, double y);

// ---- Vuggy limestone ----------------------------------------------------------------------------

struct Vuggy_Limestone_Curve {
  double su = 0.0, E1 = 0.0, y1 = 0.0, p1 = 0.0, y2 = 0.0, pr = 0.0;
};
[[nodiscard]] Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double gamma, double x_g);
[[nodiscard]] double fn_Vuggy_Limestone_p(const Vuggy_Limestone_Curve& s, double y);

// ---- Piedmont residual soil ---------------------------------------------------------------------

// Initial p-y modulus from the field test (code 1 SPT, 2 CPT, 3 DMT, 4 PMT); 0 for any other code.
[[nodiscard]] double fn_Piedmont_Modulus(int32_t test_code, double v, int32_t iunits);
[[nodiscard]] double fn_Piedmont_p(double E, double b, double y);

// ---- User-input p-y curves ----------------------------------------------------------------------

// Resistance of one input curve at deflection y (flat beyond its last point).
[[nodiscard]] double fn_User_Curve_p(std::span<const double> ys, std::span<const double> ps, double y);

// ---- Weak rock ----------------------------------------------------------------------------------

struct Weak_Rock_Curve {
  double Alpha_r = 0.0, kir = 0.0, Mir = 0.0, Pu = 0.0, Yrm = 0.0, Y_A = 0.0;
};
[[nodiscard]] Weak_Rock_Curve fn_Weak_Rock_Curve(double qu, double RQD, double Eir, double krm, double Xr, double b);
[[nodiscard]] double fn_Weak_Rock_p(const Weak_Rock_Curve& s, double y);

}  // namespace tavri
