// Gauss elimination of the pile-head system and its small-pivot failure (Runtime Error 11).
#include <gtest/gtest.h>

#include <string>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/nodes.h"
#include "engine/status.h"
#include "elastic_test_pile.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

struct System {
  Head_System_Matrix a;
  Head_System_Vector b, x;
};

void Load(System& s, const double (&a)[5][5], const double (&b)[5]) {
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) s.a(i, j) = a[i - 1][j - 1];
    s.b[i] = b[i - 1];
  }
}

// Runs the solver with both message sinks captured.
void Solve_Captured(System& s, int32_t order, std::string& report, std::string& messages) {
  messages = Capture_Sink(Runtime_Message_File, '.', [&] {
    report = Capture_Sink(Output_Report_File, '.', [&] { Gauss_Solver(s.a, s.b, s.x, order); });
  });
}

TEST(Gauss_Solver, Solves_Head_Systems_Of_Order_Four_And_Five) {
  Run_Status.ErrorStatus = 0;
  // A dense system with a known solution: b = A x for x = (1, -2, 3, -4, 5).
  const double a[5][5] = {{1, -1.9, 0, 1.9, -1}, {1, -2.1, 0.9, 0, 0}, {0, 1, -2.2, 1.1, 0},
                          {0, 1, -2, 1, 0},      {0, 0, 1, -2.3, 1.2}};
  const double x[5] = {1, -2, 3, -4, 5};
  for (int32_t order : {4, 5}) {
    double b[5] = {};
    for (int i = 0; i < order; ++i)
      for (int j = 0; j < order; ++j) b[i] += a[i][j] * x[j];
    System s;
    Load(s, a, b);
    s.x[5] = 77.0;
    Gauss_Solver(s.a, s.b, s.x, order);
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    for (int i = 1; i <= order; ++i) EXPECT_NEAR(s.x[i], x[i - 1], 1e-12) << order << " " << i;
    if (order == 4) {
      EXPECT_EQ(s.x[5], 77.0);  // only entries 1..order are written
    }
  }
}

TEST(Gauss_Solver, Identity_Returns_Right_Hand_Side_And_Zero_Entries_Are_Skipped) {
  Run_Status.ErrorStatus = 0;
  System s;
  const double id[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
  Load(s, id, {3, 1, 4, 1, 5});
  Gauss_Solver(s.a, s.b, s.x, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.x[i], s.b[i]);
  // A row whose first-column entry is exactly zero is left as it was by the first step.
  const double a[5][5] = {{2, 1, 0, 0, 0}, {0, 3, 1, 0, 0}, {4, 0, 5, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
  Load(s, a, {1, 2, 3, 4, 5});
  Gauss_Solver(s.a, s.b, s.x, 5);
  EXPECT_EQ(s.a(2, 2), 3.0);
  EXPECT_EQ(s.b[2], 2.0);
}

TEST(Gauss_Solver, Pivot_Threshold_Is_Strict_And_Last_Pivot_Unchecked) {
  struct Case { int32_t step; double pivot; bool fails; };
  const Case cases[] = {{1, 1e-50, false}, {1, 9.99e-51, true}, {3, -9.99e-51, true}, {4, 1e-50, false},
                        {4, 0.0, true},    {5, 0.0, false}};
  for (const Case& c : cases) {
    Run_Status.ErrorStatus = 0;
    System s;
    const double id[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
    Load(s, id, {1, 1, 1, 1, 1});
    s.a(c.step, c.step) = c.pivot;
    std::string report, messages;
    Solve_Captured(s, 5, report, messages);
    EXPECT_EQ(Run_Status.ErrorStatus, c.fails ? 211 : 0) << c.step << " " << c.pivot;
    EXPECT_EQ(report.find("          Node number = " + std::to_string(c.step) + "\n") != std::string::npos, c.fails);
  }
  Run_Status.ErrorStatus = 0;
}

TEST(Gauss_Solver, Small_Pivot_Writes_Runtime_Error_11_With_The_System) {
  System s;
  // A previous successful solve leaves its solution in x.
  const double id[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
  Load(s, id, {1.5, 2.5, 3.5, 4.5, 5.5});
  Run_Status.ErrorStatus = 0;
  Gauss_Solver(s.a, s.b, s.x, 5);
  // Step 2 meets a zero pivot after the first step eliminated row 2.
  const double a[5][5] = {{1, 2, 0, 0, 0}, {1, 2, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
  Load(s, a, {1, 2, 3, 4, 5});
  std::string report, messages;
  Solve_Captured(s, 5, report, messages);
  EXPECT_EQ(Run_Status.ErrorStatus, 211);
  const std::string head =
      "\n\n**** Runtime Error No. 11 ****\n\n"
      "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
      "          Node number = 2\n"
      "          Pivot value =  0.00000E+00\n"
      "\n"
      "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
      "          Reduce the load on the pile and repeat the analysis.\n"
      "          You may also consider increasing pile diameter or pile length.\n"
      "\n\n[A] matrix \n\n\n"
      "A[1,1] =   0.1000E+01     A[1,2] =   0.2000E+01     A[1,3] =   0.0000E+00     A[1,4] =   0.0000E+00     "
      "A[1,5] =   0.0000E+00     \n"
      // Row 2 after the first step: entries right of the diagonal eliminated, the one below kept.
      "A[2,1] =   0.1000E+01     A[2,2] =   0.0000E+00     A[2,3] =   0.1000E+01     A[2,4] =   0.0000E+00     "
      "A[2,5] =   0.0000E+00     \n";
  EXPECT_EQ(report.substr(0, head.size()), head);
  EXPECT_NE(report.find("\n\n{b} vector \n\n\nb{1} =   0.1000E+01\nb{2} =   0.1000E+01\n"), std::string::npos);
  EXPECT_NE(report.find("\n\n{x} vector \n\n\nx{1} =   0.1500E+01\nx{2} =   0.2500E+01\n"), std::string::npos);
  EXPECT_TRUE(report.ends_with("x{5} =   0.5500E+01\n"));
  // The message file differs in the problem line only.
  const std::size_t where = report.find(" in Gauss solver.");
  std::string expected_messages = report.substr(0, where);
  expected_messages.append(".").append(report, where + 17);
  EXPECT_EQ(messages, expected_messages);
  EXPECT_EQ(s.x[1], 1.5);  // no solution written
  Run_Status.ErrorStatus = 0;
}

// A pile with no soil support under a head shear is a mechanism: the head system is singular.
TEST(FD_Solver, Pile_Without_Soil_Support_Raises_Runtime_Error_11) {
  Elastic_Test_Pile p;
  p.k = 0.0;
  for (int32_t type : {1, 2, 3, 4}) {
    Set_Up_Elastic_Pile_Nodes(p);
    Pile_End_Conditions.i_HeadLoadType = type;
    Pile_End_Conditions.HeadShear = 1000.0;
    Pile_End_Conditions.HeadY = 1.0;
    Node_Arrays.YNode[1] = 0.25;
    Iteration_State.YAboveHead1 = 0.5;
    Iteration_State.dYmax = 9.0;
    std::string report, messages;
    messages = Capture_Sink(Runtime_Message_File, '.', [&] {
      report = Capture_Sink(Output_Report_File, '.', [&] { Solve_FD_Deflections(1); });
    });
    EXPECT_EQ(Run_Status.ErrorStatus, 211) << type;
    EXPECT_NE(report.find("**** Runtime Error No. 11 ****"), std::string::npos);
    // The deflections and the convergence measures keep their values.
    EXPECT_EQ(Node_Arrays.YNode[1], 0.25);
    EXPECT_EQ(Iteration_State.YAboveHead1, 0.5);
    EXPECT_EQ(Iteration_State.dYmax, 9.0);
  }
  Run_Status.ErrorStatus = 0;
}

}  // namespace
