// Pile-head deflection versus pile length: a converged load case is solved again on piles shortened
// by 5 percent of the starting length at a time, so that the engineer sees the length below which the
// head deflection and the largest moment and shear start to grow.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/solver.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/status.h"

namespace tavri {

namespace {

constexpr int32_t Max_Length_Trials = 20;
constexpr double Length_Step_Fraction = 0.05;

// Titles of the pile-head conditions, by condition type 1..5.
constexpr std::array<std::string_view, 5> Head_Condition_Titles = {
    "Boundary Condition Type 1, Shear and Moment", "Boundary Condition Type 2, Shear and Slope",
    "Boundary Condition Type 3, Shear and Rotational Restraint", "Boundary Condition Type 4, Deflection and Moment",
    "Boundary Condition Type 5, Deflection and Slope"};

void Write_Head_Condition(int32_t c) {
  const Load_Case_Table_Type& lc = Load_Case_Table;
  const int32_t type = lc.i_LoadType[c];
  if (type >= 1 && type <= 5) {
    Line(Head_Condition_Titles[type - 1]);
    Line("");
    Write_Head_Condition_Values(type, lc.LoadCondition1[c], lc.LoadCondition2[c]);
  }
  Line("Axial Load = " + F(lc.AxialThrust[c], 15, 0) + " " + std::string(fn_Unit_Force()));
}

void Write_Results(int32_t c) {
  const Length_Study_Results_Type& r = Length_Study_Results;
  const int32_t m = r.i_NumLengthTrials[c];
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  Line("");
  Write_Framed_Heading({std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + fn_Int_Text(c)});
  Write_Head_Condition(c);
  if (m > 0) {
    Line("");
    Line("");
    Line("    Pile       Pile Head       Maximum       Maximum");
    Line("   Length      Deflection      Moment         Shear ");
    Line(fn_Is_US() ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    Line("------------  ------------  ------------  ------------");
    for (int32_t k = 1; k <= m; ++k) {
      Write_Real_Value(fn_Is_US() ? r.TrialLength[k] / 12.0 : r.TrialLength[k], 11);
      Write_Real_Value(r.TrialHeadY[k], 14);
      Write_Real_Value(r.TrialMaxMoment[k], 14);
      Write_Real_Value(r.TrialMaxShear[k], 14);
      Write_Blank_Line();
    }
    Plot_Integer(m);
    Plot_Label("Line 11a: Num. points on Ytop vs. pile length curve for load case " + fn_Int_Text(c));
    for (int32_t k = 1; k <= m; ++k) {
      Plot_Real(r.TrialLength[k]);
      Plot_Real(r.TrialHeadY[k]);
      Plot_Real(r.TrialMaxMoment[k]);
      Plot_Real(r.TrialMaxShear[k]);
      Plot_Label(fn_Is_US() ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                         : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
    }
  } else {
    Line("");
    Line("");
    Line("No computations for top deflection vs. pile length were successful for this load case.");
    Line("");
    Line("Results of last two iterations:");
    Line("");
    Plot_Integer(0);
    Plot_Label("Line 11b: Num. points on Ytop vs. pile length curve for load case " + fn_Int_Text(c));
  }
}

}  // namespace

// Reads: Load_Case_Table (case c), Pile_Geometry, Run_Options, Unit_Labels.
// Writes: Length_Study_Results, PileLength and IncrementLength (restored at the end), the mesh and
//   node arrays of the last trial, PrintSummaryOnly (false), the report section and plot Lines 11a,
//   11b and 12, progress lines.
// Raises: Runtime Error 51 (no status) when a trial's solution is not a finite number; a status set by
//   a called routine ends the study at once.
void Compute_Ytop_vs_Pile_Length(int32_t& i_LoadCase) {
  const int32_t c = i_LoadCase;
  Load_Case_Table_Type& lc = Load_Case_Table;
  Length_Study_Results_Type& r = Length_Study_Results;
  Pile_Geometry_Type& g = Pile_Geometry;
  if (c < 1 || c > Length_Study_Cases || g.NumberPileIncrements < 1) return;
  const double l0 = g.PileLength;
  const int32_t saved_cases = lc.i_NumLoadCases;
  r.i_NumLengthTrials[c] = 0;
  Option_Flags.PrintSummaryOnly = false;
  lc.i_NumLoadCases = 20;

  Special_Run_Settings settings = Buckling_Run_Settings;
  // The trials repeat the case with its own soil movement: its profile, or the common one.
  settings.soil_movement_profile = Option_Flags.UseSoilMovementALL ? c : 0;
  for (int32_t k = 1; k <= Max_Length_Trials; ++k) {
    const double length = (1.0 - (k - 1) * Length_Step_Fraction) * l0;
    if (g.XGroundSurface + Length_Step_Fraction * l0 > length) break;
    g.PileLength = length;
    Pile_Mesh.IncrementLength = length / g.NumberPileIncrements;
    Message("Computing lateral response of pile for load case number " + fn_Int_Text(c) + ", trial length " +
            fn_Int_Text(k));
    int32_t iteration = 0, damping_counter = 0;
    const Special_Run_Outcome outcome =
        Run_Special_Pile_Solution(lc.i_LoadType[c], lc.LoadCondition1[c], lc.LoadCondition2[c], lc.AxialThrust[c],
                                  iteration, damping_counter, settings);
    if (outcome == Special_Run_Outcome::Stopped) return;
    // A failed trial ends the study; so does a shortened pile that buckles under the case's thrust.
    if (outcome == Special_Run_Outcome::Not_A_Number) Write_Trial_Not_A_Number("pile-length trial", k, iteration);
    if (outcome != Special_Run_Outcome::Converged) break;
    if (!(std::fabs(Node_Arrays.YNode[1]) <= Run_Options.MaxDeflectionLimit) ||
        !(std::fabs(Iteration_State.dYmax) < Run_Options.ConvergenceTolerance))
      continue;
    const int32_t m = ++r.i_NumLengthTrials[c];
    r.TrialLength[m] = Node_Arrays.XNode[Pile_Mesh.NumNodes];
    r.TrialHeadY[m] = Node_Arrays.YNode[1];
    Largest_Moment_And_Shear(r.TrialMaxMoment[m], r.TrialMaxShear[m]);
  }
  Write_Results(c);

  g.PileLength = l0;
  Pile_Mesh.IncrementLength = l0 / g.NumberPileIncrements;
  Option_Flags.PrintSummaryOnly = false;
  lc.i_NumLoadCases = saved_cases;
}

}  // namespace tavri
