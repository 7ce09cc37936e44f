// Material set-up of sections with special steel: the confined-concrete parameters of a confined
// section (Mander model) and the strand material and strand tables of a prestressed pile.
#include <cmath>
#include <string>

#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

// Confined strength, strains and Mander exponent of the confined core, from the transverse steel.
// Reads: the current Section_Record (transverse bars, cover, strengths, strain hardening) and bar areas.
// Writes: RebarTotalArea, ConfinedStrength, ConfinedStrainAtPeak, ConfinedUltimateStrain, ManderExponent,
//         the strain-hardening copies; seven report lines.
void Compute_Confined_Concrete() {
  auto& w = Section_Work;
  const Section_Record& rec = Section_Records[Run_Status.i_CurrentSection];
  const bool si = fn_Section_SI();
  w.RebarTotalArea = 0.0;
  for (int32_t i = 1; i <= std::min(w.NumBars, i_Max_Section_Bars); ++i) w.RebarTotalArea += w.BarAreasWork[i];
  w.RebarUltimateStrainWork = rec.RebarUltimateStrain;
  w.RebarStressRatioWork = rec.RebarStressRatio;
  w.RebarHardeningStrainWork = rec.RebarHardeningStrain;
  w.b_StrainHardeningWork = rec.b_StrainHardening;

  double fyh = rec.TransverseBarYieldStress, fc = rec.ConcreteStrength;
  if (!si) {
    fyh /= 1000.0;
    fc /= 1000.0;
  }
  const double n = rec.NumTransverseBars, Asp = rec.TransverseBarArea, dsp = rec.TransverseBarDiameter;
  const double s = rec.TransverseBarSpacing, c = rec.CoverThickness;
  const double half_clear = 0.5 * (s - n * dsp);
  double ke = 0.0, rho_s = 0.0;
  const bool circular = rec.SectionType == 1 || (rec.SectionType == 0 && rec.b_CircularRebarLayout);
  if (circular) {
    const double ds = rec.SectionType == 1 ? rec.PileDiameter - 2 * c + dsp
                                           : std::min(rec.SectionDepth, rec.PileDiameter) - 2 * c + dsp;
    const double rho_cc = w.RebarTotalArea / (0.7853981633974483 * ds * ds);
    ke = (1.0 - half_clear / ds) / (1.0 - rho_cc);
    if (rec.ConfinementType == 1) ke *= (1.0 - half_clear / ds);
    rho_s = 4.0 * n * Asp / (ds * s);
  } else {
    const double bc = rec.SectionWidth - 2 * c + dsp, dc = rec.SectionDepth - 2 * c + dsp;
    const int32_t nx = rec.NumTransverseLegsX, ny = rec.NumTransverseLegsY;
    ke = (1.0 - 2.0 * (nx + ny) / (6.0 * nx * ny)) * (1.0 - half_clear / bc) * (1.0 - half_clear / dc) /
         (1.0 - w.RebarTotalArea / (bc * dc));
    rho_s = (n * Asp / s) * (nx / bc + ny / dc);
  }
  if (!std::isfinite(rho_s)) rho_s = 0.0;  // no transverse steel given: unconfined strength
  if (!std::isfinite(ke)) ke = 0.0;
  const double fl = 0.5 * fyh * rho_s * ke;
  const double x = fl / fc;
  const double fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 1.254 - 2.0 * x);
  const double eps_su = rec.b_StrainHardening ? rec.RebarUltimateStrain : 0.09;
  w.ConfinedStrength = fcc;
  w.ConfinedUltimateStrain = 0.004 + 1.4 * rho_s * fyh * eps_su / fcc;
  w.ConfinedStrainAtPeak = 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0));
  const double Ec = si ? 393001.165710576 * std::sqrt(0.145037738 * fc) : 57.0 * std::sqrt(1000.0 * fc);
  w.ManderExponent = Ec / (Ec - fcc / w.ConfinedStrainAtPeak);

  Report_Real_Line("rho_s", rho_s, "");
  Report_Real_Line("ke", ke, "");
  if (si) {
    Report_Real_Line("f'cc", fcc, w.UnitTextStress.View());
    Report_Real_Line("f'l", fl, w.UnitTextStress.View());
  } else {
    Report_Real_Line("f'cc", fcc * 1000.0, Unit_Labels.UnitStress.View());
    Report_Real_Line("f'l", fl * 1000.0, Unit_Labels.UnitStress.View());
  }
  Report_Real_Line("Epsilon cc", w.ConfinedStrainAtPeak, "");
  Report_Real_Line("Epsilon cu", w.ConfinedUltimateStrain, "");
  Report_Real_Line("r", w.ManderExponent, "");
}

// Strand material of a prestressed pile, the strand working tables and their report blocks.
// Reads: the current Section_Record (strand type, sizes, areas, positions, cover).
// Writes: ReinforcementKind, RebarYieldStressWork, RebarModulusWork, NumBars, the bar working arrays,
//         i_FirstStrandSizeWork, CoverThicknessWork, InitialPrestressForceWork, PrestressLossWork.
void Print_Strand_Details() {
  auto& w = Section_Work;
  const Section_Record& rec = Section_Records[Run_Status.i_CurrentSection];
  const bool si = fn_Section_SI();
  const int32_t type = rec.StrandType;
  if (type >= 0 && type <= 6) Set_Code(Section_Control.ReinforcementKind, 4 + type);
  w.RebarModulusWork = rec.RebarModulus;
  if (!si) w.RebarYieldStressWork = rec.StrandUltimateStrength / 1000.0;
  else if (type == 6) w.RebarYieldStressWork = rec.StrandUltimateStrength;
  else w.RebarYieldStressWork = rec.StrandUltimateStrength * 6894.75729 / 1000.0;
  // The law of deformed bars and CFCC strands depends on the size of the first strand; autopositioned
  // strands all have the section's strand size.
  w.i_FirstStrandSizeWork = rec.b_AutopositionStrands ? rec.StrandSizeIndex : rec.StrandSizes[1];
  w.CoverThicknessWork = rec.StrandCover;
  // The prestrains, the PCI capacities and the prestress report take the force and its loss from here.
  w.InitialPrestressForceWork = rec.InitialPrestressForce;
  w.PrestressLossWork = rec.PrestressLossFraction;

  Write_Text_Line("");
  Write_Text_Line("Prestressing Strand Details:");
  Write_Text_Line(std::string(28, '-'));
  Write_Text_Line("");
  static constexpr const char* Type_Text[7] = {"=    PCI 250", "=    PCI 270", "=    PCI 300", "= Smooth 145 ksi bars",
                                               "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)",
                                               "= Cable Fiber Composite Cable (CFCC)"};
  Sink_Put(Output_Report_File, "Strand Type");
  Sink_Pad_To_Column(Output_Report_File, 55);
  Sink_Write_Line(Output_Report_File, type >= 0 && type <= 6 ? Type_Text[type] : "=");
  Report_Fixed_Line("Yield Stress, fpu", w.RebarYieldStressWork, w.UnitTextStress.View(), 10, 0);
  Report_Fixed_Line("Elasticity Modulus, Es", w.RebarModulusWork, w.UnitTextStress.View(), 10, 0);
  if (type == 0) {
    Write_Text_Line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
    Write_Text_Line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
  } else if (type == 1) {
    Write_Text_Line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
    Write_Text_Line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
  } else if (type == 2) {
    Write_Text_Line("Stress-strain curve defined using grade 300 equation");
    Write_Text_Line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
  }
  Put_Value_Label("Number of Reinforcing Strands");
  Sink_Write_Line(Output_Report_File, fn_Format_Integer(rec.NumStrands, 10));
  w.NumBars = std::min(rec.NumStrands, Max_Section_Bars);
  Report_Fixed_Line("Cross-sectional Area of Single Strand", rec.StrandArea, w.UnitTextArea.View(), 10, si ? 7 : 3);
  Report_Fixed_Line("Concrete Cover Thickness Over Strands", rec.StrandCover, w.UnitTextLength.View(), 10, si ? 5 : 3);

  Write_Text_Line("");
  Write_Text_Line("Prestressing Strand Geometry:");
  Write_Text_Line(std::string(29, '-'));
  Write_Text_Line("");
  Write_Text_Line("Strand     Diameter       Area            X             Y");
  const std::string_view L = fn_Trim_Right(Unit_Labels.UnitLength.View());
  std::string units = "  No.";
  auto at = [&](std::size_t column, std::string_view text) {
    if (units.size() < column - 1) units.append(column - 1 - units.size(), ' ');
    units.append(text);
  };
  at(12, L);
  at(29, "sq. ");
  units.append(L);
  at(43, L);
  at(57, L);
  Write_Text_Line(units);
  Write_Text_Line("------    ---------    ----------    ----------    ----------");
  for (int32_t i = 1; i <= w.NumBars; ++i) {
    w.BarDiametersWork[i] = rec.BarDiameters[i];
    w.BarXWork[i] = rec.BarX[i];
    w.BarYWork[i] = rec.BarY[i];
    w.BarAreasWork[i] = rec.b_AutopositionStrands ? rec.StrandArea : rec.BarAreas[i];
    const int d = si ? 6 : 3;
    Write_Text_Line(fn_Format_Integer(i, 4) + F(w.BarDiametersWork[i], 14, d) +
                    F(w.BarAreasWork[i], 14, d) + F(w.BarXWork[i], 14, d) +
                    F(w.BarYWork[i], 14, d));
  }
}

}  // namespace tavri
