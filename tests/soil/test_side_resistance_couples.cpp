// Side-resistance couples in whole runs: a pile whose pairs all rotate one way carries the full couple
// of every pair against the rotation; a pile with pairs that barely rotate converges too (those pairs
// carry only the part of the full couple that holds them still), and every converged solution is in
// equilibrium with the couples included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/state/nodes.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double Pile_Width = 24.0;   // in, steel pipe
constexpr double Head_Shear = 15000.0;  // lb, free head, zero moment
constexpr double Tolerance = 1e-5;      // in, convergence tolerance of the runs

struct Pile_Case {
  const char* what;
  double length_ft;
  int increments;
  double side_resistance_psi;  // uniform along the whole pile
  bool soil_movement;          // 0.5 in at the head, none from 5 ft down
  bool all_pairs_full;         // every pair keeps rotating one way: the full couple everywhere
  bool couples_matter;         // the couples carry more than 5 % of V L of the moment balance
};

// One elastic-subgrade layer (k = 150 pci) down past the tip, uniform side resistance, one case.
std::string Input(const Pile_Case& c) {
  const std::string length = std::to_string(c.length_ft);
  const std::string below_tip = std::to_string(c.length_ft + 10.0);
  const std::string fs = std::to_string(c.side_resistance_psi);
  std::string s =
      "Pile with side resistance\nTITLE\nSide-resistance couples\n\n\n\n\n"
      "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUseTipShear NO\nUseTipMoment NO\n"
      "UseSideResistanceMoment YES\nUseDistributedLoading NO\n";
  s += c.soil_movement ? "UseSoilMovement ONE\n" : "UseSoilMovement NO\n";
  s += "NumberPileIncrements\n" + std::to_string(c.increments) +
       "\nIterationsLimit\n200\nMaxDeflectionLimit\n50.0\nConvergenceTolerance\n1.0E-5\n"
       "PrintSummaryOnly NO\n1\nEND OPTIONS\n"
       "SECTIONS\n1\n1\n11\n" + length +
       "\n3\n29000000\n24\n24\n0.5\n0.5\n36.913713679680\n36.913713679680\n2549.3533510029\n2549.3533510029\n"
       "SOIL LAYERS\n1\n16 0.0 " + below_tip + "\n60.0 150.0\n60.0 150.0\n"
       "LOADING\n1\n1 1 15000.0 0.0 0.0 1 1\n";
  if (c.soil_movement) s += "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 5.0 0.0\n";
  s += "SIDE RESISTANCE\n2\n1 0.0 " + fs + "\n2 " + below_tip + " " + fs + "\nEND\n";
  return s;
}

const Pile_Case Pile_Cases[] = {
    // A rigid 10-ft pile that rotates as a whole under light side resistance.
    {"short pile, light side resistance", 10.0, 40, 1.0, false, true, false},
    {"short pile, moderate side resistance", 10.0, 40, 5.0, false, true, true},
    // The full couples together would turn the pile back against the load: some pairs stand still.
    {"short pile, heavy side resistance", 10.0, 40, 20.0, false, false, true},
    // Flexible piles: the lower part barely rotates, and its pairs hold it still.
    {"30-ft pile", 30.0, 60, 5.0, false, false, true},
    {"60-ft pile", 60.0, 120, 1.0, false, false, false},
    {"30-ft pile with soil movement", 30.0, 60, 5.0, true, false, true},
};

TEST(Side_Resistance_Couples, Converged_Piles_Hold_Equilibrium_With_Couples_Within_Their_Full_Value) {
  for (const Pile_Case& c : Pile_Cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Input(c));
    ASSERT_EQ(r.code, 0) << r.messages;
    ASSERT_NE(r.messages.find("The convergence criteria have been met for load case 1"), std::string::npos)
        << r.messages;

    const Node_Arrays_Type& nd = Node_Arrays;
    const int32_t n = c.increments + 1;
    const double h = c.length_ft * 12.0 / c.increments;

    // Full couple of a pair by hand: uniform unit side resistance f on the perimeter of a round pile
    // resists rotation with a moment f b^2 per unit length; one pair stands for two increments, so its
    // couple moment is 2 f b^2 h, carried as loads +-C over one increment h apart: C = 2 f b^2 / h.
    const double full = 2.0 * c.side_resistance_psi * Pile_Width * Pile_Width / h;

    double force = Head_Shear, moment = 0.0, moment_without_couples = 0.0, largest_g = 0.0;
    for (int32_t i = 2; i + 1 < n; i += 2) largest_g = std::max(largest_g, std::fabs(nd.YNode[i] - nd.YNode[i + 2]));
    for (int32_t i = 1; i <= n; ++i) {
      const double x = (i - 1) * h;
      const double w = (i == 1 || i == n) ? 0.5 * h : h;  // trapezoid rule along the pile
      const double soil = -nd.EsNode[i] * (nd.YNode[i] - nd.SoilMovementNode[i]);
      const double couple = nd.SideResLoad1[i];
      force += w * (soil + couple);
      moment += w * (soil + couple) * x;
      moment_without_couples += w * soil * x;
      // The couple loads come on top of the soil-movement load of the criteria.
      EXPECT_NEAR(nd.LatLoadNode[i], nd.EsNode[i] * nd.SoilMovementNode[i] + couple, 1e-9 * (1.0 + full)) << i;
    }
    // Equilibrium of the whole pile: lateral forces, and moments about the head (zero head moment).
    EXPECT_NEAR(force, 0.0, 0.01 * Head_Shear);
    EXPECT_NEAR(moment, 0.0, 0.01 * Head_Shear * c.length_ft * 12.0);

    int32_t partly_held = 0;
    for (int32_t i = 2; i + 1 < n; i += 2) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(nd.SideResCouple1[i], full, 1e-9 * full);
      EXPECT_NEAR(nd.SideResCouple1[i + 1], -full, 1e-9 * full);
      const double load = nd.SideResLoad1[i];
      EXPECT_DOUBLE_EQ(nd.SideResLoad1[i + 1], -load);  // a couple: no net force
      EXPECT_LE(std::fabs(load), full * (1.0 + 1e-12));  // never more than the full side resistance
      const double g = nd.YNode[i] - nd.YNode[i + 2];     // rotation of the pair times 2h
      if (std::fabs(load) >= full * (1.0 - 1e-12)) {
        EXPECT_LE(load * g, 0.0) << "a full couple opposes the rotation";
      } else {
        ++partly_held;
        // Still within a few convergence tolerances (or a hundredth of the largest rotation).
        EXPECT_LT(std::fabs(g), std::max(0.01 * largest_g, 5.0 * Tolerance)) << "a partly mobilised pair stands still";
      }
    }
    if (c.all_pairs_full) {
      EXPECT_EQ(partly_held, 0);
    } else {
      EXPECT_GT(partly_held, 0);
    }
    // Where the couples carry a real share of the moment, the moments do not balance without them.
    if (c.couples_matter) {
      EXPECT_GT(std::fabs(moment_without_couples), 0.05 * Head_Shear * c.length_ft * 12.0);
    }
  }
}

// A pile without load does not rotate, so no pair mobilises any side resistance.
TEST(Side_Resistance_Couples, An_Unloaded_Pile_Carries_No_Couple) {
  // Line 51 of the input: the load case.
  const Run_Result r = Run_Text(Edited(Input({"unloaded short pile", 10.0, 40, 20.0, false, false, false}),
                                       {{51, "1 1 15000.0 0.0 0.0 1 1", "1 1 0.0 0.0 0.0 1 1"}}));
  ASSERT_EQ(r.code, 0) << r.messages;
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1"), std::string::npos);
  for (int32_t i = 1; i <= 41; ++i) {
    EXPECT_EQ(Node_Arrays.YNode[i], 0.0) << i;
    EXPECT_EQ(Node_Arrays.SideResLoad1[i], 0.0) << i;
  }
}

// Soil movement still loads the pile when side resistance is on: light side resistance changes the
// head deflection of a pile pushed by moving soil only a little, against the same run without it.
TEST(Side_Resistance_Couples, Soil_Movement_Still_Loads_The_Pile) {
  const Pile_Case light{"20-ft pile, soil movement, light side resistance", 20.0, 40, 0.5, true, false, false};
  const Run_Result with = Run_Text(Input(light));
  ASSERT_EQ(with.code, 0) << with.messages;
  const double y_with = Node_Arrays.YNode[1];
  const Run_Result without =
      Run_Text(Edited(Input(light), {{15, "UseSideResistanceMoment YES", "UseSideResistanceMoment NO"}}));
  ASSERT_EQ(without.code, 0) << without.messages;
  const double y_without = Node_Arrays.YNode[1];
  ASSERT_GT(y_without, 0.0);
  EXPECT_NEAR(y_with, y_without, 0.03 * y_without);
  EXPECT_LE(y_with, y_without);  // the couples resist the rotation
}

// The pile of every optional block (soft clay over elastic subgrade, tip curves, batter, soil movement,
// distributed load) with side resistance: both cases converge, and the pile-head stiffness, pushover
// and buckling runs, which solve the pile with the same couples, complete too.
TEST(Side_Resistance_Couples, Every_Optional_Block_Converges_With_The_Special_Analyses) {
  const Run_Result r =
      Run_File(fs::path(TAVRI_SOURCE_DIR) / "tests/data/clean_state/every_optional_block.in");
  EXPECT_EQ(r.code, 0) << r.messages;
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 1"), std::string::npos);
  EXPECT_NE(r.messages.find("The convergence criteria have been met for load case 2"), std::string::npos);
  EXPECT_EQ(r.messages.find("Runtime Error"), std::string::npos);
  EXPECT_EQ(r.report.find("has failed to converge"), std::string::npos);
  EXPECT_NE(r.messages.find("Computing lateral response of pile buckling trial 10"), std::string::npos);
}

}  // namespace
