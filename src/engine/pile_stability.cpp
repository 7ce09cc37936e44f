// Stability of a solution of the laterally loaded pile under axial thrust.
//
// Above its buckling load a beam-column still has equilibrium states: the secant iteration can settle
// on one of them, a deflected shape that balances the loads only because the thrust pushes the pile
// further than its bending and soil stiffness pull it back. Such a state is unstable and must not be
// reported as a result. The sign of the head deflection against the head shear does not tell it: a
// head moment without shear has no shear to compare with, and between the first and the second
// critical thrust of a free-standing column the head moves with the shear again.
//
// The test used is the inertia of the stiffness. The finite-difference equations of one pass are,
// after the phantom nodes are eliminated through the head and tip conditions and the head and tip rows
// are halved, the gradient of the discrete energy (times h^3)
//     1/2 sum_(i=2..n-1) EI_i k_i^2 - 1/2 Q h^2 sum_(i=1..n-1) (y_(i+1) - y_i)^2
//   + 1/2 h^4 sum_(i=1..n) w_i Es_i y_i^2 + head and tip springs,
// with the curvatures k_i = y_(i-1) - 2 y_i + y_(i+1) and the weights w_1 = w_n = 1/2. Its matrix K is
// symmetric and pentadiagonal. The pass solves this system (its tip row takes the mean EI of the two
// lowest nodes where the energy has EI_(n-1); they differ only where a section ends at the tip), so K
// is singular at the thrusts where the pass is. By Sylvester's law of inertia the number of negative pivots of the
// factorisation K = L D L^T is the number of negative eigenvalues of K, i.e. the number of buckling
// modes whose energy the thrust has made negative. The soil moduli and EI are the secant values of the
// solution; at a fixed point that the secant iteration converges to, the iteration matrix
// I - K^-1 K_t is a contraction (K_t the tangent stiffness), so K^-1 K_t has eigenvalues in (0, 2) and
// K_t has the same inertia as K along the whole segment between them: a converged solution with a
// positive definite secant stiffness is a stable equilibrium, one with a negative pivot is not.
//
// Only compression can destabilise the pile: under zero or tensile thrust every term is positive
// semi-definite. A solution is refused when the thrust adds negative pivots to those the pile has
// without thrust (a pile that is indefinite without thrust, through a negative rotational restraint or
// soil modulus, is not a buckling case).
//
// The framed block of a refused solution (Runtime Error 37) is written here too, for the load-case
// iteration and the special analyses that refuse one.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/status.h"

namespace tavri {

namespace {

// Entries of row i of the secant stiffness: the diagonal and the two entries left of it.
struct Stiffness_Row {
  double a_ii = 0.0, a_i_1 = 0.0, a_i_2 = 0.0;
};

// Stiffness of the head restraint against rotation, as a multiple of EI_1 on (y_2 - y_1)^2: the
// prescribed slope fixes y_0 = y_2 - 2h S, so that the head curvature is 2 (y_2 - y_1) - 2h S; a
// rotational restraint R gives the curvature 2t/(1+t) (y_2 - y_1), t = h R / (2 EI_1); a prescribed
// moment fixes the head curvature and adds no stiffness.
double fn_Head_Restraint_Factor(int32_t head_type, double h, double ei1) {
  const Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  switch (head_type) {
    case i_Head_Shear_Slope:
    case i_Head_Deflection_Slope: return 2.0;
    case i_Head_Shear_Rot_Stiffness: {
      const double t = h * pe.HeadRotStiffness / (2.0 * ei1);
      return 2.0 * t / (1.0 + t);
    }
    default: return 0.0;
  }
}

// Secant stiffnesses of the tip shear and tip moment curves at the tip movement of the solution; they
// enter the pass as loads lagged by one pass, but restrain the tip as springs.
void Tip_Springs(double& k_shear, double& k_rotation) {
  const Node_Arrays_Type& nd = Node_Arrays;
  const int32_t n = Pile_Mesh.NumNodes;
  const double h = Pile_Mesh.IncrementLength;
  k_shear = 0.0;
  k_rotation = 0.0;
  const double yn = nd.YNode[n];
  if (Option_Flags.UseTipShear && yn != 0.0) k_shear = Pile_End_Conditions.TipShear / yn;
  const double rotation = (yn - nd.YNode[n - 1]) / h;
  if (Option_Flags.UseTipMoment && rotation != 0.0) k_rotation = -Pile_End_Conditions.TipMoment / rotation;
}

// Real values of the block: exponent form, 12 columns, 4 digits after the point.
std::string E12(const Output_Sink& sink, double x) { return fn_Format_Exponent(x, 12, 4, sink.decimal); }

// "          label = value unit" with the label padded to one width, the value in E12.4.
std::string Load_Line(const Output_Sink& sink, std::string_view label, double value, std::string_view unit) {
  std::string line = "          " + std::string(label);
  line.resize(10 + 20, ' ');
  return line + " =" + E12(sink, value) + " " + std::string(unit);
}

// Runtime Error 37 on one sink: the thrust and the pile-head loads of the refused solution.
void Write_Buckling_Block(Output_Sink& sink) {
  const Pile_End_Conditions_Type& pe = Pile_End_Conditions;
  const Unit_Labels_Type& u = Unit_Labels;
  const std::string force(u.UnitForce.Trimmed()), length(u.UnitLength.Trimmed()), moment(u.UnitMoment.Trimmed());
  Sink_End_Line_If_Open_Row(sink);
  for (std::string_view line :
       {"", "", "**** Runtime Error No. 37 ****", "",
        "Problem:  The axial thrust exceeds the buckling load of the pile under this loading.",
        "          The computed deflections balance the loads only in an unstable state of the",
        "          pile: its bending and soil stiffness cannot resist the thrust. No results are",
        "          reported for this loading.", ""})
    Sink_Write_Line(sink, line);
  Sink_Write_Line(sink, Load_Line(sink, "Axial thrust", pe.AxialLoad, force));
  const std::string shear = Load_Line(sink, "Pile-head shear", pe.HeadShear, force);
  const std::string head_moment = Load_Line(sink, "Pile-head moment", pe.HeadMoment, moment);
  const std::string slope = Load_Line(sink, "Pile-head slope", pe.HeadSlope, "radians");
  const std::string deflection = Load_Line(sink, "Pile-head deflection", pe.HeadY, length);
  switch (pe.i_HeadLoadType) {
    case i_Head_Shear_Moment: Sink_Write_Line(sink, shear), Sink_Write_Line(sink, head_moment); break;
    case i_Head_Shear_Slope: Sink_Write_Line(sink, shear), Sink_Write_Line(sink, slope); break;
    case i_Head_Shear_Rot_Stiffness:
      Sink_Write_Line(sink, shear);
      Sink_Write_Line(sink, Load_Line(sink, "Rotational restraint", pe.HeadRotStiffness, moment + "/radian"));
      break;
    case i_Head_Deflection_Moment: Sink_Write_Line(sink, deflection), Sink_Write_Line(sink, head_moment); break;
    case i_Head_Deflection_Slope: Sink_Write_Line(sink, deflection), Sink_Write_Line(sink, slope); break;
    default: break;
  }
  for (std::string_view line :
       {"", "Solution: Reduce the axial thrust, or increase the bending stiffness or the embedment",
        "          of the pile, and repeat the analysis.", ""})
    Sink_Write_Line(sink, line);
}

}  // namespace

// Reads: Node_Arrays (EINode, EsNode, YNode), Pile_Mesh, Pile_End_Conditions (i_HeadLoadType,
//   HeadRotStiffness, TipShear, TipMoment), Option_Flags (UseTipShear, UseTipMoment).
// Writes: nothing. Raises: nothing.
int32_t fn_Negative_Stiffness_Pivots(double axial_load) {
  const Node_Arrays_Type& nd = Node_Arrays;
  const int32_t n = Pile_Mesh.NumNodes;
  const double h = Pile_Mesh.IncrementLength;
  if (n < 3 || !(h > 0.0)) return 0;
  const int32_t head_type = Pile_End_Conditions.i_HeadLoadType;
  // A prescribed head deflection removes node 1 from the unknowns.
  const int32_t first = head_type == i_Head_Deflection_Moment || head_type == i_Head_Deflection_Slope ? 2 : 1;
  const double qh2 = axial_load * h * h;
  const double h3 = h * h * h, h4 = h3 * h;
  const double head = fn_Head_Restraint_Factor(head_type, h, nd.EINode[1]) * nd.EINode[1];
  double k_shear = 0.0, k_rotation = 0.0;
  Tip_Springs(k_shear, k_rotation);

  // EI of a curvature term: only nodes 2..n-1 carry one (the head curvature is fixed by the head
  // condition, the tip curvature is zero).
  const auto ei = [&](int32_t c) { return c >= 2 && c <= n - 1 ? nd.EINode[c] : 0.0; };
  const auto row = [&](int32_t i) {
    Stiffness_Row r;
    r.a_ii = ei(i - 1) + 4.0 * ei(i) + ei(i + 1) - qh2 * ((i >= 2 ? 1.0 : 0.0) + (i <= n - 1 ? 1.0 : 0.0)) +
             h4 * nd.EsNode[i] * (i == 1 || i == n ? 0.5 : 1.0);
    r.a_i_1 = -2.0 * (ei(i - 1) + ei(i)) + qh2;
    r.a_i_2 = ei(i - 1);
    if (i == 1 || i == 2) r.a_ii += head;
    if (i == 2) r.a_i_1 -= head;
    if (i == n) r.a_ii += h3 * k_shear + h * k_rotation;
    if (i == n - 1) r.a_ii += h * k_rotation;
    if (i == n) r.a_i_1 -= h * k_rotation;
    return r;
  };

  // K = L D L^T row by row, keeping only the two rows above: d(i) is the pivot of row i, l1 and l2
  // the multipliers of rows i-1 and i-2.
  int32_t negative = 0;
  double d1 = 0.0, d2 = 0.0;  // pivots of rows i-1 and i-2
  double l1_prev = 0.0;       // multiplier of row i-2 in row i-1
  for (int32_t i = first; i <= n; ++i) {
    const Stiffness_Row r = row(i);
    const double l2 = i - 2 >= first ? r.a_i_2 / d2 : 0.0;
    const double l1 = i - 1 >= first ? (r.a_i_1 - l2 * d2 * l1_prev) / d1 : 0.0;
    double d = r.a_ii - (i - 2 >= first ? l2 * l2 * d2 : 0.0) - (i - 1 >= first ? l1 * l1 * d1 : 0.0);
    if (d == 0.0) {
      // A singular leading block: the pile is at a critical state. Counted as lost stiffness; a small
      // negative pivot lets the factorisation go on.
      d = -1e-14 * (std::fabs(r.a_ii) > 0.0 ? std::fabs(r.a_ii) : 1.0);
    }
    if (d < 0.0) ++negative;
    d2 = d1;
    d1 = d;
    l1_prev = l1;
  }
  return negative;
}

// Reads: Pile_End_Conditions.AxialLoad and what fn_Negative_Stiffness_Pivots reads.
// Writes: nothing. Raises: nothing.
bool fn_Thrust_Exceeds_Buckling_Load() {
  const double q = Pile_End_Conditions.AxialLoad;
  if (!(q > 0.0)) return false;
  return fn_Negative_Stiffness_Pivots(q) > fn_Negative_Stiffness_Pivots(0.0);
}

// Reads: Pile_End_Conditions (head condition and axial load), Unit_Labels. Writes: report and runtime
// message file. Raises: nothing (the caller decides what the refusal ends).
void Write_Thrust_Beyond_Buckling_Block() {
  Write_Buckling_Block(Output_Report_File);
  Write_Buckling_Block(Runtime_Message_File);
}

}  // namespace tavri
