// Prestrains of a prestressed pile against the effective prestress, Runtime Error 15 of a pile without
// strands, and the same reinforced section analysed in SI and in US customary units.
#include <gtest/gtest.h>

#include "section_fixtures.h"
#include "test_support.h"

namespace tavri_test {
namespace {

TEST(Prestressing, PrestrainsAndCapacitiesFromTheEffectivePrestress) {
  Prestressed_Square(4);
  std::string report = Capture_Report([] { Set_Up(); });
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << report;
  const auto& w = Section_Work;
  const double As = 4 * 0.153, Ac = 196 - As, Es = 28500, Ec = 57 * std::sqrt(6000.0);
  const double Pe = 4 * 0.153 * 189.0 * 1000.0 * 0.8;  // lbs
  EXPECT_NEAR(w.PrestressSteelArea, As, 1e-12);
  EXPECT_NEAR(w.StrandPrestrain, -Pe / (1000 * As * Es), 1e-12);
  EXPECT_NEAR(w.ConcretePrestrain, Pe / (1000 * Ac * Ec), 1e-12);
  const double fpc = w.ConcretePrestrain * Ec;
  EXPECT_NEAR(fpc, Pe / 1000 / Ac, 1e-9);  // the effective force spread over the concrete
  EXPECT_NEAR(w.NomAxialCompForce, (0.85 * 6 - 0.6 * fpc) * (Ac + As), 1e-9);
  EXPECT_NEAR(w.NomAxialTensForce, -As * 270, 1e-9);
  EXPECT_NE(report.find("Computation of Loss of Prestress:"), std::string::npos);
  EXPECT_NE(report.find("Nom. Moment Capacity, Mn = 0.37 D As fpu"), std::string::npos);
  // A second set-up of the same section does not repeat the block.
  report = Capture_Report([] { Set_Up(); });
  EXPECT_EQ(report.find("Computation of Loss of Prestress:"), std::string::npos);

  // Zero curvature: the prestressed strands and the precompressed concrete balance each other.
  auto& mc = Moment_Curvature_Work;
  Section_Work.i_CurrentThrust = 1;
  Section_Work.i_CurrentPoint = 1;
  mc.WorkCurvature(1, 1) = 0.0;
  double y = 7.0;
  Compute_Axial_Thrust_Force(y);
  EXPECT_NEAR(Section_Work.RebarForce, -Pe / 1000, 1e-6);

  // The curve of zero thrust balances at every point.
  Section_Work.SectionThrustValues[1] = 0.0;
  Section_Work.CrackingAxialForce = -1e9;
  Compute_Curve_Of_Thrust(1);
  EXPECT_GT(mc.i_McNumPoints[1], 10);
  for (int p = 1; p <= mc.i_McNumPoints[1]; ++p) {
    Section_Work.i_CurrentPoint = p;
    double c = mc.McNeutralAxis(1, p);
    Compute_Axial_Thrust_Force(c);
    EXPECT_LE(std::fabs(Section_Work.TotalAxialForce), 1e-4 * Section_Work.AbsSliceForceSum) << p;
  }
}

TEST(Prestressing, PileWithoutStrandsStopsWithRuntimeError15) {
  Prestressed_Square(0);
  const std::string report = Capture_Report([] { Set_Up(); });
  EXPECT_EQ(Run_Status.ErrorStatus, 215);
  EXPECT_NE(report.find("**** Runtime Error No. 15 ****"), std::string::npos);
  EXPECT_NE(report.find("The computed area of steel in the section is less than 0.0."), std::string::npos);
  EXPECT_NE(report.find("The computed value is 0.00000"), std::string::npos);
}

// The reinforced rectangle of 12 x 24 in with three #8 bars, once in US customary units and once in SI:
// the nominal moments agree through 1 in-kip = 0.112984829 kN-m.
TEST(SectionUnits, SameSectionInSIAndUSCustomary) {
  const double in = 0.0254, ksi = Kpa_Per_Ksi;
  double M_us = 0, M_si = 0, EI_us = 0, EI_si = 0;
  for (int si = 0; si <= 1; ++si) {
    const double L = si ? in : 1.0, S = si ? ksi : 1.0;
    Rectangle_RC(12 * L, 24 * L, 4 * S, 60 * S);
    Section_Control.i_SectionUnitSystem = si ? 2 : 1;
    Section_Work.RebarModulusWork = 29000 * S;
    for (double x : {-4.0, 0.0, 4.0}) Add_Bar(x * L, -9.5 * L, 1.0 * L, 0.79 * L * L);
    Section_Work.SectionThrustValues[1] = 0.0;
    Set_Up();
    Compute_Curve_Of_Thrust(1);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    (si ? M_si : M_us) = Moment_Curvature_Work.McNominalMoment[1];
    (si ? EI_si : EI_us) = Moment_Curvature_Work.McEI(1, 1);
  }
  EXPECT_NEAR(M_si, M_us * 0.112984829, 0.005 * M_si);
  EXPECT_NEAR(EI_si, EI_us * 4.448221615 * in * in, 0.005 * EI_si);  // kip-in^2 to kN-m^2
}

}  // namespace
}  // namespace tavri_test
