// The SECTIONS block: the section count, then for every section its number, its type code, the lines
// of its type and its sub-blocks; the pile length and the two stations of every section.
//
// Line grammar. Every item below is a list-directed read that starts on a new line: one value unless
// several are listed (blanks or commas between them; a line short of values continues on the next
// line; what follows the last value is not read). An option line "..." is read whole and compared
// with its texts: case and leading blanks count, trailing blanks do not. SI runs give dimensions in
// mm, areas in mm^2, second moments in mm^4 and plastic moduli in mm^3; section lengths are in ft or m.
//   N                     number of sections (at most 20; N <= 0 reads nothing more)
//   per section s = 1..N:
//     s                   section number, must be s
//     type                0..18, or -13 (moment-curvature curves, stored as 13); 14 (micropile) is
//                         refused; a code outside 0..18 reads nothing more for its section
//     length              section length
//     shear capacity      every type but 11 (0: none given); type 12 then the capacity at the bottom
//     the lines of the type, then its sub-blocks in this order:
//       0       depth, width                        concrete, rebar, confinement, elastoplastic, softening
//       1       diameter                            concrete, rebar, confinement, elastoplastic, softening
//       2       casing diameter, wall, fy, Es       concrete, rebar, elastoplastic, softening
//       3       casing diameter, wall, fy, Es       core, concrete, rebar, elastoplastic, softening
//       4       pipe diameter, wall, fy, Es         elastoplastic
//       5, 9    diameter                            concrete, strands, elastoplastic, softening
//       6, 10   diameter, void diameter             concrete, strands, elastoplastic, softening
//       7       width, corner chamfer               concrete, strands, elastoplastic, softening
//       8       width, void diameter, chamfer       concrete, strands, elastoplastic, softening
//       11, 12  none                                elastic data
//       13      diameter, user curves               none
//       15, 16  b, d, tf, tw, fy, Es                elastoplastic
//       17, 18  AISC shape, fy, Es                  elastoplastic
//   AISC shape: shape code, second code (integers), the section type text line, the section name text
//     line; shape code 12 (a pipe): diameter, wall; any other code: b, d, tf, tw; then area, second
//     moment, plastic modulus.
//   User curves: NT (at least 1); per curve its thrust, NP (at least 1), then NP pairs of lines: the
//     moment, then the EI (type 13) or the curvature (type -13).
// Sub-blocks:
//   concrete       f'c; aggregate size; "Use default concrete tensile strength" or "Override concrete
//                  tensile strength" + ft; "Use internal stress-strain curve for concrete" or "Input
//                  stress-strain curve for concrete" + N + N lines "k, strain, stress".
//   rebar          "No rebar" (nothing more), or "Rebar Arrangement Same As Section Above" or "Rebar
//                  Arrangement Not Same As Section Above", then a layout line and its values:
//                  "Rebar in circle": fy, Es, bundles, bars per bundle, code, bar diameter, bar area,
//                    cover, cage offset;
//                  "Rebar in Rectangular Layout": fy, Es, bundles, bars per bundle, nx, ny, code, bar
//                    diameter, bar area, cover, cage offset;
//                  "Rebar in manual layout": fy, Es, N, N lines "n, code, diameter, area, x, y";
//                  "Rebar in layout manual": fy, Es, cage offset, N, N lines as the manual layout;
//                  any other layout line: nothing more.
//   confinement    "Unconfined Section", or "Confined Section" + type, code, number of transverse bars,
//                  (with a rectangular rebar layout) two counts, fy, diameter, area and spacing of the
//                  transverse bars, then one line: "Strain Hardening for Longitudinal Reinforcement" +
//                  stress ratio, hardening strain, ultimate strain, or any other line for none.
//   strands        "Autoposition strands" + strand type, size index, N, prestressing force, fraction
//                  lost, cover, pattern code; or "Manually-positioned strands" + strand type, N,
//                  prestressing force, fraction lost, N lines "i, size index, x, y".
//   core           a core line: "Steel Pipe Section Core" (also any line that is none of these), "Steel H
//                  Strong Axis Section Core", "Steel H Weak Axis Section Core", "Steel AISC Strong Axis
//                  Section Core", "Steel AISC Weak Axis Section Core"; pipe: diameter, wall; H: b, d, tf,
//                  tw; AISC: the AISC shape; then fy, Es of the core steel; a pipe (also an AISC pipe)
//                  then one more line: "Core filled with concrete", or any other line for an empty core.
//   elastic data   shape code (1..9; any other code reads nothing more); Es; type 12: the plastic moment
//                  at the top, then at the bottom (not shapes 4, 5, 7, 8); then by shape:
//                    1 rectangle, 3 pipe: width top, bottom; depth (pipe: wall) top, bottom; area top,
//                      bottom; second moment top, bottom;
//                    2 circle, 9 general: width top, bottom; area top, bottom; second moment top, bottom;
//                    6 embedded pole: as shape 2, then the diameter of the drilled hole;
//                    4, 5 H-pile: b, d, tf, tw, area, second moment;
//                    7, 8 AISC: the AISC shape without its plastic modulus (a pipe: diameter, wall).
//   elastoplastic  "Compute ElastoPlastic Moment Curvature" or "Do not Compute ElastoPlastic Moment
//                  Curvature".
//   softening      "Adjust Softening of Moment Curvature" or "Do not Adjust Softening of Moment
//                  Curvature".
// The sub-blocks are read by Read_Concrete_Data, Read_Confinement_Data, Read_Elastoplastic_Option and
// Read_Softening_Option (read_section_concrete.cpp), Read_Rebar_Data (read_bars.cpp), Read_Strand_Data
// (read_strands.cpp), Read_Core_Data (read_cores.cpp) and the elastic readers
// (read_section_elastic.cpp); each states there which values it refuses.
#include <charconv>
#include <cstdint>
#include <string>
#include <limits>
#include <span>
#include <system_error>

#include "engine/state/pile_geometry.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_errors.h"
#include "input/read_sections.h"

namespace tavri {

namespace {

using namespace section_input;
using STC = Section_Type_Code;

constexpr double Pi_Over_4 = 0.7853981633974483;
constexpr double Pi_Over_64 = 0.04908738521234052;

// Outside diameter, wall, yield stress and modulus of a steel pipe pile (type 4) or of the casing of a
// drilled shaft (types 2 and 3). A pipe pile needs a wall; a shaft may have none, and then its casing
// steel values are not used. The diameter is tested before the wall that is measured against it.
bool Read_Pipe_Or_Casing_Lines(Section_Record& rec, int32_t type) {
  const bool pipe = type == static_cast<int32_t>(STC::SteelPipePile);
  const std::string_view steel = pipe ? "pipe" : "casing";
  const std::string_view shape = pipe ? "the steel pipe" : "the casing";
  if (!fn_Read_Value(rec.PileDiameter, "the outside diameter")) return false;
  if (!fn_Outside_Diameter_Valid(rec.PileDiameter, shape)) return false;
  if (!fn_Read_Value(rec.CasingThickness, "the wall thickness")) return false;
  if (!fn_Steel_Wall_Fits(rec.CasingThickness, rec.PileDiameter, pipe, shape)) return false;
  const bool with_steel = pipe || rec.CasingThickness > 0.0;
  if (!fn_Read_Value(rec.SteelYieldStress, "the yield stress of the steel")) return false;
  if (with_steel && !fn_Section_Stress_Above_Zero(rec.SteelYieldStress, Input_Error_Yield_Stress,
                                                  "yield stress of the " + std::string(steel) + " steel"))
    return false;
  if (!fn_Read_Value(rec.SteelModulus, "the elastic modulus of the steel")) return false;
  if (with_steel && !fn_Section_Stress_Above_Zero(rec.SteelModulus, Input_Error_Modulus,
                                                  "elastic modulus of the " + std::string(steel) + " steel"))
    return false;
  Convert_SI({&rec.PileDiameter, &rec.CasingThickness}, Mm_Per_M);
  return true;
}

// Yield stress and modulus of the steel of an H or AISC pile, each refused when not above zero.
bool Read_Pile_Steel_Lines(Section_Record& rec) {
  if (!fn_Read_Value(rec.SteelYieldStress, "the yield stress of the steel")) return false;
  if (!fn_Section_Stress_Above_Zero(rec.SteelYieldStress, Input_Error_Yield_Stress, "yield stress of the pile steel"))
    return false;
  if (!fn_Read_Value(rec.SteelModulus, "the elastic modulus of the steel")) return false;
  return fn_Section_Stress_Above_Zero(rec.SteelModulus, Input_Error_Modulus, "elastic modulus of the pile steel");
}

// Length and shear capacity (types 0 to 10 and 12 to 18); type 12 also the shear capacity at the
// bottom, whose flag follows the top value. A section of a pile has a length; a run that computes
// bending properties only analyses the cross-section alone, where a length of zero does no harm. A
// length below zero is refused at once (in the words of the options in force); the line of the first
// length of zero is kept for Check_Section_Lengths, which decides on the options of the whole input.
// A shear capacity of zero means none given, and one below zero is no capacity at all.
bool Read_Length_And_Shear(Section_Record& rec, int32_t type) {
  if (!fn_Read_Value(rec.SectionLength, "the section length")) return false;
  const bool section_only = Run_Options.i_Analysis_Type == i_EI_Only_Code;
  if (rec.SectionLength != 0.0 && !fn_Section_Value_In_Domain(rec.SectionLength, Input_Error_Dimension, "length",
                                                              Section_Unit::Section_Length, section_only))
    return false;
  Zero_Section_Length_Type& zero = Zero_Section_Length;
  if (rec.SectionLength == 0.0 && zero.i_Section == 0) {
    zero.i_Section = Run_Status.i_CurrentSection;
    zero.LineNumber = Input_Cursor.LineNumber;
    zero.Line.Assign(fn_Current_Line_256());
  }
  if (type == 11) return true;
  if (!fn_Read_Value(rec.ShearCapacity, "the shear capacity of the section")) return false;
  if (!fn_Section_Value_In_Domain(rec.ShearCapacity, Input_Error_Capacity, "shear capacity", Section_Unit::Force, true))
    return false;
  rec.b_ShearCapacityGiven = rec.ShearCapacity > 0.0;
  if (type == 12 && !fn_Read_Checked_Value(rec.ShearCapacityBottom, "the shear capacity at the bottom of the section",
                                           Input_Error_Capacity, Section_Unit::Force, true))
    return false;
  return true;
}

// Area, second moment and plastic modulus of an AISC pile (types 17 and 18), each above zero.
bool Read_AISC_Properties(Section_Record& rec) {
  return fn_Read_Checked_Value(rec.SectionAreaTop, "the AISC section area", Input_Error_Section_Property,
                               Section_Unit::Area) &&
         fn_Read_Checked_Value(rec.MomentOfInertiaTop, "the AISC moment of inertia", Input_Error_Section_Property,
                               Section_Unit::Inertia) &&
         fn_Read_Checked_Value(rec.PlasticModulus, "the AISC plastic section modulus", Input_Error_Section_Property,
                               Section_Unit::Plastic_Modulus);
}

// AISC shape of types 17 and 18: two codes, two text lines, then a pipe's diameter and wall or a
// shape's four dimensions, then area, second moment and plastic modulus.
bool Read_AISC_Pile_Shape(Section_Record& rec) {
  rec.b_PipeCore = false;
  if (!fn_Read_Value(rec.AISCTypeCode, "the AISC shape type code")) return false;
  if (!fn_Read_Value(rec.AISCSecondCode, "the second AISC shape code")) return false;
  if (!fn_Read_Text_Line(rec.AISCSectionTypeText, "the AISC section type line")) return false;
  if (!fn_Read_Text_Line(rec.AISCSectionName, "the AISC section name line")) return false;
  if (rec.AISCTypeCode == AISC_Pipe_Type_Code) {
    if (!fn_Read_Value(rec.PileDiameter, "the AISC pipe diameter")) return false;
    if (!fn_Outside_Diameter_Valid(rec.PileDiameter, "the steel pipe")) return false;
    if (!fn_Read_Value(rec.CasingThickness, "the AISC pipe wall thickness")) return false;
    if (!fn_Steel_Wall_Fits(rec.CasingThickness, rec.PileDiameter, true, "the steel pipe")) return false;
    Convert_SI({&rec.PileDiameter, &rec.CasingThickness}, Mm_Per_M);
    rec.b_PipeCore = true;
  } else {
    if (!fn_Read_H_Shape_Lines(
            {&rec.SectionWidth, "the AISC flange width"}, {&rec.SectionDepth, "the AISC section depth"},
            {&rec.FlangeThickness, "the AISC flange thickness"}, {&rec.WebThickness, "the AISC web thickness"}))
      return false;
    Convert_SI({&rec.SectionWidth, &rec.SectionDepth, &rec.FlangeThickness, &rec.WebThickness}, Mm_Per_M);
  }
  if (!Read_AISC_Properties(rec)) return false;
  Convert_SI({&rec.SectionAreaTop}, Mm2_Per_M2);
  Convert_SI({&rec.MomentOfInertiaTop}, Mm4_Per_M4);
  Convert_SI({&rec.PlasticModulus}, Mm3_Per_M3);
  return true;
}

// Moment of point p of a type-13 curve of np points, then its EI or curvature: the curve leaves the
// origin, so every point bends with a stiffness above zero. Only the first point of a curve of two or
// more points may be the origin itself (a zero moment, and then a curvature of zero or more; its EI
// is taken from the next point).
bool Read_User_Bending_Point(Section_Record& rec, int32_t t, int32_t p, int32_t np) {
  const std::string where = " of point " + fn_Int_Text(p) + " of curve " + fn_Int_Text(t);
  const bool origin_allowed = p == 1 && np >= 2;
  double& moment = rec.UserMoment(p, t);
  if (!fn_Read_Value(moment, "the bending moment of a moment-EI point")) return false;
  if (!fn_Section_Value_In_Domain(moment, Input_Error_Bending_Curve, "bending moment" + where, Section_Unit::Moment,
                                  origin_allowed))
    return false;
  if (rec.b_UserMomentEI) {
    if (!fn_Read_Value(rec.UserEI(p, t), "the bending stiffness of a moment-EI point")) return false;
    if (!fn_Section_Value_In_Domain(rec.UserEI(p, t), Input_Error_Bending_Curve, "bending stiffness" + where,
                                    Section_Unit::Stiffness))
      return false;
    rec.UserCurvature(p, t) = moment / rec.UserEI(p, t);
  } else {
    if (!fn_Read_Value(rec.UserCurvature(p, t), "the curvature of a moment-curvature point")) return false;
    if (!fn_Section_Value_In_Domain(rec.UserCurvature(p, t), Input_Error_Bending_Curve, "curvature" + where,
                                    Section_Unit::Curvature, moment == 0.0))
      return false;
    rec.UserEI(p, t) = moment / rec.UserCurvature(p, t);
  }
  return true;
}

// Type-13 curves: NT (at least one); per curve its thrust (tension or compression), NP (at least one)
// and NP pairs of lines (moment then EI, or moment then curvature); the third value of each point is
// their quotient.
bool Read_User_Bending_Curves(Section_Record& rec) {
  int32_t nt = 0;
  if (!fn_Read_Value(nt, "the number of moment-EI curves")) return false;
  if (!fn_Input_Value_Within(nt, std::numeric_limits<int32_t>::min(), Max_User_Thrusts,
                             "number of moment-EI curves of a section"))
    return false;
  if (!fn_Section_Count_At_Least(nt, 1, "number of moment-EI curves")) return false;
  rec.i_NumUserThrusts = nt;
  for (int32_t t = 1; t <= nt; ++t) {
    if (!fn_Read_Value(rec.UserThrust[t], "the axial thrust of a moment-EI curve")) return false;
    int32_t np = 0;
    if (!fn_Read_Value(np, "the number of points of a moment-EI curve")) return false;
    if (!fn_Input_Value_Within(np, std::numeric_limits<int32_t>::min(), Max_User_Points,
                               "number of points of a moment-EI curve"))
      return false;
    if (!fn_Section_Count_At_Least(np, 1, "number of points of moment-EI curve " + fn_Int_Text(t))) return false;
    rec.i_NumUserPoints[t] = np;
    for (int32_t p = 1; p <= np; ++p)
      if (!Read_User_Bending_Point(rec, t, p, np)) return false;
  }
  return true;
}

// A void or corner chamfer of zero or more (zero: none) that stays below `limit`, the room the pile
// width leaves it (`room` names that room, as "half the pile width").
bool fn_Part_Fits(double value, std::string_view what, const Section_Record& rec, double limit, std::string_view room,
                  std::string_view solution) {
  if (!fn_Section_Value_In_Domain(value, Input_Error_Dimension, what, Section_Unit::Dimension, true)) return false;
  if (value < limit) return true;
  Raise_Section_Value_Error(Input_Error_Dimension_Fit, what, value, Section_Unit::Dimension,
                            "it must be less than " + std::string(room) + " of " +
                                fn_Input_Value_Text(rec.PileDiameter, Section_Unit::Dimension),
                            solution);
  return false;
}

// A void inside the pile width; a chamfer that leaves a flat part of every face.
bool fn_Void_Fits(const Section_Record& rec) {
  return fn_Part_Fits(rec.VoidDiameter, "void diameter", rec, rec.PileDiameter, "the pile width",
                      "Enter a void diameter smaller than the pile width.");
}
bool fn_Chamfer_Fits(const Section_Record& rec) {
  return fn_Part_Fits(rec.CornerChamfer, "corner chamfer", rec, rec.PileDiameter / 2, "half the pile width",
                      "Enter a corner chamfer smaller than half the pile width.");
}

// The lines that Read_Section_Data reads itself for the type, each value tested on its line as given,
// then the SI conversions.
bool Read_Type_Lines(Section_Record& rec, int32_t type) {
  if (!Read_Length_And_Shear(rec, type)) return false;
  const auto dimension = [](double& v, std::string_view what) {
    return fn_Read_Checked_Value(v, what, Input_Error_Dimension, Section_Unit::Dimension);
  };
  switch (static_cast<STC>(type)) {
    case STC::RectangularConcretePile:
      if (!dimension(rec.SectionDepth, "the section depth") || !dimension(rec.SectionWidth, "the section width"))
        return false;
      Convert_SI({&rec.SectionDepth, &rec.SectionWidth}, Mm_Per_M);
      rec.PileDiameter = rec.SectionWidth;
      return true;
    case STC::DrilledShaft:
    case STC::RoundPrestressedPile:
    case STC::OctagonalPrestressedPile:
      if (!dimension(rec.PileDiameter, "the pile diameter")) return false;
      Convert_SI({&rec.PileDiameter}, Mm_Per_M);
      return true;
    case STC::DrilledShaftWithCasing:
    case STC::DrilledShaftWithCasingAndCore:
    case STC::SteelPipePile:
      return Read_Pipe_Or_Casing_Lines(rec, type);
    case STC::RoundPrestressedPileWithVoid:
    case STC::OctagonalPrestressedPileWithVoid:
      if (!dimension(rec.PileDiameter, "the pile diameter")) return false;
      if (!fn_Read_Value(rec.VoidDiameter, "the void diameter") || !fn_Void_Fits(rec)) return false;
      Convert_SI({&rec.PileDiameter, &rec.VoidDiameter}, Mm_Per_M);
      return true;
    case STC::SquarePrestressedPile:
      if (!dimension(rec.PileDiameter, "the pile width")) return false;
      if (!fn_Read_Value(rec.CornerChamfer, "the corner chamfer") || !fn_Chamfer_Fits(rec)) return false;
      Convert_SI({&rec.PileDiameter, &rec.CornerChamfer}, Mm_Per_M);
      return true;
    case STC::SquarePrestressedPileWithVoid:
      if (!dimension(rec.PileDiameter, "the pile width")) return false;
      if (!fn_Read_Value(rec.VoidDiameter, "the void diameter") || !fn_Void_Fits(rec)) return false;
      if (!fn_Read_Value(rec.CornerChamfer, "the corner chamfer") || !fn_Chamfer_Fits(rec)) return false;
      Convert_SI({&rec.PileDiameter, &rec.VoidDiameter, &rec.CornerChamfer}, Mm_Per_M);
      return true;
    case STC::UserNonlinearBendingPile:
      if (!dimension(rec.PileDiameter, "the pile diameter")) return false;
      Convert_SI({&rec.PileDiameter}, Mm_Per_M);
      return Read_User_Bending_Curves(rec);
    case STC::SteelHStrongAxisPile:
    case STC::SteelHWeakAxisPile:
      if (!fn_Read_H_Shape_Lines({&rec.SectionWidth, "the flange width"}, {&rec.SectionDepth, "the section depth"},
                                 {&rec.FlangeThickness, "the flange thickness"},
                                 {&rec.WebThickness, "the web thickness"}))
        return false;
      Convert_SI({&rec.SectionWidth, &rec.SectionDepth, &rec.FlangeThickness, &rec.WebThickness}, Mm_Per_M);
      return Read_Pile_Steel_Lines(rec);
    case STC::AISCStrongAxisPile:
    case STC::AISCWeakAxisPile:
      if (!Read_AISC_Pile_Shape(rec)) return false;
      return Read_Pile_Steel_Lines(rec);
    default:  // 11 and 12 read their length and shear capacities here
      return true;
  }
}

// The sub-blocks of the type, in their order; false as soon as one stops the run.
bool Read_Sub_Blocks(int32_t type) {
  using Reader = void (*)();
  constexpr Reader concrete_rebar_confined[] = {&Read_Concrete_Data, &Read_Rebar_Data, &Read_Confinement_Data,
                                                &Read_Elastoplastic_Option, &Read_Softening_Option};
  constexpr Reader cased[] = {&Read_Concrete_Data, &Read_Rebar_Data, &Read_Elastoplastic_Option,
                              &Read_Softening_Option};
  constexpr Reader cased_with_core[] = {&Read_Core_Data, &Read_Concrete_Data, &Read_Rebar_Data,
                                        &Read_Elastoplastic_Option, &Read_Softening_Option};
  constexpr Reader prestressed[] = {&Read_Concrete_Data, &Read_Strand_Data, &Read_Elastoplastic_Option,
                                    &Read_Softening_Option};
  constexpr Reader steel[] = {&Read_Elastoplastic_Option};
  constexpr Reader elastic[] = {&Read_Elastic_Section_Data};
  constexpr Reader elastic_plastic[] = {&Read_Elastic_Plastic_Section_Data};
  std::span<const Reader> readers;
  if (type == 0 || type == 1) readers = concrete_rebar_confined;
  else if (type == 2) readers = cased;
  else if (type == 3) readers = cased_with_core;
  else if (type >= 5 && type <= 10) readers = prestressed;
  else if (type == 4 || (type >= 15 && type <= 18)) readers = steel;
  else if (type == 11) readers = elastic;
  else if (type == 12) readers = elastic_plastic;
  for (Reader r : readers) {
    r();
    if (fn_Run_Stopped()) return false;
  }
  return true;
}

// Station widths of an elastic (type 11) or elastic-plastic (type 12) section by its shape, after
// the elastic reader has set the section's stations.
void Complete_Elastic_Stations(const Section_Record& rec, int32_t type, int32_t top, int32_t bottom) {
  Pile_Station_Table_Type& st = Pile_Station_Table;
  st.StationArea[top] = rec.SectionAreaTop;
  st.StationArea[bottom] = rec.SectionAreaBottom;
  switch (rec.ElasticShape) {
    case 1:
    case 2:
    case 3:
    case 9:
      st.StationWidth[top] = rec.ElasticWidthTop;
      st.StationWidth[bottom] = rec.ElasticWidthBottom;
      break;
    case 4:
    case 7:
      st.StationWidth[top] = st.StationWidth[bottom] = rec.ElasticWidthTop;
      break;
    case 5:
    case 8:
      st.StationWidth[top] = st.StationWidth[bottom] = rec.ElasticDepthTop;
      break;
    case 6:
      st.StationWidth[top] = st.StationWidth[bottom] = rec.PileDiameter;
      break;
    default:
      return;
  }
  // An elastic section of a shape whose bottom values repeat the top ones (H and AISC shapes) or
  // whose bottom area is not part of the shape (general sections) keeps its top area at the bottom.
  if (type == 11) {
    const int32_t shape = rec.ElasticShape;
    if (shape == 4 || shape == 5 || shape == 7 || shape == 8 || shape == 9) st.StationArea[bottom] = rec.SectionAreaTop;
  }
}

// Pile length and the two stations of section s.
void Update_Stations(Section_Record& rec, int32_t type, int32_t s) {
  Pile_Station_Table_Type& st = Pile_Station_Table;
  const int32_t top = 2 * s - 1;
  const int32_t bottom = 2 * s;
  Pile_Geometry.PileLength += rec.SectionLength;
  st.XStation[bottom] = Pile_Geometry.PileLength;
  st.XStation[top] = Pile_Geometry.PileLength - rec.SectionLength;
  const auto both = [&](auto& column, double v) { column[top] = column[bottom] = v; };
  const double b = rec.SectionWidth, d = rec.SectionDepth, tf = rec.FlangeThickness, tw = rec.WebThickness;
  switch (type) {
    case 0:
      both(st.StationWidth, rec.SectionWidth);
      rec.SectionBottomDepth = Pile_Geometry.PileLength;
      rec.SectionTopDepth = Pile_Geometry.PileLength - rec.SectionLength;
      break;
    case 4: {
      const double D = rec.PileDiameter, Di = rec.PileDiameter - 2.0 * rec.CasingThickness;
      both(st.StationWidth, D);
      both(st.StationI, Pi_Over_64 * (D * D * D * D - Di * Di * Di * Di));
      both(st.StationArea, Pi_Over_4 * (D * D - Di * Di));
      both(st.StationE, rec.SteelModulus);
      break;
    }
    case 15:
      both(st.StationWidth, b);
      both(st.StationI, b * d * d * d / 12.0 - (b - tw) * (d - 2.0 * tf) * (d - 2.0 * tf) * (d - 2.0 * tf) / 12.0);
      both(st.StationArea, 2.0 * b * tf + tw * (d - 2.0 * tf));
      both(st.StationE, rec.SteelModulus);
      break;
    case 16:
      both(st.StationWidth, b);
      both(st.StationI, 2.0 * tf * b * b * b / 12.0 + (d - 2.0 * tf) * tw * tw * tw / 12.0);
      both(st.StationArea, 2.0 * b * tf + tw * (d - 2.0 * tf));
      both(st.StationE, rec.SteelModulus);
      break;
    case 17:
    case 18:
      both(st.StationI, rec.MomentOfInertiaTop);
      both(st.StationArea, rec.SectionAreaTop);
      both(st.StationE, rec.SteelModulus);
      both(st.StationWidth, rec.b_PipeCore ? rec.PileDiameter : rec.SectionWidth);
      break;
    case 11:
    case 12:
      if (type == 12) {
        rec.SectionBottomDepth = Pile_Geometry.PileLength;
        rec.SectionTopDepth = Pile_Geometry.PileLength - rec.SectionLength;
      }
      Complete_Elastic_Stations(rec, type, top, bottom);
      break;
    default:  // concrete, prestressed and user-curve sections: width only
      both(st.StationWidth, rec.PileDiameter);
      break;
  }
}

// A micropile section is refused on its type line: the engine has no placement along the pile and
// no bending analysis for it.
void Raise_Micropile_Section() {
  Raise_Input_Line_Error(Input_Error_Micropile,
                         "Section " + fn_Int_Text(Run_Status.i_CurrentSection) +
                             " is a micropile section (type 14). Micropile sections are not analysed by this engine.",
                         "Describe the section by another section type.");
}

void Raise_Section_Out_Of_Order(int32_t expected, int32_t found) {
  Write_Message_Lines({"SECTION DATA OUT-OF-ORDER", "",
                       "Expecting section number " + fn_Int_Text(expected) + ", but section number " +
                           fn_Int_Text(found) + " was found"},
                      Message_Destination::Report_Only);
  Write_Exact_Input_Error(99, Message_Destination::Report_And_Messages,
                          {"", "", "***** Input Error No. 99 *****", "",
                           "The input line was unrecognized or is out-of-order", "", ""});
}

}  // namespace

// "SECTIONS": reads every section into its record and fills the pile length and the stations.
// Reads: IUNITS (SI dimensions in millimetres).
// Writes: i_Number_of_Sections, Section_Records(1..N), PileLength, Pile_Station_Table,
//   Zero_Section_Length, i_CurrentSection (N + 1 after the last section).
// Raises: Input Data Error 88 for more than 20 sections and for counts beyond the record's tables;
//   Input Error 99 for a section number out of order; Input Data Errors on the line of the value that
//   lies outside its domain: 45 for a length below zero (a length of zero is refused once the whole
//   input is read, by Check_Section_Lengths) or a dimension not above zero (a void or chamfer below
//   zero), tested before any wall or part measured against it; 40 for a steel pipe wall of zero or
//   less, a casing wall below zero, or a wall of more than half the diameter; 46 for a void, chamfer,
//   flange or web that does not fit the section; 47 for an AISC area, second moment or plastic
//   modulus not above zero; 41 and 43 for a modulus or a yield stress of the pile or casing steel not
//   above zero; 52 for a shear capacity below zero; 51 for no user curve or a curve of no point; 54
//   for a point of a user curve without a bending stiffness above zero; 44 for a micropile section;
//   the errors of the sub-readers.
void Read_Section_Data() {
  int32_t n = 0;
  if (!fn_Read_Value(n, "the number of pile sections")) return;
  if (!fn_Input_Value_Within(n, std::numeric_limits<int32_t>::min(), Max_Sections, "number of pile sections")) return;
  Section_Control.i_Number_of_Sections = n;
  Zero_Section_Length.i_Section = 0;
  Pile_Geometry.PileLength = 0.0;
  Pile_Station_Table.XStation[1] = 0.0;
  // A count of zero or less reads no section; twice a very negative count must not overflow.
  Pile_Station_Table.NumStations = n > 0 ? 2 * n : std::max(n, std::numeric_limits<int32_t>::min() / 2) * 2;
  Run_Status.i_CurrentSection = 1;
  for (int32_t s = 1; s <= n; ++s) {
    Run_Status.i_CurrentSection = s;
    Section_Record& rec = Section_Records[s];
    Write_Section_Progress("Reading section properties for Section ");
    int32_t number = 0;
    if (!fn_Read_Value(number, "the section number")) return;
    if (number != s) {
      Raise_Section_Out_Of_Order(s, number);
      return;
    }
    int32_t type = 0;
    if (!fn_Read_Value(type, "the section type code")) return;
    if (type == 13) {
      rec.b_UserNonlinearBending = rec.b_UserMomentEI = true;
      rec.b_UserMomentCurvature = false;
    } else if (type == -13) {
      rec.b_UserNonlinearBending = rec.b_UserMomentCurvature = true;
      rec.b_UserMomentEI = false;
      type = 13;
    }
    rec.SectionType = type;
    if (type < 0 || type > 18) continue;
    if (type == static_cast<int32_t>(STC::Micropile)) {
      Raise_Micropile_Section();
      return;
    }
    if (!Read_Type_Lines(rec, type)) return;
    if (!Read_Sub_Blocks(type)) return;
    Update_Stations(rec, type, s);
  }
  Run_Status.i_CurrentSection = n + 1;
}

// A section length of zero, kept by the SECTIONS block, is refused once every block is read, unless
// the options of the whole input ask for bending properties only.
// Reads: Zero_Section_Length, i_Analysis_Type, IUNITS.
// Raises: Input Data Error 45 on the line of the first section length of zero.
void Check_Section_Lengths() {
  const Zero_Section_Length_Type& zero = Zero_Section_Length;
  if (zero.i_Section == 0 || Run_Options.i_Analysis_Type == i_EI_Only_Code) return;
  const Domain_Rule r = fn_Domain_Rule(Input_Error_Dimension, false);
  Raise_Input_Line_Error_At(Input_Error_Dimension, zero.LineNumber, zero.Line.View(),
                            fn_Section_Value_Problem(zero.i_Section, "length", 0.0, Section_Unit::Section_Length, r.rule),
                            r.solution);
}

namespace section_input {

std::string fn_Input_Value_Text(double value, Section_Unit unit, int significant_digits) {
  if (value == 0.0) value = 0.0;  // a zero is echoed without the sign of "-0"
  char buffer[40];
  char* const end = buffer + sizeof buffer;
  auto result = significant_digits > 0
                    ? std::to_chars(buffer, end, value, std::chars_format::general, significant_digits)
                    : std::to_chars(buffer, end, value, std::chars_format::fixed);
  if (result.ec != std::errc()) result = std::to_chars(buffer, end, value);
  std::string text(buffer, result.ptr);
  for (char& ch : text)
    if (ch == '.') ch = Output_Report_File.decimal;
  struct Unit_Pair {
    Section_Unit unit;
    const char* us;
    const char* si;
  };
  static constexpr Unit_Pair units[] = {
      {Section_Unit::Dimension, "in", "mm"},
      {Section_Unit::Section_Length, "ft", "m"},
      {Section_Unit::Area, "in^2", "mm^2"},
      {Section_Unit::Plastic_Modulus, "in^3", "mm^3"},
      {Section_Unit::Inertia, "in^4", "mm^4"},
      {Section_Unit::Stress, "psi", "kPa"},
      {Section_Unit::Force, "lbs", "kN"},
      {Section_Unit::Moment, "in-lb", "kN-m"},
      {Section_Unit::Stiffness, "lb-in^2", "kN-m^2"},
      {Section_Unit::Curvature, "rad/in", "rad/m"},
  };
  for (const Unit_Pair& u : units)
    if (u.unit == unit) return text + " " + (fn_Is_SI() ? u.si : u.us);
  return text;
}

std::string fn_Section_Text() { return "section " + fn_Int_Text(Run_Status.i_CurrentSection); }

std::string fn_Section_Value_Problem(int32_t section, std::string_view what, double value, Section_Unit unit,
                                    std::string_view rule) {
  return "The " + std::string(what) + " of section " + fn_Int_Text(section) + " is " +
         fn_Input_Value_Text(value, unit) + "; " + std::string(rule) + ".";
}

void Raise_Section_Value_Error(int32_t number, std::string_view what, double value, Section_Unit unit,
                               std::string_view rule, std::string_view solution) {
  Raise_Input_Line_Error(number, fn_Section_Value_Problem(Run_Status.i_CurrentSection, what, value, unit, rule),
                         solution);
}

bool fn_Section_Value_In_Domain(double value, int32_t number, std::string_view what, Section_Unit unit,
                                bool zero_allowed) {
  if (value > 0.0 || (zero_allowed && value == 0.0)) return true;
  const Domain_Rule r = fn_Domain_Rule(number, zero_allowed);
  Raise_Section_Value_Error(number, what, value, unit, r.rule, r.solution);
  return false;
}

Domain_Rule fn_Domain_Rule(int32_t number, bool zero_allowed) {
  Domain_Rule r{zero_allowed ? "it must not be below zero" : "it must be above zero",
                zero_allowed ? "Enter a value of zero or more." : "Enter a value above zero."};
  if (number == Input_Error_Dimension)
    r.solution = zero_allowed ? "Enter a dimension of zero (none) or more." : "Enter a dimension above zero.";
  if (number == Input_Error_Section_Property)
    r.solution = zero_allowed ? "Enter a section property of zero or more." : "Enter a section property above zero.";
  return r;
}

bool fn_Section_Stress_Above_Zero(double value, int32_t number, std::string_view what) {
  if (value > 0.0) return true;
  std::string_view solution = "Enter the yield stress of the steel, a value above zero.";
  if (number == Input_Error_Modulus) solution = "Enter the elastic modulus of the material, a value above zero.";
  if (number == Input_Error_Concrete_Strength)
    solution = "Enter the compressive strength of the concrete, a value above zero.";
  Raise_Section_Value_Error(number, what, value, Section_Unit::Stress, "it must be above zero", solution);
  return false;
}

bool fn_Section_Count_At_Least(int32_t n, int32_t least, std::string_view what) {
  if (n >= least) return true;
  Raise_Input_Line_Error(Input_Error_Count,
                         "The " + std::string(what) + " of " + fn_Section_Text() + " is " + fn_Int_Text(n) +
                             "; it must be at least " + fn_Int_Text(least) + ".",
                         "Enter a count of at least " + fn_Int_Text(least) + ".");
  return false;
}

bool fn_Outside_Diameter_Valid(double D, std::string_view what) {
  return fn_Section_Value_In_Domain(D, Input_Error_Dimension, "outside diameter of " + std::string(what),
                                    Section_Unit::Dimension);
}

bool fn_Steel_Wall_Fits(double wall, double D, bool wall_required, std::string_view what) {
  const bool too_thin = wall_required ? !(wall > 0.0) : wall < 0.0;
  const bool too_thick = wall > D / 2;
  if (!too_thin && !too_thick) return true;
  const std::string head = "The wall thickness of " + std::string(what) + " of " + fn_Section_Text() + " is " +
                           fn_Input_Value_Text(wall, Section_Unit::Dimension);
  const std::string problem =
      too_thin
          ? head + (wall_required ? "; it must be above zero." : "; it must not be below zero.")
          : head + ", more than half the outside diameter of " + fn_Input_Value_Text(D, Section_Unit::Dimension) + ".";
  Raise_Input_Line_Error(Input_Error_Steel_Wall, problem,
                         wall_required ? "Enter a wall thickness above zero and at most half the outside diameter."
                                       : "Enter a wall thickness of at most half the outside diameter.");
  return false;
}

bool fn_Read_Checked_Value(double& v, std::string_view what, int32_t number, Section_Unit unit, bool zero_allowed) {
  if (!fn_Read_Value(v, what)) return false;
  if (what.starts_with("the ")) what.remove_prefix(4);
  return fn_Section_Value_In_Domain(v, number, what, unit, zero_allowed);
}

bool fn_Read_H_Shape_Lines(const Dimension_Line& b, const Dimension_Line& d, const Dimension_Line& tf,
                           const Dimension_Line& tw) {
  const auto read = [](const Dimension_Line& line) {
    return fn_Read_Checked_Value(*line.field, line.what, Input_Error_Dimension, Section_Unit::Dimension);
  };
  const auto named = [](const Dimension_Line& line) {
    std::string_view what = line.what;
    if (what.starts_with("the ")) what.remove_prefix(4);
    return std::string(what);
  };
  if (!read(b) || !read(d) || !read(tf)) return false;
  if (2.0 * *tf.field > *d.field) {
    Raise_Section_Value_Error(Input_Error_Dimension_Fit, named(tf), *tf.field, Section_Unit::Dimension,
                              "the two flanges are thicker than the " + named(d) + " of " +
                                  fn_Input_Value_Text(*d.field, Section_Unit::Dimension),
                              "Enter a flange thickness of at most half the depth of the shape.");
    return false;
  }
  if (!read(tw)) return false;
  if (*tw.field > *b.field) {
    Raise_Section_Value_Error(
        Input_Error_Dimension_Fit, named(tw), *tw.field, Section_Unit::Dimension,
        "the web is wider than the " + named(b) + " of " + fn_Input_Value_Text(*b.field, Section_Unit::Dimension),
        "Enter a web thickness of at most the flange width of the shape.");
    return false;
  }
  return true;
}

}  // namespace section_input
}  // namespace tavri
