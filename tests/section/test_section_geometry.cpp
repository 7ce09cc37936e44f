// Polygon clipping, circular segments and the slicing of sections into 100 slices, against the gross
// areas of the components computed by hand.
#include <gtest/gtest.h>

#include "section_fixtures.h"

namespace tavri_test {
namespace {

Section_Polygon Rectangle_24_36() {
  Section_Polygon p;
  const double v[4][2] = {{-12, -18}, {12, -18}, {12, 18}, {-12, 18}};
  for (int k = 1; k <= 4; ++k) {
    p[k] = v[k - 1][0];
    p[k + 300] = v[k - 1][1];
  }
  return p;
}

TEST(PolygonGeometry, RectangleAreasBelowLevels) {
  Fresh_Section_State();
  const Section_Polygon p = Rectangle_24_36();
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(p, 4, 0.0), 432.0, 1e-9);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(p, 4, 18.0), 864.0, 1e-9);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(p, 4, -18.0), 0.0, 1e-9);
  EXPECT_NEAR(fn_Polygon_Slice_Area(p, 4, -18.0, -17.64), 8.64, 1e-9);
  // A level through a vertex of a triangle: no doubled vertex, exact half-area.
  Section_Polygon tri;
  const double v[3][2] = {{0, 0}, {10, 0}, {0, 10}};
  for (int k = 1; k <= 3; ++k) tri[k] = v[k - 1][0], tri[k + 300] = v[k - 1][1];
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(tri, 3, 0.0), 0.0, 1e-12);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(tri, 3, 10.0), 50.0, 1e-9);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(tri, 3, 5.0), 50.0 - 12.5, 1e-9);
}

TEST(PolygonGeometry, CircularSegmentAndRotation) {
  Fresh_Section_State();
  EXPECT_NEAR(fn_Circular_Segment_Area(36, 18), kPi * 36 * 36 / 8, 1e-9);
  EXPECT_NEAR(fn_Circular_Segment_Area(36, 0), 0.0, 1e-12);
  EXPECT_NEAR(fn_Circular_Segment_Area(36, 36), kPi * 36 * 36 / 4, 1e-9);
  EXPECT_NEAR(fn_Circular_Segment_Area(36, 50), kPi * 36 * 36 / 4, 1e-9);
  EXPECT_NEAR(fn_Circular_Segment_Area(36, -3), 0.0, 1e-12);
  EXPECT_EQ(fn_Circular_Segment_Area(0.0, 0.0), 0.0);  // a circle of no diameter has no area
  // Segment of height h: r^2 acos((r-h)/r) - (r-h) sqrt(2rh - h^2).
  const double r = 18, h = 5;
  EXPECT_NEAR(fn_Circular_Segment_Area(36, h), r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h), 1e-9);

  Section_Polygon src = Rectangle_24_36(), dst;
  dst.Fill(7.0);
  Rotate_Polygon(src, dst, 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(dst[k], src[k]);
    EXPECT_EQ(dst[k + 300], src[k + 300]);
  }
  EXPECT_EQ(dst[5], 0.0);
  EXPECT_EQ(dst[600], 0.0);
}

TEST(SectionSetup, RectangleAndCircleGrids) {
  Rectangle_RC(24, 36);
  Set_Up();
  const auto& w = Section_Work;
  EXPECT_NEAR(w.rd_Depth, 36, 1e-12);
  EXPECT_NEAR(w.SliceThickness, 0.36, 1e-12);
  EXPECT_NEAR(w.SliceY[0], 18, 1e-12);
  EXPECT_NEAR(w.SliceY[100], -18, 1e-9);
  for (int i = 1; i <= 100; ++i) EXPECT_NEAR(w.ConcreteSliceArea[i], 8.64, 1e-12);
  EXPECT_NEAR(w.SliceMidDepth[1], 0.18, 1e-12);
  EXPECT_NEAR(w.SliceMidDepth[100], 35.82, 1e-9);

  Round_Shaft(36, 0, 0, 0, 0);
  Set_Up();
  EXPECT_NEAR(w.rd_Width, 36, 1e-12);
  EXPECT_NEAR(w.SliceY[0], 18, 1e-12);
  EXPECT_NEAR(Sum(w.ConcreteSliceArea), kPi * 36 * 36 / 4, 1e-9);
  for (int k = 1; k <= 50; ++k) EXPECT_NEAR(w.ConcreteSliceArea[k], w.ConcreteSliceArea[101 - k], 1e-9);
  EXPECT_EQ(fn_FindSliceY(19.0), 100);  // above the grid: the bottom slice, as the search defines it
  EXPECT_EQ(fn_FindSliceY(18.0), 1);
  EXPECT_EQ(fn_FindSliceY(17.7), 1);
  EXPECT_EQ(fn_FindSliceY(w.SliceY[1]), 2);  // a boundary belongs to the slice below it

}

// Slice areas of every component add up to the gross areas of the components.
TEST(SliceAreas, ComponentsAddUpToGrossAreas) {
  // Drilled shaft with 10 bars: bars + concrete = circle; bars sum to 10 A.
  Round_Shaft(36, 10, 1.0, 1.128, 14.0);
  Set_Up();
  auto& w = Section_Work;
  EXPECT_NEAR(Sum(w.RebarSliceArea), 10.0, 1e-9);
  EXPECT_NEAR(Sum(w.ConcreteSliceArea) + Sum(w.RebarSliceArea), kPi * 36 * 36 / 4, 1e-9);
  EXPECT_NEAR(w.ConcreteSliceTotal, kPi * 36 * 36 / 4 - 10.0, 1e-9);

  // A bar within one slice puts its whole area there.
  Rectangle_RC(24, 36);
  Add_Bar(0, 4.86, 0.1, 0.00785);  // from 4.91 to 4.81: inside slice 37 (5.04 to 4.68)
  Set_Up();
  int holding = 0;
  for (int i = 1; i <= 100; ++i)
    if (w.RebarSliceArea[i] > 0) {
      ++holding;
      EXPECT_NEAR(w.RebarSliceArea[i], 0.00785, 1e-15);
    }
  EXPECT_EQ(holding, 1);

  // Octagonal pile (kind 10) of width a = 24: a^2 - 4 corner triangles of legs 0.2929 a.
  Fresh_Section_State();
  Set_Kind(10, 4, Section_Material::ConcreteSection);
  const double a = 24.0;
  const double v[8][2] = {{0.2071 * a, -0.5 * a}, {0.5 * a, -0.2071 * a}, {0.5 * a, 0.2071 * a}, {0.2071 * a, 0.5 * a},
                          {-0.2071 * a, 0.5 * a}, {-0.5 * a, 0.2071 * a}, {-0.5 * a, -0.2071 * a}, {-0.2071 * a, -0.5 * a}};
  for (int k = 1; k <= 8; ++k) w.OuterOutline[k] = v[k - 1][0], w.OuterOutline[k + 300] = v[k - 1][1];
  w.i_NumOuterVertices = 8;
  w.ConcreteStrengthWork = 6.0;
  w.RebarModulusWork = 28500;
  w.RebarYieldStressWork = 270;
  Section_Work.i_NumSectionThrusts = 1;
  // Set up without the prestrain step: the outline and slices only.
  Set_Kind(10, 2, Section_Material::ConcreteSection);
  Set_Up();
  const double leg = (0.5 - 0.2071) * a;
  EXPECT_NEAR(w.rd_Depth, a, 1e-12);
  EXPECT_NEAR(Sum(w.ConcreteSliceArea), a * a - 2 * leg * leg, 1e-9);

  // Steel pipe (kind 9): the ring.
  Steel_Pipe(24, 0.5);
  Set_Up();
  EXPECT_NEAR(Sum(w.CasingSliceArea), kPi / 4 * (24 * 24 - 23 * 23), 1e-9);

  // H pile at 0 degrees (strong axis, sliced over d) and 90 degrees (weak axis, sliced over b).
  for (bool strong : {true, false}) {
    Steel_H(strong, 14.21, 14.885, 0.805, 0.805);
    Set_Up();
    EXPECT_NEAR(Sum(w.HPSliceArea), 2 * 14.885 * 0.805 + (14.21 - 2 * 0.805) * 0.805, 1e-9) << strong;
    EXPECT_EQ(w.HPileFirstSlice, 1);
    EXPECT_EQ(w.HPileLastSlice, 100);
    EXPECT_NEAR(w.SliceThickness, (strong ? 14.21 : 14.885) / 100, 1e-12);
  }
}

// Drilled shaft of 48 in with a 0.5 in casing and a 20 in pipe core of 0.75 in wall (kind 7), twelve
// bars of 1 in^2; steel of casing and core Fy = 36 ksi, Es = 29000 ksi.
void Cased_Shaft_With_Pipe_Core(bool filled) {
  Fresh_Section_State();
  Set_Kind(7, 2, Section_Material::ConcreteSection);
  auto& w = Section_Work;
  w.SectionDepths[1] = 48;
  w.CasingThicknessWork = 0.5;
  w.InnerDiameters[1] = 20;
  w.CoreWallThicknessWork = 0.75;
  w.i_NumInnerVertices = 1;
  w.b_FillCoreWithConcrete = filled;
  w.CoreConcreteModel = Concrete_Model_Code::DefaultConcrete;
  w.ConcreteStrengthWork = 4;
  w.RebarYieldStressWork = 60;
  w.RebarModulusWork = 29000;
  w.SteelYieldStressWork = w.CoreYieldStressWork = 36;
  w.SteelModulusWork = w.CoreModulusWork = 29000;
  for (int i = 0; i < 12; ++i) Add_Bar(19 * std::cos(kPi * i / 6), 19 * std::sin(kPi * i / 6), 1.128, 1.0);
  Set_Up();
}

TEST(SliceAreas, CasedShaftWithFilledPipeCore) {
  auto& w = Section_Work;
  const double D = 48, t = 0.5, Dc = 20, tc = 0.75;
  Cased_Shaft_With_Pipe_Core(true);
  const double ring = kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
  const double core_ring = kPi / 4 * (Dc * Dc - (Dc - 2 * tc) * (Dc - 2 * tc));
  const double inner = kPi / 4 * (Dc - 2 * tc) * (Dc - 2 * tc);
  EXPECT_NEAR(Sum(w.CasingSliceArea), ring, 1e-9);
  EXPECT_NEAR(Sum(w.CoreSliceArea), core_ring, 1e-9);
  EXPECT_NEAR(Sum(w.InnerConcreteSliceArea), inner, 1e-9);
  EXPECT_NEAR(Sum(w.RebarSliceArea), 12.0, 1e-9);
  EXPECT_NEAR(Sum(w.ConcreteSliceArea), kPi / 4 * D * D - ring - core_ring - inner - 12.0, 1e-9);

  // An empty core removes its whole circle from the concrete; only its steel ring is core steel.
  Cased_Shaft_With_Pipe_Core(false);
  EXPECT_NEAR(Sum(w.CoreSliceArea), core_ring, 1e-9);
  EXPECT_EQ(Sum(w.InnerConcreteSliceArea), 0.0);
  EXPECT_NEAR(Sum(w.ConcreteSliceArea), kPi / 4 * D * D - ring - kPi / 4 * Dc * Dc - 12.0, 1e-9);
}

// The steel of a pipe core, empty or filled, is its ring: squashed it carries the ring area times Fy,
// and fully yielded in bending about the core centre it carries the plastic moment of the ring,
// Z = (Dc^3 - Di^3) / 6, less the small elastic zone at the axis.
TEST(SliceAreas, PipeCoreSteelIsTheRingWhetherEmptyOrFilled) {
  const double Dc = 20, tc = 0.75, Di = Dc - 2 * tc, Fy = 36;
  const double A_ring = kPi / 4 * (Dc * Dc - Di * Di);
  const double Z_ring = (Dc * Dc * Dc - Di * Di * Di) / 6;
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "filled core" : "empty core");
    Cased_Shaft_With_Pipe_Core(filled);
    auto& w = Section_Work;
    auto& mc = Moment_Curvature_Work;
    w.i_CurrentThrust = w.i_CurrentPoint = 1;
    // Compression everywhere: a strain of at least 0.01 over the core, far beyond Fy / Es.
    mc.WorkCurvature(1, 1) = 1e-4;
    double depth = 200.0;
    Compute_Axial_Thrust_Force(depth);
    EXPECT_NEAR(w.CoreForce, A_ring * Fy, 1e-9 * A_ring * Fy);
    // Neutral axis through the centre at a curvature of 0.01 rad/in: the core yields beyond 0.124 in
    // of the axis, so its moment is Fy Z within the elastic zone and the slicing.
    mc.WorkCurvature(1, 1) = 0.01;
    depth = 24.0;
    Compute_Axial_Thrust_Force(depth);
    mc.McNeutralAxis(1, 1) = depth;
    int32_t k = 1;
    Compute_Section_Moments(k);
    EXPECT_NEAR(mc.CoreMoment, Fy * Z_ring, 0.01 * Fy * Z_ring);
    EXPECT_NEAR(w.CoreForce, 0.0, 1e-6 * A_ring * Fy);
  }
}

TEST(SliceAreas, ConfinedRectangleSplitsCoreAndCover) {
  Rectangle_RC(20, 30);
  Set_Kind(12, 2, Section_Material::ConcreteSection);
  Section_Work.CoverThicknessWork = 2.0;
  Set_Up();
  const auto& w = Section_Work;
  for (int i = 1; i <= 100; ++i) {
    EXPECT_LE(w.ConfinedSliceArea[i], w.ConcreteSliceArea[i] + 1e-12);
    EXPECT_NEAR(w.ConfinedSliceArea[i] + w.CoverSliceArea[i], 20 * 0.3, 1e-9);
  }
  EXPECT_NEAR(Sum(w.ConfinedSliceArea), 16.0 * 26.0, 1e-9);
}

TEST(SliceAreas, CasingOfZeroWallLeavesConcrete) {
  Round_Shaft(36, 0, 0, 0, 0);
  Set_Kind(6, 2, Section_Material::ConcreteSection);
  Section_Work.CasingThicknessWork = 0.0;
  Set_Up();
  EXPECT_EQ(Sum(Section_Work.CasingSliceArea), 0.0);
  EXPECT_NEAR(Sum(Section_Work.ConcreteSliceArea), kPi * 36 * 36 / 4, 1e-9);
}

}  // namespace
}  // namespace tavri_test
