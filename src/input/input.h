// The input data reader: the keyword level and the block readers it calls.
#pragma once

namespace tavri {

// Reads the input data file from its second line up to "END" into the shared tables.
void Read_Input_Data();

// Block readers of the keyword level; each reads its block's data lines after the keyword line and
// returns through the status word.
void Read_Title_Block();
void Read_Analysis_Options();
void Read_Section_Data();
void Read_Axial_Thrust_Loads();
void Read_Axial_Thrust_Loading();
void Read_Soil_Layers();
void Read_Tip_Shear();
void Read_Tip_Moment();
void Read_Side_Resistance();
void Read_Pile_Batter_And_Slope();
void Read_Group_Effect_Factors();
void Read_LRFD_Loads();
void Read_LRFD_Factors();
void Read_Pile_Head_Loading();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Controls();
void Read_Buckling_Controls();
void Build_Axial_Thrust_List();

// After every block is read: refuses a section length of zero unless the run computes bending
// properties only.
void Check_Section_Lengths();

// After the input is read: refuses a run whose OPTIONS leave out a line that has no default (the unit
// system; the iteration limit, deflection limit and convergence tolerance of a lateral-load run).
void Check_Required_Options();

// One-time conversion of the input tables into internal units, after the input echo: US customary
// feet, psf and pcf become inches, psi and pci; SI input needs none. Both set b_InputUnitsConverted
// and do nothing when it is already set.
void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();

}  // namespace tavri
