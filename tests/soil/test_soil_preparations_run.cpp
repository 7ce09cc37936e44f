// Whole runs through LGO: the layering correction and the p-y curves at given depths take their
// places in the run (the correction before the cases, the curves before or after them).
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

// A 24-in steel pipe 80 ft long in two elastic-subgrade layers, one free-head case of 20 kips.
std::string Input(const std::string& extend) {
  return "Steel pipe in two elastic subgrade layers\n"
         "TITLE\nPrinted p-y curves\n\n\n\n\n"
         "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\n"
         "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
         "UseLayeringCorrection YES\nPrintPYCurves YES\n" + extend +
         "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n80\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n"
         "2549.3533510029\n2549.3533510029\n"
         "SOIL LAYERS\n2\n16 0.0 40.0\n60.0 100.0\n60.0 100.0\n16 40.0 90.0\n60.0 200.0\n60.0 200.0\n"
         "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 50.0\n"
         "LOADING\n1\n1 1 20000.0 0.0 0.0 1 1\nEND\n";
}

TEST(Soil_Preparations_Run, Curves_Print_Before_The_Cases_Or_After_Them_When_Extended) {
  for (bool extend : {false, true}) {
    const Run_Result r = Run_Text(Input(extend ? "ExtendPYCurvesMaximumDisp YES\n" : ""));
    ASSERT_EQ(r.code, 0) << r.report << r.messages;
    const std::size_t layering = r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
    const std::size_t curves = r.report.find("p-y Curves Reported for Specified Depths");
    const std::size_t first_case = r.messages.find("Computing lateral response of pile for load number 1");
    const std::size_t curves_msg = r.messages.find("Computing p-y curves for output at user-specified depths.");
    ASSERT_NE(layering, std::string::npos);
    ASSERT_NE(curves, std::string::npos);
    ASSERT_NE(curves_msg, std::string::npos);
    EXPECT_LT(layering, curves);
    EXPECT_EQ(Count_Of(r.report, "p-y Curves Reported for Specified Depths"), 1);
    EXPECT_EQ(Count_Of(r.report, "p-y Curve for Elastic Subgrade"), 2);
    if (extend) EXPECT_GT(curves_msg, first_case);
    else EXPECT_LT(curves_msg, first_case);
    EXPECT_NE(r.plot.find("    2" + std::string(114, ' ') + "Line 6 : number of output p-y curves"), std::string::npos);
    // Same criterion in both layers: the lower layer keeps the depth of its top, 40 ft.
    EXPECT_NE(r.report.find("  2       40.0000     40.0000      Yes         No      "), std::string::npos) << r.report;
  }
}

}  // namespace
