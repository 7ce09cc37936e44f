// Pile sections as read from the input: the section records, the section count and the stations
// from which the pile properties along the pile are interpolated.
//
// Units of the records: the input file's own until the one-time US conversion (section lengths and
// station positions in feet, then inches); SI section dimensions are converted from millimetres to
// metres while they are read. Lengths in inches or metres, areas in in^2 or m^2, second moments in
// in^4 or m^4, plastic moduli in in^3 or m^3, stresses and moduli in psi or kPa, forces in pounds or
// kN, moments in in-lb or kN-m.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Max_Sections = 20;             // pile sections
inline constexpr int32_t Max_Section_Bars = 300;        // bars or strands of one section
inline constexpr int32_t Max_Section_Strands = 150;     // strand sizes of one section
inline constexpr int32_t Max_User_Thrusts = 100;        // user moment-EI curves of one section
inline constexpr int32_t Max_User_Points = 150;         // points of one user moment-EI curve
inline constexpr int32_t Max_Concrete_Curve_Points = 100;
inline constexpr int32_t Max_Pile_Stations = 40;        // two stations per section

// Input section type (SectionType of the record).
enum class Section_Type_Code : int32_t {
  RectangularConcretePile = 0,
  DrilledShaft = 1,
  DrilledShaftWithCasing = 2,
  DrilledShaftWithCasingAndCore = 3,
  SteelPipePile = 4,
  RoundPrestressedPile = 5,
  RoundPrestressedPileWithVoid = 6,
  SquarePrestressedPile = 7,
  SquarePrestressedPileWithVoid = 8,
  OctagonalPrestressedPile = 9,
  OctagonalPrestressedPileWithVoid = 10,
  ElasticPile = 11,
  ElasticPlasticPile = 12,
  UserNonlinearBendingPile = 13,
  Micropile = 14,
  SteelHStrongAxisPile = 15,
  SteelHWeakAxisPile = 16,
  AISCStrongAxisPile = 17,
  AISCWeakAxisPile = 18
};

// Cross-section shape of an elastic or elastic-plastic section (ElasticShape).
enum class Elastic_Shape_Code : int32_t {
  RectangularShape = 1,
  CircularShape = 2,
  CircularPipeShape = 3,
  StrongHPileShape = 4,
  WeakHPileShape = 5,
  EmbeddedPoleShape = 6,
  StrongAISCShape = 7,
  WeakAISCShape = 8,
  GeneralShape = 9
};

// Core or insert of a cased drilled shaft (CoreType).
enum class Core_Type_Code : int32_t {
  PipeCore = 0, HStrongAxisCore = 1, HWeakAxisCore = 2, AISCStrongAxisCore = 3, AISCWeakAxisCore = 4
};

// Prestressing steel grade (StrandType).
enum class Strand_Type_Code : int32_t {
  StrandPCI250 = 0,
  StrandPCI270 = 1,
  StrandPCI300 = 2,
  StrandSmooth145 = 3,
  StrandSmooth160 = 4,
  StrandDeformed150to160 = 5,
  StrandCFCC = 6
};

inline constexpr int32_t AISC_Pipe_Type_Code = 12;  // AISCTypeCode of a circular pipe shape

using Section_Text = Fixed_Text<256>;

struct Section_Record {
  double SectionLength = 0.0;          // along the pile, ft or m
  double SectionWidth = 0.0;           // rectangle width; flange width b of H/AISC piles and cores
  double SectionDepth = 0.0;           // rectangle depth in the loading direction; depth d of H/AISC
  double PileDiameter = 0.0;           // outside diameter or width of the section
  double CornerChamfer = 0.0;          // square prestressed piles
  double SectionTopDepth = 0.0;        // types 0 and 12
  double SectionBottomDepth = 0.0;     // types 0 and 12
  double SteelYieldStress = 0.0;       // casing, steel pipe, H or AISC steel
  double SteelModulus = 0.0;
  double CasingThickness = 0.0;        // casing, steel pipe or AISC pipe wall
  double CoreOuterDiameter = 0.0;
  double CoreWallThickness = 0.0;
  double VoidDiameter = 0.0;
  double CoreYieldStress = 0.0;
  double CoreModulus = 0.0;
  double RebarYieldStress = 0.0;
  double RebarModulus = 0.0;           // also the modulus of the strand steel
  double BarDiameter = 0.0;            // one bar of a circle or rectangular layout
  double BarArea = 0.0;
  double CoverThickness = 0.0;
  double TransverseBarArea = 0.0;
  double TransverseBarDiameter = 0.0;
  double TransverseBarYieldStress = 0.0;
  double RebarStressRatio = 0.0;       // strain-hardening values of the longitudinal bars
  double RebarHardeningStrain = 0.0;
  double RebarUltimateStrain = 0.0;
  double TransverseBarSpacing = 0.0;
  double StrandUltimateStrength = 0.0;
  double StrandDiameter = 0.0;         // one autopositioned strand
  double StrandArea = 0.0;
  double StrandCover = 0.0;
  Fixed_Table<double, 1, Max_Section_Bars> BarDiameters;  // bar or strand i
  Fixed_Table<double, 1, Max_Section_Bars> BarAreas;
  Fixed_Table<double, 1, Max_Section_Bars> BarX;          // from the section centre, across loading
  Fixed_Table<double, 1, Max_Section_Bars> BarY;          // from the section centre, in the loading direction
  double CageOffset = 0.0;             // added to every BarY
  double ConcreteStrength = 0.0;
  double InputTensileStrength = 0.0;
  double MaxAggregateSize = 0.0;
  Fixed_Table<double, 1, Max_Concrete_Curve_Points> UserConcreteStrain;
  Fixed_Table<double, 1, Max_Concrete_Curve_Points> UserConcreteStress;
  double InitialPrestressForce = 0.0;
  double PrestressLossFraction = 0.0;
  double ElasticDepthTop = 0.0;        // depth d, or wall thickness of pipe shapes
  double ElasticDepthBottom = 0.0;
  double FlangeThickness = 0.0;
  double WebThickness = 0.0;
  double ElasticModulus = 0.0;
  double ElasticWidthTop = 0.0;        // width, diameter or flange width
  double ElasticWidthBottom = 0.0;
  double SectionAreaTop = 0.0;
  double SectionAreaBottom = 0.0;
  double MomentOfInertiaTop = 0.0;
  double MomentOfInertiaBottom = 0.0;
  double CoreMomentOfInertia = 0.0;
  double CoreArea = 0.0;
  double CorePlasticModulus = 0.0;
  double PlasticModulus = 0.0;
  double PlasticMomentTop = 0.0;
  double PlasticMomentBottom = 0.0;
  double ShearCapacity = 0.0;
  double ShearCapacityBottom = 0.0;
  // Type-13 curves, indexed (point p, curve t).
  Fixed_Table2<double, 1, Max_User_Points, 1, Max_User_Thrusts> UserEI;
  Fixed_Table2<double, 1, Max_User_Points, 1, Max_User_Thrusts> UserMoment;
  Fixed_Table<double, 1, Max_User_Thrusts> UserThrust;
  Fixed_Table2<double, 1, Max_User_Points, 1, Max_User_Thrusts> UserCurvature;
  double NomAxialCompCapacity = 0.0;   // written by the section analysis (pounds or kN)
  double NomAxialTensCapacity = 0.0;
  int32_t SectionType = 0;             // Section_Type_Code
  int32_t ElasticShape = 0;            // Elastic_Shape_Code
  int32_t CoreType = 0;                // Core_Type_Code
  int32_t NumBars = 0;
  int32_t RebarExtraCode = 0;
  int32_t BarsPerBundle = 0;
  int32_t NumBarsX = 0;
  int32_t NumBarsY = 0;
  int32_t NumBundles = 0;
  Fixed_Table<int32_t, 1, Max_Section_Bars> ManualBarCodes;
  int32_t AISCTypeCode = 0;
  int32_t AISCSecondCode = 0;
  int32_t ConfinementType = 0;         // 1 spiral, other values hoops
  int32_t ConfinementSecondCode = 0;
  int32_t NumTransverseBars = 0;
  int32_t RectConfinementCount1 = 0;   // transverse legs along x of a confined rectangular layout
  int32_t RectConfinementCount2 = 0;   // transverse legs along y
  int32_t NumTransverseLegsX = 0;      // copies of the two counts under the names the section analysis uses
  int32_t NumTransverseLegsY = 0;
  int32_t NumStrands = 0;
  int32_t StrandType = 0;              // Strand_Type_Code
  int32_t StrandSizeIndex = 0;
  int32_t StrandPatternCode = 0;       // 0 circle, 1 and 2 square patterns
  Fixed_Table<int32_t, 1, Max_Section_Strands> StrandSizes;
  int32_t i_NumConcreteCurvePoints = 0;
  int32_t i_NumUserThrusts = 0;
  Fixed_Table<int32_t, 1, Max_User_Thrusts> i_NumUserPoints;
  bool b_AutopositionStrands = false;
  bool b_FillCoreWithConcrete = false;
  bool b_UserConcreteCurve = false;
  bool b_ShearCapacityGiven = false;
  bool b_UserMomentCurvature = false;
  bool b_UserNonlinearBending = false;
  bool b_UserMomentEI = false;
  bool b_RebarSameAsAbove = false;
  bool b_ConfinedSection = false;
  bool b_StrainHardening = false;
  bool b_RectangularRebarLayout = false;
  bool b_PipeCore = false;
  bool b_CircularRebarLayout = false;
  bool b_Tapered = false;
  bool b_UseDefaultTensileStrength = false;
  bool b_ComputeElastoPlastic = false;
  bool b_AdjustSoftening = false;
  bool b_ElasticPerfectlyPlastic = false;  // set by the input echo
  Section_Text AISCSectionName;            // second AISC text line
  Section_Text AISCSectionTypeText;        // first AISC text line
};

// Records 1..20 by section number; Section_Records[s] is the record of section s.
struct Section_Records_Type : No_Copy {
  Fixed_Table<Section_Record, 1, Max_Sections> Record;
  Section_Record& operator[](long s) { return Record[s]; }
  const Section_Record& operator[](long s) const { return Record[s]; }
};
TAVRI_SHARED_TABLE(Section_Records_Type, Section_Records);

// Control words of the section phase; the count is written by the SECTIONS reader.
struct Section_Control_Type : No_Copy {
  int32_t i_Number_of_Sections = 0;
  int32_t i_Number_of_Slices = 100;
  int32_t i_Max_Curvature_Points = 150;
  double rd_Number_of_Slices = 100.0;
  int32_t i_SectionUnitSystem = 1;   // unit system of the section phase
  int32_t ReinforcementKind = 0;     // Reinforcement_Kind
  int32_t PileSectionType = 0;       // Pile_Section_Type
  int32_t i_SectionShapeCode = 0;
  bool b_PrestressReportWritten = false;
  bool b_PlasticMomentSections = false;  // a section carries a plastic moment (read by the pushover report)
};
TAVRI_SHARED_TABLE(Section_Control_Type, Section_Control);

// The line of the first section length of zero in the SECTIONS block. A section of a pile needs a
// length, but a run of bending properties only analyses the cross-sections alone and may leave it at
// zero; which run the input asks for is known once every block is read (an OPTIONS block may follow
// the sections), so the length is refused then, on this line.
struct Zero_Section_Length_Type : No_Copy {
  int32_t i_Section = 0;   // the section, 0 when every length read is above zero
  int32_t LineNumber = 0;  // its length line in the input data file
  Section_Text Line;
};
TAVRI_SHARED_TABLE(Zero_Section_Length_Type, Zero_Section_Length);

// Two stations per section: station 2s-1 is the top and 2s the bottom of section s; positions
// increase down the pile.
struct Pile_Station_Table_Type : No_Copy {
  Fixed_Table<double, 1, Max_Pile_Stations> XStation;       // distance from the pile head along the axis
  Fixed_Table<double, 1, Max_Pile_Stations> StationWidth;   // width or diameter
  Fixed_Table<double, 1, Max_Pile_Stations> StationWidth2;  // pole diameter of an embedded pole
  Fixed_Table<double, 1, Max_Pile_Stations> StationI;       // second moment of area
  Fixed_Table<double, 1, Max_Pile_Stations> StationE;       // modulus of elasticity
  Fixed_Table<double, 1, Max_Pile_Stations> StationArea;    // cross-section area
  int32_t NumStations = 0;                                  // 2 x number of sections
};
TAVRI_SHARED_TABLE(Pile_Station_Table_Type, Pile_Station_Table);

}  // namespace tavri
