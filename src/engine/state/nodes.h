// The pile's node arrays, the mesh, the pile-head and tip conditions of the current load case, the
// iteration measures of the finite-difference solution, the per-node results of the last node
// processed, the plastic-hinge bookkeeping, the cross-section properties at a position and the node
// range of every pile section.
//
// Node 1 is the pile head and node NumNodes (at most 501) the tip. The real arrays have room for 508
// entries: the solution writes the phantom node below the tip (NumNodes + 1) and several resets clear
// entries 1..505.
#pragma once

#include <cstdint>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int32_t Max_Pile_Nodes = 501;     // 500 increments
inline constexpr int32_t Node_Array_Capacity = 508;
inline constexpr int32_t Node_Flag_Capacity = 512;  // int32 and logical per-node arrays
inline constexpr int32_t Node_Reset_Last = 505;     // last entry cleared by the per-case resets
inline constexpr int32_t Max_Pile_Sections = 20;

using Node_Real_Array = Fixed_Table<double, 1, Node_Array_Capacity>;

// Slope, shear force and combined stress of a node as Compute_Node_Moment_Shear made them (the
// moment is MomentNode).
struct Node_Slope_Shear_Stress {
  double Slope = 0.0, Shear = 0.0, Stress = 0.0;
};

struct Node_Arrays_Type : No_Copy {
  Node_Real_Array XNode;             // distance from the pile head along the pile axis
  Node_Real_Array XNodeVertical;     // vertical depth below the pile head (XNode * cos(batter))
  Node_Real_Array YNode;             // lateral deflection; entry NumNodes + 1 is the phantom node below the tip
  Node_Real_Array EsNode;            // secant soil modulus p/y (force/length/length)
  Node_Real_Array EINode;            // bending stiffness used by the solution
  Node_Real_Array EIInitialNode;     // starting (table) bending stiffness of the node
  Node_Real_Array EIPrevNode;        // EINode of the previous iteration
  Node_Real_Array LatLoadNode;       // total lateral load per unit length in the equations
  Node_Real_Array DistLoadNode;      // distributed lateral load per unit length of the case
  Node_Real_Array MomentNode;        // bending moment (kip-in in US customary units after the EI update)
  Node_Real_Array AxialForceNode;    // axial force, compression positive
  Node_Real_Array MnNode;            // nominal moment capacity of elastic-plastic sections
  Node_Real_Array VnNode;            // nominal shear capacity of elastic-plastic sections
  Node_Real_Array SoilMovementNode;  // free-field soil movement at the node
  Node_Real_Array SideResCouple1;    // side-resistance couple magnitudes
  Node_Real_Array SideResLoad1;      // signed side-resistance couple loads of the last pass
  Node_Real_Array SoilReactionNode;  // soil reaction per unit length (results writer)
  Fixed_Table<int32_t, 1, Node_Flag_Capacity> i_SectionAtNode;  // pile section of the node
  Fixed_Table<bool, 1, Node_Flag_Capacity> b_HingeAtNode;       // plastic hinge at the node
  // Results of nodes 1..i_NumNodesKept of the current solution, kept by the test of a settled
  // solution as it walks the nodes, so that the results walk of the case takes them instead of
  // computing them again. A new finite-difference pass sets the count to 0. A table built lazily:
  // its elements take pages only in a run that settles a case.
  Fixed_Table<Node_Slope_Shear_Stress, 1, Max_Pile_Nodes> KeptNodeResults;
  int32_t i_NumNodesKept = 0;
};
TAVRI_SHARED_TABLE(Node_Arrays_Type, Node_Arrays);

struct Pile_Mesh_Type : No_Copy {
  int32_t NumNodes = 0;          // NumberPileIncrements + 1
  double IncrementLength = 0.0;  // node spacing h
};
TAVRI_SHARED_TABLE(Pile_Mesh_Type, Pile_Mesh);

// Head-condition kinds of a load case.
inline constexpr int32_t i_Head_Shear_Moment = 1;
inline constexpr int32_t i_Head_Shear_Slope = 2;
inline constexpr int32_t i_Head_Shear_Rot_Stiffness = 3;
inline constexpr int32_t i_Head_Deflection_Moment = 4;
inline constexpr int32_t i_Head_Deflection_Slope = 5;

// Pile-head condition of the current case and the tip forces of the last pass. Fields not used by
// the case's kind keep their earlier values; after a solution HeadShear and HeadMoment also receive
// the computed head values of the kinds that prescribe something else.
struct Pile_End_Conditions_Type : No_Copy {
  int32_t i_HeadLoadType = 0;     // 1..5
  double AxialLoad = 0.0;         // axial load at the head, compression positive (pounds or kN)
  double HeadShear = 0.0;
  double HeadMoment = 0.0;
  double HeadSlope = 0.0;         // radians
  double HeadRotStiffness = 0.0;  // moment per radian of head rotation
  double HeadY = 0.0;
  double TipShear = 0.0;          // from the tip shear curve at the tip deflection of the previous pass
  double TipMoment = 0.0;         // from the tip moment curve at the tip rotation of the previous pass
};
TAVRI_SHARED_TABLE(Pile_End_Conditions_Type, Pile_End_Conditions);

// Convergence measures of the last finite-difference pass and the phantom deflections above the head.
struct Iteration_State_Type : No_Copy {
  double YAboveHead1 = 0.0;  // y_0, one spacing above the head
  double YAboveHead2 = 0.0;  // y_-1, two spacings above the head
  double dYmax = 0.0;        // largest absolute change of nodal deflection in the last pass
  int32_t i_dYmaxNode = 0;
  double dYmaxPrev = 0.0;
  double DeltadYmax = 0.0;   // |dYmax - dYmaxPrev|
  double dYmaxMin = 0.0;     // smallest dYmax of the case (kept by the iteration)
};
TAVRI_SHARED_TABLE(Iteration_State_Type, Iteration_State);

// Results of the node last processed by Compute_Node_Moment_Shear, and the case maxima.
struct Node_Result_Scalars_Type : No_Copy {
  double MomentCur = 0.0;
  double ShearCur = 0.0;
  double StressCur = 0.0;
  double StressMax = 0.0;
  double SlopeCur = 0.0;
  double ComputedHeadSlope = 0.0;
  double MomentMax = 0.0;
  double XMomentMax = 0.0;
  double ShearMax = 0.0;
  double XShearMax = 0.0;
  double SoilReactionCur = 0.0;
};
TAVRI_SHARED_TABLE(Node_Result_Scalars_Type, Node_Result_Scalars);

// Plastic-hinge zones found by the last EI update.
struct Hinge_State_Type : No_Copy {
  bool b_FirstHingeFound = false;
  int32_t i_FirstHingeLastNode = 0;
  bool b_SecondHingeFound = false;
};
TAVRI_SHARED_TABLE(Hinge_State_Type, Hinge_State);

// Cross-section properties at the position of the last Compute_Pile_Props_at_Depth_X call.
struct Pile_Props_At_X_Type : No_Copy {
  double CurPileWidth = 0.0;
  double CurPileI = 0.0;
  double CurPileArea = 0.0;
  double CurPileEI = 0.0;
  double CurPileWidth2 = 0.0;  // second dimension; the pole diameter of an embedded pole
};
TAVRI_SHARED_TABLE(Pile_Props_At_X_Type, Pile_Props_At_X);

// First and last node of every pile section.
struct Section_Node_Range_Type : No_Copy {
  Fixed_Table<int32_t, 1, 24> i_TopNodeInSection;
  Fixed_Table<int32_t, 1, 24> i_BottomNodeInSection;
};
TAVRI_SHARED_TABLE(Section_Node_Range_Type, Section_Node_Range);

}  // namespace tavri
