// A long elastic pile in a constant elastic subgrade, run through the whole engine from an input file:
// the pile-head deflection and the bending moments along the pile against the closed form of a
// semi-infinite beam on an elastic foundation (Hetenyi). With the foundation modulus Es = k b (k the
// subgrade modulus, b the pile diameter) and beta = (Es / 4 EI)^(1/4), a pile-head shear H gives
//   free head:  y(0) = 2 H beta / Es,  M(x) = -(H / beta) e^(-beta x) sin(beta x)
//   fixed head: y(0) = H beta / Es,    M(x) = (H / (2 beta)) e^(-beta x) (sin(beta x) - cos(beta x))
// (moment signs as the engine writes them are checked by matching the sign at the largest moment).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/solver.h"
#include "engine/state/case_results.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "test_support.h"

namespace {

using namespace tavri;
using namespace tavri_test;

struct Pile_Case {
  const char* name;
  bool si;
  int head_type;  // 1 free head (shear and zero moment), 2 fixed head (shear and zero slope)
  double length;  // ft or m
  double diameter, wall;  // in or mm; wall 0 for a solid circle
  double E;        // psi or kPa
  double k;        // pci or kN/m^3
  double H;        // lbs or kN
};

// Input file of a single elastic section (pipe or solid circle) in one elastic subgrade layer that
// starts at the pile head and reaches below the tip.
std::string Input_Of(const Pile_Case& c, double area, double inertia) {
  char text[4096];
  const bool pipe = c.wall > 0.0;
  char section[512];
  if (pipe)
    std::snprintf(section, sizeof section, "3\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n", c.E,
                  c.diameter, c.diameter, c.wall, c.wall, area, area, inertia, inertia);
  else
    std::snprintf(section, sizeof section, "2\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n", c.E, c.diameter,
                  c.diameter, area, area, inertia, inertia);
  std::snprintf(text, sizeof text,
                "Long elastic pile in an elastic subgrade\n"
                "OPTIONS\nUnits %s\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n500\n"
                "IterationsLimit\n100\nMaxDeflectionLimit\n%s\nConvergenceTolerance\n%s\n"
                "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
                "SECTIONS\n1\n1\n11\n%.17g\n%s"
                "SOIL LAYERS\n1\n16 0.0 %.17g\n%s %.17g\n%s %.17g\n"
                "LOADING\n1\n1 %d %.17g 0.0 0.0 1 1\nEND\n",
                c.si ? "SI" : "USCS", c.si ? "2.5" : "100.0", c.si ? "2.54E-9" : "1.0E-7", c.length, section,
                c.length * 1.2, c.si ? "10.0" : "60.0", c.k, c.si ? "10.0" : "60.0", c.k, c.head_type, c.H);
  return text;
}

TEST(Long_Elastic_Pile, Head_Deflection_And_Moments_Follow_The_Beam_On_Elastic_Foundation) {
  constexpr double Pi = 3.141592653589793;
  const Pile_Case cases[] = {
      {"steel pipe, US customary, free head", false, 1, 55.0, 24.0, 0.5, 29.0e6, 100.0, 20000.0},
      {"steel pipe, US customary, fixed head", false, 2, 55.0, 24.0, 0.5, 29.0e6, 100.0, 20000.0},
      {"drilled shaft, SI, free head", true, 1, 24.0, 900.0, 0.0, 25.0e6, 20000.0, 200.0},
      {"drilled shaft, SI, fixed head", true, 2, 24.0, 900.0, 0.0, 25.0e6, 20000.0, 200.0},
  };
  for (const Pile_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Section properties in the units of the input (mm in SI) and in internal units.
    const double d = c.diameter, di = c.wall > 0.0 ? d - 2.0 * c.wall : 0.0;
    const double area = Pi / 4.0 * (d * d - di * di);
    const double inertia = Pi / 64.0 * (std::pow(d, 4) - std::pow(di, 4));
    const double b = c.si ? d / 1000.0 : d;
    const double EI = c.E * (c.si ? inertia * 1e-12 : inertia);
    const double Es = c.k * b;
    const double beta = std::pow(Es / (4.0 * EI), 0.25);
    const double L = c.si ? c.length : 12.0 * c.length;
    ASSERT_GT(beta * L, 6.0);  // long enough to act as a semi-infinite beam

    Run_Result r = Run_Text(Input_Of(c, area, inertia));
    ASSERT_EQ(r.code, 0) << r.messages;

    const bool free_head = c.head_type == 1;
    const double y_top = (free_head ? 2.0 : 1.0) * c.H * beta / Es;
    EXPECT_NEAR(Node_Arrays.YNode[1], y_top, 0.01 * y_top);

    // Moments node by node as the engine computes them from the converged deflections.
    const int32_t n = Pile_Mesh.NumNodes;
    ASSERT_EQ(n, 501);
    std::vector<double> m_engine(static_cast<std::size_t>(n) + 1), m_exact(static_cast<std::size_t>(n) + 1);
    double m_max = 0.0;
    int32_t i_max = 1;
    for (int32_t i = 1; i <= n; ++i) {
      Compute_Node_Moment_Shear(i);
      const double x = Node_Arrays.XNode[i], e = std::exp(-beta * x);
      m_engine[i] = Node_Result_Scalars.MomentCur;
      m_exact[i] = free_head ? -(c.H / beta) * e * std::sin(beta * x)
                             : (c.H / (2.0 * beta)) * e * (std::sin(beta * x) - std::cos(beta * x));
      if (std::fabs(m_exact[i]) > m_max) m_max = std::fabs(m_exact[i]), i_max = i;
    }
    // The largest moment: 0.3224 H / beta at beta x = pi/4 (free head), H / (2 beta) at the head (fixed).
    EXPECT_NEAR(m_max, free_head ? 0.32240 * c.H / beta : c.H / (2.0 * beta), 0.001 * m_max);
    const double sign = m_engine[i_max] * m_exact[i_max] < 0.0 ? -1.0 : 1.0;
    for (int32_t i = 1; i <= n; ++i)
      ASSERT_NEAR(m_engine[i], sign * m_exact[i], 0.01 * m_max) << "node " << i;
  }
}

// A uniform distributed load q over the whole length of an elastic pile in a constant elastic subgrade
// (Es = k b), free head without pile-head loads: every node's equation reads Es y = q with all
// derivatives zero, so the pile translates by y = q / Es and bends nowhere. The tip carries half a
// tributary length like the head; a tip recognised by comparing its rounded position with the pile
// length got half its load where N (L / N) differs from L (47 of 840 in, for example), and the pile
// then bent (about -15 000 in-lb). The table holds meshes with exact and inexact spacings.
TEST(Long_Elastic_Pile, Uniform_Load_Over_The_Whole_Pile_Translates_It_On_Every_Mesh) {
  constexpr double Length_ft = 70.0, Diameter = 24.0, Wall = 0.5, E = 29.0e6, k = 100.0, q = 100.0;
  constexpr double Pi = 3.141592653589793;
  const double di = Diameter - 2.0 * Wall;
  const double area = Pi / 4.0 * (Diameter * Diameter - di * di);
  const double inertia = Pi / 64.0 * (std::pow(Diameter, 4) - std::pow(di, 4));
  const double y_exact = q / (k * Diameter);
  const double L = 12.0 * Length_ft;
  for (int increments : {40, 47, 51, 77, 100, 155, 199, 283, 333, 418, 500}) {
    SCOPED_TRACE(increments);
    const double h = L / increments;
    SCOPED_TRACE(increments * h == L ? "exact spacing" : "inexact spacing");
    char text[4096];
    std::snprintf(text, sizeof text,
                  "Uniform load on an elastic pile\n"
                  "OPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\nUseDistributedLoading ONE\n"
                  "NumberPileIncrements\n%d\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
                  "ConvergenceTolerance\n1.0E-9\nPrintPYCurves NO\nPrintSummaryOnly YES\nEND OPTIONS\n"
                  "SECTIONS\n1\n1\n11\n%.17g\n3\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n%.17g\n"
                  "SOIL LAYERS\n1\n16 0.0 %.17g\n60.0 %.17g\n60.0 %.17g\n"
                  "LOADING\n1\n1 1 0.0 0.0 0.0 1 1\n2\n1 0.0 %.17g\n2 %.17g %.17g\nEND\n",
                  increments, Length_ft, E, Diameter, Diameter, Wall, Wall, area, area, inertia, inertia,
                  1.2 * Length_ft, k, k, q, Length_ft, q);
    Run_Result r = Run_Text(text);
    ASSERT_EQ(r.code, 0) << r.messages;
    ASSERT_EQ(Pile_Mesh.NumNodes, increments + 1);
    for (int32_t i = 1; i <= increments + 1; ++i) {
      ASSERT_NEAR(Case_Nodal_Results.YByCase(i, 1), y_exact, 1e-9 * y_exact) << "node " << i;
      // A bending moment of a thousandth of an in-lb against q L^2 / 8 = 8.8e6 in-lb: none.
      ASSERT_NEAR(Case_Nodal_Results.MomentByCase(i, 1), 0.0, 1e-3) << "node " << i;
    }
  }
}

}  // namespace
