// A drilled shaft with a permanent casing through the section driver: its axial capacities against a
// hand calculation, and the factored axial loads of the nominal moment capacity summary, which ACI 318
// caps at 0.80 phi Po for tied hoops (phi = 0.65) and 0.85 phi Po for spirals (phi = 0.75).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state/axial_thrust_list.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "section_fixtures.h"
#include "test_support.h"

namespace tavri_test {
namespace {

// 36 in shaft in a 0.5 in casing (fy 36 ksi, E 29000 ksi), f'c = 4 ksi, 12 bars of 0.79 in^2 (fy 60
// ksi) on a circle inside the casing with 3 in cover.
constexpr double D = 36.0, t = 0.5, fyc = 36.0, fc = 4.0, fy = 60.0, bar_area = 0.79;
constexpr int bars = 12;

void Set_Cased_Shaft(std::initializer_list<double> thrusts_kips) {
  Fresh_Section_Run();
  Section_Record& r = Section_Records[1];
  r.SectionType = 2;  // drilled shaft with permanent casing
  r.SectionLength = 240;
  r.PileDiameter = D;
  r.CasingThickness = t;
  r.SteelYieldStress = fyc * 1000.0;
  r.SteelModulus = 29e6;
  r.ConcreteStrength = fc * 1000.0;
  r.RebarYieldStress = fy * 1000.0;
  r.RebarModulus = 29e6;
  r.b_CircularRebarLayout = true;
  r.NumBars = bars;
  r.BarsPerBundle = 1;
  r.BarDiameter = 1.0;
  r.BarArea = bar_area;
  r.CoverThickness = 3.0;
  int32_t k = 0;
  for (double v : thrusts_kips) Axial_Thrust_List.ThrustValues[++k] = v;
  Axial_Thrust_List.i_NumThrustValues = k;
}

std::string Run_Driver() { return Capture_Run_Files([] { Process_Section_EI(); }).report; }

// Hand calculation of the compression capacity: the casing at its yield stress, the concrete inside
// it at 0.85 f'c less the bars, the bars at their yield stress.
//   gross area    = pi/4 x 36^2             = 1017.876 in^2
//   inside casing = pi/4 x (36 - 2 x 0.5)^2 =  962.113 in^2
//   casing        = 1017.876 - 962.113      =   55.763 in^2
//   bars          = 12 x 0.79               =    9.480 in^2
//   Po = 36 x 55.763 + 0.85 x 4 x (962.113 - 9.480) + 60 x 9.480
//      = 2007.478 + 3238.951 + 568.800     = 5815.229 kips
// The tensile capacity is the steel alone: -(36 x 55.763 + 60 x 9.480) = -2576.278 kips.
double Compression_Capacity() {
  const double gross = kPi / 4 * D * D, inside = kPi / 4 * (D - 2 * t) * (D - 2 * t), casing = gross - inside;
  const double As = bars * bar_area;
  return fyc * casing + 0.85 * fc * (inside - As) + fy * As;
}

TEST(Cased_Shaft, Axial_Capacities_Match_The_Hand_Calculation) {
  Set_Cased_Shaft({0.0});
  const std::string report = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << report;
  EXPECT_EQ(fn_Section_Kind(), 6);
  const double Po = Compression_Capacity();
  EXPECT_NEAR(Po, 5815.229, 1e-3);
  const double casing = kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t)), As = bars * bar_area;
  const double T = -(fyc * casing + fy * As);
  EXPECT_NEAR(T, -2576.278, 1e-3);
  EXPECT_NEAR(Section_Work.NomAxialCompForce, Po, 1e-9 * Po);
  EXPECT_NEAR(Section_Work.NomAxialTensForce, T, 1e-9 * Po);
  // The record keeps them in pounds.
  EXPECT_NEAR(Section_Records[1].NomAxialCompCapacity, 1000.0 * Po, 1e-6 * Po);
  EXPECT_NEAR(Section_Records[1].NomAxialTensCapacity, 1000.0 * T, 1e-6 * Po);
  EXPECT_NEAR(Report_Value(report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"), Po, 0.0005);
  EXPECT_NEAR(Report_Value(report, "Nominal Axial Tensile Capacity"), T, 0.0005);
  // Cracking: (Es,casing Acasing + Es As + Ec Ac) times the cracking strain of the concrete, with
  // Ac = gross - casing - bars, Ec = 57 sqrt(f'c psi) ksi, ft = -7.5 sqrt(f'c psi) psi, e0 = 1.7 f'c / Ec
  // and the parabola reaching ft at ecr = -(1 - sqrt(1 + ft / f'c)) e0.
  const double Ec = 57.0 * std::sqrt(1000.0 * fc), ft = -0.0075 * std::sqrt(1000.0 * fc), e0 = 1.7 * fc / Ec;
  const double ecr = -(1.0 - std::sqrt(1.0 + ft / fc)) * e0;
  const double Ac = kPi / 4 * D * D - casing - As;
  EXPECT_NEAR(Section_Work.CrackingAxialForce, (29000.0 * casing + 29000.0 * As + Ec * Ac) * ecr, 1e-9 * Po);
  EXPECT_NEAR(Section_Work.CasingArea, casing, 1e-12);
}

// Factored axial loads of the summary, for thrusts chosen about the two caps: 0.82 Po is capped for
// ties (0.65 x 0.82 = 0.533 > 0.52) but not for spirals (0.75 x 0.82 = 0.615 < 0.6375); 0.9 Po is
// capped for both (0.675 > 0.6375); a tension is never capped; 0.90 has no cap.
TEST(Cased_Shaft, Factored_Axial_Loads_Are_Capped_For_Ties_And_Spirals) {
  const double Po = Compression_Capacity();
  const double fractions[] = {-0.2, 0.0, 0.82, 0.9};
  Set_Cased_Shaft({-0.2 * Po, 0.0, 0.82 * Po, 0.9 * Po});
  const std::string report = Run_Driver();
  ASSERT_EQ(Run_Status.ErrorStatus, 0) << report;
  ASSERT_NEAR(Section_Work.NomAxialCompForce, Po, 1e-9 * Po);

  // The rows of the factored table (values of 1000 kips and more are printed without decimals): the load number in columns 1-4, the factor from column 11, the
  // factored axial load in columns 51-62 followed by the cap marker in column 63.
  struct Row {
    double phi, Pu;
    char marker;
  };
  std::vector<Row> rows;
  std::istringstream in(report.substr(report.find("-----  ------------   ------------")));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line) && rows.size() < 12) {
    if (line.size() < 64 || line.rfind("   ", 0) != 0) continue;
    rows.push_back({std::stod(line.substr(10, 5)), std::stod(line.substr(50, 12)), line[62]});
  }
  ASSERT_EQ(rows.size(), 12u) << report;
  struct Expected {
    double phi, cap;  // cap as a fraction of Po, 0 for none
  };
  const Expected groups[3] = {{0.65, 0.65 * 0.80}, {0.75, 0.75 * 0.85}, {0.90, 0.0}};
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("phi " + std::to_string(groups[g].phi) + ", thrust " + std::to_string(fractions[k]) + " Po");
      const Row& row = rows[4 * g + k];
      EXPECT_DOUBLE_EQ(row.phi, groups[g].phi);
      double pu = groups[g].phi * fractions[k] * Po;
      const bool capped = groups[g].cap > 0.0 && pu > groups[g].cap * Po;
      if (capped) pu = groups[g].cap * Po;
      EXPECT_NEAR(row.Pu, pu, 0.5);
      if (g < 2) {
        EXPECT_EQ(row.marker, capped ? '*' : ' ');
      }
    }
  }
  // The spiral group: 0.82 Po stays at 0.615 Po = 3576.4 kips, 0.9 Po stops at 0.6375 Po = 3707.2 kips.
  EXPECT_NEAR(rows[4 + 2].Pu, 3576.4, 0.5);
  EXPECT_NEAR(rows[4 + 3].Pu, 3707.2, 0.5);
  EXPECT_NE(report.find("* Maximum axial load including effects of accidental eccentricity (ACI 318) \n"),
            std::string::npos);
}

}  // namespace
}  // namespace tavri_test
