// Default subgrade modulus k of sand from its friction angle, for sand layers given without k.
#include <numbers>

#include "engine/state/codes.h"
#include "engine/state/options.h"
#include "soil/soil.h"

namespace tavri {

namespace {
constexpr double Submerged_Threshold_USCS = 0.045;  // lb/in^3 (77.76 pcf): at or below, the sand is submerged
constexpr double Submerged_Threshold_SI = 12.225;   // kN/m^3
constexpr double Pci_To_kN_per_m3 = 271.4471378;
constexpr double Phi_Knee = 27.6423;                // degrees; below it k is proportional to phi
}  // namespace

// Subgrade modulus (lb/in^3 or kN/m^3) of sand below or above the water table.
// Reads: Run_Options.IUNITS (chooses the water-table threshold). The third argument chooses the
//   output unit; a code other than 1 or 2 returns 0.
double fn_API_Sand_Default_k(double Phi_Radians, double Unit_Weight, int32_t i_Units) {
  const double phi = Phi_Radians * 180.0 / std::numbers::pi;
  const double threshold = Run_Options.IUNITS == i_Units_SI ? Submerged_Threshold_SI : Submerged_Threshold_USCS;
  const bool submerged = Unit_Weight <= threshold;
  double k = 0.0;
  if (submerged) {
    if (phi < Phi_Knee) k = 10.206825192482938 * phi / Phi_Knee;
    else if (phi <= 45.0) k = ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
    else k = 228.76572;
  } else {
    if (phi < Phi_Knee) k = 10.206780684071944 * phi / Phi_Knee;
    else if (phi <= 45.0) k = (0.4168 * phi - 8.1254) * phi - 83.664;
    else k = 394.713;
  }
  if (i_Units == i_Units_USCS) return k;
  if (i_Units == i_Units_SI) return k * Pci_To_kN_per_m3;
  return 0.0;
}

}  // namespace tavri
