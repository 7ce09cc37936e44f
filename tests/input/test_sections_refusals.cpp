// Section data that cannot describe a pile is refused while the SECTIONS block is read (Input Data
// Errors 40 to 44): the framed message names the section and the value, shows the line that holds
// it, and no later line of the section is read. The limits themselves stay valid.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/pile_geometry.h"
#include "engine/state/sections.h"
#include "sections_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// The concrete lines shared by the shaft, cased and cored builders: the f'c line first, then a
// second value, then the default-tensile and internal-curve option literals, so no extra value
// lines follow.
const std::string Concrete = "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Options_Tail closes every section that has concrete with both option lines. Elastoplastic is the
// single option line that ends the steel-only builders (Pipe, H_Pile, Aisc_Pipe).
const std::string Options_Tail = "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const std::string Elastoplastic = "Do not Compute ElastoPlastic Moment Curvature\n";

std::string Bars(const std::string& fy, const std::string& Es) {
  // The order is bundle count, bars per bundle, a code line, bar diameter, bar area, cover and
  // cage offset. Here that is 12 single bars of 1.0 in and 0.79 in2 with cover 3 and no offset.
  // Only fy and Es are parameters, so a case can make just one of them zero or negative.
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + fy + "\n" + Es + "\n12\n1\n0\n1.0\n0.79\n3\n0\n";
}
std::string Shaft(const std::string& concrete, const std::string& bars) {
  // Shaft starts at the section number line, so callers add only the section count "1\n". The
  // other builders start at the type line and get both the count and the number from their
  // callers.
  return "1\n1\n30\n0\n36\n" + concrete + bars + "Unconfined Section\n" + Options_Tail;
}
// Type 4 (or 2 with casing steel values and the concrete after them).
std::string Pipe(const std::string& D, const std::string& t, const std::string& fy = "36000",
                 const std::string& Es = "29000000") {
  // 40 is the section length. That is why the micropile case, whose first section is this pipe,
  // still expects a pile length of 40. The default fy and Es are valid, so only D and t decide
  // whether a case is refused.
  return "4\n40\n0\n" + D + "\n" + t + "\n" + fy + "\n" + Es + "\n" + Elastoplastic;
}
std::string Cased(const std::string& t, const std::string& fy, const std::string& Es) {
  // The outside diameter is 36, so a casing wall of 18.5 exceeds 36/2 = 18 and is refused. A wall
  // of exactly 18 is accepted in LimitsStayValid. The concrete and valid bars follow the casing
  // lines.
  return "2\n30\n0\n36\n" + t + "\n" + fy + "\n" + Es + "\n" + Concrete + Bars("60000", "29000000") + Options_Tail;
}
std::string Cored(const std::string& core) {
  // A diameter-48 section with a valid 0.75 casing. The core lines sit between the casing steel
  // and the concrete. A pipe core of 20 with wall 10.25 exceeds 20/2 = 10 and is refused, while
  // wall 10 is accepted.
  return "3\n30\n0\n48\n0.75\n36000\n29000000\n" + core + Concrete + Bars("60000", "29000000") + Options_Tail;
}
std::string H_Pile(const std::string& fy, const std::string& Es) {
  // Type 15 has four dimension lines before fy and Es. Only the two steel values vary between
  // cases.
  return "15\n40\n0\n14.585\n14.21\n0.805\n0.805\n" + fy + "\n" + Es + "\n" + Elastoplastic;
}
std::string Aisc_Pipe(const std::string& D, const std::string& t) {
  // Type 17 carries two designation lines before D and t. With D = 12.75, a wall of 6.375 is
  // exactly half and stays valid, while 0 is refused.
  return "17\n40\n0\n12\n0\nAISC pipe\nPipe 12 XS\n" + D + "\n" + t + "\n19.2\n362\n49.2\n35000\n29000000\n" + Elastoplastic;
}

// One refusal case: the units, the block and everything the framed message must show.
struct Refusal {
  const char* what;
  const char* units;
  std::string sections;  // the block after the keyword line
  // This is the status the reader returns. The frame number is status minus 100, so 141 must
  // appear as "Input Data Error No. 41".
  int32_t status;
  // This must equal the refused value line exactly as written in the input, for example "-0.5"
  // rather than a reformatted number.
  const char* shown;     // the line of the input data file shown in the frame
  // This is the whole Problem sentence, including units that follow the units system: "in" for
  // USCS, "mm" or "kPa" for SI.
  const char* problem;
};

// Each case must stop with its own status and print the framed message in both the report and the
// messages text.
TEST(Section_Refusals, ImpossibleValuesAreRefusedOnTheirLine) {
  // The statuses map as follows: 140 is a wall thickness, 141 an elastic modulus, 142 a concrete
  // f'c, 143 a yield stress and 144 a micropile type. The micropile case reads a valid section 1
  // first, so only section 2 is refused.
  const Refusal cases[] = {
      {"pipe without wall", "USCS", "1\n1\n" + Pipe("24", "0"), 140, "0",
       "Problem:  The wall thickness of the steel pipe of section 1 is 0 in; it must be above zero."},
      {"pipe with a negative wall", "USCS", "1\n1\n" + Pipe("24", "-0.5"), 140, "-0.5",
       "Problem:  The wall thickness of the steel pipe of section 1 is -0.5 in; it must be above zero."},
      {"pipe wall beyond half the diameter, SI in millimetres", "SI", "1\n1\n" + Pipe("610", "305.5"), 140, "305.5",
       "Problem:  The wall thickness of the steel pipe of section 1 is 305.5 mm, more than half the outside diameter "
       "of 610 mm."},
      {"AISC pipe without wall", "USCS", "1\n1\n" + Aisc_Pipe("12.75", "0"), 140, "0",
       "Problem:  The wall thickness of the steel pipe of section 1 is 0 in; it must be above zero."},
      {"casing beyond half the diameter", "USCS", "1\n1\n" + Cased("18.5", "36000", "29000000"), 140, "18.5",
       "Problem:  The wall thickness of the casing of section 1 is 18.5 in, more than half the outside diameter of 36 in."},
      {"pipe core beyond half its diameter", "USCS",
       "1\n1\n" + Cored("Steel Pipe Section Core\n20\n10.25\n36000\n29000000\nCore filled with concrete\n"), 140, "10.25",
       "Problem:  The wall thickness of the pipe core of section 1 is 10.25 in, more than half the outside diameter of "
       "20 in."},
      {"pipe modulus zero", "USCS", "1\n1\n" + Pipe("24", "0.5", "36000", "0"), 141, "0",
       "Problem:  The elastic modulus of the pipe steel of section 1 is 0 psi; it must be above zero."},
      {"casing modulus negative", "USCS", "1\n1\n" + Cased("0.5", "36000", "-29000000"), 141, "-29000000",
       "Problem:  The elastic modulus of the casing steel of section 1 is -29000000 psi; it must be above zero."},
      {"H-pile modulus zero", "USCS", "1\n1\n" + H_Pile("50000", "0"), 141, "0",
       "Problem:  The elastic modulus of the pile steel of section 1 is 0 psi; it must be above zero."},
      {"bar modulus zero", "USCS", "1\n" + Shaft(Concrete, Bars("60000", "0")), 141, "0",
       "Problem:  The elastic modulus of the bars of section 1 is 0 psi; it must be above zero."},
      {"core modulus zero", "USCS",
       "1\n1\n" + Cored("Steel H Strong Axis Section Core\n12\n12\n0.5\n0.4\n50000\n0\n"), 141, "0",
       "Problem:  The elastic modulus of the core steel of section 1 is 0 psi; it must be above zero."},
      {"elastic section modulus zero, SI", "SI", "1\n1\n11\n10\n9\n0\n500\n400\n0.2e6\n0.1e6\n4e9\n2e9\n", 141, "0",
       "Problem:  The elastic modulus of section 1 is 0 kPa; it must be above zero."},
      {"concrete strength zero", "USCS", "1\n" + Shaft("0\n0.75\n", ""), 142, "0",
       "Problem:  The compressive strength of the concrete f'c of section 1 is 0 psi; it must be above zero."},
      {"concrete strength negative, SI", "SI", "1\n1\n1\n10\n0\n900\n-27600\n20\n", 142, "-27600",
       "Problem:  The compressive strength of the concrete f'c of section 1 is -27600 kPa; it must be above zero."},
      {"pipe yield stress zero", "USCS", "1\n1\n" + Pipe("24", "0.5", "0"), 143, "0",
       "Problem:  The yield stress of the pipe steel of section 1 is 0 psi; it must be above zero."},
      {"H-pile yield stress negative", "USCS", "1\n1\n" + H_Pile("-50000", "29000000"), 143, "-50000",
       "Problem:  The yield stress of the pile steel of section 1 is -50000 psi; it must be above zero."},
      {"bar yield stress zero", "USCS", "1\n" + Shaft(Concrete, Bars("0", "29000000")), 143, "0",
       "Problem:  The yield stress of the bars of section 1 is 0 psi; it must be above zero."},
      {"core yield stress zero", "USCS",
       "1\n1\n" + Cored("Steel Pipe Section Core\n20\n0.5\n0\n29000000\nCore filled with concrete\n"), 143, "0",
       "Problem:  The yield stress of the core steel of section 1 is 0 psi; it must be above zero."},
      {"micropile", "USCS", "2\n1\n" + Pipe("24", "0.5") + "2\n14\n20\n0\n", 144, "14",
       "Problem:  Section 2 is a micropile section (type 14). Micropile sections are not analysed by this engine."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Read_Result r = Read_Input_Text(Sections_Input(c.units, c.sections));
    EXPECT_EQ(r.status, c.status) << c.sections;
    // The frame ends at "Line ", so the line number after it is not compared here.
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.status - 100) + " ****\n\nLine ";
    // The report and the messages must both carry the same frame and text.
    for (const std::string* text : {&r.report, &r.messages}) {
      EXPECT_TRUE(Contains(*text, frame)) << *text;
      // The text is compared after Unwrapped. The shown line, the Problem sentence and the
      // "Solution:  " start must follow each other with nothing in between.
      EXPECT_TRUE(Contains(Unwrapped(*text), " of the input data file:\n" + std::string(c.shown) + "\n" + c.problem + "\nSolution:  "))
          << *text;
    }
    // The refused section is not placed along the pile.
    EXPECT_EQ(Pile_Geometry.PileLength, c.status == 144 ? 40.0 : 0.0);
  }
}

// The limits belong to valid data: a wall of half the diameter is a solid bar, a shaft may have no
// casing (and then no casing steel values), and a pipe core may have no wall (and no core steel).
TEST(Section_Refusals, LimitsStayValid) {
  // Each of these data sits exactly on a refusal limit or skips it by a zero. A casing wall of 0
  // means the casing fy and Es of 0 are not checked, unlike the negative casing modulus above.
  const struct {
    const char* what;
    std::string sections;
  } cases[] = {
      {"solid steel bar", "1\n1\n" + Pipe("24", "12")},
      {"AISC pipe of half-diameter wall", "1\n1\n" + Aisc_Pipe("12.75", "6.375")},
      {"shaft without casing and without casing steel", "1\n1\n" + Cased("0", "0", "0")},
      {"casing of half the diameter", "1\n1\n" + Cased("18", "36000", "29000000")},
      {"pipe core without wall and without core steel",
       "1\n1\n" + Cored("Steel Pipe Section Core\n20\n0\n0\n0\nCore filled with concrete\n")},
      {"pipe core of half-diameter wall", "1\n1\n" + Cored("Steel Pipe Section Core\n20\n10\n36000\n29000000\n\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All limit cases are in USCS, so the diameters are in inches.
    Read_Result r = Read_Input_Text(Sections_Input("USCS", c.sections));
    EXPECT_EQ(r.status, 0) << r.report;
    // A positive pile length shows the section was placed. A refused section leaves it at 0.
    EXPECT_GT(Pile_Geometry.PileLength, 0.0);
  }
}

}  // namespace
