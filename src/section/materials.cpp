// Stress-strain laws of the section materials: unconfined concrete (parabola, descending line, tension
// up to cracking), confined concrete, concrete inside a steel core, reinforcing bars (elastic-plastic and
// strain-hardening), prestressing strands and bars, and elastic-plastic steel of casing, core and H-pile.
// Each law fills the stress array of its region from SliceStrain and raises the C, S and Y flags.
#include <algorithm>
#include <cmath>
#include <span>

#include "section/material_laws.h"
#include "section/section.h"

namespace tavri {

namespace {

// CFCC strand properties by size index 0..10: Ef and ffu in SI (kPa) and US customary (ksi).
struct CFCC_Row {
  double Ef_SI, ffu_SI, Ef_US, ffu_US;
};
constexpr CFCC_Row CFCC_Table[11] = {
    {167000000, 2500000, 24221.42, 362.596}, {155000000, 2443730, 22480.96, 354.435},
    {155000000, 2439446, 22480.96, 353.813}, {155000000, 2421053, 22480.96, 351.146},
    {155000000, 2335640, 22480.96, 338.758}, {155000000, 2316347, 22480.96, 335.959},
    {137000000, 1532493, 19870.26, 222.27},  {137000000, 1532655, 19870.26, 222.294},
    {137000000, 1481297, 19870.26, 214.845}, {127000000, 1422530, 18419.88, 206.322},
    {145000000, 1502441, 21030.57, 217.912}};

// Tension branch of the unconfined law for eps <= 0: the parabola mirrored, cut to zero once the stress
// passes the tensile strength; `cracked` then stays set for the slices below.
double Tension_Stress(double eps, bool& cracked, bool consult_section_cracked) {
  const auto& w = Section_Work;
  if (cracked) return 0.0;
  const double x = std::fabs(eps) / w.ConcretePeakStrain;
  const double f = -w.ConcreteStrengthWork * (2 * x - x * x);
  if (f < w.ConcreteTensileStrength || (consult_section_cracked && w.b_SectionCracked)) {
    cracked = true;
    return 0.0;
  }
  return f;
}

// The unconfined concrete law into one stress array. The law's constants are read once and the slices
// are walked as plain arrays.
void Unconfined_Law(Slice_Array& stress) {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  if (w.ConcreteModel != Concrete_Model_Code::DefaultConcrete) {
    stress.Fill(0.0);
    return;
  }
  bool cracked = fn_Tension_Face_Strain(true) < w.ConcreteCrackingStrain;
  const Unconfined_Concrete_Law law = fn_Unconfined_Concrete_Law();
  const std::span<const double> strain = w.SliceStrain.Span(1, N);
  const std::span<double> out = stress.Span(1, N);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = fn_Unconfined_Stress(law, strain[i], cracked);
  w.b_CrackedNow = cracked;
}

// Elastic-perfectly plastic steel over slices first..last.
void Elastic_Plastic_Steel(Slice_Array& stress, double E, double fy, int32_t first, int32_t last) {
  auto& w = Section_Work;
  for (int32_t i = std::max(first, 1); i <= std::min(last, fn_Num_Slices()); ++i) {
    double s = w.SliceStrain[i] * E;
    if (s >= fy) {
      s = fy;
      w.b_SteelYielded = true;
    } else if (s <= -fy) {
      s = -fy;
      w.b_SteelYielded = true;
    }
    stress[i] = s;
  }
}

// Ordinary reinforcing bars: elastic up to the yield stress, S flag above the service limit.
void Elastic_Plastic_Bars() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const Bar_Law law = fn_Bar_Law();
  const std::span<const double> area = w.RebarSliceArea.Span(1, N);
  const std::span<const double> strain = w.SliceStrain.Span(1, N);
  const std::span<double> out = w.RebarSliceStress.Span(1, N);
  bool over_service = false, yielded = false;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (area[i] > 0.0) out[i] = fn_Bar_Stress(law, strain[i], over_service, yielded);
  if (over_service) w.b_SteelOverServiceStress = true;
  if (yielded && w.NumBars >= 1) w.b_SteelYielded = true;
}

// Symmetric law with a linear part E eps up to eps_lim and a plateau fp beyond.
double Bilinear(double eps, double E, double eps_lim, double fp) {
  if (eps <= -eps_lim) return -fp;
  if (eps <= eps_lim) return E * eps;
  return fp;
}

}  // namespace

// Concrete parameters of the section from f'c (ksi internally; SI values converted to ksi and back).
// Reads: ConcreteStrengthWork, RebarYieldStressWork, RebarModulusWork, ReinforcementKind, unit system.
// Writes: ConcreteModulus, ConcreteTensileStrength, ConcretePeakStrain, ConcreteCrackingStrain,
//         ConcretePeakStress, ConcreteDropStress, ConcreteDropStrainRange, RebarServiceStressLimit.
void Set_Concrete_Model(Concrete_Model_Code code) {
  auto& w = Section_Work;
  const bool si = fn_Section_SI();
  if (si) {
    w.ConcreteStrengthWork /= Kpa_Per_Ksi;
    w.RebarYieldStressWork /= Kpa_Per_Ksi;
    w.RebarModulusWork /= Kpa_Per_Ksi;
  }
  if (code == Concrete_Model_Code::NoConcrete) {
    w.ConcreteModulus = 0.0;
  } else if (code == Concrete_Model_Code::DefaultConcrete) {
    const double fc = w.ConcreteStrengthWork;
    const double s = std::sqrt(1000.0 * fc);
    w.ConcreteModulus = 57.0 * s;
    const bool bars = fn_Reinforcement_Kind() == static_cast<int32_t>(Reinforcement_Kind::ReinforcingBars);
    w.ConcreteTensileStrength = -fn_Concrete_Tension_Factor(bars) * s;
    w.ConcretePeakStrain = 1.7 * fc / w.ConcreteModulus;
    w.RebarServiceStressLimit = 0.6 * w.RebarYieldStressWork;
    w.ConcretePeakStress = fc;
    w.ConcreteDropStress = 0.15 * fc;
    w.ConcreteDropStrainRange = Crushing_Strain - w.ConcretePeakStrain;
    w.ConcreteCrackingStrain = -(1.0 - std::sqrt(1.0 + w.ConcreteTensileStrength / fc)) * w.ConcretePeakStrain;
  }
  if (si) {
    w.ConcreteModulus *= Kpa_Per_Ksi;
    w.ConcreteStrengthWork *= Kpa_Per_Ksi;
    w.ConcreteTensileStrength *= Kpa_Per_Ksi;
    w.ConcretePeakStress *= Kpa_Per_Ksi;
    w.ConcreteDropStress *= Kpa_Per_Ksi;
    w.RebarServiceStressLimit *= Kpa_Per_Ksi;
    w.RebarYieldStressWork *= Kpa_Per_Ksi;
    w.RebarModulusWork *= Kpa_Per_Ksi;
  }
}

// The concrete filling a core uses the section concrete parameters: nothing to prepare.
void Set_Core_Concrete_Model(Concrete_Model_Code) {}

void Compute_Concrete_Slice_Stresses() { Unconfined_Law(Section_Work.ConcreteSliceStress); }
void Compute_Cover_Concrete_Stresses() { Unconfined_Law(Section_Work.CoverSliceStress); }

// Concrete inside a steel core: the parabola without the descending line; cracking continues from the
// state the section concrete left.
void Compute_Inner_Concrete_Stresses() {
  auto& w = Section_Work;
  if (w.CoreConcreteModel == Concrete_Model_Code::NoConcrete) return;
  if (fn_Tension_Face_Strain(true) < w.ConcreteCrackingStrain) w.b_CrackedNow = true;
  bool cracked = w.b_CrackedNow;
  const double fc = w.ConcreteStrengthWork, e0 = w.ConcretePeakStrain;
  for (int32_t i = 1; i <= fn_Num_Slices(); ++i) {
    const double eps = w.SliceStrain[i];
    if (eps <= 0.0) {
      w.InnerConcreteSliceStress[i] = Tension_Stress(eps, cracked, false);
      if (cracked) w.b_CrackedNow = true;
    } else if (eps <= Crushing_Strain) {
      const double x = eps / e0;
      w.InnerConcreteSliceStress[i] = fc * (2 * x - x * x);
    } else {
      w.InnerConcreteSliceStress[i] = Crushed_Stress;
    }
  }
}

// Confined core concrete (Mander): unconfined tension branch, confined compression curve.
void Compute_Confined_Core_Stresses() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  bool cracked = fn_Tension_Face_Strain(false) < w.ConcreteCrackingStrain;
  for (int32_t i = 1; i <= N; ++i)
    if (w.SliceStrain[i] <= 0.0) w.ConfinedSliceStress[i] = Tension_Stress(w.SliceStrain[i], cracked, true);
  w.b_CrackedNow = cracked;
  const double r = w.ManderExponent;
  for (int32_t i = 1; i <= N; ++i) {
    const double eps = w.SliceStrain[i];
    if (eps <= 0.0) continue;
    if (eps <= w.ConfinedUltimateStrain) {
      const double x = eps / w.ConfinedStrainAtPeak;
      w.ConfinedSliceStress[i] = w.ConfinedStrength * x * r / (r - 1.0 + std::pow(x, r));
    } else {
      w.ConfinedSliceStress[i] = Crushed_Stress;
    }
  }
}

// Stress of a prestressing strand or bar at strain eps (prestrain included).
[[nodiscard]] double fn_Strand_Stress(int32_t kind, double eps, int32_t size_index, bool si) {
  const double to_units = si ? Kpa_Per_Ksi : 1.0;
  const double a = std::fabs(eps);
  switch (kind) {
    case 4:  // PCI 250 ksi 7-wire strand
      if (eps <= -0.0076) return std::max(-250.0, -(250.0 - 0.04 / (a - 0.0064))) * to_units;
      if (eps <= 0.0076) return 28500.0 * eps * to_units;
      return std::min(250.0, 250.0 - 0.04 / (eps - 0.0064)) * to_units;
    case 5:  // PCI 270 ksi 7-wire strand
      if (eps < -0.0086) return std::max(-270.0, -(270.0 - 0.04 / (a - 0.007))) * to_units;
      if (eps <= 0.0086) return 28500.0 * eps * to_units;
      return std::min(270.0, 270.0 - 0.04 / (eps - 0.007)) * to_units;
    case 6:  // grade 300 strand
      if (eps <= -0.0088846) return std::max(-300.0, -(300.0 - 0.0835 / (a - 0.0071))) * to_units;
      if (eps <= 0.0088846) return 28500.0 * eps * to_units;
      return std::min(300.0, 300.0 - 0.0835 / (eps - 0.0071)) * to_units;
    case 7:
      return Bilinear(eps, 29000.0, 0.005, 145.0) * to_units;
    case 8:
      return Bilinear(eps, 29000.0, 0.005517241379310344, 160.0) * to_units;
    case 9: {
      double fp = 150.0;
      if (size_index == 1) fp = 157.0;
      else if (size_index == 3 || size_index == 5) fp = 160.0;
      return Bilinear(eps, 29000.0, fp / 29000.0, fp) * to_units;
    }
    case 10: {
      if (size_index < 0 || size_index > 10) return 0.0;
      const CFCC_Row& row = CFCC_Table[size_index];
      const double Ef = si ? row.Ef_SI : row.Ef_US, ffu = si ? row.ffu_SI : row.ffu_US;
      const double eps_fu = ffu / Ef;
      return (eps >= -eps_fu && eps <= eps_fu) ? Ef * eps : 0.0;  // beyond eps_fu the strand has ruptured
    }
    default:
      return 0.0;
  }
}

// Bars or strands by ReinforcementKind; only slices that hold steel get a stress.
void Compute_Rebar_Slice_Stresses() {
  auto& w = Section_Work;
  w.RebarSliceStress.Fill(0.0);
  const int32_t kind = fn_Reinforcement_Kind();
  if (kind == 2) {
    Elastic_Plastic_Bars();
    return;
  }
  if (kind < 4 || kind > 10) return;
  const bool si = fn_Section_SI();
  for (int32_t i = 1; i <= fn_Num_Slices(); ++i)
    if (w.RebarSliceArea[i] > 0.0)
      w.RebarSliceStress[i] = fn_Strand_Stress(kind, w.SliceStrain[i] + w.StrandPrestrain, w.i_FirstStrandSizeWork, si);
}

// Bars of confined sections with an optional strain-hardening branch.
void Compute_Strain_Hardening_Steel_Stresses() {
  auto& w = Section_Work;
  w.RebarSliceStress.Fill(0.0);
  if (!w.b_StrainHardeningWork) {
    Elastic_Plastic_Bars();
    return;
  }
  const double fy = w.RebarYieldStressWork, Es = w.RebarModulusWork;
  const double eps_y = fy / Es, eps_sh = w.RebarHardeningStrainWork, eps_su = w.RebarUltimateStrainWork;
  const double ratio = w.RebarStressRatioWork;  // fsu / fy
  const double rr = eps_su - eps_sh;
  const double q = (30.0 * rr + 1.0) * (30.0 * rr + 1.0);
  const double m = (ratio * q - 60.0 * rr - 1.0) / (15.0 * rr * rr);
  for (int32_t i = 1; i <= fn_Num_Slices(); ++i) {
    if (!(w.RebarSliceArea[i] > 0.0)) continue;
    const double eps = w.SliceStrain[i], t = std::fabs(eps), sg = eps < 0.0 ? -1.0 : 1.0;
    if (t >= eps_y) w.b_SteelYielded = true;
    double s;
    if (t <= eps_y) s = eps * Es;
    else if (t <= eps_sh) s = sg * fy;
    else if (t <= eps_su) {
      const double u = t - eps_sh;
      s = sg * fy * ((m * u + 2.0) / (60.0 * u + 2.0) + u * (60.0 - m) / (2.0 * q));
    } else s = sg * fy * ratio;
    if (std::fabs(s) > w.RebarServiceStressLimit) w.b_SteelOverServiceStress = true;
    w.RebarSliceStress[i] = s;
  }
}

void Compute_Casing_Slice_Stresses() {
  auto& w = Section_Work;
  w.CasingSliceStress.Fill(0.0);
  if (w.CasingThicknessWork <= 0.0) return;
  Elastic_Plastic_Steel(w.CasingSliceStress, w.SteelModulusWork, w.SteelYieldStressWork, 1, fn_Num_Slices());
}

void Compute_Core_Slice_Stresses() {
  auto& w = Section_Work;
  w.SteelSliceStress.Fill(0.0);
  if (w.CoreWallThicknessWork <= 0.0) return;
  Elastic_Plastic_Steel(w.SteelSliceStress, w.CoreModulusWork, w.CoreYieldStressWork, w.CoreFirstSlice, w.CoreLastSlice);
}

void Compute_HPile_Slice_Stresses() {
  auto& w = Section_Work;
  w.SteelSliceStress.Fill(0.0);
  Elastic_Plastic_Steel(w.SteelSliceStress, w.CoreModulusWork, w.CoreYieldStressWork, w.HPileFirstSlice, w.HPileLastSlice);
}

}  // namespace tavri
