// p-y curves printed at the depths the input asks for: a temporary node at each depth, the depths
// assigned to the soil layers, each layer's criterion run in output mode, then the analysis mesh
// restored.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/case_results.h"
#include "engine/state/input_curves.h"
#include "engine/state/job_texts.h"
#include "engine/state/nodes.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

// Directions printed by a criterion on sloping ground: the clay, sand and cemented-soil criteria
// build both, the others one, a name without a routine none.
int32_t fn_Directions_Of_Criterion(int32_t code) {
  const PY_Criterion_Entry* e = fn_PY_Criterion_Of_Code(code);
  if (!e) return 0;
  const std::string_view n = e->Short_Name;
  if (n == "SoftClay" || n == "SoftClyJ" || n == "StfClyBW" || n == "StfClyAW" || n == "StfClyAK" || n == "Sand" ||
      n == "API Sand" || n == "Cem Silt")
    return 2;
  return 1;
}

// The analysis mesh: nodes at equal spacing along the pile, the last exactly at the tip, with their
// layers and sections.
void Restore_Analysis_Mesh() {
  const Pile_Geometry_Type& g = Pile_Geometry;
  if (g.NumberPileIncrements < 1 || g.NumberPileIncrements + 1 > Max_Pile_Nodes) return;
  Pile_Mesh.NumNodes = g.NumberPileIncrements + 1;
  Pile_Mesh.IncrementLength = g.PileLength / g.NumberPileIncrements;
  Place_Nodes_Along_Pile();
  Set_Vertical_Node_Depths();
  Assign_Nodes_To_Layers(Pile_Mesh.NumNodes);
  Assign_Nodes_To_Sections(Pile_Mesh.NumNodes);
}

// Input Data Error 23: output depth k lies above the ground surface.
void Raise_Depth_Above_Ground(int32_t k) {
  const double depth = PY_Output_Depth_Table.Record[k].PYOutputDepth;
  const std::string unit(Unit_Labels.UnitLength.Trimmed());
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    const char dec = sink->decimal;
    Write_Message_Lines({"**** Input Data Error No. 23 (This error is non-fatal) ****", "",
                         "p-y curves cannot be generated at depth number " + fn_Int_Text(k),
                         "The specified depth for the generated p-y curve is " + fn_Shortest_Fixed(depth, 3, dec) +
                             " " + unit,
                         "This depth is above the ground surface for this soil profile.", "",
                         "The elevation of the ground surface is " +
                             fn_Shortest_Fixed(Pile_Geometry.XGroundSurface, 3, dec) + " " + unit +
                             " below the top of the pile.",
                         ""},
                        sink == &Output_Report_File ? Message_Destination::Report_Only
                                                    : Message_Destination::Messages_Only);
  }
  Plot_Real(depth);
  Plot_Integer(0);
  Plot_Label("Line 7:  p-y curve depth, no. p-y points");
  Run_Status.ErrorStatus = 123;
}

// Largest computed deflection at distance x along the pile, linear between the envelope values of the
// two nodes of the analysis mesh (spacing h) around it; 0 beyond the mesh.
double fn_Max_Deflection_At(double x, double h) {
  const int32_t n = std::min(Pile_Mesh.NumNodes, Max_Pile_Nodes);
  for (int32_t j = 0; j <= n - 2; ++j) {
    const double x1 = j * h, x2 = (j + 1) * h;
    if (x < x1 || x > x2) continue;
    const double y1 = Case_Nodal_Results.YAbsMaxNode[j + 1], y2 = Case_Nodal_Results.YAbsMaxNode[j + 2];
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  }
  return 0.0;
}

}  // namespace

// Prints the p-y curve of the soil layer at every requested depth (modes 0 and 2) or only places the
// output points (mode 1).
// Reads: PY_Output_Depth_Table, Pile_Geometry, Pile_Mesh, Soil_Layer_Table, PY_Criterion_Names,
//   Case_Nodal_Results.YAbsMaxNode (mode 2).
// Writes: XPYOutputDepth, PYOutputMaxDeflection (mode 2), PY_Dispatch_State, Current_Layer_Nodes, the
//   node arrays XNode / XNodeVertical as scratch, then the restored mesh (Pile_Mesh, node positions,
//   layer and section assignment); the report heading and the plot record "Line 6".
// Raises: Input Data Error 23 (status 123, mesh restored) for a depth above the ground surface; what
//   the criteria raise (the routine returns at once, the mesh not restored).
void Compute_PY_Output_Depths(int32_t i_Mode) {
  PY_Output_Depth_Table_Type& t = PY_Output_Depth_Table;
  PY_Dispatch_State_Type& d = PY_Dispatch_State;
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const Pile_Geometry_Type& g = Pile_Geometry;
  d.i_PY_Direction = 0;
  d.i_Num_PY_Directions = std::fabs(g.EffSlopeAngle) > 1e-14 ? 2 : 1;
  if (i_Mode != 1) {
    Sink_Write_Line(Runtime_Message_File, "");
    Sink_Write_Line(Runtime_Message_File, "Computing p-y curves for output at user-specified depths.");
    Write_Section_Heading("p-y Curves Reported for Specified Depths");
  }
  const int32_t K = std::clamp(t.NumPYOutputDepths, 0, PY_Output_Depth_Capacity);
  const double c = std::cos(g.BatterAngle);
  for (int32_t k = 1; k <= K; ++k) {
    const double depth = t.Record[k].PYOutputDepth;
    if (g.XGroundSurface > depth) {
      Raise_Depth_Above_Ground(k);
      Restore_Analysis_Mesh();
      return;
    }
    Node_Arrays.XNodeVertical[k] = depth;
    Node_Arrays.XNode[k] = depth / c;
    t.XPYOutputDepth[k] = depth;
  }
  if (i_Mode == 1) return;
  if (i_Mode == 2) {
    t.PYOutputMaxDeflection.Fill(0.0);
    if (g.NumberPileIncrements >= 1) {
      const double h = g.PileLength / g.NumberPileIncrements;
      for (int32_t k = 1; k <= K; ++k) t.PYOutputMaxDeflection[k] = fn_Max_Deflection_At(Node_Arrays.XNode[k], h);
      Pile_Mesh.IncrementLength = h;
    }
  }
  Assign_PY_Output_Depths_To_Layers(K);

  const int32_t num_layers = std::min(l.i_Number_of_Layers, Max_Soil_Layers);
  int32_t num_curves = K;
  if (d.i_Num_PY_Directions == 2) {
    num_curves = 0;
    for (int32_t a = 1; a <= num_layers; ++a) {
      if (l.i_TopNodeInLayer[a] == 0) continue;
      const int32_t points = l.i_BottomNodeInLayer[a] - l.i_TopNodeInLayer[a] + 1;
      num_curves += points * fn_Directions_Of_Criterion(l.i_SoilLayer_py_Type[a]);
    }
  }
  Plot_Integer(num_curves);
  Plot_Label("Line 6 : number of output p-y curves");

  for (int32_t a = 1; a <= num_layers; ++a) {
    d.i_Number_of_Rock_Layers = l.b_BelowRockLayer[a] ? 1 : 0;
    if (l.i_TopNodeInLayer[a] == 0) continue;
    Current_Layer_Nodes.i_TopNodeCurLayer = l.i_TopNodeInLayer[a];
    Current_Layer_Nodes.i_BottomNodeCurLayer = l.i_BottomNodeInLayer[a];
    const PY_Criterion_Entry* e = fn_PY_Criterion_Of_Code(l.i_SoilLayer_py_Type[a]);
    if (e) {
      int32_t layer = a;
      e->Compute(layer);
      if (fn_Run_Stopped()) return;
    }
    Write_Blank_Line();
    Write_Blank_Line();
  }
  Restore_Analysis_Mesh();
}

}  // namespace tavri
