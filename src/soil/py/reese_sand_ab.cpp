// The Reese sand coefficients A and B over the depth ratio z/b: the chart, read by the sand and
// cemented-soil curves, and its closed-form fits, used where the ultimate resistance of a sand layer
// is integrated over depth.
#include <array>

#include "engine/pile.h"
#include "soil/py/py.h"

namespace tavri {

namespace {

constexpr std::array<double, 10> Chart_Ratios = {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr std::array<double, 10> A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> B_Static = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr std::array<double, 10> A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> B_Cyclic = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

}  // namespace

double fn_Reese_Sand_Chart_A(double z, double b, bool b_Cyclic) {
  return fn_Chart_Value(z, b, b_Cyclic ? A_Cyclic : A_Static, Chart_Ratios);
}

double fn_Reese_Sand_Chart_B(double z, double b, bool b_Cyclic) {
  return fn_Chart_Value(z, b, b_Cyclic ? B_Cyclic : B_Static, Chart_Ratios);
}

// A and B at depth x below the ground surface for pile width b. b_Cyclic: 0 static, low bit set
// cyclic; any other value leaves A and B as they are. Below z/b = 4.5 the deep constants hold.
void Compute_Reese_Sand_AB(double x, double b, int32_t b_Cyclic, double& A, double& B) {
  const double r = x / b;
  if (b_Cyclic == 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
    B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
  } else if ((b_Cyclic & 1) != 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.55;
      return;
    }
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
  }
}

}  // namespace tavri
