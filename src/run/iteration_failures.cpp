// Reports of a load case whose p-y iteration failed: the pile-head deflection reached the deflection
// limit (Runtime Error 9), a deflection or its change is not a number or the settled solution holds a
// value that is not a finite number (Runtime Error 28), or the iteration limit was reached (Runtime
// Error 10, with an analysis of the convergence performance and recommendations for the iteration
// limit and the convergence tolerance); and the report of a solution refused because the axial thrust
// exceeds the buckling load of the pile (Runtime Error 37).
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/status.h"
#include "run/run_internal.h"

namespace tavri {

namespace {

// Real values of these reports: exponent form, 12 columns, 4 digits after the point.
std::string E12(const Output_Sink& sink, double x) { return fn_Format_Exponent(x, 12, 4, sink.decimal); }
std::string Report_E12(double x) { return E12(Output_Report_File, x); }

void Report_Lines(std::initializer_list<std::string_view> lines) {
  Sink_End_Line_If_Open_Row(Output_Report_File);
  for (std::string_view line : lines) Write_Text_Line(line);
}

std::string Length_Unit() { return std::string(Unit_Labels.UnitLength.Trimmed()); }

// Upper limit of a sensible convergence tolerance: 0.0001 inches, or the same length in metres.
constexpr double Tolerance_Limit_USCS = 0.0001;
constexpr double Tolerance_Limit_SI = 2.54E-6;
constexpr int64_t Iterations_Threshold = 1000;

// Advice to raise a tolerance set below the sensible limit when the last change was below it too.
void Write_Tolerance_Advice(bool si, double dymax) {
  Report_Lines({"The current value for convergence tolerance is less than the recommended upper limit of ",
                si ? "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "
                   : "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "});
  Write_Text_Line("greater than " + Report_E12(dymax) + " " + Length_Unit() + ".");
  Write_Text_Line("");
}

// Recommendations from a computed estimate M of the iterations a solution would need.
void Write_Recommendations(int64_t m) {
  const Run_Options_Type& opt = Run_Options;
  const double dymax = Iteration_State.dYmax;
  const double tol = opt.ConvergenceTolerance;
  const int32_t limit = opt.IterationsLimit;
  const bool si = opt.IUNITS == i_Units_SI;
  if (opt.IUNITS != i_Units_USCS && !si) return;
  const double L = si ? Tolerance_Limit_SI : Tolerance_Limit_USCS;

  // (a) a tolerance below the sensible limit
  if (tol < L && (si || limit <= Iterations_Threshold)) {
    if (m < Iterations_Threshold) {
      Write_Text_Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
    } else if (m > Iterations_Threshold) {
      Report_Lines({si ? "The estimated number of iterations required to obtain a solution is greater than 1,000, so a "
                       : "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
                    "solution can only be obtained if the convergence tolerance is increased in value.", ""});
    }
    if (dymax < L) {
      Write_Tolerance_Advice(si, dymax);
      Report_Lines({si ? "It is recommended that the convergence tolerance not be raised above 0.00000254 meters."
                       : "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
                    ""});
    }
  }
  // (b) a change of deflection that stays above the sensible limit
  if (dymax >= L) {
    if (m < Iterations_Threshold && limit < Iterations_Threshold) {
      Report_Lines({"The analysis of convergence performance found that it is not likely that a ",
                    "solution can be obtained by changing the solution criteria for this problem. ",
                    "However, the maximum number of iterations is less than 1000, so a solution ",
                    "may be obtained by raising the maximum number of iterations to 1000.", ""});
    } else if (limit >= Iterations_Threshold || m > Iterations_Threshold) {
      Report_Lines({"The analysis of convergence performance found that it is not possible to obtain a ",
                    "solution by changing the solution criteria for this problem. This indicates that  ",
                    "the pile may be loaded above its structural and/or geotechnical capacity."});
    }
  }
}

// Advice when the estimate cannot be computed.
void Write_Advice_Without_Estimate() {
  const Run_Options_Type& opt = Run_Options;
  const double dymax = Iteration_State.dYmax;
  const double tol = opt.ConvergenceTolerance;
  if (opt.IUNITS == i_Units_USCS) {
    if (tol < Tolerance_Limit_USCS && opt.IterationsLimit <= Iterations_Threshold && dymax < Tolerance_Limit_USCS) {
      Write_Tolerance_Advice(false, dymax);
      Report_Lines({"It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""});
    }
  } else if (opt.IUNITS == i_Units_SI) {
    if (tol < Tolerance_Limit_SI && dymax < Tolerance_Limit_SI) {
      Write_Tolerance_Advice(true, dymax);
      Report_Lines({"It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.", ""});
    }
  }
}

// The nodes whose deflection, soil modulus or EI is not a finite number, one line per value, in the
// runtime message file.
void List_Non_Number_Nodes(int32_t iteration) {
  const Node_Arrays_Type& a = Node_Arrays;
  const std::string n = fn_Int_Text(iteration);
  Sink_End_Line_If_Open_Row(Runtime_Message_File);
  for (long i = 1; i <= Pile_Mesh.NumNodes; ++i) {
    const std::string at = " is not-a-number at node " + fn_Int_Text(i);
    if (!std::isfinite(a.YNode[i])) Sink_Write_Line(Runtime_Message_File, "Iteration " + n + ", computed deflection Y" + at);
    if (!std::isfinite(a.EsNode[i]))
      Sink_Write_Line(Runtime_Message_File, "Iteration " + n + ", computed soil modulus Es" + at);
    if (!std::isfinite(a.EINode[i])) Sink_Write_Line(Runtime_Message_File, "Iteration " + n + ", computed EI" + at);
  }
}

}  // namespace

// Reads: as Write_Thrust_Beyond_Buckling_Block, i_CurrentLoadCase. Writes: the case header and the
// block in the report, the block in the runtime message file. Raises: Runtime Error 37 ("RUN00037",
// 237), which ends the load case.
void Report_Thrust_Beyond_Buckling_Error() {
  Write_Load_Case_Header(Run_Status.i_CurrentLoadCase);
  Write_Thrust_Beyond_Buckling_Block();
  Set_Error_Status("RUN00037", 237);
}

// Reads: YNode(1), MaxDeflectionLimit, Unit_Labels, i_CurrentLoadCase. Writes: report and runtime
// message file. Raises: Runtime Error 9 ("RUN00009", 209).
void Report_Deflection_Limit_Error() {
  const std::string u3(Unit_Labels.UnitLength.View());
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    const bool report = sink == &Output_Report_File;
    if (report) Write_Load_Case_Header(Run_Status.i_CurrentLoadCase);
    Sink_End_Line_If_Open_Row(*sink);
    for (std::string_view line : {"", "", "**** Runtime Error No. 9 ****", "",
                                  "An error in the analysis was detected by the program. ", "",
                                  "Problem:  The computed deflection is larger than the specified deflection iteration limit.",
                                  ""})
      Sink_Write_Line(*sink, line);
    Sink_Write_Line(*sink, "          The computed deflection of the pile head is " + E12(*sink, Node_Arrays.YNode[1]) +
                               " " + u3);
    Sink_Write_Line(*sink, "          The specified deflection iteration limit is    " +
                               E12(*sink, Run_Options.MaxDeflectionLimit) + " " + u3);
    Sink_Write_Line(*sink, "          This error may be due to overloading the pile or bad input data.");
    Sink_Write_Line(*sink, "");
    Sink_Write_Line(*sink, "Solution: Please check input values for pile loading and soil properties for accuracy ");
    if (!report) Sink_Write_Line(*sink, "");
    Sink_Write_Line(*sink, "          and/or increase the diameter and/or length of the pile if necessary.");
    Sink_Write_Line(*sink, "");
  }
  Set_Error_Status("RUN00009", 209);
}

// Reads: YNode, EsNode, EINode, dYmax, NumNodes. Writes: report and runtime message file; stores
// status 228 directly (Runtime Error 28).
void Report_Not_A_Number_Error(int32_t iteration) {
  Write_Load_Case_Header(Run_Status.i_CurrentLoadCase);
  const std::string n = fn_Int_Text(iteration);
  if (!std::isfinite(Node_Arrays.YNode[1])) {
    Report_Lines({"**** Runtime Error No. 28 ****", "", "An error has occured when computing pile-top deflection."});
    Write_Text_Line("Top deflection is Not-A-Number after iteration " + n);
  } else {
    Report_Lines({"**** Runtime Error No. 28 ****", "", "An error has occured when computing maximum change in deflections."});
    Write_Text_Line("Maximum change in deflection is Not-A-Number after iteration " + n);
  }
  List_Non_Number_Nodes(iteration);
  Run_Status.ErrorStatus = 228;
}

// Reads: as Report_Not_A_Number_Error. Writes: the case header and the block in the report, naming the
// first value that is not a finite number; the node lines in the runtime message file, and there the
// first value too when it is derived from the node values (slope, moment, shear, stress, soil
// reaction). Stores status 228 directly (Runtime Error 28).
void Report_Non_Finite_Solution_Error(int32_t iteration, const Non_Finite_Result& first) {
  Write_Load_Case_Header(Run_Status.i_CurrentLoadCase);
  const std::string n = fn_Int_Text(iteration), node = fn_Int_Text(first.i_Node);
  const std::string quantity(first.Quantity);
  Report_Lines({"**** Runtime Error No. 28 ****", "", "An error has occurred when computing the response along the pile."});
  Write_Text_Line("The solution met the convergence tolerance after iteration " + n + ", but its " + quantity);
  Write_Text_Line("is not a finite number at node " + node + ".");
  List_Non_Number_Nodes(iteration);
  if (first.b_Derived)
    Sink_Write_Line(Runtime_Message_File, "Iteration " + n + ", computed " + quantity + " is not-a-number at node " + node);
  Run_Status.ErrorStatus = 228;
}

// Reads: Iteration_State (dYmax, DeltadYmax, dYmaxMin), Run_Options, Unit_Labels. Writes: report
// only; the status word is left as it is (the case fails, the run goes on).
void Report_Iteration_Limit_Error() {
  const Run_Options_Type& opt = Run_Options;
  const Iteration_State_Type& it = Iteration_State;
  const std::string u = Length_Unit();
  const std::string dashes36(36, '-'), dashes77(77, '-');
  Write_Load_Case_Header(Run_Status.i_CurrentLoadCase);
  Report_Lines({"", "", dashes36, "  ****  Runtime Error No. 10  ****  ", dashes36, ""});
  Write_Text_Line("The analysis failed to converge within the limit of " + fn_Int_Text(opt.IterationsLimit) +
                  " iterations.");
  Write_Text_Line("");
  Write_Text_Line("Maximum change in nodal deflections                      = " + Report_E12(it.dYmax) + " " + u);
  Write_Text_Line("");
  Write_Text_Line("Maximum change in nodal deflections from prior iteration = " + Report_E12(it.DeltadYmax) + " " + u);
  Write_Text_Line("");
  Write_Text_Line("Minimum change in nodal deflections in all interations   = " + Report_E12(it.dYmaxMin) + " " + u);
  Write_Text_Line("");
  Write_Text_Line("Specified convergence tolerance on nodal deflections     = " +
                  Report_E12(opt.ConvergenceTolerance) + " " + u);
  Write_Text_Line("");
  Report_Lines({dashes77, "         Analysis of Convergence Performance and Recommendations for         ",
                "         Modification of Iterations Limit and Convergence Tolerance          ", dashes77, ""});
  Report_Lines({"The following recommendations are made on the basis of an analysis of ",
                "convergence performance for the last analysis. ", ""});

  const double estimate =
      std::fabs(static_cast<double>(opt.IterationsLimit) + (it.dYmax - opt.ConvergenceTolerance) / it.DeltadYmax);
  // An estimate that is not a number, infinite (no change from the prior iteration) or beyond any
  // whole number of iterations cannot be stated.
  if (!std::isfinite(estimate) || estimate >= 9.0e18) {
    Report_Lines({"The estimated number of iterations needed to obtain a solution cannot be computed.",
                  "for the current convergence limit values.", ""});
    Write_Advice_Without_Estimate();
    return;
  }
  const int64_t m = static_cast<int64_t>(estimate);
  Report_Lines({"The estimated number of iterations needed to obtain a solution for the current convergence "});
  Write_Text_Line("tolerance value is " + fn_Int_Text(m) + " iterations.");
  Write_Text_Line("");
  Write_Recommendations(m);
}

}  // namespace tavri
