// Values a unit mistake produces are refused where the user wrote them, named as written and in the
// user's unit: a concrete strength in ksi or MPa typed into the psi or kPa field, a tensile strength
// above f'c, a depth in feet too large to be held in inches, a printed p-y depth far below the tip. A
// value that takes no part in the run is not refused (the length of a section, the pile length and
// the printed p-y depths in a run that computes bending properties only), and whether a run is one
// follows from the options of the whole input. The texts of the messages stay within the message
// width, take the decimal symbol of the run, and a zero is never echoed as "-0".
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "sections_input.h"
#include "test_support.h"

using namespace tavri_test;

namespace {

const std::string Bars_And_Options =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// A 36 in drilled shaft (type 1) with the default tensile strength, or a given one.
std::string Shaft(const std::string& fc, const std::string& tension = "Use default concrete tensile strength\n") {
  return "1\n1\n1\n40\n0\n36\n" + fc + "\n0.75\n" + tension + "Use internal stress-strain curve for concrete\n" +
         Bars_And_Options;
}
// An 18 in square prestressed pile (type 7) with 12 strands.
std::string Prestressed(const std::string& fc) {
  return "1\n1\n7\n40\n0\n18\n0.75\n" + fc +
         "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Autoposition strands\n1\n3\n12\n371790\n0.2\n3\n1\n"
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// The section analysis takes the tensile strength ft = 7.5 sqrt(f'c) psi with bars and 4 sqrt(f'c)
// psi with strands; its cracking strain holds a square root of 1 - ft / f'c, real only for ft <= f'c,
// that is f'c >= 7.5^2 = 56.25 psi (bars) or 4^2 = 16 psi (strands). In SI (kPa): 56.25 psi x
// 6.894757291 kPa/psi = 387.83 kPa, and 16 psi = 110.32 kPa. Such an f'c is refused on its line, with
// the advice of the unit system. A tensile strength given above f'c is refused on its own line (line
// 15 of the shaft inputs, f'c on line 12): f'c has passed its own check, so the tensile strength is
// the likely mistake. The value of -0 is echoed as 0.
TEST(Unit_Mistakes, A_Concrete_Strength_Below_Its_Tensile_Strength_Is_Refused_On_The_Line_That_Sets_The_Limit) {
  const char* const us_advice = "Enter f'c in psi (4 ksi is 4000 psi).";
  const char* const si_advice = "Enter f'c in kPa (28 MPa is 28000 kPa).";
  const struct {
    const char* what;
    const char* units;
    std::string sections;
    int32_t status;
    const char* frame = "";  // the line number and the line shown in the frame
    const char* problem = "";
    const char* solution = "";
  } cases[] = {
      {"4 ksi typed as 4 psi: ft = 7.5 x 2 = 15 psi", "USCS", Shaft("4"), 142, "Line 12 of the input data file:\n4",
       "The compressive strength of the concrete f'c of section 1 is 4 psi, below the tensile strength of 15 psi "
       "(7.5 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 56.25 psi.",
       us_advice},
      {"28 MPa typed as 28 kPa: ft = 0.0075 sqrt(1000 x 28 / 6894.757) ksi = 104.21 kPa", "SI", Shaft("28"), 142,
       "Line 12 of the input data file:\n28",
       "The compressive strength of the concrete f'c of section 1 is 28 kPa, below the tensile strength of 104.21 "
       "kPa (7.5 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 387.83 kPa.",
       si_advice},
      {"strands: 9 psi, ft = 4 x 3 = 12 psi", "USCS", Prestressed("9"), 142, "Line 13 of the input data file:\n9",
       "The compressive strength of the concrete f'c of section 1 is 9 psi, below the tensile strength of 12 psi "
       "(4 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 16 psi.",
       us_advice},
      {"f'c of -0 is named as 0", "USCS", Shaft("-0"), 142, "Line 12 of the input data file:\n-0",
       "The compressive strength of the concrete f'c of section 1 is 0 psi; it must be above zero.",
       "Enter the compressive strength of the concrete, a value above zero."},
      {"a given tensile strength of 5000 psi over an f'c of 4000 psi", "USCS",
       Shaft("4000", "Override concrete tensile strength\n5000\n"), 142, "Line 15 of the input data file:\n5000",
       "The tensile strength given for the concrete of section 1 is 5000 psi, above the compressive strength f'c of "
       "4000 psi given on line 12; the tensile strength must not exceed f'c.",
       "Enter a tensile strength of at most f'c, in psi, or correct f'c on line 12."},
      {"a given tensile strength above f'c, in SI", "SI", Shaft("28000", "Override concrete tensile strength\n30000\n"),
       142, "Line 15 of the input data file:\n30000",
       "The tensile strength given for the concrete of section 1 is 30000 kPa, above the compressive strength f'c "
       "of 28000 kPa given on line 12; the tensile strength must not exceed f'c.",
       "Enter a tensile strength of at most f'c, in kPa, or correct f'c on line 12."},
      {"bars: f'c of exactly 56.25 psi holds its tensile strength", "USCS", Shaft("56.25"), 0},
      {"strands: f'c of exactly 16 psi", "USCS", Prestressed("16"), 0},
      {"SI: 388 kPa", "SI", Shaft("388"), 0},
      {"a given tensile strength equal to f'c", "USCS", Shaft("400", "Override concrete tensile strength\n400\n"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read_Result r = Read_Input_Text(Sections_Input(c.units, c.sections));
    EXPECT_EQ(r.status, c.status) << r.report;
    if (c.status == 0) continue;
    for (const std::string* text : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(Unwrapped(*text), "**** Input Data Error No. 42 ****\n\n" + std::string(c.frame) +
                                                 "\nProblem:  " + c.problem + "\nSolution:  " + c.solution + "\n"))
          << *text;
    }
  }
}

// With decimal commas (the second argument of LGO 2) the values of the message take the comma too,
// in the report and in the message file.
TEST(Unit_Mistakes, The_Concrete_Strength_Message_Takes_The_Decimal_Comma) {
  const Run_Result r = Run_Text(Sections_Input("SI", Shaft("28.5")), 2);
  EXPECT_EQ(r.code, 142) << r.report;
  // ft = 0.0075 sqrt(1000 x 28.5 / 6894.757291) ksi x 6894.757291 = 105.13 kPa.
  for (const std::string* text : {&r.report, &r.messages})
    EXPECT_TRUE(Contains(Unwrapped(*text),
                         "Line 12 of the input data file:\n28.5\nProblem:  The compressive strength of the concrete "
                         "f'c of section 1 is 28,5 kPa, below the tensile strength of 105,13 kPa (7,5 sqrt(f'c), f'c "
                         "in psi) that the section takes from it; f'c must be at least 387,83 kPa.\nSolution:  Enter "
                         "f'c in kPa (28 MPa is 28000 kPa).\n"))
        << *text;
}

// The examples with f'c typed in the wrong unit used to run to "Not-a-Number" and fail every load case.
TEST(Unit_Mistakes, The_Examples_With_A_Concrete_Strength_In_The_Wrong_Unit_Are_Refused) {
  const struct {
    const char* file;
    Line_Edit fc;
  } cases[] = {{"drilled_shaft_nonlinear_uscs.lp", {32, "4000", "4"}},
               {"drilled_shaft_nonlinear_si.lp", {33, "28000", "28"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Run_Result r = Run_Text(Edited(Read_File(Example_File(c.file)), {c.fc}));
    EXPECT_EQ(r.code, 142);
    EXPECT_FALSE(Contains(r.report, "Not-a-Number"));
  }
}

// A depth or length in feet must lie within +-1.498e307 ft, whose value in inches (12 times) is still
// a finite number; the largest double is 1.797e308, 12 x 1.49807e307. A depth beyond is refused as
// written, in feet, with the limit the check applies: the limit itself is read, the next number above
// it is refused.
TEST(Unit_Mistakes, A_Depth_In_Feet_Too_Large_For_Inches_Is_Named_As_Written) {
  char above[32];
  *std::to_chars(above, above + sizeof above - 1, std::nextafter(1.498e307, 2e307)).ptr = '\0';
  // Lines 52 and 55 of the example: the code, top and bottom of layers 1 and 2.
  const struct {
    const char* what;
    Line_Edit layer;
    int32_t code;
    std::string problem;
  } cases[] = {
      {"top of layer 1",
       {52, "4 0.0 15.0", "4 -1e308 15.0"},
       188,
       "Problem:  The depth of the top of soil layer 1 of the SOIL LAYERS block is -1e+308 ft. A depth or length "
       "given in feet must lie between -1.498e+307 and 1.498e+307 ft, so that it can be held in inches."},
      {"bottom of the last layer",
       {55, "6 15.0 70.0", "6 15.0 1e308"},
       188,
       "Problem:  The depth of the bottom of soil layer 2 of the SOIL LAYERS block is 1e+308 ft."},
      {"just above the limit",
       {55, "6 15.0 70.0", "6 15.0 " + std::string(above)},
       188,
       "Problem:  The depth of the bottom of soil layer 2 of the SOIL LAYERS block is " + std::string(above) +
           " ft. A depth or length given in feet must lie between -1.498e+307 and 1.498e+307 ft"},
      {"at the limit: 1.498e307 ft is 1.7976e308 in", {55, "6 15.0 70.0", "6 15.0 1.498e307"}, 0, ""},
  };
  const std::string shaft = Read_File(Example_File("drilled_shaft_nonlinear_uscs.lp"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Edited(shaft, {c.layer}));
    EXPECT_EQ(r.code, c.code) << r.messages;
    if (c.code == 0) continue;
    for (const std::string* file : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*file, "**** Input Data Error No. 88 ****")) << *file;
      EXPECT_TRUE(Contains(Unwrapped(*file), c.problem)) << *file;
      EXPECT_FALSE(Contains(*file, "*******")) << *file;
    }
  }
}

// A printed p-y curve below the pile tip (70 ft) is Error 30, which names its depth with 2 decimals;
// a depth of 1e5 ft and beyond is named as written (1e308 ft with 2 decimals has 311 digits), in the
// decimal symbol of the run. The line stays within the 90 columns of a message.
TEST(Unit_Mistakes, A_Printed_Depth_Below_The_Tip_Is_Named_As_Written) {
  const struct {
    const char* depth;
    int32_t decimal_selector;
    const char* named;
  } cases[] = {
      {"200.5", 1, "200.50"},   {"99999.99", 1, "99999.99"}, {"123456.5", 1, "123456.5"},
      {"1e308", 1, "1e+308"},   {"-1e308", 1, ""},           {"1.5e300", 2, "1,5e+300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    // Line 53 of the example: the third printed depth.
    const Run_Result r = Run_Text(Edited(Read_File(Example_File("steel_pipe_soft_clay_static.lp")),
                                         {{53, "3 20.0", "3 " + std::string(c.depth)}}),
                                  c.decimal_selector);
    if (*c.named == '\0') {  // above the ground surface: Error 29, which names no depth
      EXPECT_EQ(r.code, 129);
      continue;
    }
    EXPECT_EQ(r.code, 130);
    const std::string tip = c.decimal_selector == 2 ? "70,00" : "70.00";
    for (const std::string* file : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*file, "Input Point 3 at " + std::string(c.named) +
                                      " ft was not printed because it is below the pile tip, at " + tip + " ft\n"))
          << *file;
      for (const std::string& line : Lines_Starting_With(*file, "Input Point")) EXPECT_LE(line.size(), 90u) << line;
    }
  }
}

// Side-resistance depths are converted to inches once the block is read: a depth beyond the limit is
// refused, naming its point, in a US customary run; an SI run holds the same number as it is.
TEST(Unit_Mistakes, A_Side_Resistance_Depth_Too_Large_For_Inches_Is_Refused) {
  const std::string block = "SIDE RESISTANCE\n2\n1 0 10\n2 1e308 10\nEND\n";
  const Read_Result us = Read_Input_Text("h\nOPTIONS\nUnits USCS\nEND OPTIONS\n" + block);
  EXPECT_EQ(us.status, 188) << us.report;
  EXPECT_TRUE(Contains(Unwrapped(us.report), "Problem:  The depth of side resistance point 2 is 1e+308 ft. A depth "
                                             "or length given in feet must lie between -1.498e+307 and 1.498e+307 ft"))
      << us.report;
  EXPECT_EQ(Read_Input_Text("h\nOPTIONS\nUnits SI\nEND OPTIONS\n" + block).status, 0);
  EXPECT_EQ(Read_Input_Text("h\nOPTIONS\nUnits USCS\nEND OPTIONS\nSIDE RESISTANCE\n1\n1 1.498e307 10\nEND\n").status,
            0);
}

// A distributed load depth is converted to inches as it is read: it is refused on its line.
TEST(Unit_Mistakes, A_Distributed_Load_Depth_Too_Large_For_Inches_Is_Refused_On_Its_Line) {
  const Read_Result r = Read_Input_Text("h\nOPTIONS\nUnits USCS\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\n"
                                        "1 1 1000 0 0 1 1\n2\n1 0 10\n2 1e308 10\nEND\n");
  EXPECT_EQ(r.status, 188) << r.report;
  EXPECT_TRUE(Contains(Unwrapped(r.report), "Line 11 of the input data file:\n2 1e308 10\nProblem:  The depth of "
                                            "distributed load point 2 is 1e+308 ft."))
      << r.report;
}

// A run that computes bending properties only analyses the cross-section: its length may be zero.
// A negative length stays refused there, and a length of zero stays refused in a pile analysis. What
// the run is follows from the options of the whole input, whichever OPTIONS block is in force while
// the sections are read: a zero length read under "ComputeEIOnly YES" is refused when a later block
// asks for a pile analysis (Error 45 on the length line, line 32 of the pile example with the block
// before it), and one read under "ComputeEIOnly NO" is kept when a later block asks for bending
// properties only. The length of section 1 stands on line 28 of the bending example (SECTIONS on
// line 24, SOIL LAYERS on line 46) and on line 29 of the pile example (lines 25 and 50).
TEST(Unit_Mistakes, A_Section_Length_Of_Zero_Is_Accepted_Where_It_Takes_No_Part) {
  const std::string ei_only = "OPTIONS\nComputeEIOnly YES\nEND OPTIONS\n";
  const std::string pile_run = "OPTIONS\nComputeEIOnly NO\nEND OPTIONS\n";
  const struct {
    const char* what;
    const char* example;
    std::vector<Line_Edit> edits;
    int32_t code;
  } cases[] = {
      {"bending properties only, length 0", "bending_properties_only.lp", {{28, "60", "0"}}, 0},
      {"bending properties only, length -1", "bending_properties_only.lp", {{28, "60", "-1"}}, 145},
      {"pile analysis, length 0", "drilled_shaft_nonlinear_uscs.lp", {{29, "60", "0"}}, 145},
      {"length 0 read under bending properties only, then a pile analysis",
       "drilled_shaft_nonlinear_uscs.lp",
       {{29, "60", "0"}, {25, "SECTIONS", ei_only + "SECTIONS"}, {50, "SOIL LAYERS", pile_run + "SOIL LAYERS"}},
       145},
      {"length 0 read under a pile analysis, then bending properties only",
       "bending_properties_only.lp",
       {{28, "60", "0"}, {24, "SECTIONS", pile_run + "SECTIONS"}, {46, "SOIL LAYERS", ei_only + "SOIL LAYERS"}},
       0},
  };
  const std::string bending = Read_File(Example_File("bending_properties_only.lp"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Edited(Read_File(Example_File(c.example)), c.edits));
    EXPECT_EQ(r.code, c.code) << r.messages;
    if (c.code != 0) {
      for (const std::string* file : {&r.report, &r.messages})
        EXPECT_TRUE(Contains(Unwrapped(*file), "**** Input Data Error No. 45 ****\n\nLine ")) << *file;
      continue;
    }
    // The same moment-curvature tables as with the length of 60 ft.
    const Run_Result base = Run_Text(bending);
    EXPECT_EQ(Plot_Records(r.plot, "Line 5acd"), Plot_Records(base.plot, "Line 5acd"));
    EXPECT_FALSE(Contains(r.report, "Not-a-Number"));
  }
  // The zero length read under "ComputeEIOnly YES" is named on its own line.
  const Run_Result r = Run_Text(Edited(Read_File(Example_File("drilled_shaft_nonlinear_uscs.lp")), cases[3].edits));
  EXPECT_TRUE(Contains(Unwrapped(r.report), "Line 32 of the input data file:\n0\nProblem:  The length of section 1 is "
                                            "0 ft; it must be above zero.\nSolution:  Enter a dimension above zero.\n"))
      << r.report;
}

// The pile length and the depths of printed p-y curves take no part in a run of bending properties
// only: lengths of 1e307 ft in two sections (a pile of 2e307 ft, beyond the inch limit) and a printed
// depth of 1e308 ft do not stop it. The length of each section, which its section report shows, still
// must fit in inches.
TEST(Unit_Mistakes, A_Run_Of_Bending_Properties_Only_Refuses_No_Length_It_Does_Not_Use) {
  // The bending example: the number of sections on line 25, the length of section 1 on line 28, the
  // second section inserted before SOIL LAYERS (line 46), the print option on line 20, the closing END
  // on line 61.
  const std::string section_2 =
      "2\n7\n1e307\n0\n18\n0.75\n6000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n371790\n0.2\n3\n1\n"
      "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\nSOIL LAYERS";
  const struct {
    const char* what;
    std::vector<Line_Edit> edits;
    int32_t code;
    int sections = 1;
  } cases[] = {
      {"two sections of 1e307 ft", {{25, "1", "2"}, {28, "60", "1e307"}, {46, "SOIL LAYERS", section_2}}, 0, 2},
      {"a printed p-y curve at 1e308 ft",
       {{20, "PrintPYCurves NO", "PrintPYCurves YES"}, {61, "END", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 1e308\nEND"}},
       0},
      {"one section of 1e308 ft", {{28, "60", "1e308"}}, 188},
  };
  const std::string bending = Read_File(Example_File("bending_properties_only.lp"));
  const auto base = Plot_Records(Run_Text(bending).plot, "Line 5acd");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Run_Result r = Run_Text(Edited(bending, c.edits));
    EXPECT_EQ(r.code, c.code) << r.messages;
    if (c.code != 0) continue;
    // The moment-curvature records of the example, once for every section (both are the same).
    std::vector<std::vector<double>> expected;
    for (int s = 0; s < c.sections; ++s) expected.insert(expected.end(), base.begin(), base.end());
    EXPECT_EQ(Plot_Records(r.plot, "Line 5acd"), expected);
  }
}

// Every line of the framed input errors stays within 90 columns, also for long problems; "-0" is
// echoed as 0.
TEST(Unit_Mistakes, Messages_Keep_To_The_Message_Width_And_Echo_Zero_Without_Sign) {
  const Read_Result r = Read_Input_Text(
      "h\nSOIL LAYERS\n2\n1 0 10\n50 400 0.01\n50 400 0.01\n4 10 -0\n60 2000 0.005\n60 2000 0.005\nEND\n");
  EXPECT_EQ(r.status, 188);
  EXPECT_TRUE(Contains(Unwrapped(r.report), "The bottom of soil layer 2 = 0 ft does not lie below its top = 10 ft"))
      << r.report;
  for (const std::string* text : {&r.report, &r.messages})
    for (const std::string& line : Lines_Of(*text)) EXPECT_LE(line.size(), 90u) << line;
}

}  // namespace
