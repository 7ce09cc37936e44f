// Pushover analysis: the pile head is pushed sideways through a series of prescribed deflections with
// the head free to rotate (pinned head, zero moment), held against rotation (fixed head, zero slope),
// or both series one after the other, all under one axial load. Every step records the head shear,
// the largest moment and shear along the pile with their depths, and the steps at which the first and
// the second plastic hinge of each series form.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "analyses/pushover_report.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"

namespace tavri {

namespace {

// Number of steps of the whole analysis and the head conditions of their slots; 0 when the fixity
// or the distribution code is not one the analysis knows.
int32_t Prepare_Step_Slots() {
  const Pushover_Controls_Type& c = Pushover_Controls;
  Load_Case_Table_Type& lc = Load_Case_Table;
  const int32_t s = std::min<int32_t>(c.i_NumPushoverSteps, Special_Analysis_Point_Capacity);
  const int32_t fixity = c.i_PushoverFixity, dist = c.i_PushoverDistribution;
  if (s < 1 || fixity < 0 || fixity > 2 || dist < 0 || dist > 2) return 0;
  const double lo = c.PushoverMinDeflection, hi = c.PushoverMaxDeflection;
  for (int32_t k = 1; k <= s; ++k) {
    double y = 0.0;
    if (dist == 0) y = k == 1 || s == 1 ? lo : lo + (hi - lo) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(s));
    else if (dist == 1) y = s == 1 ? lo : lo + (k - 1) * (hi - lo) / (s - 1);
    else y = c.PushoverUserDisplacement[k];
    if (dist != 2 && c.i_PushoverReverse == 1) y = -y;
    lc.i_LoadType[k] = fixity == 1 ? i_Head_Deflection_Slope : i_Head_Deflection_Moment;
    lc.LoadCondition1[k] = y;
    lc.LoadCondition2[k] = 0.0;
    if (fixity == 2) {
      lc.i_LoadType[s + k] = i_Head_Deflection_Slope;
      lc.LoadCondition1[s + k] = y;
      lc.LoadCondition2[s + k] = 0.0;
    }
  }
  return fixity == 2 ? 2 * s : s;
}

void Write_Step_Failure(int32_t count) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  Line("");
  Line("");
  Line("**** Runtime Error No. 248 ****");
  Line("");
  if (count < 1000) {
    Line("The limit on iterations has been reached in computing pile pushover analysis. ");
    Line("Please increase the maximum number of iterations to 1000 in the Program Options ");
    Line("and Settings and repeat the analysis.");
  } else {
    Line("The limit of 1000 iterations has been reached. Please increase the convergence");
    Line("tolerance in the Program Options and Settings and repeat the analysis.");
  }
  Line("");
  Run_Status.ErrorStatus = 248;
}

void Write_Not_A_Number(int32_t count, int32_t k) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  Line("");
  Line("**** Runtime Error No. 28 ****");
  Line("");
  Line("An error has occured during pushover analysis.");
  Line("Either top deflection or maximum change in deflection is not-a-number ");
  Line("after iteration " + fn_Int_Text(count) + " for pushover analysis.");
  Line("");
  Line("The pushover analysis step is " + fn_Int_Text(k));
  Run_Status.ErrorStatus = 228;
}

}  // namespace

// Results of converged step k of series 1 or 2: head deflection and shear, largest moment and shear
// with their depths, and the hinge marks. A hinged node within one node of the series' first hinge
// zone lengthens that zone; a hinged node farther away is the second hinge.
// Reads: the node state of the step's solution, Hinge_State, b_HingeAtNode.
// Writes: Pushover_Step_Results (step k and the series flags). Raises: nothing.
void Track_Pushover_Hinges(int32_t& k, int32_t& series) {
  Pushover_Step_Results_Type& r = Pushover_Step_Results;
  const Node_Result_Scalars_Type& res = Node_Result_Scalars;
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) {
    Compute_Node_Moment_Shear(i);
    const double m = std::fabs(res.MomentCur), v = std::fabs(res.ShearCur);
    if (i == 1) {
      r.PushoverHeadY[k] = Node_Arrays.YNode[1];
      r.PushoverHeadShear[k] = res.ShearCur;
      r.PushoverMaxMoment[k] = m;
      r.PushoverMaxShear[k] = v;
      r.PushoverDepthMaxMoment[k] = 0.0;
      r.PushoverDepthMaxShear[k] = 0.0;
    }
    if (m > r.PushoverMaxMoment[k]) {
      r.PushoverMaxMoment[k] = m;
      r.PushoverDepthMaxMoment[k] = Node_Arrays.XNode[i];
    }
    if (v > r.PushoverMaxShear[k]) {
      r.PushoverMaxShear[k] = v;
      r.PushoverDepthMaxShear[k] = Node_Arrays.XNode[i];
    }
    if (!Hinge_State.b_FirstHingeFound) continue;
    if (r.PushoverHingeText[k].Is_Blank()) r.PushoverHingeText[k].Assign("P.Hinge");
    const bool hinged = Node_Arrays.b_HingeAtNode[i];
    if (!r.b_SeriesFirstHinge[series] && hinged) {
      r.PushoverHingeText[k].Assign("PHinge1");
      r.b_SeriesFirstHinge[series] = true;
      r.i_SeriesHingeZoneStart[series] = i;
      r.i_SeriesHingeZoneEnd[series] = i;
      r.i_PushoverHingeCount[k] = 1;
      r.PushoverHingeDepth[k] = Node_Arrays.XNode[i];
    } else if (r.b_SeriesFirstHinge[series] && !r.b_SeriesSecondHinge[series] && Hinge_State.b_SecondHingeFound &&
               hinged) {
      // Nodes of the first zone stay hinged at later steps: only a node apart from the whole zone
      // (more than one node beyond either end) is a second hinge.
      if (i >= r.i_SeriesHingeZoneStart[series] - 1 && i <= r.i_SeriesHingeZoneEnd[series] + 1) {
        r.i_SeriesHingeZoneStart[series] = std::min(r.i_SeriesHingeZoneStart[series], i);
        r.i_SeriesHingeZoneEnd[series] = std::max(r.i_SeriesHingeZoneEnd[series], i);
      } else {
        r.PushoverHingeText[k].Assign("PHinge2");
        r.b_SeriesSecondHinge[series] = true;
        r.i_PushoverHingeCount[k] = 2;
        r.PushoverHingeDepth[k] = Node_Arrays.XNode[i];
      }
    }
  }
}

// Reads: Option_Flags.ComputePushover, Pushover_Controls, Run_Options.
// Writes: Load_Case_Table step slots, i_NumLoadCases (restored at a normal end), PrintSummaryOnly
//   (true), Pushover_Step_Results, plot records and report section (through the pushover writers),
//   progress lines.
// Raises: Runtime Error 248 (status 248) when a step diverges or reaches the iteration limit, Runtime
//   Error 28 (status 228) on a non-number, Runtime Error 37 (status 237) when a step lies beyond the
//   buckling load of the pile.
void Compute_Pushover() {
  if (!Option_Flags.ComputePushover) return;
  const Pushover_Controls_Type& c = Pushover_Controls;
  Load_Case_Table_Type& lc = Load_Case_Table;
  Pushover_Step_Results_Type& r = Pushover_Step_Results;
  Option_Flags.PrintSummaryOnly = true;
  const int32_t saved_cases = lc.i_NumLoadCases;
  const int32_t steps = Prepare_Step_Slots();
  const int32_t s = c.i_PushoverFixity == 2 ? steps / 2 : steps;
  lc.i_NumLoadCases = steps;

  // Planned counts for the front end, then the counts of converged steps.
  r.NumPushoverStepsPinned = c.i_PushoverFixity == 0 || c.i_PushoverFixity == 2 ? s : 0;
  r.NumPushoverStepsFixed = c.i_PushoverFixity == 1 || c.i_PushoverFixity == 2 ? s : 0;
  Write_Pushover_Plot_Counts();
  r.NumPushoverStepsPinned = 0;
  r.NumPushoverStepsFixed = 0;
  r.b_SeriesFirstHinge.Fill(false);
  r.b_SeriesSecondHinge.Fill(false);
  r.i_SeriesHingeZoneStart.Fill(0);
  r.i_SeriesHingeZoneEnd.Fill(0);

  int32_t iteration = 0, damping_counter = 0;
  for (int32_t k = 1; k <= steps; ++k) {
    int32_t series = k <= s ? 1 : 2;
    r.PushoverHingeText[k].Assign("");
    r.i_PushoverHingeCount[k] = 0;
    r.PushoverHingeDepth[k] = 0.0;
    Message("Computing pile response for pushover case " + fn_Int_Text(k));
    const Special_Run_Outcome outcome = Run_Special_Pile_Solution(lc.i_LoadType[k], lc.LoadCondition1[k], lc.LoadCondition2[k],
                                                                  c.PushoverAxialThrust, iteration, damping_counter,
                                                                  Pushover_Run_Settings);
    switch (outcome) {
      case Special_Run_Outcome::Converged: {
        if (lc.i_LoadType[k] == i_Head_Deflection_Moment) r.NumPushoverStepsPinned += 1;
        else r.NumPushoverStepsFixed += 1;
        int32_t step = k;
        Track_Pushover_Hinges(step, series);
        Write_Pushover_Plot_Profile(step);
        break;
      }
      case Special_Run_Outcome::Diverged:
      case Special_Run_Outcome::Iteration_Limit: Write_Step_Failure(iteration); return;
      case Special_Run_Outcome::Not_A_Number: Write_Not_A_Number(iteration, k); return;
      case Special_Run_Outcome::Unstable:
        // The pushover thrust exceeds the buckling load of the pile at this step.
        Write_Thrust_Beyond_Buckling_Block();
        Line("The pushover analysis step is " + fn_Int_Text(k));
        Line("");
        Set_Error_Status("RUN00037", 237);
        return;
      case Special_Run_Outcome::Stopped: return;
    }
  }
  Write_Pushover_Results();
  lc.i_NumLoadCases = saved_cases;
}

}  // namespace tavri
