// The SOIL LAYERS block: layers, profile rows per criterion, user-input curves and the refusals of
// input that would not fit the tables or would shift the profile.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/state/input_curves.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "soil_layers_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// Each layer is a line "code top bottom" followed by one property line for its top and one for its
// bottom; for soft clay (code 1) that line is "gamma cohesion eps50". Two rows per layer put each
// interface depth in twice (rows 2-3 at 10 and rows 4-5 at 20), so the properties can step at each
// interface.
TEST(Read_Soil_Layers, Three_Clay_Layers_Give_Six_Rows) {
  Read_Result r =
      Read_Input_Text(Soil_Layers_Input("3\n1 0 10\n100 500 0.02\n110 600 0.01\n"
                                        "1 10 20\n50 700 0\n60 800 0\n"
                                        "1 20 30\n55 900 0.005\n65 1000 0.004\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  EXPECT_EQ(l.i_Number_of_Layers, 3);
  EXPECT_EQ(s.NumProfilePoints, 6);
  // The unit weight profile shares the same rows and depths as the property profile.
  EXPECT_EQ(s.NumUnitWeightPoints, 6);
  const double depths[] = {0, 10, 10, 20, 20, 30};
  const double gamma[] = {100, 110, 50, 60, 55, 65};
  const double c[] = {500, 600, 700, 800, 900, 1000};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(s.XProfile[j], depths[j - 1]) << j;
    EXPECT_EQ(s.XUnitWeightProfile[j], depths[j - 1]) << j;
    EXPECT_EQ(s.EffUnitWeight[j], gamma[j - 1]) << j;
    EXPECT_EQ(s.Cohesion[j], c[j - 1]) << j;
  }
  EXPECT_EQ(s.Epsilon50[6], 0.004);
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(l.i_SoilLayer_py_Type[a], 1);
  EXPECT_EQ(l.XLayerTop[2], 10.0);
  EXPECT_EQ(l.XLayerBottom[3], 30.0);
  // The ground surface is the top of layer 1, which is 0 here; the next test uses 2.5.
  EXPECT_EQ(Pile_Geometry.XGroundSurface, 0.0);
  EXPECT_TRUE(Contains(r.messages, "Reading soil layering data\n"));
}

TEST(Read_Soil_Layers, Ground_Surface_Is_The_Top_Of_Layer_One) {
  Read_Result r = Read_Input_Text(Soil_Layers_Input("1\n6 2.5 20\n60 30 0\n60 30 0\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Pile_Geometry.XGroundSurface, 2.5);
}

// Each criterion reads its own values into its own columns: one layer per case, top line then bottom.
struct Criterion_Case {
  int code;
  const char* lines;  // top line and bottom line
  std::function<void(int)> check;  // row 1 = top, 2 = bottom
};

// Every case is a single layer from 0 to 10 in. The first value of each line is always the
// effective unit weight (61 at the top, 62 at the bottom), and the other values go to the columns
// the check lists. Codes 3, 5, 6, 10 and 15 also put one value into kLayerTop from the top line
// and into kLayerBottom from the bottom line.
TEST(Read_Soil_Layers, Every_Criterion_Fills_Its_Columns) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const Criterion_Case cases[] = {
      {1, "61 11 0.021\n62 12 0.022\n",
       [&](int j) { EXPECT_EQ(s.EffUnitWeight[j], 60 + j); EXPECT_EQ(s.Cohesion[j], 10 + j);
                    EXPECT_EQ(s.Epsilon50[j], 0.02 + 0.001 * j); }},
      {2, "61 11 0.01 0.25\n62 12 0.01 0.5\n", [&](int j) { EXPECT_EQ(s.JFactor[j], 0.25 * j); }},
      {3, "61 11 0.01 500\n62 12 0.01 700\n",
       [&](int j) { EXPECT_EQ(s.Cohesion[j], 10 + j); EXPECT_EQ(j == 1 ? l.kLayerTop[1] : l.kLayerBottom[1], 300 + 200 * j); }},
      {4, "61 11 0.01\n62 12 0.02\n", [&](int j) { EXPECT_EQ(s.Epsilon50[j], 0.01 * j); }},
      {5, "61 11 0.01 900\n62 12 0.01 1100\n",
       [&](int j) { EXPECT_EQ(j == 1 ? l.kLayerTop[1] : l.kLayerBottom[1], 700 + 200 * j); }},
      {6, "61 31 25\n62 32 90\n",
       [&](int j) { EXPECT_EQ(s.FrictionAngle[j], 30 + j); EXPECT_EQ(j == 1 ? l.kLayerTop[1] : l.kLayerBottom[1], j == 1 ? 25 : 90); }},
      {7, "61 33 0\n62 34 0\n", [&](int j) { EXPECT_EQ(s.FrictionAngle[j], 32 + j); }},
      {8, "61\n62\n", [&](int j) { EXPECT_EQ(s.EffUnitWeight[j], 60 + j); }},
      {9, "61 15 200 0.003\n62 16 210 0.004\n",
       [&](int j) { EXPECT_EQ(s.SPTBlowcount[j], 14 + j); EXPECT_EQ(s.ResidualStrength[j], 190 + 10 * j);
                    EXPECT_EQ(s.Epsilon50[j], 0.002 + 0.001 * j); }},
      {10, "61 1001 5000 51 0.0005\n62 1002 6000 52 0.0001\n",
       [&](int j) { EXPECT_EQ(s.Cohesion[j], 1000 + j); EXPECT_EQ(j == 1 ? l.kLayerTop[1] : l.kLayerBottom[1], 4000 + 1000 * j);
                    EXPECT_EQ(s.RQD[j], 50 + j); EXPECT_EQ(s.krm[j], j == 1 ? 0.0005 : 0.0001); }},
      {11, "61 2001\n62 2002\n", [&](int j) { EXPECT_EQ(s.Cohesion[j], 2000 + j); }},
      {12, "61 1 21 301 401 501\n62 1 22 302 402 502\n",
       [&](int j) { EXPECT_EQ(s.FieldTestCode[j], 1); EXPECT_EQ(s.SPTBlowcount[j], 20 + j);
                    EXPECT_EQ(s.ConeTipResistance[j], 300 + j); EXPECT_EQ(s.DilatometerModulus[j], 400 + j);
                    EXPECT_EQ(s.PressuremeterModulus[j], 500 + j); }},
      {13, "61 5001 7 0.21 41 9001 8001\n62 5002 9 0.22 99 9002 8002\n",
       [&](int j) { EXPECT_EQ(s.HBqu[j], 5000 + j); EXPECT_EQ(s.RockTypeCode[j], 7); EXPECT_EQ(s.GSI[j], 41);
                    EXPECT_DOUBLE_EQ(s.PoissonRatio[j], 0.2 + 0.01 * j); EXPECT_EQ(s.IntactRockModulus[j], 9000 + j);
                    EXPECT_EQ(s.RockMassModulus[j], 8000 + j); }},
      {14, "61 101\n62 102\n", [&](int j) { EXPECT_EQ(s.ConeTipResistance[j], 100 + j); }},
      {15, "61 11 31 0.01 77\n62 12 32 0.02 88\n",
       [&](int j) { EXPECT_EQ(s.Cohesion[j], 10 + j); EXPECT_EQ(s.FrictionAngle[j], 30 + j);
                    EXPECT_EQ(j == 1 ? l.kLayerTop[1] : l.kLayerBottom[1], j == 1 ? 77 : 88); }},
      {16, "61 151\n62 152\n", [&](int j) { EXPECT_EQ(s.ElasticSubgradeModulus[j], 150 + j); }},
  };
  for (const Criterion_Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The block body is the layer count 1, the line "code 0 10", then the case's two property
    // lines.
    Read_Result r = Read_Input_Text(Soil_Layers_Input("1\n" + std::to_string(c.code) + " 0 10\n" + c.lines));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(l.i_SoilLayer_py_Type[1], c.code);
    EXPECT_EQ(s.EffUnitWeight[1], 61);
    EXPECT_EQ(s.EffUnitWeight[2], 62);
    EXPECT_EQ(s.NumProfilePoints, 2);
    c.check(1);
    c.check(2);
  }
}

// Frozen soil (code 18) reads no property lines, so the line after "18 10 20" is already the next
// layer's header. It still takes two rows (rows 3 and 4, at 10 and 20 in), so later layers keep
// two rows each.
TEST(Read_Soil_Layers, Frozen_Soil_Reads_No_Lines_And_Keeps_Two_Rows) {
  Read_Result r =
      Read_Input_Text(Soil_Layers_Input("3\n1 0 10\n60 500 0.01\n60 500 0.01\n18 10 20\n"
                                        "4 20 30\n62 1500 0.005\n62 1600 0.005\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  EXPECT_EQ(Soil_Layer_Table.i_Number_of_Layers, 3);
  EXPECT_EQ(s.NumProfilePoints, 6);
  EXPECT_EQ(s.XProfile[3], 10.0);
  EXPECT_EQ(s.XProfile[4], 20.0);
  EXPECT_EQ(s.Cohesion[3], 0.0);  // rows of the frozen layer keep their earlier (start-of-run) values
  EXPECT_EQ(s.Cohesion[5], 1500.0);
  EXPECT_EQ(Soil_Layer_Table.i_SoilLayer_py_Type[3], 4);
}

// A user-curve layer (code 17) reads, for its top and then its bottom, a line "gamma points"
// followed by that many "y p" lines. Curve 1 is placed at the top depth (0) and curve 2 at the
// bottom depth (10). Layer 1 fills profile rows 1-2, so layer 2 begins at row 3.
TEST(Read_Soil_Layers, User_Curves_Read_Their_Point_Lines) {
  Read_Result r =
      Read_Input_Text(Soil_Layers_Input("2\n17 0 10\n60 3\n0 0\n0.1 50\n1.0 120\n61 2\n0 0\n2.0 300\n"
                                        "1 10 20\n62 500 0.01\n63 500 0.01\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  EXPECT_EQ(u.NumUserPYPoints[1], 3);
  EXPECT_EQ(u.NumUserPYPoints[2], 2);
  EXPECT_EQ(u.UserPYCurveDepth[1], 0.0);
  EXPECT_EQ(u.UserPYCurveDepth[2], 10.0);
  EXPECT_EQ(u.UserPYy(1, 3), 1.0);
  EXPECT_EQ(u.UserPYp(1, 2), 50.0);
  EXPECT_EQ(u.UserPYp(2, 2), 300.0);
  EXPECT_EQ(Soil_Property_Profile.EffUnitWeight[2], 61.0);
  EXPECT_EQ(Soil_Property_Profile.EffUnitWeight[3], 62.0);  // the next layer read in step
}

// The bottom line's strength (6000) is stored, but its rock type 30 and GSI 80 are not.
TEST(Read_Soil_Layers, Massive_Rock_Bottom_Row_Keeps_Top_Rock_Type_And_GSI) {
  Read_Result r =
      Read_Input_Text(Soil_Layers_Input("1\n13 0 10\n150 5000 12 0.25 50 1e6 5e5\n150 6000 30 0.25 80 1e6 5e5\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Soil_Property_Profile.RockTypeCode[2], 12);
  EXPECT_EQ(Soil_Property_Profile.GSI[2], 50.0);
  EXPECT_EQ(Soil_Property_Profile.HBqu[2], 6000.0);
}

TEST(Read_Soil_Layers, Short_Line_Takes_The_Rest_From_The_Next_Line) {
  // The top line holds two values: the third is the first value of the intended bottom line, whose
  // other values are passed over; the bottom row is then read from the line after it.
  Read_Result r = Read_Input_Text(Soil_Layers_Input("1\n1 0 10\n60 500\n0.01 61 600\n62 700 0.02\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Soil_Property_Profile.Epsilon50[1], 0.01);
  EXPECT_EQ(Soil_Property_Profile.EffUnitWeight[2], 62.0);
  EXPECT_EQ(Soil_Property_Profile.Cohesion[2], 700.0);
}

// A count of 0 is accepted and leaves no layers and no rows.
TEST(Read_Soil_Layers, No_Layers_Leaves_Empty_Profile) {
  Read_Result r = Read_Input_Text(Soil_Layers_Input("0\n"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Soil_Layer_Table.i_Number_of_Layers, 0);
  EXPECT_EQ(Soil_Property_Profile.NumProfilePoints, 0);
}

// Forty layers of code 8 need one value per line and fill 80 rows. Refused_Input shows that a 41st
// layer is refused.
TEST(Read_Soil_Layers, Forty_Layers_Fill_The_Profile) {
  std::string body = "40\n";
  for (int a = 1; a <= 40; ++a)
    body += "8 " + std::to_string(a - 1) + " " + std::to_string(a) + "\n60\n60\n";
  Read_Result r = Read_Input_Text(Soil_Layers_Input(body));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Soil_Property_Profile.NumProfilePoints, 80);
  EXPECT_EQ(Soil_Property_Profile.XProfile[80], 40.0);
}

// Input that would overflow a table or shift the profile is refused with a numbered input error.
struct Refusal_Case {
  const char* name;
  std::string body;
  int32_t status;
};

// Input that breaks a table limit, names an undefined code or leaves the depths out of order is
// error 88 (status 188). Text that cannot be read as a number is error 91 (status 191).
TEST(Read_Soil_Layers, Refused_Input) {
  std::string too_many = "41\n";
  // The count 41 is one more than the 40 layers accepted above.
  for (int a = 1; a <= 41; ++a) too_many += "8 0 1\n60\n60\n";
  // A curve of 51 points is refused, while the 2- and 3-point curves read above are accepted.
  std::string long_curve = "1\n17 0 10\n60 51\n";
  for (int i = 0; i < 51; ++i) long_curve += std::to_string(i) + " " + std::to_string(i) + "\n";
  // A user curve needs at least two points, y values that start at no less than 0, and y values
  // that strictly increase. In "layer ending above the layer before", layer 2 ends at 90 in, above
  // the 101-in bottom of layer 1.
  const Refusal_Case cases[] = {
      {"41 layers", too_many, 188},
      {"undefined code 19", "1\n19 0 10\n", 188},
      {"undefined code 20", "2\n1 0 10\n60 500 0.01\n60 500 0.01\n20 10 20\n", 188},
      {"code 0", "1\n0 0 10\n", 188},
      {"code 21", "1\n21 0 10\n", 188},
      {"user curve of one point", "1\n17 0 10\n60 1\n0 0\n60 1\n0 0\n", 188},
      {"user curve of 51 points", long_curve, 188},
      {"user curve y decreasing", "1\n17 0 10\n60 3\n0 0\n0.5 10\n0.4 20\n", 188},
      {"user curve y repeated", "1\n17 0 10\n60 2\n0 0\n0 10\n", 188},
      {"user curve starting below zero", "1\n17 0 10\n60 2\n-0.1 0\n1 10\n", 188},
      {"first layer bottom above its top", "1\n1 10 5\n60 500 0.01\n60 500 0.01\n", 188},
      {"layer ending above the layer before",
       "2\n1 0 101\n60 500 0.01\n60 500 0.01\n1 20 90\n60 500 0.01\n60 500 0.01\n", 188},
      {"END read as a value", "2\n1 0 10\n60 500 0.01\n60 500 0.01\n", 191},
      {"a value that is no number", "1\n1 0 ten\n60 500 0.01\n60 500 0.01\n", 191},
  };
  for (const Refusal_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read_Result r = Read_Input_Text(Soil_Layers_Input(c.body));
    EXPECT_EQ(r.status, c.status);
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
    EXPECT_TRUE(Contains(r.report, frame)) << r.report;
    EXPECT_TRUE(Contains(r.messages, frame));
  }
}

// Soil data that would leave a layer without resistance, give it an undefined curve or turn the soil
// against the pile: one small input per kind, run through the entry. The message names the layer
// (or the multiplier point) and the value, under the line that holds it.
TEST(Read_Soil_Layers, Impossible_Soil_Data_Are_Refused_When_Read) {
  // The multiplier input sets UsePYModifiers in OPTIONS, then under GROUPEFF gives a count of 2
  // and rows "point depth p-multiplier y-multiplier".
  const std::string multipliers = "header\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n2\n";
  struct Case {
    std::string input;
    int32_t code;
    const char* line;     // the input line shown in the message
    const char* problem;  // its problem line
  };
  // Codes 132 to 138 are errors 32 to 38, one per kind of impossible value. Each message quotes
  // the line that holds the value: the bottom line when only the bottom is wrong, and the top line
  // otherwise.
  const Case cases[] = {
      {Soil_Layers_Input("1\n12 0.0 20.0\n115.0 5 12.0 0.0 0.0 0.0\n115.0 5 15.0 0.0 0.0 0.0\n"), 132,
       "115.0 5 12.0 0.0 0.0 0.0",
       "The field test code 5 of Piedmont residual soil layer 1 names no test: use 1 (SPT), 2 (CPT), "
       "3 (dilatometer) or 4 (pressuremeter)."},
      {Soil_Layers_Input("1\n10 0.0 20.0\n80.0 400.0 100000.0 50.0 0.0005\n80.0 400.0 0.0 50.0 0.0005\n"), 133,
       "80.0 400.0 0.0 50.0 0.0005",
       "The initial rock modulus Eir = 0 psi at the bottom of weak rock layer 1 of the SOIL LAYERS block must be "
       "greater than zero."},
      {Soil_Layers_Input("1\n11 0.0 20.0\n130.0 0.0\n130.0 2000.0\n"), 134, "130.0 0.0",
       "The uniaxial compressive strength qu = 0 psi at the top of vuggy limestone layer 1 of the SOIL LAYERS block "
       "must be greater than zero."},
      {Soil_Layers_Input("2\n1 0.0 10.0\n50.0 500.0 0.01\n50.0 500.0 0.01\n13 10.0 40.0\n"
                         "90.0 3000.0 10 0.25 50.0 600000.0 0.0\n90.0 -100.0 10 0.25 50.0 600000.0 0.0\n"),
       135, "90.0 -100.0 10 0.25 50.0 600000.0 0.0",
       "The uniaxial compressive strength qu = -100 psi at the bottom of massive rock layer 2 of the SOIL LAYERS "
       "block must be greater than zero."},
      {Soil_Layers_Input("1\n16 0.0 90.0\n60.0 -100.0\n60.0 -100.0\n"), 136, "60.0 -100.0",
       "The elastic subgrade modulus = -100 pci at the top of elastic subgrade layer 1 of the SOIL LAYERS block must "
       "not be negative."},
      {multipliers + "1 0.0 0.8 1.0\n2 20.0 0.8 0.0\nEND\n", 137, "2 20.0 0.8 0.0",
       "The y-multiplier = 0 of p-y multiplier point 2 must be greater than zero."},
      {multipliers + "1 0.0 -0.5 1.0\n2 20.0 0.8 1.0\nEND\n", 138, "1 0.0 -0.5 1.0",
       "The p-multiplier = -0.5 of p-y multiplier point 1 must not be negative."},
  };
  // Run_Text goes through the entry and returns the status as r.code. The detail (line, Problem,
  // Solution) is matched on the unwrapped text, so line wrapping in the files does not matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Run_Result r = Run_Text(c.input);
    EXPECT_EQ(r.code, c.code);
    const std::string n = std::to_string(c.code - 100);
    const std::string block = "**** Input Data Error No. " + n + " ****\n\n";
    const std::string detail = std::string(c.line) + "\nProblem:  " + c.problem +
                               "\nSolution:  Correct the line in the input data file.\n";
    for (const std::string* file : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*file, block)) << *file;
      EXPECT_TRUE(Contains(Unwrapped(*file), detail)) << *file;
    }
    // The ending lines pad the error number to five digits after INP, for example INP00032 for
    // error 32.
    EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP000" + n));
    EXPECT_TRUE(Contains(r.report, "The analysis ended due to input error No. " + n + "."));
  }
}

// What may be intended stays accepted: a p-multiplier of 0 (a layer taken out on purpose), an elastic
// subgrade modulus of 0, a negative effective unit weight (the echo warns of it), every field test
// code of a Piedmont layer, and a bottom test code that the criterion does not read.
TEST(Read_Soil_Layers, Intended_Values_Stay_Accepted) {
  // In order: an elastic subgrade modulus of 0 (only a negative one is error 36), a negative unit
  // weight, Piedmont test codes 1 and 4 with bottom codes 0 and 4, a weak rock Eir of 1 on both
  // lines, and p-multipliers of 0.
  const std::string inputs[] = {
      Soil_Layers_Input("1\n16 0 90\n60 0.0\n60 0.0\n"),
      Soil_Layers_Input("1\n1 0 10\n-5 500 0.01\n-5 500 0.01\n"),
      Soil_Layers_Input("1\n12 0 10\n110 1 12 0 0 0\n110 0 15 0 0 0\n"),
      Soil_Layers_Input("1\n12 0 10\n110 4 0 0 0 2000\n110 4 0 0 0 2500\n"),
      Soil_Layers_Input("1\n10 0 10\n80 400 1 50 0.0005\n80 400 1 50 0.0005\n"),
      "h\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n2\n1 0.0 0.0 1.0\n2 20.0 0.0 0.5\nEND\n",
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    Read_Result r = Read_Input_Text(input);
    EXPECT_EQ(r.status, 0) << r.report;
  }
  // The table holds what the last input left in it.
  EXPECT_EQ(PY_Modifier_Table.NumPYModifierPoints, 2);  // the last input: multipliers kept as read
  EXPECT_EQ(PY_Modifier_Table.PMultiplier[1], 0.0);
  EXPECT_EQ(PY_Modifier_Table.YMultiplier[2], 0.5);
}

TEST(Read_Soil_Layers, File_Ending_Inside_The_Block_Is_Error_90) {
  // The block claims two layers and the text stops after one with no END. That is error 90 (status
  // 190), while meeting END where a value is expected is error 91.
  Read_Result r = Read_Input_Text("header\nSOIL LAYERS\n2\n1 0 10\n60 500 0.01\n60 500 0.01\n");
  EXPECT_EQ(r.status, 190);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 90 ****"));
}

TEST(Read_Soil_Layers, Refusal_Through_The_Entry_Returns_The_Error_Code) {
  // Undefined code 19 returns 188 through the entry and ends the run with INP00088.
  Run_Result r = Run_Text(Soil_Layers_Input("1\n19 0 10\n"));
  EXPECT_EQ(r.code, 188);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 88 ****"));
  EXPECT_TRUE(Contains(r.messages, "**** Input Data Error No. 88 ****"));
  EXPECT_TRUE(Contains(r.report, "Tavri ended prematurely due to input error number INP00088"));
}

}  // namespace
