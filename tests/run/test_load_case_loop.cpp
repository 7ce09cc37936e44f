// The run sequence after the input and the load-case loop with its p-y iteration, driven by scripted
// finite-difference passes: the order of progress lines and plot records, the convergence and
// divergence rules, the failures that end only their case and the errors that end the run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/output.h"
#include "engine/solver.h"
#include "engine/state/analysis_controls.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "engine/status.h"
#include "run/run_files.h"
#include "run/run_internal.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

// What the scripted pass gives in one iteration of one case.
struct Pass_Result {
  double y_top = 0.5;
  double dymax = 0.0;
  int32_t status = 0;
};
std::function<Pass_Result(int32_t i_Case, int32_t iteration)> Script;

void Scripted_Pass(int32_t& iteration) {
  Pass_Result r = Script(Run_Status.i_CurrentLoadCase, iteration);
  Node_Arrays.YNode[1] = r.y_top;
  Iteration_State.DeltadYmax = std::fabs(r.dymax - Iteration_State.dYmax);
  Iteration_State.dYmax = r.dymax;
  Iteration_State.i_dYmaxNode = 2;
  if (r.status) Run_Status.ErrorStatus = r.status;
}

// A lateral-load run in US customary units: a 40 ft pile of two 24 in elastic sections in one soil
// layer reaching below the tip, with load cases of the pile-head kind 1 unless the test says otherwise.
struct Run_Setup {
  int32_t cases = 2;
  std::string analysis_line = "ComputeEIOnly NO";
  std::string layer = "16 0.0 50.0\n60.0 100.0\n60.0 100.0\n";  // elastic subgrade from the pile head
  std::vector<std::string> case_lines;  // replaces the default case lines when given
  std::string extra_blocks;
  int32_t iterations_limit = 30;
  std::string option_lines;  // further option lines before "END OPTIONS"
  int32_t decimal_selector = 1;
};

std::string Input_Text(const Run_Setup& setup) {
  std::string elastic_section = "11\n20\n2\n29000000\n24\n24\n452.389\n452.389\n16286.0\n16286.0\n";
  std::string text = "Run sequence test\nOPTIONS\nUnits USCS\n" + setup.analysis_line +
                     "\nLoading STATIC\nNumberPileIncrements\n40\nIterationsLimit\n" +
                     std::to_string(setup.iterations_limit) +
                     "\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n"
                     "PrintSummaryOnly NO\n1\n" + setup.option_lines + "END OPTIONS\n"
                     "SECTIONS\n2\n1\n" + elastic_section + "2\n" + elastic_section +
                     "SOIL LAYERS\n1\n" + setup.layer + "LOADING\n" + std::to_string(setup.cases) + "\n";
  for (int32_t c = 1; c <= setup.cases; ++c) {
    if (!setup.case_lines.empty()) text += setup.case_lines[static_cast<std::size_t>(c - 1)] + "\n";
    else text += std::to_string(c) + " 1 " + std::to_string(1000 * c) + ".0 0.0 0.0 1 1\n";
  }
  return text + setup.extra_blocks + "END\n";
}

// Runs LGO on the input of the setup with the scripted finite-difference pass.
Run_Result Run_Setup_Input(const Run_Setup& setup) {
  Set_FD_Pass_For_Test(&Scripted_Pass);
  Run_Result r = Run_Text(Input_Text(setup), setup.decimal_selector);
  Set_FD_Pass_For_Test(nullptr);
  return r;
}

// A pile that does not move (so that the equilibrium check of the converged case finds nothing to
// report), with a first pass that changes the deflections.
void Set_Default_Script() {
  Script = [](int32_t, int32_t iteration) { return Pass_Result{0.0, iteration == 1 ? 0.5 : 0.0, 0}; };
}


// The plot records of the section phase (the curve records "Line 3..." to "Line 5...") are tested with
// the section analysis; the run-order tests look at the records of the other phases.
bool Is_Section_Curve_Record(const std::string& line) {
  if (line.size() < 125) return false;
  const char c = line[124];
  return line.compare(119, 5, "Line ") == 0 && (c == '3' || c == '4' || c == '5');
}

std::vector<std::string> Plot_Lines_Outside_Section_Phase(const std::string& plot) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines_Starting_With(plot, ""))
    if (!Is_Section_Curve_Record(line)) lines.push_back(line);
  return lines;
}

std::string Labels_Of(const std::string& plot) {
  std::string labels;
  for (const std::string& line : Plot_Lines_Outside_Section_Phase(plot)) {
    if (line.size() > 119) labels += line.substr(119, 8);
    else labels += "Line 1  ";
    labels += "|";
  }
  return labels;
}

TEST(Run_Phases, Progress_Lines_And_Plot_Records_Come_In_The_Order_Of_The_Run) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(files.code, 0);

  // Each converged case: its Line 9a, one Line 10 per node, then Line 11; Line 9 comes with case 1 and
  // the Line 13 summary records after the last case.
  const int32_t nodes = Pile_Mesh.NumNodes;
  std::string per_case = "Line 9a:|";
  for (int32_t i = 0; i < nodes; ++i) per_case += "Line 10(|";
  per_case += "Line 11:|";
  EXPECT_EQ(Labels_Of(files.plot), "Line 1  |Line 2 :|Line 6 :|Line 9: |" + per_case + per_case +
                                       "Line 13:|Line 13:|Line 16:|Line 18:|");
  auto plot = Plot_Lines_Outside_Section_Phase(files.plot);
  ASSERT_EQ(plot.size(), 12u + 2u * static_cast<std::size_t>(nodes));
  EXPECT_EQ(plot[0], "    3    1    0");
  EXPECT_EQ(plot[1], "    2" + std::string(114, ' ') + "Line 2 : Total number of sections");
  EXPECT_EQ(plot[2], "    0" + std::string(114, ' ') + "Line 6 : number of output p-y curves");
  EXPECT_EQ(plot[5 + nodes].substr(119), "Line 11: Num. points on Ytop vs. Length curve for load case 1");
  EXPECT_EQ(plot[7 + 2 * nodes].substr(119), "Line 11: Num. points on Ytop vs. Length curve for load case 2");
  EXPECT_EQ(plot[plot.size() - 2], "    0    0    0" + std::string(104, ' ') +
                         "Line 16: Number pushover steps computed, pushover BC type");
  EXPECT_EQ(plot[plot.size() - 1], "    0  0.0000000E+00  0.0000000E+00" + std::string(84, ' ') +
                         "Line 18: Number of buckling points computed, Vtop, Mtop");

  // The progress lines of the message file from the end of the reading on, in the order of the phases
  // (the iteration lines and what the echo writes between its two lines are left out).
  std::vector<std::string> progress;
  bool reading_done = false, in_echo = false;
  for (const std::string& line : Lines_Starting_With(files.messages, "")) {
    if (line == "Reading of input data completed") reading_done = true;
    if (line == "Output of input data completed") in_echo = false;
    if (reading_done && !in_echo && !line.empty() && line.rfind("Iteration ", 0) != 0) progress.push_back(line);
    if (line == "Output of input data begun") in_echo = true;
  }
  const std::vector<std::string> expected = {
      "Reading of input data completed",
      "Output of input data begun",
      "Output of input data completed",
      "Starting computation of nonlinear bending stiffness for section 1",
      "Completed computation of nonlinear bending stiffness for section 1",
      "Starting computation of nonlinear bending stiffness for section 2",
      "Completed computation of nonlinear bending stiffness for section 2",
      "Starting computations of layering depth corrections",
      "Computing lateral response of pile for load number 1",
      "The convergence criteria have been met for load case 1",
      "Completed Analysis for Load Case 1",
      "Computing lateral response of pile for load number 2",
      "The convergence criteria have been met for load case 2",
      "Completed Analysis for Load Case 2",
      "Completed Analysis of All Pile Loading Cases",
      "The analysis ended normally. ",
      "Runtime in moment-curvature computations = 0.000 seconds",
      "Total runtime for analysis               = 0.000 seconds"};
  EXPECT_EQ(progress, expected);

  // The report opens the section phase once and titles each section.
  EXPECT_EQ(Count_Of(files.report, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"), 1);
  EXPECT_TRUE(Contains(files.report, "\nAxial thrust force values were determined from pile-head loading conditions\n\n"
                                     "Number of Pile Sections Analyzed = 2\n\nPile Section No. 1:\n-------------------\n"));
  EXPECT_TRUE(Contains(files.report, "\nPile Section No. 2:\n-------------------\n"));
  EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 2);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 2);
  EXPECT_EQ(Run_Status.i_CurrentSection, 3);  // one past the last section
  // Each converged case closes with the verdict of its equilibrium check.
  EXPECT_EQ(Count_Of(files.report, "\nOutput Verification: Computed forces and moments are within specified "
                                   "convergence limits.\n"),
            2);
}

TEST(Run_Phases, Bending_Properties_Only_Ends_After_The_Section_Phase) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  setup.analysis_line = "ComputeEIOnly YES";
  setup.extra_blocks = "AXIAL THRUST LOADING\n1\n2\n1, 0.0\n2, 100.0\n";
  auto files = Run_Setup_Input(setup);
  auto plot = Plot_Lines_Outside_Section_Phase(files.plot);
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0], "    2    1    0");
  EXPECT_EQ(plot[1].substr(119), "Line 2 : Total number of sections");
  EXPECT_EQ(Lines_Starting_With(files.messages, "Start computing nonlinear bending stiffness of EI only section ").size(), 2u);
  EXPECT_EQ(Lines_Starting_With(files.messages, "Completed computing nonlinear bending stiffness of EI only section ").size(), 2u);
  EXPECT_FALSE(Contains(files.messages, "Computing lateral response"));
  EXPECT_FALSE(Contains(files.messages, "Completed Analysis of All Pile Loading Cases"));
  EXPECT_TRUE(Contains(files.report, "Axial thrust force values were determined from input values\n"));
  EXPECT_EQ(Run_Status.i_NumCasesToRun, 0);  // the end of the run counts no case
  EXPECT_EQ(files.code, 0);
  EXPECT_TRUE(Contains(files.messages, "\nThe analysis ended normally. \n"));
  EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 0);
}

TEST(Run_Phases, Without_An_Analysis_Type_There_Is_No_Section_Phase) {
  Run_Setup setup;
  setup.cases = 1;
  Set_Default_Script();
  setup.analysis_line = "Loading STATIC";  // no analysis-type line
  auto files = Run_Setup_Input(setup);
  EXPECT_FALSE(Contains(files.messages, "nonlinear bending stiffness"));
  EXPECT_FALSE(Contains(files.report, "Computations of Nominal Moment Capacity"));
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
}

TEST(Load_Case_Loop, A_Case_Converges_Only_From_Iteration_Six) {
  Run_Setup setup;
  setup.cases = 1;
  Set_Default_Script();
  Script = [](int32_t, int32_t) { return Pass_Result{0.25, 0.0, 0}; };  // settled from the first pass
  auto files = Run_Setup_Input(setup);
  auto iterations = Lines_Starting_With(files.messages, "Iteration ");
  ASSERT_EQ(iterations.size(), 6u);
  EXPECT_EQ(iterations[5].substr(0, 13), "Iteration 6, ");
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
}

TEST(Load_Case_Loop, The_Iteration_Line_Has_Its_Values_From_Column_17) {
  Run_Setup setup;
  setup.cases = 1;
  Set_Default_Script();
  Script = [](int32_t, int32_t iteration) { return Pass_Result{-0.123456, iteration == 1 ? 0.5 : 0.0, 0}; };
  auto files = Run_Setup_Input(setup);
  auto iterations = Lines_Starting_With(files.messages, "Iteration ");
  ASSERT_GE(iterations.size(), 2u);
  EXPECT_EQ(iterations[0], "Iteration 1,    Y(top) = -0.1235E+00, dYmax =  0.5000E+00 at node 2, Delta dYmax =  0.5000E+00");
  EXPECT_EQ(iterations[1], "Iteration 2,    Y(top) = -0.1235E+00, dYmax =  0.0000E+00 at node 2, Delta dYmax =  0.5000E+00");
  // With decimal commas selected the message file writes its reals with a comma.
  setup.decimal_selector = 2;
  files = Run_Setup_Input(setup);
  iterations = Lines_Starting_With(files.messages, "Iteration ");
  ASSERT_GE(iterations.size(), 1u);
  EXPECT_EQ(iterations[0], "Iteration 1,    Y(top) = -0,1235E+00, dYmax =  0,5000E+00 at node 2, Delta dYmax =  0,5000E+00");
}

// Under axial tension the EI is averaged between iterations after iteration 100; an averaging step
// holds convergence back until its counter has fallen from 7 to 3, and the divergence test runs
// meanwhile.
TEST(Load_Case_Loop, EI_Damping_Holds_Convergence_Back_Four_Iterations) {
  Run_Setup setup;
  setup.cases = 1;
  setup.iterations_limit = 200;
  setup.case_lines = {"1 1 1000.0 0.0 -50000.0 1 1"};  // 50 kips of tension
  Script = [](int32_t, int32_t iteration) { return Pass_Result{0.5, iteration <= 101 ? 1.0e-3 : 0.0, 0}; };
  auto files = Run_Setup_Input(setup);
  auto iterations = Lines_Starting_With(files.messages, "Iteration ");
  ASSERT_EQ(iterations.size(), 106u);
  EXPECT_EQ(files.code, 0);

  // The same case whose head deflection reaches the limit while convergence is held back fails.
  Script = [](int32_t, int32_t iteration) {
    return Pass_Result{iteration == 103 ? 150.0 : 0.5, iteration <= 101 ? 1.0e-3 : 0.0, 0};
  };
  files = Run_Setup_Input(setup);
  EXPECT_EQ(Lines_Starting_With(files.messages, "Iteration ").size(), 103u);
  EXPECT_TRUE(Contains(files.report, "**** Runtime Error No. 9 ****"));
  EXPECT_EQ(files.code, -500);

  // Under compression nothing is averaged: the case converges as soon as the change is small.
  setup.case_lines = {"1 1 1000.0 0.0 50000.0 1 1"};
  Script = [](int32_t, int32_t iteration) { return Pass_Result{0.5, iteration <= 101 ? 1.0e-3 : 0.0, 0}; };
  files = Run_Setup_Input(setup);
  EXPECT_EQ(Lines_Starting_With(files.messages, "Iteration ").size(), 102u);
}

// p-y curves at a given depth: printed before the load cases, or, when they are to reach the largest
// deflection of the cases, only placed before the cases and printed after them.
TEST(Run_Phases, Printed_PY_Curves_Come_Before_Or_After_The_Load_Cases) {
  for (bool extend : {false, true}) {
    SCOPED_TRACE(extend ? "extended to the largest deflection" : "before the cases");
    Run_Setup setup;
    setup.cases = 1;
    setup.option_lines = std::string("PrintPYCurves YES\n") + (extend ? "ExtendPYCurvesMaximumDisp YES\n" : "");
    setup.extra_blocks = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n";
    Set_Default_Script();
    auto files = Run_Setup_Input(setup);
    EXPECT_EQ(files.code, 0) << files.messages;
    const std::string labels = Labels_Of(files.plot);
    EXPECT_EQ(Count_Of(labels, "Line 7: "), 1) << labels;
    // "Line 6" counts the curves and comes with them.
    EXPECT_EQ(Count_Of(labels, "Line 6 :"), 1);
    EXPECT_TRUE(Contains(files.plot, "    1" + std::string(114, ' ') + "Line 6 : number of output p-y curves\n"));
    EXPECT_EQ(labels.find("Line 6 :") > labels.find("Line 11:"), extend);
    const std::size_t curve = labels.find("Line 7: "), case_end = labels.find("Line 11:");
    ASSERT_NE(curve, std::string::npos);
    ASSERT_NE(case_end, std::string::npos);
    EXPECT_EQ(curve > case_end, extend);
  }
}

// With LRFD every combination is a case of the loop, analysed whatever the load cases' own switches,
// each with the head condition of shear and moment and without a length study.
TEST(Run_Phases, LRFD_Combinations_Are_The_Cases_Of_The_Loop) {
  Run_Setup setup;
  setup.cases = 1;
  setup.option_lines = "UseLRFD YES\n";
  setup.case_lines = {"1 5 0.5 0.0 0.0 0 0"};  // switched off and asking for a length study: not used
  setup.extra_blocks = "LRFD LOADS\n1\n1 1 100.0 0.0 1000.0 0\n"
                      "LRFD FACTORS AND CASES\n2\n"
                      "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
                      "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength Ia\n";
  Set_Default_Script();
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(files.code, 0) << files.messages;
  EXPECT_EQ(Run_Status.i_NumCasesToRun, 2);
  EXPECT_EQ(Load_Case_Table.i_NumLoadCases, 2);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 2);
  EXPECT_EQ(Pile_End_Conditions.i_HeadLoadType, 1);
  EXPECT_TRUE(Contains(files.report, "Axial thrust force values were determined from LRFD load combinations\n"));
  EXPECT_TRUE(Contains(files.plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1\n"));
  EXPECT_TRUE(Contains(files.plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2\n"));
  EXPECT_FALSE(Contains(files.messages, "Computing top deflection vs. pile embedment length"));
}

// A converged case that asks for the pile-head deflection versus pile length runs the study in place
// of the empty "Line 11" record; the next case starts again from the pile length as read.
TEST(Load_Case_Loop, The_Length_Study_Replaces_The_Empty_Record) {
  Run_Setup setup;
  setup.cases = 2;
  setup.case_lines = {"1 1 1000.0 0.0 0.0 0 1", "2 1 2000.0 0.0 0.0 1 1"};
  Set_Default_Script();
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(files.code, 0) << files.messages;
  EXPECT_TRUE(Contains(files.messages, "The convergence criteria have been met for load case 1\n\n"
                                       "Computing top deflection vs. pile embedment length for load case 1.\n"));
  EXPECT_FALSE(Contains(files.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 1\n"));
  EXPECT_TRUE(Contains(files.plot, "Ytop vs. pile length curve for load case 1\n"));
  EXPECT_TRUE(Contains(files.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2\n"));
  EXPECT_EQ(Pile_Geometry.PileLength, 480.0);
  EXPECT_EQ(Pile_Mesh.NumNodes, 41);
  EXPECT_EQ(Pile_Mesh.IncrementLength, 12.0);
}

// The return code of a run from its cases and from the warnings of its last case.
TEST(Load_Case_Loop, Return_Codes_At_The_End_Of_The_Run) {
  struct Code_Case {
    const char* name;
    std::vector<std::string> case_lines;
    std::vector<int32_t> warnings_case_1, warnings_case_2;
    int32_t code;
    const char* end_line;
  };
  const Code_Case cases[] = {
      {"every case switched off", {"1 1 1000.0 0.0 0.0 1 0", "2 1 2000.0 0.0 0.0 1 0"}, {-3041}, {}, -502,
       "No analysis was performed. "},
      {"one warning number in the last case", {}, {}, {-3041, -3041}, -3041, "The analysis ended normally. "},
      {"two warning numbers in the last case", {}, {}, {-3041, -3042}, -300, "The analysis ended normally. "},
      {"warnings of an earlier case only", {}, {-3041, -3042}, {}, 0, "The analysis ended normally. "},
  };
  for (const Code_Case& t : cases) {
    SCOPED_TRACE(t.name);
    Run_Setup setup;
    setup.cases = 2;
    setup.case_lines = t.case_lines;
    static const Code_Case* current;
    current = &t;
    Script = [](int32_t c, int32_t iteration) {
      if (iteration == 1)
        for (int32_t w : c == 1 ? current->warnings_case_1 : current->warnings_case_2) Add_Warning(w);
      return Pass_Result{0.5, iteration == 1 ? 0.5 : 0.0, 0};
    };
    auto files = Run_Setup_Input(setup);
    EXPECT_EQ(files.code, t.code);
    EXPECT_TRUE(Contains(files.messages, std::string("\n") + t.end_line + "\n"));
    EXPECT_TRUE(Contains(files.report, std::string("\n") + t.end_line + "\n"));
  }
}

// An input without the number of pile increments has no mesh: the run stops with the input error of
// too few increments instead of meeting an empty mesh.
TEST(Run_Phases, An_Input_Without_Pile_Increments_Stops_Before_The_Mesh) {
  Run_Setup setup;
  Set_Default_Script();
  std::string text = Input_Text(setup);
  const std::string option = "NumberPileIncrements\n40\n";
  text.erase(text.find(option), option.size());
  Run_Result r = Run_Text(text);
  EXPECT_EQ(r.code, 155);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 55 ****\n"));
  EXPECT_FALSE(Contains(r.messages, "Computing lateral response"));
}

TEST(Run_Phases, The_Stiffness_Matrix_Phase_Puts_Load_Case_1_Back) {
  Run_Setup setup;
  setup.cases = 2;
  setup.option_lines = "ComputeKmatrix YES\n";
  setup.extra_blocks = "FOUNDATION STIFFNESS\n0\n10\n0\n";
  setup.case_lines = {"1 2 1500.0 0.001 7000.0 1 1", "2 1 2000.0 0.0 0.0 1 1"};
  Set_Default_Script();
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(files.code, 0) << files.messages;
  EXPECT_EQ(Lines_Starting_With(files.plot, "")[0], "    3    1    1");
  EXPECT_TRUE(Contains(files.messages, "Completed Analysis of All Pile Loading Cases\n\n"
                                       "Computing pile-head stiffness matrix components\n\n"));
  EXPECT_FALSE(Run_Status.b_StiffnessMatrixPhase);
  EXPECT_EQ(Load_Case_Table.i_LoadType[1], 2);
  EXPECT_EQ(Load_Case_Table.LoadCondition1[1], 1500.0);
  EXPECT_EQ(Load_Case_Table.LoadCondition2[1], 0.001);
  EXPECT_EQ(Load_Case_Table.AxialThrust[1], 7000.0);
  EXPECT_EQ(Stiffness_Matrix_Controls.KmatrixRefCondition1, 1500.0);
  EXPECT_EQ(Stiffness_Matrix_Controls.KmatrixRefAxialThrust, 7000.0);
}

TEST(Load_Case_Loop, The_Iteration_Limit_Ends_Only_Its_Case) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  Script = [](int32_t c, int32_t iteration) {
    if (c == 1) return Pass_Result{0.5, 1.0e-3, 0};  // never settles
    return Pass_Result{0.5, iteration == 1 ? 0.5 : 0.0, 0};
  };
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 2);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
  // The last five iterations go to the report after their heading, which comes in iteration 26.
  EXPECT_TRUE(Contains(files.report, "\nAnalysis Case 1 has failed to converge within 30 iterations.\n\n"
                                     "The following lines are a few of the results from the last five iterations.\n\n"
                                     "Iteration 26,    Y(top) ="));
  auto report_iterations = Lines_Starting_With(files.report, "Iteration ");
  ASSERT_EQ(report_iterations.size(), 5u);
  EXPECT_EQ(report_iterations[4].substr(0, 13), "Iteration 30,");
  EXPECT_TRUE(Contains(files.report, "  ****  Runtime Error No. 10  ****  "));
  // Runtime Error 10 sets no status: no end-of-case line; case 2 runs and converges.
  EXPECT_FALSE(Contains(files.report, "The analysis ended due to runtime error"));
  EXPECT_TRUE(Contains(files.messages, "The convergence criteria have been met for load case 2"));
  EXPECT_FALSE(Contains(files.messages, "The convergence criteria have been met for load case 1"));
  // Case 1 has only its Line 9a (no solution); case 2 its records and the one "Line 11".
  EXPECT_EQ(Plot_Lines_Outside_Section_Phase(files.plot).size(), 10u + static_cast<std::size_t>(Pile_Mesh.NumNodes));
  EXPECT_TRUE(Contains(files.plot, "\n    1    0" + std::string(109, ' ') + "Line 9a:"));
  EXPECT_TRUE(Contains(files.plot, "\n    2    1" + std::string(109, ' ') + "Line 9a:"));
  EXPECT_EQ(files.code, -500);
  EXPECT_TRUE(Contains(files.messages, "\nThe analysis ended with one or more load cases with no solution. \n"));
}

TEST(Load_Case_Loop, The_Deflection_Limit_Is_Tested_Only_After_Iteration_Ten) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  Script = [](int32_t c, int32_t) {
    if (c == 1) return Pass_Result{250.0, 1.0, 0};  // far beyond the limit from the first pass
    return Pass_Result{0.5, 0.0, 0};
  };
  auto files = Run_Setup_Input(setup);
  auto iterations = Lines_Starting_With(files.messages, "Iteration ");
  // Case 1: 11 iterations, then Runtime Error 9; case 2: 6 iterations.
  ASSERT_EQ(iterations.size(), 17u);
  EXPECT_EQ(iterations[10].substr(0, 13), "Iteration 11,");
  EXPECT_TRUE(Contains(files.report, "**** Runtime Error No. 9 ****"));
  EXPECT_TRUE(Contains(files.report, "          The computed deflection of the pile head is   0.2500E+03 in \n"));
  EXPECT_TRUE(Contains(files.report, "          The specified deflection iteration limit is      0.1000E+03 in \n"));
  EXPECT_TRUE(Contains(files.messages, "for accuracy \n\n          and/or increase the diameter"));
  EXPECT_TRUE(Contains(files.report, "for accuracy \n          and/or increase the diameter"));
  // The end-of-case line in both files, then the status is cleared and case 2 runs.
  EXPECT_TRUE(Contains(files.messages, "\nThe analysis ended due to runtime error No. 9.\n"));
  EXPECT_TRUE(Contains(files.report, "\nThe analysis ended due to runtime error No. 9.\n"));
  EXPECT_EQ(Run_Status.ErrorStatus, 0);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
  EXPECT_EQ(files.code, -500);
}

// A case that settles with its pile head at or beyond the deflection limit (100 in) has no usable
// solution: it ends with Runtime Error 9 in the iteration in which it settles, however early, exactly
// as a diverging case does; just below the limit it converges.
TEST(Load_Case_Loop, A_Case_That_Settles_At_Or_Beyond_The_Deflection_Limit_Fails) {
  struct Settle_Case {
    const char* name;
    double y_top;
    int32_t settles_in;  // first iteration whose change of deflection is within the tolerance
    bool fails;
    std::size_t iterations;
  };
  const Settle_Case cases[] = {
      {"settles in iteration 6 far beyond the limit", 193.7, 1, true, 6},
      {"settles in iteration 6 beyond the limit, head moving back", -193.7, 1, true, 6},
      {"settles in iteration 11 beyond the limit", 250.0, 11, true, 11},
      {"settles exactly at the limit", 100.0, 1, true, 6},
      {"settles just below the limit", 99.99, 1, false, 6},
  };
  for (const Settle_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run_Setup setup;
    setup.cases = 1;
    Set_Default_Script();
    static Settle_Case current;
    current = c;
    Script = [](int32_t, int32_t iteration) {
      return Pass_Result{current.y_top, iteration < current.settles_in ? 1.0 : 0.0, 0};
    };
    auto files = Run_Setup_Input(setup);
    EXPECT_EQ(Lines_Starting_With(files.messages, "Iteration ").size(), c.iterations);
    EXPECT_EQ(Contains(files.report, "\n**** Runtime Error No. 9 ****\n"), c.fails);
    EXPECT_EQ(Contains(files.messages, "\nThe analysis ended due to runtime error No. 9.\n"), c.fails);
    EXPECT_EQ(Run_Status.i_NumCasesConverged, c.fails ? 0 : 1);
    EXPECT_EQ(files.code, c.fails ? -500 : 0);
    // Only a converged case writes its results (completion code 1); the failed one has code 0.
    EXPECT_TRUE(Contains(files.plot, "\n    1    " + std::string(c.fails ? "0" : "1") + std::string(109, ' ') + "Line 9a:"));
  }
}

struct Nan_Case {
  const char* name;
  bool top_nan;
  const char* report_line;
  bool infinite = false;  // an infinite value instead of NaN
};

TEST(Load_Case_Loop, A_Non_Number_Ends_Only_Its_Case) {
  const Nan_Case cases[] = {
      {"top deflection", true, "Top deflection is Not-A-Number after iteration 3\n"},
      {"largest change", false, "Maximum change in deflection is Not-A-Number after iteration 3\n"},
      {"infinite top deflection", true, "Top deflection is Not-A-Number after iteration 3\n", true},
      {"infinite largest change", false, "Maximum change in deflection is Not-A-Number after iteration 3\n", true},
  };
  for (const Nan_Case& t : cases) {
    SCOPED_TRACE(t.name);
    Run_Setup setup;
    setup.cases = 2;
    Set_Default_Script();
    static bool top_nan, infinite;
    top_nan = t.top_nan;
    infinite = t.infinite;
    Script = [](int32_t c, int32_t iteration) {
      const double nan =
          infinite ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
      if (c == 1 && iteration == 3) {
        Node_Arrays.EsNode[7] = nan;
        return top_nan ? Pass_Result{nan, nan, 0} : Pass_Result{0.5, nan, 0};
      }
      return Pass_Result{0.5, iteration == 1 ? 0.5 : 0.0, 0};
    };
    // Node 7 carries a non-number soil modulus: listed in the message file.
    auto files = Run_Setup_Input(setup);
    EXPECT_TRUE(Contains(files.report, "**** Runtime Error No. 28 ****\n\n"));
    EXPECT_TRUE(Contains(files.report, t.report_line));
    EXPECT_EQ(Contains(files.report, "Maximum change in deflection is Not-A-Number"), !t.top_nan);
    EXPECT_EQ(Contains(files.messages, "Iteration 3, computed deflection Y is not-a-number at node 1\n"), t.top_nan);
    EXPECT_TRUE(Contains(files.messages, "Iteration 3, computed soil modulus Es is not-a-number at node 7\n"));
    EXPECT_TRUE(Contains(files.messages, "\nThe analysis ended due to runtime error No. 28.\n"));
    EXPECT_EQ(Run_Status.ErrorStatus, 0);
    EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 2);
    EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
    EXPECT_EQ(files.code, -500);
  }
}

TEST(Load_Case_Loop, An_Error_Of_The_Solution_Ends_The_Run) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  Script = [](int32_t, int32_t iteration) { return Pass_Result{0.5, 0.5, iteration == 2 ? 211 : 0}; };
  auto files = Run_Setup_Input(setup);
  EXPECT_EQ(Run_Status.ErrorStatus, 211);
  EXPECT_EQ(files.code, 211);
  // The run files are closed and complete: the end-of-run lines reached both written files.
  EXPECT_EQ(Input_Data_File, nullptr);
  EXPECT_EQ(Output_Report_File.f, nullptr);
  EXPECT_EQ(Plot_Output_File.f, nullptr);
  EXPECT_EQ(Runtime_Message_File.f, nullptr);
  EXPECT_TRUE(Contains(files.report, "\nThe analysis ended due to runtime error No. 11.\n"));
  EXPECT_TRUE(Contains(files.messages, "Total runtime for analysis"));
  EXPECT_TRUE(Contains(files.messages, "\nThe analysis ended due to runtime error No. 11.\n"));
  EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 1);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 0);
  EXPECT_FALSE(Contains(files.messages, "load number 2"));
  EXPECT_FALSE(Contains(files.messages, "Completed Analysis of All Pile Loading Cases"));
  EXPECT_FALSE(Contains(files.plot, "Line 16"));
}

TEST(Load_Case_Loop, A_Case_Switched_Off_Is_Reported_And_Not_Counted) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  setup.case_lines = {"1 1 1000.0 0.0 0.0 1 0", "2 1 2000.0 0.0 0.0 1 1"};
  auto files = Run_Setup_Input(setup);
  const std::string rule(80, '-');
  EXPECT_TRUE(Contains(files.report, "\n\n" + rule + "\n" + std::string(19, ' ') +
                                         "Lateral Loading Analysis for Load Case Number 1\n" + rule +
                                         "\n\nAnalysis was not performed.\n\n"));
  EXPECT_EQ(Run_Status.i_NumCasesAnalysed, 1);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
  EXPECT_FALSE(Contains(files.messages, "load number 1\n"));
  EXPECT_EQ(files.code, 0);  // every case analysed converged
}

TEST(Load_Case_Loop, Each_Case_Sets_Its_Pile_Head_Condition_And_Starting_Moduli) {
  Run_Setup setup;
  setup.cases = 1;
  Set_Default_Script();
  setup.case_lines = {"1 5 0.75 -0.002 3000.0 1 1"};
  // The ground surface at 2 ft puts node 3 exactly on it (spacing 12 in); a criterion without a p-y
  // routine keeps the starting moduli.
  setup.layer = "18 2.0 50.0\n";
  Pile_End_Conditions.TipShear = 55.0;
  Script = [](int32_t, int32_t) {
    EXPECT_EQ(Pile_End_Conditions.i_HeadLoadType, 5);
    EXPECT_EQ(Pile_End_Conditions.HeadY, 0.75);
    EXPECT_EQ(Pile_End_Conditions.HeadSlope, -0.002);
    EXPECT_EQ(Pile_End_Conditions.AxialLoad, 3000.0);
    EXPECT_EQ(Pile_End_Conditions.TipShear, 0.0);
    EXPECT_EQ(Node_Arrays.EsNode[2], 0.0);
    EXPECT_EQ(Node_Arrays.EsNode[3], 50000.0);
    EXPECT_EQ(Node_Arrays.XNode[41], 480.0);
    return Pass_Result{0.5, 0.0, 0};
  };
  Run_Setup_Input(setup);
  EXPECT_EQ(Run_Status.i_NumCasesConverged, 1);
}

TEST(Load_Case_Loop, Warnings_Of_Earlier_Cases_Are_Not_Carried_Into_The_Next) {
  Run_Setup setup;
  setup.cases = 2;
  Set_Default_Script();
  Script = [](int32_t c, int32_t iteration) {
    if (c == 1 && iteration == 1) Add_Warning(-3041);
    return Pass_Result{0.5, iteration == 1 ? 0.5 : 0.0, 0};
  };
  Run_Setup_Input(setup);
  EXPECT_EQ(Warning_Register.WarningOccurrences[3041], 0);
  EXPECT_EQ(Warning_Register.i_NumWarningsRaised, 0);
}

TEST(Thrust_Interval, Selects_The_Interval_That_Holds_The_Axial_Load) {
  Reset_All_Shared_Tables();
  EXPECT_EQ(fn_Thrust_Interval(5.0), 0);  // empty list
  Axial_Thrust_List.i_NumThrustValues = 3;
  Axial_Thrust_List.ThrustValues[1] = 0.0;
  Axial_Thrust_List.ThrustValues[2] = 100.0;
  Axial_Thrust_List.ThrustValues[3] = 200.0;
  const struct {
    double q;
    int32_t k;
  } cases[] = {{-5.0, 1}, {0.0, 1}, {50.0, 1}, {100.0, 2}, {150.0, 2}, {199.9, 2}, {200.0, 3}, {300.0, 3}};
  for (const auto& c : cases) EXPECT_EQ(fn_Thrust_Interval(c.q), c.k) << "q = " << c.q;
}

TEST(Thrust_Interval, The_Axial_Load_Is_Taken_In_Kips_In_US_Customary_Units) {
  Reset_All_Shared_Tables();
  Pile_End_Conditions.AxialLoad = 250000.0;
  Run_Options.IUNITS = i_Units_USCS;
  EXPECT_EQ(fn_Axial_Load_Table_Units(), 250.0);
  Run_Options.IUNITS = i_Units_SI;
  EXPECT_EQ(fn_Axial_Load_Table_Units(), 250000.0);
}

}  // namespace
