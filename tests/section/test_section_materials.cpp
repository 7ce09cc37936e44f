// Stress-strain laws at their breakpoints, written out by hand from the published forms of the laws.
#include <gtest/gtest.h>

#include "section_fixtures.h"

namespace tavri_test {
namespace {

// Unconfined concrete of f'c = 4 ksi: Ec = 57 sqrt(4000) ksi, eps0 = 1.7 f'c / Ec, ft = -7.5 sqrt(4000) psi.
struct Concrete_4ksi {
  double Ec = 57.0 * std::sqrt(4000.0);
  double eps0 = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
  double ft = -0.0075 * std::sqrt(4000.0);
  double ecr = -(1.0 - std::sqrt(1.0 + (-0.0075 * std::sqrt(4000.0)) / 4.0)) * (1.7 * 4.0 / (57.0 * std::sqrt(4000.0)));
};

void Strains(std::initializer_list<double> eps) {
  int i = 1;
  Section_Work.SliceStrain.Fill(0.0);
  for (double e : eps) Section_Work.SliceStrain[i++] = e;
}

TEST(MaterialLaws, ConcreteModelParameters) {
  Rectangle_RC(12, 24);
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  const Concrete_4ksi c;
  const auto& w = Section_Work;
  EXPECT_NEAR(w.ConcreteModulus, c.Ec, 1e-9);
  EXPECT_NEAR(w.ConcretePeakStrain, c.eps0, 1e-15);
  EXPECT_NEAR(w.ConcreteTensileStrength, c.ft, 1e-12);
  EXPECT_NEAR(w.ConcreteCrackingStrain, c.ecr, 1e-15);
  EXPECT_NEAR(w.RebarServiceStressLimit, 36.0, 1e-12);
  // Prestressed sections use the lower tensile strength 4 sqrt(f'c).
  Set_Kind(10, 5, Section_Material::ConcreteSection);
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  EXPECT_NEAR(w.ConcreteTensileStrength, -0.004 * std::sqrt(4000.0), 1e-12);
  // SI: the same concrete given in kPa gives the same values in kPa.
  Rectangle_RC(12, 24, 4.0 * Kpa_Per_Ksi, 60.0 * Kpa_Per_Ksi);
  Section_Control.i_SectionUnitSystem = 2;
  Section_Work.RebarModulusWork = 29000.0 * Kpa_Per_Ksi;
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  EXPECT_NEAR(w.ConcreteModulus, c.Ec * Kpa_Per_Ksi, 1e-6);
  EXPECT_NEAR(w.ConcreteStrengthWork, 4.0 * Kpa_Per_Ksi, 1e-8);
  EXPECT_NEAR(w.ConcretePeakStrain, c.eps0, 1e-15);
  // A steel section has no concrete modulus.
  Steel_Pipe(24, 0.5);
  Set_Concrete_Model(Concrete_Model_Code::NoConcrete);
  EXPECT_EQ(w.ConcreteModulus, 0.0);
}

TEST(MaterialLaws, UnconfinedConcreteBreakpoints) {
  Rectangle_RC(12, 24);
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  const Concrete_4ksi c;
  auto& w = Section_Work;
  Strains({0.5 * c.eps0, c.eps0, 0.0038, 0.00381, 0.003, -1e-5, -2e-4, -1e-5});
  Compute_Concrete_Slice_Stresses();
  EXPECT_NEAR(w.ConcreteSliceStress[1], 0.75 * 4.0, 1e-12);
  EXPECT_NEAR(w.ConcreteSliceStress[2], 4.0, 1e-12);
  EXPECT_NEAR(w.ConcreteSliceStress[3], 0.85 * 4.0, 1e-12);  // end of the descending line
  EXPECT_EQ(w.ConcreteSliceStress[4], 0.001);                 // crushed
  EXPECT_NEAR(w.ConcreteSliceStress[5], 4.0 - (0.003 - c.eps0) / (0.0038 - c.eps0) * 0.6, 1e-12);
  const double x = 1e-5 / c.eps0;
  EXPECT_NEAR(w.ConcreteSliceStress[6], -4.0 * (2 * x - x * x), 1e-12);
  EXPECT_EQ(w.ConcreteSliceStress[7], 0.0);  // beyond the tensile strength: cracked
  EXPECT_EQ(w.ConcreteSliceStress[8], 0.0);  // and every tension slice after it
  EXPECT_TRUE(w.b_CrackedNow);
  // A section cracked by its thrust carries no concrete tension at all.
  w.b_SectionCracked = true;
  Strains({0.001, -1e-6});
  Compute_Concrete_Slice_Stresses();
  EXPECT_GT(w.ConcreteSliceStress[1], 0.0);
  EXPECT_EQ(w.ConcreteSliceStress[2], 0.0);
  // Concrete inside a core keeps the parabola beyond eps0: 0.19 f'c at 0.0038 with eps0 = 0.002.
  w.b_SectionCracked = false;
  w.b_CrackedNow = false;
  w.CoreConcreteModel = Concrete_Model_Code::DefaultConcrete;
  w.ConcretePeakStrain = 0.002;
  Strains({0.0038, 0.004});
  Compute_Inner_Concrete_Stresses();
  EXPECT_NEAR(w.InnerConcreteSliceStress[1], 0.19 * 4.0, 1e-12);
  EXPECT_EQ(w.InnerConcreteSliceStress[2], 0.001);
}

TEST(MaterialLaws, BarsSteelAndFlags) {
  Rectangle_RC(12, 24);
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  auto& w = Section_Work;
  w.NumBars = 1;
  w.RebarSliceArea.Fill(1.0);
  w.RebarSliceArea[4] = 0.0;
  Strains({0.001, 0.61 * 60.0 / 29000.0, -0.003, 0.003});
  Compute_Rebar_Slice_Stresses();
  EXPECT_NEAR(w.RebarSliceStress[1], 29.0, 1e-12);
  EXPECT_NEAR(w.RebarSliceStress[2], 0.61 * 60.0, 1e-12);
  EXPECT_EQ(w.RebarSliceStress[3], -60.0);
  EXPECT_EQ(w.RebarSliceStress[4], 0.0);  // no bar in the slice
  EXPECT_TRUE(w.b_SteelOverServiceStress);
  EXPECT_TRUE(w.b_SteelYielded);
  w.b_SteelOverServiceStress = w.b_SteelYielded = false;
  Strains({0.61 * 60.0 / 29000.0});
  Compute_Rebar_Slice_Stresses();
  EXPECT_TRUE(w.b_SteelOverServiceStress);  // S without Y
  EXPECT_FALSE(w.b_SteelYielded);

  // Elastic-plastic casing steel.
  w.CasingThicknessWork = 0.5;
  w.SteelModulusWork = 29000.0;
  w.SteelYieldStressWork = 36.0;
  Strains({0.001, -0.002, 36.0 / 29000.0});
  Compute_Casing_Slice_Stresses();
  EXPECT_NEAR(w.CasingSliceStress[1], 29.0, 1e-12);
  EXPECT_EQ(w.CasingSliceStress[2], -36.0);
  EXPECT_NEAR(w.CasingSliceStress[3], 36.0, 1e-12);
  w.CasingThicknessWork = 0.0;
  Compute_Casing_Slice_Stresses();
  EXPECT_EQ(w.CasingSliceStress[1], 0.0);
}

TEST(MaterialLaws, StrandsAtTheirBreakpoints) {
  struct Case {
    int kind;
    double eps, expected;
  };
  const Case cases[] = {
      {4, 0.0076, 28500 * 0.0076},  {4, 0.01, 250 - 0.04 / (0.01 - 0.0064)}, {4, -0.0076, -(250 - 0.04 / (0.0076 - 0.0064))},
      {5, 0.0086, 28500 * 0.0086},  {5, 0.01, 270 - 0.04 / 0.003},            {5, -0.02, -(270 - 0.04 / 0.013)},
      {6, 0.0088846, 28500 * 0.0088846}, {6, 0.02, 300 - 0.0835 / (0.02 - 0.0071)},
      {7, 0.005, 145},              {7, 0.004, 116},                          {7, -0.01, -145},
      {8, 0.005517241379310344, 160}, {8, 0.01, 160},
  };
  for (const Case& c : cases) EXPECT_NEAR(fn_Strand_Stress(c.kind, c.eps, 0, false), c.expected, 1e-9) << c.kind << " " << c.eps;
  // Deformed bars: the limit stress by the first strand's size index.
  EXPECT_NEAR(fn_Strand_Stress(9, 0.01, 1, false), 157, 1e-12);
  EXPECT_NEAR(fn_Strand_Stress(9, 0.01, 3, false), 160, 1e-12);
  EXPECT_NEAR(fn_Strand_Stress(9, 0.01, 7, false), 150, 1e-12);
  EXPECT_NEAR(fn_Strand_Stress(9, 0.004, 1, false), 116, 1e-12);
  // CFCC: elastic to the rupture strain, nothing beyond.
  const double eps_fu = 362.596 / 24221.42;
  EXPECT_NEAR(fn_Strand_Stress(10, 0.99 * eps_fu, 0, false), 24221.42 * 0.99 * eps_fu, 1e-9);
  EXPECT_EQ(fn_Strand_Stress(10, 1.01 * eps_fu, 0, false), 0.0);
  EXPECT_EQ(fn_Strand_Stress(10, 0.001, 11, false), 0.0);
  // SI plateau of the PCI 270 strand.
  EXPECT_NEAR(fn_Strand_Stress(5, 1e6, 0, true), 270 * Kpa_Per_Ksi, 1e-3);
}

TEST(MaterialLaws, ConfinedConcreteAndStrainHardening) {
  Rectangle_RC(20, 30);
  Set_Kind(12, 2, Section_Material::ConcreteSection);
  Set_Concrete_Model(Concrete_Model_Code::DefaultConcrete);
  auto& w = Section_Work;
  w.ConfinedStrength = 5.2;
  w.ConfinedStrainAtPeak = 0.002 * (1 + 5 * (5.2 / 4.0 - 1));
  w.ConfinedUltimateStrain = 0.012;
  const double Ec = 57 * std::sqrt(4000.0);
  w.ManderExponent = Ec / (Ec - 5.2 / w.ConfinedStrainAtPeak);
  Strains({w.ConfinedStrainAtPeak, 0.013});
  Compute_Confined_Core_Stresses();
  EXPECT_NEAR(w.ConfinedSliceStress[1], 5.2, 1e-12);  // Mander peak at eps_cc
  EXPECT_EQ(w.ConfinedSliceStress[2], 0.001);

  w.b_StrainHardeningWork = true;
  w.RebarHardeningStrainWork = 0.008;
  w.RebarUltimateStrainWork = 0.09;
  w.RebarStressRatioWork = 1.5;
  w.RebarSliceArea.Fill(1.0);
  Strains({0.001, 0.005, 0.008, -0.12});
  Compute_Strain_Hardening_Steel_Stresses();
  EXPECT_NEAR(w.RebarSliceStress[1], 29.0, 1e-12);
  EXPECT_EQ(w.RebarSliceStress[2], 60.0);
  EXPECT_NEAR(w.RebarSliceStress[3], 60.0, 1e-12);  // the hardening branch starts at fy
  EXPECT_NEAR(w.RebarSliceStress[4], -90.0, 1e-12);
  EXPECT_TRUE(w.b_SteelYielded);
}

}  // namespace
}  // namespace tavri_test
