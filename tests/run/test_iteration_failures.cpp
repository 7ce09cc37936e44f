// Report of a case that reached the iteration limit: the convergence measures, the estimate of the
// iterations a solution would need, and the recommendations by unit system.
#include <gtest/gtest.h>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "run/run_internal.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

// One scenario of the limit report: the unit system and iteration limit, the largest change of
// deflection (dymax), its change from the prior iteration (delta) and the tolerance, with the
// texts the report must hold and must not hold.
struct Limit_Case {
  const char* name;
  int32_t units;
  int32_t limit;
  double dymax, delta, tolerance;
  std::vector<std::string> present, absent;
};

// Expected with a limit of 100 and an estimate of 119; the case with a limit of 1000 forbids it,
// as the paragraph itself offers 1000 as the raised limit.
const std::string Not_Likely = "The analysis of convergence performance found that it is not likely that a \n"
                               "solution can be obtained by changing the solution criteria for this problem. \n"
                               "However, the maximum number of iterations is less than 1000, so a solution \n"
                               "may be obtained by raising the maximum number of iterations to 1000.\n\n";
// Expected only where the estimate passes 1000: 1019 in the US case, and the SI case whose
// estimate is above 1,000.
const std::string Not_Possible = "The analysis of convergence performance found that it is not possible to obtain a \n"
                                 "solution by changing the solution criteria for this problem. This indicates that  \n"
                                 "the pile may be loaded above its structural and/or geotechnical capacity.\n";
// Expected where the limit is 100 and an estimate was computed (119 and 104); absent at a limit of
// 1000 and where the estimate cannot be computed.
const std::string More_Iterations =
    "A solution may be possible by increasing the maximum number of iterations to above this value.\n";

// The limit is the base of the estimate: the same measures give 119 with a limit of 100 and 1019
// with 1000. A zero change from the prior iteration gives no estimate at all. Where the tolerance
// is below the recommended upper limit, the tolerance offered is dymax itself (0.5000E-04 in,
// 0.1000E-05 m).
TEST(Iteration_Limit_Report, Estimates_And_Recommendations) {
  // 100 + (2E-4 - 1E-5) / 1E-5 = 119 iterations.
  const Limit_Case cases[] = {
      {"US, 100 iterations", i_Units_USCS, 100, 2e-4, 1e-5, 1e-5,
       {"tolerance value is 119 iterations.\n\n", More_Iterations, Not_Likely},
       {Not_Possible, "convergence tolerance is less than"}},
      {"US, 1000 iterations", i_Units_USCS, 1000, 2e-4, 1e-5, 1e-5,
       {"tolerance value is 1019 iterations.\n\n",
        "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
        "solution can only be obtained if the convergence tolerance is increased in value.\n\n",
        Not_Possible},
       {Not_Likely, More_Iterations}},
      {"US, a small change below the sensible tolerance", i_Units_USCS, 100, 5e-5, 1e-5, 1e-6,
       {"tolerance value is 104 iterations.\n\n", More_Iterations,
        "The current value for convergence tolerance is less than the recommended upper limit of \n"
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n"
        "greater than   0.5000E-04 in.\n\n"
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n"},
       {Not_Likely, Not_Possible}},
      {"SI, estimate above 1,000", i_Units_SI, 100, 2.9e-6, 1e-9, 1e-6,
       {"The estimated number of iterations required to obtain a solution is greater than 1,000, so a \n",
        Not_Possible},
       {Not_Likely}},
      {"no change from the prior iteration", i_Units_USCS, 100, 2e-4, 0.0, 1e-5,
       {"The estimated number of iterations needed to obtain a solution cannot be computed.\n"
        "for the current convergence limit values.\n\n"},
       {"tolerance value is", More_Iterations, Not_Likely}},
      {"estimate not a number, SI advice", i_Units_SI, 100, 1e-6, 0.0, 1e-6,
       {"cannot be computed.\n",
        "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n"
        "greater than   0.1000E-05 m.\n\n"
        "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.\n\n"},
       {"tolerance value is"}},
  };
  for (const Limit_Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Each case starts from cleared tables, so no option or measure of the previous case reaches
    // its report.
    Reset_All_Shared_Tables();
    Run_Options.IUNITS = t.units;
    // The labels give the unit printed after each value ("in" or "m") and must follow the unit
    // system just set.
    Set_Unit_Labels(t.units);
    Run_Options.IterationsLimit = t.limit;
    Run_Options.ConvergenceTolerance = t.tolerance;
    Iteration_State.dYmax = t.dymax;
    Iteration_State.DeltadYmax = t.delta;
    // The minimum change only fills its own report line; half of dymax keeps it apart from the
    // largest change.
    Iteration_State.dYmaxMin = t.dymax / 2.0;
    Run_Status.i_CurrentLoadCase = 4;
    std::string report = Capture_Report([] { Report_Iteration_Limit_Error(); });
    for (const std::string& p : t.present) EXPECT_TRUE(Contains(report, p)) << p << "\n---\n" << report;
    for (const std::string& a : t.absent) EXPECT_FALSE(Contains(report, a)) << a;
    // Reporting Runtime Error 10 leaves the status at 0, which lets the load-case loop go on to
    // the next case.
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
  }
}

// With the measures of the first case, the framed error block must come whole: the 36-dash rules
// around the error number, the limit, each measure in E format with its unit, and the 77-dash
// closing rule.
TEST(Iteration_Limit_Report, Heading_And_Measures) {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = i_Units_USCS;
  Set_Unit_Labels(i_Units_USCS);
  Run_Options.IterationsLimit = 100;
  Run_Options.ConvergenceTolerance = 1e-5;
  Iteration_State.dYmax = 2e-4;
  Iteration_State.DeltadYmax = 1e-5;
  Iteration_State.dYmaxMin = 1.5e-4;
  Run_Status.i_CurrentLoadCase = 4;
  std::string report = Capture_Report([] { Report_Iteration_Limit_Error(); });
  const std::string d36(36, '-'), d77(77, '-');
  // The load case number 4 set above is the one named in the heading.
  EXPECT_TRUE(Contains(report, "Lateral Loading Analysis for Load Case Number 4\n"));
  EXPECT_TRUE(Contains(report, "\n\n" + d36 + "\n  ****  Runtime Error No. 10  ****  \n" + d36 + "\n\n"
                               "The analysis failed to converge within the limit of 100 iterations.\n\n"
                               "Maximum change in nodal deflections                      =   0.2000E-03 in\n\n"
                               "Maximum change in nodal deflections from prior iteration =   0.1000E-04 in\n\n"
                               "Minimum change in nodal deflections in all interations   =   0.1500E-03 in\n\n"
                               "Specified convergence tolerance on nodal deflections     =   0.1000E-04 in\n\n" +
                               d77 + "\n"));
}

}  // namespace
