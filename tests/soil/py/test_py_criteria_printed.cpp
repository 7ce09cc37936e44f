// A whole run through a profile of ten layers, one for each of the clay, sand, loess, user-input,
// residual-soil and rock criteria, with a p-y curve printed in every layer: the run ends normally,
// every criterion prints its block with a 17-point table, and the plot file carries one curve
// record per depth.
#include <gtest/gtest.h>

#include <string>

#include "py_criterion_fixture.h"

using namespace tavri_test;

namespace {

TEST(PY_Criteria_Printed, Every_Criterion_Prints_Its_Curve_In_A_Whole_Run) {
  const std::string soil =
      "10\n"
      "3 0.0 10.0\n62.4 2000 0.005 100\n62.4 2000 0.005 100\n"
      "4 10.0 20.0\n62.4 2500 0.005\n62.4 2500 0.005\n"
      "5 20.0 30.0\n62.4 3000 0.005 200\n62.4 3000 0.005 200\n"
      "2 30.0 40.0\n55.0 800 0.01 0.5\n55.0 800 0.01 0.5\n"
      "7 40.0 50.0\n62.4 36 90\n62.4 36 90\n"
      "14 50.0 60.0\n60 400\n60 400\n"
      "17 60.0 70.0\n60 3\n0 0\n1 5000\n10 20000\n60 3\n0 0\n1 6000\n10 24000\n"
      "12 70.0 80.0\n60 1 20 0 0 0\n60 1 25 0 0 0\n"
      "11 80.0 85.0\n140 1500\n140 1500\n"
      "10 85.0 110.0\n140 300 50000 60 0.0005\n140 300 50000 60 0.0005\n";
  // Curves printed at the middle of every layer; the pile (its length on line 29) 100 ft long.
  const std::string input =
      Edited(Pipe_Pile_Input(soil, 20000.0, "STATIC", {5, 15, 25, 35, 45, 55, 65, 75, 82, 90}), {{29, "80", "100"}});
  const Run_Result r = Run_Text(input);
  EXPECT_LE(r.code, 0) << r.messages;
  const char* titles[] = {"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
                          "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
                          "with Option of Defining Initial k",
                          "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
                          "p-y Curve Computed Using API Sand Criteria for Static Loading",
                          "p-y Curve for Loess",
                          "p-y Curve Computed by Interpolation Between User-input Curves",
                          "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
                          "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
                          "p-y Curve Computed Using Weak Rock Criteria"};
  for (const char* t : titles) EXPECT_TRUE(Contains(r.report, t)) << t << "\n" << r.report;
  EXPECT_EQ(Count_PY_Rows(r.report), 170) << r.report;
  int curves = 0;
  for (const std::string& l : Lines_Of(r.plot))
    if (l.find("Line 7:  ") != std::string::npos) ++curves;
  EXPECT_EQ(curves, 10) << r.plot;
  EXPECT_TRUE(Contains(r.plot, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 10"));
}

}  // namespace
