// Distributed lateral loads of the LRFD load types at the nodes, and their factored sum for a load
// combination.
//
// Each load group gives its load per unit length as straight lines between points of depth; above the
// first and below the last point it is zero. A node carries the load over its tributary length (half
// an increment on either side, cut at the pile head and tip), integrated exactly over the piecewise
// linear profile and divided by the tributary length, so that the nodal loads carry the same total
// force as the profile.
#include <algorithm>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"

namespace tavri {

namespace {

constexpr const char* Type_Names[LRFD_Load_Type_Count] = {
    "Dead Loads",   "Live Loads",        "Earthquake Loads", "Impact Loads", "Wind Loads",
    "Water Loads",  "Ice Loads",         "Horizontal Soil Pressures",        "Live Roof Loads",
    "Rain Loads",   "Snow Loads",        "Temperature Loads",                "Special Loads"};

// Integral of group k's load profile over [lo, hi]. Each straight piece between two points of
// different depth contributes the trapezoid of its overlap with the interval; pieces of zero length
// (steps) contribute nothing, so above a step the upper point's line applies and below it the lower's.
double Integrate_Group(int32_t k, double lo, double hi) {
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  const int32_t m = std::min(g.i_NumLRFDDistPoints[k], LRFD_Dist_Point_Capacity);
  double sum = 0.0;
  for (int32_t j = 1; j < m; ++j) {
    const double d1 = g.LRFDDistDepth(j, k), d2 = g.LRFDDistDepth(j + 1, k);
    if (!(d2 > d1)) continue;
    const double a = std::max(lo, d1), b = std::min(hi, d2);
    if (!(b > a)) continue;
    const double p1 = g.LRFDDistLoad(j, k), p2 = g.LRFDDistLoad(j + 1, k);
    const auto p_at = [&](double x) {
      if (x == d1) return p1;
      if (x == d2) return p2;
      return p1 + (x - d1) * (p2 - p1) / (d2 - d1);
    };
    sum += 0.5 * (p_at(a) + p_at(b)) * (b - a);
  }
  return sum;
}

void Write_Type_Block(int32_t t, int32_t num_nodes) {
  const LRFD_Type_Dist_Loads_Type& d = LRFD_Type_Dist_Loads;
  Line("");
  Line("");
  Line("Distributed Lateral Loads for LRFD:");
  Line(std::string(35, '-'));
  Line("");
  Line("");
  Line("Sums of Distributed Lateral Load Per Unit Length due to " + std::string(d.LRFDLoadTypeName[t].View()));
  Line("");
  Line("   Depth     Distributed Load");
  std::string units = "    " + std::string(fn_Unit_Length());
  units.resize(18, ' ');
  Line(units + std::string(fn_Unit_Force_Per_Length()));
  Line("----------   ----------------");
  for (int32_t i = 1; i <= num_nodes; ++i)
    if (d.TypeDistLoad(i, t) != 0.0) Line(F(Node_Arrays.XNode[i], 10, 2) + "   " + F(d.TypeDistLoad(i, t), 10, 2));
  Line("");
  Line("");
}

}  // namespace

// Reads: LRFD_Load_Groups, Node_Arrays.XNode, Pile_Mesh (NumNodes, IncrementLength),
//   Pile_Geometry.PileLength, Unit_Labels.
// Writes: LRFD_Type_Dist_Loads; a report block per load type that loads the pile.
// Raises: nothing.
void Compute_LRFD_Distributed_Loads() {
  LRFD_Type_Dist_Loads_Type& d = LRFD_Type_Dist_Loads;
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) d.LRFDLoadTypeName[t].Assign(Type_Names[t - 1]);
  d.TypeDistLoad.Fill(0.0);

  const int32_t n = std::min<int32_t>(Pile_Mesh.NumNodes, LRFD_Type_Dist_Nodes);
  const double h = Pile_Mesh.IncrementLength;
  const double length = Pile_Geometry.PileLength;
  if (n < 2 || !(h > 0.0)) return;

  for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) {
    for (int32_t k = 1; k <= g.i_NumLRFDLoads; ++k) {
      if (g.i_LRFDLoadType[k] != t || g.i_NumLRFDDistPoints[k] < 1) continue;
      for (int32_t i = 1; i <= n; ++i) {
        const double x = Node_Arrays.XNode[i];
        const double lo = std::max(0.0, x - 0.5 * h), hi = std::min(length, x + 0.5 * h);
        d.TypeDistLoad(i, t) += Integrate_Group(k, lo, hi);
      }
    }
  }
  for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) {
    d.TypeDistLoad(1, t) /= 0.5 * h;
    for (int32_t i = 2; i < n; ++i) d.TypeDistLoad(i, t) /= h;
    d.TypeDistLoad(n, t) /= 0.5 * h;
  }

  Sink_End_Line_If_Open_Row(Output_Report_File);
  for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) {
    bool loaded = false;
    for (int32_t i = 1; i <= n && !loaded; ++i) loaded = d.TypeDistLoad(i, t) != 0.0;
    if (loaded) Write_Type_Block(t, n);
  }
}

// Reads: LRFD_Combinations.LRFDLoadFactors, LRFD_Type_Dist_Loads. Writes: nothing. Raises: nothing.
// A node or combination outside the tables carries no load.
double fn_Factored_Dist_Load_at_Node(int32_t& i_Node, int32_t& i_Combination) {
  if (i_Node < 1 || i_Node > LRFD_Type_Dist_Nodes || i_Combination < 1 || i_Combination > LRFD_Combination_Capacity)
    return 0.0;
  double sum = 0.0;
  for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t)
    sum += LRFD_Combinations.LRFDLoadFactors(t, i_Combination) * LRFD_Type_Dist_Loads.TypeDistLoad(i_Node, t);
  return sum;
}

}  // namespace tavri
