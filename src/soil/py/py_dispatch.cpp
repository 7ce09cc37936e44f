// The p-y pass over all soil layers: the criterion of every layer that holds nodes turns the nodes'
// current deflections into secant soil moduli.
//
// The pass runs top down. A rock-type layer marks every later layer with nodes as lying below rock,
// which switches the layering correction off in the sand and clay criteria of those layers.
#include <array>
#include <cmath>
#include <string_view>

#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/soil.h"

namespace tavri {

namespace {

using enum PY_Rock_Class;

constexpr std::array PY_Criteria = {
    PY_Criterion_Entry{"SoftClay", &Compute_PY_Soft_Clay, Soil},
    PY_Criterion_Entry{"SoftClyJ", &Compute_PY_Soft_Clay_J, Soil},
    PY_Criterion_Entry{"StfClyBW", &Compute_PY_Stiff_Clay_With_Water, Soil},
    PY_Criterion_Entry{"StfClyAW", &Compute_PY_Stiff_Clay_No_Water, Soil},
    PY_Criterion_Entry{"StfClyAK", &Compute_PY_Stiff_Clay_No_Water_With_k, Soil},
    PY_Criterion_Entry{"Sand", &Compute_PY_Reese_Sand, Soil},
    PY_Criterion_Entry{"API Sand", &Compute_PY_API_Sand, Soil},
    PY_Criterion_Entry{"Liq Sand", &Compute_PY_Liquefied_Sand, Soil},
    PY_Criterion_Entry{"HyLiqSnd", &Compute_PY_Hybrid_Liquefied_Sand, Soil},
    PY_Criterion_Entry{"Cem Silt", &Compute_PY_Cemented_Silt, Soil},
    PY_Criterion_Entry{"User p-y", &Compute_PY_User_Input, None},
    PY_Criterion_Entry{"WeakRock", &Compute_PY_Weak_Rock, Weak_Rock},
    PY_Criterion_Entry{"Vuggy LS", &Compute_PY_Vuggy_Limestone, Rock},
    PY_Criterion_Entry{"MassRock", &Compute_PY_Massive_Rock, Rock},
    PY_Criterion_Entry{"KS Loess", &Compute_PY_Loess, Soil},
    PY_Criterion_Entry{"Piedmont", &Compute_PY_Piedmont, Rock},
    PY_Criterion_Entry{"Elast SG", &Compute_PY_Elastic_Subgrade, Rock},
};

}  // namespace

std::string_view fn_PY_Criterion_Short_Name(int32_t i_Code) {
  if (i_Code < 1 || i_Code > Max_PY_Criterion_Code) return {};
  std::string_view s = fn_PY_Criterion_Name8(i_Code);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

const PY_Criterion_Entry* fn_PY_Criterion_Of_Code(int32_t i_Code) {
  const std::string_view name = fn_PY_Criterion_Short_Name(i_Code);
  if (name.empty()) return nullptr;
  for (const PY_Criterion_Entry& e : PY_Criteria)
    if (e.Short_Name == name) return &e;
  return nullptr;
}

// One p-y pass (analysis mode) over the layers that hold nodes, top down.
// Reads: Soil_Layer_Table (i_Number_of_Layers, i_SoilLayer_py_Type, node ranges), PY_Criterion_Names,
//   Pile_Mesh.NumNodes.
// Writes: PY_Dispatch_State, Current_Layer_Nodes, Soil_Layer_Table.b_BelowRockLayer (only ever set),
//   Node_Arrays.EsNode (through the criteria; non-numbers become 0 after the first iteration's pass).
// Raises: whatever the criteria raise; the pass ends at the first positive status (not after
//   user-input curves, which raise nothing).
void Compute_PY_All_Layers(int32_t Iteration_Number) {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  PY_Dispatch_State_Type& d = PY_Dispatch_State;
  d.i_Number_of_Rock_Layers = 0;
  const int32_t num_layers = l.i_Number_of_Layers < Soil_Layer_Slots ? l.i_Number_of_Layers : Soil_Layer_Slots;
  for (int32_t a = 1; a <= num_layers; ++a) {
    if (l.i_TopNodeInLayer[a] == 0) continue;
    Current_Layer_Nodes.i_TopNodeCurLayer = l.i_TopNodeInLayer[a];
    Current_Layer_Nodes.i_BottomNodeCurLayer = l.i_BottomNodeInLayer[a];
    d.i_PY_Direction = 0;
    d.i_Num_PY_Directions = 1;
    const PY_Criterion_Entry* e = fn_PY_Criterion_Of_Code(l.i_SoilLayer_py_Type[a]);
    if (!e) continue;  // "Frz Soil" and "Undefined": no update, no status test, no flag
    int32_t layer = a;
    e->Compute(layer);
    if (e->Rock_Class == None) continue;
    if (fn_Run_Stopped()) return;
    switch (e->Rock_Class) {
      case Soil:
        if (d.i_Number_of_Rock_Layers > 0) l.b_BelowRockLayer[a] = true;
        break;
      case Weak_Rock:
        ++d.i_Number_of_Rock_Layers;
        l.b_BelowRockLayer[a] = true;
        break;
      case Rock:
        if (d.i_Number_of_Rock_Layers > 0) l.b_BelowRockLayer[a] = true;
        ++d.i_Number_of_Rock_Layers;
        break;
      case None: break;
    }
  }
  if (Iteration_Number == 1) {
    const int32_t n = Pile_Mesh.NumNodes < Node_Array_Capacity ? Pile_Mesh.NumNodes : Node_Array_Capacity;
    for (int32_t i = 1; i <= n; ++i)
      if (std::isnan(Node_Arrays.EsNode[i])) Node_Arrays.EsNode[i] = 0.0;
  }
}

}  // namespace tavri
