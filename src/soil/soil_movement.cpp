// Soil movement at the nodes and the side-resistance couples of a load case.
//
// The p-y criteria measure the spring deflection from the moving soil, so every node needs the
// free-field soil movement at its position. Side resistance along the shaft acts as a couple on each
// pair of nodes; the finite-difference pass gives each couple the sign of the local rotation.
#include <cmath>
#include <algorithm>

#include "engine/pile.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "soil/soil_profile.h"

namespace tavri {

namespace {
constexpr double Step_Tolerance = 1e-5;  // two profile depths closer than this form a step
}  // namespace

// Soil movement of profile p at nodes 1..n, at the node's distance along the pile: zero above the
// first and below the last profile depth, linear between the bracketing points, and the mean of the
// two movements where the profile steps (two points at one depth).
// Reads: Soil_Movement_Profiles, Node_Arrays.XNode.  Writes: Node_Arrays.SoilMovementNode(1..n).
// Raises: nothing.
void Compute_Soil_Movement_at_Nodes(int32_t Num_Nodes, int32_t i_Profile) {
  const Soil_Movement_Profiles_Type& sm = Soil_Movement_Profiles;
  Node_Arrays_Type& nd = Node_Arrays;
  const int32_t n = std::min(Num_Nodes, Node_Array_Capacity);
  if (i_Profile < 0 || i_Profile > Load_Profile_Last) return;
  const int32_t p = i_Profile;
  const int32_t m = std::min(sm.NumSoilMovementPoints[p], Soil_Movement_Point_Capacity);
  const auto depth = [&](int32_t k) { return sm.SoilMovementDepth(k, p); };
  const auto move = [&](int32_t k) { return sm.SoilMovement(k, p); };
  // A node within the rounding of node positions of a profile depth stands on it.
  const double tol = fn_Position_Tolerance();
  int32_t k = 2;
  for (int32_t i = 1; i <= n; ++i) {
    const double x = nd.XNode[i];
    if (m < 2 || x < depth(1) - tol || x > depth(m) + tol) {
      nd.SoilMovementNode[i] = 0.0;
      continue;
    }
    // Nodes go down the pile, so the search resumes where the previous node's ended.
    if (depth(k - 1) > x + tol) k = 2;
    while (k < m && depth(k) < x - tol) ++k;
    // A node at a step takes the pair that forms the step.
    if (fn_Same_Position(depth(k), x) && k < m && depth(k + 1) - depth(k) < Step_Tolerance) ++k;
    const double d1 = depth(k - 1), d2 = depth(k);
    if (d2 - d1 < Step_Tolerance)
      nd.SoilMovementNode[i] = 0.5 * (move(k - 1) + move(k));
    else
      nd.SoilMovementNode[i] = move(k - 1) + (x - d1) * (move(k) - move(k - 1)) / (d2 - d1);
  }
}

// Unit side resistance at vertical depth z: 0 above the first and below the last table depth, the
// end values at the end depths, linear in between; at a depth where the table steps (two equal
// depths) the value below the step.
// Reads: Side_Resistance_Table.  Raises: nothing.
double fn_Side_Resistance_at_Depth_X(double z) {
  const Side_Resistance_Table_Type& t = Side_Resistance_Table;
  const int32_t n = std::min(t.NumSideResistancePoints, Side_Resistance_Capacity);
  if (n < 1) return 0.0;
  // A depth within the rounding of node positions of a table depth stands on it.
  const double tol = fn_Position_Tolerance();
  if (z < t.SideResistanceDepth[1] - tol || z > t.SideResistanceDepth[n] + tol) return 0.0;
  if (fn_Same_Position(z, t.SideResistanceDepth[1])) return t.SideResistance[1];
  if (fn_Same_Position(z, t.SideResistanceDepth[n])) return t.SideResistance[n];
  int32_t j = 1;  // last point at or above z (j < n here)
  while (j + 1 < n && t.SideResistanceDepth[j + 1] <= z + tol) ++j;
  if (fn_Same_Position(t.SideResistanceDepth[j], z)) return t.SideResistance[j];
  const double d1 = t.SideResistanceDepth[j], d2 = t.SideResistanceDepth[j + 1];
  return t.SideResistance[j] + (z - d1) * (t.SideResistance[j + 1] - t.SideResistance[j]) / (d2 - d1);
}

// Side-resistance couples of node pairs (2, 3), (4, 5), ...: the unit side resistance of the four
// nodes around a pair, averaged with more weight on the pair itself, acting on the pile perimeter
// over one increment, gives a couple C that enters node i-1 with + and node i with -.
// Reads: Option_Flags (UseLRFD, UseSideResistanceMoment), Pile_Mesh, Pile_Geometry.BatterAngle,
//   Side_Resistance_Table, pile properties (Compute_Pile_Props_at_Depth_X).
// Writes: Node_Arrays.SideResCouple1 (1..505), Run_Status.i_SideResistanceScheme := 1.
// Raises: nothing.
void Compute_Side_Resistance_Moments() {
  Node_Arrays_Type& nd = Node_Arrays;
  nd.SideResCouple1.Fill(1, Node_Reset_Last, 0.0);
  Run_Status.i_SideResistanceScheme = 1;
  const int32_t n = std::min(Pile_Mesh.NumNodes, Max_Pile_Nodes);
  if (Option_Flags.UseLRFD || !Option_Flags.UseSideResistanceMoment || n < 3) return;
  const double h = Pile_Mesh.IncrementLength;
  if (!(h > 0.0)) return;
  const double c = std::cos(Pile_Geometry.BatterAngle);
  constexpr double Half_Pi = 1.570796327;
  constexpr double Inv_Pi = 0.31830988614222805;
  for (int32_t i = 3; i < n; i += 2) {
    const double f1 = fn_Side_Resistance_at_Depth_X((i - 2) * h * c);
    const double f2 = fn_Side_Resistance_at_Depth_X((i - 1) * h * c);
    const double f3 = fn_Side_Resistance_at_Depth_X(i * h * c);
    const double f4 = fn_Side_Resistance_at_Depth_X((i + 1) * h * c);
    Compute_Pile_Props_at_Depth_X((i - 1) * h);
    const double b = Pile_Props_At_X.CurPileWidth;
    const double S = ((f1 + f2 + f3 + f4) / 2.0 + (f2 + f3)) / 4.0 + (f2 + f3) / 2.0;
    const double C = 2.0 * Inv_Pi * b * Half_Pi * b * h * S / (h * h);
    nd.SideResCouple1[i - 1] += C;
    nd.SideResCouple1[i] -= C;
  }
}

}  // namespace tavri
