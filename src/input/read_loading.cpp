// The LOADING and SOIL MOVEMENTS blocks: pile-head load cases, distributed lateral load profiles
// and lateral soil movement profiles.
//
// LOADING:
//   N                                           number of load cases (at most 100)
//   N lines: n, type (1..5), value 1, value 2, axial thrust, A, B
//            A = 1: no pile-head deflection versus length study; B = 1: the case is analysed
//   with UseDistributedLoadingONE: count; count lines "n, depth, load" (profile 0)
//   with UseDistributedLoadingALL: for every case j: count; count lines "n, depth, load" (profile j)
// SOIL MOVEMENTS:
//   with UseSoilMovementONE: count (2..100); count lines "n, depth, movement" (profile 0)
//   with UseSoilMovementALL: for every case j = 1..i_NumLoadCases: count; count lines (profile j)
// Distributed-load depths are converted from feet to inches here (US customary); soil movements in
// millimetres are converted to metres here (SI). Soil movement depths wait for the unit conversion.
#include <limits>
#include <string>

#include "engine/output.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

constexpr int32_t No_Lower_Limit = std::numeric_limits<int32_t>::min();

// Count line and point lines of distributed-load profile s. False on an error.
bool Read_Dist_Load_Profile(int32_t s, int32_t& count) {
  Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of distributed load points")) return false;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Dist_Load_Point_Capacity, "number of distributed load points"))
    return false;
  d.i_NumDistLoadPoints[s] = n;
  count = n;
  for (int32_t k = 1; k <= n; ++k) {
    int32_t number = 0;
    double depth = 0.0, load = 0.0;
    if (!Read_Values({number, depth, load}, "a distributed load point (number, depth, load)")) return false;
    if (Run_Options.IUNITS == i_Units_USCS &&
        !fn_Feet_Fit_In_Inches(depth, "depth of distributed load point " + fn_Int_Text(k), true))
      return false;
    d.DistLoadDepth(k, s) = depth;
    d.DistLoadIntensity(k, s) = load;
  }
  return true;
}

void Scale_Dist_Load_Depths_To_Inches(int32_t s, int32_t n) {
  if (Run_Options.IUNITS != i_Units_USCS) return;
  for (int32_t k = 1; k <= n; ++k) Distributed_Load_Profiles.DistLoadDepth(k, s) *= 12.0;
}

// Count line and point lines of soil movement profile p; movements in metres in an SI run.
// Raises: Input Data Error 53 for a count below 2 or above 100.
bool Read_Soil_Movement_Profile(int32_t p) {
  Soil_Movement_Profiles_Type& m = Soil_Movement_Profiles;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of soil movement points")) return false;
  if (n < Soil_Movement_Min_Points || n > Soil_Movement_Point_Capacity) {
    Write_Exact_Input_Error(53, Message_Destination::Report_And_Messages,
                            {"**** Input Data Error No. 53 ****", "",
                             "Number of lines specified for soil movement data = " + fn_Int_Text(n),
                             "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""});
    return false;
  }
  m.NumSoilMovementPoints[p] = n;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t number = 0;
    double depth = 0.0, movement = 0.0;
    if (!Read_Values({number, depth, movement}, "a soil movement point (number, depth, movement)")) return false;
    m.SoilMovementDepth(i, p) = depth;
    m.SoilMovement(i, p) = movement;
  }
  // SI files give the movement in millimetres.
  if (Run_Options.IUNITS == i_Units_SI)
    for (int32_t i = 1; i <= n; ++i) m.SoilMovement(i, p) /= 1000.0;
  return true;
}

}  // namespace

// Reads: UseDistributedLoadingONE/ALL, IUNITS.
// Writes: Load_Case_Table (cases 1..N), Distributed_Load_Profiles.
// Raises: 88 for more than 100 cases, a load type outside 1..5 or more than 50 profile points; 61 for
//   a negative rotational stiffness of a type 3 pile head.
void Read_Pile_Head_Loading() {
  Sink_Write_Line(Runtime_Message_File, "Reading pile head loading data");
  Load_Case_Table_Type& lc = Load_Case_Table;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of load cases")) return;
  if (!fn_Input_Value_Within(n, No_Lower_Limit, Max_Input_Load_Cases, "number of load cases")) return;
  lc.i_NumLoadCases = n;
  for (int32_t j = 1; j <= n; ++j) {
    int32_t number = 0, type = 0, study_flag = 0, run_flag = 0;
    double c1 = 0.0, c2 = 0.0, thrust = 0.0;
    if (!Read_Values({number, type, c1, c2, thrust, study_flag, run_flag},
                     "a load case line (number, type, value 1, value 2, axial thrust, two flags)"))
      return;
    if (!fn_Input_Value_Within(type, 1, 5, "pile-head load type")) return;
    // The second value of a shear and rotational stiffness head (type 3) is a rotational spring: a
    // negative one would drive the head rotation instead of restraining it.
    if (type == i_Head_Shear_Rot_Stiffness && c2 < 0.0) {
      Raise_Value_Domain_Error(Input_Error_Rotational_Stiffness, "pile-head rotational stiffness", c2,
                               fn_Input_Unit("in-lbs/rad", "kN-m/rad"),
                               "of load case " + fn_Int_Text(j) + " of the LOADING block", "must not be negative");
      return;
    }
    lc.i_LoadType[j] = type;
    lc.LoadCondition1[j] = c1;
    lc.LoadCondition2[j] = c2;
    lc.AxialThrust[j] = thrust;
    lc.b_ComputeYtopVsLength[j] = study_flag != 1;
    lc.b_RunAnalysis[j] = run_flag == 1;
  }
  Distributed_Load_Profiles_Type& d = Distributed_Load_Profiles;
  if (Option_Flags.UseDistributedLoadingONE) {
    int32_t count = 0;
    if (!Read_Dist_Load_Profile(0, count)) return;
    if (count >= 1) {
      Scale_Dist_Load_Depths_To_Inches(0, count);
    } else {
      d.DistLoadDepth.Fill(0.0);
      d.DistLoadIntensity.Fill(0.0);
    }
  }
  if (Option_Flags.UseDistributedLoadingALL) {
    for (int32_t j = 1; j <= n; ++j) {
      int32_t count = 0;
      if (!Read_Dist_Load_Profile(j, count)) return;
      if (count <= 0) {
        for (int32_t k = 1; k <= 2; ++k) {
          d.DistLoadDepth(k, j) = 0.0;
          d.DistLoadIntensity(k, j) = 0.0;
        }
      } else {
        Scale_Dist_Load_Depths_To_Inches(j, count);
      }
    }
  }
}

// Reads: UseSoilMovementONE/ALL, i_NumLoadCases, IUNITS.
// Writes: Soil_Movement_Profiles. Raises: Input Data Error 53.
void Read_Soil_Movements() {
  if (Option_Flags.UseSoilMovementONE) {
    Sink_Write_Line(Runtime_Message_File, "Reading soil movement data");
    if (!Read_Soil_Movement_Profile(0)) return;
  }
  if (Option_Flags.UseSoilMovementALL) {
    Sink_Write_Line(Runtime_Message_File, "Reading multiple soil movement profile data");
    for (int32_t j = 1; j <= Load_Case_Table.i_NumLoadCases; ++j)
      if (!Read_Soil_Movement_Profile(j)) return;
  }
}

}  // namespace tavri
