// Whole runs through LGO of a steel pipe pile in massive rock and in cemented c-phi soil: each run
// converges, and the soil reactions along the pile balance the pile-head shear (free head, no
// moment, no axial load).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

// A 24-in steel pipe (0.5-in wall), 40 ft long, free head under a shear of H lbs, in one layer of
// the given criterion whose two property lines are `top` and `bottom`; p-y curves printed at 10 ft.
std::string Input_Of(int code, const char* top, const char* bottom, double H) {
  const double Pi = 3.141592653589793, d = 24.0, di = 23.0;
  const double area = Pi / 4.0 * (d * d - di * di), inertia = Pi / 64.0 * (std::pow(d, 4) - std::pow(di, 4));
  char text[4096];
  std::snprintf(text, sizeof text,
                "Pile in rock or cemented soil\n"
                "OPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\n"
                "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-6\n"
                "PrintPYCurves YES\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
                "SECTIONS\n1\n1\n11\n40.0\n3\n29000000\n%.17g\n%.17g\n0.5\n0.5\n%.17g\n%.17g\n%.17g\n%.17g\n"
                "SOIL LAYERS\n1\n%d 0.0 50.0\n%s\n%s\n"
                "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n"
                "LOADING\n1\n1 1 %.17g 0.0 0.0 1 1\nEND\n",
                d, d, area, area, inertia, inertia, code, top, bottom, H);
  return text;
}

// Soil reaction p = Es y integrated over the pile by the trapezoidal rule.
double Total_Soil_Reaction() {
  const int32_t n = Pile_Mesh.NumNodes;
  double sum = 0.0;
  for (int32_t i = 1; i <= n; ++i) {
    const double p = Node_Arrays.EsNode[i] * Node_Arrays.YNode[i];
    sum += (i == 1 || i == n ? 0.5 : 1.0) * p;
  }
  return sum * Pile_Mesh.IncrementLength;
}

struct Run_Case {
  const char* name;
  int code;
  const char* top;
  const char* bottom;
  const char* title;
};

TEST(Massive_Rock_And_Cemented_Runs, Converge_And_Balance_The_Head_Shear) {
  const Run_Case cases[] = {
      // gamma' pcf, qu psi, rock type, Poisson's ratio, GSI, Ei psi, Em psi (0: from Ei)
      {"massive rock", 13, "140.0 2000.0 10 0.25 50.0 400000.0 0.0", "140.0 2000.0 10 0.25 50.0 400000.0 0.0",
       "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"},
      // gamma' pcf, c psf, phi deg, eps50, k pci (0: default)
      {"cemented c-phi soil", 15, "110.0 1440.0 35.0 0.0 0.0", "110.0 1440.0 35.0 0.0 0.0",
       "p-y Curve Computed Using the Static Criteria for Cemented Silt"},
  };
  const double H = 50000.0;
  for (const Run_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result r = Run_Text(Input_Of(c.code, c.top, c.bottom, H));
    EXPECT_LE(r.code, 0) << r.messages;
    EXPECT_NE(r.code, -500) << r.messages;
    EXPECT_NE(r.code, -502) << r.messages;
    EXPECT_NE(r.report.find(c.title), std::string::npos);
    const double y_top = Node_Arrays.YNode[1];
    EXPECT_GT(y_top, 0.0);
    EXPECT_LT(y_top, 5.0);
    // Horizontal equilibrium: the soil takes the whole head shear.
    EXPECT_NEAR(Total_Soil_Reaction(), H, 0.02 * H);
  }
}

}  // namespace
