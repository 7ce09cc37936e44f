// A uniform pile on a uniform elastic foundation for the solver tests: every shared table reset, the
// mesh, constant EI and soil modulus, and one pile section whose stations give the same EI.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/state/nodes.h"
#include "engine/state/sections.h"
#include "engine/status.h"

namespace tavri_test {

struct Uniform_Pile {
  int32_t increments = 400;
  double length = 1200.0;  // in
  double ei = 2.0e10;      // lb-in^2
  double k = 1000.0;       // soil modulus, lb/in per in
  double axial = 0.0;      // compression positive
  double width = 24.0;     // in

  [[nodiscard]] double Beta() const { return std::pow(k / (4.0 * ei), 0.25); }
  [[nodiscard]] double H() const { return length / increments; }
  [[nodiscard]] int32_t N() const { return increments + 1; }
};

// Resets every shared table and sets up the mesh, EI, Es and an elastic single-section pile.
inline void Set_Up_Pile(const Uniform_Pile& p) {
  using namespace tavri;
  Reset_All_Shared_Tables();
  Pile_Mesh.NumNodes = p.N();
  Pile_Mesh.IncrementLength = p.H();
  for (int32_t i = 1; i <= p.N(); ++i) {
    Node_Arrays.XNode[i] = (i - 1) * p.H();
    Node_Arrays.XNodeVertical[i] = Node_Arrays.XNode[i];
    Node_Arrays.EINode[i] = p.ei;
    Node_Arrays.EIInitialNode[i] = p.ei;
    Node_Arrays.EsNode[i] = p.k;
  }
  Pile_End_Conditions.AxialLoad = p.axial;
  // One elastic section with E = 1 so that EI = I.
  Section_Control.i_Number_of_Sections = 1;
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = p.length;
  for (int s = 1; s <= 2; ++s) {
    Pile_Station_Table.StationWidth[s] = p.width;
    Pile_Station_Table.StationE[s] = 1.0;
    Pile_Station_Table.StationI[s] = p.ei;
    Pile_Station_Table.StationArea[s] = p.width * p.width;
  }
}

// Moment from the deflections by central differences at an interior node.
inline double FD_Moment(int32_t i, double ei, double h) {
  const auto& y = tavri::Node_Arrays.YNode;
  return ei * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / (h * h);
}

}  // namespace tavri_test
