// A pile and output points for the tests of the p-y criterion routines: a 24-in pile 300 in long with
// nodes every 30 in, the deflections of a pass, and the printed curve of one output depth.
#pragma once

#include <cstdint>
#include <string>

#include "engine/output.h"
#include "engine/state/input_curves.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil_py.h"
#include "report/report.h"
#include "soil/soil.h"
#include "../soil_test_profile.h"
#include "test_support.h"

namespace tavri_test {

inline void Lay_Out_Test_Pile(double width = 24.0) {
  using namespace tavri;
  Pile_Mesh.NumNodes = 11;
  Pile_Mesh.IncrementLength = 30.0;
  for (int32_t i = 1; i <= 11; ++i) Node_Arrays.XNode[i] = Node_Arrays.XNodeVertical[i] = (i - 1) * 30.0;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = 300.0;
  Pile_Station_Table.StationWidth[1] = Pile_Station_Table.StationWidth[2] = width;
  Assign_Nodes_To_Layers(11);
}

inline void Set_Deflections(double y) {
  for (int32_t i = 1; i <= 12; ++i) tavri::Node_Arrays.YNode[i] = y;
}

struct Printed_Curve {
  std::string report, plot;
};

// Prints the curve of layer `layer` at one output depth (depth below the pile head, inches) with
// the criterion routine `compute`.
template <typename F>
Printed_Curve Print_Curve_At(F compute, int32_t layer, double depth, int32_t directions = 1) {
  using namespace tavri;
  PY_Output_Depth_Table.PYOutputMode = 1;
  PY_Output_Depth_Table.NumPYOutputDepths = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = depth;
  PY_Output_Depth_Table.XPYOutputDepth[1] = depth;
  Node_Arrays.XNode[1] = Node_Arrays.XNodeVertical[1] = depth;
  Current_Layer_Nodes.i_TopNodeCurLayer = Current_Layer_Nodes.i_BottomNodeCurLayer = 1;
  PY_Dispatch_State.i_Num_PY_Directions = directions;
  Printed_Curve out;
  out.report = Capture_Report([&] { out.plot = Capture_Sink(Plot_Output_File, '.', [&] { compute(layer); }); });
  PY_Output_Depth_Table.PYOutputMode = 0;
  return out;
}

// One row of a printed p-y table.
inline std::string PY_Row(double y, double p) {
  return "  " + tavri::fn_Format_PY_Cell(y) + "      " + tavri::fn_Format_PY_Cell(p) + "\n";
}

// The number of rows of printed p-y tables in a report.
inline int Count_PY_Rows(const std::string& report) {
  int rows = 0;
  for (const std::string& l : Lines_Of(report))
    if (l.size() == 32 && l[0] == ' ' && l[1] == ' ' && l.find("---") == std::string::npos &&
        l.find("y,") == std::string::npos)
      ++rows;
  return rows;
}

// A report value line: the label padded to 55 characters, "= " in columns 56-57, then the value.
inline std::string PY_Value_Line(std::string label, const std::string& value) {
  label.resize(55, ' ');
  return label + "= " + value + "\n";
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace tavri_test
