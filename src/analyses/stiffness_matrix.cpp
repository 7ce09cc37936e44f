// Lateral pile-head stiffness matrix: K[2,2], K[3,2] (shear and moment per unit head deflection, with
// the head held against rotation) and K[2,3], K[3,3] (shear and moment per unit head rotation, with
// the head held against deflection), each for a series of displacement levels.
//
// The first series raises the head shear (or deflection) with zero head slope, the second the head
// moment (or rotation) with zero head deflection; the stiffness terms are the head reactions divided
// by the head deflection or rotation of the same run.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/solver.h"
#include "engine/state/case_results.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"

namespace tavri {

namespace {

// Step k of N from vmax: logarithmic (the first step vmax/N, the last vmax) or arithmetic.
double Step_Value(int32_t k, int32_t n, double vmax, int32_t distribution) {
  if (distribution == 1) return k * vmax / n;
  const double s1 = vmax / n;
  if (k == 1 || n == 1) return s1;
  return s1 + (vmax - s1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(n));
}

// Head conditions of runs 1..2N; false when the method or distribution code is not known (no runs).
bool Prepare_Run_Slots(int32_t n) {
  Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  Load_Case_Table_Type& lc = Load_Case_Table;
  const int32_t dist = c.i_KmatrixDistribution;
  if (dist != 0 && dist != 1) return false;
  const int32_t method = c.i_KmatrixMethod;
  if (method == 0) {
    // A load case without shear or moment still gives a stiffness: 10 lbs and 1 in-lb.
    if (std::fabs(c.KmatrixRefCondition1) < 1e-7) c.KmatrixRefCondition1 = fn_Is_US() ? 10.0 : 0.0444822;
    if (std::fabs(c.KmatrixRefCondition2) < 1e-7) c.KmatrixRefCondition2 = fn_Is_US() ? 1.0 : 0.0001129848;
    for (int32_t k = 1; k <= n; ++k) {
      lc.i_LoadType[k] = i_Head_Shear_Slope;
      lc.LoadCondition1[k] = Step_Value(k, n, c.KmatrixRefCondition1, dist);
      lc.LoadCondition2[k] = 0.0;
      lc.i_LoadType[n + k] = i_Head_Deflection_Moment;
      lc.LoadCondition1[n + k] = 0.0;
      lc.LoadCondition2[n + k] = Step_Value(k, n, c.KmatrixRefCondition2, dist);
    }
  } else if (method == 1 || method == 2) {
    const double ymax = method == 1 ? Case_Summary.SumHeadY[1] : c.KmatrixMaxDisplacement;
    const double smax = method == 1 ? Case_Summary.SumHeadSlope[1] : c.KmatrixMaxRotation;
    for (int32_t k = 1; k <= n; ++k) {
      lc.i_LoadType[k] = i_Head_Deflection_Slope;
      lc.LoadCondition1[k] = Step_Value(k, n, ymax, dist);
      lc.LoadCondition2[k] = 0.0;
      lc.i_LoadType[n + k] = i_Head_Deflection_Slope;
      lc.LoadCondition1[n + k] = 0.0;
      lc.LoadCondition2[n + k] = Step_Value(k, n, smax, dist);
    }
  } else {
    return false;
  }
  for (int32_t j = 1; j <= 2 * n; ++j) lc.AxialThrust[j] = c.KmatrixRefAxialThrust;
  return true;
}

void Write_Run_Failure(int32_t j, int32_t count) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  Line("");
  Line("");
  Line("A computational error occurred when computing the pile-head stiffness matrix");
  Line("");
  Line("Loading step = " + fn_Int_Text(j));
  Line("Iteration Count = " + fn_Int_Text(count));
  Line("");
}

// Signed head deflection, then the magnitudes of rotation, shear and moment and the two stiffnesses.
void Write_Row(int32_t j, double k_shear, double k_moment) {
  const Head_Response_By_Case_Type& h = Head_Response_By_Case;
  Write_Real_Value(h.HeadYByCase[j], 13);
  Write_Real_Value(std::fabs(h.HeadSlopeByCase[j]), 13);
  Write_Real_Value(std::fabs(h.HeadShearByCase[j]), 13);
  Write_Real_Value(std::fabs(h.HeadMomentByCase[j]), 13);
  Write_Real_Value(k_shear, 13);
  Write_Real_Value(k_moment, 13);
  Write_Blank_Line();
}

// |reaction / displacement|; a run without displacement (failed or never made) has no stiffness.
double Ratio(double reaction, double displacement) {
  return displacement != 0.0 ? std::fabs(reaction / displacement) : 0.0;
}

}  // namespace

// Reads: Option_Flags.ComputeKmatrix, Stiffness_Matrix_Controls, Case_Summary (method 1),
//   Run_Options.
// Writes: PrintSummaryOnly (true), Load_Case_Table slots 1..2N, i_NumLoadCases (restored),
//   Run_Status.i_CurrentStiffnessCase, Head_Response_By_Case slots 1..2N, KmatrixRefCondition1/2
//   (method 0 without loads), progress lines, failure texts in the report.
// Raises: Runtime Error 45 (status 245) at the iteration limit, Runtime Error 28 (status 228) on a
//   non-number; divergence ends the series without a status, and so does a run beyond the buckling
//   load (the block of Runtime Error 37 without its status).
void Run_Pile_Head_Stiffness_Cases() {
  if (!Option_Flags.ComputeKmatrix) return;
  Load_Case_Table_Type& lc = Load_Case_Table;
  Head_Response_By_Case_Type& h = Head_Response_By_Case;
  const int32_t n = Stiffness_Matrix_Controls.i_NumKmatrixPoints;
  Option_Flags.PrintSummaryOnly = true;
  const int32_t saved_cases = lc.i_NumLoadCases;
  if (n < 1) return;
  lc.i_NumLoadCases = 2 * n;

  // The runs' head responses replace the load cases' in these slots; a run that is not made keeps 0.
  h.HeadYByCase.Fill(1, 2 * n, 0.0);
  h.HeadSlopeByCase.Fill(1, 2 * n, 0.0);
  h.HeadMomentByCase.Fill(1, 2 * n, 0.0);
  h.HeadShearByCase.Fill(1, 2 * n, 0.0);
  if (!Prepare_Run_Slots(n)) {
    lc.i_NumLoadCases = saved_cases;
    return;
  }

  int32_t iteration = 0, damping_counter = 0;
  for (int32_t j = 1; j <= 2 * n; ++j) {
    Run_Status.i_CurrentStiffnessCase = j;
    Message("Computing pile response for pile-head stiffness matrix case " + fn_Int_Text(j));
    const Special_Run_Outcome outcome =
        Run_Special_Pile_Solution(lc.i_LoadType[j], lc.LoadCondition1[j], lc.LoadCondition2[j], lc.AxialThrust[j],
                                  iteration, damping_counter, Stiffness_Run_Settings);
    switch (outcome) {
      case Special_Run_Outcome::Converged:
        Compute_Node_Moment_Shear(1);
        h.HeadYByCase[j] = Node_Arrays.YNode[1];
        h.HeadSlopeByCase[j] = Node_Result_Scalars.ComputedHeadSlope;
        h.HeadMomentByCase[j] = Node_Result_Scalars.MomentCur;
        h.HeadShearByCase[j] = Node_Result_Scalars.ShearCur;
        break;
      case Special_Run_Outcome::Diverged:
      case Special_Run_Outcome::Iteration_Limit:
        Write_Run_Failure(j, iteration);
        if (iteration >= Run_Options.IterationsLimit) {
          Line("The analysis has reached the iterations limit. Please increase the maximum iterations allowed and "
               "repeat the analysis.");
          Set_Error_Status("RUN00045", 245);
          return;
        }
        Line("Shear Force = " + F(lc.LoadCondition1[j], 15, 2));
        Line("Moment      = " + F(lc.LoadCondition2[j], 15, 2));
        Line("");
        lc.i_NumLoadCases = saved_cases;
        return;
      case Special_Run_Outcome::Unstable:
        // The reference thrust exceeds the buckling load under this run's head condition: no
        // stiffness can be taken from it; the series ends as after a diverged run.
        Write_Thrust_Beyond_Buckling_Block();
        Line("Loading step = " + fn_Int_Text(j));
        Line("");
        lc.i_NumLoadCases = saved_cases;
        return;
      case Special_Run_Outcome::Not_A_Number:
        Sink_End_Line_If_Open_Row(Output_Report_File);
        Line("**** Runtime Error No. 28 ****");
        Line("");
        Line("An error has occured in computing pile-head stiffness matrix.");
        Line("Either top deflection or the maximum change in deflection is not-a-number ");
        Line("after iteration " + fn_Int_Text(iteration) + " in the pile-head stiffness computations.");
        Run_Status.ErrorStatus = 228;
        return;
      case Special_Run_Outcome::Stopped:
        return;
    }
  }
  lc.i_NumLoadCases = saved_cases;
}

// Reads: Head_Response_By_Case slots 1..2N, Stiffness_Matrix_Controls, Run_Options.IUNITS.
// Writes: Stiffness_Matrix_Results, the report section of the stiffness matrix, plot Lines 14 and 15.
// Raises: nothing.
void Compute_Pile_Head_Stiffness_Matrix() {
  const Stiffness_Matrix_Controls_Type& c = Stiffness_Matrix_Controls;
  const Head_Response_By_Case_Type& h = Head_Response_By_Case;
  Stiffness_Matrix_Results_Type& r = Stiffness_Matrix_Results;
  const int32_t n = std::min<int32_t>(c.i_NumKmatrixPoints, Special_Analysis_Point_Capacity);
  for (int32_t k = 1; k <= n; ++k) {
    r.K22[k] = Ratio(h.HeadShearByCase[k], h.HeadYByCase[k]);
    r.K32[k] = Ratio(h.HeadMomentByCase[k], h.HeadYByCase[k]);
  }
  for (int32_t j = n + 1; j <= 2 * n; ++j) {
    r.K23[j] = Ratio(h.HeadShearByCase[j], h.HeadSlopeByCase[j]);
    r.K33[j] = Ratio(h.HeadMomentByCase[j], h.HeadSlopeByCase[j]);
  }

  Plot_Integer(std::max(n, 0));
  Plot_Label("Line 14: Number of stiffness matrix K-values computed");
  for (int32_t k = 1; k <= n; ++k) {
    for (double v : {std::fabs(h.HeadShearByCase[k]), std::fabs(h.HeadMomentByCase[n + k]), r.K22[k], r.K23[n + k],
                     r.K32[k], r.K33[n + k], std::fabs(h.HeadYByCase[k]), std::fabs(h.HeadSlopeByCase[n + k])})
      Plot_Real(v);
    Plot_Label("Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  }

  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  Line("");
  Write_Framed_Heading({std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values",
                        std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head"});
  const int32_t method = c.i_KmatrixMethod;
  const auto type5_lines = [] {
    Line("");
    Line("");
    Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
    Line("and rotation (Type 5) pile-head condition. ");
  };
  if (method == 0) {
    Line(Option_Flags.UseLRFD ? "Computations are based on the pile-head loads defined in LRFD Load Combination 1"
                              : "Computations are based on the pile-head loads defined in Load Case 1");
    Line("");
    Line("");
    Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
    Line("shear force and rotation (Type 2) pile-head condition. ");
  } else if (method == 1) {
    Line("Computations are based on the maximum displacements computed in Load Case 1");
    type5_lines();
  } else if (method == 2) {
    Line("Computations are based on input pile-head deflection and rotation values.");
    type5_lines();
  }
  Line("");
  Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  Line("");
  Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
  Line(fn_Is_US() ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
               : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  const std::string table_rule = "  -----------  -----------  -----------  -----------  -----------  -----------";
  Line(table_rule);
  for (int32_t k = 1; k <= n; ++k) Write_Row(k, r.K22[k], r.K32[k]);

  if (method >= 0 && method <= 2) {
    Line("");
    Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    Line(method == 0 ? "and moment (Type 4) pile-head condition. " : "and rotation (Type 5) pile-head condition. ");
  }
  Line("");
  Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  Line("");
  Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
  if (fn_Is_US()) {
    Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
    Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
  } else {
    Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  }
  Line(table_rule);
  for (int32_t j = n + 1; j <= 2 * n; ++j) Write_Row(j, r.K23[j], r.K33[j]);
  Line("");
}

}  // namespace tavri
