// Elastic (type 11) and elastic-plastic (type 12) sections: shape, modulus, plastic moments and the
// dimensions, areas and second moments at the top and bottom of the section.
#include <cstdint>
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

bool Read_Shape_Lines(Section_Record& rec, int32_t shape) {
  using Line = std::pair<double*, std::string_view>;
  const Line width_top{&rec.ElasticWidthTop, "the width at the top"};
  const Line width_bottom{&rec.ElasticWidthBottom, "the width at the bottom"};
  const Line depth_top{&rec.ElasticDepthTop, "the depth at the top"};
  const Line depth_bottom{&rec.ElasticDepthBottom, "the depth at the bottom"};
  const Line area_top{&rec.SectionAreaTop, "the section area at the top"};
  const Line area_bottom{&rec.SectionAreaBottom, "the section area at the bottom"};
  const Line inertia_top{&rec.MomentOfInertiaTop, "the moment of inertia at the top"};
  const Line inertia_bottom{&rec.MomentOfInertiaBottom, "the moment of inertia at the bottom"};
  const Line flange{&rec.FlangeThickness, "the flange thickness"};
  const Line web{&rec.WebThickness, "the web thickness"};
  switch (static_cast<ESC>(shape)) {
    case ESC::RectangularShape:
    case ESC::CircularPipeShape:
      return fn_Read_Value_Lines(
          {width_top, width_bottom, depth_top, depth_bottom, area_top, area_bottom, inertia_top, inertia_bottom});
    case ESC::CircularShape:
    case ESC::GeneralShape:
      return fn_Read_Value_Lines({width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom});
    case ESC::EmbeddedPoleShape:
      return fn_Read_Value_Lines({width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom,
                                  {&rec.PileDiameter, "the diameter of the drilled hole"}});
    case ESC::StrongHPileShape:
    case ESC::WeakHPileShape:
      if (!fn_Read_Value_Lines({width_top, depth_top, flange, web, area_top, inertia_top})) return false;
      Copy_Top_To_Bottom(rec);
      return true;
    case ESC::StrongAISCShape:
    case ESC::WeakAISCShape:
      if (!fn_Read_Value(rec.AISCTypeCode, "the AISC shape type code")) return false;
      if (!fn_Read_Value(rec.AISCSecondCode, "the second AISC shape code")) return false;
      if (!fn_Read_Text_Line(rec.AISCSectionTypeText, "the AISC section type line")) return false;
      if (!fn_Read_Text_Line(rec.AISCSectionName, "the AISC section name line")) return false;
      if (rec.AISCTypeCode == AISC_Pipe_Type_Code) {
        if (!fn_Read_Value_Lines({width_top, depth_top})) return false;
      } else {
        if (!fn_Read_Value_Lines({width_top, depth_top, flange, web})) return false;
      }
      if (!fn_Read_Value_Lines({area_top, inertia_top})) return false;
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
      if (!fn_Read_Value(rec.PlasticMomentTop, "the plastic moment at the top")) return;
      // H and AISC shapes are uniform: one plastic moment.
      if (shape == 4 || shape == 5 || shape == 7 || shape == 8) {
        rec.PlasticMomentBottom = rec.PlasticMomentTop;
      } else if (!fn_Read_Value(rec.PlasticMomentBottom, "the plastic moment at the bottom")) {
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
// Raises: the reading errors of the input cursor; Input Data Error 41 for a modulus not above zero.
void Read_Elastic_Section_Data() { Read_Elastic_Data(false); }

// Elastic-plastic section: as the elastic one, with the plastic moments at the top and the bottom
// (one for H and AISC shapes) after the modulus.
void Read_Elastic_Plastic_Section_Data() { Read_Elastic_Data(true); }

}  // namespace tavri
