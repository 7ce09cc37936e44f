// The one-time conversion of US customary input: feet to inches, psf to psi, pcf to pci.
#include <gtest/gtest.h>

#include "engine/state/input_curves.h"
#include "engine/state/loads.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "engine/state/soil.h"
#include "input/input.h"

using namespace tavri;

namespace {

void Fill_US_Input() {
  Reset_All_Shared_Tables();
  Run_Options.IUNITS = i_Units_USCS;
  Pile_Geometry.PileLength = 50;
  Pile_Geometry.XGroundSurface = 2;
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  Soil_Property_Profile_Type& p = Soil_Property_Profile;
  l.i_Number_of_Layers = 2;
  l.XLayerTop[1] = 0;
  l.XLayerBottom[1] = 10;
  l.XLayerTop[2] = 10;
  l.XLayerBottom[2] = 25;
  l.i_SoilLayer_py_Type[1] = static_cast<int32_t>(PY_Criterion_Code::SoftClay);
  l.i_SoilLayer_py_Type[2] = static_cast<int32_t>(PY_Criterion_Code::WeakRock);
  p.XProfile[1] = 0;
  p.XProfile[4] = 25;
  p.XUnitWeightProfile[2] = 10;
  p.Cohesion[1] = 1440;   // psf
  p.Cohesion[3] = 1000;   // weak rock strength, psi
  p.Cohesion[4] = 1200;
  p.ResidualStrength[2] = 288;
  p.EffUnitWeight[1] = 120;  // pcf
  Soil_Movement_Profiles.NumSoilMovementPoints[100] = 100;
  Soil_Movement_Profiles.SoilMovementDepth(100, 100) = 1;
  Soil_Movement_Profiles.NumSoilMovementPoints[0] = 2;
  Soil_Movement_Profiles.SoilMovementDepth(1, 0) = 3;
  Soil_Movement_Profiles.SoilMovementDepth(3, 0) = 4;  // not entered
  Soil_Movement_Profiles.SoilMovement(1, 0) = 1.5;
  Pile_Station_Table.XStation[40] = 50;
  PY_Output_Depth_Table.NumPYOutputDepths = 1;
  PY_Output_Depth_Table.Record[1].PYOutputDepth = 5;
  PY_Output_Depth_Table.Record[2].PYOutputDepth = 7;  // not counted
  PY_Modifier_Table.PYModifierDepth[80] = 4;
  User_PY_Curve_Table.UserPYCurveDepth[3] = 10;
  Section_Control.i_Number_of_Sections = 3;
  Section_Records[20].SectionLength = 1;
  Section_Records[2].SectionTopDepth = 2;
  Section_Records[2].SectionBottomDepth = 3;
  Load_Case_Table.AxialThrust[1] = 1000;
  Distributed_Load_Profiles.DistLoadDepth(1, 0) = 120;  // converted on reading
  Side_Resistance_Table.SideResistanceDepth[1] = 30;
  Run_Options.ConvergenceTolerance = 1e-5;
}

TEST(Unit_Conversion, US_Customary_Tables_Become_Inches_Psi_And_Pci) {
  Fill_US_Input();
  Convert_Input_Units_USCS();
  EXPECT_EQ(Pile_Geometry.PileLength, 600.0);
  EXPECT_EQ(Pile_Geometry.XGroundSurface, 24.0);
  EXPECT_EQ(Soil_Layer_Table.XLayerBottom[1], 120.0);
  EXPECT_EQ(Soil_Layer_Table.XLayerTop[2], 120.0);
  EXPECT_EQ(Soil_Layer_Table.XLayerBottom[2], 300.0);
  EXPECT_EQ(Soil_Property_Profile.XProfile[4], 300.0);
  EXPECT_EQ(Soil_Property_Profile.XUnitWeightProfile[2], 120.0);
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cohesion[1], 10.0);     // 1440 psf / 144
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cohesion[3], 1000.0);   // rock strength stays in psi
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cohesion[4], 1200.0);
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.ResidualStrength[2], 2.0);
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.EffUnitWeight[1], 120.0 / 1728.0);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovementDepth(100, 100), 12.0);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovementDepth(1, 0), 36.0);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovementDepth(3, 0), 4.0);
  EXPECT_EQ(Soil_Movement_Profiles.SoilMovement(1, 0), 1.5);  // movements are inches already
  EXPECT_EQ(Pile_Station_Table.XStation[40], 600.0);
  EXPECT_EQ(PY_Output_Depth_Table.Record[1].PYOutputDepth, 60.0);
  EXPECT_EQ(PY_Output_Depth_Table.Record[2].PYOutputDepth, 7.0);
  EXPECT_EQ(PY_Modifier_Table.PYModifierDepth[80], 48.0);
  EXPECT_EQ(User_PY_Curve_Table.UserPYCurveDepth[3], 120.0);
  EXPECT_EQ(Section_Records[20].SectionLength, 12.0);
  EXPECT_EQ(Section_Records[2].SectionTopDepth, 24.0);
  EXPECT_EQ(Section_Records[2].SectionBottomDepth, 36.0);
  EXPECT_EQ(Pile_Station_Table.NumStations, 6);
  EXPECT_EQ(Run_Status.i_CurrentSection, 21);
  EXPECT_TRUE(Run_Status.b_InputUnitsConverted);
  // Untouched: loads, depths converted on reading, the tolerance.
  EXPECT_EQ(Load_Case_Table.AxialThrust[1], 1000.0);
  EXPECT_EQ(Distributed_Load_Profiles.DistLoadDepth(1, 0), 120.0);
  EXPECT_EQ(Side_Resistance_Table.SideResistanceDepth[1], 30.0);
  EXPECT_EQ(Run_Options.ConvergenceTolerance, 1e-5);

  Convert_Input_Units_USCS();  // a second call changes nothing
  EXPECT_EQ(Pile_Geometry.PileLength, 600.0);
  EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cohesion[1], 10.0);
}

TEST(Unit_Conversion, SI_Run_Leaves_Every_Table_As_Read) {
  Fill_US_Input();
  Run_Options.IUNITS = i_Units_SI;
  Convert_Input_Units_SI();
  EXPECT_TRUE(Run_Status.b_InputUnitsConverted);
  EXPECT_EQ(Pile_Geometry.PileLength, 50.0);
  EXPECT_EQ(Soil_Property_Profile.Cohesion[1], 1440.0);
  EXPECT_EQ(Run_Status.i_CurrentSection, 0);

  Fill_US_Input();
  Run_Options.IUNITS = i_Units_SI;
  Convert_Input_Units_USCS();  // the US routine in an SI run only marks the input converted
  EXPECT_TRUE(Run_Status.b_InputUnitsConverted);
  EXPECT_EQ(Soil_Layer_Table.XLayerBottom[2], 25.0);
}

// Only the entered points of the p-y modifier and soil movement tables are held to the inch limit of
// 1.498e307 ft: a slot beyond the count of its table takes no part. An entered point beyond the limit
// stops the conversion with Input Data Error 88 and leaves the tables in feet.
TEST(Unit_Conversion, Only_Entered_Points_Are_Held_To_The_Inch_Limit) {
  const struct {
    const char* what;
    int32_t modifier_points, movement_points, status;
  } cases[] = {
      {"both huge depths beyond the counts", 2, 2, 0},
      {"the third p-y modifier entered", 3, 2, 188},
      {"the fifth soil movement point entered", 2, 5, 188},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fill_US_Input();
    PY_Modifier_Table.NumPYModifierPoints = c.modifier_points;
    PY_Modifier_Table.PYModifierDepth[3] = 1e308;
    Soil_Movement_Profiles.NumSoilMovementPoints[0] = c.movement_points;
    Soil_Movement_Profiles.SoilMovementDepth(5, 0) = 1e308;
    Convert_Input_Units_USCS();
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_EQ(Run_Status.b_InputUnitsConverted, c.status == 0);
    EXPECT_EQ(Pile_Geometry.PileLength, c.status == 0 ? 600.0 : 50.0);
  }
}

}  // namespace
