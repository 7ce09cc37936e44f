// Cross-section properties along the pile and the assignment of nodes to pile sections.
//
// Every section has a top station (2s-1) and a bottom station (2s). Between the two stations the
// properties vary linearly; the bending stiffness is interpolated as the product E*I, which is what
// the stations give, not as the product of separately interpolated E and I. Tapered elastic and
// elastic-plastic sections of simple shapes are recomputed from their dimensions so that area and
// second moment follow the shape (a circle's I grows with the fourth power of its diameter).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/sections.h"

namespace tavri {

namespace {

constexpr double Shape_Tolerance = 1e-6;
constexpr double Pi = std::numbers::pi;

bool Near(double a, double b) { return std::fabs(a - b) <= Shape_Tolerance; }

// A straight line from the top value at xt to the bottom value at xb.
struct Line {
  double slope = 0.0, intercept = 0.0;
  Line(double xt, double xb, double top, double bottom) { Line_Slope_Intercept(xt, xb, top, bottom, slope, intercept); }
  [[nodiscard]] double At(double x) const { return slope * x + intercept; }
  [[nodiscard]] bool Tapered() const { return std::fabs(slope) > Shape_Tolerance; }
};

void Take_Station(int32_t k) {
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  pp.CurPileWidth = st.StationWidth[k];
  pp.CurPileI = st.StationI[k];
  pp.CurPileArea = st.StationArea[k];
  pp.CurPileEI = st.StationE[k] * st.StationI[k];
}

double Pipe_Area(double d, double t) { return Pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }
double Pipe_I(double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); }

// Width, area, second moment and EI of a tapered elastic section of shape 1, 2 or 3 at x; an
// untapered section keeps the values the caller set.
void Tapered_Simple_Shape(const Section_Record& r, int32_t shape, double x, double xt, double xb) {
  Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  const double e = r.ElasticModulus;
  const Line ei(xt, xb, e * r.MomentOfInertiaTop, e * r.MomentOfInertiaBottom);
  const Line width(xt, xb, r.ElasticWidthTop, r.ElasticWidthBottom);
  const Line depth(xt, xb, r.ElasticDepthTop, r.ElasticDepthBottom);
  const bool tapered = ei.Tapered() || width.Tapered() || (shape != 2 && depth.Tapered());
  const double at = r.SectionAreaTop, ab = r.SectionAreaBottom;
  const double it = r.MomentOfInertiaTop, ib = r.MomentOfInertiaBottom;
  const double wt = r.ElasticWidthTop, wb = r.ElasticWidthBottom;
  const double dt = r.ElasticDepthTop, db = r.ElasticDepthBottom;
  if (!tapered) return;  // the caller keeps the top station's values

  const double w = width.At(x);
  pp.CurPileWidth = w;
  if (shape == 1) {
    if (Near(at, wt * dt) && Near(ab, wb * db) && Near(it, wt * dt * dt * dt / 12.0) &&
        Near(ib, wb * db * db * db / 12.0)) {
      const double d = depth.At(x);
      pp.CurPileArea = w * d;
      pp.CurPileI = w * d * d * d / 12.0;
    } else {
      const double area_t = w > 0.0 ? at / w : 0.0, area_b = w > 0.0 ? ab / w : 0.0;
      const double in_t = w > 0.0 ? std::cbrt(12.0 * it / w) : 0.0, in_b = w > 0.0 ? std::cbrt(12.0 * ib / w) : 0.0;
      const double da = Line(xt, xb, area_t, area_b).At(x), di = Line(xt, xb, in_t, in_b).At(x);
      pp.CurPileArea = w * da;
      pp.CurPileI = w * di * di * di / 12.0;
    }
  } else if (shape == 2) {
    if (Near(at, Pi / 4.0 * wt * wt) && Near(ab, Pi / 4.0 * wb * wb) && Near(it, Pi / 64.0 * std::pow(wt, 4)) &&
        Near(ib, Pi / 64.0 * std::pow(wb, 4))) {
      pp.CurPileArea = Pi / 4.0 * w * w;
      pp.CurPileI = Pi / 64.0 * std::pow(w, 4);
    } else {
      const double da = Line(xt, xb, std::sqrt(4.0 * at / Pi), std::sqrt(4.0 * ab / Pi)).At(x);
      const double di = Line(xt, xb, std::pow(64.0 * it / Pi, 0.25), std::pow(64.0 * ib / Pi, 0.25)).At(x);
      pp.CurPileArea = Pi / 4.0 * da * da;
      pp.CurPileI = Pi / 64.0 * std::pow(di, 4);
    }
  } else {
    if (Near(at, Pipe_Area(wt, dt)) && Near(ab, Pipe_Area(wb, db)) && Near(it, Pipe_I(wt, dt)) &&
        Near(ib, Pipe_I(wb, db))) {
      const double t = depth.At(x);
      pp.CurPileArea = Pipe_Area(w, t);
      pp.CurPileI = Pipe_I(w, t);
    } else {
      // Equivalent pipes of the stored area and inertia with the wall ratio of each end. A wall
      // ratio of 0 (no wall, or no diameter) has no equivalent pipe: the station values stand.
      const double rt = wt > 0.0 ? dt / wt : 0.0, rb = wb > 0.0 ? db / wb : 0.0;
      const auto ring2 = [](double r) { return 1.0 - (1.0 - 2.0 * r) * (1.0 - 2.0 * r); };
      const auto ring4 = [](double r) { return 1.0 - std::pow(1.0 - 2.0 * r, 4); };
      if (ring2(rt) > 0.0 && ring2(rb) > 0.0 && ring4(rt) > 0.0 && ring4(rb) > 0.0) {
        const double r = Line(xt, xb, rt, rb).At(x);
        const double da = Line(xt, xb, std::sqrt(4.0 * at / Pi / ring2(rt)), std::sqrt(4.0 * ab / Pi / ring2(rb))).At(x);
        const double di = Line(xt, xb, std::pow(64.0 * it / Pi / ring4(rt), 0.25),
                               std::pow(64.0 * ib / Pi / ring4(rb), 0.25)).At(x);
        pp.CurPileArea = Pipe_Area(da, r * da);
        pp.CurPileI = Pipe_I(di, r * di);
      }
    }
  }
  pp.CurPileEI = e * pp.CurPileI;
}

}  // namespace

// Properties at the position x along the pile axis.
// Reads: Pile_Station_Table, Section_Records (type, shape and elastic dimensions of sections of
//   type 11 and 12). Writes: Pile_Props_At_X. Raises: nothing.
void Compute_Pile_Props_at_Depth_X(double x) {
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  const int32_t n = std::min(st.NumStations, Max_Pile_Stations);
  if (n < 2) {
    if (n == 1) Take_Station(1);
    return;
  }
  // A position on a station (within the rounding of node positions) takes the station's values: at a
  // section boundary those of the bottom of the upper section.
  const double tol = fn_Position_Tolerance();
  int32_t k = 2;
  while (k <= n && !(st.XStation[k] >= x - tol)) ++k;
  if (k > n || fn_Same_Position(x, st.XStation[n])) {
    Take_Station(n);
    return;
  }
  if (fn_Same_Position(x, st.XStation[k])) {
    Take_Station(k);
    return;
  }

  // Linear between stations k-1 and k.
  const double x1 = st.XStation[k - 1], x2 = st.XStation[k];
  const double f = (x - x1) / (x2 - x1);
  const auto lerp = [f](double a, double b) { return a + f * (b - a); };
  pp.CurPileWidth = lerp(st.StationWidth[k - 1], st.StationWidth[k]);
  pp.CurPileWidth2 = lerp(st.StationWidth2[k - 1], st.StationWidth2[k]);
  pp.CurPileArea = lerp(st.StationArea[k - 1], st.StationArea[k]);
  pp.CurPileI = lerp(st.StationI[k - 1], st.StationI[k]);
  const double ei1 = st.StationE[k - 1] * st.StationI[k - 1], ei2 = st.StationE[k] * st.StationI[k];
  pp.CurPileEI = ei1 + (x - x1) * (ei2 - ei1) / (x2 - x1);

  const int32_t s = k / 2;
  const Section_Record& r = Section_Records[s];
  const auto type = static_cast<Section_Type_Code>(r.SectionType);
  if (type != Section_Type_Code::ElasticPile && type != Section_Type_Code::ElasticPlasticPile) return;

  const double e = r.ElasticModulus;
  switch (r.ElasticShape) {
    case 1:
    case 2:
    case 3:
      // Untapered: the top station's values; tapered: recomputed from the dimensions.
      pp.CurPileWidth = st.StationWidth[k - 1];
      pp.CurPileArea = st.StationArea[k - 1];
      pp.CurPileI = st.StationI[k - 1];
      pp.CurPileEI = e * st.StationI[k - 1];
      Tapered_Simple_Shape(r, r.ElasticShape, x, x1, x2);
      break;
    case 4:
    case 5:
      pp.CurPileArea = r.SectionAreaTop;
      pp.CurPileI = r.MomentOfInertiaTop;
      pp.CurPileWidth = r.ElasticShape == 4 ? r.ElasticWidthTop : r.ElasticDepthTop;
      pp.CurPileEI = e * pp.CurPileI;
      break;
    case 6: {
      // Embedded pole: the hole's diameter bears on the soil, the pole carries the bending.
      pp.CurPileWidth = r.PileDiameter;
      pp.CurPileWidth2 = r.ElasticWidthTop;
      const Line ei(x1, x2, e * r.MomentOfInertiaTop, e * r.MomentOfInertiaBottom);
      const Line width(x1, x2, r.ElasticWidthTop, r.ElasticWidthBottom);
      if (ei.Tapered() || width.Tapered()) {
        pp.CurPileArea = lerp(st.StationArea[k - 1], st.StationArea[k]);
        pp.CurPileI = lerp(st.StationI[k - 1], st.StationI[k]);
      } else {
        pp.CurPileArea = st.StationArea[k - 1];
        pp.CurPileI = st.StationI[k - 1];
      }
      pp.CurPileEI = e * pp.CurPileI;
      break;
    }
    default:
      break;  // general shapes: the interpolated station values stand
  }
}

// Section of every node and the first and last node of every section.
// Reads: Section_Control (i_Number_of_Sections), Pile_Station_Table (XStation), XNode.
// Writes: i_SectionAtNode, Section_Node_Range. Entries for which no node qualifies keep their values.
// Raises: nothing.
void Assign_Nodes_To_Sections(int32_t num_nodes) {
  Node_Arrays_Type& nd = Node_Arrays;
  Section_Node_Range_Type& range = Section_Node_Range;
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  const int32_t n = std::clamp(num_nodes, 0, Max_Pile_Nodes);
  const int32_t last = std::min(Section_Control.i_Number_of_Sections, Max_Sections);
  if (last <= 1) {
    nd.i_SectionAtNode.Fill(1, Node_Reset_Last, 1);
    range.i_TopNodeInSection[1] = 1;
    range.i_BottomNodeInSection[1] = n;
    return;
  }
  // A node on a section boundary belongs to the upper section, also when rounding put it just below.
  const double tol = fn_Position_Tolerance();
  if (n >= 1) nd.i_SectionAtNode[1] = 1;
  for (int32_t i = 2; i <= n; ++i) {
    const double x = nd.XNode[i];
    for (int32_t s = 1; s <= last; ++s) {
      if (st.XStation[2 * s - 1] + tol < x && x <= st.XStation[2 * s] + tol) {
        nd.i_SectionAtNode[i] = s;
        break;
      }
    }
  }
  range.i_TopNodeInSection[1] = 1;
  range.i_BottomNodeInSection[last] = n;
  for (int32_t s = 2; s <= last; ++s) {
    for (int32_t i = 1; i <= n; ++i) {
      if (nd.i_SectionAtNode[i] == s) {
        range.i_TopNodeInSection[s] = i;
        break;
      }
    }
  }
  for (int32_t s = 1; s < last; ++s) {
    for (int32_t i = 2; i <= n - 1; ++i) {
      if (nd.i_SectionAtNode[i] == s && nd.i_SectionAtNode[i + 1] != s) {
        range.i_BottomNodeInSection[s] = i;
        break;
      }
    }
  }
}

}  // namespace tavri
