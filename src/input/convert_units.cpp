// One-time conversion of US customary input into the internal units of the analysis.
//
// The input file gives depths and lengths in feet, soil strengths in psf and unit weights in pcf;
// the analysis works in inches, psi and pci. The conversion runs once, after the input echo has
// printed the values as given. Distributed-load and side-resistance depths were converted while
// they were read, the axial thrust list when it was built; SI input is read in internal units.
#include <algorithm>
#include <string>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "input/input.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

constexpr double Inches_Per_Foot = 12.0;
constexpr double Square_Inches_Per_Square_Foot = 144.0;
constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;

template <typename Table>
void Scale_All(Table& t, double factor) {
  for (double& x : t.Span(Table::first_index, Table::last_index)) x *= factor;
}

// The entered points of soil movement profile p (the profile holds no other).
int32_t fn_Soil_Movement_Points(int32_t p) {
  return std::clamp(Soil_Movement_Profiles.NumSoilMovementPoints[p], 0, Soil_Movement_Point_Capacity);
}

// Every depth and length in feet that the run goes on to use must have a finite value in inches; of
// the tables of points, the entered points only. The pile length and the depths of printed p-y curves
// are not tested, since none could fail: in a pile analysis the input echo has refused a pile longer
// than the soil profile (Input Data Error 18) and a printed depth outside the pile (29, 30), and the
// layer depths are tested first here; a run of bending properties only, or one that prints no p-y
// curve, does not use them.
bool fn_Input_Depths_Fit_In_Inches() {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, Max_Soil_Layers);
  for (int32_t a = 1; a <= layers; ++a) {
    const std::string layer = " of soil layer " + fn_Int_Text(a) + " of the SOIL LAYERS block";
    if (!fn_Feet_Fit_In_Inches(l.XLayerTop[a], "depth of the top" + layer, false) ||
        !fn_Feet_Fit_In_Inches(l.XLayerBottom[a], "depth of the bottom" + layer, false))
      return false;
  }
  // A run of bending properties only prints the length of every section with its properties.
  const int32_t sections = std::clamp(Section_Control.i_Number_of_Sections, 0, Max_Sections);
  for (int32_t s = 1; s <= sections; ++s)
    if (!fn_Feet_Fit_In_Inches(Section_Records[s].SectionLength,
                               "length of section " + fn_Int_Text(s) + " of the SECTIONS block", false))
      return false;
  const PY_Modifier_Table_Type& t = PY_Modifier_Table;
  for (int32_t i = 1; i <= std::clamp(t.NumPYModifierPoints, 0, PY_Modifier_Capacity); ++i)
    if (!fn_Feet_Fit_In_Inches(t.PYModifierDepth[i], "depth of a p-y modification factor", false)) return false;
  const Soil_Movement_Profiles_Type& m = Soil_Movement_Profiles;
  for (int32_t prof = 0; prof <= Load_Profile_Last; ++prof)
    for (int32_t i = 1; i <= fn_Soil_Movement_Points(prof); ++i)
      if (!fn_Feet_Fit_In_Inches(m.SoilMovementDepth(i, prof), "depth of a soil movement point", false)) return false;
  return true;
}

}  // namespace

// Reads: IUNITS, b_InputUnitsConverted, i_Number_of_Layers, i_SoilLayer_py_Type,
//   i_Number_of_Sections, NumPYOutputDepths, NumPYModifierPoints, NumSoilMovementPoints.
// Writes (US customary, whole tables): PileLength, XGroundSurface, layer depths, profile depths,
//   Cohesion and ResidualStrength (psf to psi), EffUnitWeight (pcf to pci), soil movement depths
//   (entered points), station positions, p-y output depths (counted records), p-y modifier depths,
//   user p-y curve depths, section lengths and depths; NumStations = 2 x sections;
//   i_CurrentSection = 21; b_InputUnitsConverted.
// Raises: Input Data Error 88 for a depth or length in feet too large to be held in inches (soil
//   layer depths, section lengths, p-y modification depths, soil movement depths).
void Convert_Input_Units_USCS() {
  Run_Status_Type& rs = Run_Status;
  if (rs.b_InputUnitsConverted) return;
  if (Run_Options.IUNITS == i_Units_USCS) {
    if (!fn_Input_Depths_Fit_In_Inches()) return;
    Pile_Geometry.PileLength *= Inches_Per_Foot;
    Pile_Geometry.XGroundSurface *= Inches_Per_Foot;

    Soil_Property_Profile_Type& p = Soil_Property_Profile;
    Scale_All(p.XProfile, Inches_Per_Foot);
    Scale_All(p.XUnitWeightProfile, Inches_Per_Foot);
    Scale_All(p.Cohesion, 1.0 / Square_Inches_Per_Square_Foot);
    Scale_All(p.ResidualStrength, 1.0 / Square_Inches_Per_Square_Foot);
    Scale_All(p.EffUnitWeight, 1.0 / Cubic_Inches_Per_Cubic_Foot);
    Soil_Layer_Table_Type& l = Soil_Layer_Table;
    Scale_All(l.XLayerTop, Inches_Per_Foot);
    Scale_All(l.XLayerBottom, Inches_Per_Foot);
    // The uniaxial strength of weak rock and vuggy limestone is held in Cohesion and given in psi.
    const int32_t layers = std::min(l.i_Number_of_Layers, Max_Soil_Layers);
    for (int32_t a = 1; a <= layers; ++a) {
      const int32_t code = l.i_SoilLayer_py_Type[a];
      if (code == static_cast<int32_t>(PY_Criterion_Code::WeakRock) ||
          code == static_cast<int32_t>(PY_Criterion_Code::VuggyLS)) {
        p.Cohesion[2 * a - 1] *= Square_Inches_Per_Square_Foot;
        p.Cohesion[2 * a] *= Square_Inches_Per_Square_Foot;
      }
    }

    Soil_Movement_Profiles_Type& m = Soil_Movement_Profiles;
    for (int32_t prof = 0; prof <= Load_Profile_Last; ++prof)
      for (int32_t i = 1; i <= fn_Soil_Movement_Points(prof); ++i) m.SoilMovementDepth(i, prof) *= Inches_Per_Foot;

    Scale_All(Pile_Station_Table.XStation, Inches_Per_Foot);

    PY_Output_Depth_Table_Type& o = PY_Output_Depth_Table;
    const int32_t depths = std::min(o.NumPYOutputDepths, PY_Output_Depth_Capacity);
    for (int32_t k = 1; k <= depths; ++k) o.Record[k].PYOutputDepth *= Inches_Per_Foot;

    Pile_Station_Table.NumStations = 2 * Section_Control.i_Number_of_Sections;

    Scale_All(PY_Modifier_Table.PYModifierDepth, Inches_Per_Foot);
    Scale_All(User_PY_Curve_Table.UserPYCurveDepth, Inches_Per_Foot);

    for (int32_t s = 1; s <= Max_Sections; ++s) {
      Section_Record& r = Section_Records[s];
      r.SectionLength *= Inches_Per_Foot;
      r.SectionTopDepth *= Inches_Per_Foot;
      r.SectionBottomDepth *= Inches_Per_Foot;
    }
    rs.i_CurrentSection = Max_Sections + 1;
  }
  rs.b_InputUnitsConverted = true;
}

// SI input is read in internal units (soil movements in millimetres were converted on reading).
// Writes: b_InputUnitsConverted.
void Convert_Input_Units_SI() {
  if (Run_Status.b_InputUnitsConverted) return;
  Run_Status.b_InputUnitsConverted = true;
}

}  // namespace tavri
