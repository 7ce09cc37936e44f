// Moment-curvature curves against hand calculations: the plastic moment of a steel pipe, the
// rectangular stress block of a reinforced rectangle and its uncracked transformed section, and the
// axial force balance at every accepted neutral axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/options.h"
#include "section/material_laws.h"
#include "section_fixtures.h"
#include "test_support.h"

namespace tavri_test {
namespace {

// Axial force at the stored neutral axis of point p of thrust k, less the thrust.
double Residual_At(int32_t k, int32_t p) {
  auto& w = Section_Work;
  w.i_CurrentThrust = k;
  w.i_CurrentPoint = p;
  double y = Moment_Curvature_Work.McNeutralAxis(k, p);
  Compute_Axial_Thrust_Force(y);
  return w.TotalAxialForce - w.SectionThrustValues[k];
}

void Expect_Balanced_Curve(int32_t k, const char* what) {
  const int32_t n = Moment_Curvature_Work.i_McNumPoints[k];
  ASSERT_GT(n, 0) << what;
  for (int32_t p = 1; p <= n; ++p) {
    const double r = Residual_At(k, p);
    EXPECT_LE(std::fabs(r), 1e-4 * (Section_Work.AbsSliceForceSum + std::fabs(Section_Work.SectionThrustValues[k])))
        << what << " point " << p;
  }
}

void Run_Curve(double P) {
  Section_Work.SectionThrustValues[1] = P;
  Set_Up();
  Compute_Curve_Of_Thrust(1);
}

TEST(MomentCurvature, SteelPipeReachesPlasticMoment) {
  const double D = 24.0, t = 0.5, Fy = 36.0;
  Steel_Pipe(D, t, Fy);
  Run_Curve(0.0);
  // Plastic modulus of a pipe: Z = (D^3 - (D - 2t)^3) / 6.
  const double Z = (D * D * D - (D - 2 * t) * (D - 2 * t) * (D - 2 * t)) / 6.0;
  const auto& mc = Moment_Curvature_Work;
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_NEAR(mc.McNominalMoment[1], Z * Fy, 0.02 * Z * Fy);
  EXPECT_LE(mc.McNominalMoment[1], Z * Fy * 1.0001);
  // First point elastic: EI = Es I with I = pi (D^4 - (D-2t)^4) / 64.
  const double I = kPi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
  EXPECT_NEAR(mc.McEI(1, 1), 29000.0 * I, 0.01 * 29000.0 * I);
  // Neutral axis at mid-depth without thrust; the curve ends at 5 Fy/Es.
  EXPECT_NEAR(mc.McNeutralAxis(1, 1), D / 2, 1e-4);
  const int32_t n = mc.i_McNumPoints[1];
  EXPECT_GE(mc.McMaxCompStrain(1, n), 5 * Fy / 29000.0);
  EXPECT_LT(mc.McMaxCompStrain(1, n - 1), 5 * Fy / 29000.0);
  EXPECT_EQ(mc.McRunMessage(1, n)[1], 'Y');
  Expect_Balanced_Curve(1, "pipe, no thrust");

  // With a thrust of 30 % of the squash load the axis moves and the force still balances.
  Steel_Pipe(D, t, Fy);
  Run_Curve(0.3 * Section_Work.SteelShapeArea * Fy);
  Expect_Balanced_Curve(1, "pipe, 30 % squash load");
  EXPECT_GT(Moment_Curvature_Work.McNeutralAxis(1, 1), D / 2);
}

// A pipe whose wall is half its diameter is a solid steel bar. Every point of its curve carries the
// moment of the elastic-perfectly plastic stress over the circle, integrated here in fine strips, and
// the curve tends to the plastic moment Fy D^3 / 6.
TEST(MomentCurvature, SolidSteelBarOfHalfDiameterWall) {
  const double D = 24.0, R = D / 2, Fy = 36.0, Es = 29000.0;
  Steel_Pipe(D, D / 2, Fy, Es);
  Run_Curve(0.0);
  const auto& mc = Moment_Curvature_Work;
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const int32_t n = mc.i_McNumPoints[1];
  ASSERT_GT(n, 10);
  for (int32_t p : {1, n / 2, n}) {
    const double phi = mc.WorkCurvature(1, p);
    const int strips = 20000;
    double M = 0.0;
    for (int i = 0; i < strips; ++i) {
      const double y = -R + (i + 0.5) * D / strips;
      const double stress = std::clamp(Es * phi * y, -Fy, Fy);
      M += stress * y * 2 * std::sqrt(R * R - y * y) * D / strips;
    }
    EXPECT_NEAR(mc.McMoment(1, p), M, 0.005 * M) << "point " << p;
    EXPECT_NEAR(mc.McNeutralAxis(1, p), R, 1e-4) << "point " << p;
  }
  const double Mp = Fy * D * D * D / 6;
  EXPECT_LE(mc.McNominalMoment[1], Mp);
  EXPECT_GT(mc.McNominalMoment[1], 0.95 * Mp);
}

// Rectangle 12 in x 24 in, f'c = 4 ksi, three #8 bars (0.79 in^2) at d = 21.5 in, fy = 60 ksi.
void Singly_Reinforced_Rectangle() {
  Rectangle_RC(12, 24);
  for (double x : {-4.0, 0.0, 4.0}) Add_Bar(x, -9.5, 1.0, 0.79);
}

TEST(MomentCurvature, ReinforcedRectangleAgainstStressBlockAndTransformedSection) {
  Singly_Reinforced_Rectangle();
  Run_Curve(0.0);
  const auto& mc = Moment_Curvature_Work;
  ASSERT_EQ(Run_Status.ErrorStatus, 0);

  // Rectangular stress block: a = As fy / (0.85 f'c b); Mn = As fy (d - a/2).
  const double As = 3 * 0.79, fy = 60, fc = 4, b = 12, d = 21.5;
  const double a = As * fy / (0.85 * fc * b);
  const double Mn = As * fy * (d - a / 2);
  EXPECT_NEAR(mc.McNominalMoment[1], Mn, 0.03 * Mn);
  EXPECT_EQ(mc.McStrainAtNominal[1], 0.003);

  // Uncracked transformed section with the initial tangent modulus of the parabola, Et = 2 f'c / eps0;
  // the bar holes are taken out of the concrete, so each bar adds (n - 1) As.
  const double Ec = 57 * std::sqrt(4000.0), eps0 = 1.7 * fc / Ec, Et = 2 * fc / eps0;
  const double n = 29000.0 / Et, h = 24;
  const double A_tr = b * h + (n - 1) * As;
  const double ybar = (b * h * h / 2 + (n - 1) * As * d) / A_tr;  // from the compression face
  const double I_tr = b * h * h * h / 12 + b * h * (ybar - h / 2) * (ybar - h / 2) + (n - 1) * As * (d - ybar) * (d - ybar);
  EXPECT_NEAR(mc.McEI(1, 1), Et * I_tr, 0.02 * Et * I_tr);
  EXPECT_NEAR(mc.McNeutralAxis(1, 1), ybar, 0.02 * h);
  EXPECT_EQ(mc.McRunMessage(1, 1)[0], ' ');  // not yet cracked

  // Cracking, then yield of the bars, are recorded in that order, and the curve balances throughout.
  EXPECT_GT(mc.i_FirstCrackPoint[1], 1);
  EXPECT_GT(mc.i_FirstYieldPoint[1], mc.i_FirstCrackPoint[1]);
  Expect_Balanced_Curve(1, "rectangle, no thrust");
  // The curve ends when the compression face reaches 0.0038.
  EXPECT_GE(mc.McMaxCompStrain(1, mc.i_McNumPoints[1]), 0.0038);
}

TEST(MomentCurvature, ForceBalanceAcrossThrustsOfARoundShaft) {
  // 36 in shaft, 12 bars of 1 in^2 on a 14.5 in radius; squash load 0.85 f'c Ac + fy As.
  const double squash = 0.85 * 4 * (kPi * 36 * 36 / 4 - 12) + 60 * 12;
  const double tension_capacity = -60.0 * 12;
  for (double P : {0.0, 0.1 * squash, 0.5 * squash, -20.0, 0.5 * tension_capacity}) {
    Round_Shaft(36, 12, 1.0, 1.128, 14.5);
    Section_Work.CrackingAxialForce = -200.0;  // tensile cracking load of the shaft, about
    Run_Curve(P);
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_EQ(Moment_Curvature_Work.McEarlyEndCurvature[1], 0.0) << P;
    Expect_Balanced_Curve(1, "round shaft");
  }
  // 36 in shaft: first curvature step 1.25e-6 / nint(36/24) = 6.25e-7 rad/in.
  EXPECT_NEAR(Moment_Curvature_Work.WorkCurvature(1, 1), 6.25e-7, 1e-20);
}

// The Newton trials of the neutral-axis search take the total axial force from a one-walk sum that
// stores no slice state. It must equal the total of the full evaluation to the last bit, since every
// accepted depth and curve point follows from those totals, and raise the service-stress flag where the
// bar pass raises it. Depths run from above the section to below it and curvatures from elastic to
// crushed concrete and yielded steel, with a reversed curvature among them; the pipe takes the full
// evaluation in both. The walk ends below the crack only where the strains fall down the section, so the
// shaft is run both ways: as sliced, and marked as if its slice centres were out of order.
TEST(MomentCurvature, TrialForceEqualsTheFullEvaluationBitForBit) {
  struct Case {
    const char* what;
    void (*set_up)();
    bool section_cracked;
    bool mid_depths_ascending;
  };
  const Case cases[] = {
      {"round shaft", [] { Round_Shaft(36, 12, 1.0, 1.128, 14.5); }, false, true},
      {"round shaft walked to the last slice", [] { Round_Shaft(36, 12, 1.0, 1.128, 14.5); }, false, false},
      {"round shaft cracked by tension", [] { Round_Shaft(36, 12, 1.0, 1.128, 14.5); }, true, true},
      {"rectangle", [] { Singly_Reinforced_Rectangle(); }, false, true},
      {"prestressed square", [] { Prestressed_Square(4); }, false, true},
      {"steel pipe", [] { Steel_Pipe(24, 0.5); }, false, true},
  };
  auto& w = Section_Work;
  for (const Case& c : cases) {
    c.set_up();
    Capture_Report([] { Set_Up(); });
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << c.what;
    ASSERT_TRUE(w.b_SliceMidDepthsAscending) << c.what;
    w.b_SectionCracked = c.section_cracked;
    w.b_SliceMidDepthsAscending = c.mid_depths_ascending;
    w.i_CurrentThrust = w.i_CurrentPoint = 1;
    const double D = w.rd_Depth;
    for (double phi : {1e-6, 3e-5, 2e-4, 1e-3, -3e-5}) {
      Moment_Curvature_Work.WorkCurvature(1, 1) = phi;
      for (int j = -20; j <= 60; j += 3) {
        const Trial_Depths depths = {D * j / 37.0, D * (j + 1) / 37.0, D * (j + 2) / 37.0};
        Trial_Depths trial;
        w.b_SteelOverServiceStress = false;
        Compute_Trial_Axial_Forces(depths, trial);
        const bool trial_over_service = w.b_SteelOverServiceStress;
        w.b_SteelOverServiceStress = false;
        for (std::size_t m = 0; m < depths.size(); ++m) {
          double y = depths[m];
          Compute_Axial_Thrust_Force(y);
          EXPECT_EQ(std::bit_cast<uint64_t>(trial[m]), std::bit_cast<uint64_t>(w.TotalAxialForce))
              << c.what << ", curvature " << phi << ", depth " << y;
        }
        EXPECT_EQ(trial_over_service, w.b_SteelOverServiceStress) << c.what << ", curvature " << phi << ", depth " << j;
      }
    }
  }
}

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

// The unconfined law with its compression branch taken on eps < e0 gives the stress of the law that takes
// it on eps/e0 < 1, bit for bit, at and next to the peak strain (where the quotient rounds closest to 1),
// across the compression range and in tension, for peak strains of several magnitudes and mantissas.
TEST(UnconfinedConcreteLaw, BranchOnThePeakStrainEqualsTheBranchOnTheQuotient) {
  for (double e0 : {0.002, 0.0018865, 0.00190625, 1.0 / 512, 0.0037999, 3e-7}) {
    const Unconfined_Concrete_Law law{4.0, e0, -0.47, false};
    std::vector<double> strains = {e0, 0.5 * e0, 0.9999999 * e0, 1.0000001 * e0, Crushing_Strain, 0.004, -1e-5, 0.0};
    double below = e0, above = e0;
    for (int k = 0; k < 64; ++k) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1.0);
      strains.push_back(below);
      strains.push_back(above);
    }
    for (int k = 1; k <= 400; ++k) strains.push_back(Crushing_Strain * k / 400.0);
    for (double eps : strains) {
      bool cracked_a = false, cracked_b = false;
      const double a = fn_Unconfined_Stress(law, eps, cracked_a);
      const double b = fn_Unconfined_Stress_Positive_Peak(law, eps, cracked_b);
      EXPECT_EQ(Bits(a), Bits(b)) << "e0 " << e0 << " eps " << eps;
      EXPECT_EQ(cracked_a, cracked_b) << "e0 " << e0 << " eps " << eps;
    }
  }
}

// The full evaluation of a concrete section with bars or strands forms strains, concrete stresses and
// forces in one walk, and the moments of a point in one walk. Every stored value, total and the force
// scale must equal, to the last bit, what the separate passes (strains, concrete law, concrete force, bar
// law, bar force; concrete and bar moments) give one after another, over the depths and curvatures of
// the trial-force test.
TEST(MomentCurvature, OneWalkEvaluationEqualsTheSeparatePassesBitForBit) {
  struct Case {
    const char* what;
    void (*set_up)();
    bool section_cracked;
  };
  const Case cases[] = {
      {"round shaft", [] { Round_Shaft(36, 12, 1.0, 1.128, 14.5); }, false},
      {"round shaft cracked by tension", [] { Round_Shaft(36, 12, 1.0, 1.128, 14.5); }, true},
      {"rectangle", [] { Singly_Reinforced_Rectangle(); }, false},
      {"prestressed square", [] { Prestressed_Square(4); }, false},
  };
  auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  for (const Case& c : cases) {
    c.set_up();
    Capture_Report([] { Set_Up(); });
    ASSERT_EQ(Run_Status.ErrorStatus, 0) << c.what;
    w.b_SectionCracked = c.section_cracked;
    w.i_CurrentThrust = w.i_CurrentPoint = 1;
    const int32_t N = fn_Num_Slices();
    const double D = w.rd_Depth;
    for (double phi : {1e-6, 3e-5, 2e-4, 1e-3, -3e-5}) {
      mc.WorkCurvature(1, 1) = phi;
      for (int j = -20; j <= 60; j += 3) {
        double y = D * j / 37.0;
        Compute_Axial_Thrust_Force(y);
        int32_t thrust = 1;
        Compute_Section_Moments(thrust);
        const Slice_Array& strain = w.SliceStrain;
        double one_walk[100][3];
        for (int32_t i = 1; i <= N; ++i)
          one_walk[i - 1][0] = strain[i], one_walk[i - 1][1] = w.ConcreteSliceStress[i], one_walk[i - 1][2] = w.ConcreteSliceForce[i];
        const double concrete = w.ConcreteForce, scale = w.AbsSliceForceSum, total = w.TotalAxialForce;
        const double concrete_moment = mc.ConcreteMoment, bar_moment = mc.RebarMoment;
        const bool cracked = w.b_CrackedNow;

        Compute_Slice_Strains(phi, y);
        w.AbsSliceForceSum = 0.0;
        Compute_Concrete_Slice_Stresses();
        Compute_Concrete_Force();
        Compute_Rebar_Slice_Stresses();
        Compute_Rebar_Force();
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        for (int32_t i = 1; i <= N; ++i) {
          ASSERT_EQ(Bits(one_walk[i - 1][0]), Bits(w.SliceStrain[i])) << c.what << " slice " << i;
          ASSERT_EQ(Bits(one_walk[i - 1][1]), Bits(w.ConcreteSliceStress[i])) << c.what << " slice " << i;
          ASSERT_EQ(Bits(one_walk[i - 1][2]), Bits(w.ConcreteSliceForce[i])) << c.what << " slice " << i;
        }
        const std::string at = std::string(c.what) + ", curvature " + std::to_string(phi) + ", depth " + std::to_string(y);
        EXPECT_EQ(Bits(concrete), Bits(w.ConcreteForce)) << at;
        EXPECT_EQ(Bits(scale), Bits(w.AbsSliceForceSum)) << at;
        EXPECT_EQ(Bits(total), Bits(w.ConcreteForce + w.RebarForce)) << at;
        EXPECT_EQ(Bits(concrete_moment), Bits(mc.ConcreteMoment)) << at;
        EXPECT_EQ(Bits(bar_moment), Bits(mc.RebarMoment)) << at;
        EXPECT_EQ(cracked, w.b_CrackedNow) << at;
      }
    }
  }
}

// The largest concrete stress and the bar stress of largest magnitude of every point of a curve are the
// first such values in slice order at the accepted depth (a bar stress of zero magnitude reads +0).
TEST(MomentCurvature, LargestConcreteAndBarStressesOfEveryPoint) {
  auto& w = Section_Work;
  const auto& mc = Moment_Curvature_Work;
  for (double P : {0.0, 1500.0}) {
    Round_Shaft(36, 12, 1.0, 1.128, 14.5);
    Run_Curve(P);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    const int32_t N = fn_Num_Slices(), n = mc.i_McNumPoints[1];
    ASSERT_GT(n, 10);
    bool yielded = false;
    for (int32_t p = 1; p <= n; ++p) {
      const double concrete = mc.McMaxConcStress(1, p), bars = mc.McMaxSteelStress(1, p);
      (void)Residual_At(1, p);  // the slice state of the accepted depth
      const auto c = w.ConcreteSliceStress.Span(1, N), r = w.RebarSliceStress.Span(1, N);
      const double expected_concrete = *std::max_element(c.begin(), c.end());
      auto largest = std::max_element(r.begin(), r.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
      const double expected_bars = std::fabs(*largest) == 0.0 ? 0.0 : *largest;
      EXPECT_EQ(Bits(concrete), Bits(expected_concrete)) << "thrust " << P << " point " << p;
      EXPECT_EQ(Bits(bars), Bits(expected_bars)) << "thrust " << P << " point " << p;
      yielded = yielded || std::fabs(bars) == 60.0;
    }
    EXPECT_TRUE(yielded) << "the bars yield before the curve ends, thrust " << P;
  }
}

TEST(MomentCurvature, ThrustBeyondCapacityEndsTheCurveEarly) {
  Round_Shaft(36, 12, 1.0, 1.128, 14.5);
  const double squash = 0.85 * 4 * (kPi * 36 * 36 / 4 - 12) + 60 * 12;
  Run_Curve(1.5 * squash);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);  // the failed search is not an error of the run
  EXPECT_EQ(Moment_Curvature_Work.i_McNumPoints[1], 0);
  EXPECT_NEAR(Moment_Curvature_Work.McEarlyEndCurvature[1], 6.25e-7, 1e-20);
  EXPECT_EQ(Moment_Curvature_Work.McNominalMoment[1], 0.0);
}

// A confined drilled shaft (kind 13): the round shaft of 36 in with a 3 in cover over a core of Mander
// concrete, f'cc = 5 ksi at 0.0045, crushing at 0.015.
void Confined_Round_Shaft() {
  Round_Shaft(36, 12, 1.0, 1.128, 14.5);
  Set_Kind(13, 2, Section_Material::ConcreteSection);
  auto& w = Section_Work;
  w.CoverThicknessWork = 3.0;
  w.ConfinedStrength = 5.0;
  w.ConfinedStrainAtPeak = 0.0045;
  w.ConfinedUltimateStrain = 0.015;
  const double Ec = 57.0 * std::sqrt(4000.0);
  w.ManderExponent = Ec / (Ec - 5.0 / 0.0045);
}

TEST(MomentCurvature, CurvatureStepsOfUnconfinedAndConfinedSections) {
  // The step is the first curvature f up to point 39, then doubled at point 40, four times that at
  // point 80 and six times that at point 120; a confined section doubles it at points 15 and 30 as
  // well. Curvature of point p as a multiple of f, summed step by step:
  //   unconfined: 39 at 39, 39 + 40 x 2 = 119 at 79, 119 + 40 x 8 = 439 at 119, 439 + 48 = 487 at 120;
  //   confined:   14 at 14, 14 + 15 x 2 = 44 at 29, 44 + 10 x 4 = 84 at 39, 84 + 40 x 8 = 404 at 79,
  //               404 + 40 x 32 = 1684 at 119, 1684 + 192 = 1876 at 120.
  struct Step_Case {
    const char* name;
    void (*set_up)();
    std::vector<std::pair<int32_t, double>> multiples;
  };
  const Step_Case cases[] = {
      {"unconfined rectangle", Singly_Reinforced_Rectangle, {{39, 39}, {79, 119}, {119, 439}, {120, 487}}},
      {"confined round shaft",
       Confined_Round_Shaft,
       {{14, 14}, {29, 44}, {39, 84}, {79, 404}, {119, 1684}, {120, 1876}}},
  };
  for (const Step_Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set_up();
    Run_Curve(0.0);
    const auto& mc = Moment_Curvature_Work;
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    // Both curves run past the last change of step.
    ASSERT_GE(mc.i_McNumPoints[1], 120);
    const double f = mc.WorkCurvature(1, 1);
    EXPECT_GT(f, 0.0);
    for (const auto& [point, multiple] : c.multiples)
      EXPECT_NEAR(mc.WorkCurvature(1, point), multiple * f, 1e-12 * multiple * f) << "point " << point;
  }
}

TEST(InterpCurveTable, SegmentsAndEnds) {
  Fresh_Section_State();
  auto& mc = Moment_Curvature_Work;
  for (int p = 1; p <= 3; ++p) {
    mc.McMoment(1, p) = 10.0 * p;
    mc.McEI(1, p) = 100.0 * p;
  }
  double r = 0;
  fn_Interp_Curve_Table(1, 15.0, r, mc.McMoment, mc.McEI, 3);
  EXPECT_NEAR(r, 150.0, 1e-12);
  fn_Interp_Curve_Table(1, 25.0, r, mc.McMoment, mc.McEI, 3);
  EXPECT_NEAR(r, 300.0, 1e-12);  // last segment: the last point's value
  fn_Interp_Curve_Table(1, 99.0, r, mc.McMoment, mc.McEI, 3);
  EXPECT_NEAR(r, 300.0, 1e-12);
  fn_Interp_Curve_Table(1, 5.0, r, mc.McMoment, mc.McEI, 3);
  EXPECT_NEAR(r, 50.0, 1e-12);  // extrapolated along the first segment
}

}  // namespace
}  // namespace tavri_test

namespace tavri_test {
namespace {

// A doubly reinforced rectangle under axial tension: the force of the section as a function of the
// axis depth has plateaus (all bars yielded) and jumps (tension concrete dropping out); an axis depth
// is accepted only where the force balances the thrust.
TEST(MomentCurvature, ForceBalanceUnderTensionOfADoublyReinforcedRectangle) {
  for (double P : {-100.0, -200.0, -270.0}) {
    Rectangle_RC(12, 24);
    for (double x : {-4.0, 0.0, 4.0}) {
      Add_Bar(x, -9.5, 1.0, 0.79);
      Add_Bar(x, 9.5, 1.0, 0.79);
    }
    // Cracking load (Es As + Ec Ac) ecr of the section, about -133 kips.
    const double Ec = 57 * std::sqrt(4000.0), ft = -0.0075 * std::sqrt(4000.0), e0 = 1.7 * 4 / Ec;
    const double ecr = -(1 - std::sqrt(1 + ft / 4)) * e0;
    Section_Work.CrackingAxialForce = (29000 * 4.74 + Ec * (288 - 4.74)) * ecr;
    Section_Work.SectionThrustValues[1] = P;
    Set_Up();
    Compute_Curve_Of_Thrust(1);
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_GT(Moment_Curvature_Work.i_McNumPoints[1], 100) << P;
    Expect_Balanced_Curve(1, "doubly reinforced rectangle in tension");
  }
}

// A curve whose thrust no axis depth can balance ends early with a line in the report and the runtime
// message file naming the thrust and the curvature.
TEST(MomentCurvature, EarlyEndOfACurveIsReported) {
  Round_Shaft(36, 12, 1.0, 1.128, 14.5);
  Rebuild_In_Place(Run_Options);
  Rebuild_In_Place(Option_Flags);
  Run_Options.i_Analysis_Type = i_Standard_Analysis_Code;
  Run_Status.i_CurrentSection = 1;
  auto& w = Section_Work;
  const double squash = 0.85 * 4 * (kPi * 36 * 36 / 4 - 12) + 60 * 12;
  w.NomAxialCompForce = 10 * squash;  // let the thrust past the capacity check
  w.NomAxialTensForce = -1e9;
  w.i_NumSectionThrusts = 2;
  w.SectionThrustValues[1] = 0.0;
  w.SectionThrustValues[2] = 1.5 * squash;
  std::string report, messages;
  messages = Capture_Sink(Runtime_Message_File, '.', [&] {
    report = Capture_Sink(Plot_Output_File, '.', [&] {});
    report = Capture_Report([&] {
      Capture_Sink(Plot_Output_File, '.', [&] {
        Compute_Moment_Curvature();
      });
    });
  });
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_GT(Moment_Curvature_Work.i_McNumPoints[1], 10);
  EXPECT_EQ(Moment_Curvature_Work.i_McNumPoints[2], 0);
  const std::string text = "The moment-curvature curve of section 1 for axial thrust no. 2 ends early at curvature  0.62500E-06 rad/in,";
  EXPECT_NE(report.find(text), std::string::npos) << report;
  EXPECT_NE(messages.find(text), std::string::npos) << messages;
  EXPECT_EQ(report.find("for axial thrust no. 1 ends early"), std::string::npos);
}

TEST(MomentCurvature, TableLayoutOfASteelPipeAndTheSummaryOnlyOption) {
  for (bool summary_only : {false, true}) {
    Steel_Pipe(24, 0.5);
    Rebuild_In_Place(Run_Options);
    Rebuild_In_Place(Option_Flags);
    Run_Options.i_Analysis_Type = i_Standard_Analysis_Code;
    Option_Flags.PrintSummaryOnly = summary_only;
    Run_Status.i_CurrentSection = 1;
    auto& w = Section_Work;
    w.NomAxialCompForce = 36 * w.CoreSteelArea;
    w.NomAxialTensForce = -36 * w.CoreSteelArea;
    w.i_NumSectionThrusts = 1;
    w.SectionThrustValues[1] = 0.0;
    std::string report;
    report = Capture_Report([&] {
      Capture_Sink(Plot_Output_File, '.', [&] {
        Compute_Moment_Curvature();
      });
    });
    EXPECT_EQ(report.find("Concrete Properties:"), std::string::npos);  // a steel section has none
    if (summary_only) {
      EXPECT_EQ(report.find(" Max Total"), std::string::npos);
      EXPECT_EQ(report.find("Definition of Run Messages:"), std::string::npos);
    } else {
      // Six columns: curvature, moment, stiffness, axis depth, total stress, run messages.
      EXPECT_NE(report.find("    Bending       Bending       Bending      Depth to      Max Total  Run"), std::string::npos)
          << report;
      EXPECT_NE(report.find("   Y = part of pipe section has yielded."), std::string::npos);
    }
    EXPECT_NE(report.find("Summary of Results for Nominal Moment Capacity for Section 1"), std::string::npos);
  }
}

}  // namespace
}  // namespace tavri_test

namespace tavri_test {
namespace {

// A lightly reinforced shallow section whose compression face never reaches 0.003 within 150 points:
// warning 305 (with its text) for the full curve and warning 355 for the compressive thrust.
TEST(MomentCurvature, UnderReinforcedCurveRecordsWarnings305And355) {
  Rectangle_RC(12, 12);
  Add_Bar(0, -4.0, 0.5, 0.2);
  Rebuild_In_Place(Run_Options);
  Rebuild_In_Place(Option_Flags);
  Rebuild_In_Place(Warning_Register);
  Run_Options.i_Analysis_Type = i_Standard_Analysis_Code;
  Run_Status.i_CurrentSection = 1;
  auto& w = Section_Work;
  w.NomAxialCompForce = 500;
  w.NomAxialTensForce = -12;
  w.CrackingAxialForce = -40;
  w.i_NumSectionThrusts = 1;
  w.SectionThrustValues[1] = 1.0;
  std::string report = Capture_Report([&] {
    Capture_Sink(Plot_Output_File, '.', [&] {
      Compute_Moment_Curvature();
    });
  });
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const auto& mc = Moment_Curvature_Work;
  ASSERT_EQ(mc.i_McNumPoints[1], 150);
  EXPECT_LT(mc.McMaxCompStrain(1, 150), 0.003);
  EXPECT_EQ(Warning_Register.WarningOccurrences[305], 1);
  EXPECT_EQ(Warning_Register.WarningOccurrences[355], 1);
  EXPECT_NE(report.find("Warning: 150 values were calculated for moment-curvature for axial thrust 1."), std::string::npos);
  // The nominal moment is then the moment of point n - 1, at its own strain.
  EXPECT_EQ(mc.McNominalMoment[1], mc.McMoment(1, 149));
  EXPECT_EQ(mc.McStrainAtNominal[1], mc.McMaxCompStrain(1, 149));
}

}  // namespace
}  // namespace tavri_test
