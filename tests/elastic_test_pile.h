// The uniform elastic test pile: a long pile of constant EI in a uniform elastic subgrade, set straight
// into the shared tables in US customary internal units (inches, pounds). With constant EI and soil
// modulus k (lb/in per in of deflection) the pile is a beam on an elastic foundation whose head
// responses have closed forms in beta = (k / 4 EI)^(1/4).
//
// Two set-ups of the same pile: Set_Up_Elastic_Pile_Nodes fills the nodal arrays the finite-difference
// solver works on (the solver, equilibrium and p-y tests); Set_Up_Elastic_Pile_Model fills the pile,
// soil layer and run-option tables that a run lays its nodes out from (the special-analysis tests).
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/soil.h"

namespace tavri_test {

struct Elastic_Test_Pile {
  int32_t increments = 400;
  double length = 1200.0;  // in
  double ei = 2.0e10;      // lb-in^2
  double k = 1000.0;       // Es = subgrade modulus x width, lb/in per in (lb/in^2)
  double axial = 0.0;      // compression positive, lb (set by the nodal set-up only)
  double width = 24.0;     // in

  [[nodiscard]] double Beta() const { return std::pow(k / (4.0 * ei), 0.25); }
  [[nodiscard]] double H() const { return length / increments; }
  [[nodiscard]] int32_t N() const { return increments + 1; }
};

// One pile section over the whole length, its two stations giving EI with E = 1 (so EI = I).
inline void Set_Up_Elastic_Pile_Stations(const Elastic_Test_Pile& p) {
  using namespace tavri;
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

// Every shared table reset, then the mesh, nodal EI and Es, the axial load and the pile stations.
inline void Set_Up_Elastic_Pile_Nodes(const Elastic_Test_Pile& p) {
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
  Set_Up_Elastic_Pile_Stations(p);
}

// Every shared table reset, then the run options, the pile geometry and mesh, one elastic section and
// a single soil layer to twice the pile length. code: p-y criterion of the layer (16 elastic subgrade).
inline void Set_Up_Elastic_Pile_Model(const Elastic_Test_Pile& p, int32_t code = 16) {
  using namespace tavri;
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = i_Units_USCS;
  Set_Unit_Labels(i_Units_USCS);
  Run_Options.i_Analysis_Type = i_Standard_Analysis_Code;
  Run_Options.ConvergenceTolerance = 1.0e-6;
  Run_Options.MaxDeflectionLimit = 100.0;
  Run_Options.IterationsLimit = 100;

  Pile_Geometry.PileLength = p.length;
  Pile_Geometry.NumberPileIncrements = p.increments;
  Pile_Mesh.NumNodes = p.N();
  Pile_Mesh.IncrementLength = p.H();

  Set_Up_Elastic_Pile_Stations(p);
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPile);

  Soil_Layer_Table.i_Number_of_Layers = 1;
  Soil_Layer_Table.i_SoilLayer_py_Type[1] = code;
  Soil_Layer_Table.XLayerTop[1] = 0.0;
  Soil_Layer_Table.XLayerBottom[1] = 2.0 * p.length;
  Soil_Property_Profile.NumProfilePoints = Soil_Property_Profile.NumUnitWeightPoints = 2;
  Soil_Property_Profile.XProfile[1] = Soil_Property_Profile.XUnitWeightProfile[1] = 0.0;
  Soil_Property_Profile.XProfile[2] = Soil_Property_Profile.XUnitWeightProfile[2] = 2.0 * p.length;
  Soil_Property_Profile.ElasticSubgradeModulus[1] = Soil_Property_Profile.ElasticSubgradeModulus[2] = p.k / p.width;
}

// Moment from the deflections by central differences at an interior node.
inline double FD_Moment(int32_t i, double ei, double h) {
  const auto& y = tavri::Node_Arrays.YNode;
  return ei * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / (h * h);
}

}  // namespace tavri_test
