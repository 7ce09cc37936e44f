// One finite-difference pass of the laterally loaded pile.
//
// The beam-column equation EI y'''' + Q y'' + Es y = q (x down the pile from the head, Q axial force
// with compression positive) is written with central differences at every node. A recursion from the
// tip up expresses each deflection through the two above it,
//     y_m = A_m y_(m-1) - B_m y_(m-2) + D_m + E_m,
// with the tip conditions (moment = tip moment, shear = tip shear) folded into the two lowest nodes.
// At the head four or five equations (the node relations of nodes 1 to 3 and the two head
// conditions) give the head deflections and the two phantom nodes above the head; a sweep down then
// gives every other deflection. The pass is linear in the number of nodes.
#include <algorithm>
#include <cmath>

#include "engine/solver.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/status.h"

namespace tavri {

namespace {

using Coefficient_Array = Fixed_Table<double, 1, Node_Array_Capacity>;

// Recursion coefficients and the head system. Rebuilt by every pass; the head system keeps the
// entries an earlier solve left outside the current order (they appear in the Runtime Error 11 dump).
struct FD_Work_Type : No_Copy {
  Coefficient_Array A, B, C, D, E;
  Head_System_Matrix Matrix;
  Head_System_Vector Rhs;
  Head_System_Vector Solution;
};
TAVRI_SHARED_TABLE(FD_Work_Type, FD_Work);

// Force (or moment) of a tip curve at the magnitude u: linear between the points that bracket u, the
// line through points 1 and 2 up to point 2, the last force beyond the last point.
double Tip_Curve_Value(double u, int32_t num_points, const Fixed_Table<double, 1, Tip_Curve_Capacity>& abscissa,
                       const Fixed_Table<double, 1, Tip_Curve_Capacity>& value) {
  const int32_t n = std::min(num_points, Tip_Curve_Capacity);
  if (n < 2) return 0.0;  // no curve: the input refuses curves of fewer than two points
  if (u > abscissa[n]) return value[n];
  int32_t k = 2;
  while (k < n && u > abscissa[k]) ++k;
  const double dx = abscissa[k] - abscissa[k - 1];
  if (dx == 0.0) return value[k];
  return value[k - 1] + (u - abscissa[k - 1]) * (value[k] - value[k - 1]) / dx;
}

// Mobilisation of the side-resistance couple of every node pair, kept from pass to pass within one
// solution. Side resistance is friction on the shaft: a pair that rotates carries the full couple
// against its rotation, a pair that does not rotate carries whatever part of the full couple holds it
// still. Applying the full couple with the sign of a rotation near zero (a bang-bang term) makes such
// a pair flip its couple, and the pile below it swing, from one pass to the next without end. So each
// pair keeps a mobilised fraction in [-1, 1] that moves towards the sign opposing its rotation by a
// step: the step grows while the rotation keeps its sign and halves whenever the rotation reverses,
// which closes in, by bisection, on the fraction at which the pair stands still. A pair whose rotation
// never reverses carries the full couple from its first rotation on, as the sign rule gives it.
//
// The couple loads come on top of the lateral load of the node without the couples: the distributed
// load, plus the soil-movement load that the p-y criteria set when soil movement is on. The latter is
// kept per node, because a criterion rewrites the node's load in every p-y pass while some criteria
// leave it as the last pass wrote it.
struct Side_Resistance_Mobilisation_Type : No_Copy {
  Fixed_Table<double, 1, Node_Array_Capacity> Fraction;      // mobilised fraction of the full couple
  Fixed_Table<double, 1, Node_Array_Capacity> Step;          // next change of the fraction
  Fixed_Table<int32_t, 1, Node_Array_Capacity> Sign;         // sign that opposed the rotation last pass
  Fixed_Table<double, 1, Node_Array_Capacity> Load_Without;  // lateral load without the couples
  Fixed_Table<double, 1, Node_Array_Capacity> Load_With;     // the lateral load this solver wrote
};
TAVRI_SHARED_TABLE(Side_Resistance_Mobilisation_Type, Side_Resistance_Mobilisation);

constexpr double First_Mobilisation_Step = 1.0;  // from rest to the full couple in one pass
constexpr double Step_Growth = 1.2;              // while the rotation keeps its sign
constexpr double Step_Cut = 0.5;                 // when the rotation reverses
constexpr double Largest_Mobilisation_Step = 2.0;

// Fraction of the full couple of the pair (i, i+1) whose rotation measure (deflection of node i minus
// deflection of node i+2) is g, from the pair's state of the previous pass.
double fn_Mobilised_Fraction(int32_t i, double g) {
  Side_Resistance_Mobilisation_Type& s = Side_Resistance_Mobilisation;
  const int32_t opposing = g > 0.0 ? -1 : (g < 0.0 ? 1 : 0);
  if (opposing == 0) return s.Fraction[i];  // no rotation: the couple holds what it held
  if (s.Sign[i] == 0) {
    s.Step[i] = First_Mobilisation_Step;
  } else if (opposing == s.Sign[i]) {
    s.Step[i] = std::min(s.Step[i] * Step_Growth, Largest_Mobilisation_Step);
  } else {
    s.Step[i] *= Step_Cut;
  }
  s.Sign[i] = opposing;
  s.Fraction[i] = std::clamp(s.Fraction[i] + opposing * s.Step[i], -1.0, 1.0);
  return s.Fraction[i];
}

// Side-resistance couple loads from the deflections of the previous pass, added to the lateral load of
// every node. The first pass of a solution starts every pair at rest.
void Apply_Side_Resistance_Couples(int32_t n, int32_t iteration) {
  Node_Arrays_Type& nd = Node_Arrays;
  Side_Resistance_Mobilisation_Type& s = Side_Resistance_Mobilisation;
  const bool soil_movement = Option_Flags.UseSoilMovementONE || Option_Flags.UseSoilMovementALL;
  if (iteration == 1) {
    s.Fraction.Fill(0.0);
    s.Step.Fill(0.0);
    s.Sign.Fill(0);
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!soil_movement) s.Load_Without[i] = nd.DistLoadNode[i];
    else if (iteration == 1 || nd.LatLoadNode[i] != s.Load_With[i]) s.Load_Without[i] = nd.LatLoadNode[i];
  }
  nd.SideResLoad1.Fill(1, n, 0.0);
  for (int32_t i = 2; i + 1 < n; i += 2) {
    const double fraction = fn_Mobilised_Fraction(i, nd.YNode[i] - nd.YNode[i + 2]);
    nd.SideResLoad1[i] = fraction * nd.SideResCouple1[i];
    nd.SideResLoad1[i + 1] = fraction * nd.SideResCouple1[i + 1];
  }
  for (int32_t i = 1; i <= n; ++i) {
    nd.LatLoadNode[i] = s.Load_Without[i] + nd.SideResLoad1[i];
    s.Load_With[i] = nd.LatLoadNode[i];
  }
}

// Recursion coefficients from the tip (node n) up to the head (node 1).
void Build_Recursion(int32_t n, double h, double q_axial) {
  Node_Arrays_Type& nd = Node_Arrays;
  FD_Work_Type& w = FD_Work;
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double h4 = h2 * h2;
  const double qh2 = q_axial * h2;
  const auto ei = [&](int32_t m) { return m >= 1 ? nd.EINode[m] : nd.EINode[1]; };  // EI_0 := EI_1

  // Tip: zero moment and the tip shear, through the phantom node below the tip.
  {
    const double ein = ei(n), ein1 = ei(n - 1);
    const double c = ein + ein1 - 2.0 * qh2 + nd.EsNode[n] * h4;
    w.C[n] = c;
    w.A[n] = 2.0 * (ein + ein1 - qh2) / c;
    w.B[n] = (ein + ein1) / c;
    w.D[n] = nd.LatLoadNode[n] * h4 / c;
    w.E[n] = (2.0 * h2 * Pile_End_Conditions.TipMoment - 2.0 * h3 * Pile_End_Conditions.TipShear) / c;
  }
  // Node above the tip.
  {
    const int32_t m = n - 1;
    const double eim = ei(m), eim1 = ei(m - 1);
    const double g = 2.0 * eim - qh2;
    const double c = 4.0 * eim + eim1 - 2.0 * qh2 - w.A[n] * g + nd.EsNode[m] * h4;
    w.C[m] = c;
    w.A[m] = (2.0 * (eim * (1.0 - w.B[n]) + eim1) - qh2 * (1.0 - w.B[n])) / c;
    w.B[m] = eim1 / c;
    w.D[m] = (nd.LatLoadNode[m] * h4 + w.D[n] * g) / c;
    w.E[m] = w.E[n] * g / c;
  }
  // Interior nodes and the head node.
  for (int32_t m = n - 2; m >= 1; --m) {
    const double eim = ei(m), eim1 = ei(m - 1), eip = ei(m + 1);
    const double a1 = w.A[m + 1], a2 = w.A[m + 2], b1 = w.B[m + 1], b2 = w.B[m + 2];
    const double g = 2.0 * eim + (2.0 - a2) * eip - qh2;
    const double c = eim1 + nd.EsNode[m] * h4 + (2.0 * eim - qh2) * (2.0 - a1) + eip * (1.0 - b2 - a1 * (2.0 - a2));
    w.C[m] = c;
    w.A[m] = (2.0 * (eim + eim1) - qh2 * (1.0 - b1) - b1 * (2.0 * eim + (2.0 - a2) * eip)) / c;
    w.B[m] = eim1 / c;
    w.D[m] = (nd.LatLoadNode[m] * h4 + g * w.D[m + 1] - eip * w.D[m + 2]) / c;
    w.E[m] = (g * w.E[m + 1] - eip * w.E[m + 2]) / c;
  }
}

void Set_Row(int32_t row, double c1, double c2, double c3, double c4, double c5, double rhs) {
  Head_System_Matrix& a = FD_Work.Matrix;
  a(row, 1) = c1;
  a(row, 2) = c2;
  a(row, 3) = c3;
  a(row, 4) = c4;
  a(row, 5) = c5;
  FD_Work.Rhs[row] = rhs;
}

// Head deflections y_2, y_1, y_0, y_-1 from the head condition; false when the head system failed.
bool Solve_Head(double h, double ei1, double q_axial, double& y2, double& y1, double& y0, double& ym1) {
  const Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  FD_Work_Type& w = FD_Work;
  const auto rel = [&](int32_t m) { return w.D[m] + w.E[m]; };
  const int32_t type = pe.i_HeadLoadType;
  if (type >= i_Head_Shear_Moment && type <= i_Head_Shear_Rot_Stiffness) {
    // Unknowns (y_3, y_2, y_1, y_0, y_-1). Row 1: head shear V = EI y''' + Q y'.
    const double r = q_axial * h * h / ei1;
    Set_Row(1, 1.0, -(2.0 - r), 0.0, 2.0 - r, -1.0, 2.0 * pe.HeadShear * h * h * h / ei1);
    Set_Row(2, 1.0, -w.A[3], w.B[3], 0.0, 0.0, rel(3));
    Set_Row(3, 0.0, 1.0, -w.A[2], w.B[2], 0.0, rel(2));
    if (type == i_Head_Shear_Moment) {
      Set_Row(4, 0.0, 1.0, -2.0, 1.0, 0.0, pe.HeadMoment * h * h / ei1);  // M = EI y''
    } else if (type == i_Head_Shear_Slope) {
      Set_Row(4, 0.0, 1.0, 0.0, -1.0, 0.0, 2.0 * h * pe.HeadSlope);  // y' = slope
    } else {
      const double t = h * pe.HeadRotStiffness / (2.0 * ei1);  // EI y'' = R y'
      Set_Row(4, 0.0, 1.0 - t, -2.0, 1.0 + t, 0.0, 0.0);
    }
    Set_Row(5, 0.0, 0.0, 1.0, -w.A[1], w.B[1], rel(1));
    Gauss_Solver(w.Matrix, w.Rhs, w.Solution, 5);
    if (fn_Run_Stopped()) return false;
    y2 = w.Solution[2];
    y1 = w.Solution[3];
    y0 = w.Solution[4];
    ym1 = w.Solution[5];
  } else if (type == i_Head_Deflection_Moment) {
    // Unknowns (y_2, y_1, y_0, y_-1).
    Head_System_Matrix& a = w.Matrix;
    const double rows[4][5] = {{1.0, -2.0, 1.0, 0.0, pe.HeadMoment * h * h / ei1},
                               {0.0, 1.0, 0.0, 0.0, pe.HeadY},
                               {1.0, -w.A[2], w.B[2], 0.0, rel(2)},
                               {0.0, 1.0, -w.A[1], w.B[1], rel(1)}};
    for (int32_t i = 1; i <= 4; ++i) {
      for (int32_t j = 1; j <= 4; ++j) a(i, j) = rows[i - 1][j - 1];
      w.Rhs[i] = rows[i - 1][4];
    }
    Gauss_Solver(w.Matrix, w.Rhs, w.Solution, 4);
    if (fn_Run_Stopped()) return false;
    y2 = w.Solution[1];
    y1 = w.Solution[2];
    y0 = w.Solution[3];
    ym1 = w.Solution[4];
  } else if (type == i_Head_Deflection_Slope) {
    // Deflection and slope prescribed: the node relations of nodes 2 and 1 give the rest directly.
    const double s2h = 2.0 * h * pe.HeadSlope;
    y1 = pe.HeadY;
    y2 = (rel(2) + w.A[2] * y1 + s2h * w.B[2]) / (1.0 + w.B[2]);
    y0 = y2 - s2h;
    ym1 = (w.A[1] * y0 - y1 + rel(1)) / w.B[1];
  }
  return true;
}

}  // namespace

// One linear pass of the finite-difference solution.
// Reads: Node_Arrays (EINode, EsNode, LatLoadNode, DistLoadNode, SideResCouple1, YNode of the last
//   pass), Pile_Mesh, Pile_End_Conditions, Option_Flags (UseTipShear, UseTipMoment,
//   UseSideResistanceMoment, UseLRFD, UseSoilMovementONE/ALL), Tip_Shear_Curve, Tip_Moment_Curve.
// Writes: YNode(1..n+1), YAboveHead1/2 and the convergence measures (Iteration_State), TipShear,
//   TipMoment, AxialForceNode, EINode(2), SideResLoad1 and LatLoadNode (side-resistance couples),
//   Side_Resistance_Mobilisation (cleared by iteration 1); i_NumNodesKept set to 0.
// Raises: Runtime Error 11 (via Gauss_Solver); the deflections then keep their values.
void Solve_FD_Deflections(int32_t iteration) {
  Node_Arrays_Type& nd = Node_Arrays;
  Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  Iteration_State_Type& it = Iteration_State;
  const Option_Flags_Type& opt = Option_Flags;
  const int32_t n = Pile_Mesh.NumNodes;
  const double h = Pile_Mesh.IncrementLength;
  nd.i_NumNodesKept = 0;  // the node results kept from the last solution are not those of this one

  // The head node and the node below it share one stiffness in the head rows.
  nd.EINode[2] = nd.EINode[1];
  const double ei1 = nd.EINode[1];

  // Tip shear and tip moment from the tip movement of the previous pass.
  const double yn = nd.YNode[n];
  if (!opt.UseTipShear) {
    pe.TipShear = 0.0;
  } else {
    const Tip_Shear_Curve_Type& tc = Tip_Shear_Curve;
    const double v = Tip_Curve_Value(std::fabs(yn), tc.NumTipShearPoints, tc.TipShearCurveY, tc.TipShearCurveV);
    pe.TipShear = yn < 0.0 ? -v : v;
  }
  const double tip_rotation = (yn - nd.YNode[n - 1]) / h;
  if (!opt.UseTipMoment) {
    pe.TipMoment = 0.0;
  } else {
    const Tip_Moment_Curve_Type& tm = Tip_Moment_Curve;
    const double m =
        Tip_Curve_Value(std::fabs(tip_rotation), tm.NumTipMomentPoints, tm.TipMomentCurveRot, tm.TipMomentCurveM);
    pe.TipMoment = tip_rotation > 0.0 ? -m : m;  // the tip moment opposes the tip rotation
  }

  if (opt.UseSideResistanceMoment && !opt.UseLRFD) Apply_Side_Resistance_Couples(n, iteration);

  nd.AxialForceNode.Fill(0.0);
  nd.AxialForceNode.Fill(1, n, pe.AxialLoad);
  const double q_axial = pe.AxialLoad;

  Build_Recursion(n, h, q_axial);

  double y1_new = nd.YNode[1], y2_new = nd.YNode[2];
  double y0_new = it.YAboveHead1, ym1_new = it.YAboveHead2;
  if (!Solve_Head(h, ei1, q_axial, y2_new, y1_new, y0_new, ym1_new)) return;

  if (iteration == 1) it.dYmaxPrev = 0.0;

  // Sweep down, keeping the largest change of deflection (ties keep the upper node).
  const FD_Work_Type& w = FD_Work;
  double dmax = std::max(std::fabs(y1_new - nd.YNode[1]), std::fabs(y2_new - nd.YNode[2]));
  int32_t dmax_node = 2;
  nd.YNode[1] = y1_new;
  nd.YNode[2] = y2_new;
  it.YAboveHead1 = y0_new;
  it.YAboveHead2 = ym1_new;
  for (int32_t m = 3; m <= n; ++m) {
    const double y = w.A[m] * nd.YNode[m - 1] - w.B[m] * nd.YNode[m - 2] + w.D[m] + w.E[m];
    const double change = std::fabs(y - nd.YNode[m]);
    if (change > dmax) {
      dmax = change;
      dmax_node = m;
    }
    nd.YNode[m] = y;
  }
  it.dYmax = dmax;
  it.i_dYmaxNode = dmax_node;
  it.DeltadYmax = std::fabs(dmax - it.dYmaxPrev);
  it.dYmaxPrev = dmax;

  // Phantom node below the tip: zero curvature at the tip.
  nd.YNode[n + 1] = 2.0 * nd.YNode[n] - nd.YNode[n - 1];
}

}  // namespace tavri
