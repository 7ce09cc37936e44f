// The sub-blocks of a section: concrete, confinement, options, rebar, strands, elastic data and cores.
// Line counts are checked by what the next reader finds: a wrong count shows as a misread line.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "sections_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

const std::string Concrete = "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string Options_Tail = "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// Twelve single bars of diameter 1.0 and area 0.79 on a circle, with cover 3 and cage offset 0. On
// a 36 in shaft the circle radius is (36 - 1)/2 - 3 = 14.5.
const std::string Circle_12 = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n";

// One drilled shaft of 36 in with the given concrete, rebar and confinement lines.
std::string Shaft(const std::string& concrete, const std::string& rebar, const std::string& confinement) {
  // Count 1, section 1, type 1, length 30, a zero line, then diameter 36. Passing "" for the rebar
  // or confinement drops those lines, so a test can end the block right after the line under test.
  return "1\n1\n1\n30\n0\n36\n" + concrete + rebar + confinement + Options_Tail;
}

// One square prestressed pile of 14 in (no chamfer) with the given strand lines.
std::string Square_Pile(const std::string& strands) { return "1\n1\n7\n40\n0\n14\n0\n" + Concrete + strands + Options_Tail; }

// The override option takes one value line (450) before the curve option. The curve count 2 is
// followed by lines of the form "number, strain, stress", stored from index 1.
TEST(Section_Concrete, TensileOverrideAndUserCurve) {
  const std::string concrete =
      "5000\n1\nOverride concrete tensile strength\n450\nInput stress-strain curve for concrete\n2\n"
      "1, 0.001, 3000\n2, 0.003, 5000\n";
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft(concrete, Circle_12, "Unconfined Section\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  // Section_Records is indexed by section number, so the first section is at index 1.
  const Section_Record& s = Section_Records[1];
  EXPECT_FALSE(s.b_UseDefaultTensileStrength);
  EXPECT_EQ(s.InputTensileStrength, 450.0);
  EXPECT_TRUE(s.b_UserConcreteCurve);
  EXPECT_EQ(s.i_NumConcreteCurvePoints, 2);
  EXPECT_EQ(s.UserConcreteStrain[2], 0.003);
  EXPECT_EQ(s.UserConcreteStress[2], 5000.0);
}

TEST(Section_Concrete, ErrorMessagesAndFrames) {
  // Tensile option: the report line, then the frame with the line in both files.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft("4000\n0.75\nUse Default\n", "", "")));
  EXPECT_EQ(r.status, 199);
  const std::string frame_head = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n";
  // In the report, the explanatory INPUT ERROR line comes before the frame. The echoed line is
  // padded with 245 blanks, so 11 + 245 = 256 characters, and three newlines follow it.
  EXPECT_TRUE(Contains(r.report, "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" + frame_head +
                                     "Use Default" + std::string(245, ' ') + "\n\n\n"));
  // For the tensile option, the messages text gets only the frame and not the explanatory line.
  EXPECT_FALSE(Contains(r.messages, "INPUT ERROR - Unrecognized command"));
  EXPECT_TRUE(Contains(r.messages, frame_head + "Use Default"));

  // Curve option: the line and the frame in both files.
  r = Read_Input_Text(
      Sections_Input("USCS", Shaft("4000\n0.75\nUse default concrete tensile strength\nNo curve\n", "", "")));
  EXPECT_EQ(r.status, 199);
  // For the curve option, unlike the tensile option, both texts carry the explanatory line.
  for (const std::string* text : {&r.report, &r.messages})
    EXPECT_TRUE(Contains(*text, "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + frame_head + "No curve"));

  // Curve sequence: the second point line numbered 3; its values are already stored as point 2.
  r = Read_Input_Text(
      Sections_Input("USCS", Shaft("4000\n0.75\nUse default concrete tensile strength\n"
                                   "Input stress-strain curve for concrete\n3\n1, 0.001, 3000\n3, 0.002, 4000\n",
                                   "", "")));
  // The count is 3 and the second point line is numbered 3, so the reader expects 2 and reports a
  // sequence error with status 199.
  EXPECT_EQ(r.status, 199);
  for (const std::string* text : {&r.report, &r.messages})
    EXPECT_TRUE(Contains(*text, "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
                                "Expecting line no. 2 but line no. 3 was read\n\n\n" +
                                    frame_head + "3, 0.002, 4000"));
  // The bad line's strain and stress are stored as point 2 before its number is compared.
  EXPECT_EQ(Section_Records[1].UserConcreteStrain[2], 0.002);
  EXPECT_EQ(Section_Records[1].UserConcreteStress[2], 4000.0);
  EXPECT_EQ(Pile_Geometry.PileLength, 0.0);  // the failed section adds no length
}

TEST(Section_Concrete, CurveOfMoreThanOneHundredPointsIsRefused) {
  Read_Result r = Read_Input_Text(Sections_Input(
      "USCS", Shaft("4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
                    "", "")));
  // A count of 101 is refused with status 188 before any point line is read.
  EXPECT_EQ(r.status, 188);
}

// An option literal must match the whole line, with the same case and no leading blank. Trailing
// blanks are accepted, as the second case shows.
TEST(Section_Options, LiteralsAreWholeLinesCaseAndLeadingBlanksCount) {
  const struct {
    const char* softening;
    int32_t status;
    bool adjust;
  } cases[] = {
      {"Adjust Softening of Moment Curvature", 0, true},
      {"Do not Adjust Softening of Moment Curvature   ", 0, false},
      {"adjust softening of moment curvature", 195, false},
      {" Adjust Softening of Moment Curvature", 195, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.softening);
    // The block is written out in full so that the elastoplastic line is the "Compute" literal,
    // which is followed by the softening line.
    Read_Result r = Read_Input_Text(Sections_Input("USCS", "1\n1\n1\n30\n0\n36\n" + Concrete + Circle_12 +
                                                               "Unconfined Section\n"
                                                               "Compute ElastoPlastic Moment Curvature\n" +
                                                               c.softening + "\n"));
    EXPECT_EQ(r.status, c.status);
    // The elastoplastic flag is stored before the softening line is read, so it stays true even
    // when that line is refused.
    EXPECT_TRUE(Section_Records[1].b_ComputeElastoPlastic);
    if (c.status == 0) {
      EXPECT_EQ(Section_Records[1].b_AdjustSoftening, c.adjust);
    } else {
      // Status 195 appears in the closing line as error number INP00095.
      EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP00095"));
    }
  }
  // A steel pipe whose elastoplastic line differs in case from the literal is refused with status
  // 195.
  Read_Result r =
      Read_Input_Text(Sections_Input("USCS", "1\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\nCompute elastoplastic\n"));
  EXPECT_EQ(r.status, 195);
  EXPECT_TRUE(Contains(r.report, "\nINPUT ERROR - Unrecognized command for elastoplastic option\n"));
}

TEST(Section_Confinement, LinesByLayoutAndStrainHardening) {
  // The four transverse-bar lines. The last one, 4, is stored as TransverseBarSpacing.
  const std::string transverse = "60000\n0.5\n0.2\n4\n";
  // Circle layout: no rectangular counts; strain hardening with its three values.
  Read_Result r = Read_Input_Text(
      Sections_Input("USCS", Shaft(Concrete, Circle_12,
                                   "Confined Section\n1\n0\n2\n" + transverse +
                                       "Strain Hardening for Longitudinal Reinforcement\n1.25\n0.01\n0.09\n")));
  // For the circle layout, confinement type 1 reads a zero line and then the bar count 2 before
  // the transverse lines. The strain-hardening literal then takes three values, and the third
  // (0.09) becomes RebarUltimateStrain.
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_TRUE(s.b_ConfinedSection);
  EXPECT_EQ(s.ConfinementType, 1);
  EXPECT_EQ(s.NumTransverseBars, 2);
  EXPECT_EQ(s.TransverseBarSpacing, 4.0);
  EXPECT_TRUE(s.b_StrainHardening);
  EXPECT_EQ(s.RebarUltimateStrain, 0.09);

  // Rectangular layout: two counts more; any other line after the transverse bars is no hardening.
  const std::string rect_rebar =
      "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n10\n1\n3\n4\n0\n1.0\n0.79\n2\n0\n";
  // A type 0 rectangular section in SI, 600 by 400. Confinement type 2 reads the counts 4, 3 and 5
  // before the transverse values, and the empty line after them means no strain hardening.
  r = Read_Input_Text(Sections_Input("SI", "1\n1\n0\n10\n0\n600\n400\n" + Concrete + rect_rebar +
                                               "Confined Section\n2\n0\n4\n3\n5\n414000\n12\n113\n150\n\n" +
                                               Options_Tail));
  ASSERT_EQ(r.status, 0) << r.report;
  // s still refers to Section_Records[1], which this second read filled again.
  EXPECT_EQ(s.RectConfinementCount1, 3);
  EXPECT_EQ(s.NumTransverseLegsY, 5);
  EXPECT_FALSE(s.b_StrainHardening);
  // The SI lengths are converted from millimetres: 12 mm becomes 0.012 m, 113 mm2 becomes 113e-6
  // m2 and 150 mm becomes 0.15 m.
  EXPECT_DOUBLE_EQ(s.TransverseBarDiameter, 0.012);
  EXPECT_DOUBLE_EQ(s.TransverseBarArea, 113e-6);
  EXPECT_DOUBLE_EQ(s.TransverseBarSpacing, 0.15);

  // "Confined" alone matches no confinement literal, so the read stops with status 195.
  r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, Circle_12, "Confined\n")));
  EXPECT_EQ(r.status, 195);
  EXPECT_TRUE(Contains(r.report, "\nINPUT ERROR - Unrecognized command for confined option\n"));
}

TEST(Section_Rebar, NoRebarAndLayoutsOfBundles) {
  // The "No rebar" line reads no further rebar lines and leaves NumBars at 0.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, "No rebar\n", "Unconfined Section\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Section_Records[1].NumBars, 0);

  // 8 bundles of 2 bars, cage offset 2 in: 16 equal bars, every y shifted.
  const std::string pairs =
      "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n8\n2\n5\n1.0\n0.79\n3\n2\n";
  r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, pairs, "Unconfined Section\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_TRUE(s.b_RebarSameAsAbove);
  EXPECT_EQ(s.NumBars, 16);
  EXPECT_EQ(s.RebarExtraCode, 5);
  EXPECT_EQ(s.BarDiameters[16], 1.0);
  EXPECT_EQ(s.BarAreas[16], 0.79);
  // R = (36 - 1)/2 - 3 = 14.5, and delta = 1.0/R is the angle between the two bars of a bundle.
  // Bundles are centred every 2π/8 = π/4 starting from angle 0, with their bars at centre ∓
  // delta/2. The cage offset of 2 is added to every y and to no x.
  const double R = 14.5, delta = 1.0 / R;
  EXPECT_NEAR(s.BarX[1], R * std::cos(delta / 2), 1e-12);
  EXPECT_NEAR(s.BarY[1], -R * std::sin(delta / 2) + 2.0, 1e-12);
  // Bar 16 is the second bar of bundle 8, centred at -π/4, so its angle is -π/4 + delta/2.
  EXPECT_NEAR(s.BarY[16], -R * std::sin(std::numbers::pi / 4 - delta / 2) + 2.0, 1e-12);
  // Nothing is stored past the 16 placed bars.
  EXPECT_EQ(s.BarY[17], 0.0);
}

TEST(Section_Rebar, RectangularPileWithACircleUsesItsSmallerSide) {
  // 24 in deep, 18 in wide: circle of 18 in, R = (18 - 1)/2 - 2 = 6.5.
  const std::string circle = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n4\n1\n0\n1\n0.79\n2\n0\n";
  // Type 0 with depth 24 and width 18 places the circle on the 18 side. Four bundles with cover 2
  // give bar 1 at angle 0 (x = 6.5) and bar 2 at π/2 (y = 6.5).
  Read_Result r = Read_Input_Text(
      Sections_Input("USCS", "1\n1\n0\n20\n0\n24\n18\n" + Concrete + circle + "Unconfined Section\n" + Options_Tail));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_NEAR(Section_Records[1].BarX[1], 6.5, 1e-12);
  EXPECT_NEAR(Section_Records[1].BarY[2], 6.5, 1e-12);
  // The section spans depths 0 to its length of 20.
  EXPECT_EQ(Section_Records[1].SectionTopDepth, 0.0);
  EXPECT_EQ(Section_Records[1].SectionBottomDepth, 20.0);
}

TEST(Section_Rebar, ManualLayoutsAndUnrecognisedLayoutLine) {
  // "Rebar in layout manual" reads a cage offset before the count and applies it; bar numbers are
  // not compared with the running count.
  const std::string manual =
      "Rebar Arrangement Not Same As Section Above\nRebar in layout manual\n60000\n29000000\n1.5\n2\n"
      "7, 11, 1.0, 0.79, 10, -10\n7, 12, 1.0, 0.79, -10, 10\n";
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, manual, "Unconfined Section\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_FALSE(s.b_CircularRebarLayout);
  EXPECT_EQ(s.ManualBarCodes[2], 12);
  // -10 + 1.5 = -8.5 and 10 + 1.5 = 11.5: the offset moves y only.
  EXPECT_EQ(s.BarY[1], -8.5);
  EXPECT_EQ(s.BarY[2], 11.5);

  // A layout line in other letter case reads nothing further: the confinement reader takes the next line.
  r = Read_Input_Text(Sections_Input(
      "USCS",
      Shaft(Concrete, "Rebar Arrangement Not Same As Section Above\nrebar in circle\n", "Unconfined Section\n")));
  // "rebar in circle" matches no layout literal and is read as nothing, yet the read still ends
  // with status 0.
  EXPECT_EQ(r.status, 0) << r.report;
}

TEST(Section_Rebar, CountsBeyondTheBarTableAreRefusedBeforeAnyBarIsStored) {
  const std::string manual = "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n301\n";
  // 301 manual bars are refused with status 188.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, manual, "")));
  EXPECT_EQ(r.status, 188);
  const std::string bundles = "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n"
                              "2000000000\n3\n3\n3\n0\n";
  // A count of 2000000000 bundles is refused with the same status 188.
  r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, bundles, "")));
  EXPECT_EQ(r.status, 188);
  // Both refusals happen before any bar is stored, so Run_Status.b_Table_Fault_Reported is never
  // set.
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
}

TEST(Section_Rebar, LayoutErrorsStopTheBlockAtTheNextStatusTest) {
  // Zero cover: Runtime Error 41, the positions are still computed, the section is not completed.
  const std::string zero_cover = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n4\n1\n0\n1\n0.79\n0\n2\n";
  Read_Result r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, zero_cover, "Unconfined Section\n")));
  // Status 241 is Runtime Error 41. It appears in the report only.
  EXPECT_EQ(r.status, 241);
  EXPECT_TRUE(Contains(r.report, "**** Runtime Error No. 41 ****\n\nProblem:  Clear cover over rebar is less than zero.\n"));
  EXPECT_FALSE(Contains(r.messages, "Runtime Error No. 41"));
  // The positions are computed anyway: R = (36 - 1)/2 - 0 = 17.5, and bar 1 at angle 0 gets y = 0
  // + 2.
  EXPECT_NEAR(Section_Records[1].BarX[1], 17.5, 1e-12);
  EXPECT_NEAR(Section_Records[1].BarY[1], 2.0, 1e-12);  // cage offset applied: positions were computed
  // The block stops at the next status test, so the confinement reader never runs.
  EXPECT_FALSE(Contains(r.messages, "Reading confined property data"));
  // A bar wider than the pile: Runtime Error 39, no positions, no cage offset.
  const std::string wide = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n4\n1\n0\n40\n0.79\n3\n2\n";
  r = Read_Input_Text(Sections_Input("USCS", Shaft(Concrete, wide, "Unconfined Section\n")));
  // A 40 in bar on a 36 in shaft gives status 239. No position or offset is written, so y stays 0.
  EXPECT_EQ(r.status, 239);
  EXPECT_EQ(Section_Records[1].BarY[1], 0.0);
}

TEST(Section_Strands, AutopositionedSquarePattern) {
  // 12 strands of grade 1 size 2 (0.4375 in, 0.115 in2), cover 2: a = (14 - 0.4375)/2 - 2.
  Read_Result r =
      Read_Input_Text(Sections_Input("USCS", Square_Pile("Autoposition strands\n1\n2\n12\n100000\n0.1\n2\n1\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_TRUE(s.b_AutopositionStrands);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(s.StrandSizes[i], 2);
  EXPECT_EQ(s.StrandDiameter, 0.4375);
  EXPECT_EQ(s.StrandArea, 0.115);
  // The ultimate strength and modulus come from grade 1, not from the strand lines.
  EXPECT_EQ(s.StrandUltimateStrength, 270000.0);
  EXPECT_EQ(s.RebarModulus, 28000.0);
  EXPECT_EQ(s.PrestressLossFraction, 0.1);
  // a = (14 - 0.4375)/2 - 2 = 4.78125. Twelve strands make four per side of the square, so
  // neighbours are 2a/3 apart and strand 6 sits at y = 2a/3.
  const double a = (14 - 0.4375) / 2 - 2;
  EXPECT_NEAR(s.BarX[1], -a, 1e-12);
  EXPECT_NEAR(s.BarY[6], 2 * a / 3, 1e-12);
  EXPECT_EQ(s.NumBars, 0);  // strands do not set the bar count
  // Station 1 takes the pile width 14.
  EXPECT_EQ(Pile_Station_Table.StationWidth[1], 14.0);
}

TEST(Section_Strands, CirclePatternAndUnknownPattern) {
  // Pattern 0: one strand per bundle on the circle R = (14 - 0.5)/2 - 2 = 4.75 (grade 0 size 5).
  Read_Result r =
      Read_Input_Text(Sections_Input("USCS", Square_Pile("Autoposition strands\n0\n5\n4\n100000\n0.1\n2\n0\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_NEAR(Section_Records[1].BarY[2], 4.75, 1e-12);
  // Pattern 3 leaves the coordinates as they were, without error.
  Section_Records[1].BarX[1] = 123.0;
  // Pattern 3 places nothing and sets no error, so the coordinates stay at 0 while the diameters
  // are still stored.
  r = Read_Input_Text(Sections_Input("USCS", Square_Pile("Autoposition strands\n0\n5\n4\n100000\n0.1\n2\n3\n")));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Section_Records[1].BarX[1], 0.0);  // tables are fresh for each read: nothing placed
  EXPECT_EQ(Section_Records[1].BarDiameters[4], 0.5);
}

TEST(Section_Strands, ManualStrandsInSiAndOutOfOrder) {
  Read_Result r = Read_Input_Text(Sections_Input(
      "SI", Square_Pile("Manually-positioned strands\n1\n2\n500\n0.15\n1, 7, 150, -150\n2, 7, -150, 150\n")));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_FALSE(s.b_AutopositionStrands);
  EXPECT_DOUBLE_EQ(s.BarX[1], 0.15);
  EXPECT_DOUBLE_EQ(s.BarY[1], -0.15);
  // Size 7 of grade 1 is 0.7 in with area 0.294 in2, converted to metres for SI.
  EXPECT_DOUBLE_EQ(s.BarDiameters[2], 0.7 * 0.0254);
  EXPECT_DOUBLE_EQ(s.BarAreas[2], 0.294 * 0.0254 * 0.0254);
  // The "14" of Square_Pile is read as 14 mm in SI.
  EXPECT_DOUBLE_EQ(s.PileDiameter, 0.014);

  // The third strand line is numbered 2, so the read stops with status 195.
  r = Read_Input_Text(Sections_Input("USCS", Square_Pile("Manually-positioned strands\n1\n3\n100000\n0.1\n"
                                                         "1, 2, 4, -4\n2, 2, -4, -4\n2, 3, 0, 4\n")));
  EXPECT_EQ(r.status, 195);
  EXPECT_TRUE(Contains(r.report, "INPUT ERROR - Input lines out-of-order for strand no. 3, but strand no. 2 was found\n"));
  // The third line's values were already stored at index 3 before its number was refused.
  EXPECT_EQ(s.BarY[3], 4.0);
  EXPECT_EQ(s.StrandSizes[3], 3);
  EXPECT_EQ(s.BarDiameters[3], 0.5);  // grade 1 size 3

  // The capital S of "Strands" misses the literal, and the error names strand no. 0.
  r = Read_Input_Text(Sections_Input("USCS", Square_Pile("Autoposition Strands\n")));
  EXPECT_EQ(r.status, 195);
  EXPECT_TRUE(Contains(r.report, "INPUT ERROR - Unrecognized input for strand no. 0\n\n"));
}

TEST(Section_Strands, CountsAndCodesOutsideTheTablesAreRefused) {
  const char* cases[] = {
      "Autoposition strands\n1\n2\n151\n100000\n0.1\n2\n0\n",   // more strands than the table holds
      "Autoposition strands\n1\n2\n3\n100000\n0.1\n2\n2\n",     // too few for a square perimeter
      "Autoposition strands\n7\n2\n8\n100000\n0.1\n2\n1\n",     // no such grade
      "Autoposition strands\n2\n5\n8\n100000\n0.1\n2\n1\n",     // grade 2 has sizes 0..4
      "Manually-positioned strands\n1\n151\n",
      "Manually-positioned strands\n1\n1\n100000\n0.1\n1, 8, 0, 0\n",  // grade 1 has sizes 0..7
  };
  for (const char* strands : cases) {
    SCOPED_TRACE(strands);
    Read_Result r = Read_Input_Text(Sections_Input("USCS", Square_Pile(strands)));
    EXPECT_EQ(r.status, 188);
    // Status 188 appears as Input Data Error No. 88.
    EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 88 ****"));
  }
}

TEST(Section_Elastic, ElasticPlasticHPileReadsOneMomentAndRepeatsTheTop) {
  // Type 12, shape 4: shape, E, Mp, then b, d, tf, tw, A, I.
  Read_Result r = Read_Input_Text(
      Sections_Input("USCS", "1\n1\n12\n50\n100\n80\n4\n29000000\n5000000\n12\n12\n0.5\n0.4\n15.6\n300\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_EQ(s.ShearCapacityBottom, 80.0);
  EXPECT_EQ(s.PlasticMomentBottom, 5000000.0);
  EXPECT_EQ(s.ElasticDepthBottom, 12.0);
  EXPECT_EQ(s.SectionAreaBottom, 15.6);
  EXPECT_EQ(s.MomentOfInertiaBottom, 300.0);
  EXPECT_FALSE(s.b_Tapered);
  EXPECT_EQ(s.SectionTopDepth, 0.0);
  EXPECT_EQ(s.SectionBottomDepth, 50.0);
  // Station 2, at the section bottom, carries the width 12 and the inertia 300.
  EXPECT_EQ(Pile_Station_Table.StationWidth[2], 12.0);
  EXPECT_EQ(Pile_Station_Table.StationI[2], 300.0);
  EXPECT_TRUE(Contains(r.messages, "Reading elastic-plastic section properties for Section 1\n"));
}

TEST(Section_Elastic, TaperFlagAndStationAreasByShapeAndType) {
  // Shape 1 with I 1000 -> 500 is tapered; the same values as shape 9 are not.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "1\n1\n11\n10\n1\n3e6\n10\n8\n10\n8\n100\n80\n1000\n500\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Section_Records[1].b_Tapered);
  EXPECT_EQ(Pile_Station_Table.StationArea[2], 80.0);
  // Shape 9: type 11 keeps the top area at both stations, type 12 keeps both areas.
  r = Read_Input_Text(Sections_Input("USCS", "1\n1\n11\n10\n9\n3e6\n10\n8\n100\n80\n1000\n500\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_FALSE(Section_Records[1].b_Tapered);
  EXPECT_EQ(Pile_Station_Table.StationArea[1], 100.0);
  EXPECT_EQ(Pile_Station_Table.StationArea[2], 100.0);
  EXPECT_EQ(Pile_Station_Table.StationWidth[2], 8.0);
  // Type 12 with shape 9 reads two moments (1e6 top, 2e6 bottom) and keeps the bottom area 80 at
  // station 2.
  r = Read_Input_Text(Sections_Input("USCS", "1\n1\n12\n10\n0\n0\n9\n3e6\n1e6\n2e6\n10\n8\n100\n80\n1000\n500\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Pile_Station_Table.StationArea[2], 80.0);
  EXPECT_EQ(Section_Records[1].PlasticMomentBottom, 2e6);
}

TEST(Section_Elastic, EmbeddedPoleAiscPipeAndShapeOutsideTheCodes) {
  // Pole of 12 in in a 24 in hole.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "1\n1\n11\n10\n6\n1.6e6\n12\n12\n113\n113\n1018\n1018\n24\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Pile_Station_Table.StationWidth[1], 24.0);
  EXPECT_EQ(Pile_Station_Table.StationWidth[2], 24.0);
  EXPECT_EQ(Pile_Station_Table.StationWidth2[2], 12.0);
  // AISC pipe: two dimension lines, then area and inertia; the section count line "2" follows.
  r = Read_Input_Text(Sections_Input("USCS",
                                     "2\n1\n11\n10\n7\n29e6\n12\n0\nAISC pipe\nPipe 12 XS\n12.75\n0.5\n19.2\n362\n"
                                     "2\n11\n10\n0\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_EQ(s.ElasticDepthTop, 0.5);
  EXPECT_EQ(s.MomentOfInertiaBottom, 362.0);
  EXPECT_EQ(Pile_Station_Table.StationWidth[2], 12.75);
  // Section 2 has shape 0: nothing after the shape line, not tapered.
  EXPECT_EQ(Section_Records[2].ElasticShape, 0);
  EXPECT_FALSE(Section_Records[2].b_Tapered);
  // The two sections of 10 give a pile length of 20.
  EXPECT_EQ(Pile_Geometry.PileLength, 20.0);
}

TEST(Section_Elastic, SiGeneralSection) {
  // SI shape 9: the dimensions are in mm, the areas in mm2 and the inertias in mm4, while E is in
  // kPa.
  Read_Result r = Read_Input_Text(Sections_Input("SI", "1\n1\n11\n10\n9\n2e8\n500\n400\n0.2e6\n0.1e6\n4e9\n2e9\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  // 0.2e6 mm2 becomes 0.2 m2, and 4e9 mm4 becomes 4e-3 m4. E is kept as given.
  EXPECT_DOUBLE_EQ(s.SectionAreaTop, 0.2);
  EXPECT_DOUBLE_EQ(s.MomentOfInertiaTop, 4e-3);
  EXPECT_DOUBLE_EQ(s.ElasticWidthBottom, 0.4);
  EXPECT_EQ(s.ElasticModulus, 2e8);
  EXPECT_DOUBLE_EQ(Pile_Station_Table.StationArea[2], 0.2);
}

// A cased drilled shaft with core: casing lines, then the core, then concrete and rebar.
std::string Cased_With_Core(const std::string& core) {
  // Type 3 with length 30, diameter 48 and casing wall 0.75 with its fy and Es. The core lines are
  // read before the concrete.
  return "1\n1\n3\n30\n0\n48\n0.75\n36000\n29000000\n" + core + Concrete + Circle_12 + Options_Tail;
}

TEST(Section_Core, LineCountsOfEachCoreKind) {
  struct Case {
    const char* core;
    int32_t type;
    bool pipe, filled;
  };
  // Pipe kinds read four values and then a fill line, which counts as filled only when it is the
  // literal. H kinds read six lines and no fill line. AISC kinds read two lines and two
  // designations before their values, and the pipe designation also reads the fill line. A leading
  // blank on an H literal makes it read as a pipe core.
  const Case cases[] = {
      {"Steel Pipe Section Core\n20\n0.5\n36000\n29000000\nCore filled with concrete\n", 0, true, true},
      {"Steel Pipe Section Core   \n20\n0.5\n36000\n29000000\n\n", 0, true, false},
      {" Steel H Strong Axis Section Core\n20\n0.5\n36000\n29000000\nCore filled with concrete\n", 0, true, true},
      {"Steel H Strong Axis Section Core\n12\n12\n0.5\n0.4\n50000\n29000000\n", 1, false, false},
      {"Steel H Weak Axis Section Core\n12\n12\n0.5\n0.4\n50000\n29000000\n", 2, false, false},
      {"Steel AISC Strong Axis Section Core\n1\n0\nW shape\nW12X53\n10\n12.1\n0.575\n0.345\n15.6\n425\n77.9\n50000\n29000000\n",
       3, false, false},
      {"Steel AISC Weak Axis Section Core\n12\n0\nPipe\nPipe 10 STD\n10.75\n0.365\n11.9\n161\n39.4\n35000\n29000000\n"
       "Core filled with concrete\n",
       4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.core);
    Read_Result r = Read_Input_Text(Sections_Input("USCS", Cased_With_Core(c.core)));
    ASSERT_EQ(r.status, 0) << r.report;
    const Section_Record& s = Section_Records[1];
    EXPECT_EQ(s.CoreType, c.type);
    EXPECT_EQ(s.b_PipeCore, c.pipe);
    EXPECT_EQ(s.b_FillCoreWithConcrete, c.filled);
    EXPECT_EQ(s.CoreModulus, 29000000.0);
    // Station 1 keeps the outer diameter 48, not the core's.
    EXPECT_EQ(Pile_Station_Table.StationWidth[1], 48.0);
    // The core is read before the concrete.
    EXPECT_TRUE(Contains(r.messages, "Reading core property data for Section 1\nReading concrete property data for Section 1\n"));
  }
  // These values come from the last case, the AISC pipe core.
  EXPECT_EQ(Section_Records[1].CorePlasticModulus, 39.4);
  EXPECT_EQ(Section_Records[1].CoreOuterDiameter, 10.75);
}

TEST(Section_Core, SiPipeCore) {
  Read_Result r = Read_Input_Text(Sections_Input("SI",
                                                 "1\n1\n3\n10\n0\n1200\n20\n248000\n200000000\n"
                                                 "Steel Pipe Section Core\n300\n12\n248000\n200000000\nEmpty\n" +
                                                     Concrete + Circle_12 + Options_Tail));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_DOUBLE_EQ(Section_Records[1].CoreOuterDiameter, 0.3);
  EXPECT_DOUBLE_EQ(Section_Records[1].CoreWallThickness, 0.012);
  EXPECT_DOUBLE_EQ(Section_Records[1].PileDiameter, 1.2);
  EXPECT_DOUBLE_EQ(Section_Records[1].CasingThickness, 0.02);
}

}  // namespace
