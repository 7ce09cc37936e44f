// Bending moment, slope, shear and combined stress at a node from the deflections of the last
// finite-difference pass.
//
// Moments are EI y'' and shears dM/dx + Q y' by central differences; the head uses the two phantom
// nodes above it, the tip has zero moment and carries the tip shear. Under a prescribed head
// deflection and slope the phantom nodes are not part of a shear condition, so the head shear is
// taken from a one-sided difference of the moments below the head instead.
#include <cmath>

#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"

namespace tavri {

namespace {

// Prescribed head slope of the case being run: the load case, or the stiffness run in its phase.
double Prescribed_Head_Slope() {
  const int32_t c = Run_Status.b_StiffnessMatrixPhase ? Run_Status.i_CurrentStiffnessCase : Run_Status.i_CurrentLoadCase;
  if (c < 1 || c > Load_Case_Slot_Capacity) return Pile_End_Conditions.HeadSlope;
  return Load_Case_Table.LoadCondition2[c];
}

}  // namespace

// Results of node i. Nodes of a sweep go in increasing order: the shear uses MomentNode(i-1).
// Reads: YNode, EINode, XNode, i_SectionAtNode, YAboveHead1/2, Pile_End_Conditions, Pile_Mesh,
//   Load_Case_Table (prescribed slope), Run_Status (case numbers), pile properties at the node.
// Writes: MomentNode(i), Node_Result_Scalars (MomentCur, ShearCur, SlopeCur, StressCur, StressMax,
//   ComputedHeadSlope), EINode(2) for i <= 2, HeadShear (head types 4, 5) and HeadMoment (2, 3, 5).
// Raises: nothing.
void Compute_Node_Moment_Shear(int32_t i) {
  Node_Arrays_Type& nd = Node_Arrays;
  Node_Result_Scalars_Type& res = Node_Result_Scalars;
  Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  const auto& y = nd.YNode;
  const auto& ei = nd.EINode;
  const double h = Pile_Mesh.IncrementLength;
  const double h2 = h * h;
  const double q_axial = pe.AxialLoad;
  const int32_t n = Pile_Mesh.NumNodes;

  if (i <= 2) nd.EINode[2] = nd.EINode[1];

  if (i == 1) {
    const double y0 = Iteration_State.YAboveHead1, ym1 = Iteration_State.YAboveHead2;
    const double m = ei[1] * (y[2] - 2.0 * y[1] + y0) / h2;
    double s = (y[2] - y0) / (2.0 * h);
    double v;
    if (pe.i_HeadLoadType == i_Head_Deflection_Slope) {
      s = Prescribed_Head_Slope();
      const double m2 = ei[2] * (y[3] - 2.0 * y[2] + y[1]) / h2;
      const double m3 = ei[3] * (y[4] - 2.0 * y[3] + y[2]) / h2;
      v = (-3.0 * m + 4.0 * m2 - m3) / (2.0 * h) + q_axial * s;
    } else {
      v = ei[1] * (y[3] - 2.0 * y[2] + 2.0 * y0 - ym1) / (2.0 * h2 * h) + q_axial * s;
    }
    res.MomentCur = m;
    nd.MomentNode[1] = m;
    res.ShearCur = v;
    res.ComputedHeadSlope = s;
    res.SlopeCur = s;
    const int32_t type = pe.i_HeadLoadType;
    if (type == i_Head_Deflection_Moment || type == i_Head_Deflection_Slope) pe.HeadShear = v;
    if (type == i_Head_Shear_Slope || type == i_Head_Shear_Rot_Stiffness || type == i_Head_Deflection_Slope)
      pe.HeadMoment = m;
  } else if (i == n) {
    res.MomentCur = 0.0;
    nd.MomentNode[i] = 0.0;
    res.ShearCur = pe.TipShear;
    res.SlopeCur = (y[i] - y[i - 1]) / h;
  } else {
    const double m = ei[i] * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / h2;
    const double s = (y[i + 1] - y[i - 1]) / (2.0 * h);
    const double m_below = ei[i + 1] * (y[i] - 2.0 * y[i + 1] + y[i + 2]) / h2;
    res.MomentCur = m;
    nd.MomentNode[i] = m;
    res.SlopeCur = s;
    res.ShearCur = q_axial * s + (m_below - nd.MomentNode[i - 1]) / (2.0 * h);
  }

  // Combined axial and bending stress at the extreme fibre.
  Compute_Pile_Props_at_Depth_X(nd.XNode[i]);
  const Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  if (pp.CurPileI == 0.0 || pp.CurPileArea == 0.0) {
    res.StressCur = 0.0;
  } else {
    double c = 0.5 * pp.CurPileWidth;
    const int32_t s = nd.i_SectionAtNode[i];
    if (s >= 1 && s <= Max_Sections) {
      const Section_Record& r = Section_Records[s];
      const auto type = static_cast<Section_Type_Code>(r.SectionType);
      // An embedded pole bends about the pole's own axis, not the hole's.
      if ((type == Section_Type_Code::ElasticPile || type == Section_Type_Code::ElasticPlasticPile) &&
          r.ElasticShape == static_cast<int32_t>(Elastic_Shape_Code::EmbeddedPoleShape))
        c = 0.5 * pp.CurPileWidth2;
    }
    res.StressCur = std::fabs(q_axial) / pp.CurPileArea + std::fabs(res.MomentCur) * c / pp.CurPileI;
  }
  if (std::fabs(res.StressCur) > std::fabs(res.StressMax)) res.StressMax = res.StressCur;
}

// Results of node i as Compute_Node_Moment_Shear makes them, kept when i is the next node of a walk
// from the head over the current solution.
// Reads: what Compute_Node_Moment_Shear reads; i_NumNodesKept.
// Writes: what Compute_Node_Moment_Shear writes; KeptNodeResults(i) and i_NumNodesKept when i is the
//   next node. Raises: nothing.
void Compute_And_Keep_Node_Moment_Shear(int32_t i) {
  Compute_Node_Moment_Shear(i);
  Node_Arrays_Type& nd = Node_Arrays;
  if (i != nd.i_NumNodesKept + 1 || !nd.KeptNodeResults.In_Bounds(i)) return;
  const Node_Result_Scalars_Type& res = Node_Result_Scalars;
  nd.KeptNodeResults[i] = {res.SlopeCur, res.ShearCur, res.StressCur};
  nd.i_NumNodesKept = i;
}

// Results of node i of the current solution in Node_Result_Scalars, with the same values and running
// stress maximum as Compute_Node_Moment_Shear(i): taken back when the walk that kept them reached node
// i (MomentNode(i), EINode(2) and the head shear and moment are as that walk left them), computed
// otherwise.
// Reads: i_NumNodesKept, KeptNodeResults(i), MomentNode(i), or what Compute_Node_Moment_Shear reads.
// Writes: Node_Result_Scalars (MomentCur, ShearCur, SlopeCur, StressCur, StressMax, ComputedHeadSlope),
//   or what Compute_Node_Moment_Shear writes. Raises: nothing.
void Take_Node_Moment_Shear(int32_t i) {
  const Node_Arrays_Type& nd = Node_Arrays;
  if (i < 1 || i > nd.i_NumNodesKept) return Compute_Node_Moment_Shear(i);
  Node_Result_Scalars_Type& res = Node_Result_Scalars;
  const Node_Slope_Shear_Stress& kept = nd.KeptNodeResults[i];
  res.MomentCur = nd.MomentNode[i];
  res.ShearCur = kept.Shear;
  res.SlopeCur = kept.Slope;
  res.StressCur = kept.Stress;
  if (i == 1) res.ComputedHeadSlope = kept.Slope;
  if (std::fabs(res.StressCur) > std::fabs(res.StressMax)) res.StressMax = res.StressCur;
}

}  // namespace tavri
