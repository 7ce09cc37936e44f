// Soil layering: the layer table, the layer-end property profile and the user-input p-y curves.
//
// Layers are numbered from the top down. Every layer that names a criterion owns two rows of the
// property profile: row 2a-1 holds its values at the layer top, row 2a at the layer bottom, so that
// each property is piecewise linear over depth and an interface between layers shows as two rows of
// equal depth. Depths are below the pile head, in the input's units until the one-time conversion
// (feet become inches), metres in SI.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Max_Soil_Layers = 40;         // layers an input may give
inline constexpr int32_t Soil_Layer_Slots = 80;        // room in the per-layer arrays
inline constexpr int32_t Max_Profile_Rows = 80;        // two rows per layer
inline constexpr int32_t Max_User_PY_Points = 50;      // points of one user-input p-y curve
inline constexpr double No_Equivalent_Depth = -10000.0;  // XLayerTopEquiv of a layer not yet corrected

// Criterion codes of a soil layer (index into PY_Criterion_Names).
enum class PY_Criterion_Code : int32_t {
  SoftClay = 1, SoftClyJ = 2, StfClyBW = 3, StfClyAW = 4, StfClyAK = 5, Sand = 6, APISand = 7,
  LiqSand = 8, HyLiqSnd = 9, WeakRock = 10, VuggyLS = 11, Piedmont = 12, MassRock = 13, KSLoess = 14,
  CemSilt = 15, ElastSG = 16, UserPY = 17, FrzSoil = 18, Undefined19 = 19, Undefined20 = 20
};
inline constexpr int32_t Max_PY_Criterion_Code = 20;

struct Soil_Layer_Table_Type : No_Copy {
  int32_t i_Number_of_Layers = 0;
  Fixed_Table<double, 1, Soil_Layer_Slots> XLayerTop;      // depth of the layer top below the pile head
  Fixed_Table<double, 1, Soil_Layer_Slots> XLayerBottom;   // depth of the layer bottom below the pile head
  Fixed_Table<int32_t, 1, Soil_Layer_Slots> i_SoilLayer_py_Type;  // PY_Criterion_Code of the layer
  Fixed_Table<double, 1, Soil_Layer_Slots> kLayerTop;      // subgrade modulus k (or weak-rock Eir) at the top
  Fixed_Table<double, 1, Soil_Layer_Slots> kLayerBottom;   // ... at the bottom
  Fixed_Table<int32_t, 1, Soil_Layer_Slots> i_TopNodeInLayer;     // first node in the layer, 0 = none
  Fixed_Table<int32_t, 1, Soil_Layer_Slots> i_BottomNodeInLayer;  // last node in the layer
  Fixed_Table<double, 1, Soil_Layer_Slots> XLayerTopEquiv;  // layer top depth used by the p-y criteria
  Fixed_Table<double, 1, Soil_Layer_Slots> F0Integral;      // layering-correction integrals
  Fixed_Table<double, 1, Soil_Layer_Slots> F1Integral;
  Fixed_Table<bool, 1, Soil_Layer_Slots> b_BelowRockLayer;  // a rock-type layer lies above
  Fixed_Table<bool, 1, Max_Soil_Layers> b_SameTypeAsLayerAbove;  // layering report: same criterion as above
  Fixed_Table<bool, 1, Max_Soil_Layers> b_RockOrBelowRock;       // rock layer or below one: no correction

  // Layer 1's top lies at the ground surface; every deeper layer starts without an equivalent depth.
  constexpr Soil_Layer_Table_Type() {
    XLayerTopEquiv.Fill(No_Equivalent_Depth);
    XLayerTopEquiv[1] = 0.0;
  }
};
TAVRI_SHARED_TABLE(Soil_Layer_Table_Type, Soil_Layer_Table);

struct Soil_Property_Profile_Type : No_Copy {
  int32_t NumProfilePoints = 0;
  Fixed_Table<double, 1, Max_Profile_Rows> XProfile;        // depth of the row below the pile head
  int32_t NumUnitWeightPoints = 0;
  Fixed_Table<double, 1, Max_Profile_Rows> XUnitWeightProfile;
  Fixed_Table<double, 1, Max_Profile_Rows> EffUnitWeight;   // effective unit weight
  Fixed_Table<double, 1, Max_Profile_Rows> Cohesion;        // undrained c; qu of weak rock and vuggy limestone
  Fixed_Table<double, 1, Max_Profile_Rows> FrictionAngle;   // degrees
  Fixed_Table<double, 1, Max_Profile_Rows> Epsilon50;
  Fixed_Table<double, 1, Max_Profile_Rows> JFactor;
  Fixed_Table<double, 1, Max_Profile_Rows> RQD;             // percent
  Fixed_Table<double, 1, Max_Profile_Rows> krm;
  Fixed_Table<double, 1, Max_Profile_Rows> SPTBlowcount;
  Fixed_Table<double, 1, Max_Profile_Rows> ResidualStrength;
  Fixed_Table<double, 1, Max_Profile_Rows> ConeTipResistance;
  Fixed_Table<double, 1, Max_Profile_Rows> DilatometerModulus;
  Fixed_Table<double, 1, Max_Profile_Rows> PressuremeterModulus;
  Fixed_Table<double, 1, Max_Profile_Rows> ElasticSubgradeModulus;
  Fixed_Table<double, 1, Max_Profile_Rows> HBqu;            // uniaxial compressive strength of massive rock
  Fixed_Table<double, 1, Max_Profile_Rows> HBmi;            // Hoek-Brown constant mi
  Fixed_Table<double, 1, Max_Profile_Rows> GSI;
  Fixed_Table<double, 1, Max_Profile_Rows> PoissonRatio;
  Fixed_Table<double, 1, Max_Profile_Rows> IntactRockModulus;
  Fixed_Table<double, 1, Max_Profile_Rows> RockMassModulus;
  Fixed_Table<int32_t, 1, Max_Profile_Rows> RockTypeCode;
  Fixed_Table<int32_t, 1, Max_Profile_Rows> FieldTestCode;  // 1 SPT, 2 CPT, 3 DMT, 4 PMT
};
TAVRI_SHARED_TABLE(Soil_Property_Profile_Type, Soil_Property_Profile);

// One curve per profile row of a "User p-y" layer.
struct User_PY_Curve_Table_Type : No_Copy {
  Fixed_Table<double, 1, Max_Profile_Rows> UserPYCurveDepth;
  Fixed_Table<int32_t, 1, Max_Profile_Rows> NumUserPYPoints;
  Fixed_Table2<double, 1, Max_Profile_Rows, 1, Max_User_PY_Points> UserPYy;  // (row, point)
  Fixed_Table2<double, 1, Max_Profile_Rows, 1, Max_User_PY_Points> UserPYp;
};
TAVRI_SHARED_TABLE(User_PY_Curve_Table_Type, User_PY_Curve_Table);

// Set by every call of fn_c and fn_HB_qu_at_Depth_X: true when the depth lies within 1e-6 of a
// layer interface, where the strength returned blends the two layers.
struct Soil_Strength_State_Type : No_Copy {
  bool b_AtNode = false;
};
TAVRI_SHARED_TABLE(Soil_Strength_State_Type, Soil_Strength_State);

}  // namespace tavri
