// Pile buckling analysis: the pile-head shear and a second head condition stay fixed while the axial
// compression rises in equal steps; the nonlinear pile is solved at every step.
//
// Near the buckling load the head deflection grows without bound. With X = y - y(1) and
// Z = X / (P - P(1)), the hyperbola P - P(1) = X / (b + a X) is a straight line Z = a X + b; its
// least-squares slope a gives the asymptote P(1) + 1/a as the estimated buckling capacity, which is
// then limited by the structural axial capacity and by the largest thrust actually solved.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"

namespace tavri {

namespace {

// Runtime Error 47: no buckling trial found a solution.
constexpr std::array<std::string_view, 10> No_Buckling_Solution_Lines = {
    "",
    "",
    "**** Runtime Error No. 47 ****",
    "",
    "Problem: No computations for pile buckling were successful.",
    "         This may be due to either no pile-head loading being specified or ",
    "         by specifying pile-head loading that is too high to obtain ",
    "         a solution.",
    "Solution: Please revise the input data for control of pile buckling analyses.",
    ""};

// Warning number of a buckling analysis that ends without an estimate of the buckling capacity.
constexpr int32_t No_Capacity_Estimate_Warning = 357;

// The trial that ended the series before its last load, and why (trial 0 when no trial ended it).
struct Series_End {
  int32_t trial = 0;
  double thrust = 0.0;
  Special_Run_Outcome reason = Special_Run_Outcome::Converged;
};

void Capacity_Warning(std::string_view which) {
  Line("");
  Line("");
  Line("");
  Line("WARNING:  The " + std::string(which) + " compression loading specified for the pile buckling ");
  Line("          analysis exceeds the structural capacity of the pile. The " + std::string(which) + " ");
  Line("          compression loading has been reduced to the axial compression ");
  Line("          capacity of the pile.");
  Line("");
  Add_Warning(-356);
}

// Computed sections (types below 11) have a structural axial capacity that bounds the loads.
bool Section_1_Computed() { return Section_Records[1].SectionType < static_cast<int32_t>(Section_Type_Code::ElasticPile); }

void Limit_Loads_To_Capacity() {
  if (!Section_1_Computed()) return;
  Buckling_Controls_Type& b = Buckling_Controls;
  const double capacity = Section_Records[1].NomAxialCompCapacity;
  if (b.BucklingMinLoad > capacity) {
    Capacity_Warning("minimum");
    b.BucklingMinLoad = capacity;
    b.BucklingMaxLoad = capacity;
  }
  if (b.BucklingMaxLoad > capacity) {
    Capacity_Warning("maximum");
    b.BucklingMaxLoad = capacity;
  }
}

double Second_Head_Value() {
  const Buckling_Controls_Type& b = Buckling_Controls;
  switch (b.i_BucklingFixity) {
    case 1: return b.BucklingSlope;
    case 2: return b.BucklingRotStiffness;
    default: return b.BucklingMoment;
  }
}

// The trials; false when a called routine stopped the run. `end` receives the trial that ended the
// series, if one did.
bool Run_Trials(Series_End& end) {
  const Buckling_Controls_Type& b = Buckling_Controls;
  Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  Load_Case_Table_Type& lc = Load_Case_Table;
  const int32_t n = std::min<int32_t>(b.i_NumBucklingLoads, Special_Analysis_Point_Capacity);
  const int32_t head_type = b.i_BucklingFixity + 1;
  const double second = Second_Head_Value();
  r.i_NumBucklingTrials = 0;
  r.i_FirstUnstableTrial = 0;
  r.FirstUnstableThrust = 0.0;
  end = Series_End{};
  for (int32_t t = 1; t <= n; ++t) {
    // One trial has no step: it runs at the minimum load.
    const double p = n > 1 ? b.BucklingMinLoad + (t - 1) * (b.BucklingMaxLoad - b.BucklingMinLoad) / (n - 1)
                           : b.BucklingMinLoad;
    lc.LoadCondition1[t] = b.BucklingShear;
    lc.LoadCondition2[t] = second;
    Message("Computing lateral response of pile buckling trial " + fn_Int_Text(t));
    int32_t iteration = 0, damping_counter = 0;
    const Special_Run_Outcome outcome = Run_Special_Pile_Solution(head_type, b.BucklingShear, second, p, iteration,
                                                                  damping_counter, Buckling_Run_Settings);
    if (outcome == Special_Run_Outcome::Stopped) return false;
    if (outcome != Special_Run_Outcome::Converged) {
      // A trial without a solution ends the series: beyond the buckling load every higher thrust is
      // too, and a diverging or unsettled solution would not settle at a higher thrust either.
      end = {t, p, outcome};
      if (outcome == Special_Run_Outcome::Not_A_Number) Write_Trial_Not_A_Number("pile buckling trial", t, iteration);
      if (outcome == Special_Run_Outcome::Unstable) {
        r.i_FirstUnstableTrial = t;
        r.FirstUnstableThrust = p;
      }
      break;
    }
    if (!(std::fabs(Node_Arrays.YNode[1]) <= Run_Options.MaxDeflectionLimit) ||
        !(std::fabs(Iteration_State.dYmax) < Run_Options.ConvergenceTolerance))
      continue;
    const int32_t m = ++r.i_NumBucklingTrials;
    r.BucklingThrust[m] = p;
    r.BucklingHeadY[m] = Node_Arrays.YNode[1];
    Largest_Moment_And_Shear(r.BucklingMaxMoment[m], r.BucklingMaxShear[m]);
  }
  return true;
}

// Titles of the pile-head conditions of the trials, by BucklingFixity 0..2.
constexpr std::array<std::string_view, 3> Head_Condition_Titles = {
    "Pile-head Condition 0, Shear Force and Moment", "Pile-head Condition 1, Shear Force and Pile-head Slope",
    "Pile-head Condition 2, Shear Force and Rotational Restraint"};

void Write_Head_Condition() {
  const int32_t fixity = Buckling_Controls.i_BucklingFixity;
  if (fixity < 0 || fixity > 2) return;
  Line(Head_Condition_Titles[fixity]);
  Line("");
  Write_Head_Condition_Values(fixity + 1, Buckling_Controls.BucklingShear, Second_Head_Value());
}

void Write_Trial_Table(int32_t m) {
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  Line("");
  Line("");
  Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
  Line(fn_Is_US() ? "   Number           lbs          inches         in-lbs           lbs    "
               : "   Number           kN           meters          kN-m            kN     ");
  Line("------------   ------------   ------------   ------------   ------------");
  for (int32_t k = 1; k <= m; ++k) {
    int32_t width = 8;
    Write_Integer_Value(k, width);
    Write_Blanks(7);
    Write_Real_Value(r.BucklingThrust[k], 12);
    Write_Blanks(3);
    Write_Real_Value(r.BucklingHeadY[k], 12);
    Write_Blanks(3);
    Write_Real_Value(r.BucklingMaxMoment[k], 12);
    Write_Blanks(3);
    Write_Real_Value(r.BucklingMaxShear[k], 12);
    Write_Blank_Line();
  }
}

// The trial that ended the series, its thrust and why, when a trial ended it.
void Write_Series_End(const Series_End& end) {
  if (end.trial == 0) return;
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Line("");
  const std::string trial = fn_Int_Text(end.trial);
  if (end.reason == Special_Run_Outcome::Unstable) {
    Write_Labelled_Value("The pile is unstable in trial " + trial + ": an axial thrust of ", end.thrust, fn_Unit_Force());
    Line("exceeds the buckling load of the pile under this pile-head loading. The trials stopped there.");
    return;
  }
  Write_Labelled_Value("The trials stopped at trial " + trial + ", which has no solution: under an axial thrust of ",
                       end.thrust, fn_Unit_Force());
  switch (end.reason) {
    case Special_Run_Outcome::Diverged:
      Line("the pile-head deflection reached the limiting deflection of " +
           std::string(fn_Trim(fn_Format_Real_Value(Run_Options.MaxDeflectionLimit, 12, Output_Report_File.decimal))) +
           " " + std::string(fn_Unit_Length()) + " before the solution converged.");
      break;
    case Special_Run_Outcome::Iteration_Limit:
      Line("the solution did not converge within the limit of " + fn_Int_Text(Run_Options.IterationsLimit) +
           " iterations.");
      break;
    default: Line("the solution gave a pile-head deflection that is not a number."); break;
  }
}

// Warning 357: the results give no estimate of the buckling capacity.
void No_Capacity_Estimate_Warning_Lines() {
  Line("");
  Line("WARNING:  No pile buckling capacity is estimated from the trials of the pile ");
  Line("          buckling analysis. Revise the range of compression loading or the ");
  Line("          number of trials of the buckling analysis.");
  Line("");
  Add_Warning(-No_Capacity_Estimate_Warning);
}

// Least-squares line Z = a X + b through the first m_fit trials; a, b and R^2 into the results.
void Fit_Hyperbola(int32_t m_fit) {
  Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  const auto& y = r.BucklingHeadY;
  const auto& p = r.BucklingThrust;
  const int32_t n = m_fit - 1;
  double x_mean = 0.0, z_mean = 0.0;
  for (int32_t k = 1; k <= n; ++k) {
    const double x = y[k + 1] - y[1];
    x_mean += x;
    z_mean += x / (p[k + 1] - p[1]);
  }
  x_mean /= n;
  z_mean /= n;
  double sxz = 0.0, sxx = 0.0, szz = 0.0;
  for (int32_t k = 1; k <= n; ++k) {
    const double x = y[k + 1] - y[1];
    const double z = x / (p[k + 1] - p[1]);
    sxz += (x - x_mean) * (z - z_mean);
    sxx += (x - x_mean) * (x - x_mean);
    szz += (z - z_mean) * (z - z_mean);
  }
  double a = sxz / sxx;
  double b = z_mean - a * x_mean;
  if (std::isnan(a)) {
    a = 0.0;
    r.BucklingCapacity = 0.0;
  } else {
    r.BucklingCapacity = 1.0 / a + p[1];
  }
  if (std::isnan(b)) b = 1.0;
  double r2 = (sxz * sxz) / (sxx * szz);
  if (std::isnan(r2)) r2 = 0.0;
  r.BucklingFitSlope = a;
  r.BucklingFitIntercept = b;
  r.BucklingFitRSquared = r2;
}

void Write_Notes() {
  for (const char* text :
       {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
        "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
        "conditions. It is recommended that all analyses of pile buckling be performed ",
        "using the maximum pile-head loads expected for the structure in order to compute",
        "the most conservative estimate of pile buckling capacity.", "",
        "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
        "usually over-estimates the pile buckling capacity for nonlinear piles because ",
        "buckling capacity may be controlled by the development of a plastic hinge in ",
        "the pile. Please check the magnitude of maximum moment developed in the pile ",
        "and compare the value to the plastic moment capacity for the pile. If the ",
        "values are close, report the buckling capacity as the last computed value of ",
        "axial thrust for which a solution was reported. ", ""})
    Line(text);
}

// Heading of the results, the compression load range and the pile-head condition of the trials.
void Write_Results_Heading() {
  const Buckling_Controls_Type& b = Buckling_Controls;
  Write_Section_Heading("Results of Pile Buckling Analysis");
  Write_Labelled_Value("Minimum Compression Loading for Pile Buckling Analysis = ", b.BucklingMinLoad, fn_Unit_Force());
  Line("");
  Write_Labelled_Value("Maximum Compression Loading for Pile Buckling Analysis = ", b.BucklingMaxLoad, fn_Unit_Force());
  Line("");
  Write_Head_Condition();
}

// No trial was solved: Runtime Error 47, with an empty buckling record for the plot.
void Raise_No_Buckling_Solution(const Series_End& end) {
  Write_Series_End(end);
  for (std::string_view text : No_Buckling_Solution_Lines) Line(text);
  Plot_Integer(0);
  Plot_Real(0.0);
  Plot_Real(0.0);
  Plot_Label("Line 18: Number of buckling points computed, Vtop, Mtop");
  Run_Status.ErrorStatus = 247;
}

// The largest moment of the m trials as a percentage of the plastic moment of section 1. The moment
// of largest magnitude, whatever its sign, measures how close the pile came to a hinge.
void Write_Moment_Ratio(int32_t m) {
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  double m_ref = 0.0;
  for (int32_t k = 1; k <= m; ++k)
    if (std::fabs(r.BucklingMaxMoment[k]) > std::fabs(m_ref)) m_ref = r.BucklingMaxMoment[k];
  const double ratio = std::fabs(100.0 * m_ref / Section_EI_Tables.NominalMomentCapacity(1, 1));
  Line("");
  Line("Maximum moment is " + F(ratio, 6, 2) + "% of the plastic moment capacity of pile section 1");
  Line("");
}

// Number of leading trials that belong to the hyperbola: trials beyond the first change of sign of
// the head deflection do not.
[[nodiscard]] int32_t fn_Trials_On_Hyperbola(int32_t m) {
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  for (int32_t k = 2; k <= m; ++k)
    if (r.BucklingHeadY[k] * r.BucklingHeadY[1] <= 0.0) return k - 1;
  return m;
}

// The fitted curve and its capacity estimate, when it has an asymptote above the trials.
void Write_Fitted_Capacity(bool asymptote, double p_last) {
  Line("");
  Line("");
  Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))");
  Line("");
  if (asymptote) {
    Write_Labelled_Value("Pile buckling capacity estimated from hyperbolic curve = ",
                         Buckling_Trial_Results.BucklingCapacity, fn_Unit_Force());
  } else {
    Line("The hyperbolic curve has no asymptote above the trials (its slope a is not positive),");
    Line("so it gives no estimate of the buckling capacity.");
  }
  Write_Value_Line("Maximum axial thrust from analysis", p_last, fn_Unit_Force());
}

// The capacity: the largest thrust solved, p_last, when the trials stopped short of the maximum load;
// else the fitted asymptote, at most the maximum load (no more than the structural capacity after
// Limit_Loads_To_Capacity). The limit that governs is noted.
void Bound_Capacity(bool asymptote, double p_last) {
  Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  const double max_load = Buckling_Controls.BucklingMaxLoad;
  const double fitted = asymptote ? r.BucklingCapacity : std::numeric_limits<double>::infinity();
  r.BucklingCapacity = max_load > p_last ? p_last : std::min(max_load, fitted);
  if (r.BucklingCapacity == max_load) {
    Line("");
    Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
    Line("pile.");
    Line("");
  }
  if (r.BucklingCapacity == p_last) {
    Line("");
    Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    Line("buckling analysis.");
    Line("");
  }
}

void Write_Fit_Parameters() {
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  Write_Value_Line("Fitting parameter a (slope)", r.BucklingFitSlope, fn_Unit_Force());
  Write_Value_Line("Fitting parameter b (intercept)", r.BucklingFitIntercept, fn_Unit_Force());
  Write_Value_Line("Lateral pile deflection at minimum axial thrust, y(1)", r.BucklingHeadY[1], fn_Unit_Length());
  Write_Value_Line("R-squared for fitted curve", r.BucklingFitRSquared);
}

// Capacity from the hyperbola through the first m_fit trials (three or more); false when the hyperbola
// gives no estimate.
bool Estimate_Capacity_From_Hyperbola(int32_t m_fit) {
  const double p_last = Buckling_Trial_Results.BucklingThrust[m_fit];
  Fit_Hyperbola(m_fit);
  // A slope a that is not positive means the trials show no approach to buckling: the hyperbola has
  // no asymptote above them (1/a + P(1) would lie below the thrusts solved, even below zero), and
  // the capacity is bounded by the trials alone.
  const bool asymptote = Buckling_Trial_Results.BucklingFitSlope > 0.0;
  Write_Fitted_Capacity(asymptote, p_last);
  Bound_Capacity(asymptote, p_last);
  Write_Fit_Parameters();
  return asymptote;
}

// Fewer than three trials on the hyperbola. A line through fewer than three points has no meaning
// (two points fix it exactly, one not at all): no capacity is estimated. The record keeps the largest
// thrust solved as the capacity, a bound the trials do establish.
void Report_No_Capacity_Estimate(int32_t m_fit) {
  Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  const double p_last = r.BucklingThrust[m_fit];
  r.BucklingFitSlope = 0.0;
  r.BucklingFitIntercept = 0.0;
  r.BucklingFitRSquared = 0.0;
  r.BucklingCapacity = p_last;
  Line("");
  Line("");
  Line("No buckling capacity is estimated: a hyperbolic fit needs at least three trials with a");
  Line("stable solution and the pile-head deflection on the side of the first trial, and " + fn_Int_Text(m_fit) +
       (m_fit == 1 ? " trial" : " trials") + " met this.");
  Line("");
  Write_Value_Line("Maximum axial thrust from analysis", p_last, fn_Unit_Force());
}

// Plot Line 17a (count, capacity and fit) and a Line 18 record per trial on the hyperbola.
void Plot_Buckling_Curve(int32_t m_fit) {
  const Buckling_Trial_Results_Type& r = Buckling_Trial_Results;
  Plot_Integer(m_fit);
  Plot_Real(r.BucklingCapacity);
  Plot_Real(r.BucklingFitSlope);
  Plot_Real(r.BucklingFitIntercept);
  Plot_Label(fn_Is_US() ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                        : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  for (int32_t k = 1; k <= m_fit; ++k) {
    Plot_Real(r.BucklingThrust[k]);
    Plot_Real(r.BucklingHeadY[k]);
    Plot_Real(r.BucklingMaxMoment[k]);
    Plot_Real(r.BucklingMaxShear[k]);
    Plot_Label(fn_Is_US() ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                          : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
  }
}

}  // namespace

// Reads: Option_Flags.ComputePileBuckling, Buckling_Controls, Section_Records(1) (type, axial
//   capacity), Section_EI_Tables.NominalMomentCapacity(1, 1), Run_Options, Unit_Labels.
// Writes: Buckling_Trial_Results, BucklingMinLoad / BucklingMaxLoad (lowered to the capacity),
//   Load_Case_Table slots 1..n, PrintSummaryOnly (false), the report section "Results of Pile
//   Buckling Analysis", plot Lines 17a and 18, progress lines.
// Raises: Warning 356 (loads above the structural capacity); Warning 357 when no capacity is
//   estimated (fewer than three trials on the hyperbola, or a hyperbola without an asymptote above
//   them); Runtime Error 51 (no status) when a trial's solution is not a finite number; Runtime
//   Error 47 (status 247) when no trial was solved.
void Compute_Pile_Buckling() {
  if (!Option_Flags.ComputePileBuckling) return;
  Load_Case_Table_Type& lc = Load_Case_Table;
  const int32_t saved_cases = lc.i_NumLoadCases;
  Option_Flags.PrintSummaryOnly = false;
  lc.i_NumLoadCases = 20;
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Limit_Loads_To_Capacity();
  Series_End end;
  if (!Run_Trials(end)) return;

  Write_Results_Heading();
  const int32_t m = Buckling_Trial_Results.i_NumBucklingTrials;
  if (m == 0) {
    Raise_No_Buckling_Solution(end);
    lc.i_NumLoadCases = saved_cases;
    return;
  }
  Write_Trial_Table(m);
  Write_Series_End(end);
  if (Section_1_Computed()) Write_Moment_Ratio(m);

  const int32_t m_fit = fn_Trials_On_Hyperbola(m);
  bool estimated = false;
  if (m_fit > 2) estimated = Estimate_Capacity_From_Hyperbola(m_fit);
  else Report_No_Capacity_Estimate(m_fit);
  if (!estimated) No_Capacity_Estimate_Warning_Lines();
  Line("");
  Write_Notes();
  Plot_Buckling_Curve(m_fit);

  Option_Flags.PrintSummaryOnly = false;
  lc.i_NumLoadCases = saved_cases;
}

}  // namespace tavri
