// Values a unit mistake produces are refused where the user wrote them, named as written and in the
// user's unit: a concrete strength in ksi or MPa typed into the psi or kPa field, a depth in feet too
// large to be held in inches. A value that takes no part in the run is not refused (the length of a
// section in a run that computes bending properties only). The texts of the messages stay within the
// message width, and a zero is never echoed as "-0".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "test_support.h"

using namespace tavri_test;

namespace {

std::string Input(const std::string& units, const std::string& sections) {
  return "Unit mistakes test\nOPTIONS\nUnits " + units + "\nEND OPTIONS\nSECTIONS\n" + sections + "END\n";
}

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
// 6.894757291 kPa/psi = 387.83 kPa, and 16 psi = 110.32 kPa.
TEST(Unit_Mistakes, A_Concrete_Strength_Below_Its_Own_Tensile_Strength_Is_Refused_On_Its_Line) {
  const struct {
    const char* what;
    const char* units;
    std::string sections;
    int32_t status;
    const char* problem;  // empty for an accepted value
    const char* fc_line = "";
  } cases[] = {
      {"4 ksi typed as 4 psi: ft = 7.5 x 2 = 15 psi", "USCS", Shaft("4"), 142,
       "The compressive strength of the concrete f'c of section 1 is 4 psi, below the tensile strength of 15 psi "
       "(7.5 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 56.25 psi.", "4"},
      {"28 MPa typed as 28 kPa: ft = 0.0075 sqrt(1000 x 28 / 6894.757) ksi = 104.21 kPa", "SI", Shaft("28"), 142,
       "The compressive strength of the concrete f'c of section 1 is 28 kPa, below the tensile strength of 104.21 "
       "kPa (7.5 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 387.83 kPa.", "28"},
      {"strands: 9 psi, ft = 4 x 3 = 12 psi", "USCS", Prestressed("9"), 142,
       "The compressive strength of the concrete f'c of section 1 is 9 psi, below the tensile strength of 12 psi "
       "(4 sqrt(f'c), f'c in psi) that the section takes from it; f'c must be at least 16 psi.", "9"},
      {"a given tensile strength above f'c is refused on the f'c line", "USCS",
       Shaft("400", "Override concrete tensile strength\n500\n"), 142,
       "The compressive strength of the concrete f'c of section 1 is 400 psi, below the tensile strength of 500 "
       "psi given for it on line 15; f'c must be at least the tensile strength.", "400"},
      {"bars: f'c of exactly 56.25 psi holds its tensile strength", "USCS", Shaft("56.25"), 0, ""},
      {"strands: f'c of exactly 16 psi", "USCS", Prestressed("16"), 0, ""},
      {"SI: 388 kPa", "SI", Shaft("388"), 0, ""},
      {"a given tensile strength equal to f'c", "USCS", Shaft("400", "Override concrete tensile strength\n400\n"), 0,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read_Result r = Read_Input_Text(Input(c.units, c.sections));
    EXPECT_EQ(r.status, c.status) << r.report;
    if (c.status == 0) continue;
    // The frame shows the line of f'c (line 12 of the shaft inputs, 13 of the prestressed pile).
    const std::string line = c.sections.find("\n7\n") == 3 ? "13" : "12";
    for (const std::string* text : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(Unwrapped(*text), "**** Input Data Error No. 42 ****\n\nLine " + line +
                                                 " of the input data file:\n" + c.fc_line + "\nProblem:  " +
                                                 c.problem + "\nSolution:  Enter f'c in "))
          << *text;
    }
  }
}

// The examples with f'c typed in the wrong unit used to run to "Not-a-Number" and fail every load case.
TEST(Unit_Mistakes, The_Examples_With_A_Concrete_Strength_In_The_Wrong_Unit_Are_Refused) {
  const struct {
    const char* file;
    const char* right;
    const char* wrong;
  } cases[] = {{"drilled_shaft_nonlinear_uscs.lp", "4000\n", "4\n"}, {"drilled_shaft_nonlinear_si.lp", "28000\n", "28\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string text = Read_File(std::filesystem::path(TAVRI_EXAMPLES) / c.file);
    const std::size_t at = text.find(std::string("\n") + c.right);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, std::string(c.right).size(), c.wrong);
    const Run_Result r = Run_Text(text);
    EXPECT_EQ(r.code, 142);
    EXPECT_FALSE(Contains(r.report, "Not-a-Number"));
  }
}

// A depth or length in feet beyond about 1.5e307 ft has no finite value in inches. It is refused as
// written, in feet; in SI the same value is held as it is.
TEST(Unit_Mistakes, A_Depth_In_Feet_Too_Large_For_Inches_Is_Named_As_Written) {
  const std::string example = Read_File(std::filesystem::path(TAVRI_EXAMPLES) / "drilled_shaft_nonlinear_uscs.lp");
  const struct {
    const char* what;
    const char* from;
    const char* to;
    const char* problem;
  } cases[] = {
      {"top of layer 1", "\n4 0.0 15.0\n", "\n4 -1e308 15.0\n",
       "Problem:  The depth of the top of soil layer 1 of the SOIL LAYERS block is -1e+308 ft. A depth or length "
       "given in feet must lie between -1.4e307 and 1.4e307 ft, so that it can be held in inches."},
      {"bottom of the last layer", "\n6 15.0 70.0\n", "\n6 15.0 1e308\n",
       "Problem:  The depth of the bottom of soil layer 2 of the SOIL LAYERS block is 1e+308 ft."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = example;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    const Run_Result r = Run_Text(text);
    EXPECT_EQ(r.code, 188);
    for (const std::string* file : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*file, "**** Input Data Error No. 88 ****")) << *file;
      EXPECT_TRUE(Contains(Unwrapped(*file), c.problem)) << *file;
      EXPECT_FALSE(Contains(*file, "*******")) << *file;
    }
  }
  // The largest depth that fits is still read: 1.4e307 ft is 1.68e308 in.
  std::string text = example;
  text.replace(text.find("\n6 15.0 70.0\n"), 13, "\n6 15.0 1.4e307\n");
  EXPECT_EQ(Run_Text(text).code, 0);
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
// A negative length stays refused there, and a length of zero stays refused in a pile analysis.
TEST(Unit_Mistakes, A_Section_Length_Of_Zero_Is_Accepted_Where_It_Takes_No_Part) {
  const std::string bending = Read_File(std::filesystem::path(TAVRI_EXAMPLES) / "bending_properties_only.lp");
  const std::string pile = Read_File(std::filesystem::path(TAVRI_EXAMPLES) / "drilled_shaft_nonlinear_uscs.lp");
  const struct {
    const char* what;
    const std::string* example;
    const char* from;
    const char* to;
    int32_t code;
  } cases[] = {
      {"bending properties only, length 0", &bending, "\n1\n1\n7\n60\n", "\n1\n1\n7\n0\n", 0},
      {"bending properties only, length -1", &bending, "\n1\n1\n7\n60\n", "\n1\n1\n7\n-1\n", 145},
      {"pile analysis, length 0", &pile, "\n1\n1\n1\n60\n", "\n1\n1\n1\n0\n", 145},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = *c.example;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    const Run_Result r = Run_Text(text);
    EXPECT_EQ(r.code, c.code) << r.messages;
    if (c.code != 0) continue;
    // The same moment-curvature tables as with the length of 60 ft.
    const Run_Result base = Run_Text(*c.example);
    EXPECT_EQ(Plot_Records(r.plot, "Line 5acd"), Plot_Records(base.plot, "Line 5acd"));
    EXPECT_FALSE(Contains(r.report, "Not-a-Number"));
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
