// A long elastic pile in a uniform elastic subgrade for the special-analysis tests, set straight into
// the shared tables in US customary internal units (inches, pounds). With constant EI and soil
// modulus k (lb/in per in of deflection) the pile is a beam on an elastic foundation whose head
// responses have closed forms in beta = (k / 4 EI)^(1/4).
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
#include "soil/soil.h"

namespace tavri_test {

struct Elastic_Test_Pile {
  int32_t increments = 400;
  double length = 1200.0;  // in
  double ei = 2.0e10;      // lb-in^2
  double k = 1000.0;       // Es = subgrade modulus x width, lb/in^2
  double width = 24.0;     // in

  [[nodiscard]] double Beta() const { return std::pow(k / (4.0 * ei), 0.25); }
};

// Every shared table reset, then the pile, one elastic section, the soil layer and the run options.
// code: p-y criterion of the single layer (16 elastic subgrade by default).
inline void Set_Up_Elastic_Pile(const Elastic_Test_Pile& p, int32_t code = 16) {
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
  Pile_Mesh.NumNodes = p.increments + 1;
  Pile_Mesh.IncrementLength = p.length / p.increments;

  Section_Control.i_Number_of_Sections = 1;
  Section_Records[1].SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPile);
  Pile_Station_Table.NumStations = 2;
  Pile_Station_Table.XStation[1] = 0.0;
  Pile_Station_Table.XStation[2] = p.length;
  for (int s = 1; s <= 2; ++s) {
    Pile_Station_Table.StationWidth[s] = p.width;
    Pile_Station_Table.StationE[s] = 1.0;
    Pile_Station_Table.StationI[s] = p.ei;
    Pile_Station_Table.StationArea[s] = p.width * p.width;
  }

  Soil_Layer_Table.i_Number_of_Layers = 1;
  Soil_Layer_Table.i_SoilLayer_py_Type[1] = code;
  Soil_Layer_Table.XLayerTop[1] = 0.0;
  Soil_Layer_Table.XLayerBottom[1] = 2.0 * p.length;
  Soil_Property_Profile.NumProfilePoints = Soil_Property_Profile.NumUnitWeightPoints = 2;
  Soil_Property_Profile.XProfile[1] = Soil_Property_Profile.XUnitWeightProfile[1] = 0.0;
  Soil_Property_Profile.XProfile[2] = Soil_Property_Profile.XUnitWeightProfile[2] = 2.0 * p.length;
  Soil_Property_Profile.ElasticSubgradeModulus[1] = Soil_Property_Profile.ElasticSubgradeModulus[2] = p.k / p.width;
}

}  // namespace tavri_test
