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

Output_Sink& Report() { return Output_Report_File; }
void Empty(int n = 1) {
  for (int k = 0; k < n; ++k) Write_Text_Line("");
}
std::string Unit(std::string_view label) { return std::string(fn_Trim_Right(label)); }

struct Units {
  std::string depth, length, area, inertia, stress, force, moment, stiffness, force_per_area;
};
Units fn_Units() {
  const Unit_Labels_Type& u = Unit_Labels;
  const std::string l = Unit(u.UnitLength.View()), f = Unit(u.UnitForce.View());
  return {Unit(u.UnitDepth.View()), l, "sq. " + l, l + "^4", Unit(u.UnitStress.View()), f,
          Unit(u.UnitMoment.View()), f + "-" + l + "^2", f + Unit(u.ChSlash.View()) + l + "^2"};
}

void Value(std::string_view label, double x, const std::string& unit, int32_t width = 12) {
  Put_Value_Label(label);
  Write_Real_Value(x, width);
  Sink_Put(Report(), " " + unit);
  Write_Blank_Line();
}
void Text_Value(std::string_view label, std::string_view text) {
  Put_Value_Label(label);
  Sink_Write_Line(Report(), text);
}
// A label and, from column 56, a fixed text that brings its own "=".
void Text_At_56(std::string_view label, std::string_view text) {
  Sink_Put(Report(), label);
  Sink_Pad_To_Column(Report(), 55);
  Sink_Write_Line(Report(), text);
}

void Shear_Line(const Section_Record& r, const Units& u) {
  Value("   Shear capacity of section", r.ShearCapacity > 0.0 ? r.ShearCapacity : 0.0, u.force);
}

// Completes the user bending tables of a type-13 section and echoes its curves.
void Write_User_Bending_Curves(Section_Record& r, const Units& u) {
  const bool us = Run_Options.IUNITS == i_Units_USCS, si = Run_Options.IUNITS == i_Units_SI;
  const int32_t curves = std::min<int32_t>(r.i_NumUserThrusts, Max_User_Thrusts);
  Text_Value("   Number of axial thrust force values", fn_Format_Integer(r.i_NumUserThrusts, 12));
  for (int32_t t = 1; t <= curves; ++t) {
    Empty();
    Value("   Axial Thrust Force No. (" + fn_Int_Text(t) + ")", r.UserThrust[t], u.force);
    const int32_t n = std::min<int32_t>(r.i_NumUserPoints[t], Max_User_Points);
    bool rows = false;
    if (r.b_UserMomentEI) {
      Text_Value("   Number of Moment-vs.-EI Points on Curve " + fn_Int_Text(t), fn_Format_Integer(r.i_NumUserPoints[t], 15));
      Empty();
      Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      if (us) Line("    No.              in-lbs                  lb-in2                  radians/inch   ");
      if (si) Line("    No.            kN-meters                 kN-m2                  radians/meter   ");
      Line("   -----      --------------------     --------------------     --------------------");
      // A point without stiffness has no finite curvature: it is given none rather than a non-number.
      for (int32_t p = 1; p <= n; ++p)
        r.UserCurvature(p, t) = r.UserEI(p, t) != 0.0 ? r.UserMoment(p, t) / r.UserEI(p, t) : 0.0;
      rows = true;
    }
    if (r.b_UserMomentCurvature) {
      Text_Value("   Number of Moment-vs.-Curvature Points on Curve " + fn_Int_Text(t),
                 fn_Format_Integer(r.i_NumUserPoints[t], 15));
      Empty();
      Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
      if (us) Line("    No.              in-lbs                   lb-in2                 radians/inch   ");
      if (si) Line("    No.            kN-meters                  kN-m2                 radians/meter   ");
      Line("   -----      --------------------     --------------------     --------------------");
      for (int32_t p = 1; p <= n; ++p)
        r.UserEI(p, t) = r.UserCurvature(p, t) != 0.0 ? r.UserMoment(p, t) / r.UserCurvature(p, t) : 0.0;
      if (r.UserEI(1, t) == 0.0) r.UserEI(1, t) = r.UserEI(2, t);
      rows = true;
    }
    if (!rows) continue;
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
  if (r.i_NumUserThrusts < 1 || r.b_UserMomentEI || !r.b_UserMomentCurvature) return false;
  const int32_t curves = std::min<int32_t>(r.i_NumUserThrusts, Max_User_Thrusts);
  for (int32_t t = 1; t <= curves; ++t) {
    if (r.i_NumUserPoints[t] != 3 || r.UserMoment(1, t) != 0.0 || r.UserCurvature(1, t) != 0.0 ||
        r.UserMoment(2, t) != r.UserMoment(3, t) || r.UserCurvature(2, t) == 0.0 ||
        r.UserCurvature(2, t) >= r.UserCurvature(3, t))
      return false;
  }
  return true;
}

void Write_Type_Block(int32_t s, Section_Record& r, const Units& u) {
  const std::string head = "   Section " + fn_Int_Text(s);
  auto length = [&] { Value("   Length of section", r.SectionLength, u.depth); };
  auto text_field = [&](std::string_view label, const Section_Text& text) {
    Put_Value_Label(label);
    Sink_Write_Line(Report(), text.View());
  };
  switch (static_cast<STC>(r.SectionType)) {
    case STC::RectangularConcretePile:
      Line(head + " is a rectangular concrete pile");
      length();
      Shear_Line(r, u);
      break;
    case STC::DrilledShaft:
      Line(head + " is a round drilled shaft, bored pile, or CIDH pile");
      length();
      Value("   Shaft Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::DrilledShaftWithCasing:
      Line(head + " is a drilled shaft with permanent casing");
      length();
      Value("   Casing outside diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::DrilledShaftWithCasingAndCore:
      if (r.CoreType == 0) Line(head + " is a drilled shaft with casing and pipe core");
      else if (r.CoreType == 1 || r.CoreType == 2) Line(head + " is a drilled shaft with casing and H section core/insert");
      else if (r.CoreType == 3 || r.CoreType == 4) Line(head + " is a drilled shaft with casing and AISC section core/insert");
      length();
      Value("   Section Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      if (r.CoreType == 3 || r.CoreType == 4) {
        text_field("   Core/Insert AISC Section Type", r.AISCSectionTypeText);
        text_field("   Core/Insert AISC Section Name", r.AISCSectionName);
      }
      break;
    case STC::SteelPipePile:
      Line(head + " is a steel pipe pile");
      length();
      Value("   Pile diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::RoundPrestressedPile:
      Line(head + " is a round prestressed concrete pile");
      length();
      Value("   Pile Diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::RoundPrestressedPileWithVoid:
      Line(head + " is a circular prestressed concrete pile with void");
      length();
      Value("   Pile Diameter", r.PileDiameter, u.length);
      Value("   Void Diameter", r.VoidDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::SquarePrestressedPile:
      Line(head + " is a square prestressed concrete pile");
      length();
      Value("   Pile Width", r.PileDiameter, u.length);
      Value("   Corner Chamfer", r.CornerChamfer, u.length);
      Shear_Line(r, u);
      break;
    case STC::SquarePrestressedPileWithVoid:
      Line(head + " is a square prestressed concrete pile with void");
      length();
      Value("   Pile Width", r.PileDiameter, u.length);
      Value("   Void Diameter", r.VoidDiameter, u.length);
      Value("   Corner Chamfer", r.CornerChamfer, u.length);
      Shear_Line(r, u);
      break;
    case STC::OctagonalPrestressedPile:
      Line(head + " is an octagonal prestressed concrete pile");
      length();
      Value("   Pile Width", r.PileDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::OctagonalPrestressedPileWithVoid:
      Line(head + " is an octagonal prestressed concrete pile with void");
      length();
      Value("   Pile Width", r.PileDiameter, u.length);
      Value("   Void Diameter", r.VoidDiameter, u.length);
      Shear_Line(r, u);
      break;
    case STC::UserNonlinearBendingPile:
      Line(head + " is a pile with user-defined nonlinear bending properties");
      length();
      Value("   Section diameter", r.PileDiameter, u.length);
      Shear_Line(r, u);
      Write_User_Bending_Curves(r, u);
      r.b_ElasticPerfectlyPlastic = fn_User_Curves_Elastic_Perfectly_Plastic(r);
      Empty(2);
      break;
    case STC::Micropile:
      Text_At_56("   Section type", "= Micropile");
      length();
      Value("   Section Width", r.PileDiameter, u.length);
      break;
    case STC::SteelHStrongAxisPile:
      Line(head + " is a H strong axis steel pile");
      length();
      Value("   Pile width", r.SectionWidth, u.length);
      Shear_Line(r, u);
      break;
    case STC::SteelHWeakAxisPile:
      Line(head + " is a H weak axis steel pile");
      length();
      Value("   Pile width", r.SectionDepth, u.length);
      Shear_Line(r, u);
      break;
    case STC::AISCStrongAxisPile:
    case STC::AISCWeakAxisPile: {
      const bool pipe = r.AISCTypeCode == AISC_Pipe_Type_Code;
      const bool strong = r.SectionType == static_cast<int32_t>(STC::AISCStrongAxisPile);
      Line(head + (pipe ? " is a AISC pipe steel pile" : strong ? " is a AISC strong axis steel pile"
                                                              : " is a AISC weak axis steel pile"));
      length();
      text_field("   AISC Section Type", r.AISCSectionTypeText);
      text_field("   AISC Section Name", r.AISCSectionName);
      if (pipe) Value("   Pile diameter", r.PileDiameter, u.length);
      else Value("   Pile width", strong ? r.SectionWidth : r.SectionDepth, u.length);
      Shear_Line(r, u);
      break;
    }
    default: break;
  }
}

// Blocks of the elastic (type 11) and elastic-plastic (type 12) sections by shape.
void Write_Shape_Block(int32_t s, Section_Record& r, const Units& u) {
  const bool plastic = r.SectionType == static_cast<int32_t>(STC::ElasticPlasticPile);
  Line("   Section " + fn_Int_Text(s) + (plastic ? " is an elastic pile with a specified moment capacity" : " is an elastic pile"));
  const int32_t shape = r.ElasticShape;
  const double ei_top = r.ElasticModulus * r.MomentOfInertiaTop, ei_bottom = r.ElasticModulus * r.MomentOfInertiaBottom;
  static constexpr std::string_view Texts[10][2] = {
      {"", ""},
      {"=     rectangular", "=     rectangular"},
      {"=   Circular Pile", "=        Circular"},
      {"=   Circular Pipe", "=   Circular Pipe"},
      {"= Strong H-Pile", "=   Strong H-Pile"},
      {"=   Weak H-Pile", "=     Weak H-Pile"},
      {"= Embedded Pole", "=   Embedded Pole"},
      {"= Strong AISC Section Pile", "= Strong AISC Section Pile"},
      {"=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
      {"=   General Section", "=        General Section"},
  };
  if (shape >= 1 && shape <= 9) {
    Text_At_56(!plastic && shape == 1 ? "   Cross-sectional shape" : "   Cross-sectional Shape", Texts[shape][plastic ? 1 : 0]);
    Value("   Length of section", r.SectionLength, u.depth);
    auto plastic_two = [&] {
      Value("   Plastic Moment Capacity at Top", r.PlasticMomentTop, u.moment);
      Value("   Plastic Moment Capacity at Bottom", r.PlasticMomentBottom, u.moment);
      Value("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
      Value("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
    };
    auto h_lines = [&] {
      Value("   Flange Width", r.ElasticWidthTop, u.length);
      Value("   Section Depth", r.ElasticDepthTop, u.length);
      Value("   Flange Thickness", r.FlangeThickness, u.length);
      Value("   Web Thickness", r.WebThickness, u.length);
    };
    auto area_inertia_modulus = [&] {
      Value("   Section Area", r.SectionAreaTop, u.area);
      Value("   Moment of Inertia", r.MomentOfInertiaTop, u.inertia);
      Value("   Elastic Modulus", r.ElasticModulus, u.stress);
    };
    switch (shape) {
      case 1: case 2: case 3: case 9:
        Value("   Width of top of section", r.ElasticWidthTop, u.length);
        Value("   Width of bottom of section", r.ElasticWidthBottom, u.length);
        if (shape == 1) {
          Value("   Top Section Depth", r.ElasticDepthTop, u.length);
          Value("   Bottom Section Depth", r.ElasticDepthBottom, u.length);
        } else if (shape == 3) {
          Value("   Wall Thickness at Top", r.ElasticDepthTop, u.length);
          Value("   Wall Thickness at Bottom", r.ElasticDepthBottom, u.length);
        }
        Value("   Top Area", r.SectionAreaTop, u.area);
        Value("   Bottom Area", r.SectionAreaBottom, u.area);
        Value("   Moment of Inertia at Top", r.MomentOfInertiaTop, u.inertia);
        Value("   Moment of Inertia at Bottom", r.MomentOfInertiaBottom, u.inertia);
        Value("   Elastic Modulus", r.ElasticModulus, u.stress);
        if (plastic) plastic_two();
        break;
      case 4: case 5:
        h_lines();
        area_inertia_modulus();
        if (plastic) {
          Value("   Plastic Moment Capacity", r.PlasticMomentTop, u.moment);
          Value("   Top Elastic Bending Stiffness", ei_top, u.stiffness);
          Value("   Bot Elastic Bending Stiffness", ei_bottom, u.stiffness);
        }
        break;
      case 6:
        Value("   Diameter of drilled hole", r.PileDiameter, u.length);
        Value("   Diameter of pole at top of section", r.ElasticWidthTop, u.length);
        Value("   Diameter of pole at bottom of section", r.ElasticWidthBottom, u.length);
        Value("   Area of pole at top of section", r.SectionAreaTop, u.area);
        Value("   Area of pole area at bottom of section", r.SectionAreaBottom, u.area);
        Value("   Moment of inertia of pole at top of section", r.MomentOfInertiaTop, u.inertia);
        Value("   Moment of inertia of pole at bottom of section", r.MomentOfInertiaBottom, u.inertia);
        Value("   Elastic modulus of pole", r.ElasticModulus, plastic ? u.stress : u.force_per_area);
        Value("   Computed EI at top of section", ei_top, u.stiffness);
        Value("   Computed EI at bottom of section", ei_bottom, u.stiffness);
        if (plastic) {
          Value("   Plastic moment capacity at top of section", r.PlasticMomentTop, u.moment);
          Value("   Plastic moment capacity at bottom of section", r.PlasticMomentBottom, u.moment);
        }
        break;
      case 7: case 8:
        Put_Value_Label("   AISC Section Type");
        Sink_Write_Line(Report(), r.AISCSectionTypeText.View());
        Put_Value_Label("   AISC Section Name");
        Sink_Write_Line(Report(), r.AISCSectionName.View());
        if (r.AISCTypeCode == AISC_Pipe_Type_Code) {
          Value("   Width of section", r.ElasticWidthTop, u.length);
          Value("   Wall Thickness", r.ElasticDepthTop, u.length);
        } else {
          h_lines();
        }
        area_inertia_modulus();
        if (plastic) {
          Value("   Plastic Moment Capacity", r.PlasticMomentTop, u.moment);
          Value("   Elastic Bending Stiffness", ei_top, u.stiffness);
        }
        break;
      default: break;
    }
  }
  if (plastic) {
    const bool given = r.ShearCapacity > 0.0;
    Value("   Shear Capacity at top of section", given ? r.ShearCapacity : 0.0, u.force);
    Value("   Shear Capacity at bottom of section", given ? r.ShearCapacityBottom : 0.0, u.force);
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
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  const int32_t sections = Section_Control.i_Number_of_Sections;
  const Units u = fn_Units();
  const char dec = Report().decimal;
  Write_Section_Heading("Pile Structural Properties and Geometry");
  Text_Value("Number of pile sections defined ", fn_Format_Integer(sections, 12));
  Text_Value("Total length of pile ", fn_Format_Fixed(Pile_Geometry.PileLength, 12, 3, dec) + " " + u.depth);
  Text_Value("Depth of ground surface below top of pile", fn_Format_Fixed(Pile_Geometry.XGroundSurface, 12, 4, dec) + " " + u.depth);
  Empty();
  Line("Pile diameters used for p-y curve computations are defined using " + fn_Int_Text(st.NumStations) + " points.");
  Empty();
  Line("p-y curves are computed using pile diameter values interpolated with depth over ");
  Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Empty();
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
    Sink_Put(Report(), fn_Format_Fixed(st.XStation[i], 10, 3, dec));
    Write_Blanks(5);
    if (us) Sink_Put(Report(), fn_Format_Fixed(st.StationWidth[i], 13, 4, dec));
    if (si) Sink_Put(Report(), fn_Format_Fixed(st.StationWidth[i] * 1000.0, 13, 2, dec));
    Write_Blank_Line();
  }
  Empty(2);
  Line("Input Structural Properties for Pile Sections:");
  Line(std::string(46, '-'));
  const int32_t last = std::min<int32_t>(sections, Max_Sections);
  for (int32_t s = 1; s <= last; ++s) {
    Run_Status.i_CurrentSection = s;
    Empty();
    Line("Pile Section No. " + fn_Int_Text(s) + ":");
    Empty();
    Section_Record& r = Section_Records[s];
    if (r.SectionType == static_cast<int32_t>(STC::ElasticPile) || r.SectionType == static_cast<int32_t>(STC::ElasticPlasticPile))
      Write_Shape_Block(s, r, u);
    else
      Write_Type_Block(s, r, u);
  }
  Run_Status.i_CurrentSection = last + 1;

  bool bad_diameter = false;
  for (int32_t i = 1; i <= stations; ++i) bad_diameter = bad_diameter || !(st.StationWidth[i] > 0.0);
  if (bad_diameter) {
    const std::initializer_list<std::string_view> block = {
        "", "**** Input Data Error No. 27 ****", "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.", "",
        "Solution: NONE of these values may be zero. Correct the pile property ", "          data in your input data.", ""};
    Write_Message_Lines(block, Message_Destination::Report_Only);
    Write_Message_Lines(block, Message_Destination::Messages_Only);
    Set_Error_Status("INP00027", 127);
    if (Run_Status.ErrorStatus > 0) return;
  }
  Empty(3);
}

}  // namespace tavri
