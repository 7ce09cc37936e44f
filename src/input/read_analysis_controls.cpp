// Control blocks of the special analyses: pile-head stiffness matrix, pushover and pile buckling.
//
// Every value stands on its own line (one list-directed value per line).
//   "FOUNDATION STIFFNESS": method; points; distribution; with method 2: largest displacement;
//     largest rotation. Read whatever ComputeKmatrix says.
//   "PILE PUSHOVER ANALYSIS  DATA" (only with ComputePushover): fixity; distribution; steps; with
//     distribution 0 or 1: largest deflection, smallest deflection, reverse flag; with distribution
//     2: one user displacement per step; last: axial thrust.
//   "DATA PILE BUCKLING ANALYSIS" (only with ComputePileBuckling): fixity; loads; shear; moment;
//     slope; rotational stiffness; smallest load; largest load.
// A number of points, steps or loads above 101 is reported with the count message of the report;
// since every table of the special analyses holds 101 points, the input is then refused with Input
// Data Error 88 rather than analysed with points that have no room.
#include <limits>
#include <string>

#include "engine/output.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

// The count message of the report, then Input Data Error 88. False when the count is too large.
bool fn_Count_Accepted(int32_t n, std::string_view problem_head, std::string_view what) {
  if (n <= Special_Analysis_Point_Capacity) return true;
  std::string problem = std::string(problem_head) + fn_Int_Text(n) + " and exceeds the maximum of " +
                        fn_Int_Text(Special_Analysis_Point_Capacity);
  Write_Message_Lines({"**** INPUT ERROR ****", "", problem}, Message_Destination::Report_Only);
  return fn_Input_Value_Within(n, std::numeric_limits<int32_t>::min(), Special_Analysis_Point_Capacity, what);
}

}  // namespace

// Reads: nothing. Writes: Stiffness_Matrix_Controls (the maxima only with method 2).
// Raises: 88 (points above 101); 64 for a largest displacement or rotation of 0 (method 2).
void Read_Foundation_Stiffness() {
  Stiffness_Matrix_Controls_Type& k = Stiffness_Matrix_Controls;
  int32_t method = 0, points = 0, distribution = 0;
  if (!Read_Values({method}, "the stiffness matrix method")) return;
  k.i_KmatrixMethod = method;
  if (!Read_Values({points}, "the number of stiffness matrix points")) return;
  k.i_NumKmatrixPoints = points;
  if (!fn_Count_Accepted(points, "Problem:  The number of point for K matrix  = ",
                         "number of stiffness matrix points"))
    return;
  if (!Read_Values({distribution}, "the distribution of the stiffness matrix points")) return;
  k.i_KmatrixDistribution = distribution;
  if (method == 2) {
    // The user maxima scale every run of the series: a maximum of 0 gives runs without head
    // displacement or rotation, whose stiffness (reaction over displacement) is undefined.
    const std::string_view place = "of the FOUNDATION STIFFNESS block";
    if (!Read_Values({k.KmatrixMaxDisplacement}, "the largest pile-head displacement")) return;
    if (k.KmatrixMaxDisplacement == 0.0) {
      Raise_Value_Domain_Error(Input_Error_Special_Control, "largest pile-head displacement", 0.0,
                               fn_Input_Unit("in", "m"), place, "must not be zero");
      return;
    }
    if (!Read_Values({k.KmatrixMaxRotation}, "the largest pile-head rotation")) return;
    if (k.KmatrixMaxRotation == 0.0) {
      Raise_Value_Domain_Error(Input_Error_Special_Control, "largest pile-head rotation", 0.0, "radians", place,
                               "must not be zero");
      return;
    }
  }
}

// Reads: ComputePushover. Writes: Pushover_Controls. Raises: 88.
void Read_Pushover_Controls() {
  if (!Option_Flags.ComputePushover) return;
  Pushover_Controls_Type& p = Pushover_Controls;
  if (!Read_Values({p.i_PushoverFixity}, "the pushover pile-head fixity")) return;
  if (!Read_Values({p.i_PushoverDistribution}, "the distribution of the pushover steps")) return;
  p.i_PushoverReverse = 0;
  if (!Read_Values({p.i_NumPushoverSteps}, "the number of pushover steps")) return;
  if (!fn_Count_Accepted(p.i_NumPushoverSteps, "Problem:  The number of pushover steps = ",
                         "number of pushover steps"))
    return;
  if (p.i_PushoverDistribution == 0 || p.i_PushoverDistribution == 1) {
    if (!Read_Values({p.PushoverMaxDeflection}, "the largest pushover deflection")) return;
    if (!Read_Values({p.PushoverMinDeflection}, "the smallest pushover deflection")) return;
    if (!Read_Values({p.i_PushoverReverse}, "the pushover reverse flag")) return;
  } else if (p.i_PushoverDistribution == 2) {
    for (int32_t s = 1; s <= p.i_NumPushoverSteps; ++s)
      if (!Read_Values({p.PushoverUserDisplacement[s]}, "a pushover displacement")) return;
  }
  Read_Values({p.PushoverAxialThrust}, "the pushover axial thrust");
}

// Reads: ComputePileBuckling. Writes: Buckling_Controls.
// Raises: 88 (loads above 101); 61 for a negative rotational stiffness under head condition 2.
void Read_Buckling_Controls() {
  if (!Option_Flags.ComputePileBuckling) return;
  Buckling_Controls_Type& b = Buckling_Controls;
  if (!Read_Values({b.i_BucklingFixity}, "the buckling pile-head condition")) return;
  if (!Read_Values({b.i_NumBucklingLoads}, "the number of buckling loads")) return;
  if (!fn_Count_Accepted(b.i_NumBucklingLoads, "Problem:  The number of pile buckling steps = ",
                         "number of pile buckling steps"))
    return;
  if (!Read_Values({b.BucklingShear}, "the buckling pile-head shear")) return;
  if (!Read_Values({b.BucklingMoment}, "the buckling pile-head moment")) return;
  if (!Read_Values({b.BucklingSlope}, "the buckling pile-head slope")) return;
  if (!Read_Values({b.BucklingRotStiffness}, "the buckling pile-head rotational stiffness")) return;
  // Under head condition 2 the value is the rotational spring of the head; a negative spring drives
  // the rotation instead of restraining it.
  if (b.i_BucklingFixity == 2 && b.BucklingRotStiffness < 0.0) {
    Raise_Value_Domain_Error(Input_Error_Rotational_Stiffness, "pile-head rotational stiffness",
                             b.BucklingRotStiffness, fn_Input_Unit("in-lbs/rad", "kN-m/rad"),
                             "of the DATA PILE BUCKLING ANALYSIS block", "must not be negative");
    return;
  }
  if (!Read_Values({b.BucklingMinLoad}, "the smallest buckling load")) return;
  Read_Values({b.BucklingMaxLoad}, "the largest buckling load");
}

}  // namespace tavri
