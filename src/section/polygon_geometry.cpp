// Plane geometry of the section outlines: rotation by the angle of loading, extent in y, the area of a
// polygon below a horizontal level (clipping), and the area of a circular segment.
#include <algorithm>
#include <cmath>

#include "section/section.h"

namespace tavri {

namespace {

constexpr int32_t Y_Offset = i_Max_Polygon_Vertices;  // y of vertex k is element k + 300

double X_Of(const Section_Polygon& p, int32_t k) { return p[k]; }
double Y_Of(const Section_Polygon& p, int32_t k) { return p[k + Y_Offset]; }

void Append_Vertex(Section_Polygon& clipped, int32_t& count, double x, double y) {
  if (count >= i_Max_Polygon_Vertices) return;
  ++count;
  clipped[count] = x;
  clipped[count + Y_Offset] = y;
}

// Clipping scratch: the clipped polygon and the below-level flag per vertex.
Section_Polygon Clipped_Scratch;
Fixed_Table<bool, 1, i_Max_Polygon_Vertices> Below_Scratch;

}  // namespace

// Rotates vertices 1..n of a polygon by RotationMatrix into a cleared destination.
// Reads: Section_Work.RotationMatrix.
void Rotate_Polygon(const Section_Polygon& source, Section_Polygon& destination, int32_t n) {
  destination.Fill(0.0);
  const auto& R = Section_Work.RotationMatrix;
  n = std::min(n, i_Max_Polygon_Vertices);
  for (int32_t k = 1; k <= n; ++k) {
    const double x = X_Of(source, k), y = Y_Of(source, k);
    destination[k] = R[0] * x + R[2] * y;
    destination[k + Y_Offset] = R[1] * x + R[3] * y;
  }
}

// Extreme y of vertices 1..n; with fewer than two vertices both are y of vertex 1.
void Find_Polygon_Y_Range(const Section_Polygon& polygon, int32_t n, double& ymin, double& ymax) {
  ymin = ymax = Y_Of(polygon, 1);
  n = std::min(n, i_Max_Polygon_Vertices);
  for (int32_t k = 2; k <= n; ++k) {
    ymin = std::min(ymin, Y_Of(polygon, k));
    ymax = std::max(ymax, Y_Of(polygon, k));
  }
}

// One edge a-b of the clipping at a level: appends 0, 1 or 2 vertices of the part at or below it.
void Clip_Polygon_Edge_At_Y(const Section_Polygon& polygon, Section_Polygon& clipped, int32_t a, int32_t b,
                            int32_t& count, const Fixed_Table<bool, 1, i_Max_Polygon_Vertices>& below, double level) {
  const double xa = X_Of(polygon, a), ya = Y_Of(polygon, a);
  const double xb = X_Of(polygon, b), yb = Y_Of(polygon, b);
  auto crossing_x = [&] { return xa == xb ? xa : xa + (level - ya) / ((yb - ya) / (xb - xa)); };
  if (below[a] && below[b]) {
    if (count == 0) Append_Vertex(clipped, count, xa, ya);
    Append_Vertex(clipped, count, xb, yb);
  } else if (below[a]) {
    if (count == 0) Append_Vertex(clipped, count, xa, ya);
    Append_Vertex(clipped, count, crossing_x(), level);
  } else if (below[b]) {
    Append_Vertex(clipped, count, crossing_x(), level);
    Append_Vertex(clipped, count, xb, yb);
  }
}

// Signed area (positive for a counter-clockwise outline) of the part of the polygon at or below level.
[[nodiscard]] double fn_Polygon_Area_Below_Y(const Section_Polygon& polygon, int32_t n, double level) {
  n = std::min(n, i_Max_Polygon_Vertices);
  if (n < 3) return 0.0;
  for (int32_t k = 1; k <= n; ++k) Below_Scratch[k] = Y_Of(polygon, k) <= level;
  Section_Polygon& c = Clipped_Scratch;
  int32_t count = 0;
  for (int32_t k = 1; k < n; ++k) Clip_Polygon_Edge_At_Y(polygon, c, k, k + 1, count, Below_Scratch, level);
  Clip_Polygon_Edge_At_Y(polygon, c, n, 1, count, Below_Scratch, level);

  if (count >= 1 && X_Of(c, 1) == X_Of(c, count) && Y_Of(c, 1) == Y_Of(c, count)) --count;
  // Drop vertices that repeat an earlier kept vertex (a level through a vertex).
  int32_t m = 0;
  for (int32_t k = 1; k <= count; ++k) {
    const double x = X_Of(c, k), y = Y_Of(c, k);
    bool repeat = false;
    for (int32_t j = 1; j <= m && !repeat; ++j) {
      const double dx = x - X_Of(c, j), dy = y - Y_Of(c, j);
      repeat = dx * dx + dy * dy < 1e-8;
    }
    if (repeat) continue;
    ++m;
    c[m] = x;
    c[m + Y_Offset] = y;
  }
  if (m < 3 || m > fn_Num_Slices()) return 0.0;
  double sum = 0.0;
  for (int32_t k = 1; k <= m; ++k) {
    const int32_t k1 = k == m ? 1 : k + 1;
    sum += X_Of(c, k) * Y_Of(c, k1) - X_Of(c, k1) * Y_Of(c, k);
  }
  return 0.5 * sum;
}

[[nodiscard]] double fn_Polygon_Slice_Area(const Section_Polygon& polygon, int32_t n, double lower, double upper) {
  return fn_Polygon_Area_Below_Y(polygon, n, upper) - fn_Polygon_Area_Below_Y(polygon, n, lower);
}

// Area of the part of a circle within `height` below its top; 0 below the top, the full circle beyond
// the diameter. A circle without positive diameter has no area.
[[nodiscard]] double fn_Circular_Segment_Area(double diameter, double height) {
  if (!(diameter > 0.0)) return 0.0;
  double b = 1.0 - height / (diameter / 2.0);
  if (std::fabs(b) > 1.0) {
    if (b > 0.99) b = 1.0;
    if (b < -0.99) b = -1.0;
  }
  double theta;
  if (std::fabs(b) < 1e-12) {
    theta = Section_Work.Pi / 2.0;
  } else {
    theta = std::atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
    if (b < 0.0) theta += Section_Work.Pi;
  }
  return diameter * diameter / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

}  // namespace tavri
