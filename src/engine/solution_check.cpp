// The test that a solution of the pile holds only finite numbers before it is accepted: a pass that
// settled with a non-number or an infinity anywhere along the pile is no result, even when the
// pile-head deflection and the largest change of deflection are finite (the largest change passes over
// a node whose deflection is not a number).
#include <cmath>

#include "engine/solver.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"

namespace tavri {

namespace {

// A quantity and its value at the node being walked.
struct Node_Value {
  std::string_view Quantity;
  double Value;
};

}  // namespace

// Reads: YNode, EsNode, EINode, SoilMovementNode, Option_Flags (soil movement), Pile_Mesh and what
//   Compute_Node_Moment_Shear reads.
// Writes: through Compute_Node_Moment_Shear, the same values the walk of the results of a converged
//   solution writes (MomentNode, Node_Result_Scalars, EINode(2), the head shear or moment of a
//   prescribed head condition); the slope, shear and stress of every node it reaches in
//   KeptNodeResults and i_NumNodesKept, which the results walk takes instead of computing them again.
// Raises: nothing.
Non_Finite_Result fn_First_Non_Finite_Result() {
  Node_Arrays_Type& nd = Node_Arrays;
  const Node_Result_Scalars_Type& r = Node_Result_Scalars;
  const int32_t n = Pile_Mesh.NumNodes;
  nd.i_NumNodesKept = 0;
  // The values of the solution itself first, along the whole pile: a deflection that is not a number
  // makes the slope and moment of its neighbours none either, and it is the deflection that is named.
  for (int32_t i = 1; i <= n; ++i) {
    const Node_Value values[] = {{"deflection Y", nd.YNode[i]}, {"EI", nd.EINode[i]}, {"soil modulus Es", nd.EsNode[i]}};
    for (const Node_Value& v : values)
      if (!std::isfinite(v.Value)) return {i, v.Quantity};
  }
  // Then the values derived from them, node by node as the results are walked.
  const bool soil_moves = Option_Flags.UseSoilMovementONE || Option_Flags.UseSoilMovementALL;
  for (int32_t i = 1; i <= n; ++i) {
    Compute_And_Keep_Node_Moment_Shear(i);
    const double y = nd.YNode[i];
    const double p = -(nd.EsNode[i] * (soil_moves ? y - nd.SoilMovementNode[i] : y));
    const Node_Value values[] = {{"slope S", r.SlopeCur},      {"bending moment M", r.MomentCur},
                                 {"shear force V", r.ShearCur}, {"total stress", r.StressCur},
                                 {"soil reaction p", p}};
    for (const Node_Value& v : values)
      if (!std::isfinite(v.Value)) return {i, v.Quantity, true};
  }
  return {};
}

}  // namespace tavri
