// Section analysis driver: classifies the current pile section, copies its input record into the
// working copy in working units (stresses in ksi or kPa), writes its dimensions block, computes its
// axial capacities and hands it to the moment-curvature analysis, the elastic or elastic-plastic table
// builders, or the copy of the user's moment-EI curves.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/input_curves.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/options.h"
#include "section/section.h"
#include "section/section_layouts.h"
#include "section/section_report.h"

namespace tavri {

namespace {

// Layout of Section_Polygon: x of vertex k is element k and y is element k +
// i_Max_Polygon_Vertices.
constexpr int32_t Y_Offset = i_Max_Polygon_Vertices;

// Maps input types 0 to 18 to a section kind and a shape code through the two tables.
// Process_Section_EI calls it only for those types, so the table index stays in range.
void Classify(const Section_Record& rec) {
  auto& c = Section_Control;
  auto& w = Section_Work;
  const int32_t type = rec.SectionType;
  // Examples: type 2 gives kind 6, type 5 gives kind 3 and type 15 gives kind 16. A zero entry
  // (types 11 to 14) leaves PileSectionType as the fresh state has it.
  static constexpr int32_t Kind_Of_Type[19] = {1, 3, 6, 7, 9, 3, 5, 1, 2, 10, 11, 0, 0, 0, 0, 16, 17, 16, 17};
  static constexpr int32_t Shape_Of_Type[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 11, 12, 13, 14, 15, 16, 15, 16};
  if (Kind_Of_Type[type] != 0) Set_Code(c.PileSectionType, Kind_Of_Type[type]);
  c.i_SectionShapeCode = Shape_Of_Type[type];
  // Confined types 0 and 1 become kinds 12 and 13. AISC pipes of types 17 and 18 become kind 9
  // with shape code 5.
  if (type == 0 && rec.b_ConfinedSection) Set_Code(c.PileSectionType, 12);
  if (type == 1 && rec.b_ConfinedSection) Set_Code(c.PileSectionType, 13);
  if ((type == 17 || type == 18) && rec.AISCTypeCode == AISC_Pipe_Type_Code) {
    Set_Code(c.PileSectionType, 9);
    c.i_SectionShapeCode = 5;
  }
  // Types that skip each copy keep the driver's defaults: false for elastoplastic and true for
  // softening adjustment.
  if ((type >= 0 && type <= 10) || (type >= 15 && type <= 18)) w.b_ComputeElastoPlasticWork = rec.b_ComputeElastoPlastic;
  if ((type >= 0 && type <= 3) || (type >= 5 && type <= 10)) w.b_AdjustSofteningWork = rec.b_AdjustSoftening;

  // Values of steel piles for the curvature step (record units). The extreme fibre of the bending
  // direction is at half the depth d for strong-axis bending and half the flange width b for weak-axis
  // bending (the grid of the two kinds is laid over d and over b).
  const bool aisc_pipe = (type == 17 || type == 18) && rec.AISCTypeCode == AISC_Pipe_Type_Code;
  if (type == 4 || aisc_pipe) {
    const double D = rec.PileDiameter, t = rec.CasingThickness;
    // Annulus area, for example D = 12 and t = 0.5 give π/4 · (144 − 121) = 18.06.
    w.SteelShapeArea = w.Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    w.SteelShapeHalfDepth = D / 2;
  } else if (type >= 15 && type <= 18) {
    const double b = rec.SectionWidth, d = rec.SectionDepth, tf = rec.FlangeThickness, tw = rec.WebThickness;
    // Two flanges plus the web between them. Example: b = d = 10, tf = 0.5 and tw = 0.4 give 10 +
    // 9 · 0.4 = 13.6.
    w.SteelShapeArea = 2 * b * tf + (d - 2 * tf) * tw;
    w.SteelShapeHalfDepth = (type == 15 || type == 17) ? d / 2 : b / 2;
  }
  if (type == 4 || (type >= 15 && type <= 18)) {
    // These two are taken as they are in the record, without fn_Work_Stress.
    w.SteelShapeYieldStress = rec.SteelYieldStress;
    w.SteelShapeModulus = rec.SteelModulus;
  }
}

void Set_Units() {
  auto& w = Section_Work;
  auto& c = Section_Control;
  // Any other unit code returns here, leaving the unit system and every unit text as the fresh
  // state has them. Note that the section texts use kips and ksi, while Unit_Labels use lbs and
  // psi.
  if (Run_Options.IUNITS == i_Units_USCS) c.i_SectionUnitSystem = 1;
  else if (Run_Options.IUNITS == i_Units_SI) c.i_SectionUnitSystem = 2;
  else return;
  const bool si = c.i_SectionUnitSystem == 2;
  w.UnitTextLength.Assign(si ? "m" : "in");
  w.UnitTextStress.Assign(si ? "kPa" : "ksi");
  w.UnitTextForce.Assign(si ? "kN" : "kips");
  w.UnitTextCurvature.Assign(si ? "rad/m" : "rad/in");
  w.UnitTextArea.Assign(si ? "sq. m" : "sq. in.");
  w.UnitTextInertia.Assign(si ? "m^4" : "in^4");
  Unit_Labels.UnitForce.Assign(si ? "kN" : "lbs");
  Unit_Labels.UnitStress.Assign(si ? "kPa" : "psi");
  Unit_Labels.UnitSectionMoment.Assign(si ? "kN-m" : "in-kip");
  Unit_Labels.UnitBendingStiffness.Assign(si ? "kN-m^2" : "kip-in^2");
}

// Divides by 1000 in US customary, so 60000 becomes 60 ksi; SI values pass unchanged. It reads the
// unit system, so Set_Units must run first, which Process_Section_EI does.
double fn_Work_Stress(double record_value) { return fn_Section_SI() ? record_value : record_value / 1000.0; }

void Set_Vertex(Section_Polygon& p, int32_t k, double x, double y) {
  p[k] = x;
  p[k + Y_Offset] = y;
}

// Reinforced concrete types 0 to 3. Returns false when the bar circle could not be laid out.
bool Prepare_Reinforced_Concrete(Section_Record& rec, double& bar_spacing) {
  auto& w = Section_Work;
  const int32_t type = rec.SectionType;
  w.NumBars = std::min(rec.NumBars, Max_Section_Bars);
  w.BarsPerBundleWork = rec.BarsPerBundle;
  w.NumBundlesWork = rec.NumBundles;
  w.BarAreaWork = rec.BarArea;
  w.CoverThicknessWork = rec.CoverThickness;
  w.MaxAggregateSizeWork = rec.MaxAggregateSize;
  w.RebarYieldStressWork = fn_Work_Stress(rec.RebarYieldStress);
  w.RebarModulusWork = fn_Work_Stress(rec.RebarModulus);
  w.ConcreteStrengthWork = fn_Work_Stress(rec.ConcreteStrength);
  Set_Code(Section_Control.ReinforcementKind, 2);
  w.SectionMaterial = Section_Material::ConcreteSection;
  w.ConcreteModel = Concrete_Model_Code::DefaultConcrete;
  // Only type 3 gets a core concrete model.
  w.CoreConcreteModel = type == 3 ? Concrete_Model_Code::DefaultConcrete : Concrete_Model_Code::NoConcrete;

  // The circular layout applies only to round types 1 to 3. Types 2 and 3 lay the bars inside the
  // casing. Positions are written back into the record's BarX and BarY, with the bundle count
  // NumBars / per_bundle. per_bundle is at least 1, so zero bars per bundle cannot divide by zero.
  const bool circle = rec.b_CircularRebarLayout && type >= 1;
  if (circle) {
    const double D = type == 1 ? rec.PileDiameter : rec.PileDiameter - 2 * rec.CasingThickness;
    const int32_t per_bundle = std::max(rec.BarsPerBundle, 1);
    bool done = true;
    Compute_Rebar_Positions_Round(rec.BarX, rec.BarY, D, rec.CoverThickness, rec.BarDiameter, rec.NumBars / per_bundle,
                                  rec.BarsPerBundle, done);
    // On failure the caller returns at once: no dimensions block, capacities or curves for this
    // section.
    if (!done) return false;
  }
  for (int32_t i = 1; i <= w.NumBars; ++i) {
    w.BarDiametersWork[i] = circle ? rec.BarDiameter : rec.BarDiameters[i];
    w.BarAreasWork[i] = (rec.b_CircularRebarLayout || (type == 0 && rec.b_RectangularRebarLayout)) ? rec.BarArea : rec.BarAreas[i];
    w.BarXWork[i] = rec.BarX[i];
    // The cage offset moves circularly laid bars in y only.
    w.BarYWork[i] = circle ? rec.BarY[i] + rec.CageOffset : rec.BarY[i];
  }
  bar_spacing = 0.0;
  if (circle && w.NumBars >= 2) {
    // Measures between neighbouring bars of two adjacent bundles: bars 2 and 3 for pairs, 2 and 4
    // for bundles of three or more, 1 and 2 for single bars. Spacing is the centre distance minus
    // one bar diameter, so centres 6 apart with diameter 1 give 5. It stays 0 when bar b is beyond
    // the count.
    const int32_t a = rec.BarsPerBundle >= 2 ? 2 : 1;
    const int32_t b = rec.BarsPerBundle == 2 ? 3 : rec.BarsPerBundle >= 3 ? 4 : 2;
    if (b <= w.NumBars)
      bar_spacing = std::hypot(rec.BarX[a] - rec.BarX[b], rec.BarY[a] - rec.BarY[b]) - rec.BarDiameter;
  }
  if (type == 0) {
    w.SectionDepths[1] = rec.SectionDepth;
    w.SectionWidths[1] = rec.SectionWidth;
  } else {
    w.SectionDepths[1] = rec.PileDiameter;
  }
  // Only the cased types 2 and 3 have a casing.
  if (type >= 2) {
    w.CasingThicknessWork = rec.CasingThickness;
    w.SteelModulusWork = fn_Work_Stress(rec.SteelModulus);
    w.SteelYieldStressWork = fn_Work_Stress(rec.SteelYieldStress);
  }
  if (type == 3) {
    const double D = rec.PileDiameter, t = rec.CasingThickness;
    w.CasingArea = w.Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    // Casing inertia is π/64 · (D⁴ − (D − 2t)⁴) of the ring.
    w.CasingMomentOfInertia = w.Pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    w.b_FillCoreWithConcrete = rec.b_FillCoreWithConcrete;
    // Kept in record units and set to 0 when the core is not filled.
    w.CoreConcreteStrength = rec.b_FillCoreWithConcrete ? rec.ConcreteStrength : 0.0;
    w.CoreModulusWork = fn_Work_Stress(rec.CoreModulus);
    w.CoreYieldStressWork = fn_Work_Stress(rec.CoreYieldStress);
    w.b_PipeCoreWork = rec.b_PipeCore;
    w.i_NumInnerVertices = 1;
    w.InnerOutline.Fill(0.0);
    // A pipe core makes the section kind 7. Core types 2 and 4 take area and inertia from the
    // record; other types compute them from the tube's diameter and wall.
    if (rec.b_PipeCore) {
      Set_Code(Section_Control.PileSectionType, 7);
      const double Dc = rec.CoreOuterDiameter, tc = rec.CoreWallThickness;
      w.InnerDiameters[1] = Dc;
      w.CoreWallThicknessWork = tc;
      if (rec.CoreType == 2 || rec.CoreType == 4) {
        w.CoreSectionArea = rec.CoreArea;
        w.CoreSectionInertia = rec.CoreMomentOfInertia;
      } else {
        w.CoreSectionArea = w.Pi / 4 * (Dc * Dc - (Dc - 2 * tc) * (Dc - 2 * tc));
        w.CoreSectionInertia = w.Pi / 64 * (std::pow(Dc, 4) - std::pow(Dc - 2 * tc, 4));
      }
      w.CoreSteelArea = w.CoreSectionArea;
    } else {
      const double b = rec.SectionWidth, d = rec.SectionDepth, tf = rec.FlangeThickness, tw = rec.WebThickness;
      w.CoreFlangeWidths[1] = b;
      w.CoreDepths[1] = d;
      w.FlangeThicknessWork = tf;
      w.WebThicknessWork = tw;
      double area = 2 * b * tf + (d - 2 * tf) * tw, inertia = 0.0;
      // The H core takes one of three paths. Type 1 computes the strong-axis inertia, b d³/12 − (b
      // − tw)(d − 2tf)³/12, giving kind 14. Type 3 takes record values, also kind 14. Any other
      // type computes the weak-axis inertia, giving kind 15.
      if (rec.CoreType == 1) {
        Set_Code(Section_Control.PileSectionType, 14);
        inertia = b * d * d * d / 12 - (b - tw) * std::pow(d - 2 * tf, 3) / 12;
      } else if (rec.CoreType == 3) {
        Set_Code(Section_Control.PileSectionType, 14);
        area = rec.CoreArea;
        inertia = rec.CoreMomentOfInertia;
      } else {
        Set_Code(Section_Control.PileSectionType, 15);
        inertia = 2 * tf * b * b * b / 12 + (d - 2 * tf) * tw * tw * tw / 12;
      }
      w.CoreSectionArea = w.CoreSteelArea = area;
      w.CoreSectionInertia = inertia;
    }
  }
  return true;
}

void Prepare_Steel_Pipe(const Section_Record& rec) {
  auto& w = Section_Work;
  const double D = rec.PileDiameter, t = rec.CasingThickness;
  w.SectionDepths[1] = D;
  w.CasingThicknessWork = t;
  // The whole pipe is stored as CoreSteelArea, which Compute_Axial_Capacity multiplies by the
  // steel yield stress for kind 9.
  w.CoreSteelArea = w.Pi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
  w.SteelModulusWork = fn_Work_Stress(rec.SteelModulus);
  w.SteelYieldStressWork = fn_Work_Stress(rec.SteelYieldStress);
  w.ConcreteModel = w.CoreConcreteModel = Concrete_Model_Code::NoConcrete;
  Set_Code(Section_Control.ReinforcementKind, 1);
  w.SectionMaterial = Section_Material::SteelSection;
}

void Prepare_Prestressed(const Section_Record& rec) {
  auto& w = Section_Work;
  const int32_t type = rec.SectionType;
  const double a = rec.PileDiameter, c = rec.CornerChamfer;
  // Depth is the side or diameter a for the unchamfered types; width is set only for the square
  // ones.
  if (type == 5 || type == 6 || type == 7 || type == 9 || (type == 8 && c == 0.0)) w.SectionDepths[1] = a;
  if (type == 7 || type == 9 || (type == 8 && c == 0.0)) w.SectionWidths[1] = a;
  w.MaxAggregateSizeWork = rec.MaxAggregateSize;
  w.ConcreteStrengthWork = fn_Work_Stress(rec.ConcreteStrength);
  w.ConcreteModel = Concrete_Model_Code::DefaultConcrete;
  w.CoreConcreteModel = Concrete_Model_Code::NoConcrete;
  w.SectionMaterial = Section_Material::ConcreteSection;
  w.InnerOutline.Fill(0.0);
  const bool with_void = type == 6 || type == 8 || type == 10;
  w.i_NumInnerVertices = with_void ? 1 : 0;
  w.InnerDiameters[1] = with_void ? rec.VoidDiameter : 0.0;
  w.CoreWallThicknessWork = 0.0;
  // Chamfered types 7 and 8 become kinds 10 and 11.
  if ((type == 7 || type == 8) && c != 0.0) Set_Code(Section_Control.PileSectionType, type == 7 ? 10 : 11);
  const bool chamfered = (type == 7 || type == 8) && c != 0.0;
  if (chamfered || type == 9 || type == 10) {
    // Example: a = 14 and c = 2 give e = 5 and h = 7. The eight vertices then run
    // counter-clockwise from (5, −7), so fn_Polygon_Area_Below_Y returns positive areas for this
    // outline.
    const double e = chamfered ? a / 2 - c : 0.2071 * a;  // half length of a face
    const double h = a / 2;
    w.OuterOutline.Fill(0.0);
    const double v[8][2] = {{e, -h}, {h, -e}, {h, e}, {e, h}, {-e, h}, {-h, e}, {-h, -e}, {-e, -h}};
    for (int32_t k = 1; k <= 8; ++k) Set_Vertex(w.OuterOutline, k, v[k - 1][0], v[k - 1][1]);
    w.i_NumOuterVertices = 8;
  }
}

void Prepare_Steel_Shape(const Section_Record& rec) {
  auto& w = Section_Work;
  const int32_t type = rec.SectionType;
  const bool aisc_pipe = (type == 17 || type == 18) && rec.b_PipeCore;
  if (aisc_pipe) {
    w.SectionDepths[1] = rec.PileDiameter;
    w.CasingThicknessWork = rec.CasingThickness;
  } else {
    w.SectionDepths[1] = rec.SectionDepth;
    w.SectionWidths[1] = rec.SectionWidth;
    w.FlangeThicknessWork = rec.FlangeThickness;
    w.WebThicknessWork = rec.WebThickness;
  }
  const double b = rec.SectionWidth, d = rec.SectionDepth, tf = rec.FlangeThickness, tw = rec.WebThickness;
  // Types 15 and 16 compute the I-shape area; types 17 and 18 take the record's top area.
  w.CoreSteelArea = (type == 15 || type == 16) ? 2 * b * tf + (d - 2 * tf) * tw : rec.SectionAreaTop;
  w.SteelModulusWork = w.CoreModulusWork = fn_Work_Stress(rec.SteelModulus);
  w.SteelYieldStressWork = w.CoreYieldStressWork = fn_Work_Stress(rec.SteelYieldStress);
  w.ConcreteModel = w.CoreConcreteModel = Concrete_Model_Code::NoConcrete;
  Set_Code(Section_Control.ReinforcementKind, 1);
  w.SectionMaterial = Section_Material::SteelSection;
}

}  // namespace

// Everything the current section needs before and around its bending-stiffness tables.
// Reads: Section_Records[i_CurrentSection], Problem_Title, Run_Options, Option_Flags, Axial_Thrust_List.
// Writes: Section_Control, Section_Work (set afresh for every section), Unit_Labels (section units), the
//         record's axial capacities; through the routines called, Section_EI_Tables.
// Raises: nothing of its own; the routines called report through the status word.
void Process_Section_EI() {
  auto& c = Section_Control;
  auto& w = Section_Work;
  // The working copy describes one section only: a value that the type of this section does not set
  // (the prestrains of a prestressed pile, the core fill of a cased shaft, a wall or an outline) must
  // not reach it from the section before, so every section starts from the fresh state, as the first
  // section of a run does. The unit texts are set again below from the run's unit system.
  Rebuild_In_Place(Section_Work);
  // At least one section. The slice count is reset to the full table at every call.
  c.i_Number_of_Sections = std::max(1, c.i_Number_of_Sections);
  c.i_Number_of_Slices = i_Slice_Count;
  c.rd_Number_of_Slices = 100.0;
  c.i_Max_Curvature_Points = i_MC_Max_Points;
  w.Pi = 3.141592653589793;
  c.b_PrestressReportWritten = false;
  w.b_ComputeElastoPlasticWork = false;
  w.b_AdjustSofteningWork = true;

  const int32_t s = Run_Status.i_CurrentSection;
  // An out-of-range current section leaves only the fresh state and the defaults set above.
  if (!Section_Records.Record.In_Bounds(s)) return;
  Section_Record& rec = Section_Records[s];
  const int32_t type = rec.SectionType;
  // An unknown type still gets its thrust list copied below, but nothing is computed.
  const bool known_type = type >= 0 && type <= 18;
  w.i_InputSectionType = type;
  w.PileDiameterWork = rec.PileDiameter;
  if (known_type) Classify(rec);
  w.b_CircularRebarLayoutWork = rec.b_CircularRebarLayout;
  w.b_RectangularRebarLayoutWork = rec.b_RectangularRebarLayout;
  w.b_CageOffset = std::fabs(rec.CageOffset) > 1e-6;
  for (int32_t i = 1; i <= 5; ++i) w.SectionTitleLines[i] = Problem_Title.TitleLines[i];
  Set_Units();
  w.LoadingAngles[1] = 0.0;
  w.i_NumSectionStations = 1;
  w.ConcreteModel = Concrete_Model_Code::DefaultConcrete;
  // Set in record units here. The prepare routines overwrite it in working units; types 11 to 14
  // keep this value.
  w.ConcreteStrengthWork = rec.ConcreteStrength;
  // Cleared so that only types 0 to 4 and 15 to 18, which compute capacities below, leave nonzero
  // values.
  rec.NomAxialCompCapacity = 0.0;
  rec.NomAxialTensCapacity = 0.0;

  if (known_type && !(type >= 11 && type <= 14)) {
    double bar_spacing = 0.0;
    if (fn_Section_Type_Has_Bars(type)) {
      if (!Prepare_Reinforced_Concrete(rec, bar_spacing)) return;
    } else if (type == 4) {
      Prepare_Steel_Pipe(rec);
    } else if (type <= 10) {
      Prepare_Prestressed(rec);
    } else {
      Prepare_Steel_Shape(rec);
    }
    Write_Dimensions_Block(rec, bar_spacing);
    if (type >= 5 && type <= 10) Print_Strand_Details();
    // Prestressed types are skipped here; their capacities come from
    // Calc_Bending_Strains_Due_To_Prestressing.
    if (type <= 4 || type >= 15) {
      Compute_Axial_Capacity();
      Compute_Tensile_Capacity();
      // Stored capacities are scaled by 1000 in US customary, so 500 kips are kept as 500000.
      const double scale = Run_Options.IUNITS == i_Units_USCS ? 1000.0 : 1.0;
      rec.NomAxialCompCapacity = w.NomAxialCompForce * scale;
      rec.NomAxialTensCapacity = w.NomAxialTensForce * scale;
    }
    if (type <= 3) Write_Rebar_Positions();
  }

  // The thrusts of the curves: the distinct factored thrusts in an LRFD run, else the thrust list.
  if (Option_Flags.UseLRFD) {
    // The count is clamped to the table size, but all i_MC_Max_Thrusts entries are copied whatever
    // the count.
    w.i_NumSectionThrusts = std::clamp(LRFD_Factored_Loads.i_NumUniqueThrusts, 0, i_MC_Max_Thrusts);
    for (int32_t k = 1; k <= i_MC_Max_Thrusts; ++k) w.SectionThrustValues[k] = LRFD_Factored_Loads.UniqueFactoredThrusts[k];
  } else {
    w.i_NumSectionThrusts = std::clamp(Axial_Thrust_List.i_NumThrustValues, 0, i_MC_Max_Thrusts);
    for (int32_t k = 1; k <= i_MC_Max_Thrusts; ++k) w.SectionThrustValues[k] = Axial_Thrust_List.ThrustValues[k];
  }

  // A local copy is passed by reference to the builders, so Run_Status.i_CurrentSection is not
  // changed here.
  int32_t section = s;
  if (type == 11) {
    Compute_Elastic_Section_Stiffness(section);
  } else if (type == 12) {
    Compute_Elastic_Plastic_Section_Stiffness(section);
    Run_Status.b_ElasticPlasticSection = true;
  } else if (type == 13) {
    Copy_User_Moment_EI_Curves(rec);
  } else if (known_type) {
    // Every other known type, including prestressed and steel shapes, goes to the moment-curvature
    // analysis.
    Compute_Moment_Curvature();
  }
}

}  // namespace tavri
