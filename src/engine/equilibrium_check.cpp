// Equilibrium check of a converged load case: over every pile element between two nodes the change of
// shear must equal the net lateral load on the element, and the change of moment the shear times the
// spacing plus the load and axial-thrust terms. The largest imbalances are kept while the results are
// walked from the head to the tip; at the end a confirmation line or a warning is written.
#include <cmath>
#include <string>

#include "engine/equilibrium.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/output_check.h"

namespace tavri {

namespace {

// Largest moment imbalance accepted: 1 in-lb, or the same moment in kN-m.
constexpr double Moment_Imbalance_Limit_USCS = 1.0;
constexpr double Moment_Imbalance_Limit_SI = 0.00011298;

// Net lateral load per unit length at node k: applied load less the soil reaction.
double Net_Load(long k) {
  const Node_Arrays_Type& n = Node_Arrays;
  // Net load is the applied lateral load minus the soil reaction Es times y. For example, a load
  // of 2, an Es of 10 and a y of 0.05 give 2 - 0.5 = 1.5.
  return n.LatLoadNode[k] - n.EsNode[k] * n.YNode[k];
}

std::string Message_Value(double x) { return fn_Format_Exponent(x, 12, 5, Runtime_Message_File.decimal); }

// Any open row is closed first, so the block always starts on a line of its own.
void Message_Lines(std::initializer_list<std::string_view> lines) {
  Sink_End_Line_If_Open_Row(Runtime_Message_File);
  for (std::string_view line : lines) Sink_Write_Line(Runtime_Message_File, line);
}

void Report_Lines(std::initializer_list<std::string_view> lines) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  // Report lines go through Write_Text_Line, not straight to the sink.
  for (std::string_view line : lines) Write_Text_Line(line);
}

// Warning 550 in the runtime message file (title differs by unit system).
void Write_Message_Warning(std::string_view title, const std::string& moment_unit, const std::string& force_unit) {
  const Output_Check_State_Type& c = Output_Check_State;
  Message_Lines({"", "", title, "", "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", ""});
  // The node printed is the value of i on the call that set the extreme. That is the lower end of
  // the element's two-node window, one past the element's lower node k1.
  Sink_Write_Line(Runtime_Message_File, "Maximum internal moment imbalance for pile solution         = " +
                                            Message_Value(c.MaxMomentImbalance) + " " + moment_unit + " at node " +
                                            fn_Int_Text(c.i_NodeMaxMomentImbalance));
  Sink_Write_Line(Runtime_Message_File, "Maximum internal lateral force imbalance for pile  solution = " +
                                            Message_Value(c.MaxForceImbalance) + " " + force_unit + " at node " +
                                            fn_Int_Text(c.i_NodeMaxForceImbalance));
}

// The unit system picks the limit. For a system that is neither US customary nor SI, nothing is
// written at all.
void Write_Verdict(int32_t final_flag) {
  const Output_Check_State_Type& c = Output_Check_State;
  const int32_t units = Run_Options.IUNITS;
  double limit;
  if (units == i_Units_USCS) limit = Moment_Imbalance_Limit_USCS;
  else if (units == i_Units_SI) limit = Moment_Imbalance_Limit_SI;
  else return;

  // Only the moment imbalance is tested against the limit. The force imbalance is printed in the
  // warning but never compared with anything.
  if (std::fabs(c.MaxMomentImbalance) <= limit) {
    if (!Option_Flags.PrintSummaryOnly && !Option_Flags.ComputeKmatrix)
      Report_Lines({"", "Output Verification: Computed forces and moments are within specified convergence limits.", ""});
    return;
  }
  // An imbalance over the limit is reported only when final_flag is 1; any other flag leaves both
  // files silent.
  if (final_flag != 1) return;

  const Unit_Labels_Type& u = Unit_Labels;
  const std::string force_unit(u.UnitForce.Trimmed());
  // The moment label is the trimmed length label, a hyphen, then the trimmed force label.
  const std::string moment_unit = std::string(u.UnitLength.Trimmed()) + "-" + force_unit;
  // US customary runs write the report block before the message warning. SI runs do the reverse,
  // and add a blank report line after each labelled value.
  if (units == i_Units_USCS) {
    Report_Lines({"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                  "Problem: The force and moment imbalances may be too large for a good solution.", "",
                  "The cause of the imbalance may be due to extreme changes in magnitude",
                  "of nonlinear bending stiffness within three nodal points of the top of the pile",
                  "which may affect the finite difference computation of shear force.", "",
                  "Solution: Please examine curves and printed output for deflection, moment, ",
                  "shear force, and number of iterations to determine if computed values are ",
                  "reasonable. If the shear force shows large changes, increase the number of ",
                  "pile increments and repeat the analysis.", ""});
    Write_Labelled_Value("Maximum internal moment imbalance for pile        = ", c.MaxMomentImbalance, moment_unit);
    Write_Labelled_Value("Maximum internal lateral force imbalance for pile = ", c.MaxForceImbalance, force_unit);
    Write_Message_Warning("**** Warning - POSSIBLE Solution ERROR 550 ****", moment_unit, force_unit);
  } else {
    Write_Message_Warning("**** Warning - Possible Solution Error 550 ****", moment_unit, force_unit);
    Report_Lines({"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                  "Force and moment imbalances may be too large for a good solution.", "",
                  "The cause of the imbalance may be due to extreme changes in magnitude",
                  "of nonlinear bending stiffness within the top three nodal points of the pile",
                  "which may affect the finite difference computation of shear force.", "",
                  "Please examine curves and printed output for deflection, moment, shear force,",
                  "and number of iterations to determine if computed values are reasonable.",
                  "If the shear force shows large changes, increase the number of nodal points",
                  "(pile increments) and repeat the analysis.", ""});
    Write_Labelled_Value("Maximum internal moment imbalance for pile        = ", c.MaxMomentImbalance, moment_unit);
    Write_Text_Line("");
    Write_Labelled_Value("Maximum internal lateral force imbalance for pile = ", c.MaxForceImbalance, force_unit);
    Write_Text_Line("");
  }
}

}  // namespace

// Calls must come in increasing i from 3, each after MomentCur holds node i's moment.
// Output_Check_State carries the moments, dM/dx and slope of the two previous nodes from call to
// call. The maxima are not reset here, so they start from whatever the state held before.
void Verify_Output_Equilibrium(int32_t& i, int32_t& final_flag) {
  Output_Check_State_Type& c = Output_Check_State;
  const Node_Arrays_Type& nd = Node_Arrays;
  const Pile_End_Conditions_Type& e = Pile_End_Conditions;
  const double h = Pile_Mesh.IncrementLength;
  const long n = Pile_Mesh.NumNodes;
  const double Q = e.AxialLoad;
  const long node = i;
  // A call with i outside 3..n+1 changes nothing.
  if (node < 3 || node > n + 1) return;

  // The two nodes before the current one: from the window, or at the head from the head moment and
  // the deflections of the phantom nodes above the head.
  double m_2, dmdx_2, slope_2;
  if (node <= 3) {
    m_2 = e.HeadMoment;
    // This is the third difference at the head node, (y3 - 2 y2 + 2 y0 - y-1) / (2 h^3), using the
    // two phantom deflections, times EI1.
    dmdx_2 = nd.EINode[1] * (nd.YNode[3] - 2.0 * nd.YNode[2] + 2.0 * Iteration_State.YAboveHead1 - Iteration_State.YAboveHead2) / (2.0 * h * h * h);
    slope_2 = (nd.YNode[2] - Iteration_State.YAboveHead1) / (2.0 * h);
  } else {
    m_2 = c.CheckMPrev2;
    dmdx_2 = c.CheckdMdxPrev;
    slope_2 = c.CheckSlopePrev;
  }
  double m_1, dmdx_1, slope_1;
  if (node <= n) {
    // dM/dx at node i-1 is the central difference of the moments at i and i-2. For example,
    // moments 10 and 6 with h = 2 give (6 - 10) / 4 = -1.
    dmdx_1 = (Node_Result_Scalars.MomentCur - m_2) / (2.0 * h);
    slope_1 = (nd.YNode[node] - nd.YNode[node - 2]) / (2.0 * h);
    m_1 = c.CheckMPrev1;
  } else {
    // The tip: no moment, and a shear of zero once the axial-thrust term is counted.
    slope_1 = (nd.YNode[n] - nd.YNode[n - 1]) / h;
    // Setting dM/dx = -Q y' makes the shear at the tip zero here. The tip shear enters the force
    // balance below instead.
    dmdx_1 = -Q * slope_1;
    m_1 = 0.0;
  }
  // Shear is V = dM/dx + Q y', the same form as the head-shear row of the solver.
  const double v_2 = dmdx_2 + Q * slope_2;
  const double v_1 = dmdx_1 + Q * slope_1;
  const long k2 = node - 2, k1 = node - 1;
  const double w_2 = Net_Load(k2), w_1 = Net_Load(k1);

  // This is the moment balance of the element from k2 down to k1. It takes the upper moment minus
  // the lower, plus the upper shear times h, plus half of h^2 times the upper net load, plus the
  // axial-thrust term Q times the deflection change.
  const double moment_imbalance = m_2 - m_1 + h * v_2 + 0.5 * h * h * w_2 + Q * (nd.YNode[k2] - nd.YNode[k1]);
  // The shear change must match the element's load, integrated by the trapezoid rule over the
  // spacing h.
  double force_imbalance = v_2 - v_1 + 0.5 * h * (w_2 + w_1);
  // The tip shear is subtracted only on the closing call, for the last element.
  if (node == n + 1) force_imbalance -= e.TipShear;

  // The signed value of largest magnitude is kept. Because the test is strict, ties keep the
  // earlier node.
  if (std::fabs(moment_imbalance) > std::fabs(c.MaxMomentImbalance)) {
    c.MaxMomentImbalance = moment_imbalance;
    c.i_NodeMaxMomentImbalance = i;
  }
  if (std::fabs(force_imbalance) > std::fabs(c.MaxForceImbalance)) {
    c.MaxForceImbalance = force_imbalance;
    c.i_NodeMaxForceImbalance = i;
  }

  // The window shifts down one node: the moment at i-1 becomes the older entry and node i's moment
  // the newer one. The dM/dx and slope are stored twice, under both names.
  if (node <= n) {
    c.CheckMPrev2 = m_1;
    c.CheckMPrev1 = Node_Result_Scalars.MomentCur;
    c.CheckdMdx = dmdx_1;
    c.CheckdMdxPrev = dmdx_1;
    c.CheckSlope = slope_1;
    c.CheckSlopePrev = slope_1;
    return;
  }
  // Only the closing call, with i = NumNodes + 1, reaches the verdict.
  Write_Verdict(final_flag);
}

}  // namespace tavri
