// The section driver on input records: axial capacities against hand calculations, the thrust checks
// with their runtime errors, publishing of the EI tables, and the elastic, elastic-plastic and user
// moment-EI sections against their closed forms.
#include <gtest/gtest.h>


#include "engine/state/axial_thrust_list.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "section_fixtures.h"
#include "test_support.h"

namespace tavri_test {
namespace {

void Thrusts(std::initializer_list<double> values) {
  int32_t k = 0;
  for (double v : values) Axial_Thrust_List.ThrustValues[++k] = v;
  Axial_Thrust_List.i_NumThrustValues = k;
}

Run_Files_Text Run_Driver() { return Capture_Run_Files([] { Process_Section_EI(); }); }

// Rectangular pile 24 x 24 in, four bars of 1 in^2, f'c = 5000 psi, fy = 60000 psi.
Section_Record& Rectangular_Pile() {
  Section_Record& r = Section_Records[1];
  r.SectionType = 0;
  r.SectionLength = 240;
  r.SectionDepth = 24;
  r.SectionWidth = 24;
  r.ConcreteStrength = 5000;
  r.RebarYieldStress = 60000;
  r.RebarModulus = 29e6;
  r.CoverThickness = 2.5;
  r.NumBars = 4;
  const double xy[4][2] = {{-9, -9}, {9, -9}, {9, 9}, {-9, 9}};
  for (int i = 1; i <= 4; ++i) {
    r.BarX[i] = xy[i - 1][0];
    r.BarY[i] = xy[i - 1][1];
    r.BarDiameters[i] = 1.128;
    r.BarAreas[i] = 1.0;
  }
  return r;
}

Section_Record& Steel_Pipe_Record(double D = 24, double t = 0.5) {
  Section_Record& r = Section_Records[1];
  r.SectionType = 4;
  r.SectionLength = 240;
  r.PileDiameter = D;
  r.CasingThickness = t;
  r.SteelYieldStress = 36000;
  r.SteelModulus = 29e6;
  return r;
}

TEST(SectionDriver, RectangularPileCapacitiesAndPublishedCurve) {
  Fresh_Section_Run();
  Rectangular_Pile();
  Thrusts({0.0, 500.0});
  const Run_Files_Text o = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << o.report;
  // 0.85 x 5 x (576 - 4) + 60 x 4 = 2671 kips; tension capacity -60 x 4 = -240 kips.
  EXPECT_NEAR(Section_Records[1].NomAxialCompCapacity, 2671000.0, 1e-6);
  EXPECT_NEAR(Section_Records[1].NomAxialTensCapacity, -240000.0, 1e-6);
  EXPECT_NE(o.report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     2671.000 kips"), std::string::npos)
      << o.report;
  EXPECT_NE(o.report.find("Nominal Axial Tensile Capacity                         =     -240.000 kips"), std::string::npos);
  // Cracking load (Es As + Ec Ac) ecr with Ec = 57 sqrt(5000) ksi.
  const double Ec = 57 * std::sqrt(5000.0), ft = -0.0075 * std::sqrt(5000.0), e0 = 1.7 * 5 / Ec;
  const double ecr = -(1 - std::sqrt(1 + ft / 5)) * e0;
  EXPECT_NEAR(Section_Work.CrackingAxialForce, (29000 * 4 + Ec * 572) * ecr, 1e-9);
  // Gross area and steel ratio lines.
  EXPECT_NEAR(Report_Value(o.report, "Gross Area of Pile"), 576.0, 1e-9);
  EXPECT_NEAR(Report_Value(o.report, "Modulus of Rupture of Concrete"), -7.5 * std::sqrt(5000.0), 0.01);

  // Published tables: counts, nominal moments in in-lbs, thrusts, plot records.
  const auto& t = Section_EI_Tables;
  const auto& mc = Moment_Curvature_Work;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(t.i_NumCurvePoints(1, k), mc.i_McNumPoints[k]);
    EXPECT_GT(t.i_NumCurvePoints(1, k), 10);
    EXPECT_NEAR(t.NominalMomentCapacity(1, k), mc.McNominalMoment[k] * 1000.0, 1e-6);
    EXPECT_EQ(t.MomentTable(1, k, 5), mc.McMoment(k, 5));
    EXPECT_EQ(t.i_EPCurveUsed(1, k), 0);
  }
  EXPECT_GT(t.NominalMomentCapacity(1, 2), t.NominalMomentCapacity(1, 1));  // thrust raises the capacity here
  EXPECT_NE(o.plot.find("Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Axial Compr. Capacity (kips), Section 1, Thrust 2"),
            std::string::npos);
  EXPECT_NE(o.plot.find("Line 3a : Number of axial thrusts for conventional analysis"), std::string::npos);
  EXPECT_NE(o.report.find("Summary of Results for Nominal Moment Capacity for Section 1"), std::string::npos);
}

TEST(SectionDriver, ThrustBeyondCapacityRaisesItsRuntimeError) {
  struct Case {
    double thrust;
    int32_t status;
    const char* head;
  };
  const double A = kPi / 4 * (24 * 24 - 23 * 23), C = 36 * A;
  const Case cases[] = {{1.01 * C, 224, "**** Runtime Error No. 24 ****"}, {-1.01 * C, 225, "**** Runtime Error No. 25 ****"}};
  for (const Case& c : cases) {
    Fresh_Section_Run();
    Steel_Pipe_Record();
    Thrusts({0.0, c.thrust});
    const Run_Files_Text o = Run_Driver();
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_NE(o.report.find(c.head), std::string::npos) << o.report;
    EXPECT_NE(o.report.find("for load case no. 2 exceeds"), std::string::npos);
    EXPECT_EQ(Section_EI_Tables.i_NumCurvePoints(1, 1), 0);  // no curve computed before the checks
  }
  // A thrust equal to the capacity passes.
  Fresh_Section_Run();
  Steel_Pipe_Record();
  Thrusts({C});
  Run_Driver();
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  // Buckling range above the capacity: only Runtime Error 49 is reported.
  Fresh_Section_Run();
  Steel_Pipe_Record();
  Thrusts({0.0});
  Option_Flags.ComputePileBuckling = true;
  Rebuild_In_Place(Buckling_Controls);
  Buckling_Controls.BucklingMinLoad = 2000 * C;
  Buckling_Controls.BucklingMaxLoad = 3000 * C;
  const Run_Files_Text o = Run_Driver();
  EXPECT_EQ(Run_Status.ErrorStatus, 249);
  EXPECT_EQ(o.report.find("Runtime Error No. 50"), std::string::npos);
}

TEST(SectionDriver, BendingPropertiesOnlyScalesAndFiltersFractions) {
  Fresh_Section_Run(1, i_EI_Only_Code);
  Run_Options.i_AxialThrustOption = 1;
  Steel_Pipe_Record();
  Thrusts({-0.5, 0.5, 1.0});
  const Run_Files_Text o = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const double A = kPi / 4 * (24 * 24 - 23 * 23), C = 36 * A;
  EXPECT_EQ(Section_Work.i_NumSectionThrusts, 2);
  EXPECT_EQ(Axial_Thrust_List.i_NumThrustValues, 2);
  EXPECT_NEAR(Axial_Thrust_List.ThrustValues[1], -0.5 * C, 1e-9);
  EXPECT_NEAR(Axial_Thrust_List.ThrustValues[2], 0.5 * C, 1e-9);
  EXPECT_NE(o.report.find("The following computations were performed only for the axial thrust values in the valid range."),
            std::string::npos);
  EXPECT_NE(o.report.find("Number of Axial Thrust Force Values Determined from Input Data = 2"), std::string::npos);
  // Pipe gross properties in the dimensions block.
  EXPECT_NEAR(Report_Value(o.report, "Moment of Inertia"), kPi / 64 * (std::pow(24, 4) - std::pow(23, 4)), 0.5);  // printed without decimals
  EXPECT_NEAR(Report_Value(o.report, "Cross-sectional Area"), A, 1e-6);
}

TEST(SectionDriver, SteelHGrossPropertiesAndPlasticMoment) {
  // HP 14x117: d = 14.21, b = 14.885, tf = tw = 0.805 in.
  const double d = 14.21, b = 14.885, tf = 0.805, tw = 0.805;
  for (int type : {15, 16}) {
    Fresh_Section_Run();
    Section_Record& r = Section_Records[1];
    r.SectionType = type;
    r.SectionLength = 240;
    r.SectionDepth = d;
    r.SectionWidth = b;
    r.FlangeThickness = tf;
    r.WebThickness = tw;
    r.SteelYieldStress = 50000;
    r.SteelModulus = 29e6;
    Thrusts({0.0});
    const Run_Files_Text o = Run_Driver();
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    const double A = 2 * b * tf + (d - 2 * tf) * tw;
    const double I = type == 15 ? b * d * d * d / 12 - (b - tw) * std::pow(d - 2 * tf, 3) / 12
                                : 2 * tf * b * b * b / 12 + (d - 2 * tf) * tw * tw * tw / 12;
    const double Z = type == 15 ? b * tf * (d - tf) + tw * (d - 2 * tf) * (d - 2 * tf) / 4
                                : tf * b * b / 2 + (d - 2 * tf) * tw * tw / 4;
    EXPECT_NEAR(Report_Value(o.report, "Cross-sectional Area"), A, 1e-6);
    EXPECT_NEAR(Report_Value(o.report, "Moment of Inertia"), I, 0.5);
    EXPECT_NEAR(Section_Records[1].NomAxialCompCapacity, A * 50000, 1e-3);
    const auto& mc = Moment_Curvature_Work;
    if (type == 15) {
      // Strong axis: the curve ends at the plastic moment Z Fy within 2 %.
      EXPECT_NEAR(mc.McNominalMoment[1], Z * 50, 0.02 * Z * 50);
    } else {
      // Weak axis: the flanges are rectangles bent about their strong axis. At an extreme-fibre strain of
      // r times the yield strain a rectangle carries (1 - 1/(3 r^2)) of its plastic moment; the web near
      // the axis is still elastic (Es phi I_web).
      const int32_t n = mc.i_McNumPoints[1];
      const double r = mc.McMaxCompStrain(1, n) / (50.0 / 29000.0);
      const double Zf = tf * b * b / 2, I_web = (d - 2 * tf) * tw * tw * tw / 12;
      const double M_hand = 50 * Zf * (1 - 1 / (3 * r * r)) + 29000 * mc.WorkCurvature(1, n) * I_web;
      EXPECT_NEAR(mc.McNominalMoment[1], M_hand, 0.01 * M_hand);
      EXPECT_GT(mc.McNominalMoment[1], 0.96 * Z * 50);
    }
    // First point: elastic stiffness Es I.
    EXPECT_NEAR(Moment_Curvature_Work.McEI(1, 1), 29000 * I, 0.01 * 29000 * I) << type;
  }
}

TEST(SectionDriver, ElasticAndElasticPlasticSections) {
  Fresh_Section_Run();
  Section_Record& r = Section_Records[1];
  r.SectionType = 11;
  r.ElasticShape = 4;  // H pile: top curves only
  r.ElasticModulus = 1000.0;
  r.MomentOfInertiaTop = 1000.0;  // E I = 1e6 lb-in^2
  Thrusts({0.0, 100.0});
  Run_Files_Text o = Run_Driver();
  const auto& t = Section_EI_Tables;
  EXPECT_EQ(t.i_NumCurvePoints(1, 2), 150);
  EXPECT_NEAR(t.EITable(1, 1, 7), 1000.0, 1e-9);
  EXPECT_NEAR(t.MomentTable(1, 1, 1), 10000.0, 1e-9);
  EXPECT_NEAR(t.CurvatureTable(1, 1, 150), 1500.0, 1e-9);
  EXPECT_NEAR(t.NominalMomentCapacity(1, 1), 1500.0 * 1000.0 * 1000.0, 1e-3);
  EXPECT_EQ(t.i_NumCurvePointsBottom(1, 1), 0);
  EXPECT_NE(o.report.find("Moment-curvature properties were derived from elastic section properties"), std::string::npos);
  EXPECT_EQ(o.plot.find("Line 4eb"), std::string::npos);

  // Elastic-plastic: Mp = 1000 in-kips, E I = 1e6 kip-in^2: c1 = 1e-5, Mp at point 100, 1000.001 at 150.
  Fresh_Section_Run();
  Section_Record& q = Section_Records[1];
  q.SectionType = 12;
  q.ElasticShape = 1;
  q.ElasticModulus = 1e6;
  q.MomentOfInertiaTop = q.MomentOfInertiaBottom = 1000.0;
  q.PlasticMomentTop = q.PlasticMomentBottom = 1e6;
  Thrusts({0.0});
  o = Run_Driver();
  EXPECT_NEAR(t.CurvatureTable(1, 1, 1), 1e-5, 1e-18);
  EXPECT_NEAR(t.CurvatureTable(1, 1, 100), 0.001, 1e-15);
  EXPECT_NEAR(t.MomentTable(1, 1, 100), 1000.0, 1e-9);
  EXPECT_NEAR(t.CurvatureTable(1, 1, 150), 0.011, 1e-15);
  EXPECT_NEAR(t.MomentTable(1, 1, 150), 1000.001, 1e-9);
  EXPECT_EQ(t.i_NumCurvePointsBottom(1, 1), 150);
  EXPECT_TRUE(Run_Status.b_ElasticPlasticSection);
}

// Nominal capacities along a tapered elastic-plastic section: w d^3/12 x fy / c for a rectangle,
// pi D^4/64 x fy / c for a circle, the yield stress taken from the top end.
TEST(SectionDriver, ElasticPlasticNodeCapacitiesFollowTheTaper) {
  struct Case {
    int shape;
    double width_top, width_bottom, depth_top, depth_bottom;
  };
  for (const Case& c : {Case{1, 12, 12, 24, 36}, Case{2, 12, 18, 0, 0}}) {
    Fresh_Section_Run();
    Rebuild_In_Place(Node_Arrays);
    Rebuild_In_Place(Section_Node_Range);
    Section_Record& r = Section_Records[1];
    r.SectionType = 12;
    r.ElasticShape = c.shape;
    r.b_Tapered = true;
    r.ElasticModulus = 29e6;
    r.ElasticWidthTop = c.width_top;
    r.ElasticWidthBottom = c.width_bottom;
    r.ElasticDepthTop = c.depth_top;
    r.ElasticDepthBottom = c.depth_bottom;
    const double fy = 36000.0;
    const auto I_of = [&](double w, double d) { return c.shape == 1 ? w * d * d * d / 12 : kPi / 64 * std::pow(w, 4); };
    const auto c_of = [&](double w, double d) { return c.shape == 1 ? d / 2 : w / 2; };
    r.MomentOfInertiaTop = I_of(c.width_top, c.depth_top);
    r.MomentOfInertiaBottom = I_of(c.width_bottom, c.depth_bottom);
    r.PlasticMomentTop = fy * r.MomentOfInertiaTop / c_of(c.width_top, c.depth_top);
    r.PlasticMomentBottom = fy * r.MomentOfInertiaBottom / c_of(c.width_bottom, c.depth_bottom);
    r.ShearCapacity = 100;
    r.ShearCapacityBottom = 200;
    r.SectionLength = 120;
    r.SectionTopDepth = 0;
    r.SectionBottomDepth = 120;
    for (int i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = 12.0 * (i - 1);
    Section_Node_Range.i_TopNodeInSection[1] = 1;
    Section_Node_Range.i_BottomNodeInSection[1] = 11;
    Thrusts({0.0});
    Run_Driver();
    const double x = 60.0;  // node 6, half way down
    const double w = (c.width_top + c.width_bottom) / 2, d = (c.depth_top + c.depth_bottom) / 2;
    EXPECT_NEAR(Node_Arrays.MnNode[6], I_of(w, d) * fy / c_of(w, d), 1e-6 * r.PlasticMomentTop) << c.shape;
    EXPECT_NEAR(Node_Arrays.VnNode[6], 150.0, 1e-9);
    EXPECT_NEAR(Node_Arrays.MnNode[1], r.PlasticMomentTop, 1e-9);
    EXPECT_NEAR(Node_Arrays.VnNode[1], 100.0, 1e-9);
    (void)x;
  }
}

TEST(SectionDriver, UserMomentEICurvesAreRefined) {
  struct Case {
    double first_moment;
    int32_t points;
  };
  for (const Case& c : {Case{0.0, 145}, Case{1000.0, 145}}) {
    Fresh_Section_Run();
    Section_Record& r = Section_Records[1];
    r.SectionType = 13;
    r.i_NumUserThrusts = 1;
    r.UserThrust[1] = 50000;
    r.i_NumUserPoints[1] = 4;
    const double M[4] = {c.first_moment, 2e6, 3e6, 3.5e6}, EI[4] = {4e9, 3e9, 2e9, 1e9};
    for (int p = 1; p <= 4; ++p) {
      r.UserMoment(p, 1) = M[p - 1];
      r.UserEI(p, 1) = EI[p - 1];
      r.UserCurvature(p, 1) = M[p - 1] / EI[p - 1];
    }
    Run_Driver();
    const auto& t = Section_EI_Tables;
    EXPECT_EQ(t.i_NumCurvePoints(1, 1), c.points);
    EXPECT_NEAR(Axial_Thrust_List.ThrustValues[1], 50.0, 1e-12);
    EXPECT_NEAR(t.MomentTable(1, 1, c.points), 3500.0, 1e-9);
    EXPECT_NEAR(t.EITable(1, 1, c.points), 1e6, 1e-6);
    EXPECT_NEAR(t.CurvatureTable(1, 1, c.points), 3500.0 / 1e6, 1e-15);
    // The capacity is held in in-lbs like that of every other section.
    EXPECT_NEAR(t.NominalMomentCapacity(1, 1), 3.5e6, 1e-3);
  }
}

TEST(SectionDriver, ElastoplasticCurveReplacesTheComputedCurve) {
  Fresh_Section_Run();
  Section_Record& r = Rectangular_Pile();
  r.b_ComputeElastoPlastic = true;
  Thrusts({0.0});
  const Run_Files_Text o = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const auto& t = Section_EI_Tables;
  const auto& mc = Moment_Curvature_Work;
  ASSERT_TRUE(mc.b_EPCurveBuilt[1]);
  EXPECT_EQ(t.i_NumCurvePoints(1, 1), 4);
  EXPECT_EQ(t.i_EPCurveUsed(1, 1), 1);
  EXPECT_EQ(t.i_EPHingePoint(1, 1), 3);
  EXPECT_TRUE(Run_Status.b_ElasticPlasticSection);
  // Bilinear: origin, first yield, Mp on the elastic line, Mp at the last curvature.
  const int32_t iy = mc.i_FirstYieldPoint[1], n = mc.i_McNumPoints[1];
  const double EIy = mc.McMoment(1, iy) / mc.WorkCurvature(1, iy);
  EXPECT_EQ(t.MomentTable(1, 1, 1), 0.0);
  EXPECT_NEAR(t.MomentTable(1, 1, 2), mc.McMoment(1, iy), 1e-9);
  const double Mp = t.MomentTable(1, 1, 3);
  EXPECT_NEAR(t.CurvatureTable(1, 1, 3), Mp / EIy, 1e-12);
  EXPECT_NEAR(t.CurvatureTable(1, 1, 4), mc.WorkCurvature(1, n), 1e-15);
  EXPECT_GE(Mp, mc.McMoment(1, iy));
  EXPECT_LE(Mp, mc.McMoment(1, n) * 1.0001);
  // Equal areas beyond the point after first yield: the bilinear area matches within 0.1 %.
  double area = 0, bilinear = 0;
  for (int j = iy + 1; j < n; ++j) {
    const double dphi = mc.WorkCurvature(1, j + 1) - mc.WorkCurvature(1, j);
    area += 0.5 * (mc.McMoment(1, j) + mc.McMoment(1, j + 1)) * dphi;
    const double phi = mc.WorkCurvature(1, j + 1);
    bilinear += 0.5 * dphi * (std::min(EIy * phi, Mp) - mc.McMoment(1, j + 1));
  }
  EXPECT_LT(std::fabs(bilinear) / area, 1e-3);
  EXPECT_NE(o.plot.find("Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 1, Thrust 1"), std::string::npos);
  EXPECT_NE(o.report.find("Equivalent Elastoplastic (CALTRANS) Moment Curvature"), std::string::npos);
}

}  // namespace
}  // namespace tavri_test

namespace tavri_test {
namespace {

// A confined drilled shaft (36 in, 12 bars of 0.79 in^2, #4 spiral at 3 in): Mander parameters from
// the transverse steel, the confined curvature steps, and a curve that ends at the ultimate strain.
TEST(SectionDriver, ConfinedShaftFollowsTheManderModel) {
  Fresh_Section_Run();
  Section_Record& r = Drilled_Shaft_Record(Section_Records[1]);
  r.SectionLength = 240;
  r.b_ConfinedSection = true;
  r.ConfinementType = 1;
  r.NumTransverseBars = 1;
  r.TransverseBarArea = 0.2;
  r.TransverseBarDiameter = 0.5;
  r.TransverseBarSpacing = 3.0;
  r.TransverseBarYieldStress = 60000;
  Thrusts({0.0});
  const Run_Files_Text o = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << o.report;
  EXPECT_EQ(fn_Section_Kind(), 13);
  // Spiral confinement: ds = D - 2c + dsp, rho_s = 4 Asp / (ds s), ke = ((1 - s'/2/ds) / (1 - rho_cc)) (1 - s'/2/ds).
  const double ds = 36 - 6 + 0.5, half_clear = 0.5 * (3 - 0.5), rho_cc = 12 * 0.79 / (kPi / 4 * ds * ds);
  const double ke = (1 - half_clear / ds) / (1 - rho_cc) * (1 - half_clear / ds), rho_s = 4 * 0.2 / (ds * 3);
  const double fl = 0.5 * 60 * rho_s * ke, fcc = 4 * (2.254 * std::sqrt(1 + 7.94 * fl / 4) - 1.254 - 2 * fl / 4);
  const auto& w = Section_Work;
  EXPECT_NEAR(w.ConfinedStrength, fcc, 1e-12);
  EXPECT_GT(fcc, 4.0 * 1.2);  // about 25 % above f'c with this spiral
  EXPECT_NEAR(w.ConfinedUltimateStrain, 0.004 + 1.4 * rho_s * 60 * 0.09 / fcc, 1e-12);
  EXPECT_NEAR(w.ConfinedStrainAtPeak, 0.002 * (1 + 5 * (fcc / 4 - 1)), 1e-15);
  EXPECT_NEAR(Report_Value(o.report, "rho_s"), rho_s, 1e-6);
  // Curvature steps of a confined section: 14 f at point 14, 44 f at point 29.
  const auto& mc = Moment_Curvature_Work;
  const double f = mc.WorkCurvature(1, 1);
  EXPECT_NEAR(mc.WorkCurvature(1, 14), 14 * f, 1e-15);
  EXPECT_NEAR(mc.WorkCurvature(1, 29), 44 * f, 1e-15);
  const int32_t n = mc.i_McNumPoints[1];
  if (n < 150) { EXPECT_GE(mc.McMaxCompStrain(1, n), w.ConfinedUltimateStrain); }
  EXPECT_GT(Section_EI_Tables.i_NumCurvePoints(1, 1), 20);
}

}  // namespace
}  // namespace tavri_test

namespace tavri_test {
namespace {

// An LRFD run computes its curves for the distinct factored thrusts; one above the capacity is
// Runtime Error 26, named by its position in the sorted list.
TEST(SectionDriver, LRFDRunUsesTheDistinctFactoredThrusts) {
  const double A = kPi / 4 * (24 * 24 - 23 * 23), C = 36 * A;
  for (bool over : {false, true}) {
    Fresh_Section_Run();
    Rebuild_In_Place(LRFD_Factored_Loads);
    Steel_Pipe_Record();
    Option_Flags.UseLRFD = true;
    Thrusts({5.0});  // not the LRFD list
    LRFD_Factored_Loads.i_NumUniqueThrusts = 2;
    LRFD_Factored_Loads.UniqueFactoredThrusts[1] = 0.0;
    LRFD_Factored_Loads.UniqueFactoredThrusts[2] = over ? 1.1 * C : 0.4 * C;
    const Run_Files_Text o = Run_Driver();
    if (over) {
      EXPECT_EQ(Run_Status.ErrorStatus, 226);
      EXPECT_NE(o.report.find("Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression capacity."),
                std::string::npos);
    } else {
      ASSERT_EQ(Run_Status.ErrorStatus, 0);
      EXPECT_EQ(Section_Work.i_NumSectionThrusts, 2);
      EXPECT_NEAR(Axial_Thrust_List.ThrustValues[2], 0.4 * C, 1e-9);
      EXPECT_GT(Section_EI_Tables.i_NumCurvePoints(1, 2), 10);
      EXPECT_NE(o.plot.find("    2" + std::string(114, ' ') + "Line 3c : Number of axial thrusts for LRFD analyses"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tavri_test
