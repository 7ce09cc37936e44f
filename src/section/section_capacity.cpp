// Nominal axial capacities of reinforced concrete, cased and steel sections: the compression capacity
// 0.85 f'c Ac + fy As (Fy As for steel piles), the concrete modulus and tensile strength, the tensile
// load that cracks the concrete and the tensile capacity of the steel.
#include <cmath>

#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

double fn_Bar_Area_Total() {
  const auto& w = Section_Work;
  double As = 0.0;
  for (int32_t i = 1; i <= std::min(w.NumBars, i_Max_Section_Bars); ++i) As += w.BarAreasWork[i];
  return As;
}

double fn_Ring_Area(double D, double t) { return Section_Work.Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t)); }

}  // namespace

// Reads: PileSectionType, SectionDepths(1), SectionWidths(1), CasingThicknessWork, InnerDiameters(1),
//        bar areas, CoreSteelArea, f'c and the steel strengths (working units), b_FillCoreWithConcrete.
// Writes: RebarTotalArea, NomAxialCompForce; the capacity header and line of the report.
void Compute_Axial_Capacity() {
  auto& w = Section_Work;
  w.RebarTotalArea = 0.0;
  Write_Text_Line("");
  Write_Text_Line("Axial Structural Capacities:");
  Write_Text_Line("----------------------------");
  Write_Text_Line("");
  const int32_t kind = fn_Section_Kind();
  const double D = w.SectionDepths[1], W = w.SectionWidths[1], t = w.CasingThicknessWork, Dc = w.InnerDiameters[1];
  const double fc = w.ConcreteStrengthWork, fy = w.RebarYieldStressWork, fyc = w.SteelYieldStressWork;
  const double fyk = w.CoreYieldStressWork, Acore = w.CoreSteelArea, pi = w.Pi;
  const double As = fn_Bar_Area_Total();
  w.RebarTotalArea = As;
  const double Ai = pi / 4 * (D - 2 * t) * (D - 2 * t);  // area inside the casing
  bool concrete_line = true, known = true;
  switch (kind) {
    case 1: case 12:
      w.NomAxialCompForce = 0.85 * fc * (D * W - As) + fy * As;
      break;
    case 3: case 13:
      if (fn_Reinforcement_Kind() == 2) w.NomAxialCompForce = 0.85 * fc * (pi / 4 * D * D - As) + fy * As;
      else known = false;
      break;
    case 6:
      w.NomAxialCompForce = fyc * (pi / 4 * D * D - Ai) + 0.85 * fc * (Ai - As) + fy * As;
      break;
    case 7: {
      const double F = w.b_FillCoreWithConcrete ? Ai - Acore : Ai - pi / 4 * Dc * Dc;
      w.NomAxialCompForce = fyc * (pi / 4 * D * D - Ai) + fyk * Acore + fy * As + 0.85 * fc * (F - As);
      break;
    }
    case 14: case 15:
      w.NomAxialCompForce = fyc * (pi / 4 * D * D - Ai) + fyk * Acore + 0.85 * fc * (Ai - Acore - As) + fy * As;
      break;
    case 9: case 16: case 17:
      w.NomAxialCompForce = Acore * fyc;
      concrete_line = false;
      break;
    default:
      known = false;
  }
  if (!known) return;
  Report_Fixed_Line(concrete_line ? "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As" : "Nom. Axial Structural Capacity = Fy As",
                    w.NomAxialCompForce, w.UnitTextForce.View());
}

// Nominal tensile capacity and the thrust that cracks the concrete, of the sections with bars or of
// steel. Concrete here is reinforced with bars and cracks at the bar factor's tensile strength (in SI
// the factor times kPa per ksi, and 1000 / kPa per ksi, are folded into the two constants, rounded).
// Reads: as Compute_Axial_Capacity, with the moduli; i_SectionUnitSystem.
// Writes: ConcreteTensileStrength, ConcreteModulus, ConcretePeakStrain, ConcreteCrackingStrain,
//         CasingArea, CoreSectionArea, NomAxialTensForce, CrackingAxialForce; one or two report lines.
void Compute_Tensile_Capacity() {
  auto& w = Section_Work;
  const double fc = w.ConcreteStrengthWork;
  if (fn_Section_SI()) {
    w.ConcreteTensileStrength = -51.71067969876 * std::sqrt(0.145037738 * fc);
    w.ConcreteModulus = 393001.165710576 * std::sqrt(0.145037738 * fc);
  } else {
    w.ConcreteTensileStrength = -Bar_Concrete_Tension_Factor * std::sqrt(1000.0 * fc);
    w.ConcreteModulus = 57.0 * std::sqrt(1000.0 * fc);
  }
  w.ConcretePeakStrain = 1.7 * fc / w.ConcreteModulus;
  w.ConcreteCrackingStrain = -(1.0 - std::sqrt(1.0 + w.ConcreteTensileStrength / fc)) * w.ConcretePeakStrain;

  const int32_t kind = fn_Section_Kind();
  if (kind != 1) w.CrackingAxialForce = 0.0;
  const double D = w.SectionDepths[1], W = w.SectionWidths[1], t = w.CasingThicknessWork, Dc = w.InnerDiameters[1];
  const double fy = w.RebarYieldStressWork, Es = w.RebarModulusWork, Ec = w.ConcreteModulus;
  const double fyc = w.SteelYieldStressWork, Ecs = w.SteelModulusWork, fyk = w.CoreYieldStressWork, Ek = w.CoreModulusWork;
  const double As = w.RebarTotalArea, Acore = w.CoreSteelArea, ecr = w.ConcreteCrackingStrain, pi = w.Pi;
  bool both = false, capacity = false;
  if (kind == 1 || kind == 12) {
    const double Ac = D * W - As;
    w.NomAxialTensForce = -(fy * As);
    w.CrackingAxialForce = (Es * As + Ec * Ac) * ecr;
    both = true;
  }
  if ((kind == 3 || kind == 13) && fn_Reinforcement_Kind() == 2) {
    const double Ac = pi / 4 * D * D - As;
    w.NomAxialTensForce = -(fy * As);
    w.CrackingAxialForce = (Es * As + Ec * Ac) * ecr;
    both = true;
  }
  if (kind == 6) {
    w.CasingArea = fn_Ring_Area(D, t);
    const double Acas = w.CasingArea, Ac = pi / 4 * D * D - Acas - As;
    w.NomAxialTensForce = -(fyc * Acas + fy * As);
    w.CrackingAxialForce = (Ecs * Acas + Es * As + Ec * Ac) * ecr;
    both = true;
  }
  if (kind == 7 || kind == 14 || kind == 15) {
    w.CasingArea = fn_Ring_Area(D, t);
    w.CoreSectionArea = Acore;
    const double Acas = w.CasingArea;
    double Ac = pi / 4 * D * D - Acore - Acas - As;
    if (kind == 7 && !w.b_FillCoreWithConcrete) Ac = pi / 4 * (D * D - Dc * Dc) - Acas - As;
    w.NomAxialTensForce = -(fyk * Acore + fyc * Acas + fy * As);
    w.CrackingAxialForce = (Ek * Acore + Ecs * Acas + Es * As + Ec * Ac) * ecr;
    both = true;
  }
  if (kind == 9 || kind == 16 || kind == 17) {
    w.NomAxialTensForce = -(Acore * fyc);
    capacity = true;
  }
  if (both) Report_Fixed_Line("Tensile Load for Cracking of Concrete", w.CrackingAxialForce, w.UnitTextForce.View());
  if (both || capacity) {
    Report_Fixed_Line("Nominal Axial Tensile Capacity", w.NomAxialTensForce, w.UnitTextForce.View());
    Write_Text_Line("");
  }
}

}  // namespace tavri
