// The "Dimensions and Properties" block of a pile section: its dimensions and materials as given and the
// gross properties derived from them (areas, steel ratios, moments of inertia, plastic modulus).
#include <cmath>
#include <string>

#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Chooses the block heading from SectionType, and for type 3 also from CoreType. An unknown
// section type (11 to 14 included) or core type returns nullptr, and the caller then writes no
// heading. Types 17 and 18 both give the pipe heading when b_PipeCore is set.
const char* fn_Title(const Section_Record& rec) {
  switch (rec.SectionType) {
    case 0: return "Dimensions and Properties of Rectangular Concrete Pile:";
    case 1: return "Dimensions and Properties of Drilled Shaft (Bored Pile):";
    case 2: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:";
    case 3:
      switch (rec.CoreType) {
        case 0: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:";
        case 1: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:";
        case 2: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:";
        case 3: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:";
        case 4: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:";
        default: return nullptr;
      }
    case 4: return "Dimensions and Properties of Steel Pipe Pile:";
    case 5: return "Dimensions and Properties of Circular Prestressed Pile:";
    case 6: return "Dimensions and Properties of Hollow Core Circular Prestressed Pile:";
    case 7: return "Dimensions of Square Prestressed Pile Section:";
    case 8: return "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
    case 9: return "Dimensions and Properties of Octagonal Prestressed Pile:";
    case 10: return "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:";
    case 15: return "Dimensions and Properties of Steel H Strong Axis:";
    case 16: return "Dimensions and Properties of Steel H Weak Axis:";
    case 17: return rec.b_PipeCore ? "Dimensions and Properties of Steel AISC Pipe:" : "Dimensions and Properties of Steel AISC Strong Axis:";
    case 18: return rec.b_PipeCore ? "Dimensions and Properties of Steel AISC Pipe:" : "Dimensions and Properties of Steel AISC Weak Axis:";
    default: return nullptr;
  }
}

// These return the working-unit labels held in Section_Work, so they match values already
// converted to working units. Unit_Labels, used elsewhere, holds the input-unit labels instead.
std::string_view L() { return Section_Work.UnitTextLength.View(); }
std::string_view S() { return Section_Work.UnitTextStress.View(); }
std::string_view A() { return Section_Work.UnitTextArea.View(); }
std::string_view I() { return Section_Work.UnitTextInertia.View(); }

// The caller passes a value already multiplied by 100; it is printed 12 wide with 2 decimals.
void Percent_Line(const char* label, double value) { Report_Fixed_Line(label, value, "percent", 12, 2); }

// Uses the input length label, not the working one, printed 10 wide with 3 decimals. Only the
// prestressed cases 6 to 10 call it.
void Fixed_Line(const char* label, double value) {
  Report_Fixed_Line(label, value, Unit_Labels.UnitLength.View(), 10, 3);
}

// The singular "bar" is written only for exactly one bar, so zero gives "0 bars".
void Bar_Count_Line(int32_t n) {
  Write_Text_Value_Line("Number of Reinforcing Bars", fn_Format_Integer(n, 12) + (n == 1 ? " bar" : " bars"));
}

void Spacing_Lines(const Section_Record& rec, double spacing) {
  Report_Real_Line("Edge-to-Edge Bar Spacing", spacing, L());
  Report_Real_Line("Maximum Concrete Aggregate Size", rec.MaxAggregateSize, L());
  // The ratio is written only for a positive aggregate size, which avoids dividing by zero. For
  // example, spacing 3.0 and aggregate 0.75 give 4.00.
  if (rec.MaxAggregateSize > 0.0) {
    Write_Text_Value_Line("Ratio of Bar Spacing to Aggregate Size", F(spacing / rec.MaxAggregateSize, 12, 2));
  }
}

// A ConfinementType of 1 is reported as spiral and any other value as hoop. The total area is the
// bar count times the area of one transverse bar, e.g. 2 bars of 0.2 give 0.4.
void Confinement_Lines(const Section_Record& rec) {
  Write_Text_Line("Confined Section");
  Write_Text_Line(rec.ConfinementType == 1 ? "Type: Spiral" : "Type: Hoop");
  Write_Text_Value_Line("Number of Transverse Bars (per spacing)", fn_Format_Integer(rec.NumTransverseBars, 12));
  Report_Real_Line("Spacing of Transverse Bars", rec.TransverseBarSpacing, L());
  // SI runs use the working stress label; other runs use the input stress label for the raw record
  // value.
  Report_Real_Line("Yield Stress of Transverse Bars", rec.TransverseBarYieldStress,
                   fn_Section_SI() ? S() : Unit_Labels.UnitStress.View());
  Report_Real_Line("Total Area of Confinement Steel", rec.NumTransverseBars * rec.TransverseBarArea, A());
}

// Shared by the steel pipe (type 4) and the steel shapes (15 to 18). Steel yield stress and
// modulus come from the working copy. Bending stiffness is modulus × inertia, and plastic moment
// is Fy × Z. The unit of Z is built as the trimmed length label followed by "^3".
void Steel_Pile_Lines(double area, double inertia, double Z) {
  const auto& w = Section_Work;
  Report_Real_Line("Yield Stress of Pipe", w.SteelYieldStressWork, S());
  Report_Real_Line("Elastic Modulus", w.SteelModulusWork, S());
  Report_Real_Line("Cross-sectional Area", area, A());
  Report_Real_Line("Moment of Inertia", inertia, I());
  Report_Real_Line("Elastic Bending Stiffness", w.SteelModulusWork * inertia, Unit_Labels.UnitBendingStiffness.View());
  Put_Value_Label("Plastic Modulus, Z");
  Write_Real_Value(Z, 12);
  Sink_Write_Line(Output_Report_File, std::string(fn_Trim_Right(L())) + "^3");
  Put_Value_Label("Plastic Moment Capacity = Fy Z");
  Write_Real_Value(w.SteelYieldStressWork * Z, 12);
  Sink_Write_Line(Output_Report_File, fn_Trim_Right(Unit_Labels.UnitSectionMoment.View()));
}

}  // namespace

// Writes the dimensions and properties block of the current section (input types 0 to 10, 15 to 18).
// Reads: the section record and the working copy in working units.
// Writes: the report block; confined sections get their confinement parameters (Compute_Confined_Concrete).
void Write_Dimensions_Block(const Section_Record& rec, double bar_spacing) {
  const auto& w = Section_Work;
  const int32_t type = rec.SectionType;
  const double pi = w.Pi;
  const char* title = fn_Title(rec);
  Write_Text_Line("");
  if (title != nullptr) Write_Text_Line(title);
  // The rule under the heading is 84 characters for type 3, 45 for the pipe and steel shapes, and
  // otherwise the heading length. A null heading gives an empty rule.
  const std::size_t rule = type == 3 ? 84 : (type == 4 || type >= 15) ? 45 : std::string_view(title ? title : "").size();
  Write_Text_Line(std::string(rule, '-'));
  Write_Text_Line("");

  const bool si = fn_Section_SI();
  // SI lengths are reported as given in metres. Otherwise the value is divided by 12 and labelled
  // ft. Square and octagonal prestressed piles (7 to 10) use a 10-wide field, all others 12.
  Write_Value_Line("Length of Section", si ? rec.SectionLength : rec.SectionLength / 12.0, si ? "m" : "ft",
                   (type >= 7 && type <= 10) ? 10 : 12);

  // Total bar area over the 1-based working arrays, capped at i_Max_Section_Bars. It stays 0 when
  // NumBars is 0 or less.
  double As = 0.0;
  for (int32_t i = 1; i <= std::min(w.NumBars, i_Max_Section_Bars); ++i) As += w.BarAreasWork[i];
  const bool circle = rec.b_CircularRebarLayout;

  switch (type) {
    case 0: {
      const double gross = rec.SectionDepth * rec.SectionWidth;
      Report_Real_Line("Depth of Section", rec.SectionDepth, L());
      Report_Real_Line("Width of Section", rec.SectionWidth, L());
      if (circle || rec.b_RectangularRebarLayout)
        Report_Real_Line("Concrete Cover Thickness (to edge of long. rebar)", rec.CoverThickness, L());
      Bar_Count_Line(w.NumBars);
      Report_Stress_Line("Yield Stress of Reinforcing Bars", w.RebarYieldStressWork);
      Report_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.RebarModulusWork);
      Report_Stress_Line("Compressive Strength of Concrete", w.ConcreteStrengthWork);
      // Both branches report the rupture modulus as a negative number. The non-SI branch scales
      // the ksi strength to psi first: 4 ksi gives 1000·4 = 4000, sqrt 63.25, times 7.5 gives
      // −474.3. The SI branch first converts the strength through Kpa_Per_Ksi.
      if (si)
        Report_Real_Line("Modulus of Rupture of Concrete",
                         -(51.7106796825 * std::sqrt(1000.0 * w.ConcreteStrengthWork / Kpa_Per_Ksi)), S());
      else
        Report_Real_Line("Modulus of Rupture of Concrete", -7.5 * std::sqrt(1000.0 * w.ConcreteStrengthWork),
                         Unit_Labels.UnitStress.View());
      Report_Real_Line("Gross Area of Pile", gross, A());
      Report_Real_Line("Total Area of Reinforcing Steel", As, A());
      // Dividing by one percent of the gross area gives the ratio in percent. For example, As = 4
      // and gross = 400 give 1.0.
      Write_Value_Line("Area Ratio of Steel Reinforcement", As / (gross * 0.01), "percent");
      // The confinement lines must come first so the report reads in order.
      // Compute_Confined_Concrete then appends its own lines. It reads Section_Records at the
      // current section rather than rec, so rec must be that same record.
      if (rec.b_ConfinedSection) {
        Confinement_Lines(rec);
        Compute_Confined_Concrete();
      }
      break;
    }
    case 1: {
      const double gross = pi / 4 * rec.PileDiameter * rec.PileDiameter;
      Report_Real_Line("Shaft Diameter ", rec.PileDiameter, L());
      if (circle) Report_Real_Line("Concrete Cover Thickness (to edge of long. rebar)", rec.CoverThickness, L());
      Bar_Count_Line(w.NumBars);
      Report_Stress_Line("Yield Stress of Reinforcing Bars", w.RebarYieldStressWork);
      Report_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.RebarModulusWork);
      Report_Real_Line("Gross Area of Shaft", gross, A());
      Report_Real_Line("Total Area of Reinforcing Steel", As, A());
      // Unlike case 0, the ratio is multiplied by 100 here and passed to Percent_Line.
      Percent_Line("Area Ratio of Steel Reinforcement ", 100.0 * As / gross);
      if (circle) Spacing_Lines(rec, bar_spacing);
      Report_Real_Line("Offset of Center of Rebar Cage from Center of Pile", rec.CageOffset, L());
      if (rec.b_ConfinedSection) {
        Confinement_Lines(rec);
        Compute_Confined_Concrete();
      }
      // Only a note is written here; nothing is computed for the elastoplastic curve in this
      // function.
      if (rec.b_ComputeElastoPlastic) Write_Text_Line("Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
      break;
    }
    case 2: {
      const double D = rec.PileDiameter, t = rec.CasingThickness;
      // The casing area is the annulus between D and D − 2t. For example, D = 24 and t = 0.5 give
      // π/4·(576 − 529) ≈ 36.9.
      const double gross = pi / 4 * D * D, casing = pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
      Report_Real_Line("Outer Diameter of Casing", D, L());
      if (circle) Report_Real_Line("Concrete Cover Thickness Inside Casing", rec.CoverThickness, L());
      Report_Real_Line("Casing Wall Thickness", t, L());
      // Casing inertia is the annulus formula π/64·(D⁴ − d⁴) with inner diameter D − 2t.
      Report_Real_Line("Moment of Inertia of Steel Casing", pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)), I());
      Report_Stress_Line("Yield Stress of Casing", w.SteelYieldStressWork);
      Report_Stress_Line("Elastic Modulus of Casing", w.SteelModulusWork);
      Bar_Count_Line(w.NumBars);
      Report_Real_Line("Area of Single Reinforcing Bar", w.BarAreaWork, A());
      if (circle) Spacing_Lines(rec, bar_spacing);
      Report_Real_Line("Offset of Center of Rebar Cage from Center of Pile", rec.CageOffset, L());
      Report_Stress_Line("Yield Stress of Reinforcing Bars", w.RebarYieldStressWork);
      Report_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.RebarModulusWork);
      Report_Real_Line("Gross Area of Pile", gross, A());
      // Concrete area is the gross circle less the casing and the bars.
      Report_Real_Line("Area of Concrete", gross - casing - As, A());
      Report_Real_Line("Cross-sectional Area of Steel Casing", casing, A());
      Report_Real_Line("Area of All Steel (Casing and Bars)", casing + As, A());
      Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (casing + As) / gross);
      break;
    }
    case 3: {
      // Core area, casing area and both inertias come from the working copy, not from the record.
      const double D = rec.PileDiameter, gross = pi / 4 * D * D, M = w.CoreSectionArea;
      Report_Real_Line("Outside Diameter of Casing", D, L());
      if (circle) Report_Real_Line("Concrete Cover Thickness Inside Casing", rec.CoverThickness, L());
      Report_Real_Line("Casing Wall Thickness", rec.CasingThickness, L());
      Report_Real_Line("Moment of Inertia of Steel Casing", w.CasingMomentOfInertia, I());
      if (rec.b_PipeCore) {
        Report_Real_Line("Outside Diameter of Core", rec.CoreOuterDiameter, L());
        Report_Real_Line("Core Wall Thickness", rec.CoreWallThickness, L());
      } else {
        Report_Real_Line("Width Flange of Core/Insert", rec.SectionWidth, L());
        Report_Real_Line("Depth of Core/Insert       ", rec.SectionDepth, L());
        Report_Real_Line("Flange Thickness of Core/Insert", rec.FlangeThickness, L());
        Report_Real_Line("Web Thickness of Core/Insert", rec.WebThickness, L());
      }
      Report_Real_Line("Moment of Inertia of Steel Core/Insert", w.CoreSectionInertia, I());
      Report_Stress_Line("Yield Stress of Casing", w.SteelYieldStressWork);
      Report_Stress_Line("Elastic Modulus of Casing", w.SteelModulusWork);
      Report_Stress_Line("Yield Stress of Core/Insert", w.CoreYieldStressWork);
      Report_Stress_Line("Elastic Modulus of Core/Insert", w.CoreModulusWork);
      Bar_Count_Line(w.NumBars);
      // Bar details are skipped when the composite shaft has no bars.
      if (w.NumBars >= 1) {
        Report_Real_Line("Area of Single Reinforcing Bar", w.BarAreaWork, A());
        Report_Real_Line("Area of All Reinforcing Bars", As, A());
        if (circle) Spacing_Lines(rec, bar_spacing);
        Report_Real_Line("Offset of Center of Rebar Cage from Center of Pile", rec.CageOffset, L());
        Report_Stress_Line("Yield Stress of Reinforcing Bars", w.RebarYieldStressWork);
        Report_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.RebarModulusWork);
      }
      // An unfilled pipe core removes its whole outer circle (steel plus void) from the concrete.
      // A filled pipe or any H core removes only the steel area M. For example, an unfilled core
      // of outside diameter 10 removes about 78.54.
      const double removed = (!rec.b_FillCoreWithConcrete && rec.b_PipeCore) ? pi / 4 * rec.CoreOuterDiameter * rec.CoreOuterDiameter : M;
      Report_Real_Line("Gross Area of Pile", gross, A());
      Report_Real_Line("Area of Concrete", gross - As - w.CasingArea - removed, A());
      Report_Real_Line("Cross-sectional Area of Steel Casing", w.CasingArea, A());
      Report_Real_Line("Cross-sectional Area of Steel Core/Insert", M, A());
      Report_Real_Line("Area of All Steel (Casing, Core/Insert, and Bars)", w.CasingArea + As + M, A());
      Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * (w.CasingArea + As + M) / gross);
      Write_Text_Line("");
      Write_Text_Line(rec.b_FillCoreWithConcrete ? "Note that the core is assumed to be filled with concrete."
                                                 : "Note that the core is assumed to be void of concrete.");
      break;
    }
    case 4: {
      // For the pipe, d is the inner diameter. Z = (D³ − d³)/6, e.g. D = 12 and t = 0.5 give d =
      // 11 and Z = (1728 − 1331)/6 ≈ 66.17.
      const double D = rec.PileDiameter, t = rec.CasingThickness, d = D - 2 * t;
      Report_Real_Line("Outer Diameter of Pipe", D, L());
      Report_Real_Line("Pipe Wall Thickness", t, L());
      Steel_Pile_Lines(pi / 4 * (D * D - d * d), pi / 64 * (std::pow(D, 4) - std::pow(d, 4)), (D * D * D - d * d * d) / 6.0);
      break;
    }
    // The prestressed cases 5 to 10 only list dimensions here. Their strand data are reported by
    // Print_Strand_Details.
    case 5:
      Report_Real_Line("Diameter", rec.PileDiameter, Unit_Labels.UnitLength.View());
      break;
    case 6:
      Fixed_Line("Outside Diameter", rec.PileDiameter);
      Fixed_Line("Inside Diameter ", rec.VoidDiameter);
      Write_Text_Line("");
      break;
    case 7:
      Fixed_Line("Pile Width    ", rec.PileDiameter);
      Fixed_Line("Corner Chamfer", rec.CornerChamfer);
      Write_Text_Line("");
      break;
    case 8:
      Fixed_Line("Pile Width", rec.PileDiameter);
      Fixed_Line("Corner Chamfer", rec.CornerChamfer);
      Write_Text_Line("");
      Fixed_Line("Inside Void Diameter", rec.VoidDiameter);
      break;
    case 9:
      Fixed_Line("Pile Width", rec.PileDiameter);
      break;
    case 10:
      Fixed_Line("Pile Width", rec.PileDiameter);
      Fixed_Line("Inside Void Diameter", rec.VoidDiameter);
      break;
    case 15: case 16: case 17: case 18: {
      const double b = rec.SectionWidth, d = rec.SectionDepth, tf = rec.FlangeThickness, tw = rec.WebThickness;
      // For AISC types with a pipe core, the pipe diameter and wall come from the PileDiameter and
      // CasingThickness fields.
      if ((type == 17 || type == 18) && rec.b_PipeCore) {
        Report_Real_Line("Outer Diameter of Pipe", rec.PileDiameter, L());
        Report_Real_Line("Pipe Wall Thickness", rec.CasingThickness, L());
      } else {
        Report_Real_Line("Flange Width       ", b, L());
        Report_Real_Line("Section Depth      ", d, L());
        Report_Real_Line("Flange Thickness   ", tf, L());
        Report_Real_Line("Web Thickness      ", tw, L());
      }
      double area, inertia, Z;
      // Strong axis: the area is both flanges plus the clear web. The inertia is the full b×d
      // rectangle less the two voids beside the web. For example, b = d = 10, tf = 1 and tw = 0.5
      // give an area of 20 + 4 = 24.
      if (type == 15) {
        area = 2 * b * tf + (d - 2 * tf) * tw;
        inertia = b * d * d * d / 12 - (b - tw) * std::pow(d - 2 * tf, 3) / 12;
        Z = b * tf * (d - tf) + tw * (d - 2 * tf) * (d - 2 * tf) / 4;
      } else if (type == 16) {
        area = 2 * b * tf + (d - 2 * tf) * tw;
        inertia = 2 * tf * b * b * b / 12 + (d - 2 * tf) * tw * tw * tw / 12;
        Z = tf * b * b / 2 + (d - 2 * tf) * tw * tw / 4;
      } else {
        area = rec.SectionAreaTop;
        inertia = rec.MomentOfInertiaTop;
        Z = rec.PlasticModulus;
      }
      Steel_Pile_Lines(area, inertia, Z);
      break;
    }
    // Any other section type writes only the heading, rule and length.
    default:
      break;
  }
}

}  // namespace tavri
