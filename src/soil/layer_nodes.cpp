// Nodes (and p-y output points) assigned to soil layers.
//
// Every soil layer gets the first and last node that lie in it, for the p-y pass. A node exactly at a
// boundary between two layers belongs to the lower layer; nodes above the ground surface belong to no
// layer; the layer that holds the pile tip ends at the last node however deep it reaches. The tip node
// itself, on a boundary, stays with the layer above: the soil below the tip does not act on the pile.
// A printed p-y depth on a boundary always takes the lower layer, so that the curve printed at a depth
// does not depend on which other depths were asked for.
#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/soil.h"
#include "soil/soil.h"

namespace tavri {

namespace {

// The depths of points 1..n stand in XNodeVertical (nodes, or output points during the output pass).
// With b_Last_Point_To_Lower the last point, on a boundary, goes to the layer below it as every other
// point does.
void Assign_Points_To_Layers(int32_t n, bool b_Last_Point_To_Lower) {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const Node_Real_Array& z = Node_Arrays.XNodeVertical;
  l.i_TopNodeInLayer.Fill(0);
  l.i_BottomNodeInLayer.Fill(0);
  if (n < 1 || n > Node_Array_Capacity) return;
  const int32_t num_layers = l.i_Number_of_Layers < Soil_Layer_Slots ? l.i_Number_of_Layers : Soil_Layer_Slots;

  // Depths within the rounding of node positions of a layer boundary lie on it.
  const double tol = fn_Position_Tolerance();
  int32_t last = 0;
  for (int32_t a = 1; a <= num_layers; ++a) {
    // A layer whose top lies below the last point holds none: the tip node is not handed to soil
    // that starts below it.
    int32_t t = 0;
    for (int32_t i = 1; i <= n; ++i)
      if (z[i] >= l.XLayerTop[a] - tol) {
        t = i;
        break;
      }
    if (t > 0 && z[t] <= l.XLayerBottom[a] + tol) {
      l.i_TopNodeInLayer[a] = t;
      last = a;
      // This layer holds the last point, unless that point lies on its bottom and a layer follows that
      // is to take it.
      const bool to_next = b_Last_Point_To_Lower && fn_Same_Position(l.XLayerBottom[a], z[n]) && a < num_layers &&
                           l.XLayerTop[a + 1] <= z[n] + tol;
      if (l.XLayerBottom[a] + tol >= z[n] && !to_next) break;
    }
  }
  if (last == 0) return;
  l.i_BottomNodeInLayer[last] = n;

  // Every other layer with points ends just above the first point of the next layer that holds any
  // (the last layer holds one, so there always is such a layer).
  for (int32_t a = 1; a < last; ++a) {
    if (l.i_TopNodeInLayer[a] == 0) continue;
    int32_t next_top = 0;
    for (int32_t k = a + 1; k <= last && next_top == 0; ++k) next_top = l.i_TopNodeInLayer[k];
    l.i_BottomNodeInLayer[a] = next_top - 1;
  }
}

}  // namespace

// First and last node of every soil layer for the current mesh.
// Reads: Soil_Layer_Table (i_Number_of_Layers, XLayerTop, XLayerBottom), Node_Arrays.XNodeVertical.
// Writes: Soil_Layer_Table (i_TopNodeInLayer, i_BottomNodeInLayer; 0 = the layer holds no node).
void Assign_Nodes_To_Layers(int32_t Num_Nodes_To_Assign) {
  Assign_Points_To_Layers(Num_Nodes_To_Assign, false);
}

// The same for the points at which p-y curves are printed (their depths stand in XNodeVertical), with
// a point on a boundary in the lower layer also when it is the deepest point.
void Assign_PY_Output_Depths_To_Layers(int32_t Num_Points_To_Assign) {
  Assign_Points_To_Layers(Num_Points_To_Assign, true);
}

}  // namespace tavri
