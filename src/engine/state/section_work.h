// Working copy of the pile section being analysed, its slice grid and material state, and the
// moment-curvature curves of its axial thrusts.
//
// The section driver fills Section_Work from the section's input record at the start of every section;
// the set-up, slicing, material, force and moment routines add their scratch to it. Sign convention of
// the whole section analysis: compression positive, tension negative (strains, stresses, forces).
// Working units: lengths in or m, areas in^2 or m^2, stresses ksi or kPa, forces kips or kN, moments
// in-kips or kN-m. Fields that a section kind does not use keep what an earlier section left in them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/state/codes.h"
#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t i_Slice_Count = 100;        // horizontal slices of every cross-section
inline constexpr int32_t i_Max_Polygon_Vertices = 300;
inline constexpr int32_t i_Max_Section_Bars = 300;   // bars or strands
inline constexpr int32_t i_MC_Max_Thrusts = 100;
inline constexpr int32_t i_MC_Max_Points = 150;

// Polygon: x of vertex k at element k, y at element 300 + k.
using Section_Polygon = Fixed_Table<double, 1, 2 * i_Max_Polygon_Vertices>;
using Slice_Array = Fixed_Table<double, 1, i_Slice_Count>;
using Bar_Array = Fixed_Table<double, 1, i_Max_Section_Bars>;
using Station_Array = Fixed_Table<double, 1, 12>;

struct Section_Work_Type : No_Copy {
  // Titles and unit texts.
  Fixed_Table<Fixed_Text<256>, 1, 5> SectionTitleLines;
  Fixed_Text<8> UnitTextLength{"in"}, UnitTextStress{"ksi"}, UnitTextForce{"kips"}, UnitTextCurvature{"rad/in"},
      UnitTextArea{"sq. in."}, UnitTextInertia{"in^4"};

  // Outline and station dimensions.
  int32_t i_NumOuterVertices = 0, i_NumSectionStations = 0, i_NumInnerVertices = 0, i_NumShapeVertices = 0;
  Section_Polygon OuterOutline, InnerOutline, ShapeOutline;
  Section_Polygon RotatedOuterOutline, RotatedInnerOutline, RotatedShapeOutline;
  Station_Array SectionDepths, SectionWidths, SectionStationX, InnerDiameters, CoreFlangeWidths, CoreDepths;

  // Frame of the loading direction and the slice grid (slice 1 at the compression face).
  std::array<double, 4> RotationMatrix{1.0, 0.0, 0.0, 1.0};  // R11, R21, R12, R22
  double rd_Depth = 0.0, rd_Width = 0.0, SectionYMin = 0.0, SectionYMax = 0.0;
  double SliceThickness = 0.0;
  Fixed_Table<double, 0, i_Slice_Count> SliceY;  // slice i between SliceY(i) below and SliceY(i-1) above
  Slice_Array SliceMidDepth;                     // depth of the slice centre below the compression face
  bool b_SliceMidDepthsAscending = false;        // each slice centre at or below the one above it

  // Concrete.
  double MaxAggregateSizeWork = 0.0, ConcreteStrengthWork = 0.0, CoreConcreteStrength = 0.0;
  Concrete_Model_Code ConcreteModel = Concrete_Model_Code::DefaultConcrete;
  Concrete_Model_Code CoreConcreteModel = Concrete_Model_Code::NoConcrete;
  Section_Material SectionMaterial = Section_Material::ConcreteSection;
  bool b_FillCoreWithConcrete = false, b_ComputeElastoPlasticWork = false, b_AdjustSofteningWork = true;
  double ConcreteTensileStrength = 0.0;  // negative
  double ConcreteModulus = 0.0, ConcreteCrackingStrain = 0.0, ConcretePeakStrain = 0.0;
  double ConcretePeakStress = 0.0, ConcreteDropStress = 0.0, ConcreteDropStrainRange = 0.0;
  double RebarServiceStressLimit = 0.0;

  // Confined concrete and strain-hardening bars.
  double ConfinedStrength = 0.0, ConfinedStrainAtPeak = 0.0, ConfinedUltimateStrain = 0.0, ManderExponent = 0.0;
  double RebarUltimateStrainWork = 0.0, RebarStressRatioWork = 0.0, RebarHardeningStrainWork = 0.0;
  bool b_StrainHardeningWork = false;

  // Prestress.
  double ConcretePrestrain = 0.0, StrandPrestrain = 0.0, PrestressSteelArea = 0.0;
  double InitialPrestressForceWork = 0.0, PrestressLossWork = 0.0;
  int32_t i_FirstStrandSizeWork = 0;  // size index of the first strand (deformed bars, CFCC)

  // Reinforcement.
  Bar_Array BarXWork, BarYWork, BarDiametersWork, BarAreasWork;
  Bar_Array RotatedBarX, RotatedBarY;
  double BarAreaWork = 0.0, CoverThicknessWork = 0.0, RebarModulusWork = 0.0, RebarYieldStressWork = 0.0;
  int32_t NumBars = 0, BarsPerBundleWork = 0, NumBundlesWork = 0;
  bool b_CircularRebarLayoutWork = false, b_RectangularRebarLayoutWork = false, b_PipeCoreWork = false,
       b_CageOffset = false;
  double RebarTotalArea = 0.0;

  // Steel parts.
  double SteelModulusWork = 0.0, SteelYieldStressWork = 0.0, CasingThicknessWork = 0.0;
  double CasingArea = 0.0, CasingMomentOfInertia = 0.0, CoreSteelArea = 0.0;
  double CoreModulusWork = 0.0, CoreYieldStressWork = 0.0;
  double CoreWallThicknessWork = 0.0, WebThicknessWork = 0.0, FlangeThicknessWork = 0.0;
  double CoreSectionArea = 0.0, CoreSectionInertia = 0.0;

  // Thrusts and capacities (kips or kN; tension negative).
  Fixed_Table<double, 1, i_MC_Max_Thrusts> SectionThrustValues;
  int32_t i_NumSectionThrusts = 0;
  Fixed_Table<double, 1, 36> LoadingAngles;
  double NomAxialCompForce = 0.0, NomAxialTensForce = 0.0, CrackingAxialForce = 0.0;

  int32_t i_InputSectionType = -1;  // SectionType of the input record
  double PileDiameterWork = 0.0;  // PileDiameter of the record: sets the first curvature step

  // Constants and steel-pile values (record units) for the curvature step of steel piles.
  double Pi = 3.141592653589793;
  double SteelShapeArea = 0.0, SteelShapeHalfDepth = 0.0, SteelShapeModulus = 0.0, SteelShapeYieldStress = 0.0;

  // User moment-EI curve scratch, elements 0..151.
  Fixed_Table<double, 0, 151> UserCurveMoment, UserCurveCurvature, UserCurveEI;

  // Slice areas per material region.
  Slice_Array ConcreteSliceArea, CoverSliceArea, ConfinedSliceArea, RebarSliceArea, CasingSliceArea, CoreSliceArea,
      InnerConcreteSliceArea, HPSliceArea;
  double ConcreteSliceTotal = 0.0, RebarSliceTotal = 0.0, ConfinedSliceTotal = 0.0, CoverSliceTotal = 0.0;
  int32_t HPileFirstSlice = 0, HPileLastSlice = 0, CoreFirstSlice = 0, CoreLastSlice = 0;

  // Strain state of the last force evaluation.
  double NeutralAxisDepth = 0.0;
  Slice_Array SliceStrain;
  Slice_Array ConcreteSliceStress, CoverSliceStress, ConfinedSliceStress, InnerConcreteSliceStress, RebarSliceStress,
      CasingSliceStress, SteelSliceStress;
  Slice_Array ConcreteSliceForce, RebarSliceForce, CasingSliceForce, SteelSliceForce, InnerConcreteSliceForce,
      CoverSliceForce, ConfinedSliceForce;
  double ConcreteForce = 0.0, RebarForce = 0.0, CasingForce = 0.0, CoreForce = 0.0, HPileForce = 0.0,
         InnerConcreteForce = 0.0, ConfinedCoreForce = 0.0, CoverConcreteForce = 0.0;
  double TotalAxialForce = 0.0;
  double AbsSliceForceSum = 0.0;  // sum of |slice force| of the components counted: scale of the force balance

  // Flags of the last evaluation and of the current curve.
  bool b_SectionCracked = false, b_CrackedNow = false, b_SteelOverServiceStress = false, b_SteelYielded = false,
       b_SteelYieldedAux = false, b_StopCurve = false;
  int32_t i_CurrentThrust = 1, i_CurrentPoint = 1;
};
TAVRI_SHARED_TABLE(Section_Work_Type, Section_Work);

using MC_Point_Table = Fixed_Table2<double, 1, i_MC_Max_Thrusts, 1, i_MC_Max_Points>;
using MC_Thrust_Real = Fixed_Table<double, 1, i_MC_Max_Thrusts>;
using MC_Thrust_Int = Fixed_Table<int32_t, 1, i_MC_Max_Thrusts>;

// The curves of the current section, per thrust k and point p.
struct Moment_Curvature_Work_Type : No_Copy {
  MC_Point_Table WorkCurvature, McMoment, McEI, McNeutralAxis, McMaxCompStrain, TensionFibreStrain;
  MC_Point_Table McMaxConcStress, McMaxSteelStress, McMaxCasingStress, McMaxCoreStress, McMaxConfStress,
      McMaxCoverStress, McBarTensStrain;
  Fixed_Table2<std::array<char, 3>, 1, i_MC_Max_Thrusts, 1, i_MC_Max_Points> McRunMessage;

  MC_Thrust_Int i_McNumPoints, i_FirstYieldPoint, i_FirstCrackPoint;
  MC_Thrust_Real McNominalMoment, McStrainAtNominal, McCrackingMoment, McCrackedInertia;
  Fixed_Table2<double, 1, i_MC_Max_Thrusts, 1, 4> EPCurvature, EPMoment, EPEI;
  Fixed_Table<bool, 1, i_MC_Max_Thrusts> b_EPCurveBuilt;  // the thrust has a valid elastoplastic curve
  MC_Thrust_Real McEarlyEndCurvature;  // curvature at which no neutral axis was found; 0 when the curve ended normally

  // Component moments of the last point.
  double ConcreteMoment = 0.0, CoreConcreteMoment = 0.0, RebarMoment = 0.0, CoreMoment = 0.0, HPileMoment = 0.0,
         CasingMoment = 0.0;

  // Layout of the moment-curvature table being written, set by the heading of each table before its
  // rows. Zero until then, like every other member: a table of zero bytes is left to the loader as
  // untouched zero pages, while a single default of another value would place all 1.6 MB of the curves
  // among the initialised data of the library, in file-backed pages that a read maps by the dozen.
  Fixed_Table<int32_t, 1, 14> MC_Column_Codes;
  int32_t i_MCColumnWidth = 0, i_MCColumnGap = 0;
};
TAVRI_SHARED_TABLE(Moment_Curvature_Work_Type, Moment_Curvature_Work);

}  // namespace tavri
