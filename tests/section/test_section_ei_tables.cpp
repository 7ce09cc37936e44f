// The shared EI tables: never copyable, checked indices, fresh state after the start-of-call reset.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/state/section_ei_tables.h"

namespace tavri {
namespace {

// Both checks run at compile time, so making the tables copyable breaks the build rather than a
// test.
static_assert(!std::is_copy_constructible_v<Section_EI_Tables_Type>, "the EI tables must never be copied");
static_assert(!std::is_copy_assignable_v<Section_EI_Tables_Type>, "the EI tables must never be copied");

TEST(SectionEITables, CornersAreAddressableAndStartAtZero) {
  Rebuild_In_Place(Section_EI_Tables);
  EXPECT_EQ(Section_EI_Tables.CurvatureTable(1, 1, 1), 0.0);
  EXPECT_EQ(Section_EI_Tables.MomentTable(20, 100, 150), 0.0);
  EXPECT_EQ(Section_EI_Tables.EPEITable(20, 100, 4), 0.0);
  EXPECT_EQ(Section_EI_Tables.i_NumCurvePoints(20, 100), 0);
  EXPECT_EQ(Section_EI_Tables.i_EPHingePoint(1, 1), 0);
  Section_EI_Tables.EITable(3, 7, 9) = 42.0;
  EXPECT_EQ(Section_EI_Tables.EITable(3, 7, 9), 42.0);
  // Neighbours in the last and first index stay zero, so one write reaches only its own cell and
  // no two indices share storage.
  EXPECT_EQ(Section_EI_Tables.EITable(3, 7, 10), 0.0);
  EXPECT_EQ(Section_EI_Tables.EITable(4, 7, 9), 0.0);
  // A second rebuild must clear the value written above, not just leave a freshly built object at
  // zero.
  Rebuild_In_Place(Section_EI_Tables);
  EXPECT_EQ(Section_EI_Tables.EITable(3, 7, 9), 0.0);
}

}  // namespace
}  // namespace tavri
