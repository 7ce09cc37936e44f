// Block readers whose blocks this engine does not read yet: each stops the run with a framed input
// error that names the block, so that no block is ever passed over silently.
#include <string>

#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"

namespace tavri {

namespace {
void Block_Not_Read(const char* keyword) {
  Raise_Input_Line_Error(93, std::string("The block ") + keyword + " cannot be read by this version of the engine.");
}
}  // namespace

void Read_Section_Data() { Block_Not_Read("SECTIONS"); }
void Read_LRFD_Loads() { Block_Not_Read("LRFD LOADS"); }
void Read_LRFD_Factors() { Block_Not_Read("LRFD FACTORS AND CASES"); }
void Read_Pile_Head_Loading() { Block_Not_Read("LOADING"); }
void Read_Soil_Movements() { Block_Not_Read("SOIL MOVEMENTS"); }
void Read_Foundation_Stiffness() { Block_Not_Read("FOUNDATION STIFFNESS"); }
void Read_Pushover_Controls() { Block_Not_Read("PILE PUSHOVER ANALYSIS  DATA"); }
void Read_Buckling_Controls() { Block_Not_Read("DATA PILE BUCKLING ANALYSIS"); }
void Build_Axial_Thrust_List() {}

}  // namespace tavri
