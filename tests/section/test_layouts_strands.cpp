// Square strand patterns for every count modulo 4 against hand-computed coordinates, and the strand
// table in both unit systems.
#include <gtest/gtest.h>

#include <vector>

#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/shared_table.h"
#include "section/section_layouts.h"

namespace tavri {
namespace {

struct Point {
  double x, y;
};

// Each test resets the shared tables. X and Y are the coordinate tables the strand routines fill,
// and done is the completion flag they set.
class StrandLayouts : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_Shared_Tables(); }
  Bar_Coordinates X, Y;
  bool done = false;

  // W = 14, cover 2, strand 0.5: half side of the square of centres a = (14 - 0.5)/2 - 2 = 4.75.
  static constexpr double a = 4.75;

  // Both tables are filled with -99 and done is cleared, so a test can see which entries were
  // written and that the call set done. Every call uses width 14, cover 2 and strand diameter 0.5,
  // and a pattern other than 1 or 2 calls nothing.
  void Place(int pattern, int32_t N) {
    X.Fill(-99.0);
    Y.Fill(-99.0);
    done = false;
    if (pattern == 1) Autoposition_Strands_Square_1(X, Y, 14.0, 2.0, 0.5, N, done);
    if (pattern == 2) Autoposition_Strands_Square_2(X, Y, 14.0, 2.0, 0.5, N, done);
  }
  // Checks done and each listed strand, numbered from 1, to within 1e-12.
  void Expect_Strands(const std::vector<Point>& expected) {
    EXPECT_TRUE(done);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(X[static_cast<long>(i + 1)], expected[i].x, 1e-12) << "strand " << i + 1;
      EXPECT_NEAR(Y[static_cast<long>(i + 1)], expected[i].y, 1e-12) << "strand " << i + 1;
    }
    // Entries past the last strand are left as they were.
    EXPECT_EQ(X[static_cast<long>(expected.size() + 1)], -99.0);
  }
};

TEST_F(StrandLayouts, EightStrandsFillCornersAndMidpointsInEitherPattern) {
  // The order runs from the lower left corner along the bottom face, up the right face, back along
  // the top and down the left face.
  const std::vector<Point> eight = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}};
  for (int pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Place(pattern, 8);
    Expect_Strands(eight);
    // N mod 4 = 1: the same and a centre strand.
    Place(pattern, 9);
    std::vector<Point> nine = eight;
    nine.push_back({0, 0});
    Expect_Strands(nine);
  }
}

TEST_F(StrandLayouts, TwelveStrandsShiftAnEvenFaceCountByHalfASpacing) {
  // With a = 4.75 and s = 3.167, each horizontal face takes two strands at its thirds (at
  // +-1.583). Each vertical face takes its midpoint plus one more s away: upward on the right
  // face, downward on the left.
  const double s = 2 * a / 3;
  for (int pattern : {1, 2}) {
    Place(pattern, 12);
    Expect_Strands({{-a, -a}, {-a + s, -a}, {a - s, -a}, {a, -a}, {a, 0}, {a, s},
                    {a, a}, {a - s, a}, {-a + s, a}, {-a, a}, {-a, 0}, {-a, -s}});
  }
}

TEST_F(StrandLayouts, ExtraPairGoesToHorizontalFacesInPatternOneAndVerticalInPatternTwo) {
  const double s = 2 * a / 3;
  // N = 10 (mod 4 = 2), q = 2.
  Place(1, 10);
  // Pattern 1 puts the extra strands on the horizontal faces at their thirds and leaves the
  // vertical faces only their midpoints: 4 corners + 2 + 2 + 1 + 1 = 10.
  Expect_Strands({{-a, -a}, {-a + s, -a}, {a - s, -a}, {a, -a}, {a, 0},
                  {a, a}, {a - s, a}, {-a + s, a}, {-a, a}, {-a, 0}});
  Place(2, 10);
  // Pattern 2 gives the horizontal faces only their midpoints and the vertical faces their
  // midpoint plus one strand at +-s.
  Expect_Strands({{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, s}, {a, a}, {0, a}, {-a, a}, {-a, 0}, {-a, -s}});
  // N = 11 (mod 4 = 3): the same and the centre strand.
  Place(1, 11);
  Expect_Strands({{-a, -a}, {-a + s, -a}, {a - s, -a}, {a, -a}, {a, 0},
                  {a, a}, {a - s, a}, {-a + s, a}, {-a, a}, {-a, 0}, {0, 0}});
  Place(2, 11);
  Expect_Strands({{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, s}, {a, a}, {0, a}, {-a, a}, {-a, 0}, {-a, -s}, {0, 0}});
}

TEST_F(StrandLayouts, SixteenStrandsPutThreeEvenlySpacedOnEachVerticalFace) {
  // With s = a/2 = 2.375 there are four corners and three strands on every face at -s, 0 and s, 16
  // in all; only pattern 1 is run.
  const double s = a / 2;
  Place(1, 16);
  Expect_Strands({{-a, -a}, {-s, -a}, {0, -a}, {s, -a}, {a, -a}, {a, -s}, {a, 0}, {a, s},
                  {a, a}, {s, a}, {0, a}, {-s, a}, {-a, a}, {-a, s}, {-a, 0}, {-a, -s}});
}

// Counts below 4, negative and zero included, still report done but leave both tables at -99.
TEST_F(StrandLayouts, FewerThanFourStrandsPlaceNothing) {
  for (int32_t N : {-1, 0, 1, 2, 3}) {
    Place(1, N);
    EXPECT_TRUE(done);
    EXPECT_EQ(X[1], -99.0);
    EXPECT_EQ(Y[3], -99.0);
  }
}

// Each grade and size row gives ultimate strength, modulus, diameter and area. They go to the
// record of the current section, here Section_Records[2], at the bar index passed first to
// Set_Strand_Properties, here 3.
TEST_F(StrandLayouts, StrandTableUsCustomary) {
  Run_Options.IUNITS = i_Units_USCS;
  Run_Status.i_CurrentSection = 2;
  Section_Record& rec = Section_Records[2];
  struct Case {
    int32_t grade, size;
    double fpu, modulus, diameter, area;
  };
  const Case cases[] = {
      {0, 0, 250000, 28000, 0.34, 0.058},  {0, 6, 250000, 28000, 0.6, 0.216},
      {1, 7, 270000, 28000, 0.7, 0.294},   {2, 1, 300000, 28000, 0.438, 0.115},
      {3, 5, 145000, 29000, 1.375, 1.485}, {4, 2, 160000, 29000, 1.0, 0.785},
      {5, 0, 157000, 29000, 0.625, 0.28},  {5, 5, 150000, 29000, 1.375, 1.58},
      {6, 0, 362596, 24221.42, 0.2, 0.0236}, {6, 10, 217912, 21030.57, 1.6, 1.238},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << k.grade << " size " << k.size);
    Set_Strand_Properties(3, k.grade, k.size);
    EXPECT_EQ(rec.StrandUltimateStrength, k.fpu);
    EXPECT_EQ(rec.RebarModulus, k.modulus);
    EXPECT_EQ(rec.BarDiameters[3], k.diameter);
    EXPECT_EQ(rec.BarAreas[3], k.area);
  }
}

TEST_F(StrandLayouts, StrandTableSiConvertsInchesExceptForCompositeCable) {
  Run_Options.IUNITS = i_Units_SI;
  Run_Status.i_CurrentSection = 1;
  Section_Record& rec = Section_Records[1];
  Set_Strand_Properties(1, 1, 7);
  EXPECT_DOUBLE_EQ(rec.BarDiameters[1], 0.01778);
  EXPECT_DOUBLE_EQ(rec.BarAreas[1], 0.294 * 0.0254 * 0.0254);
  EXPECT_EQ(rec.RebarModulus, 193053204.0);
  EXPECT_EQ(rec.StrandUltimateStrength, 270000.0);  // psi in both systems for these grades
  Set_Strand_Properties(2, 3, 0);
  EXPECT_EQ(rec.RebarModulus, 199947761.3);
  // Grade 6 stores its own SI values instead of converted ones: 1.6 in would give 0.04064, not the
  // 0.04 expected, and its strength goes from 217912 to 1502441.
  Set_Strand_Properties(4, 6, 10);
  EXPECT_EQ(rec.StrandUltimateStrength, 1502441.0);
  EXPECT_EQ(rec.RebarModulus, 145000000.0);
  EXPECT_EQ(rec.BarDiameters[4], 0.04);
  EXPECT_EQ(rec.BarAreas[4], 0.0007087);
}

TEST_F(StrandLayouts, StrandTableOutsideItsRowsStoresNoSize) {
  Run_Options.IUNITS = i_Units_USCS;
  Run_Status.i_CurrentSection = 1;
  Section_Record& rec = Section_Records[1];
  // Marker values 5 and 6 show whether a lookup writes diameter and area.
  rec.BarDiameters[1] = 5.0;
  rec.BarAreas[1] = 6.0;
  Set_Strand_Properties(1, 2, 5);  // grade 2 has sizes 0..4: strength and modulus only
  EXPECT_EQ(rec.BarDiameters[1], 5.0);
  EXPECT_EQ(rec.BarAreas[1], 6.0);
  EXPECT_EQ(rec.StrandUltimateStrength, 300000.0);
  // A negative size also falls outside the rows and leaves the diameter at its marker.
  Set_Strand_Properties(1, 0, -1);
  EXPECT_EQ(rec.BarDiameters[1], 5.0);
  // Markers for strength and modulus, to show that an unknown grade writes neither.
  rec.StrandUltimateStrength = 1.0;
  rec.RebarModulus = 2.0;
  Set_Strand_Properties(1, 7, 0);  // no such grade: nothing at all
  EXPECT_EQ(rec.StrandUltimateStrength, 1.0);
  EXPECT_EQ(rec.RebarModulus, 2.0);
  EXPECT_EQ(rec.BarDiameters[1], 5.0);
  Set_Strand_Properties(301, 1, 1);  // beyond the bar table: no write outside it
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
}

}  // namespace
}  // namespace tavri
