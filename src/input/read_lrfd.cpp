// The LRFD blocks: load groups and load combinations, read whatever UseLRFD says.
//
// "LRFD LOADS":
//   N                                              number of load groups (1..100)
//   for k = 1..N: k, type (1..13), horizontal force, moment, axial force, m (0 or 2..100)
//                 then m lines: j, depth, distributed load   (j = 1..m)
// "LRFD FACTORS AND CASES":
//   N                                              number of combinations (1..100)
//   for i = 1..N: i, 13 load factors (order of the load types), moment Rf, shear Rf
//                 then the combination name, read whole
// All messages of these blocks go to the output report only.
#include <string>

#include "engine/output.h"
#include "engine/state/lrfd_input.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

constexpr auto Report = Message_Destination::Report_Only;

// A resistance factor of 0 or less stands for the default 0.75.
double fn_Resistance_Factor(double rf) { return rf <= 0.0 ? 0.75 : rf; }

}  // namespace

// Reads: nothing. Writes: LRFD_Load_Groups.
// Raises: Input Data Errors 95, 96, 97, 98; 88 for a load type outside 1..13.
void Read_LRFD_Loads() {
  Sink_Write_Line(Runtime_Message_File, "Reading LRFD load data");
  LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of LRFD loads")) return;
  g.i_NumLRFDLoads = n;
  if (n < 1 || n > LRFD_Group_Capacity) {
    Write_Exact_Input_Error(98, Report,
                            {"", "", "***** Input Data Error No. 98 *****", "",
                             "Number of LRFD loads specified is " + fn_Int_Text(n),
                             "This is outside of the valid range to 1 to 100", "", ""});
    return;
  }
  for (int32_t k = 1; k <= n; ++k) {
    int32_t number = 0, type = 0, m = 0;
    double h = 0.0, moment = 0.0, axial = 0.0;
    if (!Read_Values({number, type, h, moment, axial, m},
                     "an LRFD load line (number, type, horizontal force, moment, axial force, points)"))
      return;
    if (number != k) {
      Write_Exact_Input_Error(97, Report,
                              {"", "", "***** Input Data Error No. 97 *****", "",
                               "Input appears to be out-of-order for LRFD loading", "",
                               "Input load number is " + fn_Int_Text(number) + " and the expected load number is " +
                                   fn_Int_Text(k),
                               "", ""});
      return;
    }
    if (!fn_Input_Value_Within(type, 1, LRFD_Load_Type_Count, "LRFD load type")) return;
    g.i_LRFDLoadType[k] = type;
    g.LRFDHorizForce[k] = h;
    g.LRFDMoment[k] = moment;
    g.LRFDAxialForce[k] = axial;
    g.i_NumLRFDDistPoints[k] = m;
    if (m == 0) continue;
    if (m < 2 || m > LRFD_Dist_Point_Capacity) {
      Write_Exact_Input_Error(95, Report,
                              {"", "", "***** Input Data Error No. 95 *****", "",
                               "Number of distributed load points for LRFD load number " + fn_Int_Text(k) +
                                   " is outside of the valid range of 0 or 2 to 100.",
                               "", "The input number of distributed load points is " + fn_Int_Text(m), "", ""});
      return;
    }
    for (int32_t j = 1; j <= m; ++j) {
      int32_t point = 0;
      double depth = 0.0, load = 0.0;
      if (!Read_Values({point, depth, load}, "an LRFD distributed load point (number, depth, load)")) return;
      g.LRFDDistDepth(j, k) = depth;
      g.LRFDDistLoad(j, k) = load;
      if (point != j) {
        Write_Exact_Input_Error(96, Report,
                                {"", "", "***** Input Data Error No. 96 *****", "",
                                 "Input appears to be out-of-order for LRFD distributed load " + fn_Int_Text(k), "",
                                 "Input distributed load point is " + fn_Int_Text(point),
                                 " and the expected point number is " + fn_Int_Text(j), "", ""});
        return;
      }
    }
  }
}

// Reads: nothing. Writes: LRFD_Combinations.
// Raises: Input Data Error 94 (ends the block), 72 for every combination whose load factors sum to
// 0 or less (the block reads on, the last status stands).
void Read_LRFD_Factors() {
  Sink_Write_Line(Runtime_Message_File, "Reading LRFD load and resistance factor data ");
  LRFD_Combinations_Type& c = LRFD_Combinations;
  int32_t n = 0;
  if (!Read_Values({n}, "the number of LRFD load combinations")) return;
  c.i_NumLRFDCombinations = n;
  if (n < 1 || n > LRFD_Combination_Capacity) {
    Write_Exact_Input_Error(94, Report,
                            {"", "", "***** Input Data Error No. 94 *****", "",
                             "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                             "Number of LRFD load combinations input is " + fn_Int_Text(n), "", ""});
    return;
  }
  for (int32_t i = 1; i <= n; ++i) {
    int32_t number = 0;
    double f[LRFD_Load_Type_Count + 2] = {};
    if (!Read_Values({number, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12],
                      f[13], f[14]},
                     "an LRFD factor line (number, 13 load factors, moment and shear resistance factors)"))
      return;
    if (!Read_Line_Whole("the name of an LRFD load combination")) return;
    double sum = 0.0;
    for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) {
      c.LRFDLoadFactors(t, i) = f[t - 1];
      sum += f[t - 1];
    }
    c.MomentResistanceFactor[i] = fn_Resistance_Factor(f[13]);
    c.ShearResistanceFactor[i] = fn_Resistance_Factor(f[14]);
    c.CombinationName[i].Assign(fn_Current_Line_256());
    if (sum <= 0.0) {
      Write_Exact_Input_Error(72, Report,
                              {"", "", "***** Input Data Error No. 72 *****", "",
                               "All input load factors for LRFD analysis are zero.", "",
                               "The number of the LRFD load combination in error is " + fn_Int_Text(i), "", ""});
    }
  }
}

}  // namespace tavri
