// LRFD summary of a whole run: an elastic-plastic pipe section over a steel pipe with a
// moment-curvature analysis, three load groups and four combinations. The factored pile-head loads
// are summed by hand from the groups and factors, the factored capacities come from the plastic
// moment of the input, the shear capacity of the input and the nominal moment capacities of the
// steel pipe's curves at the combination's factored thrust; the developed moments and shears are
// the largest magnitudes found in the test among the nodes of each section.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/output.h"
#include "engine/state/case_results.h"
#include "engine/state/lrfd_checks.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/run_status.h"
#include "engine/state/section_ei_tables.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

const std::filesystem::path Fixture = std::filesystem::path(TAVRI_TEST_DATA) / "report/lrfd_two_sections_uscs.in";

// The loads of the fixture: per group (dead, live, wind) H, M, V; per combination the factors of the
// three groups and the resistance factors.
struct Group { double H, M, V; };
constexpr Group Dead{10000.0, 200000.0, 100000.0}, Live{20000.0, 500000.0, 50000.0}, Wind{30000.0, 0.0, 0.0};
struct Combination { double dl, ll, w, phi_m, phi_v; const char* name; };
constexpr Combination Combinations[5] = {{},
                                         {1.25, 1.75, 0.0, 0.9, 0.9, "Strength I"},
                                         {0.9, 0.0, 1.0, 1.0, 0.85, "Strength III minimum dead load"},
                                         {1.25, 0.0, 1.4, 0.75, 0.75, "Strength III"},
                                         {1.25, 1.75, 3.0, 0.9, 0.9, "Extreme wind on Strength I"}};
constexpr double Plastic_Moment = 9942000.0;  // section 1, in-lbs
constexpr double Shear_Capacity = 150000.0;   // both sections, lbs

double Factored(int c, double Group::*f) {
  const Combination& k = Combinations[c];
  return k.dl * Dead.*f + k.ll * Live.*f + k.w * Wind.*f;
}

// Largest magnitude (signed, the upper node winning a tie) of a per-case nodal table over the nodes of
// a section: the developed value that the check must use.
double Largest_In_Section(int32_t s, int32_t c, bool moment) {
  double v = 0.0;
  for (int32_t i = Section_Node_Range.i_TopNodeInSection[s]; i <= Section_Node_Range.i_BottomNodeInSection[s]; ++i) {
    const double x = moment ? Case_Nodal_Results.MomentByCase(i, c) : Case_Nodal_Results.ShearByCase(i, c);
    if (std::fabs(x) > std::fabs(v)) v = x;
  }
  return v;
}

std::string Cell(double x) { return fn_Format_Real_Value(x, 12); }

// Section of the report that starts with `first` and ends before `end`.
std::string Between(const std::string& text, const std::string& first, const std::string& end) {
  const std::size_t a = text.find(first);
  if (a == std::string::npos) return {};
  const std::size_t b = text.find(end, a + first.size());
  return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

struct Hand_Check {
  double phi_m, cap_m, dev_m, frac_m, phi_v, cap_v, dev_v, frac_v;
};

class LRFD_Summary_Run : public ::testing::Test {
 protected:
  Run_Result r;
  Hand_Check hand[5][3] = {};
  // Thrusts of the curves: the distinct factored axial loads / flexure factor, ascending, in kips.
  const double thrust_kips[4] = {0.0, 90.0, 125.0 / 0.75, 212.5 / 0.9};
  const int32_t own_thrust[5] = {0, 3, 1, 2, 3};

  void Run(const std::string& input) {
    r = Run_Text(input);
    ASSERT_EQ(r.code, -400) << r.messages;  // one failed check, no other warning
    for (int c = 1; c <= 4; ++c) {
      ASSERT_TRUE(Case_Summary.b_CaseConverged[c]);
      for (int s = 1; s <= 2; ++s) {
        Hand_Check& h = hand[c][s];
        h.phi_m = Combinations[c].phi_m;
        h.phi_v = Combinations[c].phi_v;
        // The factored thrust of a combination is phi x its own curve thrust, so the interpolated
        // capacity is phi x the nominal capacity of that curve.
        h.cap_m = h.phi_m * (s == 1 ? Plastic_Moment : Section_EI_Tables.NominalMomentCapacity(2, own_thrust[c]));
        h.dev_m = Largest_In_Section(s, c, true);
        h.frac_m = std::fabs(h.dev_m / h.cap_m);
        h.cap_v = h.phi_v * Shear_Capacity;
        h.dev_v = Largest_In_Section(s, c, false);
        h.frac_v = std::fabs(h.dev_v / h.cap_v);
      }
    }
  }
};

TEST_F(LRFD_Summary_Run, Factored_Loads_Thrusts_And_Capacities_Follow_The_Hand_Values) {
  Run(Read_File(Fixture));
  const LRFD_Factored_Loads_Type& fl = LRFD_Factored_Loads;
  ASSERT_EQ(fl.i_NumUniqueThrusts, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(fl.UniqueFactoredThrusts[k], thrust_kips[k], 1e-9);
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(fl.i_CombinationThrustIndex[c], own_thrust[c]);
    EXPECT_NEAR(fl.FactoredShear[c], Factored(c, &Group::H), 1e-6);
    EXPECT_NEAR(fl.FactoredMoment[c], Factored(c, &Group::M), 1e-6);
    EXPECT_NEAR(fl.FactoredAxialThrust[c], Factored(c, &Group::V), 1e-6);
    // The pile head carries the factored shear.
    EXPECT_NEAR(Case_Summary.SumHeadShear[c], Factored(c, &Group::H), 1e-6 * Factored(c, &Group::H));
  }
  // The steel pipe's nominal capacities lie between its first yield S Fy and its plastic moment Z Fy.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_GT(Section_EI_Tables.NominalMomentCapacity(2, k), 2549.3533510029 / 12.0 * 36000.0);
    EXPECT_LT(Section_EI_Tables.NominalMomentCapacity(2, k), Plastic_Moment * 1.001);
  }
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 2; ++s) {
      SCOPED_TRACE(testing::Message() << "combination " << c << " section " << s);
      const Hand_Check& h = hand[c][s];
      EXPECT_NEAR(k.FactoredMomentCapacity(s, c), h.cap_m, 1e-6 * h.cap_m);
      EXPECT_DOUBLE_EQ(k.MomentDevelopedLRFD(s, c), h.dev_m);
      EXPECT_NEAR(k.MomentFraction(s, c), h.frac_m, 1e-9);
      EXPECT_DOUBLE_EQ(k.FactoredShearCapacity(s, c), h.cap_v);
      EXPECT_DOUBLE_EQ(k.ShearDevelopedLRFD(s, c), h.dev_v);
      EXPECT_NEAR(k.ShearFraction(s, c), h.frac_v, 1e-12);
    }
  // Combination 4 overloads the head in shear: 137500 lbs against 0.9 x 150000 = 135000 lbs.
  EXPECT_NEAR(hand[4][1].dev_v, 137500.0, 1e-6);
  EXPECT_GT(hand[4][1].frac_v, 1.0);
  EXPECT_EQ(Warning_Register.WarningOccurrences[400], 1);
}

TEST_F(LRFD_Summary_Run, Wide_Tables_With_Shear_Columns) {
  Run(Read_File(Fixture));
  // Summary of pile responses: factored head loads by hand, then the responses of the run.
  const std::string summary =
      Between(r.report, "Summary of Pile Responses for LRFD Analyses", "Maximum pile-head deflection");
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary.find("Definitions of Pile-head Loading Conditions:"), std::string::npos);
  for (int c = 1; c <= 4; ++c) {
    std::string row = fn_Format_Integer(c, 3) + " ";
    for (double v : {Factored(c, &Group::H), Factored(c, &Group::M), Factored(c, &Group::V), Case_Summary.SumHeadY[c],
                     Case_Summary.SumMaxMoment[c], Case_Summary.SumMaxShear[c], Case_Summary.SumHeadSlope[c]})
      row += "  " + fn_Format_Real_Value(v, 14);
    EXPECT_NE(summary.find("\n" + row + "\n"), std::string::npos) << row;
  }

  const std::string rule(80, '-');
  const std::string table = Between(r.report, rule + "\n" + Blanks(20) + "LRFD Performance by Load Case Combination\n" + rule,
                                    "Summary of Warning Messages");
  ASSERT_FALSE(table.empty());
  // Heading: slots 1-7, 12, 13, 8, 14, 15, 9, 10, 11; cells of 12 centred, one blank between cells.
  const std::string B10 = Blanks(10), B44 = Blanks(44);
  const std::vector<std::vector<std::string>> cells = {
      {B10, " Factored ", "  Maximum ", "Fact. Mom.", " Pass/Fail", B10, " Factored ", "  Maximum ", "Fac. Shear",
       " Pass/Fail", B10, B10},
      {"Resistance", "  Moment  ", "  Moment  ", " Fraction ", " for LRFD ", "Resistance", "   Shear  ", "   Shear  ",
       " Fraction ", " for LRFD ", " Pile-top ", " Pile-top "},
      {"  Factor  ", " Capacity ", " Developed", " Developed", "  Moment  ", "  Factor  ", " Capacity ", " Developed",
       " Developed", "   Shear  ", "Deflection", " Rotation "},
      {"for Moment", "of Section", "in Section", "in Section", "of Section", " for Shear", "of Section", "in Section",
       "in Section", "in Section", " Developed", " Developed"},
      {B10, "  in-lbs  ", "  in-lbs  ", B10, B10, B10, "    lbs   ", "    lbs   ", B10, B10, "  inches  ", "  Radians "},
  };
  const std::string first[5] = {Blanks(4) + " " + Blanks(7), "Load" + Blanks(1) + Blanks(7), "Case" + Blanks(1) + "Section",
                                " No." + Blanks(1) + "  No.  ", Blanks(4) + Blanks(1) + Blanks(7)};
  const std::string last[5] = {B44, B44, B44, "        Name of Load Case Combination        ", B44};
  std::string heading = "\n\n";
  for (int row = 0; row < 5; ++row) {
    heading += first[row];
    for (const std::string& c : cells[row]) heading.append(" ").append(Centred_12(c));
    heading += " " + last[row] + "\n";
  }
  heading += "---- -------";
  for (int j = 0; j < 12; ++j) heading.append(" ").append(12, '-');
  heading += " " + std::string(45, '-') + "\n";
  EXPECT_NE(table.find(heading), std::string::npos) << table;

  // Rows: the combination number in the first row of the combination only; verdicts from the hand
  // fractions; the name cut or padded to 45 characters.
  int failures = 0;
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 2; ++s) {
      const Hand_Check& h = hand[c][s];
      auto verdict = [&](double f) {
        if (f < 1.0) return Centred_12("   Pass   ");
        ++failures;
        return Centred_12("   FAIL   ");
      };
      std::string name = Combinations[c].name;
      name.resize(45, ' ');
      std::string row = (s == 1 ? fn_Format_Integer(c, 3) + " " : Blanks(4)) + " " + fn_Format_Integer(s, 4) + Blanks(3);
      const std::string row_cells[] = {
          Centred_12(fn_Format_Fixed(h.phi_m, 7, 2) + "   "), Cell(h.cap_m), Cell(h.dev_m), Cell(h.frac_m), verdict(h.frac_m),
          Centred_12(fn_Format_Fixed(h.phi_v, 7, 2) + "   "), Cell(h.cap_v), Cell(h.dev_v), Cell(h.frac_v), verdict(h.frac_v),
          Cell(Case_Summary.SumHeadY[c]), Cell(Case_Summary.SumHeadSlope[c]), name};
      for (const std::string& cell : row_cells) row.append(" ").append(cell);
      EXPECT_NE(table.find("\n" + row + "\n"), std::string::npos) << row;
    }
  ASSERT_EQ(failures, 1);
  EXPECT_NE(table.find("\n\n1 LRFD load combinations have failed.\n"), std::string::npos);

  // Greatest fractions, found by hand: the moment in combination 4, section 1 (not tapered, so no
  // node lines); the shear at the pile head in combination 4, section 1.
  int cm = 1, sm = 1, cv = 1, sv = 1;
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 2; ++s) {
      if (hand[c][s].frac_m > hand[cm][sm].frac_m) cm = c, sm = s;
      if (hand[c][s].frac_v > hand[cv][sv].frac_v) cv = c, sv = s;
    }
  const std::string expected =
      "\n\nThe load case and pile section with the greatest level of developed moment \ncapacity:\n\n"
      "LRFD Load Case No.                    = " + std::to_string(cm) + "\n"
      "Pile Section No.                      = " + std::to_string(sm) + "\n\n\n"
      "The load case and pile section with the greatest level of developed shear \ncapacity:\n\n"
      "LRFD Load Case No.                    = " + std::to_string(cv) + "\n"
      "Pile Section No.                      = " + std::to_string(sv) + "\n"
      "Node Number of Maximum Shear Force    = 1\n"
      "Depth of Maximum Developed Shear      = 0.00 ft\n"
      "Maximum Developed Shear Force         = 137500.00 lbs\n"
      "Factored Shear Capacity at Node       = 135000.00 lbs\n"
      "Fraction of Allowable Shear Capacity  = " + std::string(fn_Trim(fn_Format_Fixed(137500.0 / 135000.0, 10, 4))) + "\n";
  EXPECT_NE(table.find(expected), std::string::npos) << table;
  EXPECT_EQ(cm, 4);
  EXPECT_EQ(cv, 4);
}

// The narrow layout: a moment table (case, section, factor, capacity, developed, verdict; four blanks
// between cells), then a shear table whose failures are counted from zero again.
TEST_F(LRFD_Summary_Run, Narrow_Layout_Writes_A_Moment_Table_And_A_Shear_Table) {
  Run(Edited(Read_File(Fixture), {{22, "PrintSummaryOnly NO", "PrintNarrowReport YES\nPrintSummaryOnly NO"}}));
  const std::string table = Between(r.report, "LRFD Performance by Load Case Combination", "Summary of Warning Messages");
  ASSERT_FALSE(table.empty());
  const std::string g = Blanks(4);
  const std::string moment_heading =
      "\n" + Blanks(4) + g + Blanks(7) + g + Centred_12(Blanks(10)) + g + Centred_12(" Factored ") + g + Centred_12("  Maximum ") + g +
      Centred_12(" Pass/Fail") + "\n" +
      "Load" + g + Blanks(7) + g + Centred_12("Resistance") + g + Centred_12("  Moment  ") + g + Centred_12("  Moment  ") + g +
      Centred_12(" for LRFD ") + "\n" +
      "Case" + g + "Section" + g + Centred_12("  Factor  ") + g + Centred_12(" Capacity ") + g + Centred_12(" Developed") +
      g + Centred_12("  Moment  ") + "\n" +
      " No." + g + "  No.  " + g + Centred_12("for Moment") + g + Centred_12("of Section") + g + Centred_12("in Section") +
      g + Centred_12("of Section") + "\n" +
      Blanks(4) + g + Blanks(7) + g + Centred_12(Blanks(10)) + g + Centred_12("  in-lbs  ") + g + Centred_12("  in-lbs  ") + g +
      Centred_12(Blanks(10)) + "\n" +
      "----" + g + "-------" + g + std::string(12, '-') + g + std::string(12, '-') + g + std::string(12, '-') + g +
      std::string(12, '-') + "\n";
  const std::size_t m = table.find(moment_heading);
  ASSERT_NE(m, std::string::npos) << table;
  const std::size_t v = table.find("\n" + Blanks(4) + g + Blanks(7) + g + Centred_12(Blanks(10)) + g + Centred_12(" Factored ") + g +
                                   Centred_12("  Maximum ") + g + Centred_12(" Pass/Fail") + "\n" + "Load" + g + Blanks(7) +
                                   g + Centred_12("Resistance") + g + Centred_12("   Shear  "),
                                   m + 1);
  ASSERT_NE(v, std::string::npos) << table;
  const std::string moment_table = table.substr(m, v - m), shear_table = table.substr(v);
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 2; ++s) {
      const Hand_Check& h = hand[c][s];
      const std::string lead = (s == 1 ? fn_Format_Integer(c, 3) + " " : Blanks(4)) + g + fn_Format_Integer(s, 4) + Blanks(3);
      const std::string mrow = lead + g + Centred_12(fn_Format_Fixed(h.phi_m, 7, 2) + "   ") + g + Cell(h.cap_m) + g +
                               Cell(h.dev_m) + g + Centred_12(h.frac_m < 1.0 ? "   Pass   " : "   FAIL   ");
      const std::string vrow = lead + g + Centred_12(fn_Format_Fixed(h.phi_v, 7, 2) + "   ") + g + Cell(h.cap_v) + g +
                               Cell(h.dev_v) + g + Centred_12(h.frac_v < 1.0 ? "   Pass   " : "   FAIL   ");
      EXPECT_NE(moment_table.find("\n" + mrow + "\n"), std::string::npos) << mrow;
      EXPECT_NE(shear_table.find("\n" + vrow + "\n"), std::string::npos) << vrow;
    }
  // The moment table's sentence, then a blank line before the shear table.
  EXPECT_NE(table.find("\n\nAll LRFD load combinations have passed for all pile sections.\n\n" + Blanks(4) + g + Blanks(7) + g),
            std::string::npos);
  EXPECT_NE(shear_table.find("\n\n1 LRFD load combinations have failed.\n"), std::string::npos);
  EXPECT_EQ(Warning_Register.WarningOccurrences[400], 1);
  // The summary of pile responses in the narrow layout: four response columns of 13.
  const std::string row1 = "  1   " + fn_Format_Real_Value(Case_Summary.SumHeadY[1], 13) + "  " +
                           fn_Format_Real_Value(Case_Summary.SumMaxMoment[1], 13);
  EXPECT_NE(r.report.find("\n" + row1), std::string::npos);
}

// The same run twice in one process gives the same files; with the decimal comma the report's LRFD
// values change their decimal symbol and the plot file keeps its points.
TEST(LRFD_Summary_Repeat, Second_Run_And_Decimal_Comma) {
  const Run_Result first = Run_File(Fixture, 1);
  const Run_Result comma = Run_File(Fixture, 2);
  const Run_Result again = Run_File(Fixture, 1);
  ASSERT_EQ(first.code, -400) << first.messages;
  EXPECT_EQ(again.code, first.code);
  EXPECT_EQ(again.report, first.report);
  EXPECT_EQ(again.plot, first.plot);
  EXPECT_EQ(comma.code, first.code);
  EXPECT_EQ(comma.plot, first.plot);
  EXPECT_NE(comma.report.find("Fraction of Allowable Shear Capacity  = 1,0185\n"), std::string::npos);
  EXPECT_NE(comma.report.find("\n  4     1    " + Centred_12("   0,90   ") + " "), std::string::npos);
  EXPECT_NE(first.report.find("\n  4     1    " + Centred_12("   0.90   ") + " "), std::string::npos);
}

// The LRFD example with a wind moment of 10 000 in-kips: the two Strength III combinations carry
// 1.4 x 10 000 = 14 000 in-kips at the pile head, more than the factored moment capacity of the shaft
// (about 11 000 in-kips), and find no solution. Their rows must not read "Pass" on the zero maxima the
// per-case tables keep for them: each is marked as having no solution, recorded as warning 400, and
// the closing line counts them; the other two combinations pass.
TEST(LRFD_Summary_No_Solution, Combinations_Without_A_Solution_Do_Not_Pass) {
  // Line 62 of the example: the wind load.
  const Run_Result r = Run_Text(Edited(Read_File(Example_File("lrfd_pile.lp")),
                                       {{62, "3 5 20000.0 500000.0 0.0 0", "3 5 20000.0 10000000.0 0.0 0"}}));
  ASSERT_EQ(r.code, -500) << r.messages;  // a load case without a solution

  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  for (int32_t c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    const bool strength_III = c == 2 || c == 3;
    EXPECT_EQ(Case_Summary.b_CaseConverged[c], !strength_III);
    if (strength_III) {
      EXPECT_DOUBLE_EQ(LRFD_Factored_Loads.FactoredMoment[c], 1.4 * 10000000.0);
      EXPECT_GT(LRFD_Factored_Loads.FactoredMoment[c], k.FactoredMomentCapacity(1, c));
    }
    // The row of the combination (one section): its verdict cell.
    const std::string lead = std::string("\n").append(fn_Format_Integer(c, 3)).append("     1    ");
    const std::size_t row = r.report.find(lead);
    ASSERT_NE(row, std::string::npos);
    const std::string line = r.report.substr(row + 1, r.report.find('\n', row + 1) - row - 1);
    EXPECT_NE(line.find(strength_III ? Centred_12(" No Soln. ") : Centred_12("   Pass   ")), std::string::npos) << line;
    if (strength_III) { EXPECT_EQ(line.find("Pass"), std::string::npos) << line; }
  }
  EXPECT_NE(r.report.find("\n\n2 LRFD load combinations had no solution.\n"), std::string::npos);
  EXPECT_EQ(r.report.find("All LRFD load combinations have passed"), std::string::npos);
  EXPECT_EQ(r.report.find("LRFD load combinations have failed"), std::string::npos);
  EXPECT_EQ(Warning_Register.WarningOccurrences[400], 2);
  EXPECT_NE(r.report.find("The following warning was reported 2 times\n\n\n"
                          "**** Warning - Failure for One or More LRFD Load Cases ****"),
            std::string::npos);
}

}  // namespace
