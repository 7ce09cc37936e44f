// Every p-y criterion at its weakest at the ground surface: a layer whose strengths and stiffnesses
// start at the smallest values the input accepts (0 where 0 is accepted) and rise with depth, with a
// p-y curve printed at the ground surface and one below it. The resistance there is finite (mostly
// zero), so the run ends normally and every number it prints is finite, under static and cyclic
// loading alike.
#include <gtest/gtest.h>

#include <string>

#include "py_criterion_fixture.h"

using namespace tavri_test;

namespace {

struct Weakest_Top {
  const char* criterion;
  int code;
  const char* top;     // property lines of the layer top (and the top curve of user-input p-y)
  const char* bottom;  // property lines of the layer bottom
};

// Where the input needs a positive value, the row takes a small one the whole run accepts:
// - sand and cemented soil: on level ground the friction angle must keep sin^2(phi) >= 1e-10 (phi of
//   0.00057 degrees), else the criterion stops with its slope errors 9 or 11;
// - weak rock: qu must stay positive through the unit conversion, which scales it by 1/144 and back
//   (5e-324 psi becomes 0, Input Data Error 62), and k_rm of a first layer must be positive (Input
//   Data Error 63);
// - vuggy limestone takes the smallest positive number, which leaves it no strength at all;
// - massive rock: below a qu of about 1e-154 psi the Hoek-Brown envelope at the rock surface
//   underflows and the curve itself is not a number (the run stops with Runtime Error 28).
const Weakest_Top Rows[] = {
    {"SoftClay", 1, "50 0 0", "50 1000 0.01"},
    {"SoftClyJ", 2, "50 0 0 0", "50 1000 0.01 0.5"},
    {"StfClyBW", 3, "60 0 0 0", "60 2000 0.005 500"},
    {"StfClyAW", 4, "60 0 0", "60 2000 0.005"},
    {"StfClyAK", 5, "60 0 0 0", "60 2000 0.005 500"},
    {"Sand", 6, "60 0.001 0", "60 35 0"},
    {"API Sand", 7, "60 0.001 0", "60 35 0"},
    {"Liq Sand", 8, "55", "55"},
    {"HyLiqSnd", 9, "55 0 0 0", "55 10 0 0"},
    {"WeakRock", 10, "80 1e-300 1e-300 0 0.0005", "80 400 100000 50 0.0005"},
    {"Vuggy LS", 11, "80 5e-324", "80 1500"},
    {"Piedmont", 12, "115 1 0 0 0 0", "115 1 12 0 0 0"},
    {"MassRock", 13, "90 1e-100 10 0.25 0 1e-100 0", "90 3000 10 0.25 50 600000 0"},
    {"KS Loess", 14, "100 0", "100 300"},
    {"Cem Silt", 15, "100 0 0.001 0 0", "100 500 30 0.005 0"},
    {"Elast SG", 16, "100 0", "100 500"},
    {"User p-y", 17, "60 2\n0 0\n1 0", "60 2\n0 0\n1 2000"},
};

// The layer of the row from `top` to 20 ft below the pile head, under `above` (layer lines that end at
// `top`), over an elastic subgrade to 90 ft whose linear springs let the iteration settle within the
// tolerance of 1e-7 in.
std::string Soil_Layers(const Weakest_Top& row, const std::string& above = "", const char* top = "0.0") {
  const int layers = above.empty() ? 2 : 3;
  return std::to_string(layers) + "\n" + above + std::to_string(row.code) + " " + top + " 20.0\n" + row.top + "\n" +
         row.bottom + "\n16 20.0 90.0\n100 500\n100 500\n";
}

// The run of the input ends normally (warnings aside) with its load case converged, prints
// `curves` p-y curves, and every number in its report and plot file is finite.
void Expect_Normal_Finite_Run(const std::string& input, int curves) {
  const Run_Result r = Run_Text(input);
  EXPECT_LE(r.code, 0) << r.messages;
  EXPECT_TRUE(Contains(r.messages, "The convergence criteria have been met for load case 1")) << r.messages;
  int printed = 0;
  for (const std::string& l : Lines_Of(r.plot))
    if (Contains(l, "Line 7:  ")) ++printed;
  EXPECT_EQ(printed, curves);
  EXPECT_EQ(First_Hidden_Number(r.report), "");
  EXPECT_EQ(First_Hidden_Number(r.plot), "");
}

TEST(PY_Weakest_Surface, Every_Criterion_Ends_Normally_With_Finite_Printed_Curves) {
  for (const char* loading : {"STATIC", "CYCLIC\n5"}) {
    for (const Weakest_Top& row : Rows) {
      SCOPED_TRACE(std::string(row.criterion) + ", " + loading);
      Expect_Normal_Finite_Run(Pipe_Pile_Input(Soil_Layers(row), 1000.0, loading, {0.0, 10.0}), 2);
    }
  }
}

// A clay accepts a zero strength at the top of any layer. Under 10 ft of sand, whose strength column
// is empty, the clay's strength at the interface is its own top value, where the curve is printed,
// while the wedge has depth and weight: zero, or 1e-306 psf (7e-309 psi), too small for the ratio
// gamma' z / c of Np.
const Weakest_Top Clays_Under_Sand[] = {
    {"SoftClay, c = 0", 1, "50 0 0.01", "50 1000 0.01"},
    {"SoftClay, c = 1e-306 psf", 1, "50 1e-306 0.01", "50 1000 0.01"},
    {"SoftClyJ, c = 0", 2, "50 0 0.01 0.5", "50 1000 0.01 0.5"},
    {"SoftClyJ, c = 1e-306 psf", 2, "50 1e-306 0.01 0.5", "50 1000 0.01 0.5"},
    {"StfClyBW, c = 0", 3, "60 0 0.005 0", "60 2000 0.005 500"},
    {"StfClyAW, c = 1e-306 psf", 4, "60 1e-306 0.005", "60 2000 0.005"},
    {"StfClyAK, c = 1e-306 psf", 5, "60 1e-306 0.005 0", "60 2000 0.005 500"},
    {"Cem Silt, c = 0", 15, "100 0 30 0.005 0", "100 500 30 0.005 0"},
};

TEST(PY_Weakest_Surface, A_Clay_From_Zero_Strength_Under_Sand_Prints_Finite_Curves) {
  for (const Weakest_Top& row : Clays_Under_Sand) {
    SCOPED_TRACE(row.criterion);
    Expect_Normal_Finite_Run(
        Pipe_Pile_Input(Soil_Layers(row, "6 0.0 10.0\n60 35 0\n60 35 0\n", "10.0"), 1000.0, "STATIC", {10.0, 15.0}), 2);
  }
}

}  // namespace
