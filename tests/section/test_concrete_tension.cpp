// The tensile strength of the concrete of every section type that has concrete: 7.5 sqrt(f'c) psi for
// the types reinforced with bars (0 to 3), 4 sqrt(f'c) psi for the prestressed types (5 to 10). The
// section analysis reports it as the modulus of rupture, and the input refuses an f'c below it (the
// cracking strain of the concrete holds sqrt(1 - ft / f'c)): f'c = 7.5^2 = 56.25 psi with bars and
// 4^2 = 16 psi with strands are the least strengths read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

const std::string Concrete_Tail =
    "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string Bars =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.0\n0.79\n3\n0\n";
const std::string Strands = "Autoposition strands\n1\n3\n8\n0\n0\n3\n0\n";
const std::string Options_Tail =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

struct Concrete_Type {
  int type;
  const char* head;  // the lines of the type before its concrete data (after the type code)
  bool bars;
};

// One section of each type that has concrete: 24 in wide, 30 ft long, a 12 in core or void.
const Concrete_Type Types[] = {
    {0, "30\n0\n24\n24\n", true},
    {1, "30\n0\n24\n", true},
    {2, "30\n0\n24\n0.5\n36000\n29000000\n", true},
    {3, "30\n0\n24\n0.5\n36000\n29000000\nSteel Pipe Section Core\n12\n0.5\n36000\n29000000\n"
        "Core filled with concrete\n",
     true},
    {5, "30\n0\n24\n", false},
    {6, "30\n0\n24\n12\n", false},
    {7, "30\n0\n24\n0\n", false},
    {8, "30\n0\n24\n12\n0\n", false},
    {9, "30\n0\n24\n", false},
    {10, "30\n0\n24\n12\n", false},
};

std::string Section(const Concrete_Type& t, const std::string& fc) {
  std::string text = "1\n1\n" + std::to_string(t.type) + "\n" + t.head + fc + Concrete_Tail;
  if (t.bars) {
    text += Bars;
    if (t.type <= 1) text += "Unconfined Section\n";
  } else {
    text += Strands;
  }
  return text + Options_Tail;
}

std::string Input(const std::string& sections) {
  return "Concrete tension test\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n" +
         sections + "AXIAL THRUST LOADING\n1\n1\n1 0.0\nEND\n";
}

// The section analysis of every concrete type reports the tensile strength of its reinforcement:
// f'c = 4000 psi gives 7.5 sqrt(4000) = 474.34 psi with bars and 4 sqrt(4000) = 252.98 psi with strands.
TEST(Concrete_Tension, Every_Concrete_Section_Type_Cracks_At_The_Strength_Of_Its_Reinforcement) {
  for (const Concrete_Type& t : Types) {
    SCOPED_TRACE("section type " + std::to_string(t.type));
    const Run_Result r = Run_Text(Input(Section(t, "4000")));
    ASSERT_EQ(r.code, 0) << r.messages;
    const double ft = -(t.bars ? 7.5 : 4.0) * std::sqrt(4000.0);
    const std::vector<double> moduli = Report_Values(
        r.report, t.bars ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete");
    ASSERT_FALSE(moduli.empty()) << r.report;
    for (double m : moduli) EXPECT_NEAR(m, ft, 1e-4 * std::fabs(ft));
  }
}

// The least f'c that holds the tensile strength is read; just below it f'c is refused on its line with
// the tensile strength of the section type: at 56 psi, 7.5 sqrt(56) = 56.125 psi; at 15.9 psi,
// 4 sqrt(15.9) = 15.95 psi.
TEST(Concrete_Tension, The_Least_Concrete_Strength_Follows_The_Section_Type) {
  for (const Concrete_Type& t : Types) {
    SCOPED_TRACE("section type " + std::to_string(t.type));
    const Read_Result least = Read_Input_Text(Input(Section(t, t.bars ? "56.25" : "16")));
    EXPECT_EQ(least.status, 0) << least.report;
    const Read_Result below = Read_Input_Text(Input(Section(t, t.bars ? "56" : "15.9")));
    EXPECT_EQ(below.status, 142) << below.report;
    const std::string problem =
        t.bars ? "The compressive strength of the concrete f'c of section 1 is 56 psi, below the tensile strength of "
                 "56.125 psi (7.5 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 56.25 "
                 "psi."
               : "The compressive strength of the concrete f'c of section 1 is 15.9 psi, below the tensile strength of "
                 "15.95 psi (4 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 16 psi.";
    EXPECT_TRUE(Contains(Unwrapped(below.report), "Problem:  " + problem)) << below.report;
  }
}

}  // namespace
