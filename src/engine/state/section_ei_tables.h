// Moment-curvature-EI curves of every pile section and axial thrust, with the nominal moment capacities.
//
// Written once per section in the section phase (nonlinear moment-curvature analysis, elastic and
// elastic-plastic sections, user moment-EI curves) and read at every iteration of every load case by
// the nonlinear EI update of the pile solver, by the LRFD section checks and by the buckling analysis.
// Index order everywhere: section s = 1..20, thrust k = 1..100 (position in Axial_Thrust_List, whose
// ThrustValues(k) is the thrust of the curve), curve point p = 1..150.
//
// Units: curvature rad/in or rad/m; moment in-kips or kN-m; EI kip-in^2 or kN-m^2; the nominal moment
// capacities in in-lbs (1000 x in-kips) or kN-m.
//
// About 14 MB: never copied (No_Copy) and rebuilt in place at the start of every call. Entries beyond
// i_NumCurvePoints(s, k) and thrusts beyond the list are stale and must not be read.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t i_Max_Sections = 20;          // pile sections
inline constexpr int32_t i_Max_Section_Thrusts = 100;  // axial thrusts per section
inline constexpr int32_t i_Max_Curve_Points = 150;     // points of one moment-curvature curve
inline constexpr int32_t i_Num_EP_Curve_Points = 4;    // points of the equivalent elastoplastic curve

using Section_Curve_Table = Fixed_Table3<double, 1, i_Max_Sections, 1, i_Max_Section_Thrusts, 1, i_Max_Curve_Points>;
using Section_EP_Curve_Table = Fixed_Table3<double, 1, i_Max_Sections, 1, i_Max_Section_Thrusts, 1, i_Num_EP_Curve_Points>;
using Section_Thrust_Real = Fixed_Table2<double, 1, i_Max_Sections, 1, i_Max_Section_Thrusts>;
using Section_Thrust_Int = Fixed_Table2<int32_t, 1, i_Max_Sections, 1, i_Max_Section_Thrusts>;

struct Section_EI_Tables_Type : No_Copy {
  // The curve the pile analysis uses (the computed curve, or its elastoplastic replacement).
  Section_Curve_Table CurvatureTable;  // curvature of point p
  Section_Curve_Table MomentTable;     // moment of point p; point 1 bounds the elastic range of the EI update
  Section_Curve_Table EITable;         // moment / curvature of point p
  Section_Thrust_Int i_NumCurvePoints;        // valid points of curve (s, k)
  Section_Thrust_Real NominalMomentCapacity;  // in-lbs or kN-m

  // Equivalent elastoplastic (bilinear) curve of four points.
  Section_EP_Curve_Table EPCurvatureTable;
  Section_EP_Curve_Table EPMomentTable;
  Section_EP_Curve_Table EPEITable;
  Section_Thrust_Int i_NumEPCurvePoints;  // 4 once built
  Section_Thrust_Int i_EPCurveUsed;       // 1 when the elastoplastic curve replaced the computed one
  Section_Thrust_Int i_EPHingePoint;      // point at and beyond which a node is a plastic hinge; 0 none

  // Curves and capacity at the bottom end of a tapered elastic or elastic-plastic section.
  Section_Curve_Table CurvatureTableBottom;
  Section_Curve_Table MomentTableBottom;
  Section_Curve_Table EITableBottom;
  Section_Thrust_Int i_NumCurvePointsBottom;
  Section_Thrust_Real NominalMomentCapacityBottom;
};
TAVRI_SHARED_TABLE(Section_EI_Tables_Type, Section_EI_Tables);

}  // namespace tavri
