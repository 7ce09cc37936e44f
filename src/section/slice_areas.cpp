// Areas of every material region in each of the 100 horizontal slices of the current section, and the
// depths of the slice centres. A material inside another is subtracted from it slice by slice, so the
// region arrays partition the cross-section (the cover/core split of confined sections aside).
#include <algorithm>
#include <cmath>

#include "engine/output.h"
#include "section/section.h"

namespace tavri {

namespace {

constexpr int32_t Y_Offset = i_Max_Polygon_Vertices;

// Spreads a circle over the slices by cumulative segment areas: the part of the circle above the bottom
// of each slice it touches, the last slice taking the rest of the full area. Writes into `areas`
// (which the caller cleared; slices outside the circle get nothing) and returns the first and last slice.
// A circle whose top lies above the grid starts in slice 1: it is never sent to the bottom slice.
void Spread_Circle(double Dc, double ytop, double ybot, double Afull, Slice_Array& areas, int32_t& kTop,
                   int32_t& kBot) {
  const auto& w = Section_Work;
  kTop = ytop > w.SliceY[0] ? 1 : fn_FindSliceY(ytop);
  kBot = fn_FindSliceY(ybot);
  if (kBot < kTop) kBot = kTop;
  if (kTop == kBot) {
    areas[kTop] = Afull;
    return;
  }
  double previous = 0.0;
  for (int32_t k = kTop; k <= kBot; ++k) {
    const double cum = k < kBot ? fn_Circular_Segment_Area(Dc, ytop - w.SliceY[k]) : Afull;
    areas[k] = cum - previous;
    previous = cum;
  }
}

// The section circle of diameter D over the whole grid.
void Circle_Over_Grid(double D, Slice_Array& areas) {
  const int32_t N = fn_Num_Slices();
  const double t = Section_Work.SliceThickness;
  double previous = 0.0;
  for (int32_t k = 1; k <= N; ++k) {
    const double cum = fn_Circular_Segment_Area(D, k * t);
    areas[k] = cum - previous;
    previous = cum;
  }
}

void Rectangle_Concrete() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const double t = w.SliceThickness;
  for (int32_t k = 1; k <= N; ++k) {
    w.ConcreteSliceArea[k] = w.LoadingAngles[1] == 0.0
                                 ? w.rd_Depth * w.rd_Width / N
                                 : fn_Polygon_Slice_Area(w.RotatedOuterOutline, 4, w.SectionYMax - k * t,
                                                         w.SectionYMax - (k - 1) * t);
  }
}

void Polygon_Concrete() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const double t = w.SliceThickness;
  for (int32_t k = 1; k <= N; ++k)
    w.ConcreteSliceArea[k] = fn_Polygon_Slice_Area(w.RotatedOuterOutline, w.i_NumOuterVertices,
                                                   w.SectionYMax - k * t, w.SectionYMax - (k - 1) * t);
}

void Confined_Rectangle() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const double c = w.CoverThicknessWork;
  const double e = w.rd_Width - 2 * c;
  const double T = w.SectionYMax - c, B = w.SectionYMin + c;
  for (int32_t k = 1; k <= N; ++k) {
    const double g = w.SliceY[k - 1], h = w.SliceY[k];
    const double gross = w.rd_Width * (g - h);
    double m;
    if (T >= g) {
      if (h >= B) m = (g - h) * e;
      else if (B >= g) m = 0.0;
      else m = (g - B) * e;
    } else {
      m = h >= T ? 0.0 : (T - h) * e;
    }
    w.ConfinedSliceArea[k] = m;
    w.CoverSliceArea[k] = gross - m;
    w.ConcreteSliceArea[k] = gross;
  }
}

void Confined_Circle() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  const double D = w.rd_Depth, c = w.CoverThicknessWork, t = w.SliceThickness;
  const double core_half = D / 2 - c;
  double cum_prev = 0.0, ccum_prev = 0.0;
  for (int32_t k = 1; k <= N; ++k) {
    const double cum = fn_Circular_Segment_Area(D, k * t);
    double ccum;
    if (w.SliceY[k] > core_half) ccum = 0.0;
    else if (w.SliceY[k] >= -core_half) ccum = fn_Circular_Segment_Area(D - 2 * c, k * t - c);
    else ccum = ccum_prev;
    const double confined = ccum - ccum_prev;
    w.ConfinedSliceArea[k] = confined;
    w.ConcreteSliceArea[k] = confined;
    w.CoverSliceArea[k] = (cum - cum_prev) - confined;
    cum_prev = cum;
    ccum_prev = ccum;
  }
}

double Sum_Of(const Slice_Array& a) {
  double s = 0.0;
  for (int32_t k = 1; k <= fn_Num_Slices(); ++k) s += a[k];
  return s;
}

}  // namespace

// Slice k with SliceY(k-1) >= Yreal > SliceY(k); N when no slice holds the level.
[[nodiscard]] int32_t fn_FindSliceY(double Yreal) {
  const int32_t N = fn_Num_Slices();
  for (int32_t k = 1; k <= N; ++k)
    if (Section_Work.SliceY[k - 1] >= Yreal && Yreal > Section_Work.SliceY[k]) return k;
  return N;
}

// Area of every material region per slice for the current section kind.
// Reads: the grid and rotated geometry of Section_Work, bars, casing, cores, PileSectionType.
// Writes: the slice area arrays, their totals and the core and H-pile slice ranges.
void Compute_Slice_Areas() {
  auto& w = Section_Work;
  const int32_t kind = fn_Section_Kind();
  switch (kind) {
    case 1:
      Rectangle_Concrete();
      Compute_Rebar_Slice_Areas();
      break;
    case 2:
      Rectangle_Concrete();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case 3:
      Compute_Concrete_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case 5:
      Compute_Concrete_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case 6:
      Compute_Concrete_Slice_Areas();
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case 7:
      Circle_Over_Grid(w.rd_Depth, w.ConcreteSliceArea);
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case 9:
      Compute_Casing_Slice_Areas();
      return;
    case 10:
      Polygon_Concrete();
      Compute_Rebar_Slice_Areas();
      break;
    case 11:
      Polygon_Concrete();
      Compute_Rebar_Slice_Areas();
      for (int32_t k = 1; k <= std::min(w.i_NumInnerVertices, i_Max_Polygon_Vertices); ++k) Compute_Core_Slice_Areas(k);
      break;
    case 12:
      Confined_Rectangle();
      Compute_Rebar_Slice_Areas();
      break;
    case 13:
      Confined_Circle();
      Compute_Rebar_Slice_Areas();
      w.ConfinedSliceTotal = Sum_Of(w.ConcreteSliceArea);
      w.CoverSliceTotal = Sum_Of(w.CoverSliceArea);
      w.ConcreteSliceTotal = w.ConfinedSliceTotal + w.CoverSliceTotal;
      w.RebarSliceTotal = Sum_Of(w.RebarSliceArea);
      return;
    case 14:
    case 15:
      Circle_Over_Grid(w.rd_Depth, w.ConcreteSliceArea);
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_HP_Slice_Areas();
      break;
    case 16:
    case 17:
      Compute_HP_Slice_Areas();
      return;
    default:
      return;
  }
  w.ConcreteSliceTotal = Sum_Of(w.ConcreteSliceArea);
  w.RebarSliceTotal = Sum_Of(w.RebarSliceArea);
}

// The section circle (diameter rd_Depth) spread over the whole grid into ConcreteSliceArea.
void Compute_Concrete_Slice_Areas() { Circle_Over_Grid(Section_Work.rd_Depth, Section_Work.ConcreteSliceArea); }

// Bars or strands as circles of their own area, taken out of the concrete.
// Raises: a report line when NumBars exceeds the 300 bars a section holds (only 300 are counted).
void Compute_Rebar_Slice_Areas() {
  auto& w = Section_Work;
  w.RebarSliceArea.Fill(0.0);
  int32_t n = w.NumBars;
  if (n > i_Max_Section_Bars) {
    Sink_Write_Line(Output_Report_File, "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                                            fn_Int_Text(n) + " (more than " + fn_Int_Text(i_Max_Section_Bars) +
                                            " bars)");
    n = i_Max_Section_Bars;
  }
  Slice_Array one;
  for (int32_t i = 1; i <= n; ++i) {
    const double d = w.BarDiametersWork[i], A = w.BarAreasWork[i];
    const double de = std::sqrt(4.0 * std::max(A, 0.0) / w.Pi);
    const double ytop = w.RotatedBarY[i] + d / 2, ybot = ytop - d;
    one.Fill(0.0);
    int32_t kTop = 0, kBot = 0;
    Spread_Circle(de, ytop, ybot, A, one, kTop, kBot);
    for (int32_t k = kTop; k <= kBot; ++k) w.RebarSliceArea[k] += one[k];
  }
  for (int32_t k = 1; k <= fn_Num_Slices(); ++k) w.ConcreteSliceArea[k] -= w.RebarSliceArea[k];
}

// The ring of a casing or steel pipe wall; taken out of the concrete of a concrete section.
void Compute_Casing_Slice_Areas() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  w.CasingSliceArea.Fill(0.0);
  const double D = w.rd_Depth, t = w.CasingThicknessWork;
  Circle_Over_Grid(D, w.CasingSliceArea);
  if (t <= 0.0) {
    w.CasingSliceArea.Fill(0.0);
    return;
  }
  Slice_Array inner;
  int32_t kTop = 0, kBot = 0;
  const double Di = D - 2 * t;
  Spread_Circle(Di, D / 2 - t, t - D / 2, w.Pi * Di * Di / 4, inner, kTop, kBot);
  for (int32_t k = 1; k <= N; ++k) w.CasingSliceArea[k] -= inner[k];
  if (!fn_Is_Steel_Section())
    for (int32_t k = 1; k <= N; ++k) w.ConcreteSliceArea[k] -= w.CasingSliceArea[k];
}

// Core or void number k: its outer circle is taken out of the concrete. A steel pipe core keeps only
// its ring as core steel, whether it is empty or filled; the inside of a filled core is core concrete.
// A void (no wall) carries nothing; a wall of half the core diameter or more makes a solid steel core.
void Compute_Core_Slice_Areas(int32_t k) {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  w.CoreSliceArea.Fill(0.0);
  w.InnerConcreteSliceArea.Fill(0.0);
  const double Dk = w.InnerDiameters[k];
  const double yc = w.RotatedInnerOutline[k + Y_Offset];
  const double ytop = yc + Dk / 2;
  Spread_Circle(Dk, ytop, ytop - Dk, w.Pi * Dk * Dk / 4, w.CoreSliceArea, w.CoreFirstSlice, w.CoreLastSlice);
  for (int32_t i = 1; i <= N; ++i) w.ConcreteSliceArea[i] -= w.CoreSliceArea[i];
  const double wall = w.CoreWallThicknessWork, Di = Dk - 2 * wall;
  if (!w.b_FillCoreWithConcrete && wall <= 0.0) return;
  if (Di <= 0.0) return;
  Slice_Array inner;
  int32_t kTop = 0, kBot = 0;
  Spread_Circle(Di, yc + Dk / 2 - wall, yc - Dk / 2 + wall, w.Pi * Di * Di / 4, inner, kTop, kBot);
  for (int32_t i = 1; i <= N; ++i) w.CoreSliceArea[i] -= inner[i];
  if (w.b_FillCoreWithConcrete && w.CoreConcreteModel != Concrete_Model_Code::NoConcrete)
    for (int32_t i = 1; i <= N; ++i) w.InnerConcreteSliceArea[i] = inner[i];
}

// The steel H shape, slice by slice between the slices holding its top and its bottom.
void Compute_HP_Slice_Areas() {
  auto& w = Section_Work;
  w.HPSliceArea.Fill(0.0);
  double ymin = 0.0, ymax = 0.0;
  Find_Polygon_Y_Range(w.RotatedShapeOutline, w.i_NumShapeVertices, ymin, ymax);
  w.HPileFirstSlice = ymax > w.SliceY[0] ? 1 : fn_FindSliceY(ymax);
  w.HPileLastSlice = fn_FindSliceY(ymin);
  for (int32_t k = w.HPileFirstSlice; k <= w.HPileLastSlice; ++k)
    w.HPSliceArea[k] = fn_Polygon_Slice_Area(w.RotatedShapeOutline, w.i_NumShapeVertices, w.SliceY[k], w.SliceY[k - 1]);
  for (int32_t k = 1; k <= fn_Num_Slices(); ++k) w.ConcreteSliceArea[k] -= w.HPSliceArea[k];
}

// Depth of each slice centre below the compression face, and whether the centres run down the section
// (under a curvature that is not negative the slice strains then fall from slice to slice).
void Compute_Slice_Mid_Depths() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  w.SliceMidDepth[1] = w.rd_Depth / (2.0 * N);
  for (int32_t i = 1; i < N; ++i) w.SliceMidDepth[i + 1] = w.SliceMidDepth[i] + w.rd_Depth / N;
  w.b_SliceMidDepthsAscending = true;
  for (int32_t i = 1; i < N; ++i)
    if (!(w.SliceMidDepth[i] <= w.SliceMidDepth[i + 1])) w.b_SliceMidDepthsAscending = false;
}

}  // namespace tavri
