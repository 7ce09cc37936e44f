// Set-up of the current section for one angle of loading: outlines and bars turned into the loading
// frame (bending axis horizontal, compression face on top), section depth, the grid of 100 slices, then
// slice areas, slice mid-depths, concrete parameters and prestrains.
#include <algorithm>
#include <cmath>

#include "section/section.h"

namespace tavri {

namespace {

constexpr int32_t Y_Offset = i_Max_Polygon_Vertices;

void Set_Vertex(Section_Polygon& p, int32_t k, double x, double y) {
  p[k] = x;
  p[k + Y_Offset] = y;
}

// Rectangle w x d about the centre, counter-clockwise from the bottom left.
void Build_Rectangle(Section_Polygon& p, double w, double d) {
  p.Fill(0.0);
  Set_Vertex(p, 1, -w / 2, -d / 2);
  Set_Vertex(p, 2, w / 2, -d / 2);
  Set_Vertex(p, 3, w / 2, d / 2);
  Set_Vertex(p, 4, -w / 2, d / 2);
}

// H shape of depth d, flange width b, flange thickness tf and web thickness tw, 12 vertices.
// Strong orientation: flanges horizontal (y extent d); weak: flanges vertical (y extent b).
void Build_H_Outline(Section_Polygon& p, double d, double b, double tf, double tw, bool strong) {
  p.Fill(0.0);
  if (strong) {
    const double v[12][2] = {{-b / 2, -d / 2},      {b / 2, -d / 2},       {b / 2, tf - d / 2},  {tw / 2, tf - d / 2},
                             {tw / 2, d / 2 - tf},  {b / 2, d / 2 - tf},   {b / 2, d / 2},       {-b / 2, d / 2},
                             {-b / 2, d / 2 - tf},  {-tw / 2, d / 2 - tf}, {-tw / 2, tf - d / 2}, {-b / 2, tf - d / 2}};
    for (int32_t k = 1; k <= 12; ++k) Set_Vertex(p, k, v[k - 1][0], v[k - 1][1]);
  } else {
    const double v[12][2] = {{-d / 2, -b / 2},      {tf - d / 2, -b / 2}, {tf - d / 2, -tw / 2}, {d / 2 - tf, -tw / 2},
                             {d / 2 - tf, -b / 2},  {d / 2, -b / 2},      {d / 2, b / 2},        {d / 2 - tf, b / 2},
                             {d / 2 - tf, tw / 2},  {tf - d / 2, tw / 2}, {tf - d / 2, b / 2},   {-d / 2, b / 2}};
    for (int32_t k = 1; k <= 12; ++k) Set_Vertex(p, k, v[k - 1][0], v[k - 1][1]);
  }
}

void Rotate_Bars() {
  auto& w = Section_Work;
  const auto& R = w.RotationMatrix;
  w.RotatedBarX.Fill(0.0);
  w.RotatedBarY.Fill(0.0);
  const int32_t n = std::min(w.NumBars, i_Max_Section_Bars);
  for (int32_t i = 1; i <= n; ++i) {
    const double x = w.BarXWork[i], y = w.BarYWork[i];
    w.RotatedBarX[i] = R[0] * x + R[2] * y;
    w.RotatedBarY[i] = R[1] * x + R[3] * y;
  }
}

// Depth from the y extent of a rotated polygon.
void Depth_From_Polygon(const Section_Polygon& p, int32_t n) {
  auto& w = Section_Work;
  Find_Polygon_Y_Range(p, n, w.SectionYMin, w.SectionYMax);
  w.rd_Depth = w.SectionYMax - w.SectionYMin;
}

}  // namespace

// Prepares the current section for one moment-curvature curve at the given angle of loading (radians).
// Reads: Section_Control (kind, reinforcement), Section_Work dimensions, outlines and bars.
// Writes: RotationMatrix, rotated outlines and bars, rd_Depth, rd_Width, SectionYMin/Max, the slice grid,
//         and through the routines called the slice areas, mid-depths, concrete parameters and prestrains.
// Raises: through Calc_Bending_Strains_Due_To_Prestressing (Runtime Errors 14, 15).
void Initialize_EI_Vars(double AngleOfLoading, Concrete_Model_Code& ConcreteModel,
                        Concrete_Model_Code& CoreConcreteModel) {
  auto& w = Section_Work;
  const int32_t kind = fn_Section_Kind();
  const int32_t N = fn_Num_Slices();

  w.rd_Depth = w.SectionDepths[1];
  w.rd_Width = (kind == 1 || kind == 12) ? w.SectionWidths[1] : w.SectionDepths[1];

  const double c = std::cos(AngleOfLoading), s = std::sin(AngleOfLoading);
  w.RotationMatrix = {c, s, -s, c};

  double t = 0.0, top = 0.0;
  auto polygon_grid = [&] {
    t = std::fabs(w.rd_Depth) / N;
    top = w.SectionYMax;
  };
  auto circle_grid = [&](double D) {
    t = D / N;
    top = D / 2;
  };

  switch (kind) {
    case 1:
    case 2:
      Build_Rectangle(w.OuterOutline, w.rd_Width, w.rd_Depth);
      Rotate_Polygon(w.OuterOutline, w.RotatedOuterOutline, 4);
      Rotate_Bars();
      if (kind == 2) Rotate_Polygon(w.InnerOutline, w.RotatedInnerOutline, 1);
      Depth_From_Polygon(w.RotatedOuterOutline, 4);
      polygon_grid();
      break;
    case 3:
    case 13:
      Rotate_Bars();
      t = w.rd_Depth / N;
      top = w.rd_Depth / 2;
      break;
    case 5:
    case 7:
      Rotate_Bars();
      Rotate_Polygon(w.InnerOutline, w.RotatedInnerOutline, 1);
      circle_grid(w.SectionDepths[1]);
      break;
    case 6:
      Rotate_Bars();
      circle_grid(w.SectionDepths[1]);
      break;
    case 9:
      w.rd_Depth = w.SectionDepths[1];
      circle_grid(w.SectionDepths[1]);
      break;
    case 10:
    case 11:
      Rotate_Polygon(w.OuterOutline, w.RotatedOuterOutline, w.i_NumOuterVertices);
      Rotate_Bars();
      if (kind == 11 && w.i_NumInnerVertices > 0)
        Rotate_Polygon(w.InnerOutline, w.RotatedInnerOutline, w.i_NumInnerVertices);
      Depth_From_Polygon(w.RotatedOuterOutline, w.i_NumOuterVertices);
      polygon_grid();
      break;
    case 12: {
      const double cv = w.CoverThicknessWork, wd = w.rd_Width, d = w.rd_Depth;
      Build_Rectangle(w.OuterOutline, wd, d);
      w.i_NumOuterVertices = 4;
      w.ShapeOutline.Fill(0.0);
      Set_Vertex(w.ShapeOutline, 1, cv - wd / 2, cv - d / 2);
      Set_Vertex(w.ShapeOutline, 2, wd / 2 - cv, cv - d / 2);
      Set_Vertex(w.ShapeOutline, 3, wd / 2 - cv, d / 2 - cv);
      Set_Vertex(w.ShapeOutline, 4, cv - wd / 2, d / 2 - cv);
      w.i_NumShapeVertices = 4;
      Rotate_Polygon(w.OuterOutline, w.RotatedOuterOutline, 4);
      Rotate_Polygon(w.ShapeOutline, w.RotatedShapeOutline, 4);
      Rotate_Bars();
      Depth_From_Polygon(w.RotatedOuterOutline, 4);
      polygon_grid();
      break;
    }
    case 14:
    case 15:
      Build_H_Outline(w.ShapeOutline, w.CoreDepths[1], w.CoreFlangeWidths[1], w.FlangeThicknessWork,
                      w.WebThicknessWork, kind == 14);
      w.i_NumShapeVertices = 12;
      Rotate_Polygon(w.ShapeOutline, w.RotatedShapeOutline, 12);
      Rotate_Bars();
      circle_grid(w.SectionDepths[1]);
      break;
    case 16:
    case 17:
      Build_H_Outline(w.ShapeOutline, w.SectionDepths[1], w.SectionWidths[1], w.FlangeThicknessWork,
                      w.WebThicknessWork, kind == 16);
      w.i_NumShapeVertices = 12;
      Rotate_Polygon(w.ShapeOutline, w.RotatedShapeOutline, 12);
      Depth_From_Polygon(w.RotatedShapeOutline, 12);
      circle_grid(kind == 16 ? w.SectionDepths[1] : w.SectionWidths[1]);
      break;
    default:
      return;  // kinds 4 and 8 are never assigned to a section
  }

  w.SliceThickness = t;
  for (int32_t i = 0; i <= N; ++i) w.SliceY[i] = top - i * t;

  Compute_Slice_Areas();
  Compute_Slice_Mid_Depths();
  Set_Concrete_Model(ConcreteModel);
  if (kind == 5 && CoreConcreteModel != Concrete_Model_Code::NoConcrete) Set_Core_Concrete_Model(CoreConcreteModel);
  if (fn_Is_Prestressed()) Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace tavri
