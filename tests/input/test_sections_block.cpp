// The SECTIONS block: section order, type codes, SI conversions, pile length and the station table
// against hand calculations, and the block's numbered errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/state/pile_geometry.h"
#include "engine/state/run_status.h"
#include "engine/state/sections.h"
#include "sections_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "input" / "sections";
constexpr double Pi = 3.141592653589793;

// Section 1 of the example: a 36 in drilled shaft, 30 ft long, 12 bars of 1 in on a circle.
const std::string Drilled_Shaft_36 =
    "1\n1\n30\n0\n36\n"
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// A 24 in steel pipe pile with a 0.5 in wall, 40 ft long, as section s.
std::string Steel_Pipe(int s, double length = 40) {
  return std::to_string(s) + "\n4\n" + std::to_string(length) +
         "\n0\n24\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

TEST(Sections_Block, DrilledShaftOverSteelPipe) {
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "2\n" + Drilled_Shaft_36 + Steel_Pipe(2)));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Section_Control.i_Number_of_Sections, 2);
  EXPECT_EQ(Run_Status.i_CurrentSection, 3);
  EXPECT_EQ(Pile_Geometry.PileLength, 70.0);
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  EXPECT_EQ(st.NumStations, 4);
  const double x[] = {0, 30, 30, 70}, w[] = {36, 36, 24, 24};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(st.XStation[i], x[i - 1]);
    EXPECT_EQ(st.StationWidth[i], w[i - 1]);
  }
  // Concrete stations carry no I, E or area; the pipe's follow from its diameter and wall.
  EXPECT_EQ(st.StationI[1], 0.0);
  const double I = Pi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double A = Pi / 4 * (24.0 * 24.0 - 23.0 * 23.0);
  EXPECT_NEAR(I, 2549.35, 0.01);
  EXPECT_NEAR(A, 36.91, 0.01);
  for (int i = 3; i <= 4; ++i) {
    EXPECT_NEAR(st.StationI[i], I, 1e-9);
    EXPECT_NEAR(st.StationArea[i], A, 1e-12);
    EXPECT_EQ(st.StationE[i], 29000000.0);
  }
  const Section_Record& s1 = Section_Records[1];
  EXPECT_EQ(s1.SectionType, 1);
  EXPECT_EQ(s1.ConcreteStrength, 4000.0);
  EXPECT_EQ(s1.MaxAggregateSize, 0.75);
  EXPECT_TRUE(s1.b_UseDefaultTensileStrength);
  EXPECT_FALSE(s1.b_UserConcreteCurve);
  EXPECT_TRUE(s1.b_CircularRebarLayout);
  EXPECT_EQ(s1.NumBars, 12);
  EXPECT_EQ(s1.BarAreas[12], 0.79);
  // Bars on R = (36 - 1)/2 - 3 = 14.5, 30 degrees apart.
  EXPECT_NEAR(s1.BarX[1], 14.5, 1e-12);
  EXPECT_NEAR(s1.BarY[4], 14.5, 1e-12);
  EXPECT_NEAR(s1.BarX[7], -14.5, 1e-12);
  EXPECT_EQ(s1.BarX[13], 0.0);
  EXPECT_FALSE(s1.b_ShearCapacityGiven);
  const Section_Record& s2 = Section_Records[2];
  EXPECT_EQ(s2.CasingThickness, 0.5);
  EXPECT_EQ(s2.SteelYieldStress, 36000.0);
  EXPECT_TRUE(Contains(r.messages, "Reading section properties for Section 1\n"
                                   "Reading concrete property data for Section 1\n"
                                   "Reading rebar property data for Section 1\n"
                                   "Reading confined property data for Section 1\n"
                                   "Reading elastoplastic property data for Section 1\n"
                                   "Reading adjust softening property data for Section 1\n"
                                   "Reading section properties for Section 2\n"
                                   "Reading elastoplastic property data for Section 2\n"));
}

// An elastic pile of two sections: a uniform 24 in circular section over a tapered rectangular one.
// The stations follow from the section lengths (ft) and the given properties.
TEST(Sections_Block, ElasticPileWithTaperedSectionGivesTheHandStations) {
  // Section 1: circle of 24 in: A = pi 24^2/4, I = pi 24^4/64. Section 2: rectangle tapering from
  // 24 x 24 to 12 x 12: A 576 -> 144, I = b h^3/12: 27648 -> 1728.
  const double A1 = Pi * 24 * 24 / 4, I1 = Pi * std::pow(24.0, 4) / 64;
  const double A2t = 24.0 * 24.0, A2b = 12.0 * 12.0, I2t = 24.0 * std::pow(24.0, 3) / 12, I2b = 12.0 * std::pow(12.0, 3) / 12;
  char sections[1024];
  std::snprintf(sections, sizeof sections,
                "2\n1\n11\n25\n2\n29000000\n24\n24\n%.17g\n%.17g\n%.17g\n%.17g\n"
                "2\n11\n15\n1\n4000000\n24\n12\n24\n12\n%.17g\n%.17g\n%.17g\n%.17g\n",
                A1, A1, I1, I1, A2t, A2b, I2t, I2b);
  Read_Result r = Read_Input_Text(Sections_Input("USCS", sections));
  ASSERT_EQ(r.status, 0) << r.report;
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  EXPECT_EQ(st.NumStations, 4);
  EXPECT_EQ(Pile_Geometry.PileLength, 40.0);
  struct Station {
    double x, width, I, E, area;
  };
  const Station expected[] = {{0, 24, I1, 29e6, A1}, {25, 24, I1, 29e6, A1}, {25, 24, I2t, 4e6, A2t},
                              {40, 12, I2b, 4e6, A2b}};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(st.XStation[i], expected[i - 1].x);
    EXPECT_EQ(st.StationWidth[i], expected[i - 1].width);
    EXPECT_EQ(st.StationI[i], expected[i - 1].I);
    EXPECT_EQ(st.StationE[i], expected[i - 1].E);
    EXPECT_EQ(st.StationArea[i], expected[i - 1].area);
  }
  // EI at the stations: E times I.
  EXPECT_NEAR(st.StationE[3] * st.StationI[3], 4e6 * 27648, 1e-3);
  EXPECT_FALSE(Section_Records[1].b_Tapered);
  EXPECT_TRUE(Section_Records[2].b_Tapered);
  EXPECT_EQ(Section_Records[2].ElasticDepthBottom, 12.0);
  EXPECT_TRUE(Contains(r.messages, "Reading elastic section properties for Section 2\n"));
}

TEST(Sections_Block, SiDimensionsAreReadInMillimetres) {
  // Rectangular pile 600 mm deep, 400 mm wide, with manual bars; 10 m long.
  const std::string rect =
      "1\n1\n0\n10\n0\n600\n400\n"
      "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n414000\n200000000\n2\n"
      "1, 0, 25, 491, 100, -50\n2, 0, 25, 491, -100, 50\n"
      "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  Read_Result r = Read_Input_Text(Sections_Input("SI", rect));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_DOUBLE_EQ(s.SectionDepth, 0.6);
  EXPECT_DOUBLE_EQ(s.SectionWidth, 0.4);
  EXPECT_DOUBLE_EQ(s.PileDiameter, 0.4);
  EXPECT_DOUBLE_EQ(s.MaxAggregateSize, 0.019);
  EXPECT_DOUBLE_EQ(s.BarDiameters[1], 0.025);
  EXPECT_DOUBLE_EQ(s.BarAreas[1], 0.000491);
  EXPECT_DOUBLE_EQ(s.BarX[1], 0.1);
  EXPECT_DOUBLE_EQ(s.BarY[1], -0.05);
  EXPECT_EQ(s.SectionTopDepth, 0.0);
  EXPECT_EQ(s.SectionBottomDepth, 10.0);
  EXPECT_DOUBLE_EQ(Pile_Station_Table.StationWidth[2], 0.4);
  // Stresses and moduli are not converted.
  EXPECT_EQ(s.RebarModulus, 200000000.0);
}

TEST(Sections_Block, CountOfZeroOrLessReadsNothing) {
  for (int n : {0, -2}) {
    Read_Result r = Read_Input_Text(Sections_Input("USCS", std::to_string(n) + "\n"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Pile_Geometry.PileLength, 0.0);
    EXPECT_EQ(Pile_Station_Table.NumStations, 2 * n);
  }
}

TEST(Sections_Block, SectionsOutOfOrderStopWithInputError99) {
  Read_Result r =
      Read_Input_Text(Sections_Input("USCS", "3\n" + Steel_Pipe(1, 10) + Steel_Pipe(2, 15) + Steel_Pipe(4)));
  EXPECT_EQ(r.status, 199);
  EXPECT_TRUE(Contains(r.report, "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 3, but section number 4 was found\n"
                                 "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n"));
  EXPECT_TRUE(Contains(r.messages, "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n"));
  EXPECT_FALSE(Contains(r.messages, "SECTION DATA OUT-OF-ORDER"));
  EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP00099"));
  EXPECT_EQ(Pile_Geometry.PileLength, 25.0);
  EXPECT_EQ(Section_Records[2].PileDiameter, 24.0);
}

TEST(Sections_Block, UserBendingCurvesOfBothForms) {
  // Moment-EI pairs (13): one curve of three points, 3 + 2 + 2 x 3 lines after the type code.
  const std::string moment_ei = "1\n13\n20\n0\n30\n1\n100\n3\n1000\n2e6\n2000\n1e6\n3000\n5e5\n";
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "2\n" + moment_ei + Steel_Pipe(2)));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_EQ(s.SectionType, 13);
  EXPECT_TRUE(s.b_UserNonlinearBending);
  EXPECT_TRUE(s.b_UserMomentEI);
  EXPECT_FALSE(s.b_UserMomentCurvature);
  EXPECT_EQ(s.i_NumUserThrusts, 1);
  EXPECT_EQ(s.UserThrust[1], 100.0);
  EXPECT_EQ(s.i_NumUserPoints[1], 3);
  EXPECT_EQ(s.UserEI(2, 1), 1e6);
  EXPECT_DOUBLE_EQ(s.UserCurvature(3, 1), 3000.0 / 5e5);
  EXPECT_EQ(Pile_Station_Table.StationWidth[1], 30.0);
  EXPECT_EQ(Pile_Geometry.PileLength, 60.0);

  // Moment-curvature pairs (-13), two curves; stored as type 13.
  const std::string moment_curvature = "1\n-13\n20\n0\n30\n2\n0\n1\n1000\n0.001\n50\n2\n10\n0.01\n20\n0.04\n";
  r = Read_Input_Text(Sections_Input("USCS", "1\n" + moment_curvature));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(s.SectionType, 13);
  EXPECT_TRUE(s.b_UserMomentCurvature);
  EXPECT_FALSE(s.b_UserMomentEI);
  EXPECT_EQ(s.i_NumUserPoints[2], 2);
  EXPECT_EQ(s.UserCurvature(2, 2), 0.04);
  EXPECT_DOUBLE_EQ(s.UserEI(1, 1), 1000.0 / 0.001);
  EXPECT_DOUBLE_EQ(s.UserEI(2, 2), 20.0 / 0.04);
}

TEST(Sections_Block, UserCurvesBeyondTheirTablesAreRefused) {
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "1\n1\n13\n20\n0\n30\n101\n"));
  EXPECT_EQ(r.status, 188);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 88 ****"));
  r = Read_Input_Text(Sections_Input("USCS", "1\n1\n13\n20\n0\n30\n1\n100\n151\n"));
  EXPECT_EQ(r.status, 188);
  EXPECT_FALSE(Run_Status.b_Table_Fault_Reported);
}

TEST(Sections_Block, TypeOutsideTheCodesReadsNothingMore) {
  // Section 1 of type 19: the next line is taken as section 2's number.
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "2\n1\n19\n" + Steel_Pipe(2)));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Section_Records[1].SectionType, 19);
  EXPECT_EQ(Pile_Geometry.PileLength, 40.0);
  EXPECT_EQ(Pile_Station_Table.XStation[3], 0.0);
  EXPECT_EQ(Pile_Station_Table.XStation[4], 40.0);
}

TEST(Sections_Block, ShearCapacityFlagAndMicropile) {
  // A shear capacity above zero sets the flag.
  Read_Result r = Read_Input_Text(Sections_Input("USCS",
                                                 "1\n1\n4\n40\n12.5\n24\n0.5\n36000\n29000000\n"
                                                 "Do not Compute ElastoPlastic Moment Curvature\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_TRUE(Section_Records[1].b_ShearCapacityGiven);
  EXPECT_EQ(Section_Records[1].ShearCapacity, 12.5);
  // A micropile is refused on its type line (Input Data Error 44): nothing more of it is read and it
  // is not placed along the pile.
  r = Read_Input_Text(Sections_Input("USCS", "2\n1\n14\n5\n12.5\n" + Steel_Pipe(2)));
  EXPECT_EQ(r.status, 144);
  EXPECT_EQ(Section_Records[1].SectionType, 14);
  EXPECT_EQ(Section_Records[1].ShearCapacity, 0.0);
  EXPECT_EQ(Pile_Geometry.PileLength, 0.0);
  EXPECT_EQ(Pile_Station_Table.StationWidth[1], 0.0);
}

TEST(Sections_Block, SteelHAndAiscPiles) {
  // H-piles: b 12, d 12, tf 0.5, tw 0.4.
  const std::string h = "\n10\n0\n12\n12\n0.5\n0.4\n50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
  const std::string aisc_weak_pipe =
      "3\n18\n10\n0\n12\n0\nAISC pipe\nPipe 12 STD\n12.75\n0.375\n14.6\n279\n49.2\n35000\n29000000\n"
      "Do not Compute ElastoPlastic Moment Curvature\n";
  Read_Result r = Read_Input_Text(Sections_Input("USCS", "3\n1\n15" + h + "2\n16" + h + aisc_weak_pipe));
  ASSERT_EQ(r.status, 0) << r.report;
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  const double strong = 12.0 * 1728 / 12 - (12 - 0.4) * std::pow(11.0, 3) / 12;
  const double weak = 2 * 0.5 * 1728 / 12 + 11.0 * std::pow(0.4, 3) / 12;
  const double area = 2 * 12 * 0.5 + 0.4 * 11;
  EXPECT_NEAR(st.StationI[1], strong, 1e-9);
  EXPECT_NEAR(st.StationI[4], weak, 1e-12);
  EXPECT_NEAR(st.StationArea[2], area, 1e-12);
  EXPECT_EQ(st.StationWidth[3], 12.0);
  // The AISC weak-axis pipe takes its diameter as station width.
  const Section_Record& s3 = Section_Records[3];
  EXPECT_TRUE(s3.b_PipeCore);
  EXPECT_EQ(s3.AISCTypeCode, 12);
  EXPECT_EQ(s3.AISCSectionName.Trimmed(), "Pipe 12 STD");
  EXPECT_EQ(st.StationWidth[5], 12.75);
  EXPECT_EQ(st.StationI[6], 279.0);
  EXPECT_EQ(st.StationArea[6], 14.6);
  EXPECT_EQ(s3.PlasticModulus, 49.2);
}

TEST(Sections_Block, AiscShapeInSiIsConverted) {
  const std::string aisc =
      "1\n17\n10\n0\n1\n0\nW shape\nW360x122\n257\n363\n21.7\n13\n15500\n365e6\n2270e3\n345000\n200000000\n"
      "Do not Compute ElastoPlastic Moment Curvature\n";
  Read_Result r = Read_Input_Text(Sections_Input("SI", "1\n" + aisc));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = Section_Records[1];
  EXPECT_FALSE(s.b_PipeCore);
  EXPECT_DOUBLE_EQ(s.SectionWidth, 0.257);
  EXPECT_DOUBLE_EQ(s.WebThickness, 0.013);
  EXPECT_DOUBLE_EQ(s.SectionAreaTop, 0.0155);
  EXPECT_DOUBLE_EQ(s.MomentOfInertiaTop, 365e-6);
  EXPECT_DOUBLE_EQ(s.PlasticModulus, 2270e-6);
  EXPECT_DOUBLE_EQ(Pile_Station_Table.StationWidth[1], 0.257);
}

struct Fixture_Error {
  const char* fixture;
  int32_t code;
  const char* first_frame_line;  // in the report
  bool frame_in_messages;
};

void Expect_Numbered_Error(const Run_Result& r, int32_t code, const char* first_frame_line, bool frame_in_messages) {
  EXPECT_EQ(r.code, code);
  EXPECT_EQ(First_Frame_Line(r.report), first_frame_line);
  if (*first_frame_line) {
    EXPECT_EQ(Contains(r.messages, first_frame_line), frame_in_messages);
  }
  if (code < 200) {
    char id[16];
    std::snprintf(id, sizeof id, "INP%05d", code - 100);
    EXPECT_TRUE(Contains(r.report, std::string("Tavri ended prematurely due to input error number ") + id));
  }
}

// One small input per error of the block and its sub-blocks, through the whole entry.
TEST(Sections_Block, NumberedErrorsFromFixtures) {
  const Fixture_Error cases[] = {
      {"sections_err88_21_sections.in", 188, "**** Input Data Error No. 88 ****", true},
      {"sections_err99_out_of_order.in", 199, "***** Input Error No. 99 *****", true},
      {"sections_err99_tensile_option.in", 199, "***** Input Error No. 99 *****", true},
      {"sections_err99_concrete_curve_option.in", 199, "***** Input Error No. 99 *****", true},
      {"sections_err99_concrete_curve_sequence.in", 199, "***** Input Error No. 99 *****", true},
      {"sections_err95_softening_lower_case.in", 195, "", false},
      {"sections_err95_elastoplastic.in", 195, "", false},
      {"sections_err95_confined.in", 195, "", false},
      {"sections_err95_rebar_continuation.in", 195, "", false},
      {"sections_err95_strand_option.in", 195, "", false},
      {"sections_err95_strand_sequence.in", 195, "", false},
      {"sections_err88_301_bars.in", 188, "**** Input Data Error No. 88 ****", true},
      {"sections_err88_square_pattern_3_strands.in", 188, "**** Input Data Error No. 88 ****", true},
      {"sections_err241_zero_cover.in", 241, "**** Runtime Error No. 41 ****", false},
      {"sections_err239_bar_wider_than_pile.in", 239, "**** Runtime Error No. 39 ****", false},
  };
  for (const Fixture_Error& c : cases) {
    SCOPED_TRACE(c.fixture);
    Expect_Numbered_Error(Run_File(Data / c.fixture), c.code, c.first_frame_line, c.frame_in_messages);
  }
}

// Section values that cannot describe a pile, each a section that differs from a sound one in one
// value, through the whole entry.
TEST(Sections_Block, NumberedErrorsOfImpossibleValues) {
  const std::string no_elastoplastic = "Do not Compute ElastoPlastic Moment Curvature\n";
  const std::string options_tail = no_elastoplastic + "Do not Adjust Softening of Moment Curvature\n";
  const std::string concrete = "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
  const std::string circle_bars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n";
  const struct {
    const char* what;
    std::string input;
    int32_t code;
    const char* first_frame_line;
  } cases[] = {
      {"steel pipe wall of zero", Sections_Input("USCS", "1\n1\n4\n40\n0\n24\n0\n36000\n29000000\n" + no_elastoplastic),
       140, "**** Input Data Error No. 40 ****"},
      {"steel pipe wall beyond half the diameter (SI)",
       Sections_Input("SI", "1\n1\n4\n12\n0\n610\n310\n250000\n200000000\n" + no_elastoplastic), 140,
       "**** Input Data Error No. 40 ****"},
      {"bar modulus of zero",
       Sections_Input("USCS", "1\n1\n1\n30\n0\n36\n4000\n0.75\n" + concrete + circle_bars +
                                  "0\n12\n1\n0\n1.0\n0.79\n3\n0\nUnconfined Section\n" + options_tail),
       141, "**** Input Data Error No. 41 ****"},
      {"prestressed pile of zero concrete strength",
       Sections_Input("USCS", "1\n1\n7\n60\n0\n18\n0.75\n0\n0.75\n" + concrete +
                                  "Autoposition strands\n1\n3\n12\n371790\n0.2\n3\n1\n" + options_tail),
       142, "**** Input Data Error No. 42 ****"},
      {"casing yield stress of zero",
       Sections_Input("USCS", "1\n1\n2\n30\n0\n36\n0.5\n0\n29000000\n4000\n0.75\n" + concrete + circle_bars +
                                  "29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n" + options_tail),
       143, "**** Input Data Error No. 43 ****"},
      {"micropile below a steel pipe",
       Sections_Input("USCS", "2\n1\n4\n40\n0\n24\n0.5\n36000\n29000000\n" + no_elastoplastic + "2\n14\n20\n0\n"), 144,
       "**** Input Data Error No. 44 ****"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Expect_Numbered_Error(Run_Text(c.input), c.code, c.first_frame_line, true);
  }
}

// A pile section of no length is refused once the whole input is read (Input Data Error 45), on the
// line of the first length of zero in the SECTIONS block in force. A SECTIONS block given again
// replaces the one before it, zero lengths included. In these inputs "SECTIONS" stands on line 5 and
// the count on line 6; a steel pipe takes 9 lines, its length on the third: lines 9 and 18 for
// sections 1 and 2 of the first block. A second block of two sections after a first block of one
// starts on line 16, its count on line 17 and its lengths on lines 20 and 29.
TEST(Sections_Block, ZeroLengthIsRefusedOnTheFirstZeroOfTheBlockInForce) {
  const std::string once_zero = "1\n" + Steel_Pipe(1, 0);
  const struct {
    const char* what;
    std::string sections;
    int32_t status;
    int32_t line, section;  // where Error 45 points
    double pile_length;     // ft: the sections of the block in force
  } cases[] = {
      {"both sections of zero length: the first is named", "2\n" + Steel_Pipe(1, 0) + Steel_Pipe(2, 0), 145, 9, 1, 0.0},
      {"the second section of zero length", "2\n" + Steel_Pipe(1) + Steel_Pipe(2, 0), 145, 18, 2, 40.0},
      {"a zero length of a block given again is forgotten",
       once_zero + "SECTIONS\n2\n" + Steel_Pipe(1, 30) + Steel_Pipe(2), 0, 0, 0, 70.0},
      {"a block given again names its own zero length, not the earlier one",
       once_zero + "SECTIONS\n2\n" + Steel_Pipe(1, 30) + Steel_Pipe(2, 0), 145, 29, 2, 30.0},
      {"a block given again names its first zero length",
       once_zero + "SECTIONS\n2\n" + Steel_Pipe(1, 0) + Steel_Pipe(2, 0), 145, 20, 1, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read_Result r = Read_Input_Text(Sections_Input("USCS", c.sections));
    EXPECT_EQ(r.status, c.status) << r.report;
    EXPECT_EQ(Pile_Geometry.PileLength, c.pile_length);
    if (c.status == 0) {
      EXPECT_EQ(Section_Control.i_Number_of_Sections, 2);
      EXPECT_FALSE(Contains(r.report, "Input Data Error")) << r.report;
      continue;
    }
    const std::string frame = "**** Input Data Error No. 45 ****\n\nLine " + std::to_string(c.line) +
                              " of the input data file:\n0.000000\nProblem:  The length of section " +
                              std::to_string(c.section) + " is 0 ft; it must be above zero.\n";
    for (const std::string* text : {&r.report, &r.messages}) EXPECT_TRUE(Contains(Unwrapped(*text), frame)) << *text;
  }
}

}  // namespace
