// A pile and output points for the tests of the p-y criterion routines: a 24-in pile 300 in long with
// nodes every 30 in, the deflections of a pass, and the printed curve of one output depth.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
  Lay_Out_Test_Pile_Nodes(width);
  tavri::Assign_Nodes_To_Layers(11);
}

// One layer of criterion `code` from the head to 360 in (gamma' = 0.04 pci) on the test pile of width
// `width`; the test fills the criterion's other columns.
inline void Lay_Out_One_Layer(int32_t code, double width = 24.0) {
  Lay_Out_Layers({{code, 0, 360}}, 300.0);
  Set_Column(tavri::Soil_Property_Profile.EffUnitWeight, {0.04, 0.04});
  Lay_Out_Test_Pile(width);
}

inline void Set_Deflections(double y) {
  for (int32_t i = 1; i <= 12; ++i) tavri::Node_Arrays.YNode[i] = y;
}

using Printed_Curve = Run_Files_Text;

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
  const Printed_Curve out = Capture_Run_Files([&] { compute(layer); });
  PY_Output_Depth_Table.PYOutputMode = 0;
  return out;
}

// The (y, p) rows of the printed p-y tables in a report.
inline std::vector<std::pair<double, double>> PY_Rows_Of(const std::string& report) {
  std::vector<std::pair<double, double>> rows;
  for (const std::string& l : Lines_Of(report))
    if (l.size() == 32 && l.rfind("  ", 0) == 0 && l.find("---") == std::string::npos && l.find("y,") == std::string::npos)
      rows.emplace_back(std::stod(l.substr(2, 12)), std::stod(l.substr(20, 12)));
  return rows;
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

}  // namespace tavri_test

#include <cmath>
#include <vector>

namespace tavri_test {

// A whole input file: a 24 in x 0.5 in steel pipe pile (E = 29000 ksi, I = 2549.35 in^4), 80 ft long
// in 400 increments, one free-head load case with head shear H (lb), in the given soil layers. The
// loading line takes `loading` ("STATIC", or "CYCLIC" and the number of cycles on the next line);
// p-y curves are printed at `printed_depths` (ft below the pile head) when any are given.
inline std::string Pipe_Pile_Input(const std::string& soil_layers, double H, const std::string& loading = "STATIC",
                                   const std::vector<double>& printed_depths = {}) {
  std::string depths;
  if (!printed_depths.empty()) {
    depths = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(printed_depths.size()) + "\n";
    for (std::size_t k = 0; k < printed_depths.size(); ++k)
      depths += std::to_string(k + 1) + " " + std::to_string(printed_depths[k]) + "\n";
  }
  return "Steel pipe pile in one soil layer\n"
         "TITLE\nWhole run of one p-y criterion\n-\n-\n-\n-\n"
         "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading " + loading + "\nNumberPileIncrements\n400\n"
         "IterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-7\nPrintPYCurves " +
         (printed_depths.empty() ? "NO" : "YES") + "\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n80\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n"
         "2549.3533510029\n2549.3533510029\n"
         "SOIL LAYERS\n" + soil_layers +
         "LOADING\n1\n1 1 " + std::to_string(H) + " 0.0 0.0 1 1\n" + depths + "END\n";
}

inline constexpr double Pipe_EI = 29.0e6 * 2549.3533510029;

// Free-head deflection of a long pile under head shear H: in soil whose modulus grows as k x
// (Matlock and Reese, y = 2.435 H T^3 / EI with T = (EI/k)^(1/5)), and in a constant modulus Es
// (beam on an elastic foundation, y = 2 H beta / Es with beta = (Es / 4 EI)^(1/4)).
inline double Head_Deflection_Linear_Modulus(double H, double k) {
  const double T = std::pow(Pipe_EI / k, 0.2);
  return 2.435 * H * T * T * T / Pipe_EI;
}
inline double Head_Deflection_Constant_Modulus(double H, double Es) {
  return 2.0 * H * std::pow(Es / (4.0 * Pipe_EI), 0.25) / Es;
}

// Runs the input and returns the head deflection of its one converged case (NaN when none).
inline double Run_Head_Deflection(const std::string& soil_layers, double H, std::string* messages = nullptr) {
  Run_Result r = Run_Text(Pipe_Pile_Input(soil_layers, H));
  if (messages) *messages = r.messages + r.report;
  std::vector<double> y = Converged_Head_Deflections(r.messages);
  return y.size() == 1 && r.code == 0 ? y[0] : std::nan("");
}

}  // namespace tavri_test
