// Analysis options of the run: the values and the yes/no switches of the OPTIONS block.
//
// Written by the input reader (OPTIONS block, axial thrust block), read everywhere. The default
// member initialisers are the state of a fresh run: a value the input never sets keeps it. The named
// codes compared with these fields (i_Units_USCS, i_Units_SI, i_EI_Only_Code, i_Standard_Analysis_Code)
// are constants in engine/state/codes.h.
#pragma once

#include <cstdint>

#include "engine/state/codes.h"
#include "engine/state/shared_table.h"

namespace tavri {

struct Run_Options_Type : No_Copy {
  int32_t IUNITS = 0;                   // 1 US customary ("Units USCS"), 2 SI ("Units SI"); 0 until set
  double ConvergenceTolerance = 0.0;    // largest nodal deflection change of a converged case: in / m
  double MaxDeflectionLimit = 0.0;      // pile-head deflection at or above which a case diverges: in / m
  int32_t IterationsLimit = 0;          // largest number of iterations of one load case (30..1000)
  int32_t i_Analysis_Type = 0;          // i_EI_Only_Code or i_Standard_Analysis_Code; 0 until set
  int32_t i_InteractionCode = 0;        // design code after "ComputeInteraction YES": 1 AASHTO, 2 ACI318, 3 Eurocode2
  int32_t i_AxialThrustOption = 0;      // first value of the "AXIAL THRUST LOADING" block
  double NumCycles = 0.0;               // number of cycles of cyclic loading ("Loading CYCLIC")
  int32_t PrintIncrement = 0;           // nodal result tables print every PrintIncrement-th node
};
TAVRI_SHARED_TABLE(Run_Options_Type, Run_Options);

// The OPTIONS lines without a value of their own that the input named. The block has no defaults:
// a run whose input leaves one of them out has no unit system or no iteration controls.
struct Options_Named_Type : No_Copy {
  bool b_Units = false;                 // "Units USCS" or "Units SI"
  bool b_IterationsLimit = false;       // "IterationsLimit" with its value line
  bool b_MaxDeflectionLimit = false;    // "MaxDeflectionLimit" with its value line
  bool b_ConvergenceTolerance = false;  // "ConvergenceTolerance" with its value line
};
TAVRI_SHARED_TABLE(Options_Named_Type, Options_Named);

struct Option_Flags_Type : No_Copy {
  bool UseLRFD = false;
  bool UseLayeringCorrection = false;
  bool UseinSoilsofSameType = false;
  // Loads and soil movements of a battered pile act in the opposite direction; set true by the
  // input reader before the first block, the OPTIONS block may switch it off.
  bool UseOpppositeDirectionLoadforBatterandSoilMovement = false;
  bool b_CyclicLoading = false;         // "Loading CYCLIC" / "Loading STATIC"
  bool UsePYModifiers = false;
  bool UseTipShear = false;
  bool UseTipMoment = false;
  bool UseSideResistanceMoment = false;
  bool UseDistributedLoadingONE = false;  // one distributed-load profile for every load case
  bool UseDistributedLoadingALL = false;  // one distributed-load profile per load case
  bool UseSoilMovementONE = false;        // one soil-movement profile for every load case
  bool UseSoilMovementALL = false;        // one soil-movement profile per load case
  bool ComputeKmatrix = false;
  bool ComputePushover = false;
  bool ComputePileBuckling = false;
  bool ComputeShearCapacity = false;
  bool ComputeInteraction = false;
  bool PrintSummaryOnly = false;
  bool b_PrintFullReport = true;        // the opposite of PrintSummaryOnly
  bool PrintNarrowReport = false;       // 80-column report layout
};
TAVRI_SHARED_TABLE(Option_Flags_Type, Option_Flags);

}  // namespace tavri
