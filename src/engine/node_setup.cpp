// The set-up of a pile solution: the positions of the nodes along the pile, their vertical depths, the
// soil modulus they start the p-y iteration with, and the pile-head condition. The load cases, the
// special analyses, the run sequence and the p-y output pass all set up the nodes this one way.
#include <cmath>

#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"

namespace tavri {

namespace {

// Soil modulus of a node at or below the ground surface before the first p-y pass (either unit
// system): a stiff guess that the first pass replaces with the secant modulus of the node's curve.
constexpr double Starting_Soil_Modulus = 50000.0;

}  // namespace

// Reads: Pile_Mesh (NumNodes, IncrementLength), Pile_Geometry.PileLength. Writes: XNode(1..NumNodes).
// Raises: nothing.
// The tip node is set to the pile length itself, so that the rounding of (n - 1)·h cannot leave the
// tip short of, or beyond, the end of the pile.
void Place_Nodes_Along_Pile() {
  const int32_t n = Pile_Mesh.NumNodes;
  for (int32_t i = 1; i <= n; ++i) Node_Arrays.XNode[i] = static_cast<double>(i - 1) * Pile_Mesh.IncrementLength;
  if (n >= 1) Node_Arrays.XNode[n] = Pile_Geometry.PileLength;
}

// Reads: Pile_Mesh.NumNodes, XNode, Pile_Geometry.BatterAngle. Writes: XNodeVertical(1..NumNodes).
// Raises: nothing.
void Set_Vertical_Node_Depths() {
  const double cos_batter = std::cos(Pile_Geometry.BatterAngle);
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) Node_Arrays.XNodeVertical[i] = Node_Arrays.XNode[i] * cos_batter;
}

// Reads: Pile_Mesh.NumNodes, XNodeVertical, Pile_Geometry (XGroundSurface, PileLength).
// Writes: EsNode(1..NumNodes). Raises: nothing.
// A node within the position tolerance of the ground surface counts as in the ground.
void Set_Starting_Soil_Moduli() {
  const double ground = Pile_Geometry.XGroundSurface - fn_Position_Tolerance();
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i)
    Node_Arrays.EsNode[i] = Node_Arrays.XNodeVertical[i] < ground ? 0.0 : Starting_Soil_Modulus;
}

// Reads: nothing. Writes: Pile_End_Conditions (i_HeadLoadType, AxialLoad and the two fields of the
//   condition type). Raises: nothing.
void Set_Head_Condition(int32_t type, double c1, double c2, double axial_load) {
  Pile_End_Conditions_Type& e = Pile_End_Conditions;
  e.i_HeadLoadType = type;
  e.AxialLoad = axial_load;
  switch (type) {
    case i_Head_Shear_Moment: e.HeadShear = c1, e.HeadMoment = c2; break;
    case i_Head_Shear_Slope: e.HeadShear = c1, e.HeadSlope = c2; break;
    case i_Head_Shear_Rot_Stiffness: e.HeadShear = c1, e.HeadRotStiffness = c2; break;
    case i_Head_Deflection_Moment: e.HeadY = c1, e.HeadMoment = c2; break;
    case i_Head_Deflection_Slope: e.HeadY = c1, e.HeadSlope = c2; break;
    default: break;
  }
}

}  // namespace tavri
