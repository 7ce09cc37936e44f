// LRFD section checks on tables set up by hand: the factored moment capacity over the factored thrust
// (below the first curve, between curves, on and above the last), a fraction of exactly 1 against
// 0.9999, an elastic section, a tapered elastic-plastic section whose worst node is its top node, a
// combination that did not converge, and the SI unit row.
#include <gtest/gtest.h>

#include <string>

#include "engine/output.h"
#include "engine/state/case_maxima.h"
#include "engine/state/case_results.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_checks.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "report/report.h"
#include "report/report_internal.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Section 1: a drilled shaft with curves at 100, 200 and 400 kips and nominal moment capacities of
// 1000000, 2000000 and 3000000 in-lbs, shear capacity 100000 lbs. Section 2: elastic. Section 3: a
// tapered elastic-plastic section of nodes 7-9. Five combinations with phi = 0.75 for moment and shear.
class LRFD_Check_Cases : public ::testing::Test {
 protected:
  void SetUp() override {
    Rebuild_In_Place(Run_Options);
    Rebuild_In_Place(Option_Flags);
    Rebuild_In_Place(Load_Case_Table);
    Rebuild_In_Place(Case_Summary);
    Rebuild_In_Place(LRFD_Factored_Loads);
    Rebuild_In_Place(LRFD_Combinations);
    Rebuild_In_Place(Section_Records);
    Rebuild_In_Place(Section_Control);
    Rebuild_In_Place(Section_EI_Tables);
    Rebuild_In_Place(Section_Case_Maxima);
    Rebuild_In_Place(Case_Nodal_Results);
    Rebuild_In_Place(Node_Arrays);
    Rebuild_In_Place(Section_Node_Range);
    Rebuild_In_Place(LRFD_Section_Checks);
    Rebuild_In_Place(LRFD_Table_Layout);
    Rebuild_In_Place(Warning_Register);
    Run_Options.IUNITS = 1;
    Option_Flags.UseLRFD = true;
    Section_Control.i_Number_of_Sections = 3;
    Section_Records[1].SectionType = 1;
    Section_Records[1].ShearCapacity = 100000.0;
    Section_Records[1].b_ShearCapacityGiven = true;
    Section_Records[2].SectionType = 11;
    Section_Records[3].SectionType = 12;
    Section_Records[3].ElasticShape = 2;
    Section_Records[3].b_Tapered = true;
    Section_Records[3].ShearCapacity = 100000.0;
    Section_Records[3].b_ShearCapacityGiven = true;
    for (int32_t s = 1; s <= 3; ++s) {
      Section_Node_Range.i_TopNodeInSection[s] = 3 * s - 2;
      Section_Node_Range.i_BottomNodeInSection[s] = 3 * s;
    }
    for (int32_t i = 1; i <= 10; ++i) Node_Arrays.XNode[i] = 60.0 * (i - 1);  // 5 ft apart
    LRFD_Factored_Loads_Type& fl = LRFD_Factored_Loads;
    fl.i_NumUniqueThrusts = 3;
    const double T[4] = {0.0, 100.0, 200.0, 400.0}, Mn[4] = {0.0, 1.0e6, 2.0e6, 3.0e6};
    for (int32_t k = 1; k <= 3; ++k) {
      fl.UniqueFactoredThrusts[k] = T[k];
      Section_EI_Tables.NominalMomentCapacity(1, k) = Mn[k];
    }
    Load_Case_Table.i_NumLoadCases = 5;
    const double P[6] = {0.0, 50000.0, 135000.0, 300000.0, 500000.0, 50000.0};
    for (int32_t c = 1; c <= 5; ++c) {
      LRFD_Combinations.MomentResistanceFactor[c] = 0.75;
      LRFD_Combinations.ShearResistanceFactor[c] = 0.75;
      LRFD_Combinations.CombinationName[c].Assign("Combination " + std::to_string(c));
      fl.FactoredAxialThrust[c] = P[c];
      Case_Summary.b_CaseConverged[c] = c != 5;  // combination 5 did not converge: its maxima stay 0
    }
    // Developed moments of section 1: the fraction of combination 1 is exactly 1, of 2 is 0.9999.
    Section_Case_Maxima.MaxMomentBySection(1, 1) = -750000.0;   // capacity 0.75 x 1000000
    Section_Case_Maxima.MaxMomentBySection(1, 2) = 0.9999 * (0.75e6 + (135000.0 - 75000.0) * 1.0e6 / 100000.0);
    Section_Case_Maxima.MaxMomentBySection(1, 3) = 1.0e6;
    Section_Case_Maxima.MaxMomentBySection(1, 4) = 1.0e6;
    Section_Case_Maxima.MaxShearBySection(1, 1) = 20000.0;
    Section_Case_Maxima.MaxShearBySection(1, 2) = -80000.0;
    Section_Case_Maxima.i_NodeMaxShearBySection(1, 2) = 2;
    // The elastic section carries far more than any capacity: never a failure.
    for (int32_t c = 1; c <= 4; ++c) Section_Case_Maxima.MaxMomentBySection(2, c) = 1.0e12;
    // Tapered section 3: nodes 7, 8, 9 with plastic moments 2e6, 1e6, 1e6 and shear capacities 5e4.
    const double mn[3] = {2.0e6, 1.0e6, 1.0e6}, m[3] = {1.2e6, 0.6e6, -0.4e6}, v[3] = {1000.0, -30000.0, 2000.0};
    for (int32_t j = 0; j < 3; ++j) {
      Node_Arrays.MnNode[7 + j] = mn[j];
      Node_Arrays.VnNode[7 + j] = 5.0e4;
      for (int32_t c = 1; c <= 4; ++c) {
        Case_Nodal_Results.MomentByCase(7 + j, c) = m[j];
        Case_Nodal_Results.ShearByCase(7 + j, c) = v[j];
      }
    }
  }
};

TEST_F(LRFD_Check_Cases, Capacities_Fractions_And_Verdicts) {
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  // Factored moment capacity of section 1, phi = 0.75, factored curve thrusts 75, 150 and 300 kips:
  //   P = 50 kips   below the first:     0.75 x 1000000                              =  750000
  //   P = 135 kips  between 75 and 150:  750000 + (135000 - 75000) x 1000000 / 100000 = 1350000
  //   P = 300 kips  on the last:         0.75 x 3000000                              = 2250000
  //   P = 500 kips  above the last:      0.75 x 3000000                              = 2250000
  const double capacity[6] = {0.0, 750000.0, 1350000.0, 2250000.0, 2250000.0, 750000.0};
  for (int32_t c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(k.FactoredMomentCapacity(1, c), capacity[c], 1e-6);
    EXPECT_DOUBLE_EQ(k.FactoredShearCapacity(1, c), 75000.0);
  }
  EXPECT_EQ(k.MomentFraction(1, 1), 1.0);
  EXPECT_NEAR(k.MomentFraction(1, 2), 0.9999, 1e-12);
  EXPECT_NEAR(k.MomentFraction(1, 3), 1.0e6 / 2.25e6, 1e-12);
  EXPECT_EQ(k.MomentFraction(1, 5), 0.0);  // not converged: listed with the cleared maxima
  EXPECT_NEAR(k.ShearFraction(1, 2), 80000.0 / 75000.0, 1e-12);
  // Elastic section: no fraction.
  EXPECT_EQ(k.MomentFraction(2, 1), 0.0);
  // Tapered section: fractions at nodes 7, 8, 9 are 1.2/1.5, 0.6/0.75 and 0.4/0.75: the top node wins
  // the tie of 0.8; in shear node 8 (30000 / 37500 = 0.8).
  EXPECT_EQ(k.i_NodeMaxMomentFraction(3, 1), 7);
  EXPECT_DOUBLE_EQ(k.MomentDevelopedLRFD(3, 1), 1.2e6);
  EXPECT_NEAR(k.MomentFraction(3, 1), 0.8, 1e-12);
  EXPECT_DOUBLE_EQ(k.FactoredMomentCapacity(3, 1), 1.5e6);
  EXPECT_EQ(k.i_NodeMaxShearFraction(3, 1), 8);
  EXPECT_DOUBLE_EQ(k.ShearDevelopedLRFD(3, 1), -30000.0);
  EXPECT_NEAR(k.ShearFraction(3, 1), 0.8, 1e-12);

  // Rows (wide layout with shear columns, cells of 12, gap 1).
  auto lead = [](int32_t c, int32_t s) {
    return (s == 1 ? fn_Format_Integer(c, 3) + " " : Blanks(4)) + " " + fn_Format_Integer(s, 4) + Blanks(3) + " " +
           Centred_12("   0.75   ");
  };
  const std::string row_1_1 = lead(1, 1) + " " + fn_Format_Real_Value(750000.0, 12) + " " +
                              fn_Format_Real_Value(-750000.0, 12) + " " + fn_Format_Real_Value(1.0, 12) + " " +
                              Centred_12("   FAIL   ");
  const std::string row_2_1 = lead(2, 1) + " " + fn_Format_Real_Value(1350000.0, 12) + " " +
                              fn_Format_Real_Value(k.MomentDevelopedLRFD(1, 2), 12) + " " +
                              fn_Format_Real_Value(k.MomentFraction(1, 2), 12) + " " + Centred_12("   Pass   ");
  const std::string row_1_2 = lead(1, 2) + " " + Centred_12(" Infinite ") + " " + fn_Format_Real_Value(1.0e12, 12) + " " +
                              Centred_12("    N/A   ") + " " + Centred_12("    N/A   ") + " " + Centred_12("   0.75   ") + " " +
                              Centred_12(" Infinite ");
  EXPECT_NE(report.find("\n" + row_1_1), std::string::npos) << report;
  EXPECT_NE(report.find("\n" + row_2_1), std::string::npos) << row_2_1 << "\n" << report;
  EXPECT_NE(report.find("\n" + row_1_2), std::string::npos) << row_1_2 << "\n" << report;
  // The combination that did not converge is listed, and every one of its verdict cells (moment and
  // shear, elastic section included) says it has no solution instead of passing on cleared maxima.
  const std::string row_5_1 = lead(5, 1) + " " + fn_Format_Real_Value(750000.0, 12) + " " +
                              fn_Format_Real_Value(0.0, 12) + " " + fn_Format_Real_Value(0.0, 12) + " " +
                              Centred_12(" No Soln. ");
  EXPECT_NE(report.find("\n" + row_5_1), std::string::npos) << row_5_1 << "\n" << report;
  EXPECT_NE(report.find("Combination 5" + Blanks(32) + "\n"), std::string::npos);
  int32_t no_solution_cells = 0;
  for (std::size_t at = report.find("No Soln."); at != std::string::npos; at = report.find("No Soln.", at + 1))
    ++no_solution_cells;
  EXPECT_EQ(no_solution_cells, 6);  // 3 sections x (moment, shear), all in the rows of combination 5
  // Failures: combination 1 in moment (fraction 1), combination 2 in shear; warning 400 once for each
  // and once for each of the six cells of combination 5. The closing lines count both.
  EXPECT_NE(report.find("\n\n2 LRFD load combinations have failed.\n1 LRFD load combinations had no solution.\n"),
            std::string::npos);
  EXPECT_EQ(report.find("All LRFD load combinations have passed"), std::string::npos);
  EXPECT_EQ(Warning_Register.WarningOccurrences[400], 8);
  // The greatest moment fraction: combination 1, section 1 (1.0); the greatest shear fraction:
  // combination 2, section 1.
  EXPECT_EQ(k.i_CaseMaxMomentFraction, 1);
  EXPECT_EQ(k.i_SectionMaxMomentFraction, 1);
  EXPECT_EQ(k.i_CaseMaxShearFraction, 2);
  EXPECT_EQ(k.i_SectionMaxShearFraction, 1);
  // The greatest shear is reported at the node where it developed (node 2, 5 ft down), not at the head.
  EXPECT_NE(report.find("LRFD Load Case No.                    = 2\n"
                        "Pile Section No.                      = 1\n"
                        "Node Number of Maximum Shear Force    = 2\n"
                        "Depth of Maximum Developed Shear      = 5.00 ft\n"
                        "Maximum Developed Shear Force         = -80000.00 lbs\n"
                        "Factored Shear Capacity at Node       = 75000.00 lbs\n"
                        "Fraction of Allowable Shear Capacity  = 1.0667\n"),
            std::string::npos)
      << report;
}

// An elastic-plastic AISC section that is not tapered takes the plastic moment of the node of its
// greatest moment as its capacity, as the other uniform shapes do.
TEST_F(LRFD_Check_Cases, Uniform_AISC_Elastic_Plastic_Section_Takes_The_Plastic_Moment_Of_Its_Node) {
  Section_Records[3].ElasticShape = 7;
  Section_Records[3].b_Tapered = false;
  Node_Arrays.MnNode[8] = 4.0e6;
  Section_Case_Maxima.MaxMomentBySection(3, 1) = 1.5e6;
  Section_Case_Maxima.i_NodeMaxMomentBySection(3, 1) = 8;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  EXPECT_DOUBLE_EQ(LRFD_Section_Checks.FactoredMomentCapacity(3, 1), 0.75 * 4.0e6);
  EXPECT_DOUBLE_EQ(LRFD_Section_Checks.MomentFraction(3, 1), 0.5);
}

// An elastic-plastic H-pile takes the nominal capacity of the curve of the combination's own thrust.
TEST_F(LRFD_Check_Cases, Elastic_Plastic_H_Pile_Takes_The_Capacity_Of_Its_Own_Thrust_Curve) {
  Section_Records[3].ElasticShape = 4;
  Section_Records[3].b_Tapered = false;
  Section_EI_Tables.NominalMomentCapacity(3, 1) = 1.0e6;
  Section_EI_Tables.NominalMomentCapacity(3, 2) = 6.0e6;
  LRFD_Factored_Loads.i_CombinationThrustIndex[1] = 2;
  Section_Case_Maxima.MaxMomentBySection(3, 1) = -3.0e6;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  EXPECT_DOUBLE_EQ(LRFD_Section_Checks.FactoredMomentCapacity(3, 1), 0.75 * 6.0e6);
  EXPECT_NEAR(LRFD_Section_Checks.MomentFraction(3, 1), 3.0 / 4.5, 1e-12);
}

// A tapered section with the greatest moment fraction reports its node, depth, moment and capacity.
TEST_F(LRFD_Check_Cases, Tapered_Section_With_The_Greatest_Fraction_Reports_Its_Node) {
  Section_Case_Maxima.MaxMomentBySection(1, 1) = 0.0;
  Node_Arrays.MnNode[8] = 0.5e6;  // node 8: 0.6e6 / (0.75 x 0.5e6) = 1.6, the greatest of all
  Section_Records[1].b_ShearCapacityGiven = false;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  EXPECT_NE(report.find("\n\nThe load case and pile section with the greatest level of developed moment \ncapacity:\n\n"
                        "LRFD Load Case No.                    = 1\n"
                        "Pile Section No.                      = 3  (Note this section is tapered)\n"
                        "Node Number of Max. Developed Moment  = 8\n"
                        "Depth of Maximum Developed Moment     = 35.00 ft\n"
                        "Maximum Developed Bending Moment      = 600000. in-lbs\n"
                        "Factored Moment Capacity at Node      = 375000. in-lbs\n"
                        "Fraction of Allowable Moment Capacity = 1.6000\n"),
            std::string::npos)
      << report;
  // Without a shear capacity of section 1: no shear block and no shear columns.
  EXPECT_EQ(report.find("greatest level of developed shear"), std::string::npos);
  EXPECT_EQ(report.find("for Shear"), std::string::npos);
}

// A section whose input gave no shear capacity (zero, "none given") beside a section 1 that has one: its
// shear is not checked, so its capacity, fraction and verdict cells read N/A, it counts no failure and
// raises no warning, and it never holds the greatest shear fraction; its developed shear is still shown.
TEST_F(LRFD_Check_Cases, Section_Without_A_Shear_Capacity_Is_Not_Checked_In_Shear) {
  Section_Records[3].b_Tapered = false;
  Section_Records[3].ShearCapacity = 0.0;
  Section_Records[3].b_ShearCapacityGiven = false;
  Node_Arrays.MnNode[8] = 4.0e6;
  Section_Case_Maxima.i_NodeMaxMomentBySection(3, 1) = 8;
  Section_Case_Maxima.MaxMomentBySection(3, 1) = 1.0e6;
  Section_Case_Maxima.MaxShearBySection(3, 1) = 650.0;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  EXPECT_EQ(k.ShearFraction(3, 1), 0.0);
  EXPECT_DOUBLE_EQ(k.ShearDevelopedLRFD(3, 1), 650.0);
  EXPECT_EQ(report.find("***"), std::string::npos) << report;
  // Row of combination 1, section 3 after its moment verdict (0.75 x 4e6 = 3e6 capacity, fraction 1/3).
  const std::string shear_cells = Centred_12("   0.75   ") + " " + Centred_12("    N/A   ") + " " +
                                  fn_Format_Real_Value(650.0, 12) + " " + Centred_12("    N/A   ") + " " +
                                  Centred_12("    N/A   ");
  const std::string row_1_3 = Blanks(4) + " " + fn_Format_Integer(3, 4) + Blanks(3) + " " + Centred_12("   0.75   ") +
                              " " + fn_Format_Real_Value(3.0e6, 12) + " " + fn_Format_Real_Value(1.0e6, 12) + " " +
                              fn_Format_Real_Value(1.0 / 3.0, 12) + " " + Centred_12("   Pass   ") + " " + shear_cells;
  EXPECT_NE(report.find("\n" + row_1_3), std::string::npos) << row_1_3 << "\n" << report;
  // The failures are those of section 1 alone (combination 1 in moment, 2 in shear), as before.
  EXPECT_NE(report.find("\n\n2 LRFD load combinations have failed.\n"), std::string::npos);
  EXPECT_EQ(k.i_SectionMaxShearFraction, 1);
}

// A combination without a solution develops nothing: where its capacity is zero as well (an
// elastic-plastic section takes the plastic moment of the node of its greatest moment, and there is no
// such node), its fractions are zero, not 0 / 0, and never the greatest.
TEST_F(LRFD_Check_Cases, Combination_Without_Solution_Has_Zero_Fractions_Against_A_Zero_Capacity) {
  Section_Records[3].b_Tapered = false;
  Section_Records[3].ElasticShape = 2;
  Node_Arrays.MnNode[8] = 4.0e6;
  Section_Case_Maxima.i_NodeMaxMomentBySection(3, 1) = 8;
  Section_Case_Maxima.MaxMomentBySection(3, 1) = 1.0e6;
  Section_Records[3].ShearCapacity = 0.0;  // and no shear capacity: the shear of combination 5 is 0 / 0 too
  Section_Records[3].b_ShearCapacityGiven = true;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  EXPECT_EQ(k.FactoredMomentCapacity(3, 5), 0.0);
  EXPECT_EQ(k.MomentFraction(3, 5), 0.0);
  EXPECT_EQ(k.ShearFraction(3, 5), 0.0);
  EXPECT_EQ(report.find("Not-a-Number"), std::string::npos) << report;
  EXPECT_EQ(k.i_CaseMaxMomentFraction, 1);
  EXPECT_EQ(k.i_SectionMaxMomentFraction, 1);
}

// The SI unit row of the wide table, and the rule of the moment-only table.
TEST_F(LRFD_Check_Cases, SI_Unit_Row) {
  Run_Options.IUNITS = 2;
  Section_Records[1].b_ShearCapacityGiven = false;
  std::string report = Capture_Report([] { Write_Pile_Head_Response_Summary(); });
  const std::string units = Blanks(4) + " " + Blanks(7) + " " + Centred_12(Blanks(10)) + " " + Centred_12("   kN-m   ") + " " + Centred_12("   kN-m   ") +
                            " " + Centred_12(Blanks(10)) + " " + Centred_12(Blanks(10)) + " " + Centred_12("    kN    ") + " " + Centred_12("  meters  ") +
                            " " + Centred_12("  Radians ") + " " + Blanks(44) + "\n";
  std::string rule = "---- -------";
  for (int j = 0; j < 8; ++j) rule.append(" ").append(12, '-');
  rule += " " + std::string(45, '-') + "\n";
  EXPECT_NE(report.find("\n" + units + rule), std::string::npos) << report;
}

}  // namespace
