// Elastic (type 11) and elastic-plastic (type 12) sections: shape, modulus, plastic moments and the
// dimensions, areas and second moments at the top and bottom of the section.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/state/sections.h"
#include "engine/status.h"
#include "input/read_sections.h"

namespace tavri {

namespace {

using namespace section_input;
using ESC = Elastic_Shape_Code;

// H and AISC shapes give their dimensions once; the bottom repeats the top.
void Copy_Top_To_Bottom(Section_Record& rec) {
  rec.ElasticDepthBottom = rec.ElasticDepthTop;
  rec.SectionAreaBottom = rec.SectionAreaTop;
  rec.MomentOfInertiaBottom = rec.MomentOfInertiaTop;
}

// A line of a dimension or section property, tested on its line as given: above zero.
struct Checked_Line {
  double* field;
  std::string_view what;  // as the read names it
  int32_t number;         // 45 for a dimension, 47 for an area or a second moment
  Section_Unit unit;
};

bool fn_Read_Checked_Lines(std::initializer_list<Checked_Line> lines) {
  for (const Checked_Line& line : lines)
    if (!fn_Read_Checked_Value(*line.field, line.what, line.number, line.unit)) return false;
  return true;
}

// The wall of a pipe shape (read as its depth) above zero and at most half the diameter D at the same
// end (a wall of D/2 is a solid bar).
bool fn_Read_Pipe_Wall(double& wall, std::string_view read_what, std::string_view end, double D) {
  if (!fn_Read_Value(wall, read_what)) return false;
  const std::string what = "wall thickness " + std::string(end);
  if (!(wall > 0.0)) {
    Raise_Section_Value_Error(Input_Error_Steel_Wall, what, wall, Section_Unit::Dimension, "it must be above zero",
                              "Enter a wall thickness above zero and at most half the outside diameter.");
    return false;
  }
  if (wall <= D / 2) return true;
  Raise_Section_Value_Error(
      Input_Error_Steel_Wall, what, wall, Section_Unit::Dimension,
      "it is more than half the outside diameter of " + fn_Input_Value_Text(D, Section_Unit::Dimension),
      "Enter a wall thickness above zero and at most half the outside diameter.");
  return false;
}

// The drilled hole of an embedded pole: above zero and at least as wide as the pole at both ends.
bool fn_Read_Hole_Diameter(Section_Record& rec) {
  if (!fn_Read_Checked_Value(rec.PileDiameter, "the diameter of the drilled hole", Input_Error_Dimension,
                             Section_Unit::Dimension))
    return false;
  const double pole = std::max(rec.ElasticWidthTop, rec.ElasticWidthBottom);
  if (rec.PileDiameter >= pole) return true;
  Raise_Section_Value_Error(
      Input_Error_Dimension_Fit, "diameter of the drilled hole", rec.PileDiameter, Section_Unit::Dimension,
      "it must be at least the pole diameter of " + fn_Input_Value_Text(pole, Section_Unit::Dimension),
      "Enter a hole diameter of at least the pole diameter.");
  return false;
}

bool Read_Shape_Lines(Section_Record& rec, int32_t shape) {
  constexpr int32_t dim = Input_Error_Dimension, prop = Input_Error_Section_Property;
  using U = Section_Unit;
  const Checked_Line width_top{&rec.ElasticWidthTop, "the width at the top", dim, U::Dimension};
  const Checked_Line width_bottom{&rec.ElasticWidthBottom, "the width at the bottom", dim, U::Dimension};
  const Checked_Line depth_top{&rec.ElasticDepthTop, "the depth at the top", dim, U::Dimension};
  const Checked_Line depth_bottom{&rec.ElasticDepthBottom, "the depth at the bottom", dim, U::Dimension};
  const Checked_Line area_top{&rec.SectionAreaTop, "the section area at the top", prop, U::Area};
  const Checked_Line area_bottom{&rec.SectionAreaBottom, "the section area at the bottom", prop, U::Area};
  const Checked_Line inertia_top{&rec.MomentOfInertiaTop, "the moment of inertia at the top", prop, U::Inertia};
  const Checked_Line inertia_bottom{&rec.MomentOfInertiaBottom, "the moment of inertia at the bottom", prop,
                                    U::Inertia};
  const Dimension_Line h_width{&rec.ElasticWidthTop, "the width at the top"};
  const Dimension_Line h_depth{&rec.ElasticDepthTop, "the depth at the top"};
  const Dimension_Line flange{&rec.FlangeThickness, "the flange thickness"};
  const Dimension_Line web{&rec.WebThickness, "the web thickness"};
  switch (static_cast<ESC>(shape)) {
    case ESC::RectangularShape:
      return fn_Read_Checked_Lines(
          {width_top, width_bottom, depth_top, depth_bottom, area_top, area_bottom, inertia_top, inertia_bottom});
    case ESC::CircularPipeShape:
      // The depths of a pipe are its walls.
      return fn_Read_Checked_Lines({width_top, width_bottom}) &&
             fn_Read_Pipe_Wall(rec.ElasticDepthTop, "the depth at the top", "at the top", rec.ElasticWidthTop) &&
             fn_Read_Pipe_Wall(rec.ElasticDepthBottom, "the depth at the bottom", "at the bottom",
                               rec.ElasticWidthBottom) &&
             fn_Read_Checked_Lines({area_top, area_bottom, inertia_top, inertia_bottom});
    case ESC::CircularShape:
    case ESC::GeneralShape:
      return fn_Read_Checked_Lines({width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom});
    case ESC::EmbeddedPoleShape:
      return fn_Read_Checked_Lines({width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom}) &&
             fn_Read_Hole_Diameter(rec);
    case ESC::StrongHPileShape:
    case ESC::WeakHPileShape:
      if (!fn_Read_H_Shape_Lines(h_width, h_depth, flange, web) || !fn_Read_Checked_Lines({area_top, inertia_top}))
        return false;
      Copy_Top_To_Bottom(rec);
      return true;
    case ESC::StrongAISCShape:
    case ESC::WeakAISCShape:
      if (!fn_Read_Value(rec.AISCTypeCode, "the AISC shape type code")) return false;
      if (!fn_Read_Value(rec.AISCSecondCode, "the second AISC shape code")) return false;
      if (!fn_Read_Text_Line(rec.AISCSectionTypeText, "the AISC section type line")) return false;
      if (!fn_Read_Text_Line(rec.AISCSectionName, "the AISC section name line")) return false;
      if (rec.AISCTypeCode == AISC_Pipe_Type_Code) {
        // A pipe shape gives its diameter and its wall.
        if (!fn_Read_Checked_Lines({width_top}) ||
            !fn_Read_Pipe_Wall(rec.ElasticDepthTop, "the depth at the top", "at the top", rec.ElasticWidthTop))
          return false;
      } else if (!fn_Read_H_Shape_Lines(h_width, h_depth, flange, web)) {
        return false;
      }
      if (!fn_Read_Checked_Lines({area_top, inertia_top})) return false;
      Copy_Top_To_Bottom(rec);
      return true;
  }
  return true;  // a shape code outside 1..9 reads no further line
}

// The two readers are twins: the elastic-plastic one reads the plastic moments after the modulus.
void Read_Elastic_Data(bool plastic) {
  Section_Record& rec = fn_Current_Record();
  const int32_t s = Run_Status.i_CurrentSection;
  Write_Section_Progress(plastic ? "Reading elastic-plastic section properties for Section "
                                 : "Reading elastic section properties for Section ");
  if (!fn_Read_Value(rec.ElasticShape, "the elastic section shape code")) return;
  const int32_t shape = rec.ElasticShape;
  if (shape >= 1 && shape <= 9) {
    if (!fn_Read_Value(rec.ElasticModulus, "the elastic modulus")) return;
    if (!fn_Section_Stress_Above_Zero(rec.ElasticModulus, Input_Error_Modulus, "elastic modulus")) return;
    if (plastic) {
      if (!fn_Read_Checked_Value(rec.PlasticMomentTop, "the plastic moment at the top", Input_Error_Capacity,
                                 Section_Unit::Moment))
        return;
      // H and AISC shapes are uniform: one plastic moment.
      if (shape == 4 || shape == 5 || shape == 7 || shape == 8) {
        rec.PlasticMomentBottom = rec.PlasticMomentTop;
      } else if (!fn_Read_Checked_Value(rec.PlasticMomentBottom, "the plastic moment at the bottom",
                                        Input_Error_Capacity, Section_Unit::Moment)) {
        return;
      }
    }
    if (!Read_Shape_Lines(rec, shape)) return;
  }
  Convert_SI({&rec.PileDiameter, &rec.ElasticDepthTop, &rec.ElasticDepthBottom, &rec.FlangeThickness,
              &rec.WebThickness, &rec.ElasticWidthTop, &rec.ElasticWidthBottom},
             Mm_Per_M);
  Convert_SI({&rec.SectionAreaTop, &rec.SectionAreaBottom}, Mm2_Per_M2);
  Convert_SI({&rec.MomentOfInertiaTop, &rec.MomentOfInertiaBottom}, Mm4_Per_M4);

  Pile_Station_Table_Type& st = Pile_Station_Table;
  const int32_t top = 2 * s - 1, bottom = 2 * s;
  st.StationArea[top] = rec.SectionAreaTop;
  st.StationArea[bottom] = rec.SectionAreaBottom;
  st.StationI[top] = rec.MomentOfInertiaTop;
  st.StationI[bottom] = rec.MomentOfInertiaBottom;
  st.StationE[top] = st.StationE[bottom] = rec.ElasticModulus;
  if (shape == static_cast<int32_t>(ESC::EmbeddedPoleShape)) {
    st.StationWidth[top] = st.StationWidth[bottom] = rec.PileDiameter;
    st.StationWidth2[top] = rec.ElasticWidthTop;
    st.StationWidth2[bottom] = rec.ElasticWidthBottom;
  } else {
    st.StationWidth[top] = rec.ElasticWidthTop;
    st.StationWidth[bottom] = rec.ElasticWidthBottom;
  }
  // Only shapes whose properties follow from top and bottom dimensions are recomputed along a taper.
  rec.b_Tapered = (shape == 1 || shape == 2 || shape == 3 || shape == 6) &&
                  rec.MomentOfInertiaTop != rec.MomentOfInertiaBottom;
}

}  // namespace

// Elastic section: shape code; modulus; the lines of the shape (see Read_Shape_Lines).
// Reads: IUNITS, i_CurrentSection. Writes: the elastic fields of the record (SI dimensions /1000,
//   areas /1e6, second moments /1e12, every one whether read or not), b_Tapered, and StationArea,
//   StationI, StationE, StationWidth (StationWidth2 for an embedded pole) of the section's stations.
// Raises: the reading errors of the input cursor; Input Data Errors, each on the line of the value:
//   41 for a modulus not above zero, 52 for a plastic moment not above zero, 45 for a width, depth,
//   flange, web or hole diameter not above zero, 40 for a pipe wall not above zero or beyond half the
//   diameter, 46 for H flanges thicker than the depth, a web wider than the flange or a hole narrower
//   than the pole, 47 for an area or a moment of inertia not above zero.
void Read_Elastic_Section_Data() { Read_Elastic_Data(false); }

// Elastic-plastic section: as the elastic one, with the plastic moments at the top and the bottom
// (one for H and AISC shapes) after the modulus.
void Read_Elastic_Plastic_Section_Data() { Read_Elastic_Data(true); }

}  // namespace tavri
