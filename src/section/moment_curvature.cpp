// Moment-curvature analysis of the current section: set-up, the thrust list and its capacity checks,
// one curve per thrust with its table, the equivalent elastoplastic curves, the publishing of the curves
// into the section EI tables (with their plot records) and the summary of nominal moment capacities.
#include <string>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Runs the moment-curvature analysis of the current section and reports and publishes its results;
// this helper maps a table column code to the value of point p of thrust k.
// Compute_Moment_Curvature clears the work state, sets up the section and its thrusts, then, for
// each thrust, computes the curve, checks it, writes its table and notes and builds the optional
// elastoplastic curve. Once every thrust is done, it copies the curves into the section EI tables
// and writes the capacity summary. Codes 10 and 12 both read the casing stress, and any code not
// listed reads 0.
double Column_Value(int32_t code, int32_t k, int32_t p) {
  const auto& mc = Moment_Curvature_Work;
  switch (code) {
    case 1: return mc.WorkCurvature(k, p);
    case 2: return mc.McMoment(k, p);
    case 3: return mc.McEI(k, p);
    case 4: return mc.McNeutralAxis(k, p);
    case 5: return mc.McMaxCompStrain(k, p);
    case 6: return mc.TensionFibreStrain(k, p);
    case 7: return mc.McMaxConcStress(k, p);
    case 8: return mc.McMaxSteelStress(k, p);
    case 10: case 12: return mc.McMaxCasingStress(k, p);
    case 11: return mc.McMaxCoreStress(k, p);
    case 13: return mc.McMaxConfStress(k, p);
    case 14: return mc.McMaxCoverStress(k, p);
    default: return 0.0;
  }
}

void Write_Table_Rows(int32_t k) {
  const auto& mc = Moment_Curvature_Work;
  // W is the width of each value and g the number of blanks after it, so the numeric columns line
  // up under the header.
  const int32_t W = mc.i_MCColumnWidth, g = mc.i_MCColumnGap;
  for (int32_t p = 1; p <= mc.i_McNumPoints[k]; ++p) {
    for (int32_t i = 1; i <= 12; ++i) {
      // Each row walks the 12 column slots. Code 9 prints the three-character run message instead
      // of a number, so it never reaches Column_Value. Codes outside 1..14 print nothing at all,
      // not even a gap.
      const int32_t code = mc.MC_Column_Codes[i];
      if (code == 9) {
        const auto& m = mc.McRunMessage(k, p);
        // The message holds three flag characters, set while the curve is computed: C (cracked), Y
        // (yielded) and T or Z in the last two slots. Only those three characters are written.
        Sink_Put(Output_Report_File, std::string_view(m.data(), 3));
      } else if (code >= 1 && code <= 14) {
        Write_Real_Value(Column_Value(code, k, p), W);
        Write_Blanks(g);
      }
    }
    Write_Blank_Line();
  }
}

// A curve that ended because no neutral axis balanced its thrust is reported, never silently short.
void Write_Early_End(int32_t k) {
  const auto& mc = Moment_Curvature_Work;
  // Zero means the curve did not end early, because the curve computation resets this value to 0
  // for each thrust before its first point.
  if (mc.McEarlyEndCurvature[k] == 0.0) return;
  const auto& w = Section_Work;
  const std::string line1 = "The moment-curvature curve of section " + fn_Int_Text(Run_Status.i_CurrentSection) +
                            " for axial thrust no. " + fn_Int_Text(k) + " ends early at curvature " +
                            fn_Format_Exponent(mc.McEarlyEndCurvature[k], 12, 5, Output_Report_File.decimal) + " " +
                            std::string(fn_Trim_Right(w.UnitTextCurvature.View())) + ",";
  const std::string line2 = "after " + fn_Int_Text(mc.i_McNumPoints[k]) +
                            " points: no neutral-axis depth balances the axial thrust at that curvature.";
  Write_Message_Lines({"", line1, line2, ""});
}

// Called only when the curve used all i_MC_Max_Points points, which means no stop rule ended it.
void Write_Warning_305(int32_t k) {
  Write_Text_Line("");
  Write_Text_Line("Warning: " + fn_Int_Text(i_MC_Max_Points) + " values were calculated for moment-curvature for axial thrust " +
                  fn_Int_Text(k) + ".");
  Write_Text_Line("");
  Write_Text_Line("This usually indicates that the pile is too weak or is under-reinforced,");
  Write_Text_Line("where all reinforcing steel has yielded.");
  Write_Text_Line("The input data should be examined and the amount of steel reinforcement ");
  Write_Text_Line("should be increased if necessary.");
  Write_Text_Line("");
  Add_Warning(-305);
}

}  // namespace

// Publishes the curves of the current section into Section_EI_Tables, with their plot records.
// Reads: Moment_Curvature_Work, SectionThrustValues, i_NumSectionThrusts, NomAxialCompForce,
//        i_CurrentSection, b_ComputeElastoPlasticWork.
// Writes: Section_EI_Tables of the section, ThrustValues, b_ElasticPlasticSection.
void Publish_Section_EI_Tables() {
  const auto& w = Section_Work;
  const auto& mc = Moment_Curvature_Work;
  auto& t = Section_EI_Tables;
  const int32_t s = Run_Status.i_CurrentSection;
  const bool si = fn_Section_SI();
  const std::string S = fn_Int_Text(s);
  for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
    const std::string K = fn_Int_Text(k);
    // Each thrust value is copied into the global thrust list, so the list index k matches the
    // table index k.
    Axial_Thrust_List.ThrustValues[k] = w.SectionThrustValues[k];
    t.i_NumCurvePoints(s, k) = mc.i_McNumPoints[k];
    // An elastoplastic curve always has four points, so this count is set even when no such curve
    // gets built.
    t.i_NumEPCurvePoints(s, k) = 4;
    // In non-SI units the stored capacity is 1000 times the working value, and the plotted value
    // divides it back. For example, 250 in working units is stored as 250000 and plotted as 250.
    t.NominalMomentCapacity(s, k) = si ? mc.McNominalMoment[k] : mc.McNominalMoment[k] * 1000.0;

    Plot_Integer(t.i_NumCurvePoints(s, k));
    Plot_Text(std::string(10, ' '));
    Plot_Real(w.SectionThrustValues[k]);
    Plot_Real(si ? t.NominalMomentCapacity(s, k) : t.NominalMomentCapacity(s, k) / 1000.0);
    Plot_Real(w.NomAxialCompForce);
    Plot_Label_Pieces({si ? "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Axial Compr. Capacity (kN), Section "
                          : "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Axial Compr. Capacity (kips), Section ",
                       S, ", Thrust ", K});
    // The raw curve fills the tables first; it stays there unless an elastoplastic curve replaces
    // it below.
    for (int32_t p = 1; p <= mc.i_McNumPoints[k]; ++p) {
      t.MomentTable(s, k, p) = mc.McMoment(k, p);
      t.EITable(s, k, p) = mc.McEI(k, p);
      t.CurvatureTable(s, k, p) = mc.WorkCurvature(k, p);
      Plot_Real(mc.McMoment(k, p));
      Plot_Real(mc.McEI(k, p));
      Plot_Real(mc.WorkCurvature(k, p));
      Plot_Label_Pieces({si ? "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                            : "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                         S, ", AxLd#=", K, ", CurvPnt#=", fn_Int_Text(p)});
    }
    // These flags are reset here, so a thrust without an elastoplastic curve is marked as using
    // its raw curve.
    t.i_EPCurveUsed(s, k) = 0;
    t.i_EPHingePoint(s, k) = 0;
    if (!w.b_ComputeElastoPlasticWork || !mc.b_EPCurveBuilt[k]) continue;
    Plot_Integer(4);
    Plot_Text(std::string(10, ' '));
    Plot_Label_Pieces({"Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section ", S, ", Thrust ", K});
    for (int32_t j = 1; j <= 4; ++j) {
      t.EPMomentTable(s, k, j) = mc.EPMoment(k, j);
      t.EPEITable(s, k, j) = mc.EPEI(k, j);
      t.EPCurvatureTable(s, k, j) = mc.EPCurvature(k, j);
      Plot_Real(mc.EPMoment(k, j));
      Plot_Real(mc.EPEI(k, j));
      Plot_Real(mc.EPCurvature(k, j));
      Plot_Label_Pieces({si ? "Line 5ace : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                            : "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                         S, ", AxLd#=", K, ", CurvPnt#=", fn_Int_Text(j)});
    }
    // When an elastoplastic curve exists, it overwrites the first four raw points and the point
    // count drops to 4. Raw entries past the fourth are not cleared, but the count of 4 stops
    // anything from reading them. The hinge is recorded at point 3.
    Run_Status.b_ElasticPlasticSection = true;
    t.i_NumCurvePoints(s, k) = 4;
    t.i_EPCurveUsed(s, k) = 1;
    t.i_EPHingePoint(s, k) = 3;
    for (int32_t j = 1; j <= 4; ++j) {
      t.MomentTable(s, k, j) = mc.EPMoment(k, j);
      t.EITable(s, k, j) = mc.EPEI(k, j);
      t.CurvatureTable(s, k, j) = mc.EPCurvature(k, j);
    }
  }
}

// Moment-curvature analysis of the current section: one loading direction, every thrust.
// Reads: Section_Control, Section_Work, Option_Flags, Run_Options.
// Writes: Moment_Curvature_Work, Section_EI_Tables, the record's capacities of a prestressed section;
//         the report blocks of the section and its plot records.
// Raises: Runtime Errors 14, 15 (prestress), 24 to 27, 49, 50 (thrust checks), 52 (a curve value that
//         is not a finite number); warnings 305 and 355.
void Compute_Moment_Curvature() {
  auto& w = Section_Work;
  auto& mc = Moment_Curvature_Work;
  // Must run first, because the curve code relies on per-thrust rows that start empty.
  Rebuild_In_Place(Moment_Curvature_Work);  // nothing of an earlier section may reach this one

  // Only the first loading angle is analysed, converted from degrees to radians; for example, 90
  // becomes Pi/2.
  const double angle = w.LoadingAngles[1] * w.Pi / 180.0;
  Initialize_EI_Vars(angle, w.ConcreteModel, w.CoreConcreteModel);
  // The run-stopped check follows each call that can raise a runtime error, so the later steps
  // never read values left half set up.
  if (fn_Run_Stopped()) return;
  if (fn_Is_Prestressed()) {
    const int32_t s = Run_Status.i_CurrentSection;
    // The capacities are stored only when the section has a record. In non-SI units they are
    // scaled by 1000, in the same way as the nominal moment.
    if (Section_Records.Record.In_Bounds(s)) {
      const double scale = fn_Section_SI() ? 1.0 : 1000.0;
      Section_Records[s].NomAxialCompCapacity = w.NomAxialCompForce * scale;
      Section_Records[s].NomAxialTensCapacity = w.NomAxialTensForce * scale;
    }
  }
  if (!fn_Is_Steel_Section()) Write_Concrete_Properties();
  Prepare_Section_Thrusts();
  if (fn_Run_Stopped()) return;
  Write_Run_Message_Definitions(1);

  for (int32_t k = 1; k <= w.i_NumSectionThrusts; ++k) {
    if (k > 1 && w.SectionThrustValues[k] != w.SectionThrustValues[k - 1]) {
      Initialize_EI_Vars(angle, w.ConcreteModel, w.CoreConcreteModel);
      if (fn_Run_Stopped()) return;
    }
    // The current thrust is set before the header, so the header and the curve code both read
    // thrust k.
    w.i_CurrentThrust = k;
    Write_Moment_Curvature_Header(1, 0);
    Compute_Curve_Of_Thrust(k);
    if (fn_Run_Stopped()) return;
    Check_Moment_Curvature_Values(k);
    if (fn_Run_Stopped()) return;
    const int32_t n = mc.i_McNumPoints[k];
    if (!Option_Flags.PrintSummaryOnly) {
      Write_Table_Rows(k);
      const int32_t kind = fn_Section_Kind();
      // Warning 305 needs every one of these: a concrete section, a kind other than 12 or 13, a
      // curve that filled all points and a thrust that is not tensile. It is also given only when
      // the full tables are printed.
      if (!fn_Is_Steel_Section() && kind != 12 && kind != 13 && n == i_MC_Max_Points && w.SectionThrustValues[k] >= 0.0)
        Write_Warning_305(k);
    }
    // The early-end note is written even in summary-only mode, so a short curve is always
    // reported.
    Write_Early_End(k);
    if (w.b_ComputeElastoPlasticWork) {
      Compute_Elastoplastic_Curve(k);
      if (fn_Run_Stopped()) return;
    }
  }
  // Publishing waits until the loop has finished, because it reads the rows of every thrust.
  Publish_Section_EI_Tables();
  Write_Nominal_Moment_Summary();
}

}  // namespace tavri
