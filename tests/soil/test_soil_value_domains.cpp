// SOIL LAYERS: every property value is held to its physical domain on the line that gives it, and the
// layers must follow each other with a thickness. Values a criterion takes as "not given" or that
// stay physical (zero cohesion at a layer top, zero eps50 or k for the default, a negative unit
// weight of a clay or a rock) are still read; the sands and the cemented soil, whose resistance grows
// with the overburden stress, refuse a negative unit weight.
#include <gtest/gtest.h>

#include <string>

#include "soil_layers_input.h"
#include "test_support.h"

using namespace tavri_test;

namespace {

// One table row per input body: the reader is run on the body and the expected outcome is compared
// against it. Refused and Accepted share this shape, so both loops below read the same three
// fields.
struct Domain_Case {
  // Passed to SCOPED_TRACE in the loops, so a failing expectation names the case instead of only
  // the loop line, since every row runs through the same assertions.
  const char* name;
  // The body starts with the layer count, then for each layer its code, top and bottom in feet,
  // then its top and bottom property lines. For example, "1\n1 0 40\n50 -1 0.01\n50 1000 0.01\n"
  // is one code-1 layer from 0 to 40 ft whose top line gives unit weight 50, cohesion -1 and eps50
  // 0.01.
  const char* body;  // the block after its keyword line
  // A nonzero status is 100 plus the Input Data Error number. The refused test subtracts 100 to
  // build the banner, so 112 expects "Input Data Error No. 12". Several causes share a number,
  // such as 157 for eps50 and J, or 188 for massive rock type and layer order.
  int32_t status;    // 0: accepted
};

// One layer per case (two for the interface cases); each refused case breaks one value only.
const Domain_Case Refused[] = {
    {"soft clay c < 0 at the top", "1\n1 0 40\n50 -1 0.01\n50 1000 0.01\n", 112},
    {"soft clay c < 0 at the bottom", "1\n1 0 40\n50 400 0.01\n50 -1 0.01\n", 112},
    {"soft clay eps50 < 0", "1\n1 0 40\n50 400 0.01\n50 400 -0.01\n", 157},
    {"soft clay with J, c < 0", "1\n2 0 40\n50 -5 0.01 0.5\n50 400 0.01 0.5\n", 171},
    {"soft clay with J, J < 0", "1\n2 0 40\n50 400 0.01 -0.5\n50 400 0.01 0.5\n", 157},
    {"stiff clay with water, c < 0", "1\n3 0 40\n60 -1 0.005 500\n60 2000 0.005 500\n", 114},
    {"stiff clay with water, k < 0", "1\n3 0 40\n60 2000 0.005 -500\n60 2000 0.005 500\n", 126},
    {"stiff clay without water, c < 0", "1\n4 0 40\n60 2000 0.005\n60 -2000 0.005\n", 113},
    {"stiff clay without water, eps50 < 0", "1\n4 0 40\n60 2000 -1\n60 2000 0.005\n", 157},
    {"stiff clay with k, k < 0 at the bottom", "1\n5 0 40\n60 2000 0.005 500\n60 2000 0.005 -1\n", 126},
    {"sand phi < 0", "1\n6 0 40\n60 -30 0\n60 30 0\n", 108},
    {"sand phi of 90 degrees", "1\n6 0 40\n60 90 0\n60 30 0\n", 108},
    {"sand k < 0", "1\n6 0 40\n60 30 -1\n60 30 -1\n", 126},
    {"API sand phi above 90", "1\n7 0 40\n60 30 0\n60 95 0\n", 101},
    {"API sand k < 0", "1\n7 0 40\n60 30 0\n60 30 -90\n", 126},
    {"hybrid liquefied sand N < 0", "1\n9 0 20\n55 -1 0 0\n55 10 0 0\n", 124},
    {"hybrid liquefied sand Sr < 0", "1\n9 0 20\n55 10 -100 0\n55 10 0 0\n", 124},
    {"hybrid liquefied sand eps50 < 0", "1\n9 0 20\n55 10 0 -0.01\n55 10 0 0\n", 157},
    {"weak rock qu of 0", "1\n10 0 20\n80 0 100000 50 0.0005\n80 400 100000 50 0.0005\n", 162},
    {"weak rock qu < 0", "1\n10 0 20\n80 400 100000 50 0.0005\n80 -400 100000 50 0.0005\n", 162},
    {"weak rock RQD above 100", "1\n10 0 20\n80 400 100000 101 0.0005\n80 400 100000 50 0.0005\n", 149},
    {"weak rock RQD < 0", "1\n10 0 20\n80 400 100000 -1 0.0005\n80 400 100000 50 0.0005\n", 149},
    {"weak rock krm < 0", "1\n10 0 20\n80 400 100000 50 -0.0005\n80 400 100000 50 0.0005\n", 163},
    {"weak rock krm above 0.01", "1\n10 0 20\n80 400 100000 50 0.0005\n80 400 100000 50 0.02\n", 163},
    {"Piedmont SPT N < 0", "1\n12 0 20\n115 1 -12 0 0 0\n115 1 12 0 0 0\n", 124},
    {"Piedmont qc < 0 at the bottom of a CPT layer", "1\n12 0 20\n115 2 0 100 0 0\n115 2 0 -100 0 0\n", 124},
    // The bottom line takes the test of the top line, whatever code it repeats: its own SPT value is
    // sound, but the CPT value of the layer is not.
    {"Piedmont qc < 0 at the bottom of a CPT layer whose bottom line names SPT",
     "1\n12 0 20\n115 2 0 100 0 0\n115 1 12 -100 0 0\n", 124},
    {"cemented soil c < 0", "1\n15 0 20\n100 -1 30 0.005 0\n100 500 30 0.005 0\n", 148},
    {"cemented soil phi < 0", "1\n15 0 20\n100 500 -30 0.005 0\n100 500 30 0.005 0\n", 110},
    {"cemented soil eps50 < 0", "1\n15 0 20\n100 500 30 -0.005 0\n100 500 30 0.005 0\n", 157},
    {"cemented soil k < 0", "1\n15 0 20\n100 500 30 0.005 -1\n100 500 30 0.005 0\n", 126},
    {"loess qc < 0", "1\n14 0 20\n100 -300\n100 300\n", 124},
    {"user p-y curve p < 0", "1\n17 0 10\n60 3\n0 0\n0.1 -10\n1 20\n60 2\n0 0\n1 20\n", 159},
    {"massive rock type 0", "1\n13 0 10\n90 3000 0 0.25 50 600000 0\n90 3000 10 0.25 50 600000 0\n", 188},
    {"massive rock type 72", "1\n13 0 10\n90 3000 72 0.25 50 600000 0\n90 3000 10 0.25 50 600000 0\n", 188},
    {"massive rock nu of 0", "1\n13 0 10\n90 3000 10 0 50 600000 0\n90 3000 10 0.25 50 600000 0\n", 185},
    {"massive rock nu of 0.5", "1\n13 0 10\n90 3000 10 0.25 50 600000 0\n90 3000 10 0.5 50 600000 0\n", 186},
    {"massive rock GSI above 100", "1\n13 0 10\n90 3000 10 0.25 101 600000 0\n90 3000 10 0.25 50 600000 0\n", 158},
    {"massive rock Ei < 0", "1\n13 0 10\n90 3000 10 0.25 50 -1 100000\n90 3000 10 0.25 50 600000 0\n", 182},
    {"massive rock Em < 0", "1\n13 0 10\n90 3000 10 0.25 50 600000 -1\n90 3000 10 0.25 50 600000 0\n", 189},
    {"massive rock without a modulus", "1\n13 0 10\n90 3000 10 0.25 50 600000 0\n90 3000 10 0.25 50 0 0\n", 182},
    {"layer of no thickness", "1\n1 10 10\n50 400 0.01\n50 400 0.01\n", 188},
    {"gap between layers", "2\n1 0 10\n50 400 0.01\n50 400 0.01\n1 12 20\n50 400 0.01\n50 400 0.01\n", 188},
    {"overlapping layers", "2\n1 0 10\n50 400 0.01\n50 400 0.01\n1 8 20\n50 400 0.01\n50 400 0.01\n", 188},
    // The sands, the liquefied sands and the cemented soil resist in proportion to the overburden stress.
    {"sand unit weight < 0", "1\n6 0 40\n-5 35 0\n60 35 0\n", 124},
    {"API sand unit weight < 0 at the bottom", "1\n7 0 40\n60 35 0\n-5 35 0\n", 124},
    {"liquefied sand unit weight < 0", "1\n8 0 20\n-5\n-5\n", 124},
    {"hybrid liquefied sand unit weight < 0", "1\n9 0 20\n-55 10 0 0\n55 10 0 0\n", 124},
    {"cemented soil unit weight < 0", "1\n15 0 20\n-100 500 30 0.005 0\n100 500 30 0.005 0\n", 124},
};

// Each accepted body sits on the edge of a domain, or carries a value that the layer's criterion
// does not test, such as a Piedmont SPT layer with a negative qc. Only a zero status is checked
// for these, not the report text.
const Domain_Case Accepted[] = {
    {"soft clay c of 0 at the top, eps50 of 0 (default)", "1\n1 0 40\n50 0 0\n50 1000 0\n", 0},
    {"negative effective unit weight of a clay", "1\n1 0 40\n-10 400 0.01\n-10 400 0.01\n", 0},
    {"negative effective unit weight of a rock", "1\n11 0 20\n-10 1000\n-10 1000\n", 0},
    {"sand unit weight of 0 (named by the criterion when it is used)", "1\n6 0 40\n0 35 0\n0 35 0\n", 0},
    {"soft clay with J, J of 0", "1\n2 0 40\n50 400 0.01 0\n50 400 0.01 0\n", 0},
    {"stiff clay, k of 0 at the bottom (takes the top)", "1\n5 0 40\n60 2000 0.005 500\n60 2000 0.005 0\n", 0},
    {"sand phi of 0 at the top and k of 0 (default)", "1\n7 0 40\n60 0 0\n60 30 0\n", 0},
    {"sand phi just below 90", "1\n6 0 40\n60 89.9 0\n60 30 0\n", 0},
    {"hybrid liquefied sand Sr and eps50 of 0 (from the blow count)", "1\n9 0 20\n55 0 0 0\n55 10 0 0\n", 0},
    {"weak rock krm of 0 and 0.01, RQD of 0 and 100",
     "1\n10 0 20\n80 400 100000 0 0\n80 400 100000 100 0.01\n", 0},
    {"Piedmont SPT layer with a negative qc that it does not use", "1\n12 0 20\n115 1 12 -1 0 0\n115 1 12 -1 0 0\n", 0},
    {"Piedmont SPT layer whose bottom line names CPT with a negative qc (the layer's test is SPT)",
     "1\n12 0 20\n115 1 12 0 0 0\n115 2 12 -1 0 0\n", 0},
    {"loess qc of 0", "1\n14 0 20\n100 0\n100 300\n", 0},
    {"user p-y curve with p of 0", "1\n17 0 10\n60 2\n0 0\n1 0\n60 2\n0 0\n1 20\n", 0},
    {"massive rock types 1 and 71, nu 0.49, GSI 0 and 100",
     "2\n13 0 10\n90 3000 1 0.49 0 600000 0\n90 3000 1 0.49 0 600000 0\n"
     "13 10 20\n90 3000 71 0.25 100 600000 0\n90 3000 71 0.25 100 600000 0\n",
     0},
    {"massive rock with Em only, or Ei only", "1\n13 0 10\n90 3000 10 0.25 50 0 100000\n90 3000 10 0.25 50 600000 0\n", 0},
    {"layer top within 1e-6 of the bottom above",
     "2\n1 0 10\n50 400 0.01\n50 400 0.01\n1 10.0000005 20\n50 400 0.01\n50 400 0.01\n", 0},
};

// Each refused body is wrapped by Soil_Layers_Input into a whole input and read. The status must
// match exactly, and the same error banner must appear in both the report and the messages output.
TEST(Soil_Value_Domains, Values_Outside_Their_Domain_Are_Refused_On_Their_Line) {
  for (const Domain_Case& c : Refused) {
    SCOPED_TRACE(c.name);
    // Only the reader's result is used: status, report and messages. No analysis output is
    // inspected here.
    const Read_Result r = Read_Input_Text(Soil_Layers_Input(c.body));
    // The report is streamed on a mismatch, so the error that was raised instead can be seen.
    EXPECT_EQ(r.status, c.status) << r.report;
    // The banner number is the status less 100. For example, status 157 gives "**** Input Data
    // Error No. 57 ****", and status 188 gives "No. 88".
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****";
    // The banner is searched in the raw report text, without Unwrapped, because the banner is
    // short and sits on one line.
    EXPECT_TRUE(Contains(r.report, frame));
    // The messages output must carry the same banner, so a user reading either file sees the same
    // error number.
    EXPECT_TRUE(Contains(r.messages, frame));
  }
}

// Edge values must not raise any error. Each accepted body goes through the same wrapper as the
// refused ones, so only the SOIL LAYERS block differs between the two tables.
TEST(Soil_Value_Domains, Values_On_The_Edge_Of_Their_Domain_Are_Read) {
  for (const Domain_Case& c : Accepted) {
    SCOPED_TRACE(c.name);
    // Read with the same wrapper as the refused cases, so any nonzero status comes from the body
    // alone.
    const Read_Result r = Read_Input_Text(Soil_Layers_Input(c.body));
    // The expected status is fixed at 0 here rather than read from the table. The report is
    // printed on failure to show which check refused the edge value.
    EXPECT_EQ(r.status, 0) << r.report;
  }
}

// The message names the value, its unit, the end of the layer and the block, under the line read.
TEST(Soil_Value_Domains, Messages_Name_Value_Unit_Layer_And_Block) {
  // Each case pairs a body with the exact input line that should be echoed and the problem
  // sentence that should follow it. This ties the message to the line the reader was on when it
  // refused the value.
  struct Text_Case {
    const char* body;
    // Copied verbatim from the body. It must equal the line as written, such as "60 -2000 0.005"
    // and not a reformatted value.
    const char* line;
    // Each sentence names the value with its unit, whether it sits at the top or the bottom of the
    // layer, the layer kind and number, and the block name.
    const char* problem;
  } cases[] = {
      {"2\n1 0 10\n50 400 0.01\n50 400 0.01\n4 10 20\n60 2000 0.005\n60 -2000 0.005\n", "60 -2000 0.005",
       "The undrained cohesion c = -2000 psf at the bottom of stiff clay without free water layer 2 of the SOIL "
       "LAYERS block must not be negative."},
      {"1\n7 0 40\n60 30 0\n60 95 0\n", "60 95 0",
       "The friction angle phi = 95 degrees at the bottom of API sand layer 1 of the SOIL LAYERS block must be at "
       "least 0 and less than 90 degrees."},
      {"1\n17 0 10\n60 3\n0 0\n0.1 -10\n1 20\n60 2\n0 0\n1 20\n", "0.1 -10",
       "The soil resistance p of point 2 = -10 lb/in at the top of user-input p-y layer 1 of the SOIL LAYERS "
       "block must not be negative."},
      {"1\n12 0 20\n115 2 0 100 0 0\n115 1 12 -100 0 0\n", "115 1 12 -100 0 0",
       "The cone tip resistance qc = -100 psi at the bottom of Piedmont residual soil layer 1 of the SOIL LAYERS "
       "block must not be negative."},
      {"1\n6 0 40\n-5 35 60\n60 35 60\n", "-5 35 60",
       "The effective unit weight = -5 pcf at the top of sand layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"2\n1 0 10\n50 400 0.01\n50 400 0.01\n1 12 20\n", "1 12 20",
       "The top of soil layer 2 = 12 ft does not meet the bottom of the layer above it = 10 ft: soil layers "
       "follow each other without gap or overlap."},
      {"1\n1 10 10\n", "1 10 10",
       "The bottom of soil layer 1 = 10 ft does not lie below its top = 10 ft: a soil layer needs a thickness "
       "greater than zero."},
  };
  // The expected detail is the offending line, then "Problem:", then "Solution:". Each must sit on
  // its own line, in that order and adjacent, since the whole string is matched at once.
  for (const Text_Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Read_Result r = Read_Input_Text(Soil_Layers_Input(c.body));
    // The Solution sentence is the same for every case, so only the line and the problem vary
    // across the table.
    const std::string detail = std::string(c.line) + "\nProblem:  " + c.problem +
                               "\nSolution:  Correct the line in the input data file.\n";
    // Matching runs on Unwrapped text of the report, whereas the banner checks above use the raw
    // report.
    EXPECT_TRUE(Contains(Unwrapped(r.report), detail)) << r.report;
    // The same detail is required in the messages output, so both files tell the user which line
    // to correct.
    EXPECT_TRUE(Contains(Unwrapped(r.messages), detail));
  }
  // SI runs name the SI units.
  const Read_Result r = Read_Input_Text("h\nOPTIONS\nUnits SI\nEND OPTIONS\nSOIL LAYERS\n1\n6 0 10\n9 30 -5\n9 30 0\nEND\n");
  // This is the sand body "9 30 -5", with k = -5 at the top of the layer. It gives status 126, the
  // same number as the USCS "sand k < 0" case, so the unit system changes the wording but not the
  // error number.
  EXPECT_EQ(r.status, 126);
  // Under Units SI the subgrade modulus is named in kN/m3 where the USCS case names pci.
  EXPECT_TRUE(Contains(Unwrapped(r.report), "The subgrade modulus k = -5 kN/m3 at the top of sand layer 1 of the SOIL LAYERS "
                                 "block must not be negative."))
      << r.report;
}

// An SI run names every value in the unit its file gives it: rock strengths and moduli and the field
// test values in kPa, soil strengths in kPa, unit weights and subgrade moduli in kN/m3, blow counts
// per 0.3 m and the resistance of a user p-y curve in kN/m.
TEST(Soil_Value_Domains, SI_Messages_Name_The_SI_Unit_Of_The_Value) {
  // Same shape as the USCS text cases. Here the bodies are wrapped by hand rather than by
  // Soil_Layers_Input, so the OPTIONS block can set Units SI.
  struct Text_Case {
    const char* body;
    // The echoed line, as in the USCS cases, for example "20 -2000 700000 50 0.0005" for a weak
    // rock layer.
    const char* line;
    const char* problem;
  } cases[] = {
      {"1\n10 0 6\n20 -2000 700000 50 0.0005\n20 2000 700000 50 0.0005\n", "20 -2000 700000 50 0.0005",
       "The uniaxial compressive strength qu = -2000 kPa at the top of weak rock layer 1 of the SOIL LAYERS block "
       "must be greater than zero."},
      {"1\n10 0 6\n20 2000 700000 50 0.0005\n20 2000 0 50 0.0005\n", "20 2000 0 50 0.0005",
       "The initial rock modulus Eir = 0 kPa at the bottom of weak rock layer 1 of the SOIL LAYERS block must be "
       "greater than zero."},
      {"1\n11 0 6\n20 0\n20 14000\n", "20 0",
       "The uniaxial compressive strength qu = 0 kPa at the top of vuggy limestone layer 1 of the SOIL LAYERS "
       "block must be greater than zero."},
      {"1\n13 0 10\n22 20000 10 0.25 50 4000000 0\n22 -700 10 0.25 50 4000000 0\n",
       "22 -700 10 0.25 50 4000000 0",
       "The uniaxial compressive strength qu = -700 kPa at the bottom of massive rock layer 1 of the SOIL LAYERS "
       "block must be greater than zero."},
      {"1\n13 0 10\n22 20000 10 0.25 50 -1 700000\n22 20000 10 0.25 50 4000000 0\n", "22 20000 10 0.25 50 -1 700000",
       "The intact rock modulus Ei = -1 kPa at the top of massive rock layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"1\n13 0 10\n22 20000 10 0.25 50 4000000 -1\n22 20000 10 0.25 50 4000000 0\n",
       "22 20000 10 0.25 50 4000000 -1",
       "The rock mass modulus Em = -1 kPa at the top of massive rock layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"1\n12 0 6\n18 2 0 -700 0 0\n18 2 0 700 0 0\n", "18 2 0 -700 0 0",
       "The cone tip resistance qc = -700 kPa at the top of Piedmont residual soil layer 1 of the SOIL LAYERS block "
       "must not be negative."},
      {"1\n12 0 6\n18 3 0 0 -500 0\n18 3 0 0 500 0\n", "18 3 0 0 -500 0",
       "The dilatometer modulus Ed = -500 kPa at the top of Piedmont residual soil layer 1 of the SOIL LAYERS block "
       "must not be negative."},
      {"1\n12 0 6\n18 4 0 0 0 -500\n18 4 0 0 0 500\n", "18 4 0 0 0 -500",
       "The pressuremeter modulus Ep = -500 kPa at the top of Piedmont residual soil layer 1 of the SOIL LAYERS "
       "block must not be negative."},
      {"1\n14 0 6\n16 -300\n16 300\n", "16 -300",
       "The cone tip resistance qc = -300 kPa at the top of loess layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"1\n1 0 12\n8 -20 0.01\n8 50 0.01\n", "8 -20 0.01",
       "The undrained cohesion c = -20 kPa at the top of soft clay layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"1\n9 0 6\n9 -1 0 0\n9 10 0 0\n", "9 -1 0 0",
       "The blow count (N1)60-cs = -1 blows/0.3 m at the top of hybrid liquefied sand layer 1 of the SOIL LAYERS "
       "block must not be negative."},
      {"1\n6 0 10\n-1 35 0\n9 35 0\n", "-1 35 0",
       "The effective unit weight = -1 kN/m3 at the top of sand layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {"1\n16 0 30\n9 -100\n9 100\n", "9 -100",
       "The elastic subgrade modulus = -100 kN/m3 at the top of elastic subgrade layer 1 of the SOIL LAYERS block "
       "must not be negative."},
      {"1\n17 0 3\n9 2\n0 0\n0.01 -5\n9 2\n0 0\n0.01 5\n", "0.01 -5",
       "The soil resistance p of point 2 = -5 kN/m at the top of user-input p-y layer 1 of the SOIL LAYERS block "
       "must not be negative."},
  };
  // Each body is wrapped in a minimal input: a title line, an OPTIONS block that only sets Units
  // SI, the SOIL LAYERS keyword, the body and END.
  for (const Text_Case& c : cases) {
    SCOPED_TRACE(c.line);
    // No other block follows SOIL LAYERS, so the error comes from reading this block.
    const Read_Result r =
        Read_Input_Text("h\nOPTIONS\nUnits SI\nEND OPTIONS\nSOIL LAYERS\n" + std::string(c.body) + "END\n");
    // Only "some input data error" is required here, not a particular number. The message text
    // below is what these cases check.
    EXPECT_GT(r.status, 100);
    // Built the same way as in the USCS test, so a wording change in the shared Solution line
    // breaks both tests together.
    const std::string detail = std::string(c.line) + "\nProblem:  " + c.problem +
                               "\nSolution:  Correct the line in the input data file.\n";
    EXPECT_TRUE(Contains(Unwrapped(r.report), detail)) << r.report;
    // The messages output is also printed on failure, since it may differ from the report.
    EXPECT_TRUE(Contains(Unwrapped(r.messages), detail)) << r.messages;
  }
}

// The inputs that the engine used to analyse as if they were sound: a negative soft clay strength
// at a layer top, a negative eps50 and a negative sand subgrade modulus (each ran to a normal end),
// and a layer that starts above the bottom of the one before (an internal error, status 999), here in
// a whole run of the soft clay example. Each is run through the entry.
TEST(Soil_Value_Domains, Inputs_That_Used_To_Run_Are_Refused_With_Their_Numbers) {
  // Line 41 of the example: the code, top and bottom of layer 2.
  const std::string overlap =
      Edited(Read_File(Example_File("steel_pipe_soft_clay_static.lp")), {{41, "1 40.0 80.0", "1 30.0 80.0"}});
  // Each case holds a whole input text and the exit code expected from Run_Text. Run_Text runs the
  // full entry, unlike Read_Input_Text in the tests above.
  struct Run_Case {
    std::string input;
    // As with the reader status, the code is 100 plus the Input Data Error number. For example,
    // 188 is No. 88 for the overlapping layers.
    int32_t code;
    const char* line;
    const char* problem;
  } cases[] = {
      {Soil_Layers_Input("1\n1 0.0 40.0\n50.0 -1.0 0.01\n50.0 1000.0 0.01\n"), 112, "50.0 -1.0 0.01",
       "The undrained cohesion c = -1 psf at the top of soft clay layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {Soil_Layers_Input("1\n1 0.0 40.0\n50.0 400.0 -1\n50.0 1000.0 0.01\n"), 157, "50.0 400.0 -1",
       "The strain eps50 = -1 at the top of soft clay layer 1 of the SOIL LAYERS block must not be negative."},
      {Soil_Layers_Input("1\n6 0.0 60.0\n60.0 36.0 -1\n60.0 36.0 -1\n"), 126, "60.0 36.0 -1",
       "The subgrade modulus k = -1 pci at the top of sand layer 1 of the SOIL LAYERS block must not be "
       "negative."},
      {overlap, 188, "1 30.0 80.0",
       "The top of soil layer 2 = 30 ft does not meet the bottom of the layer above it = 40 ft: soil layers "
       "follow each other without gap or overlap."},
  };
  // Three cases use Soil_Layers_Input bodies; the fourth edits the soft clay example file so layer
  // 2 starts at 30 ft, above layer 1's bottom at 40 ft.
  for (const Run_Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Run_Result r = Run_Text(c.input);
    // The whole run must end with the input error code, not with a normal end or an internal
    // error.
    EXPECT_EQ(r.code, c.code);
    // This gives the error number as text. For example, code 112 gives "12", code 157 gives "57"
    // and code 126 gives "26".
    const std::string n = std::to_string(c.code - 100);
    const std::string detail = std::string(c.line) + "\nProblem:  " + c.problem +
                               "\nSolution:  Correct the line in the input data file.\n";
    // Loops over pointers to the two outputs, so both files get the same checks without copying
    // the strings.
    for (const std::string* file : {&r.report, &r.messages}) {
      // In a whole run the banner must be followed by a blank line. This is checked on the raw
      // text, whereas the detail below is matched on the Unwrapped text.
      EXPECT_TRUE(Contains(*file, "**** Input Data Error No. " + n + " ****\n\n")) << *file;
      EXPECT_TRUE(Contains(Unwrapped(*file), detail)) << *file;
    }
    // Only the report is required to state that the analysis ended on this input error. The
    // messages output is not checked for it.
    EXPECT_TRUE(Contains(r.report, "The analysis ended due to input error No. " + n + "."));
  }
}

}  // namespace
