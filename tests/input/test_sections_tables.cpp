// Start-of-call state of the section tables.
#include <gtest/gtest.h>

#include "engine/state/pile_geometry.h"
#include "engine/state/sections.h"

namespace tavri {
namespace {

// Each write lands in a shared table, including high slots, a two-index slot and a fixed-width
// name, so the test can check that Reset_All_Shared_Tables clears them in place rather than just
// the first entries.
TEST(SectionTables, RebuildInPlaceRestoresFreshState) {
  Section_Records[20].BarX[300] = 5.0;
  Section_Records[3].UserMoment(150, 100) = 7.0;
  Section_Records[3].AISCSectionName.Assign("W14X89");
  Pile_Station_Table.NumStations = 6;
  Pile_Geometry.PileLength = 70.0;
  Section_Control.i_Number_of_Sections = 3;
  Reset_All_Shared_Tables();
  EXPECT_EQ(Section_Records[20].BarX[300], 0.0);
  EXPECT_EQ(Section_Records[3].UserMoment(150, 100), 0.0);
  EXPECT_TRUE(Section_Records[3].AISCSectionName.Is_Blank());
  // A cleared name is still 256 characters wide, so the reset fills it with blanks rather than
  // emptying it.
  EXPECT_EQ(Section_Records[3].AISCSectionName.View().size(), 256u);
  EXPECT_EQ(Pile_Station_Table.NumStations, 0);
  EXPECT_EQ(Pile_Geometry.PileLength, 0.0);
  EXPECT_EQ(Section_Control.i_Number_of_Sections, 0);
  // The slice count does not reset to zero like the other fields: a fresh table holds 100.
  EXPECT_EQ(Section_Control.i_Number_of_Slices, 100);
}

}  // namespace
}  // namespace tavri
