// Summary of the nominal moment capacities of a section for every axial thrust and, for concrete
// sections, the factored capacities and the bending stiffness at the factored moment for the common
// strength reduction factors 0.65, 0.75 and 0.90 (axial load capped as ACI 318 does for ties and spirals).
#include <string>

#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Pads the line with spaces so the text starts at the given 1-based column; a line that already
// reaches that column gets the text appended with no padding. Example: "  No." has 5 characters,
// so column 20 adds 14 blanks and the force unit starts at character 20.
void Text_At(std::string& line, std::string_view text, std::size_t column) {
  if (line.size() < column - 1) line.append(column - 1 - line.size(), ' ');
  line.append(text);
}

}  // namespace

// Reads: i_CurrentSection, SectionMaterial, SectionThrustValues, McNominalMoment, McStrainAtNominal,
//        the computed curves, NomAxialCompForce, unit texts.
// Writes: the summary block of the report.
void Write_Nominal_Moment_Summary() {
  const auto& w = Section_Work;
  const auto& mc = Moment_Curvature_Work;
  const bool si = fn_Section_SI();
  Write_Text_Line("");
  Write_Text_Line("");
  Write_Framed_Heading(
      {"   Summary of Results for Nominal Moment Capacity for Section " + fn_Int_Text(Run_Status.i_CurrentSection)});
  // Steel sections get only the nominal table and a note. They have no factored rows, because
  // their reduction factor is left to the LRFD code being followed.
  if (fn_Is_Steel_Section()) {
    Write_Text_Line("                                            Nominal    ");
    Write_Text_Line("Load               Axial                    Moment     ");
    Write_Text_Line(" No.              Thrust                   Capacity    ");
    Write_Text_Line(si ? "                    kN                       kN-m      " : "                   kips                     in-kips    ");
    Write_Text_Line("----         ----------------          ----------------");
    // Thrusts are numbered from 1. With no thrusts, only the headings and notes are printed.
    for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
      Sink_Put(Output_Report_File, fn_Format_Integer(k, 3));
      Write_Blanks(10);
      Write_Real_Value(w.SectionThrustValues[k], 16);
      Write_Blanks(10);
      Write_Real_Value(mc.McNominalMoment[k], 16);
      Write_Blank_Line();
    }
    for (const char* line :
         {"", "Note that the values in the above table are not factored by a strength", "reduction factor for LRFD.", "",
          "The value of the strength reduction factor depends on the provisions of the ", "LRFD code being followed.", "",
          "The above values should be multiplied by the appropriate strength reduction ",
          "factor to compute ultimate moment capacity according to the LRFD structural ",
          "design standard being followed.", "", ""})
      Write_Text_Line(line);
  } else {
    Write_Text_Line("Moment values interpolated at maximum compressive strain = 0.003");
    Write_Text_Line("or maximum developed moment if pile fails at smaller strains.");
    Write_Text_Line("");
    Write_Text_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    std::string units = "  No.";
    // Unit labels are trimmed of trailing blanks before they are placed, so each heading starts at
    // the same column whatever the label length.
    Text_At(units, fn_Trim_Right(w.UnitTextForce.View()), 20);
    Text_At(units, fn_Trim_Right(Unit_Labels.UnitSectionMoment.View()), 41);
    Text_At(units, "Strain", 62);
    Write_Text_Line(units);
    Write_Text_Line(" ----         ----------------     ------------------     ------------");
    for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k)
      Write_Text_Line(fn_Format_Integer(k, 4) + F(w.SectionThrustValues[k], 22, 3) +
                      F(mc.McNominalMoment[k], 22, 3) + F(mc.McStrainAtNominal[k], 21, 8));
    for (const char* line :
         {"", "Note that the values of moment capacity in the table above are not ",
          "factored by a strength reduction factor (phi-factor).", "",
          "In ACI 318, the value of the strength reduction factor depends on whether ",
          "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.75).", "",
          "The above values should be multiplied by the appropriate strength reduction ",
          "factor to compute ultimate moment capacity according to ACI 318, ",
          "or the value required by the design standard being followed.", "",
          "The following table presents factored moment capacities and corresponding ",
          "bending stiffnesses computed for common resistance factor values used for ", "reinforced concrete sections.", "",
          "Axial     Resist.       Nominal        Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
          "Load      Factor       Ax. Thrust    Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "})
      Write_Text_Line(line);
    Write_Text_Line(si ? " No.                       kN           kN-m           kN            kN-m        kN-m^2   "
                       : " No.                      kips         in-kips        kips         in-kips      kip-in^2  ");
    Write_Text_Line("-----  ------------   ------------  ------------  ------------  ------------  ------------");
    // Each cap is a fraction of this force: 0.52 = 0.65 x 0.80 and 0.6375 = 0.75 x 0.85. The 0.90
    // factor is never capped.
    const double C = w.NomAxialCompForce;
    struct Factor {
      double phi, cap;
      bool capped;
    };
    const Factor factors[3] = {{0.65, 0.52 * C, true}, {0.75, 0.6375 * C, true}, {0.90, 0.0, false}};
    bool any_capped = false;
    // Rows are grouped by factor: every thrust at 0.65, then every thrust at 0.75, then every
    // thrust at 0.90.
    for (const Factor& f : factors) {
      for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
        // The factored moment comes from the nominal moment alone. Capping Pu below therefore
        // changes neither Mu nor the stiffness looked up at Mu.
        const double Mu = f.phi * mc.McNominalMoment[k];
        double Pu = f.phi * w.SectionThrustValues[k];
        const char* marker = " ";
        // Example: with C = 1000 and a thrust of 900 at phi 0.65, Pu is 585, which is above the
        // cap of 520, so 520 is printed with a star.
        if (f.capped && Pu > f.cap) {
          Pu = f.cap;
          marker = "*";
          any_capped = true;
        }
        double EIu = 0.0;
        // EIu starts at 0 and receives the lookup's result. The lookup is made on thrust k's
        // moment and EI columns over that thrust's point count.
        fn_Interp_Curve_Table(k, Mu, EIu, mc.McMoment, mc.McEI, mc.i_McNumPoints[k]);
        Sink_Put(Output_Report_File, fn_Format_Integer(k, 4));
        Sink_Pad_To_Column(Output_Report_File, 10);
        Sink_Put(Output_Report_File, F(f.phi, 5, 2));
        Write_Blanks(7);
        Write_Real_Value(w.SectionThrustValues[k], 12);
        Write_Blanks(2);
        Write_Real_Value(mc.McNominalMoment[k], 12);
        Write_Blanks(2);
        Write_Real_Value(Pu, 12);
        // The star or blank marker plus one blank fills two characters, the same as the two blanks
        // of the uncapped rows, so the moment and stiffness columns stay aligned.
        if (f.capped) {
          Sink_Put(Output_Report_File, marker);
          Write_Blanks(1);
        } else {
          Write_Blanks(2);
        }
        Write_Real_Value(Mu, 12);
        Write_Blanks(2);
        Write_Real_Value(EIu, 12);
        Write_Blank_Line();
      }
      // A blank line follows each capped group only, so none follows the 0.90 group before the
      // footnote.
      if (f.capped) Write_Text_Line(" ");
    }
    // The footnote is written only when at least one row across both capped groups was cut to its
    // cap.
    if (any_capped) {
      Write_Text_Line("");
      Write_Text_Line("* Maximum axial load including effects of accidental eccentricity (ACI 318) ");
      Write_Text_Line(" ");
    }
  }
  // Both section types end the block with the same two blank lines.
  Write_Text_Line("");
  Write_Text_Line("");
}

}  // namespace tavri
