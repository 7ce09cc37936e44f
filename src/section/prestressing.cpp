// Prestrains of a prestressed pile: the uniform strains that the effective prestress locks into the
// concrete and the strands, the PCI estimates of the axial capacities and nominal moment, and their
// report block.
#include <cmath>
#include <string>

#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Pairs the coefficient c of Mn = c D As fpu with the report text that names it. The caller trims
// the text on the right, so the trailing space in the type 5 label never shows.
struct Mn_Coefficient {
  double c;
  const char* label;
};

// PCI nominal moment coefficient Mn = c D As fpu by input section type 5..10.
Mn_Coefficient fn_Mn_Coefficient(int32_t section_type) {
  // Only input types 5 to 10 have a coefficient, and types 9 and 10 reuse the values of 5 and 6.
  // Any other type gives c = 0, so Mn comes out 0 and the report line carries the "no PCI
  // estimate" text.
  switch (section_type) {
    case 5: return {0.32, "Mn = 0.32 D As fpu "};
    case 6: return {0.34, "Mn = 0.34 D As fpu"};
    case 7: return {0.37, "Mn = 0.37 D As fpu"};
    case 8: return {0.38, "Mn = 0.38 D As fpu"};
    case 9: return {0.32, "Mn = 0.32 D As fpu"};
    case 10: return {0.34, "Mn = 0.34 D As fpu"};
    default: return {0.0, "Mn (no PCI estimate for this section)"};
  }
}

// Writes a label, the area in a 12-wide field (6 decimals in SI, 3 otherwise), then "sq." and the
// trimmed length unit, giving for example "sq. in".
void Area_Line(const char* label, double value) {
  Put_Value_Label(label);
  Sink_Put(Output_Report_File, F(value, 12, fn_Section_SI() ? 6 : 3));
  Sink_Put(Output_Report_File, " sq.");
  Sink_Write_Line(Output_Report_File, fn_Trim_Right(Section_Work.UnitTextLength.View()));
}

}  // namespace

// Prestrains, PCI capacities and (once per section) the prestress report block.
// Reads: slice areas, InitialPrestressForceWork, PrestressLossWork, strand and concrete parameters,
//        Section_Work.i_InputSectionType (for the PCI moment coefficient).
// Writes: PrestressSteelArea, StrandPrestrain, ConcretePrestrain, NomAxialCompForce, NomAxialTensForce,
//         CrackingAxialForce, i_CurrentPoint := 1, b_PrestressReportWritten.
// Raises: Runtime Error 14 (no concrete area), 15 (no strand area), report only.
void Calc_Bending_Strains_Due_To_Prestressing() {
  auto& w = Section_Work;
  const int32_t N = fn_Num_Slices();
  // Set before the early returns, so the point index is 1 however this routine ends.
  w.i_CurrentPoint = 1;
  double Ac = 0.0, As = 0.0;
  // Totals depend on the slice areas of the current section having been computed already; here the
  // bar slice areas hold the strands.
  for (int32_t i = 1; i <= N; ++i) {
    Ac += w.ConcreteSliceArea[i];
    As += w.RebarSliceArea[i];
  }
  w.PrestressSteelArea = As;
  // A zero area also stops here. The message goes to the report only, the status word is set, and
  // the routine returns before any strain or capacity is set; only PrestressSteelArea has been
  // stored.
  if (Ac <= 0.0) {
    const std::string value = "The computed value is " + fn_Trimmed_Fixed(Ac, 60, 5);
    Write_Message_Lines({"**** Runtime Error No. 14 ****", "",
                         "An error occurred in the computation of stresses due to prestressing.",
                         "The computed area of concrete in the section is less than 0.0.", value},
                        Message_Destination::Report_Only);
    Set_Error_Status("RUN00014", 214);
    return;
  }
  // The same check for the strand area, reached only when the concrete area is positive.
  if (As <= 0.0) {
    const std::string value = "The computed value is " + fn_Trimmed_Fixed(As, 60, 5);
    Write_Message_Lines({"**** Runtime Error No. 15 ****", "",
                         "An error occurred in the computation of stresses due to prestressing.",
                         "The computed area of steel in the section is less than 0.0.", value},
                        Message_Destination::Report_Only);
    Set_Error_Status("RUN00015", 215);
    return;
  }
  w.SliceStrain.Fill(0.0);

  const bool us = !fn_Section_SI();
  // In US customary, k turns the force from lbs into kips to match moduli in ksi. Example: Pe =
  // 100000, As = 1, Es = 28500 gives a strand strain of -100000 / (1000 · 1 · 28500) = -0.00351.
  // In SI, k = 1.
  const double k = us ? 1000.0 : 1.0;  // prestress force in lbs (US customary), moduli in ksi
  const double Es = w.RebarModulusWork, Ec = w.ConcreteModulus;
  // Example: an initial force of 200000 with a loss fraction of 0.2 leaves Pe = 160000.
  const double Pe = w.InitialPrestressForceWork * (1.0 - w.PrestressLossWork);
  // The same force gives the strands a negative strain and the concrete a positive one, so the two
  // prestrains have opposite signs.
  w.StrandPrestrain = -Pe / (k * As * Es);
  w.ConcretePrestrain = Pe / (k * Ac * Ec);
  const double fpc = w.ConcretePrestrain * Ec;
  const double fc = w.ConcreteStrengthWork, fpu = w.RebarYieldStressWork;
  w.NomAxialCompForce = (0.85 * fc - 0.6 * fpc) * (Ac + As);
  w.NomAxialTensForce = -As * fpu;
  // Cracking occurs when the concrete reaches its cracking strain and the strands, already at
  // their prestrain, take that same added strain.
  w.CrackingAxialForce = Ac * Ec * w.ConcreteCrackingStrain + As * Es * (w.ConcreteCrackingStrain + w.StrandPrestrain);
  const Mn_Coefficient mn = fn_Mn_Coefficient(w.i_InputSectionType);
  // Example: type 7 (c = 0.37) with D = 14, As = 1.5 and fpu = 270 gives Mn = 0.37 · 14 · 1.5 ·
  // 270 = 2097.9.
  const double Mn = mn.c * w.rd_Depth * As * fpu;

  // Process_Section_EI clears this flag for each section. Later calls for the same section still
  // update the strains and capacities but write no second block.
  if (Section_Control.b_PrestressReportWritten) return;
  Section_Control.b_PrestressReportWritten = true;
  const std::string_view force = w.UnitTextForce.View(), stress = w.UnitTextStress.View();
  Write_Text_Line("");
  Write_Text_Line("Computation of Loss of Prestress:");
  Write_Text_Line(std::string(33, '-'));
  Write_Text_Line("");
  // In US customary the force is divided by 1000 so that the value matches the force unit text; SI
  // values are shown as they are.
  Report_Fixed_Line("Initial Prestressing Force", w.InitialPrestressForceWork / (us ? 1000.0 : 1.0), force);
  Report_Fixed_Line("Fraction of Loss of Prestress", w.PrestressLossWork, "");
  Report_Fixed_Line("Effective Prestressing Force After Losses", Pe / (us ? 1000.0 : 1.0), force);
  Area_Line("Area of Concrete, Ac      ", Ac);
  Area_Line("Area of Steel, As         ", As);
  Report_Fixed_Line("Stress in Concrete After Losses, f_pc", fpc, stress);
  Report_Fixed_Line("Stress in Steel After Losses", w.StrandPrestrain * Es, stress);
  Report_Fixed_Line("Compressive Strain in Concrete After Losses", w.ConcretePrestrain, "", 12, 7);
  Report_Fixed_Line("Tensile Strain in Steel After Losses", w.StrandPrestrain, "", 12, 7);
  Report_Fixed_Line("Axial Tension Load for Cracking of Concrete", w.CrackingAxialForce, force);
  Write_Text_Line("");
  Write_Text_Line("Estimated Structural Capacities Computed Using PCI Equations:");
  Write_Text_Line(std::string(61, '-'));
  Write_Text_Line("");
  Report_Fixed_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", w.NomAxialCompForce, force);
  // This unfactored capacity is computed for the report only and is never stored.
  Report_Fixed_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", (0.33 * fc - 0.27 * fpc) * (Ac + As), force);
  Report_Fixed_Line("Axial Capacity in Tension, Nt = As fpu", w.NomAxialTensForce, force);
  Report_Fixed_Line(std::string("Nom. Moment Capacity, ") + std::string(fn_Trim_Right(mn.label)), Mn,
                    Unit_Labels.UnitSectionMoment.View());
  Write_Text_Line("");
  Write_Text_Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
  Write_Text_Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Write_Text_Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Write_Text_Line("zero. When input values for these factors are different, the estimated value ");
  Write_Text_Line("of nominal moment capacity will differ from the capacity computed by Tavri   ");
  Write_Text_Line("and should be considered only as an approximate check.");
  Write_Text_Line("");
}

}  // namespace tavri
