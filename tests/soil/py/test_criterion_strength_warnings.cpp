// Strength warnings of the clay and weak-rock criteria at the ends of their recommended ranges, in
// both unit systems, and their exemption at a layer interface (where the strength is a blend of the
// two layers); the k_rm warnings and limits of weak rock; and which input error a weak rock of zero
// strength at an interface raises.
//
// Every range is stated in the units engineers give it (psf for clay, psi for rock) and converted
// here: 1 psf = 1/144 psi = 0.04788025898 kPa; 1 psi = 6.894757 kPa, so the weak-rock range of 100 to
// 500 psi is 689.5 to 3447.5 kPa.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/state/codes.h"
#include "engine/state/soil.h"
#include "soil/py/py.h"
#include "soil/soil_profile.h"
#include "py_criterion_fixture.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double Psf_To_Psi = 1.0 / 144.0;
constexpr double Psf_To_kPa = 0.04788025898;

int32_t Units(bool si) { return si ? i_Units_SI : i_Units_USCS; }

// Two layers of one criterion meeting at 120 (in or m), the same properties throughout; the 11 nodes
// at 0, 30, ..., 300 put node 5 on the interface.
void Lay_Out_Two_Layers(int32_t code, bool si, double strength) {
  Lay_Out_Layers({{code, 0, 120}, {code, 120, 360}}, 300.0, Units(si));
  const double gamma = si ? 10.0 : 0.04;  // kN/m^3 or pci
  Set_Column(Soil_Property_Profile.Cohesion, {strength, strength, strength, strength});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {gamma, gamma, gamma, gamma});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01, 0.01, 0.01});
  Set_Column(Soil_Property_Profile.JFactor, {0.5, 0.5, 0.5, 0.5});
  Lay_Out_Test_Pile(si ? 0.6 : 24.0);
  // The lower layer's equivalent depth, as a run computes it before the load cases.
  Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_Layering_Corrections(); }); });
}

// One pass of every layer's criterion, the runtime messages set aside.
void Compute_All_Layers_Quietly() {
  Capture_Report([] { Capture_Sink(Runtime_Message_File, '.', [] { Compute_PY_All_Layers(1); }); });
}

// The count of every warning number of a family, for comparison with the expected counts.
std::map<int32_t, int32_t> Counts(std::initializer_list<int32_t> numbers) {
  std::map<int32_t, int32_t> counts;
  for (int32_t w : numbers) counts[w] = Warning_Register.WarningOccurrences[w];
  return counts;
}

// The clay criteria. Soft clay (with or without J) warns above 1250 psf only; the stiff clays warn
// below 500 psf and above 8000 psf. US and SI runs record different numbers. A strength 1 % past a
// limit warns at every node but the interface node (10 of the 11); 1 % inside it does not.
TEST(Criterion_Strength_Warnings, Clay_Ranges_In_Both_Unit_Systems) {
  struct Family {
    const char* name;
    int32_t code;
    double low_psf, high_psf;                  // 0: no lower limit
    int32_t low_us, high_us, low_si, high_si;  // warning numbers, 0: none
  };
  const Family families[] = {
      {"soft clay", 1, 0.0, 1250.0, 0, 3041, 0, 3042},
      {"soft clay with J", 2, 0.0, 1250.0, 0, 3041, 0, 3042},
      {"stiff clay with free water", 3, 500.0, 8000.0, 3051, 3052, 3053, 3054},
      {"stiff clay without free water", 4, 500.0, 8000.0, 3061, 3062, 3063, 3064},
      {"stiff clay without free water with k", 5, 500.0, 8000.0, 3261, 3262, 3263, 3264},
  };
  for (const Family& f : families) {
    for (bool si : {false, true}) {
      const double to_unit = si ? Psf_To_kPa : Psf_To_Psi;
      const int32_t low = si ? f.low_si : f.low_us, high = si ? f.high_si : f.high_us;
      struct Case {
        double psf;
        int32_t warning;  // 0: none
      };
      std::vector<Case> cases = {{0.99 * f.high_psf, 0}, {1.01 * f.high_psf, high}};
      if (f.low_psf > 0.0) {
        cases.push_back({0.99 * f.low_psf, low});
        cases.push_back({1.01 * f.low_psf, 0});
      } else {
        cases.push_back({100.0, 0});  // a very soft clay is no cause for a warning
      }
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(f.name) + (si ? ", SI, " : ", US, ") + std::to_string(c.psf) + " psf");
        Lay_Out_Two_Layers(f.code, si, c.psf * to_unit);
        Set_Deflections(si ? 0.0005 : 0.02);
        Compute_All_Layers_Quietly();
        ASSERT_EQ(Run_Status.ErrorStatus, 0);
        std::map<int32_t, int32_t> expected;
        for (int32_t w : {f.low_us, f.high_us, f.low_si, f.high_si})
          if (w != 0) expected[w] = w == c.warning ? 10 : 0;
        std::map<int32_t, int32_t> counted;
        for (const auto& [w, n] : expected) counted[w] = Warning_Register.WarningOccurrences[w];
        EXPECT_EQ(counted, expected);
      }
    }
  }
}

// Weak rock: qu below 100 psi or above 500 psi (689.5 and 3447.5 kPa in SI) warns at every node but
// the interface node; the ends of the range themselves do not. k_rm outside 0.00005 to 0.0005 warns
// at every node, the interface node included (k_rm is not blended there); 0.01 is still accepted,
// anything above it or not above zero is Input Data Error 63.
TEST(Criterion_Strength_Warnings, Weak_Rock_Strength_And_Strain_Factor) {
  struct Case {
    const char* name;
    bool si;
    double qu, krm;
    std::map<int32_t, int32_t> warnings;
    int32_t status;
  };
  const std::map<int32_t, int32_t> none = {};
  const Case cases[] = {
      {"qu below the range", false, 99.0, 0.0002, {{3071, 10}}, 0},
      {"qu at its lower end", false, 100.0, 0.0002, none, 0},
      {"qu at its upper end", false, 500.0, 0.0002, none, 0},
      {"qu above the range", false, 501.0, 0.0002, {{3072, 10}}, 0},
      {"SI qu below the range", true, 689.4, 0.0002, {{3073, 10}}, 0},
      {"SI qu at its lower end", true, 689.5, 0.0002, none, 0},
      {"SI qu at its upper end", true, 3447.5, 0.0002, none, 0},
      {"SI qu above the range", true, 3447.6, 0.0002, {{3074, 10}}, 0},
      {"k_rm at its lower end", false, 300.0, 0.00005, none, 0},
      {"k_rm below the range", false, 300.0, 0.0000499, {{316, 11}}, 0},
      {"k_rm at its upper end", false, 300.0, 0.0005, none, 0},
      {"k_rm above the range", false, 300.0, 0.000501, {{317, 11}}, 0},
      {"k_rm at its limit", false, 300.0, 0.01, {{317, 11}}, 0},
      {"k_rm beyond its limit", false, 300.0, 0.0100001, none, 163},
      {"k_rm of zero", false, 300.0, 0.0, none, 163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay_Out_Two_Layers(static_cast<int32_t>(PY_Criterion_Code::WeakRock), c.si, c.qu);
    Set_Column(Soil_Property_Profile.RQD, {50, 50, 50, 50});
    Set_Column(Soil_Property_Profile.krm, {c.krm, c.krm, c.krm, c.krm});
    for (int32_t a : {1, 2}) Soil_Layer_Table.kLayerTop[a] = Soil_Layer_Table.kLayerBottom[a] = c.si ? 7.0e5 : 1.0e5;
    Set_Deflections(c.si ? 0.0005 : 0.02);
    Compute_All_Layers_Quietly();
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    std::map<int32_t, int32_t> expected;
    for (int32_t w : {3071, 3072, 3073, 3074, 316, 317}) expected[w] = c.warnings.count(w) ? c.warnings.at(w) : 0;
    EXPECT_EQ(Counts({3071, 3072, 3073, 3074, 316, 317}), expected);
  }
}

// Weak rock layers meeting where both strengths fall to zero (upper layer 300 -> 0 psi, lower layer
// 0 -> 300 psi): the interface node has qu = 0 but is not checked against the strength range (no
// warning, no Input Data Error 62). As the first point of its range it passes; any later point of a
// range with no strength is Input Data Error 16.
TEST(Criterion_Strength_Warnings, Weak_Rock_Without_Strength_At_An_Interface) {
  struct Case {
    int32_t top_node;  // first point of the range given to the lower layer's routine
    int32_t status;
    int32_t warnings_3071;
  };
  // From node 5: no warning at the interface node, then low-strength warnings at nodes 6 (150 in,
  // qu = 300 x 30 / 240 = 37.5 psi) and 7 (75 psi), none further down. From node 4 (90 in,
  // qu = 300 x 30 / 120 = 75 psi in the upper layer): one warning there, then the interface node 5
  // with no strength ends the pass.
  const Case cases[] = {{5, 0, 2}, {4, 116, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("range from node " + std::to_string(c.top_node));
    const int32_t weak_rock = static_cast<int32_t>(PY_Criterion_Code::WeakRock);
    Lay_Out_Layers({{weak_rock, 0, 120}, {weak_rock, 120, 360}}, 300.0);
    Set_Column(Soil_Property_Profile.Cohesion, {300, 0, 0, 300});
    Set_Column(Soil_Property_Profile.EffUnitWeight, {0.04, 0.04, 0.04, 0.04});
    Set_Column(Soil_Property_Profile.RQD, {50, 50, 50, 50});
    Set_Column(Soil_Property_Profile.krm, {0.0002, 0.0002, 0.0002, 0.0002});
    for (int32_t a : {1, 2}) Soil_Layer_Table.kLayerTop[a] = Soil_Layer_Table.kLayerBottom[a] = 1.0e5;
    Lay_Out_Test_Pile();
    ASSERT_EQ(Soil_Layer_Table.i_TopNodeInLayer[2], 5);
    Set_Deflections(0.02);
    Current_Layer_Nodes.i_TopNodeCurLayer = c.top_node;
    Current_Layer_Nodes.i_BottomNodeCurLayer = 11;
    int32_t layer = 2;
    std::string messages;
    const std::string report = Capture_Report(
        [&] { messages = Capture_Sink(Runtime_Message_File, '.', [&] { Compute_PY_Weak_Rock(layer); }); });
    EXPECT_EQ(Run_Status.ErrorStatus, c.status);
    EXPECT_EQ(Warning_Register.WarningOccurrences[3071], c.warnings_3071);
    EXPECT_FALSE(Contains(report + messages, "Input Data Error No. 62"));
    EXPECT_EQ(Contains(report, "**** Input Data Error No. 16 ****\n"), c.status == 116) << report;
    EXPECT_EQ(Contains(messages, "**** Input Data Error No. 16 ****\n"), c.status == 116) << messages;
  }
}

}  // namespace
