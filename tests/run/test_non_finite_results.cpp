// A solution is accepted only when every value along the pile is a finite number: the test of the
// values of a solution node by node, and a load case whose settled solution holds a non-number or an
// infinity somewhere below the pile head (where the largest change of deflection passes over it),
// which ends with Runtime Error 28 instead of a result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/solver.h"
#include "engine/state/nodes.h"
#include "engine/state/run_status.h"
#include "elastic_test_pile.h"
#include "run/run_internal.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A 40 ft pile in 40 increments (h = 12 in) with a straight deflection line of finite values.
Elastic_Test_Pile Short_Pile() {
  Elastic_Test_Pile p;
  p.increments = 40;
  p.length = 480.0;
  return p;
}

void Set_Up_Finite_Solution(const Elastic_Test_Pile& p) {
  Set_Up_Elastic_Pile_Nodes(p);
  for (int32_t i = 1; i <= p.N() + 1; ++i) Node_Arrays.YNode[i] = 0.01 * (p.N() - i);
}

TEST(Solution_Check, Names_The_First_Value_That_Is_Not_A_Finite_Number) {
  struct Case {
    const char* name;
    std::function<void()> poison;
    int32_t node;
    std::string_view quantity;
  };
  const int32_t n = Short_Pile().N();  // 41
  const Case cases[] = {
      {"every value finite", [] {}, 0, ""},
      // The deflection itself is named, not the slope of the node above that it spoils.
      {"deflection not a number", [] { Node_Arrays.YNode[17] = NaN; }, 17, "deflection Y"},
      {"infinite EI", [] { Node_Arrays.EINode[9] = Inf; }, 9, "EI"},
      {"soil modulus not a number", [] { Node_Arrays.EsNode[30] = NaN; }, 30, "soil modulus Es"},
      {"infinite negative deflection at the tip", [n] { Node_Arrays.YNode[n] = -Inf; }, n, "deflection Y"},
      // EI (y2 - 2 y1 + y0) / h^2 = 1e308 x (0.39 - 0.80 + 1000) / 144 overflows.
      {"moment beyond the largest double",
       [] {
         Node_Arrays.EINode[1] = 1e308;
         Iteration_State.YAboveHead1 = 1000.0;
       },
       1, "bending moment M"},
      {"tip shear not a number", [] { Pile_End_Conditions.TipShear = NaN; }, n, "shear force V"},
      // |Q| / A = 1e10 / 1e-300 overflows at the first node.
      {"stress beyond the largest double",
       [] {
         Pile_End_Conditions.AxialLoad = 1e10;
         Pile_Station_Table.StationArea[1] = Pile_Station_Table.StationArea[2] = 1e-300;
       },
       1, "total stress"},
      // p = -Es y = -1e308 x 10 overflows while Es itself is finite.
      {"soil reaction beyond the largest double",
       [n] {
         Node_Arrays.EsNode[n] = 1e308;
         Node_Arrays.YNode[n] = 10.0;
       },
       n, "soil reaction p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set_Up_Finite_Solution(Short_Pile());
    c.poison();
    const Non_Finite_Result r = fn_First_Non_Finite_Result();
    EXPECT_EQ(r.i_Node, c.node);
    EXPECT_EQ(r.Quantity, c.quantity);
  }
}

// ---- load cases through LGO, with scripted finite-difference passes ----

// The pass of iteration `iteration` of case `i_Case`: the pile head does not move, the first pass
// changes the deflections, and `Poison` spoils one value of case 1 in its sixth pass, the first in
// which the case may settle.
std::function<void()> Poison;

void Scripted_Pass(int32_t& iteration) {
  Node_Arrays.YNode[1] = 0.0;
  const double dymax = iteration == 1 ? 0.5 : 0.0;
  Iteration_State.DeltadYmax = std::fabs(dymax - Iteration_State.dYmax);
  Iteration_State.dYmax = dymax;
  Iteration_State.i_dYmaxNode = 2;
  if (Run_Status.i_CurrentLoadCase == 1 && iteration == 6) Poison();
}

// Two load cases on a 40 ft elastic pile (40 increments, 41 nodes) in an elastic subgrade.
const std::string Two_Case_Input =
    "Non-finite solution test\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n40\n"
    "IterationsLimit\n30\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
    "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n40\n2\n29000000\n24\n24\n452.389\n452.389\n16286.0\n16286.0\n"
    "SOIL LAYERS\n1\n16 0.0 50.0\n60.0 100.0\n60.0 100.0\n"
    "LOADING\n2\n1 1 1000.0 0.0 0.0 1 1\n2 1 2000.0 0.0 0.0 1 1\nEND\n";

Run_Result Run_With_Poison(std::function<void()> poison) {
  Poison = std::move(poison);
  Set_FD_Pass_For_Test(&Scripted_Pass);
  Run_Result r = Run_Text(Two_Case_Input);
  Set_FD_Pass_For_Test(nullptr);
  return r;
}

TEST(Load_Case_Loop, A_Settled_Solution_With_A_Value_That_Is_Not_Finite_Is_Runtime_Error_28) {
  struct Case {
    const char* name;
    std::function<void()> poison;
    std::string quantity_and_node;  // as the report names them
    std::string message_line;       // the line of the runtime message file
  };
  const Case cases[] = {
      {"deflection below the head", [] { Node_Arrays.YNode[17] = NaN; }, "deflection Y\nis not a finite number at node 17.",
       "Iteration 6, computed deflection Y is not-a-number at node 17\n"},
      {"EI", [] { Node_Arrays.EINode[9] = Inf; }, "EI\nis not a finite number at node 9.",
       "Iteration 6, computed EI is not-a-number at node 9\n"},
      {"soil modulus", [] { Node_Arrays.EsNode[30] = NaN; }, "soil modulus Es\nis not a finite number at node 30.",
       "Iteration 6, computed soil modulus Es is not-a-number at node 30\n"},
      {"shear at the tip", [] { Pile_End_Conditions.TipShear = -Inf; }, "shear force V\nis not a finite number at node 41.",
       "Iteration 6, computed shear force V is not-a-number at node 41\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result files = Run_With_Poison(c.poison);
    EXPECT_TRUE(Contains(files.report, "Lateral Loading Analysis for Load Case Number 1\n" + std::string(80, '-') +
                                           "\n\n**** Runtime Error No. 28 ****\n\n"
                                           "An error has occurred when computing the response along the pile.\n"
                                           "The solution met the convergence tolerance after iteration 6, but its " +
                                           c.quantity_and_node + "\n"))
        << files.report;
    EXPECT_TRUE(Contains(files.messages, c.message_line));
    EXPECT_EQ(Count_Of(files.messages, "\nThe analysis ended due to runtime error No. 28.\n"), 1);
    // Case 1 has no result at all; case 2 converges as before.
    EXPECT_FALSE(Contains(files.report, "for Lateral Loading for Load Case Number 1\n"));
    EXPECT_TRUE(Contains(files.report, "for Lateral Loading for Load Case Number 2\n"));
    EXPECT_TRUE(Contains(files.plot, "\n    1    0" + std::string(109, ' ') + "Line 9a:"));
    EXPECT_TRUE(Contains(files.plot, "\n    2    1" + std::string(109, ' ') + "Line 9a:"));
    EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
    EXPECT_EQ(files.code, -500);
    for (const std::string* text : {&files.report, &files.plot}) {
      EXPECT_FALSE(Contains(*text, "Not-a-Num"));
      EXPECT_FALSE(Contains(*text, "*****"));
    }
  }
}

}  // namespace
