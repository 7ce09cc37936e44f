// Echo of the pile's structural input: the pile summary, the pile diameters at the stations, and one
// block per pile section by its type (and shape, for elastic sections). It completes the user bending
// tables of sections with user-defined nonlinear bending (curvature from moment and EI, or EI from
// moment and curvature), sets the elastic-perfectly-plastic flag the section analysis reads, and
// checks that every pile diameter is positive.
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/status.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

using STC = Section_Type_Code;

// Unit texts of the section blocks, the composite ones built from the run's length and force units.
struct Units {
  std::string depth, length, area, inertia, stress, force, moment, stiffness, force_per_area;
};
Units fn_Units() {
  const std::string l(fn_Unit_Length()), f(fn_Unit_Force());
  return {std::string(fn_Unit_Depth()), l, "sq. " + l, l + "^4", std::string(fn_Unit_Stress()), f,
          std::string(fn_Unit_Moment()), f + "-" + l + "^2", f + std::string(Unit_Labels.ChSlash.Trimmed()) + l + "^2"};
}

void Shear_Line(const Section_Record& r, const Units& u) {
  Write_Value_Unit_Line("   Shear capacity of section", r.ShearCapacity > 0.0 ? r.ShearCapacity : 0.0, u.force);
}

// Completes the user bending tables of a type-13 section and echoes its curves.
void Write_User_Bending_Curves(Section_Record& r, const Units& u) {
  // The run's unit system picks the unit row under each table heading; when it is neither US nor
  // SI, the tables get no unit row.
  const bool us = Run_Options.IUNITS == i_Units_USCS, si = Run_Options.IUNITS == i_Units_SI;
  // Only the first Max_User_Thrusts curves are completed and echoed, but the count line below
  // prints the stored count even when it is larger.
  const int32_t curves = std::min<int32_t>(r.i_NumUserThrusts, Max_User_Thrusts);
  Write_Text_Value_Line("   Number of axial thrust force values", fn_Format_Integer(r.i_NumUserThrusts, 12));
  for (int32_t t = 1; t <= curves; ++t) {
    Empty_Lines();
    Write_Value_Unit_Line("   Axial Thrust Force No. (" + fn_Int_Text(t) + ")", r.UserThrust[t], u.force);
    // The point count is clamped in the same way: the heading shows i_NumUserPoints[t], while the
    // loops touch at most Max_User_Points rows.
    const int32_t n = std::min<int32_t>(r.i_NumUserPoints[t], Max_User_Points);
    bool rows = false;
    // In moment-vs-EI mode the user gives moment and stiffness, and curvature is derived as M/EI:
    // M = 200 with EI = 40000 gives 0.005.
    if (r.b_UserMomentEI) {
      Write_Text_Value_Line("   Number of Moment-vs.-EI Points on Curve " + fn_Int_Text(t), fn_Format_Integer(r.i_NumUserPoints[t], 15));
      Empty_Lines();
      Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      if (us) Line("    No.              in-lbs                  lb-in2                  radians/inch   ");
      if (si) Line("    No.            kN-meters                 kN-m2                  radians/meter   ");
      Line("   -----      --------------------     --------------------     --------------------");
      // A point without stiffness has no finite curvature: it is given none rather than a non-number.
      for (int32_t p = 1; p <= n; ++p)
        r.UserCurvature(p, t) = r.UserEI(p, t) != 0.0 ? r.UserMoment(p, t) / r.UserEI(p, t) : 0.0;
      // Set only after a table heading has been written, so that the shared row loop below prints
      // under a heading.
      rows = true;
    }
    // When both flags are set, both headings are written and the curvatures just computed from
    // M/EI are turned back into EI here; a point whose EI was 0 got curvature 0 and stays at EI 0.
    // The rows are still printed once.
    if (r.b_UserMomentCurvature) {
      Write_Text_Value_Line("   Number of Moment-vs.-Curvature Points on Curve " + fn_Int_Text(t),
                 fn_Format_Integer(r.i_NumUserPoints[t], 15));
      Empty_Lines();
      Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
      if (us) Line("    No.              in-lbs                   lb-in2                 radians/inch   ");
      if (si) Line("    No.            kN-meters                  kN-m2                 radians/meter   ");
      Line("   -----      --------------------     --------------------     --------------------");
      // In moment-vs-curvature mode EI is derived as M/curvature: M = 100 with curvature 0.002
      // gives EI 50000. A point with zero curvature gets EI 0 instead of a division by zero.
      for (int32_t p = 1; p <= n; ++p)
        r.UserEI(p, t) = r.UserCurvature(p, t) != 0.0 ? r.UserMoment(p, t) / r.UserCurvature(p, t) : 0.0;
      // A first point with zero curvature or zero moment comes out with EI 0; it takes the EI of
      // point 2, so the first row shows the stiffness of the curve's first segment.
      if (r.UserEI(1, t) == 0.0) r.UserEI(1, t) = r.UserEI(2, t);
      rows = true;
    }
    // A section with neither flag echoes only its thrust values, with no point rows.
    if (!rows) continue;
    // One row per point: the number in width 4, then moment, EI and curvature each in width 20,
    // separated by fixed blanks so they line up under the dashes of the heading.
    for (int32_t p = 1; p <= n; ++p) {
      Write_Blanks(3);
      int32_t w = 4;
      Write_Integer_Value(p, w);
      Write_Blanks(7);
      Write_Real_Value(r.UserMoment(p, t), 20);
      Write_Blanks(5);
      Write_Real_Value(r.UserEI(p, t), 20);
      Write_Blanks(5);
      Write_Real_Value(r.UserCurvature(p, t), 20);
      Write_Blank_Line();
    }
  }
}

// User curves of three points (0, 0), (M, c2), (M, c3) with c2 not 0 and c2 < c3 for every thrust
// describe an elastic-perfectly-plastic section.
bool fn_User_Curves_Elastic_Perfectly_Plastic(const Section_Record& r) {
  // The test applies only to a pure moment-vs-curvature section with at least one thrust;
  // moment-vs-EI input, or both modes together, is never treated as elastic-perfectly-plastic.
  if (r.i_NumUserThrusts < 1 || r.b_UserMomentEI || !r.b_UserMomentCurvature) return false;
  // Every echoed curve must pass. Points (0,0), (500,0.001), (500,0.01) pass; (0,0), (500,0.01),
  // (500,0.001) fail on the curvature order; a curve of 4 points fails on the count.
  const int32_t curves = std::min<int32_t>(r.i_NumUserThrusts, Max_User_Thrusts);
  for (int32_t t = 1; t <= curves; ++t) {
    if (r.i_NumUserPoints[t] != 3 || r.UserMoment(1, t) != 0.0 || r.UserCurvature(1, t) != 0.0 ||
        r.UserMoment(2, t) != r.UserMoment(3, t) || r.UserCurvature(2, t) == 0.0 ||
        r.UserCurvature(2, t) >= r.UserCurvature(3, t))
      return false;
  }
  return true;
}

// Writes the block for every section type except 11 and 12. Each case writes a sentence naming the
// type, the length, a size value and usually the shear capacity; type codes not listed write
// nothing.
void Write_Type_Block(int32_t s, Section_Record& r, const Units& u) {
  const std::string head = "   Section " + fn_Int_Text(s);
  // Section length is shown in the depth unit, while diameters and widths use the length unit.
  auto length = [&] { Write_Value_Unit_Line("   Length of section", r.SectionLength, u.depth); };
  switch (static_cast<STC>(r.SectionType)) {
    case STC::RectangularConcretePile:
      Line(head + " is a rectangular concrete pile");
      length();
      Shear_Line(r, u);
      break;
    case STC::DrilledShaft:
      Line(head + " is a round drilled shaft, bored pile, or CIDH pile");
      length();
      Write_Value_Unit_Line("   Shaft Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::DrilledShaftWithCasing:
      Line(head + " is a drilled shaft with permanent casing");
      length();
      Write_Value_Unit_Line("   Casing outside diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::DrilledShaftWithCasingAndCore:
      // A CoreType outside 0 to 4 gets no type sentence; the length, diameter and shear lines are
      // still written.
      if (r.CoreType == 0) Line(head + " is a drilled shaft with casing and pipe core");
      else if (r.CoreType == 1 || r.CoreType == 2) Line(head + " is a drilled shaft with casing and H section core/insert");
      else if (r.CoreType == 3 || r.CoreType == 4) Line(head + " is a drilled shaft with casing and AISC section core/insert");
      length();
      Write_Value_Unit_Line("   Section Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      // Only the AISC core kinds (3 and 4) echo the section type and name texts.
      if (r.CoreType == 3 || r.CoreType == 4) {
        Write_Text_Value_Line("   Core/Insert AISC Section Type", r.AISCSectionTypeText.View());
        Write_Text_Value_Line("   Core/Insert AISC Section Name", r.AISCSectionName.View());
      }
      break;
    case STC::SteelPipePile:
      Line(head + " is a steel pipe pile");
      length();
      Write_Value_Unit_Line("   Pile diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::RoundPrestressedPile:
      Line(head + " is a round prestressed concrete pile");
      length();
      Write_Value_Unit_Line("   Pile Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::RoundPrestressedPileWithVoid:
      Line(head + " is a circular prestressed concrete pile with void");
      length();
      Write_Value_Unit_Line("   Pile Diameter", r.PileDiameter, u.length);
      Write_Value_Unit_Line("   Void Diameter", r.VoidDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::SquarePrestressedPile:
      Line(head + " is a square prestressed concrete pile");
      length();
      Write_Value_Unit_Line("   Pile Width", r.PileDiameter, u.length);
      Write_Value_Unit_Line("   Corner Chamfer", r.CornerChamfer, u.length);
      Shear_Line(r, u);
      break;
    case STC::SquarePrestressedPileWithVoid:
      Line(head + " is a square prestressed concrete pile with void");
      length();
      Write_Value_Unit_Line("   Pile Width", r.PileDiameter, u.length);
      Write_Value_Unit_Line("   Void Diameter", r.VoidDiameter, u.length);
      Write_Value_Unit_Line("   Corner Chamfer", r.CornerChamfer, u.length);
      Shear_Line(r, u);
      break;
    case STC::OctagonalPrestressedPile:
      Line(head + " is an octagonal prestressed concrete pile");
      length();
      Write_Value_Unit_Line("   Pile Width", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::OctagonalPrestressedPileWithVoid:
      Line(head + " is an octagonal prestressed concrete pile with void");
      length();
      Write_Value_Unit_Line("   Pile Width", r.PileDiameter, u.length);
      Write_Value_Unit_Line("   Void Diameter", r.VoidDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::UserNonlinearBendingPile:
      Line(head + " is a pile with user-defined nonlinear bending properties");
      length();
      Write_Value_Unit_Line("   Section diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      // The curve tables are completed first, so the EI and curvature columns and the record hold
      // the derived values before the flag is set.
      Write_User_Bending_Curves(r, u);
      // The flag is recomputed on each echo from the user curves, and this overwrites any earlier
      // value.
      r.b_ElasticPerfectlyPlastic = fn_User_Curves_Elastic_Perfectly_Plastic(r);
      Empty_Lines(2);
      break;
    // Micropile differs from the other types: a labelled value replaces the sentence, and no shear
    // line is written.
    case STC::Micropile:
      Write_Text_Value_Line("   Section type", "Micropile");
      length();
      Write_Value_Unit_Line("   Section Width", r.PileDiameter, u.length);
      break;
    case STC::SteelHStrongAxisPile:
      Line(head + " is a H strong axis steel pile");
      length();
      // Strong-axis H piles report SectionWidth as the pile width.
      Write_Value_Unit_Line("   Pile width", r.SectionWidth, u.length);
      Shear_Line(r, u);
      break;
    case STC::SteelHWeakAxisPile:
      Line(head + " is a H weak axis steel pile");
      length();
      // Weak-axis H piles report SectionDepth under the same "Pile width" label.
      Write_Value_Unit_Line("   Pile width", r.SectionDepth, u.length);
      Shear_Line(r, u);
      break;
    case STC::AISCStrongAxisPile:
    case STC::AISCWeakAxisPile: {
      // A pipe shape takes precedence over the axis: it is called a pipe and shows its diameter,
      // whichever of the two AISC types it is.
      const bool pipe = r.AISCTypeCode == AISC_Pipe_Type_Code;
      const bool strong = r.SectionType == static_cast<int32_t>(STC::AISCStrongAxisPile);
      Line(head + (pipe ? " is a AISC pipe steel pile" : strong ? " is a AISC strong axis steel pile"
                                                              : " is a AISC weak axis steel pile"));
      length();
      Write_Text_Value_Line("   AISC Section Type", r.AISCSectionTypeText.View());
      Write_Text_Value_Line("   AISC Section Name", r.AISCSectionName.View());
      if (pipe) Write_Value_Unit_Line("   Pile diameter", r.PileDiameter, u.length);
      else Write_Value_Unit_Line("   Pile width", strong ? r.SectionWidth : r.SectionDepth, u.length);
      Shear_Line(r, u);
      break;
    }
    default: break;
  }
}

// Blocks of the elastic (type 11) and elastic-plastic (type 12) sections by shape.
void Write_Shape_Block(int32_t s, Section_Record& r, const Units& u) {
  // Type 12 (elastic-plastic) shares this block with type 11; the flag adds plastic moment,
  // stiffness and shear lines and the elastic-perfectly-plastic flag.
  const bool plastic = r.SectionType == static_cast<int32_t>(STC::ElasticPlasticPile);
  Line("   Section " + fn_Int_Text(s) + (plastic ? " is an elastic pile with a specified moment capacity" : " is an elastic pile"));
  const int32_t shape = r.ElasticShape;
  // Bending stiffness is computed, not input: modulus times inertia at each end. For example, E =
  // 29000 with I = 100 gives EI = 2.9e6.
  const double ei_top = r.ElasticModulus * r.MomentOfInertiaTop, ei_bottom = r.ElasticModulus * r.MomentOfInertiaBottom;
  // The shape names of the elastic (first) and elastic-plastic (second) blocks, aligned by leading blanks.
  static constexpr std::string_view Texts[10][2] = {
      {"", ""},
      {"    rectangular", "    rectangular"},
      {"  Circular Pile", "       Circular"},
      {"  Circular Pipe", "  Circular Pipe"},
      {"Strong H-Pile", "  Strong H-Pile"},
      {"  Weak H-Pile", "    Weak H-Pile"},
      {"Embedded Pole", "  Embedded Pole"},
      {"Strong AISC Section Pile", "Strong AISC Section Pile"},
      {"  Weak AISC Section Pile", "  Weak AISC Section Pile"},
      {"  General Section", "       General Section"},
  };
  // Shape codes outside 1 to 9 get only the heading sentence; for type 12, the shear lines and
  // flag below are still written.
  if (shape >= 1 && shape <= 9) {
    // The elastic rectangular shape alone uses a lower-case "shape" in its label; every other
    // combination is capitalised.
    Write_Text_Value_Line(!plastic && shape == 1 ? "   Cross-sectional shape" : "   Cross-sectional Shape",
                          Texts[shape][plastic ? 1 : 0]);
    Write_Value_Unit_Line("   Length of section", r.SectionLength, u.depth);
    auto plastic_two = [&] {
      Write_Value_Unit_Line("   Plastic Moment Capacity at Top", r.PlasticMomentTop, u.moment);
      Write_Value_Unit_Line("   Plastic Moment Capacity at Bottom", r.PlasticMomentBottom, u.moment);
      Write_Value_Unit_Line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
      Write_Value_Unit_Line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
    };
    auto h_lines = [&] {
      Write_Value_Unit_Line("   Flange Width", r.ElasticWidthTop, u.length);
      Write_Value_Unit_Line("   Section Depth", r.ElasticDepthTop, u.length);
      Write_Value_Unit_Line("   Flange Thickness", r.FlangeThickness, u.length);
      Write_Value_Unit_Line("   Web Thickness", r.WebThickness, u.length);
    };
    auto area_inertia_modulus = [&] {
      Write_Value_Unit_Line("   Section Area", r.SectionAreaTop, u.area);
      Write_Value_Unit_Line("   Moment of Inertia", r.MomentOfInertiaTop, u.inertia);
      Write_Value_Unit_Line("   Elastic Modulus", r.ElasticModulus, u.stress);
    };
    switch (shape) {
      // Rectangular, circular, pipe and general shapes share the width, area and inertia rows at
      // both ends. Depth rows appear only for the rectangle, and for the pipe the same depth
      // fields are reported as wall thickness.
      case 1: case 2: case 3: case 9:
        Write_Value_Unit_Line("   Width of top of section", r.ElasticWidthTop, u.length);
        Write_Value_Unit_Line("   Width of bottom of section", r.ElasticWidthBottom, u.length);
        if (shape == 1) {
          Write_Value_Unit_Line("   Top Section Depth", r.ElasticDepthTop, u.length);
          Write_Value_Unit_Line("   Bottom Section Depth", r.ElasticDepthBottom, u.length);
        } else if (shape == 3) {
          Write_Value_Unit_Line("   Wall Thickness at Top", r.ElasticDepthTop, u.length);
          Write_Value_Unit_Line("   Wall Thickness at Bottom", r.ElasticDepthBottom, u.length);
        }
        Write_Value_Unit_Line("   Top Area", r.SectionAreaTop, u.area);
        Write_Value_Unit_Line("   Bottom Area", r.SectionAreaBottom, u.area);
        Write_Value_Unit_Line("   Moment of Inertia at Top", r.MomentOfInertiaTop, u.inertia);
        Write_Value_Unit_Line("   Moment of Inertia at Bottom", r.MomentOfInertiaBottom, u.inertia);
        Write_Value_Unit_Line("   Elastic Modulus", r.ElasticModulus, u.stress);
        if (plastic) plastic_two();
        break;
      // H shapes report top-end geometry only, and for type 12 a single plastic capacity taken
      // from PlasticMomentTop.
      case 4: case 5:
        h_lines();
        area_inertia_modulus();
        if (plastic) {
          Write_Value_Unit_Line("   Plastic Moment Capacity", r.PlasticMomentTop, u.moment);
          Write_Value_Unit_Line("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
          Write_Value_Unit_Line("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
        }
        break;
      case 6:
        Write_Value_Unit_Line("   Diameter of drilled hole", r.PileDiameter, u.length);
        Write_Value_Unit_Line("   Diameter of pole at top of section", r.ElasticWidthTop, u.length);
        Write_Value_Unit_Line("   Diameter of pole at bottom of section", r.ElasticWidthBottom, u.length);
        Write_Value_Unit_Line("   Area of pole at top of section", r.SectionAreaTop, u.area);
        Write_Value_Unit_Line("   Area of pole area at bottom of section", r.SectionAreaBottom, u.area);
        Write_Value_Unit_Line("   Moment of inertia of pole at top of section", r.MomentOfInertiaTop, u.inertia);
        Write_Value_Unit_Line("   Moment of inertia of pole at bottom of section", r.MomentOfInertiaBottom, u.inertia);
        // The pole's modulus is labelled in the stress unit for type 12 and in the composite
        // force-per-area unit for type 11.
        Write_Value_Unit_Line("   Elastic modulus of pole", r.ElasticModulus, plastic ? u.stress : u.force_per_area);
        Write_Value_Unit_Line("   Computed EI at top of section", ei_top, u.stiffness);
        Write_Value_Unit_Line("   Computed EI at bottom of section", ei_bottom, u.stiffness);
        if (plastic) {
          Write_Value_Unit_Line("   Plastic moment capacity at top of section", r.PlasticMomentTop, u.moment);
          Write_Value_Unit_Line("   Plastic moment capacity at bottom of section", r.PlasticMomentBottom, u.moment);
        }
        break;
      case 7: case 8:
        Write_Text_Value_Line("   AISC Section Type", r.AISCSectionTypeText.View());
        Write_Text_Value_Line("   AISC Section Name", r.AISCSectionName.View());
        // AISC pipes reuse ElasticWidthTop and ElasticDepthTop as width and wall thickness; other
        // AISC shapes use the H-pile lines.
        if (r.AISCTypeCode == AISC_Pipe_Type_Code) {
          Write_Value_Unit_Line("   Width of section", r.ElasticWidthTop, u.length);
          Write_Value_Unit_Line("   Wall Thickness", r.ElasticDepthTop, u.length);
        } else {
          h_lines();
        }
        area_inertia_modulus();
        if (plastic) {
          Write_Value_Unit_Line("   Plastic Moment Capacity", r.PlasticMomentTop, u.moment);
          Write_Value_Unit_Line("   Elastic Bending Stiffness", ei_top, u.stiffness);
        }
        break;
      default: break;
    }
  }
  // Whether ShearCapacity is positive decides both lines: when it is not, the bottom capacity is
  // also shown as 0, whatever ShearCapacityBottom holds.
  if (plastic) {
    const bool given = r.ShearCapacity > 0.0;
    Write_Value_Unit_Line("   Shear Capacity at top of section", given ? r.ShearCapacity : 0.0, u.force);
    Write_Value_Unit_Line("   Shear Capacity at bottom of section", given ? r.ShearCapacityBottom : 0.0, u.force);
    // Every type-12 section is marked elastic-perfectly-plastic whatever its shape. Type 11 leaves
    // the flag untouched.
    r.b_ElasticPerfectlyPlastic = true;
  }
}

}  // namespace

// Pile summary, diameters at the stations and the block of every pile section (see the file comment).
// Reads: Section_Control, Section_Records, Pile_Geometry, Pile_Station_Table, Run_Options.IUNITS, Unit_Labels.
// Writes: Section_Records (UserCurvature, UserEI, b_ElasticPerfectlyPlastic), Run_Status.i_CurrentSection,
//         ErrorStatus; report lines (and the error block in the runtime message file).
// Raises: Input Data Error 27 (a pile diameter not above zero).
void Write_Pile_Structural_Properties() {
  // Writes the summary, the station diameter table and one block per section, in that order, then
  // checks the station diameters.
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  const int32_t sections = Section_Control.i_Number_of_Sections;
  const Units u = fn_Units();
  Write_Section_Heading("Pile Structural Properties and Geometry");
  Write_Text_Value_Line("Number of pile sections defined ", fn_Format_Integer(sections, 12));
  Write_Text_Value_Line("Total length of pile ", F(Pile_Geometry.PileLength, 12, 3) + " " + u.depth);
  Write_Text_Value_Line("Depth of ground surface below top of pile", F(Pile_Geometry.XGroundSurface, 12, 4) + " " + u.depth);
  Empty_Lines();
  // The sentence gives the stored station count, but the table below is clamped to
  // Max_Pile_Stations rows.
  Line("Pile diameters used for p-y curve computations are defined using " + fn_Int_Text(st.NumStations) + " points.");
  Empty_Lines();
  Line("p-y curves are computed using pile diameter values interpolated with depth over ");
  Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Empty_Lines();
  const bool us = Run_Options.IUNITS == i_Units_USCS, si = Run_Options.IUNITS == i_Units_SI;
  Line("            Depth Below           Pile    ");
  Line("Point        Pile Head          Diameter  ");
  if (us) Line(" No.            feet             inches   ");
  if (si) Line("               meters         millimeters ");
  Line("-----      -------------     -------------");
  const int32_t stations = std::min<int32_t>(st.NumStations, Max_Pile_Stations);
  for (int32_t i = 1; i <= stations; ++i) {
    int32_t w = 3;
    Write_Integer_Value(i, w);
    Write_Blanks(8);
    Sink_Put(Output_Report_File, F(st.XStation[i], 10, 3));
    Write_Blanks(5);
    if (us) Sink_Put(Output_Report_File, F(st.StationWidth[i], 13, 4));
    // SI station widths are multiplied by 1000 for the millimeter column: 0.6 is shown as 600.00.
    // US widths are printed as stored, under the inches heading.
    if (si) Sink_Put(Output_Report_File, F(st.StationWidth[i] * 1000.0, 13, 2));
    Write_Blank_Line();
  }
  Empty_Lines(2);
  Line("Input Structural Properties for Pile Sections:");
  Line(std::string(46, '-'));
  // Sections past Max_Sections are counted in the summary line but get no block.
  const int32_t last = std::min<int32_t>(sections, Max_Sections);
  for (int32_t s = 1; s <= last; ++s) {
    // The current section is kept in step with the block being written; after the loop it points
    // one past the last echoed section.
    Run_Status.i_CurrentSection = s;
    Empty_Lines();
    Line("Pile Section No. " + fn_Int_Text(s) + ":");
    Empty_Lines();
    Section_Record& r = Section_Records[s];
    // Types 11 and 12 are described by shape; every other type code goes to the type dispatcher.
    if (r.SectionType == static_cast<int32_t>(STC::ElasticPile) || r.SectionType == static_cast<int32_t>(STC::ElasticPlasticPile))
      Write_Shape_Block(s, r, u);
    else
      Write_Type_Block(s, r, u);
  }
  Run_Status.i_CurrentSection = last + 1;

  // The check runs after the echo, so the report shows the table with the offending values. Only
  // the clamped stations are tested.
  bool bad_diameter = false;
  // !(width > 0) flags zero, negative and NaN widths alike, since any comparison with NaN is
  // false.
  for (int32_t i = 1; i <= stations; ++i) bad_diameter = bad_diameter || !(st.StationWidth[i] > 0.0);
  if (bad_diameter) {
    // The same error text is sent to the report and to the messages destination.
    const std::initializer_list<std::string_view> block = {
        "", "**** Input Data Error No. 27 ****", "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.", "",
        "Solution: NONE of these values may be zero. Correct the pile property ", "          data in your input data.", ""};
    Write_Message_Lines(block, Message_Destination::Report_Only);
    Write_Message_Lines(block, Message_Destination::Messages_Only);
    Set_Error_Status("INP00027", 127);
    // The remaining blank lines are skipped only when the error status ends up positive after the
    // call above; otherwise the routine finishes normally.
    if (Run_Status.ErrorStatus > 0) return;
  }
  // Three blank lines end the section echo whether or not a diameter error was written.
  Empty_Lines(3);
}

}  // namespace tavri
