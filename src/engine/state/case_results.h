// Results of every load case kept for the summaries after the load-case loop, the LRFD tables, the
// pile-head stiffness matrix and the p-y curves printed after the load cases. Values are in internal
// units (inches, pounds, radians / metres, kilonewtons, radians). Written by the load-case results
// writer of the report for converged cases (b_CaseConverged for every case).
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr long Case_Result_Nodes = 505;
inline constexpr long Case_Result_Cases = 100;
inline constexpr long Case_Slot_Capacity = 204;  // load cases, then the pile-head stiffness runs

// Indexed (node, case), stored case by case: one case's nodes are one contiguous run of memory.
using Case_Node_Table = Fixed_Table2<double, 1, Case_Result_Nodes, 1, Case_Result_Cases, Table_Order::Column_Major>;

struct Case_Nodal_Results_Type : No_Copy {
  Case_Node_Table YByCase, MomentByCase, ShearByCase, SoilReactionByCase, EIByCase;
  // Largest absolute deflection of each node over the converged cases of the run.
  Fixed_Table<double, 1, 508> YAbsMaxNode;
};
TAVRI_SHARED_TABLE(Case_Nodal_Results_Type, Case_Nodal_Results);

// Pile-head response of each case; the stiffness runs write the slots after the load cases.
struct Head_Response_By_Case_Type : No_Copy {
  Fixed_Table<double, 1, Case_Slot_Capacity> HeadYByCase, HeadSlopeByCase, HeadMomentByCase, HeadShearByCase;
};
TAVRI_SHARED_TABLE(Head_Response_By_Case_Type, Head_Response_By_Case);

// Summary of each case: every field but b_CaseConverged is written for converged cases only.
struct Case_Summary_Type : No_Copy {
  Fixed_Table<double, 1, Case_Slot_Capacity> SumHeadY, SumHeadSlope, SumHeadShear;
  Fixed_Table<double, 1, Case_Slot_Capacity> SumXMaxMoment, SumXMaxShear;  // distance from the pile head
  Fixed_Table<double, 1, Case_Slot_Capacity> SumMaxShear, SumMaxMoment;    // signed, largest magnitude
  Fixed_Table<bool, 1, Case_Slot_Capacity> b_CaseConverged;
};
TAVRI_SHARED_TABLE(Case_Summary_Type, Case_Summary);

}  // namespace tavri
