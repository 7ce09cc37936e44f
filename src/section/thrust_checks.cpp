// The final axial thrust list of a section, checked against its nominal axial capacities: fractions of
// the capacities and out-of-range thrusts in an analysis of bending properties only; runtime errors for
// thrusts (and buckling loads) beyond the capacities in a lateral-load analysis.
#include <cmath>
#include <string>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/options.h"
#include "engine/state/analysis_controls.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Builds the value text used on each error line: the force as F formats it with width 15 and 3
// decimals, followed by the section's force unit text, so every reported value carries its unit.
std::string Force_Value(double x) {
  return F(x, 15, 3) + " " + std::string(Section_Work.UnitTextForce.View());
}

// Framed runtime error of the thrust checks, report only.
void Raise_Thrust_Error(int32_t number, const std::string& problem, const std::string& line1, const std::string& line2,
                        const char* solution) {
  // The header and the other message lines are separated by blank entries. The block is sent to
  // the report only, not to the screen.
  const std::string head = "**** Runtime Error No. " + fn_Int_Text(number) + " ****";
  Write_Message_Lines({"", "", head, "", problem, line1, line2, "", solution, ""}, Message_Destination::Report_Only);
  char id[9];
  // The status code is 200 plus the error number, so Runtime Error 24 sets 224. The identifier is
  // built from 'R' and the number into a nine-character buffer.
  Set_Error_Status(fn_Error_Identifier('R', number, id), 200 + number);
}

constexpr const char* Solution_Capacity =
    "Solution: Change the properties of the section to increase the axial structural capacity.";
constexpr const char* Solution_Buckling =
    "Solution: Enter a value smaller than the structural capacity or change the properties of the section to "
    "increase the axial structural capacity.";

// Writes one plot record: the count first, then its label.
void Plot_Count(int32_t n, const char* label) {
  Plot_Integer(n);
  Plot_Label(label);
}

}  // namespace

// Reads: SectionThrustValues, i_NumSectionThrusts, NomAxialCompForce, NomAxialTensForce, the analysis
//        type, i_AxialThrustOption, UseLRFD, ComputePileBuckling, the buckling load range.
// Writes: SectionThrustValues, i_NumSectionThrusts, i_NumThrustValues (bending properties only);
//         report lines and one plot record.
// Raises: Runtime Errors 24, 25 (load cases), 26, 27 (LRFD), 49, 50 (buckling range).
void Prepare_Section_Thrusts() {
  auto& w = Section_Work;
  // C and T are the capacities the thrusts are tested against. A thrust is in range only when it
  // lies strictly between T and C.
  const double C = w.NomAxialCompForce, T = w.NomAxialTensForce;
  const bool us = !fn_Section_SI();

  if (Run_Options.i_Analysis_Type == i_EI_Only_Code) {
    // With option 0 or 1, each entry is a ratio of a capacity rather than a force. For example,
    // with C = 1000, r = 0.5 becomes 500, and r = -0.2 becomes 0.2 times T.
    if (Run_Options.i_AxialThrustOption <= 1)
      for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
        const double r = w.SectionThrustValues[k];
        w.SectionThrustValues[k] = r >= 0.0 ? r * C : std::fabs(r) * T;
      }
    // Compacts the list in place and keeps its order. kept never passes k, so no unread entry is
    // overwritten. Values equal to T or C are dropped.
    int32_t kept = 0;
    for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
      const double P = w.SectionThrustValues[k];
      if (T < P && P < C) w.SectionThrustValues[++kept] = P;
    }
    // Zeroing the tail up to i_MC_Max_Thrusts keeps dropped or stale values from lingering past
    // the new count.
    for (int32_t k = kept + 1; k <= i_MC_Max_Thrusts; ++k) w.SectionThrustValues[k] = 0.0;
    // The note appears only when at least one thrust was dropped.
    if (kept != w.i_NumSectionThrusts) {
      Write_Text_Line("");
      Write_Text_Line("The following computations were performed only for the axial thrust values in the valid range.");
    }
    // Both the section count and the shared thrust list count are set, so later code sees only the
    // kept values.
    w.i_NumSectionThrusts = kept;
    Axial_Thrust_List.i_NumThrustValues = kept;
    for (const char* line : {"", "", "Input Axial Thrust Forces:", "--------------------------", ""}) Write_Text_Line(line);
    Write_Text_Line("Number of Axial Thrust Force Values Determined from Input Data = " + fn_Int_Text(kept));
    Write_Text_Line("");
    Plot_Count(kept, "Line 3d : Number of axial thrusts for EI-only computations");
  } else if (Option_Flags.UseLRFD) {
    // The first thrust outside the capacities raises its error and returns at once. Later load
    // cases go unchecked, and no thrust table is written.
    for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
      const double P = w.SectionThrustValues[k];
      if (P > C) {
        Raise_Thrust_Error(26, "Problem:  The axial thrust loading for LRFD load case no. " + fn_Int_Text(k) +
                                   " exceeds the nominal axial compression capacity.",
                           "          Factored axial thrust loading      = " + Force_Value(P),
                           "          Nominal axial compression capacity = " + Force_Value(C), Solution_Capacity);
        return;
      }
      if (P < T) {
        Raise_Thrust_Error(27, "Problem:  The axial thrust load for LRFD load case no. " + fn_Int_Text(k) +
                                   " exceeds the nominal axial tension capacity.",
                           "          Factored axial thrust load     = " + Force_Value(P),
                           "          Nominal axial tensile capacity = " + Force_Value(T), Solution_Capacity);
        return;
      }
    }
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " +
                    fn_Int_Text(w.i_NumSectionThrusts));
    Write_Text_Line("");
    // The plot record counts the unique LRFD factored thrusts, not i_NumSectionThrusts, which the
    // report line above prints.
    Plot_Count(LRFD_Factored_Loads.i_NumUniqueThrusts, "Line 3c : Number of axial thrusts for LRFD analyses");
  } else {
    if (Option_Flags.ComputePileBuckling) {
      // In US units the buckling loads are divided by 1000 before comparison, so an input of
      // 500000 is compared with C as 500.
      const double scale = us ? 1000.0 : 1.0;
      const double Bmin = Buckling_Controls.BucklingMinLoad / scale, Bmax = Buckling_Controls.BucklingMaxLoad / scale;
      // The minimum load is tested before the maximum, so at most one buckling error is raised.
      // Either error ends the routine before the load cases are checked.
      if (Bmin > C) {
        Raise_Thrust_Error(49, "Problem:  The input value for minimum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                           "          Minimum Compression Load, Buckling = " + Force_Value(Bmin),
                           "          Nominal axial compressive capacity = " + Force_Value(C), Solution_Buckling);
        return;
      }
      if (Bmax > C) {
        Raise_Thrust_Error(50, "Problem:  The input value for maximum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                           "          Maximum Compression Load, Buckling = " + Force_Value(Bmax),
                           "          Nominal axial compressive capacity = " + Force_Value(C), Solution_Buckling);
        return;
      }
    }
    // These are the same capacity checks as in the LRFD branch, reported as errors 24 and 25 for
    // ordinary pile-head load cases.
    for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
      const double P = w.SectionThrustValues[k];
      if (P > C) {
        Raise_Thrust_Error(24, "Problem:  The axial thrust load for load case no. " + fn_Int_Text(k) +
                                   " exceeds the axial structural capacity in compression.",
                           "          Axial thrust load                  = " + Force_Value(P),
                           "          Nominal axial compressive capacity = " + Force_Value(C), Solution_Capacity);
        return;
      }
      if (P < T) {
        Raise_Thrust_Error(25, "Problem:  The axial thrust load for load case no. " + fn_Int_Text(k) +
                                   " exceeds the axial structural capacity in tension.",
                           "          Axial thrust load              = " + Force_Value(P),
                           "          Nominal axial tensile capacity = " + Force_Value(T), Solution_Capacity);
        return;
      }
    }
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
                    fn_Int_Text(w.i_NumSectionThrusts));
    Write_Text_Line("");
    Plot_Count(w.i_NumSectionThrusts, "Line 3a : Number of axial thrusts for conventional analysis");
  }

  // The table is reached only when no error returned early. It lists the final thrusts, which are
  // the kept forces in an analysis of bending properties only.
  Write_Text_Line("   Number     Axial Thrust Force");
  // Pads the report line to column 19 so the unit text sits under the force heading.
  Sink_Pad_To_Column(Output_Report_File, 19);
  Write_Text_Line(fn_Trim_Right(w.UnitTextForce.View()));
  Write_Text_Line("   ------     ------------------");
  // Each row has the case number in a 7-wide field, nine spaces, then the thrust with width 12 and
  // 3 decimals.
  for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k)
    Write_Text_Line(fn_Format_Integer(k, 7) + std::string(9, ' ') + F(w.SectionThrustValues[k], 12, 3));
}

}  // namespace tavri
