// The p-y iteration of one load case: finite-difference pass, non-number test, iteration line,
// convergence and divergence tests, p-y pass over all layers and EI update, until the largest change
// of nodal deflection is within the tolerance or the case fails.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/status.h"
#include "run/run_internal.h"
#include "soil/soil.h"

namespace tavri {

namespace {

FD_Pass_Function FD_Pass_Override = nullptr;

void Run_FD_Pass(int32_t& iteration) {
  if (FD_Pass_Override) FD_Pass_Override(iteration);
  else Solve_FD_Deflections(iteration);
}

// A case may converge only from this iteration on, however small the change of deflection: the first
// passes start from the arbitrary soil moduli of the set-up and can look settled before they are.
constexpr int32_t Last_Iteration_Without_Convergence = 5;
// A case that has not settled is tested against the pile-head deflection limit only after this
// iteration; a settled case is tested whenever it settles.
constexpr int32_t Last_Iteration_Without_Divergence_Test = 10;

// "Iteration n," then from column 17 the pile-head deflection and the largest change of deflection.
// The report copy of the last five iterations has one more blank before "Y(top)".
void Write_Iteration_Line(Output_Sink& sink, int32_t iteration, bool report_copy) {
  const Iteration_State_Type& it = Iteration_State;
  Sink_End_Line_If_Open_Row(sink);
  Sink_Put(sink, "Iteration " + fn_Int_Text(iteration) + ",");
  Sink_Pad_To_Column(sink, 16);
  Sink_Put(sink, report_copy ? " Y(top) =" : "Y(top) =");
  Sink_Put(sink, fn_Format_Exponent(Node_Arrays.YNode[1], 12, 4, sink.decimal));
  Sink_Put(sink, ", dYmax =");
  Sink_Put(sink, fn_Format_Exponent(it.dYmax, 12, 4, sink.decimal));
  Sink_Put(sink, " at node " + fn_Int_Text(it.i_dYmaxNode) + ", Delta dYmax =");
  Sink_Put(sink, fn_Format_Exponent(it.DeltadYmax, 12, 4, sink.decimal));
  Sink_End_Line(sink);
}

void Write_Last_Iterations_Heading(int32_t i_Case, int32_t limit) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Text_Line("");
  Write_Text_Line("Analysis Case " + fn_Int_Text(i_Case) + " has failed to converge within " + fn_Int_Text(limit) +
                  " iterations.");
  Write_Text_Line("");
  Write_Text_Line("The following lines are a few of the results from the last five iterations.");
  Write_Text_Line("");
}

// The EI of every node from its bending moment, at the case's axial load (lateral-load analysis only).
void Update_EI_For_Axial_Load() {
  double q = fn_Axial_Load_Table_Units();
  int32_t k = fn_Thrust_Interval(q);
  Update_Nodal_EI(k, q);
}

}  // namespace

void Set_FD_Pass_For_Test(FD_Pass_Function pass) { FD_Pass_Override = pass; }

// Reads: Run_Options (IterationsLimit, ConvergenceTolerance, MaxDeflectionLimit, i_Analysis_Type),
// Iteration_State, YNode. Writes: the iteration lines of the runtime message file, the last-five block
// of the report, Iteration_State.dYmaxMin, Node_Result_Scalars maxima (cleared per pass), EINode.
// Raises: Runtime Errors 9, 10, 28 (a non-number in an iteration or anywhere in the settled solution)
// and 37 (the case fails); any other positive status ends the run.
Case_Outcome Iterate_Load_Case(int32_t& iteration, int32_t& ei_damping_counter) {
  Run_Options_Type& opt = Run_Options;
  Iteration_State_Type& it = Iteration_State;
  const int32_t i_Case = Run_Status.i_CurrentLoadCase;
  const bool nonlinear_ei = opt.i_Analysis_Type >= i_Standard_Analysis_Code;

  if (nonlinear_ei) {
    Update_EI_For_Axial_Load();
    if (fn_Run_Stopped()) return Case_Outcome::Run_Ended;
  }
  // Set-up pass over all layers; a status it sets is caught after the first solution.
  int32_t setup_pass = 1;
  Compute_PY_All_Layers(setup_pass);

  const int32_t limit = opt.IterationsLimit;
  for (iteration = 1; iteration <= limit; ++iteration) {
    Node_Result_Scalars.MomentMax = 0.0;
    Node_Result_Scalars.StressMax = 0.0;
    Node_Result_Scalars.ShearMax = 0.0;
    Run_FD_Pass(iteration);
    if (fn_Run_Stopped()) return Case_Outcome::Run_Ended;

    // An infinite deflection (a pivot that vanished in the head system) is no more a number than NaN.
    if (!std::isfinite(Node_Arrays.YNode[1]) || !std::isfinite(it.dYmax)) {
      Report_Not_A_Number_Error(iteration);
      return Case_Outcome::Failed;
    }
    Write_Iteration_Line(Runtime_Message_File, iteration, false);
    it.dYmaxMin = iteration == 1 ? it.dYmax : std::fmin(it.dYmaxMin, it.dYmax);

    if (iteration == limit - 4) Write_Last_Iterations_Heading(i_Case, limit);
    if (iteration > limit - 5) Write_Iteration_Line(Output_Report_File, iteration, true);

    bool test_divergence = true;
    if (std::fabs(it.dYmax) <= opt.ConvergenceTolerance) {
      if (iteration <= Last_Iteration_Without_Convergence) {
        test_divergence = false;
      } else if (ei_damping_counter <= EIDampSettleCount) {
        // A settled solution is a result only when every value along the pile is a finite number: the
        // largest change of deflection passes over a node whose deflection is not a number.
        const Non_Finite_Result non_finite = fn_First_Non_Finite_Result();
        if (non_finite.i_Node != 0) {
          Report_Non_Finite_Solution_Error(iteration, non_finite);
          return Case_Outcome::Failed;
        }
        // Beyond the buckling load the iteration can settle on an unstable equilibrium: no result,
        // whatever its deflection, so this test comes before the deflection limit.
        if (fn_Thrust_Exceeds_Buckling_Load()) {
          Report_Thrust_Beyond_Buckling_Error();
          return Case_Outcome::Failed;
        }
        // A settled solution with the pile head at or beyond the deflection limit is no result the
        // engineer may use: it fails as a diverging case does, however few iterations it took.
        if (std::fabs(Node_Arrays.YNode[1]) >= opt.MaxDeflectionLimit) {
          Report_Deflection_Limit_Error();
          return Case_Outcome::Failed;
        }
        return Case_Outcome::Converged;
      }
    }
    if (test_divergence && iteration > Last_Iteration_Without_Divergence_Test &&
        std::fabs(Node_Arrays.YNode[1]) >= opt.MaxDeflectionLimit) {
      Report_Deflection_Limit_Error();
      return Case_Outcome::Failed;
    }

    // New secant soil moduli from the new deflections. The reset of non-number moduli belongs to the
    // set-up pass alone, so the pass runs under an iteration number other than 1.
    int32_t pass_number = iteration + 1;
    Compute_PY_All_Layers(pass_number);
    if (fn_Run_Stopped()) return Case_Outcome::Run_Ended;

    if (nonlinear_ei) {
      double q = fn_Axial_Load_Table_Units();
      int32_t k = fn_Thrust_Interval(q);
      Save_Previous_EI();
      Update_Nodal_EI(k, q);
      Damp_EI_Iteration(iteration, ei_damping_counter, q);
      if (fn_Run_Stopped()) return Case_Outcome::Run_Ended;
    }
  }
  // The loop counter stands one past the limit.
  Report_Iteration_Limit_Error();
  return Case_Outcome::Failed;
}

}  // namespace tavri
