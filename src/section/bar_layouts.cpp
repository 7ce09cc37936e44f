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
#include "engine/state/section_work.h"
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

namespace {

// Clear distance between bars i and j: centre distance less the two radii.
double fn_Clear_Spacing(int32_t i, int32_t j) {
  const Section_Work_Type& w = Section_Work;
  return std::hypot(w.BarXWork[i] - w.BarXWork[j], w.BarYWork[i] - w.BarYWork[j]) -
         (w.BarDiametersWork[i] + w.BarDiametersWork[j]) / 2.0;
}

// Pairs at or below this clear distance are touching or coincident bars, not a spacing.
constexpr double Touching_Bars = 1.0e-4;

// A coordinate this small is printed as an exact zero.
constexpr double Printed_Zero = 9.9999e-06;

std::string fn_Minimal_Fixed(double x, int d) {
  std::string s = fn_Format_Fixed(x, 40, d, Output_Report_File.decimal);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

}  // namespace

void Compute_Min_Bar_Spacing(double& s, int32_t& i1, int32_t& i2) {
  const Section_Work_Type& w = Section_Work;
  const int32_t n = w.NumBars < Max_Section_Bars ? w.NumBars : Max_Section_Bars;
  if (n <= 1) {
    s = 0.0;
    i1 = i2 = w.NumBars;
    return;
  }
  const int32_t m = w.BarsPerBundleWork;
  const auto consider = [&](int32_t i, int32_t j) {
    const double t = fn_Clear_Spacing(i, j);
    if (t > Touching_Bars && t < s) {
      s = t;
      i1 = i;
      i2 = j;
    }
  };
  if ((w.b_CircularRebarLayoutWork || w.b_RectangularRebarLayoutWork) && m > 1 && m < n) {
    // Bars of one bundle touch by design: only bars of different bundles are compared.
    s = fn_Clear_Spacing(1, m + 1);
    i1 = 1;
    i2 = m + 1;
    const int32_t bundles = w.NumBundlesWork;
    const auto last_bar = [&](int32_t b) { return b * m < n ? b * m : n; };
    for (int32_t b = 1; b <= bundles && (b - 1) * m < n; ++b)
      for (int32_t i = (b - 1) * m + 1; i <= last_bar(b); ++i)
        for (int32_t c = 1; c <= bundles && (c - 1) * m < n; ++c) {
          if (c == b) continue;
          for (int32_t j = (c - 1) * m + 1; j <= last_bar(c); ++j) consider(i, j);
        }
    return;
  }
  s = fn_Clear_Spacing(1, 2);
  i1 = 1;
  i2 = 2;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j < i; ++j) consider(i, j);
    for (int32_t j = i + 1; j <= n; ++j) consider(i, j);
  }
}

void Write_Rebar_Positions() {
  const Section_Work_Type& w = Section_Work;
  if (w.NumBars <= 0) return;
  const int32_t units = Section_Control.i_SectionUnitSystem;
  if (units == i_Units_USCS || units == i_Units_SI) {
    Write_Text_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Write_Text_Line("");
    Write_Text_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Write_Text_Line(units == i_Units_USCS ? "    Number         inches         sq. in.        inches         inches  "
                                          : "    Number         meters         sq. m.         meters         meters  ");
    Write_Text_Line("  ----------     ----------     ----------     ----------     ----------");
  }
  const auto coordinate = [](double v) {
    if (std::fabs(v) <= Printed_Zero) {
      Sink_Put(Output_Report_File, fn_Format_Fixed(0.0, 12, 5, Output_Report_File.decimal));
    } else {
      Write_Real_Value(v, 12);
    }
  };
  const int32_t n = w.NumBars < Max_Section_Bars ? w.NumBars : Max_Section_Bars;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t width = 7;
    Write_Integer_Value(i, width);
    Write_Blanks(8);
    Write_Real_Value(w.BarDiametersWork[i], 12);
    Write_Blanks(3);
    Write_Real_Value(w.b_CircularRebarLayoutWork ? w.BarAreaWork : w.BarAreasWork[i], 12);
    Write_Blanks(3);
    coordinate(w.BarXWork[i]);
    Write_Blanks(3);
    coordinate(w.BarYWork[i]);
    Write_Blank_Line();
  }
  Write_Text_Line("");
  Write_Text_Line("");
  if (w.b_CircularRebarLayoutWork || w.b_RectangularRebarLayoutWork) {
    Write_Text_Line("NOTE: The positions of the above rebars were computed by Tavri");
  } else if (w.b_CageOffset) {
    Write_Text_Line("NOTE: The positions of the above rebars were input by the user and offset was applied");
  } else {
    Write_Text_Line("NOTE: The positions of the above rebars were input by the user");
  }
  if (w.NumBars <= 1) return;
  double s = 0.0;
  int32_t i1 = 0, i2 = 0;
  Compute_Min_Bar_Spacing(s, i1, i2);
  const char decimal = Output_Report_File.decimal;
  if (units == i_Units_USCS) {
    Write_Text_Line("Minimum spacing between any two bars not equal to zero = " + fn_Format_Fixed(s, 6, 3, decimal) +
                    " inches");
  } else {
    Write_Text_Line("Minimum spacing between any two bars not equal to zero = " +
                    fn_Format_Fixed(s * 1000.0, 6, 2, decimal) + " millimeters");
  }
  Write_Text_Line("between bars " + fn_Int_Text(i1) + " and " + fn_Int_Text(i2) + ".");
  if (w.MaxAggregateSizeWork != 0.0)
    Write_Text_Line("Ratio of bar spacing to maximum aggregate size = " + fn_Minimal_Fixed(s / w.MaxAggregateSizeWork, 2));
}

}  // namespace tavri
