// Pile properties along the pile (station interpolation and tapered elastic shapes) and the
// assignment of nodes to pile sections.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/pile.h"
#include "engine/state/nodes.h"
#include "engine/state/sections.h"
#include "engine/status.h"

using namespace tavri;

namespace {

constexpr double Pi = std::numbers::pi;

struct Station { double x, width, width2, area, i, e; };

void Set_Stations(std::initializer_list<Station> stations) {
  Reset_All_Shared_Tables();
  int32_t k = 0;
  for (const Station& s : stations) {
    ++k;
    Pile_Station_Table.XStation[k] = s.x;
    Pile_Station_Table.StationWidth[k] = s.width;
    Pile_Station_Table.StationWidth2[k] = s.width2;
    Pile_Station_Table.StationArea[k] = s.area;
    Pile_Station_Table.StationI[k] = s.i;
    Pile_Station_Table.StationE[k] = s.e;
  }
  Pile_Station_Table.NumStations = k;
  Section_Control.i_Number_of_Sections = k / 2;
}

// Two sections: 0-100 tapering from station 1 to 2, and 100-300.
void Two_Sections() {
  Set_Stations({{0, 30, 1, 700, 60000, 3e6},
                {100, 20, 3, 300, 10000, 5e6},
                {100, 24, 0, 450, 16000, 4e6},
                {300, 24, 0, 450, 16000, 4e6}});
}

TEST(Pile_Props, Stations_And_Linear_Interpolation) {
  Two_Sections();
  const Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  Compute_Pile_Props_at_Depth_X(25.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 27.5);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth2, 1.5);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 600.0);
  EXPECT_DOUBLE_EQ(pp.CurPileI, 47500.0);
  // EI is the interpolated product: 180e9 + 0.25 (50e9 - 180e9), not E(x) I(x) = 3.5e6 * 47500.
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 147.5e9);

  // Exactly at a section boundary: the station of the upper section's bottom, no interpolation.
  Pile_Props_At_X.CurPileWidth2 = -1.0;
  Compute_Pile_Props_at_Depth_X(100.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 20.0);
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 5e6 * 10000);
  EXPECT_EQ(pp.CurPileWidth2, -1.0);  // left as it was
  // At and beyond the tip: the tip station.
  for (double x : {300.0, 450.0}) {
    Compute_Pile_Props_at_Depth_X(x);
    EXPECT_DOUBLE_EQ(pp.CurPileWidth, 24.0);
    EXPECT_DOUBLE_EQ(pp.CurPileEI, 4e6 * 16000);
  }
  Compute_Pile_Props_at_Depth_X(0.0);  // the head station itself interpolates to its own values
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 30.0);
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 3e6 * 60000);
}

// A single elastic section (type 11) over 0-100 with the given shape and end dimensions.
Section_Record& Elastic_Section(int32_t shape, double wt, double wb, double dt, double db, double at, double ab,
                                double it, double ib) {
  Set_Stations({{0, wt, 0, at, it, 1.0}, {100, wb, 0, ab, ib, 1.0}});
  Section_Record& r = Section_Records[1];
  r.SectionType = static_cast<int32_t>(Section_Type_Code::ElasticPile);
  r.ElasticShape = shape;
  r.ElasticModulus = 29e6;
  r.ElasticWidthTop = wt, r.ElasticWidthBottom = wb;
  r.ElasticDepthTop = dt, r.ElasticDepthBottom = db;
  r.SectionAreaTop = at, r.SectionAreaBottom = ab;
  r.MomentOfInertiaTop = it, r.MomentOfInertiaBottom = ib;
  return r;
}

double Circle_A(double d) { return Pi / 4 * d * d; }
double Circle_I(double d) { return Pi / 64 * std::pow(d, 4); }

TEST(Pile_Props, Tapered_Circle_Follows_Its_Diameter) {
  Elastic_Section(2, 40, 20, 0, 0, Circle_A(40), Circle_A(20), Circle_I(40), Circle_I(20));
  const Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  for (double x : {10.0, 50.0, 90.0}) {
    const double d = 40 - 0.2 * x;
    Compute_Pile_Props_at_Depth_X(x);
    EXPECT_NEAR(pp.CurPileWidth, d, 1e-12);
    EXPECT_NEAR(pp.CurPileArea, Circle_A(d), 1e-9 * Circle_A(d));
    EXPECT_NEAR(pp.CurPileI, Circle_I(d), 1e-9 * Circle_I(d));
    EXPECT_NEAR(pp.CurPileEI, 29e6 * Circle_I(d), 1e-9 * 29e6 * Circle_I(d));
  }
  // Stored values that do not match the diameters: area and inertia follow their own equivalent
  // diameters (here 30 -> 20 for the area and 36 -> 24 for the inertia).
  Elastic_Section(2, 40, 20, 0, 0, Circle_A(30), Circle_A(20), Circle_I(36), Circle_I(24));
  Compute_Pile_Props_at_Depth_X(50.0);
  EXPECT_NEAR(pp.CurPileWidth, 30.0, 1e-12);
  EXPECT_NEAR(pp.CurPileArea, Circle_A(25), 1e-9 * Circle_A(25));
  EXPECT_NEAR(pp.CurPileI, Circle_I(30), 1e-9 * Circle_I(30));
}

TEST(Pile_Props, Tapered_Rectangle_And_Pipe) {
  const Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  // Rectangle 12 wide tapering in depth from 30 to 10.
  Elastic_Section(1, 12, 12, 30, 10, 12 * 30, 12 * 10, 12 * 27000 / 12.0, 12 * 1000 / 12.0);
  Compute_Pile_Props_at_Depth_X(50.0);
  EXPECT_NEAR(pp.CurPileArea, 12 * 20, 1e-9);
  EXPECT_NEAR(pp.CurPileI, 12 * 8000 / 12.0, 1e-9);
  EXPECT_NEAR(pp.CurPileWidth, 12.0, 1e-12);

  // Pipe 48 -> 24 in diameter with a wall of 1 -> 0.5.
  const auto pa = [](double d, double t) { return Pi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)); };
  const auto pi4 = [](double d, double t) { return Pi / 64 * (std::pow(d, 4) - std::pow(d - 2 * t, 4)); };
  Elastic_Section(3, 48, 24, 1, 0.5, pa(48, 1), pa(24, 0.5), pi4(48, 1), pi4(24, 0.5));
  Compute_Pile_Props_at_Depth_X(50.0);
  EXPECT_NEAR(pp.CurPileArea, pa(36, 0.75), 1e-9 * pa(36, 0.75));
  EXPECT_NEAR(pp.CurPileI, pi4(36, 0.75), 1e-9 * pi4(36, 0.75));
  // Not matching (areas 10 % high): an equivalent pipe with the same wall ratio 1/48.
  Elastic_Section(3, 48, 24, 1, 0.5, 1.1 * pa(48, 1), 1.1 * pa(24, 0.5), pi4(48, 1), pi4(24, 0.5));
  Compute_Pile_Props_at_Depth_X(50.0);
  EXPECT_NEAR(pp.CurPileI, pi4(36, 0.75), 1e-9 * pi4(36, 0.75));
  const double da_t = 48 * std::sqrt(1.1), da_b = 24 * std::sqrt(1.1), da = 0.5 * (da_t + da_b);
  EXPECT_NEAR(pp.CurPileArea, pa(da, da / 48), 1e-9 * pa(da, da / 48));
}

TEST(Pile_Props, Untapered_And_Fixed_Shapes) {
  const Pile_Props_At_X_Type& pp = Pile_Props_At_X;
  // Untapered circle: the top values everywhere, EI = E I.
  Section_Record& r = Elastic_Section(2, 30, 30, 0, 0, 700, 700, 40000, 40000);
  Pile_Station_Table.StationArea[2] = 999;  // a bottom station that disagrees is not used
  Compute_Pile_Props_at_Depth_X(60.0);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 700.0);
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 29e6 * 40000);

  // Weak-axis H-pile: the depth is the width facing the soil.
  r.ElasticShape = 5;
  r.ElasticDepthTop = 14;
  r.SectionAreaTop = 21.8;
  r.MomentOfInertiaTop = 261;
  Compute_Pile_Props_at_Depth_X(60.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 14.0);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 21.8);
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 29e6 * 261);
  r.ElasticShape = 4;
  Compute_Pile_Props_at_Depth_X(60.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 30.0);

  // Embedded pole: the hole's diameter faces the soil, the pole's diameter is the second width.
  r.ElasticShape = 6;
  r.PileDiameter = 36;
  r.MomentOfInertiaTop = 40000;
  Compute_Pile_Props_at_Depth_X(60.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth, 36.0);
  EXPECT_DOUBLE_EQ(pp.CurPileWidth2, 30.0);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 700.0);  // untapered pole: the top station
  r.ElasticWidthBottom = 20;                // a tapered pole interpolates the stations
  Compute_Pile_Props_at_Depth_X(60.0);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 700 + 0.6 * 299);
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 29e6 * 40000);

  // A general shape keeps the station interpolation, E I as the product of the stations.
  r.ElasticShape = 9;
  Compute_Pile_Props_at_Depth_X(50.0);
  EXPECT_DOUBLE_EQ(pp.CurPileArea, 0.5 * (700 + 999));
  EXPECT_DOUBLE_EQ(pp.CurPileEI, 40000.0);  // station modulus 1
}

TEST(Assign_Nodes_To_Sections, Boundary_Nodes_Belong_To_The_Upper_Section) {
  Two_Sections();
  // Nodes every 25 along 300: nodes 1..13; node 5 at 100 is the boundary.
  for (int32_t i = 1; i <= 13; ++i) Node_Arrays.XNode[i] = (i - 1) * 25.0;
  Assign_Nodes_To_Sections(13);
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(Node_Arrays.i_SectionAtNode[i], 1) << i;
  for (int32_t i = 6; i <= 13; ++i) EXPECT_EQ(Node_Arrays.i_SectionAtNode[i], 2) << i;
  EXPECT_EQ(Section_Node_Range.i_TopNodeInSection[1], 1);
  EXPECT_EQ(Section_Node_Range.i_BottomNodeInSection[1], 5);
  EXPECT_EQ(Section_Node_Range.i_TopNodeInSection[2], 6);
  EXPECT_EQ(Section_Node_Range.i_BottomNodeInSection[2], 13);
}

TEST(Assign_Nodes_To_Sections, One_Section_Takes_Every_Node_Entry) {
  Set_Stations({{0, 30, 0, 700, 60000, 3e6}, {300, 30, 0, 700, 60000, 3e6}});
  Node_Arrays.i_SectionAtNode[505] = 7;
  Assign_Nodes_To_Sections(41);
  EXPECT_EQ(Node_Arrays.i_SectionAtNode[1], 1);
  EXPECT_EQ(Node_Arrays.i_SectionAtNode[505], 1);
  EXPECT_EQ(Section_Node_Range.i_TopNodeInSection[1], 1);
  EXPECT_EQ(Section_Node_Range.i_BottomNodeInSection[1], 41);
}

}  // namespace
