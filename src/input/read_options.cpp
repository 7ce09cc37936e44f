// The OPTIONS block: unit system, analysis type, iteration controls and the yes/no switches.
//
// Grammar: option lines, each compared whole with the option texts below, up to the line
// "END OPTIONS". An option marked with a value reads the next line as one list-directed value (only
// its first value counts; "ComputeInteraction YES" reads the first word of the next line). A line
// that matches no option is passed over.
#include <array>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

Option_Flags_Type& F() { return Option_Flags; }
Run_Options_Type& R() { return Run_Options; }

// Number of pile increments: the finite-difference mesh has 40 to 500 increments.
void Read_Number_Pile_Increments() {
  int32_t n = 0;
  if (!Read_Values({n}, "the number of pile increments")) return;
  Pile_Geometry.NumberPileIncrements = n;
  if (n < 40) {
    Raise_Too_Few_Pile_Increments();
  } else if (n > 500) {
    Write_Exact_Input_Error(56, Message_Destination::Report_And_Messages,
                            {"**** Input Data Error No. 56 ****", "",
                             "Problem:  The number of pile increments is more than 500.", "",
                             "Solution: Limit the number of pile increments to 500 or less."});
  }
}

void Read_Iterations_Limit() {
  int32_t n = 0;
  if (!Read_Values({n}, "the iterations limit")) return;
  Options_Named.b_IterationsLimit = true;
  R().IterationsLimit = n;
  if (n < 30 || n > 1000) {
    std::string problem = "Problem: Input value for iterations limit = " + fn_Int_Text(n) +
                          (n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions");
    Write_Exact_Input_Error(81, Message_Destination::Report_Only,
                            {"***** Input Data Error No. 81 *****", "", problem,
                             "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
  }
}

void Read_Max_Deflection_Limit() {
  double x = 0.0;
  if (!Read_Values({x}, "the limiting pile deflection")) return;
  Options_Named.b_MaxDeflectionLimit = true;
  R().MaxDeflectionLimit = x;
  if (x <= 0.0) {
    Write_Exact_Input_Error(
        75, Message_Destination::Report_And_Messages,
        {"", "**** Input Data Error No. 75 ****", "",
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
         "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""});
  }
}

// Smallest convergence tolerance of each unit system: 1e-20 inches, 2.54e-22 metres.
constexpr double Tolerance_Floor_Inches = 1e-20;
constexpr double Tolerance_Floor_Metres = 2.54e-22;

// Input Data Error 65 (US customary) or 67 (SI): a convergence tolerance below the floor.
void Raise_Tolerance_Too_Small(bool us) {
  constexpr auto both = Message_Destination::Report_And_Messages;
  if (us) {
    Write_Exact_Input_Error(65, both,
                            {"", "**** Input Data Error No. 65 ****", "",
                             "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                             "The recommended value for convergence tolerance is 0.00001 inches.", ""});
  } else {
    Write_Exact_Input_Error(67, both,
                            {"", "**** Input Data Error No. 67 ****", "",
                             "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                             "The recommended value for convergence tolerance is 2.54E-7 meters.", ""});
  }
}

// The tolerance limits follow the unit system in force when the value is read: 1e-20 to 0.1 inches,
// 2.54e-22 to 0.00254 metres. Without a unit system yet there is no check here; the floor is then
// applied once the whole input has named its units (Check_Required_Options).
void Read_Convergence_Tolerance() {
  double x = 0.0;
  if (!Read_Values({x}, "the convergence tolerance")) return;
  Options_Named.b_ConvergenceTolerance = true;
  R().ConvergenceTolerance = x;
  constexpr auto both = Message_Destination::Report_And_Messages;
  if (R().IUNITS == i_Units_USCS) {
    if (x < Tolerance_Floor_Inches) {
      Raise_Tolerance_Too_Small(true);
    } else if (x > 0.1) {
      Write_Exact_Input_Error(66, both,
                              {"", "**** Input Data Error No. 66 ****", "",
                               "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                               "The recommended value for convergence tolerance is 0.00001 inches.", ""});
    }
  } else if (R().IUNITS == i_Units_SI) {
    if (x < Tolerance_Floor_Metres) {
      Raise_Tolerance_Too_Small(false);
    } else if (x > 0.00254) {
      Write_Exact_Input_Error(68, both,
                              {"", "**** Input Data Error No. 68 ****", "",
                               "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                               "The recommended value for convergence tolerance is 2.54E-7 meters.", ""});
    }
  }
}

// Printing increment of the nodal result tables: every n-th node, n at least 1 (the soil springs of
// the table are spread over n node spacings, so 0 or less would print zero or negative springs).
void Read_Print_Increment() {
  int32_t n = 0;
  if (!Read_Values({n}, "the printing increment")) return;
  R().PrintIncrement = n;
  if (!fn_Input_Value_At_Least(n, 1, "printing increment of the OPTIONS block")) return;
}

// Design code of the interaction diagram: the first word of the next line, 11 characters.
void Read_Interaction_Code() {
  F().ComputeInteraction = true;
  std::string word;
  if (!Read_Word(word, "the design code of the interaction diagram")) return;
  word = word.substr(0, 11);
  if (word == "AASHTO") {
    R().i_InteractionCode = 1;
  } else if (word == "ACI318") {
    R().i_InteractionCode = 2;
  } else if (word == "Eurocode2") {
    R().i_InteractionCode = 3;
  } else {
    Write_Message_Lines({"INPUT ERROR - Unrecognized command for interaction code option"},
                        Message_Destination::Report_Only);
    Raise_Unrecognised_Line("ComputeInteraction YES");
  }
}

struct Option_Entry {
  std::string_view Text;
  void (*Apply)();
};

// Option lines in the order of comparison.
constexpr std::array Option_Table = {
    Option_Entry{"Units USCS",
                 [] {
                   R().IUNITS = i_Units_USCS;
                   Options_Named.b_Units = true;
                 }},
    Option_Entry{"Units SI",
                 [] {
                   R().IUNITS = i_Units_SI;
                   Options_Named.b_Units = true;
                 }},
    Option_Entry{"UseLRFD YES", [] { F().UseLRFD = true; }},
    Option_Entry{"UseLRFD NO", [] { F().UseLRFD = false; }},
    Option_Entry{"UseLayeringCorrection YES", [] { F().UseLayeringCorrection = true; }},
    Option_Entry{"UseLayeringCorrection NO", [] { F().UseLayeringCorrection = false; }},
    Option_Entry{"UseinSoilsofSameType YES", [] { F().UseinSoilsofSameType = true; }},
    Option_Entry{"UseinSoilsofSameType NO", [] { F().UseinSoilsofSameType = false; }},
    Option_Entry{"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
                 [] { F().UseOpppositeDirectionLoadforBatterandSoilMovement = true; }},
    Option_Entry{"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
                 [] { F().UseOpppositeDirectionLoadforBatterandSoilMovement = false; }},
    Option_Entry{"ComputeEIOnly YES", [] { R().i_Analysis_Type = i_EI_Only_Code; }},
    Option_Entry{"ComputeEIOnly NO", [] { R().i_Analysis_Type = i_Standard_Analysis_Code; }},
    Option_Entry{"Loading STATIC", [] { F().b_CyclicLoading = false; }},
    Option_Entry{"Loading CYCLIC",
                 [] {
                   F().b_CyclicLoading = true;
                   double n = 0.0;
                   if (Read_Values({n}, "the number of cycles of cyclic loading")) R().NumCycles = n;
                 }},
    Option_Entry{"UsePYModifiers YES",
                 [] {
                   F().UsePYModifiers = true;
                   PY_Modifier_Table.NumPYModifierPoints = 1;
                 }},
    Option_Entry{"UsePYModifiers NO",
                 [] {
                   F().UsePYModifiers = false;
                   PY_Modifier_Table.NumPYModifierPoints = 0;
                 }},
    Option_Entry{"UseTipShear YES", [] { F().UseTipShear = true; }},
    Option_Entry{"UseTipShear NO", [] { F().UseTipShear = false; }},
    Option_Entry{"UseTipMoment YES", [] { F().UseTipMoment = true; }},
    Option_Entry{"UseTipMoment NO", [] { F().UseTipMoment = false; }},
    Option_Entry{"UseSideResistanceMoment YES", [] { F().UseSideResistanceMoment = true; }},
    Option_Entry{"UseSideResistanceMoment NO", [] { F().UseSideResistanceMoment = false; }},
    Option_Entry{"UseDistributedLoading ONE",
                 [] {
                   F().UseDistributedLoadingONE = true;
                   F().UseDistributedLoadingALL = false;
                 }},
    Option_Entry{"UseDistributedLoading ALL",
                 [] {
                   F().UseDistributedLoadingONE = false;
                   F().UseDistributedLoadingALL = true;
                 }},
    Option_Entry{"UseDistributedLoading NO",
                 [] {
                   F().UseDistributedLoadingONE = false;
                   F().UseDistributedLoadingALL = false;
                 }},
    Option_Entry{"UseSoilMovement ONE",
                 [] {
                   F().UseSoilMovementONE = true;
                   F().UseSoilMovementALL = false;
                 }},
    Option_Entry{"UseSoilMovement ALL",
                 [] {
                   F().UseSoilMovementONE = false;
                   F().UseSoilMovementALL = true;
                 }},
    Option_Entry{"UseSoilMovement NO",
                 [] {
                   F().UseSoilMovementONE = false;
                   F().UseSoilMovementALL = false;
                 }},
    Option_Entry{"ComputeKmatrix YES", [] { F().ComputeKmatrix = true; }},
    Option_Entry{"ComputeKmatrix NO", [] { F().ComputeKmatrix = false; }},
    Option_Entry{"ComputePushover YES", [] { F().ComputePushover = true; }},
    Option_Entry{"ComputePushover NO", [] { F().ComputePushover = false; }},
    Option_Entry{"ComputePileBuckling YES", [] { F().ComputePileBuckling = true; }},
    Option_Entry{"ComputePileBuckling NO", [] { F().ComputePileBuckling = false; }},
    Option_Entry{"NumberPileIncrements", &Read_Number_Pile_Increments},
    Option_Entry{"IterationsLimit", &Read_Iterations_Limit},
    Option_Entry{"MaxDeflectionLimit", &Read_Max_Deflection_Limit},
    Option_Entry{"ConvergenceTolerance", &Read_Convergence_Tolerance},
    Option_Entry{"PrintPYCurves YES", [] { PY_Output_Depth_Table.PYOutputMode = 1; }},
    Option_Entry{"PrintPYCurves NO", [] { PY_Output_Depth_Table.PYOutputMode = 0; }},
    Option_Entry{"ExtendPYCurvesMaximumDisp YES", [] { PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 1; }},
    Option_Entry{"PrintSummaryOnly YES",
                 [] {
                   F().PrintSummaryOnly = true;
                   F().b_PrintFullReport = false;
                 }},
    Option_Entry{"PrintSummaryOnly NO",
                 [] {
                   F().PrintSummaryOnly = false;
                   F().b_PrintFullReport = true;
                   Read_Print_Increment();
                 }},
    Option_Entry{"PrintNarrowReport YES", [] { F().PrintNarrowReport = true; }},
    Option_Entry{"PrintNarrowReport NO", [] { F().PrintNarrowReport = false; }},
    Option_Entry{"ComputeShearCapacity YES", [] { F().ComputeShearCapacity = true; }},
    Option_Entry{"ComputeShearCapacity NO", [] { F().ComputeShearCapacity = false; }},
    Option_Entry{"ComputeInteraction YES", &Read_Interaction_Code},
    Option_Entry{"ComputeInteraction NO", [] { F().ComputeInteraction = false; }},
};

}  // namespace

// The option lines that have no value until the input names them: the unit system in every run, and
// the iteration controls in every run that analyses load cases (all but the bending-properties run).
// Reads: Options_Named, Run_Options (IUNITS, i_Analysis_Type).
// Raises: Input Data Errors 76 (no "Units" line), 81 (no "IterationsLimit"), 75 (no
//   "MaxDeflectionLimit"), 65 or 67 (no "ConvergenceTolerance", US customary or SI, or one below the
//   floor of the unit system, read before the "Units" line): the numbers under which the reader
//   refuses a unit system or value that is missing or zero.
void Check_Required_Options() {
  const Options_Named_Type& named = Options_Named;
  if (!named.b_Units) {
    Raise_Input_Error(76, {"Problem:  The OPTIONS block names no unit system.",
                           "Solution: Add the line \"Units USCS\" or the line \"Units SI\" to the OPTIONS block.", ""});
    return;
  }
  if (R().i_Analysis_Type == i_EI_Only_Code) return;
  const bool us = R().IUNITS == i_Units_USCS;
  if (!named.b_IterationsLimit) {
    Raise_Input_Error(81, {"Problem:  The OPTIONS block has no line \"IterationsLimit\" (the largest number of",
                           "          iterations of a load case).",
                           "Solution: Add the line \"IterationsLimit\" to the OPTIONS block, followed by a line",
                           "          with a limit of 30 to 1000 iterations.", ""});
  } else if (!named.b_MaxDeflectionLimit) {
    Raise_Input_Error(75, {"Problem:  The OPTIONS block has no line \"MaxDeflectionLimit\" (the limiting",
                           "          pile-head deflection).",
                           "Solution: Add the line \"MaxDeflectionLimit\" to the OPTIONS block, followed by a line",
                           us ? "          with the limit. The recommended value is 100 inches."
                              : "          with the limit. The recommended value is 2.54 meters.",
                           ""});
  } else if (!named.b_ConvergenceTolerance) {
    Raise_Input_Error(us ? 65 : 67,
                      {"Problem:  The OPTIONS block has no line \"ConvergenceTolerance\" (the convergence",
                       "          tolerance on nodal deflections).",
                       "Solution: Add the line \"ConvergenceTolerance\" to the OPTIONS block, followed by a line",
                       us ? "          with the tolerance. The recommended value is 0.00001 inches."
                          : "          with the tolerance. The recommended value is 2.54E-7 meters.",
                       ""});
  } else if (R().ConvergenceTolerance < (us ? Tolerance_Floor_Inches : Tolerance_Floor_Metres)) {
    // A tolerance read before the "Units" line had no limits to meet; zero or a negative tolerance
    // could never be met by an iteration.
    Raise_Tolerance_Too_Small(us);
  }
}

// Reads the OPTIONS block up to "END OPTIONS".
// Reads: IUNITS in force (for the tolerance check).
// Writes: Run_Options, Option_Flags, NumberPileIncrements (Pile_Geometry), NumPYModifierPoints, PYOutputMode, ExtendPYCurvesMaximumDisp.
// Raises: Input Data Errors 55, 56, 65-68, 75, 81, 88 (printing increment below 1), Input Error 99
//   (design code), 90-92 (cursor).
void Read_Analysis_Options() {
  Sink_Write_Line(Runtime_Message_File, "Reading analysis options");
  PY_Output_Depth_Table.ExtendPYCurvesMaximumDisp = 0;
  for (;;) {
    if (!Read_Line_Whole("the next option line or END OPTIONS")) return;
    if (fn_Line_Equals("END OPTIONS")) return;
    for (const Option_Entry& option : Option_Table) {
      if (fn_Line_Equals(option.Text)) {
        option.Apply();
        if (fn_Run_Stopped()) return;
        break;
      }
    }
  }
}

}  // namespace tavri
