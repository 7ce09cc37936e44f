// A small soil profile for the soil-model tests, written straight into the shared tables in internal
// units (US customary: inches, pci, psi).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/output.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/shared_table.h"
#include "engine/state/soil.h"
#include "report/report.h"

namespace tavri_test {

// A pile 300 in long with nodes every 30 in (11 nodes) and the constant width `width`, soil from the
// pile head down.
inline void Lay_Out_Test_Pile_Nodes(double width = 24.0) {
  using namespace tavri;
  Pile_Mesh.NumNodes = 11;
  Pile_Mesh.IncrementLength = 30.0;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * 30.0;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = 300.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = width;
}

struct Test_Layer {
  int32_t code;
  double top, bottom;
};

// Rebuilds every shared table (unless `reset` is false: then the mesh is kept as it is) and lays out
// the given layers with their two profile rows each (depths only; the test fills the property
// columns it needs).
inline void Lay_Out_Layers(std::initializer_list<Test_Layer> layers, double pile_length, int32_t iunits = 1,
                           bool reset = true) {
  using namespace tavri;
  if (reset) {
    Reset_All_Shared_Tables();
    Pile_Mesh.IncrementLength = pile_length / 100.0;
  }
  Run_Options.IUNITS = iunits;
  Set_Unit_Labels(iunits);
  Pile_Geometry.PileLength = pile_length;
  int32_t a = 0;
  for (const Test_Layer& l : layers) {
    ++a;
    Soil_Layer_Table.i_SoilLayer_py_Type[a] = l.code;
    Soil_Layer_Table.XLayerTop[a] = l.top;
    Soil_Layer_Table.XLayerBottom[a] = l.bottom;
    Soil_Property_Profile.XProfile[2 * a - 1] = Soil_Property_Profile.XUnitWeightProfile[2 * a - 1] = l.top;
    Soil_Property_Profile.XProfile[2 * a] = Soil_Property_Profile.XUnitWeightProfile[2 * a] = l.bottom;
  }
  Soil_Layer_Table.i_Number_of_Layers = a;
  Soil_Property_Profile.NumProfilePoints = Soil_Property_Profile.NumUnitWeightPoints = 2 * a;
  Pile_Geometry.XGroundSurface = a > 0 ? Soil_Layer_Table.XLayerTop[1] : 0.0;
}

// One row of a printed p-y table: two blanks, the y cell, six blanks, the p cell.
inline std::string PY_Row(double y, double p) {
  return "  " + tavri::fn_Format_PY_Cell(y) + "      " + tavri::fn_Format_PY_Cell(p) + "\n";
}

// Fills a profile column with one value per row, rows 1, 2, ...
template <typename Column>
void Set_Column(Column& column, std::initializer_list<double> values) {
  long j = 0;
  for (double v : values) column[++j] = v;
}

// Three layers used by most value tests: soft clay 0-120 in, stiff clay 120-240 in, sand 240-360 in,
// pile tip at 300 in.
inline void Lay_Out_Three_Layer_Profile() {
  using namespace tavri;
  Lay_Out_Layers({{1, 0, 120}, {4, 120, 240}, {6, 240, 360}}, 300.0);
  Soil_Property_Profile_Type& s = Soil_Property_Profile;
  Set_Column(s.Cohesion, {5, 7, 10, 14, 0, 0});
  Set_Column(s.EffUnitWeight, {0.03, 0.04, 0.05, 0.06, 0.035, 0.045});
  Set_Column(s.Epsilon50, {0.02, 0.01, 0.005, 0.004, 0, 0});
  Set_Column(s.JFactor, {0.4, 0.6, 0.2, 0.2, 0, 0});
  Set_Column(s.FrictionAngle, {0, 0, 0, 0, 30, 36});
}

}  // namespace tavri_test
