// The list of axial thrusts for which every section's moment-curvature and EI tables are computed:
// the thrusts of the load cases, the pushover thrust and the buckling load range, ascending, each
// value once, in kips (US customary) or kN.
#include <algorithm>
#include <utility>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "input/input.h"

namespace tavri {

namespace {

// Input thrusts are in lbs in a US customary run and the tables want kips; a bending-properties
// run with thrust option 1 or less gives its thrusts in kips already.
double fn_Thrust_Scale() {
  if (Run_Options.IUNITS != i_Units_USCS) return 1.0;
  if (Run_Options.i_Analysis_Type == i_EI_Only_Code && Run_Options.i_AxialThrustOption <= 1) return 1.0;
  return 1.0 / 1000.0;
}

double fn_Scaled(double thrust, double scale) { return scale == 1.0 ? thrust : thrust * scale; }

}  // namespace

// Reads: Load_Case_Table (i_NumLoadCases, AxialThrust), PushoverAxialThrust with ComputePushover,
//   the buckling load range with ComputePileBuckling, IUNITS, i_Analysis_Type, i_AxialThrustOption.
// Writes: Axial_Thrust_List (ThrustValues, i_NumThrustValues).
// The buckling loads are spread at every s-th load so that they fit the free places; where the
// plain step B div (100 - c) would still leave more loads than places, the step is raised to the
// smallest that fits, so the list never holds more than 100 values.
void Build_Axial_Thrust_List() {
  Axial_Thrust_List_Type& a = Axial_Thrust_List;
  const double scale = fn_Thrust_Scale();
  a.i_NumThrustValues = 0;
  a.ThrustValues.Fill(0.0);
  int32_t c = 0;
  const int32_t n = std::min(Load_Case_Table.i_NumLoadCases, Axial_Thrust_Capacity);
  for (int32_t j = 1; j <= n; ++j) a.ThrustValues[j] = fn_Scaled(Load_Case_Table.AxialThrust[j], scale);
  if (n >= 1) c = n;

  if (Option_Flags.ComputePushover && c < Axial_Thrust_Capacity) {
    a.ThrustValues[++c] = fn_Scaled(Pushover_Controls.PushoverAxialThrust, scale);
  }

  if (Option_Flags.ComputePileBuckling && c < Axial_Thrust_Capacity) {
    const Buckling_Controls_Type& b = Buckling_Controls;
    const int32_t loads = b.i_NumBucklingLoads;
    const int32_t free_places = Axial_Thrust_Capacity - c;
    int32_t s = c + loads > Axial_Thrust_Capacity ? loads / free_places : 1;
    if (s < 1) s = 1;
    int32_t m = (loads + s - 1) / s;
    if (m > free_places) {
      s = (loads + free_places - 1) / free_places;
      m = (loads + s - 1) / s;
    }
    if (m >= 1) {
      for (int32_t i = 0; i < m; ++i) {
        double load = loads > 1 ? (static_cast<double>(i * s) * (b.BucklingMaxLoad - b.BucklingMinLoad)) / (loads - 1) +
                                      b.BucklingMinLoad
                                : b.BucklingMinLoad;
        a.ThrustValues[c + 1 + i] = fn_Scaled(load, scale);
      }
      c += m;
    }
  }

  for (int32_t i = 1; i <= c - 1; ++i)
    for (int32_t j = i + 1; j <= c; ++j)
      if (a.ThrustValues[i] > a.ThrustValues[j]) std::swap(a.ThrustValues[i], a.ThrustValues[j]);

  if (c <= 1) {
    a.i_NumThrustValues = c;
    return;
  }
  int32_t kept = 1;
  for (int32_t i = 2; i <= c; ++i) {
    const double v = a.ThrustValues[i];
    bool repeated = false;
    for (int32_t k = 1; k <= kept; ++k)
      if (a.ThrustValues[k] == v) repeated = true;
    if (!repeated) a.ThrustValues[++kept] = v;
  }
  for (int32_t i = kept + 1; i <= Axial_Thrust_Capacity; ++i) a.ThrustValues[i] = 0.0;
  a.i_NumThrustValues = kept;
}

}  // namespace tavri
