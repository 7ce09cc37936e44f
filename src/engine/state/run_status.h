// Run-wide status word, loop indices and the warning register.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

struct Run_Status_Type : No_Copy {
  int32_t ErrorStatus = 0;           // 0 fine, 100+n input error n, 200+n runtime error n, 999 internal fault
  int32_t i_CurrentSection = 0;      // pile section being read, analysed or reported
  int32_t i_NumCasesToRun = 0;       // cases of the load-case loop (LRFD combinations or load cases)
  int32_t i_CurrentLoadCase = 0;
  int32_t i_CurrentStiffnessCase = 0;
  int32_t i_DistLoadProfile = 0;
  bool b_StiffnessMatrixPhase = false;
  int32_t i_SideResistanceScheme = 0;
  bool b_InputUnitsConverted = false;
  int32_t i_NumCasesAnalysed = 0;    // load cases of this call that were analysed
  int32_t i_NumCasesConverged = 0;   // ... and that converged
  bool b_Table_Fault_Reported = false;
  bool b_ElasticPlasticSection = false;  // an elastic-plastic or elastoplastic section curve is in use
};
TAVRI_SHARED_TABLE(Run_Status_Type, Run_Status);

inline constexpr int32_t Warning_Register_Capacity = 10000;

struct Warning_Register_Type : No_Copy {
  Fixed_Table<int32_t, 1, Warning_Register_Capacity> WarningOccurrences;  // count per warning magnitude
  int32_t i_NumWarningsRaised = 0;
  Fixed_Table<int32_t, 1, Warning_Register_Capacity> WarningList;         // signed number whose count became c
  Fixed_Table<bool, 1, 4000> WarningTextPrinted;                          // once-flags of the summary
};
TAVRI_SHARED_TABLE(Warning_Register_Type, Warning_Register);

}  // namespace tavri
