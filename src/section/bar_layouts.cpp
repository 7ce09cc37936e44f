// Bar positions of the generated rebar layouts: bundles on a circle and bundles on the perimeter of a
// rectangular grid, with their geometry checks (Runtime Errors 39 to 44).
//
// The geometry errors store the status word directly (200 + n, no error identifier) and write their
// message to the output report only. Errors 39 and 40 stop the routine before any position is
// computed; 41 to 44 leave the decision to the caller's status test and the positions are computed.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "engine/output.h"
#include "engine/status.h"
#include "section/section_layouts.h"

namespace tavri {

namespace {

// Diameters above this magnitude cannot be a bar in either unit system: taken as 0.
constexpr double Largest_Bar_Diameter = 100.0;

void Raise_Layout_Error(int32_t number, std::string_view problem, std::string_view solution) {
  char heading[48];
  // Runtime Error 44 is written in capitals, as the section phase has always printed it.
  std::snprintf(heading, sizeof heading, number == 44 ? "**** RUNTIME ERROR NO. %d ****" : "**** Runtime Error No. %d ****",
                static_cast<int>(number));
  Write_Message_Lines({heading, "", problem, solution, ""}, Message_Destination::Report_Only);
  Run_Status.ErrorStatus = 200 + number;
}

constexpr std::string_view Correct_Geometry = "Solution: Correct the pile geometry data.";
constexpr std::string_view Correct_Data = "Solution: Correct pile geometry data.";

// Checks shared by both layouts once the section outline is accepted: cover, bundle count and bars
// per bundle; each raises its error and goes on.
void Check_Cover_And_Counts(double c, int32_t n, int32_t m) {
  if (c <= 0.0) Raise_Layout_Error(41, "Problem:  Clear cover over rebar is less than zero.", Correct_Data);
  if (n < 1 || n > Max_Section_Bars)
    Raise_Layout_Error(42, "Problem:  Number of bar bundles is less than zero or greater than 300.", Correct_Data);
  if (m < 1 || m > 3)
    Raise_Layout_Error(43, "Problem:  Number of bars per bundle is less than zero or greater than 3.", Correct_Data);
}

// Stores bar k when it fits the table; false once the table is full, so that loops stop.
bool Place_Bar(Bar_Coordinates& X, Bar_Coordinates& Y, int32_t& k, double x, double y) {
  if (k >= Max_Section_Bars) return false;
  ++k;
  X[k] = x;
  Y[k] = y;
  return true;
}

}  // namespace

void Compute_Rebar_Positions_Round(Bar_Coordinates& X, Bar_Coordinates& Y, double D, double c, double& d,
                                   int32_t n, int32_t m, bool& b_Done) {
  if (d > D) {
    Raise_Layout_Error(39, "Problem:  Input value for rebar diameter is greater than pile diameter.", Correct_Geometry);
    b_Done = false;
    return;
  }
  if (D <= 0.0) {
    Raise_Layout_Error(40, "Problem:  Input pile diameter is less than zero.", Correct_Geometry);
    b_Done = false;
    return;
  }
  b_Done = false;
  Check_Cover_And_Counts(c, n, m);
  if (std::fabs(d) > Largest_Bar_Diameter) d = 0.0;

  // Radius of the circle of bar centres: the cover is measured to the bar surface.
  const double R = (D - d) / 2.0 - c;
  double delta = 0.0;  // angle that one bar diameter subtends on the circle
  if (R <= 0.0) {
    Raise_Layout_Error(44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.", Correct_Data);
  } else {
    delta = d / R;
  }

  X.Fill(0.0);
  Y.Fill(0.0);
  const double dtheta = n > 0 ? 2.0 * std::numbers::pi / n : 0.0;
  int32_t k = 0;
  const auto on_circle = [&](double r, double theta) {
    return Place_Bar(X, Y, k, r * std::cos(theta), r * std::sin(theta));
  };
  for (int32_t b = 1; b <= n; ++b) {
    const double theta = (b - 1) * dtheta;
    bool room = true;
    if (m == 1) {
      room = n == 1 ? Place_Bar(X, Y, k, 0.0, 0.0) : on_circle(R, theta);
    } else if (m == 2) {
      if (n == 1) {
        room = Place_Bar(X, Y, k, -d / 2.0, 0.0) && Place_Bar(X, Y, k, d / 2.0, 0.0);
      } else {
        room = on_circle(R, theta - delta / 2.0) && on_circle(R, theta + delta / 2.0);
      }
    } else if (m == 3) {
      // Two bars side by side on the circle, the third towards the centre: an equilateral triangle.
      room = on_circle(R, theta - delta / 2.0) && on_circle(R, theta + delta / 2.0) &&
             on_circle(R - std::sqrt(3.0) / 2.0 * d, theta);
    } else {
      break;
    }
    if (!room) break;
  }
  b_Done = true;
}

void Compute_Rebar_Positions_Rect(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double H, double c,
                                  double& d, int32_t n, int32_t nx, int32_t ny, int32_t m, bool& b_Done) {
  const struct {
    bool fails;
    int32_t number;
    std::string_view problem;
  } outline_checks[] = {
      {d > W, 39, "Problem:  Input value for rebar diameter is greater than pile width."},
      {d > H, 39, "Problem:  Input value for rebar diameter is greater than pile depth."},
      {W <= 0.0, 40, "Problem:  Input pile width is less than zero."},
      {H <= 0.0, 40, "Problem:  Input pile depth is less than zero."},
  };
  for (const auto& check : outline_checks) {
    if (check.fails) {
      Raise_Layout_Error(check.number, check.problem, Correct_Geometry);
      b_Done = false;
      return;
    }
  }
  b_Done = false;
  Check_Cover_And_Counts(c, n, m);
  if (std::fabs(d) > Largest_Bar_Diameter) d = 0.0;

  // Half spans of the grid of bar centres inside the cover.
  const double a = (W - d) / 2.0 - c;
  const double b = (H - d) / 2.0 - c;
  if (a <= 0.0)
    Raise_Layout_Error(44, "Problem:  Computed width of rebar layout is less than or equal to zero.", Correct_Data);
  if (b <= 0.0)
    Raise_Layout_Error(44, "Problem:  Computed depth of rebar layout is less than or equal to zero.", Correct_Data);

  X.Fill(0.0);
  Y.Fill(0.0);
  // Bundles of two lie side by side along x, bundles of three as a triangle: the grid of bundle
  // centres shrinks so that the outer bars keep the cover.
  const double root3 = std::sqrt(3.0);
  double am = a;
  double bm = b;
  if (m == 2) am = a - d;
  if (m == 3) {
    am = a - d;
    bm = b - 2.0 * d / root3;
  }
  const double sx = nx > 1 ? 2.0 * am / (nx - 1) : 0.0;
  const double sy = ny > 1 ? 2.0 * bm / (ny - 1) : 0.0;
  const bool perimeter_only = nx > 2 && ny > 2;

  int32_t k = 0;
  bool room = m >= 1 && m <= 3 && nx >= 1 && ny >= 1;
  for (int64_t r = 1; room && r <= ny; ++r) {
    const double y = ny == 1 ? 0.0 : -bm + (r - 1) * sy;
    // Rows between the bottom and top of a perimeter layout hold only their two end positions.
    const bool ends_only = perimeter_only && r > 1 && r < ny;
    for (int64_t j = 1; room && j <= nx; j = ends_only && j == 1 ? nx : j + 1) {
      const double x = nx == 1 ? 0.0 : -am + (j - 1) * sx;
      if (m == 1) {
        room = Place_Bar(X, Y, k, x, y);
      } else if (m == 2) {
        room = Place_Bar(X, Y, k, x - d / 2.0, y) && Place_Bar(X, Y, k, x + d / 2.0, y);
      } else {
        room = Place_Bar(X, Y, k, x - d / 2.0, y - root3 * d / 6.0) &&
               Place_Bar(X, Y, k, x + d / 2.0, y - root3 * d / 6.0) && Place_Bar(X, Y, k, x, y + root3 * d / 3.0);
      }
    }
  }
  b_Done = true;
}

}  // namespace tavri
