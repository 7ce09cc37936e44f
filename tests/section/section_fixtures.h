// Working copies of pile sections filled directly, for the tests of the section analysis.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "section/section.h"

namespace tavri_test {

using namespace tavri;

inline constexpr double kPi = 3.141592653589793;

// Fresh section state in US customary units (ksi, in, kips).
inline void Fresh_Section_State() {
  Rebuild_In_Place(Section_Work);
  Rebuild_In_Place(Moment_Curvature_Work);
  Rebuild_In_Place(Section_Control);
  Run_Status.ErrorStatus = 0;
  Section_Control.i_SectionUnitSystem = 1;
  Section_Work.LoadingAngles[1] = 0.0;
}

// Fresh shared tables for a run of one section, section 1 current: the section state above, the
// section records, thrusts, options, bending tables, status and warnings rebuilt; the units and the
// analysis type (a lateral-load analysis, or bending properties only) as given.
inline void Fresh_Section_Run(int32_t iunits = i_Units_USCS, int32_t analysis = i_Standard_Analysis_Code) {
  Fresh_Section_State();
  Rebuild_In_Place(Section_Records);
  Rebuild_In_Place(Axial_Thrust_List);
  Rebuild_In_Place(Run_Options);
  Rebuild_In_Place(Option_Flags);
  Rebuild_In_Place(Section_EI_Tables);
  Rebuild_In_Place(Run_Status);
  Rebuild_In_Place(Warning_Register);
  Run_Options.IUNITS = iunits;
  Run_Options.i_Analysis_Type = analysis;
  Run_Status.i_CurrentSection = 1;
  Section_Control.i_Number_of_Sections = 1;
}

// The input record of a 36 in drilled shaft (type 1), f'c = 4 ksi, 12 bars of 0.79 in^2 (fy 60 ksi,
// Es 29000 ksi) on a circle with 3 in cover, unconfined.
inline Section_Record& Drilled_Shaft_Record(Section_Record& r) {
  r.SectionType = 1;
  r.PileDiameter = 36.0;
  r.ConcreteStrength = 4000.0;
  r.RebarYieldStress = 60000.0;
  r.RebarModulus = 29e6;
  r.b_CircularRebarLayout = true;
  r.NumBars = 12;
  r.BarsPerBundle = 1;
  r.BarDiameter = 1.0;
  r.BarArea = 0.79;
  r.CoverThickness = 3.0;
  return r;
}

inline void Set_Kind(int32_t kind, int32_t reinforcement, Section_Material material) {
  Set_Code(Section_Control.PileSectionType, kind);
  Set_Code(Section_Control.ReinforcementKind, reinforcement);
  Section_Work.SectionMaterial = material;
  Section_Work.ConcreteModel =
      material == Section_Material::SteelSection ? Concrete_Model_Code::NoConcrete : Concrete_Model_Code::DefaultConcrete;
}

inline void Set_Up() {
  Section_Work.i_NumSectionThrusts = 1;
  Initialize_EI_Vars(0.0, Section_Work.ConcreteModel, Section_Work.CoreConcreteModel);
}

inline void Add_Bar(double x, double y, double diameter, double area) {
  auto& w = Section_Work;
  ++w.NumBars;
  w.BarXWork[w.NumBars] = x;
  w.BarYWork[w.NumBars] = y;
  w.BarDiametersWork[w.NumBars] = diameter;
  w.BarAreasWork[w.NumBars] = area;
}

// Reinforced concrete rectangle b wide, h deep (kind 1), f'c and fy in ksi, Es 29000 ksi, no bars yet.
inline void Rectangle_RC(double b, double h, double fc = 4.0, double fy = 60.0) {
  Fresh_Section_State();
  Set_Kind(1, 2, Section_Material::ConcreteSection);
  auto& w = Section_Work;
  w.SectionDepths[1] = h;
  w.SectionWidths[1] = b;
  w.ConcreteStrengthWork = fc;
  w.RebarYieldStressWork = fy;
  w.RebarModulusWork = 29000.0;
}

// Drilled shaft of diameter D (kind 3) with n bars of the given area on a circle of radius r.
inline void Round_Shaft(double D, int n, double bar_area, double bar_diameter, double r, double fc = 4.0) {
  Fresh_Section_State();
  Set_Kind(3, 2, Section_Material::ConcreteSection);
  auto& w = Section_Work;
  w.SectionDepths[1] = D;
  w.PileDiameterWork = D;
  w.ConcreteStrengthWork = fc;
  w.RebarYieldStressWork = 60.0;
  w.RebarModulusWork = 29000.0;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    Add_Bar(r * std::cos(a), r * std::sin(a), bar_diameter, bar_area);
  }
}

// Square prestressed pile 14 x 14 in, f'c = 6 ksi, four PCI 270 strands of 0.153 in^2 at 4.5 in from
// the axes, initial prestress 4 x 0.153 x 189 ksi, 20 % loss.
inline void Prestressed_Square(int strands) {
  Rectangle_RC(14, 14, 6.0, 270.0);
  Set_Kind(1, 5, Section_Material::ConcreteSection);
  auto& w = Section_Work;
  w.RebarModulusWork = 28500.0;
  w.i_InputSectionType = 7;
  w.InitialPrestressForceWork = 4 * 0.153 * 189.0 * 1000.0;  // lbs
  w.PrestressLossWork = 0.2;
  const double xy[4][2] = {{-4.5, -4.5}, {4.5, -4.5}, {4.5, 4.5}, {-4.5, 4.5}};
  for (int i = 0; i < strands; ++i) Add_Bar(xy[i][0], xy[i][1], 0.5, 0.153);
}

// Steel pipe pile (kind 9): D, wall t, Fy and Es in ksi (the steel-pile step values in psi).
inline void Steel_Pipe(double D, double t, double Fy = 36.0, double Es = 29000.0) {
  Fresh_Section_State();
  Set_Kind(9, 1, Section_Material::SteelSection);
  auto& w = Section_Work;
  w.SectionDepths[1] = D;
  w.PileDiameterWork = D;
  w.CasingThicknessWork = t;
  w.SteelYieldStressWork = Fy;
  w.SteelModulusWork = Es;
  w.CoreSteelArea = kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
  w.SteelShapeArea = w.CoreSteelArea;
  w.SteelShapeHalfDepth = D / 2;
  w.SteelShapeYieldStress = Fy * 1000.0;
  w.SteelShapeModulus = Es * 1000.0;
}

// Steel H pile, strong (kind 16) or weak (kind 17) axis bending.
inline void Steel_H(bool strong, double d, double b, double tf, double tw, double Fy = 50.0, double Es = 29000.0) {
  Fresh_Section_State();
  Set_Kind(strong ? 16 : 17, 1, Section_Material::SteelSection);
  auto& w = Section_Work;
  w.SectionDepths[1] = d;
  w.SectionWidths[1] = b;
  w.FlangeThicknessWork = tf;
  w.WebThicknessWork = tw;
  w.SteelYieldStressWork = w.CoreYieldStressWork = Fy;
  w.SteelModulusWork = w.CoreModulusWork = Es;
  w.SteelShapeArea = w.CoreSteelArea = 2 * b * tf + (d - 2 * tf) * tw;
  w.SteelShapeHalfDepth = strong ? d / 2 : b / 2;  // extreme fibre of the bending direction
  w.SteelShapeYieldStress = Fy * 1000.0;
  w.SteelShapeModulus = Es * 1000.0;
}

inline double Sum(const Slice_Array& a) {
  double s = 0.0;
  for (int i = 1; i <= i_Slice_Count; ++i) s += a[i];
  return s;
}

}  // namespace tavri_test
