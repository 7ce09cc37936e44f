// Every numeric value of the SECTIONS block has a physical domain. A value outside it is refused on
// its own line with a numbered Input Data Error that names the value, the section, the value as given
// and its unit (40 walls, 41 moduli, 43 yield stresses, 45 dimensions, 46 parts that do not fit the
// section, 47 areas and second moments, 51 counts, 52 capacities, prestress and strain values, 54
// points of user bending curves). The values at the edge of each domain, and the zeros that mean
// "none", are still read, and a run with them ends normally with finite results.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/pile_geometry.h"
#include "sections_input.h"
#include "test_support.h"

using namespace tavri;
using namespace tavri_test;

namespace {

// A report or plot line that shows a non-number, an infinity or a field of asterisks (a number too
// wide for its cell); the frame lines of messages, which start with asterisks, excepted.
bool fn_Holds_Non_Finite(const std::string& line) {
  // The pattern matches "Not-a-Number", or nan or inf as whole words in any case, or a run of
  // three or more asterisks. Being static, it is compiled once for all calls.
  static const std::regex bad(R"(Not-a-Number|\bnan\b|\binf\b|\*{3,})", std::regex::icase);
  // The first non-blank character decides the case: a line whose first non-blank character is an
  // asterisk is taken as a message frame and passes, even if it holds nan further on. A line of
  // only blanks is searched as it is.
  const std::size_t first = line.find_first_not_of(' ');
  if (first != std::string::npos && line[first] == '*') return false;
  // regex_search finds the pattern anywhere in the line. For example, "  Deflection = nan"
  // matches, while "  *** Error ***" has already passed by the check above.
  return std::regex_search(line, bad);
}

// Concrete strength and aggregate size, then the lines that choose the default tensile strength
// and the internal stress-strain curve, shared by several concrete templates.
const std::string Concrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// The closing lines shared by the concrete templates: no elasto-plastic moment-curvature and no
// softening adjustment.
const std::string Options_Tail =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// Steel sections close with the elasto-plastic line alone.
const std::string Elastoplastic = "Do not Compute ElastoPlastic Moment Curvature\n";
// A fixed arrangement of bars in a circle, appended after the concrete of the cased shaft and of
// the three core templates.
const std::string Circle_Bars =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n1.0\n0.79\n3\n0\n";

// A section block with named fields "{key}"; each field takes its default unless a case sets it.
struct Section_Template {
  // The section text, with fields written as a key in braces, such as "{D}".
  std::string text;
  // The value each field takes when a case does not set it.
  std::map<std::string, std::string> defaults;
};

using Field_Values = std::vector<std::pair<std::string, std::string>>;

// Case values override the defaults, then every occurrence of each key's field is replaced. For
// Pipe with {"D", "0"}, the fields L, V, D and t become 40, 0, 0 and 0.5.
std::string Fill(const Section_Template& t, const Field_Values& set) {
  std::map<std::string, std::string> values = t.defaults;
  // operator[] adds a key the template lacks; that key then finds no field in the text and changes
  // nothing.
  for (const auto& [key, value] : set) values[key] = value;
  std::string text = t.text;
  for (const auto& [key, value] : values) {
    const std::string field = "{" + key + "}";
    // The search resumes just past the inserted value, so the value itself is not searched again
    // for the same field. With an empty value, as for "point 2" in one edge case, the field's text
    // is simply removed.
    for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
      text.replace(at, field.size(), value);
  }
  // A field whose key is in neither the defaults nor the case values stays in braces.
  return text;
}

// Steel pipe pile (type 4): length, shear capacity, outside diameter, wall.
const Section_Template Pipe{"1\n1\n4\n{L}\n{V}\n{D}\n{t}\n36000\n29000000\n" + Elastoplastic,
                            {{"L", "40"}, {"V", "0"}, {"D", "24"}, {"t", "0.5"}}};
// Drilled shaft (type 1), given tensile strength, bars in a circle.
const Section_Template Shaft{"1\n1\n1\n40\n0\n{D}\n4000\n{agg}\nOverride concrete tensile strength\n{ft}\n"
                             "Use internal stress-strain curve for concrete\n"
                             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n0\n"
                             "{db}\n{ab}\n3\n0\nUnconfined Section\n" +
                                 Options_Tail,
                             {{"D", "36"}, {"agg", "0.75"}, {"ft", "450"}, {"db", "1.0"}, {"ab", "0.79"}}};
// Drilled shaft with two bars given one by one.
const Section_Template Manual_Bars{"1\n1\n1\n40\n0\n36\n" + Concrete +
                                       "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n"
                                       "29000000\n{n}\n1 0 1.0 0.79 10 0\n2 0 {db} {ab} -10 0\nUnconfined Section\n" +
                                       Options_Tail,
                                   {{"n", "2"}, {"db", "1.0"}, {"ab", "0.79"}}};
// Rectangular pile (type 0), bars in a rectangular layout, confined by hoops, strain hardening.
const Section_Template Rectangular{
    "1\n1\n0\n40\n0\n{d}\n{w}\n" + Concrete +
        "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
        "60000\n29000000\n10\n1\n{nx}\n{ny}\n0\n1.0\n0.79\n3\n0\n"
        "Confined Section\n2\n0\n{n}\n{lx}\n{ly}\n{fyh}\n{dsp}\n{asp}\n{s}\n"
        "Strain Hardening for Longitudinal Reinforcement\n{r}\n{esh}\n{esu}\n" +
        Options_Tail,
    {{"d", "24"}, {"w", "18"}, {"nx", "3"}, {"ny", "4"}, {"n", "2"}, {"lx", "3"}, {"ly", "4"}, {"fyh", "60000"},
     {"dsp", "0.5"}, {"asp", "0.2"}, {"s", "4"}, {"r", "1.5"}, {"esh", "0.008"}, {"esu", "0.09"}}};
// Square prestressed pile with a void and chamfered corners (type 8), strands in a square pattern.
const Section_Template Prestressed{
    "1\n1\n8\n40\n0\n{W}\n{void}\n{ch}\n6000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n16\n{P}\n{loss}\n{cover}\n{pattern}\n" +
        Options_Tail,
    {{"W", "24"}, {"void", "11"}, {"ch", "1"}, {"P", "495720"}, {"loss", "0.2"}, {"cover", "3"}, {"pattern", "2"}}};
// Drilled shaft with casing (type 2) and a user concrete curve.
const Section_Template Cased_Shaft{
    "1\n1\n2\n30\n0\n36\n{t}\n36000\n29000000\n4000\n0.75\nUse default concrete tensile strength\n"
    "Input stress-strain curve for concrete\n{points}\n1 0.0 0.0\n2 0.002 4000\n" +
        Circle_Bars + Options_Tail,
    {{"t", "0.5"}, {"points", "2"}}};
// Cased shafts (type 3) with a pipe core, an H core and an AISC core.
const std::string Cased_Head = "1\n1\n3\n40\n0\n48\n0.75\n36000\n29000000\n";
// The pipe core gives the core's outside diameter and wall as fields, then the concrete fill and
// the shared circle of bars.
const Section_Template Pipe_Core{
    Cased_Head + "Steel Pipe Section Core\n{Dc}\n{tc}\n36000\n29000000\nCore filled with concrete\n" + Concrete +
        Circle_Bars + Options_Tail,
    {{"Dc", "20"}, {"tc", "0.5"}}};
// For the H core, twice the flange thickness is held against the depth of 14.21: 2 × 7.2 = 14.4 is
// refused, while 2 × 7.105 = 14.21 is read.
const Section_Template H_Core{Cased_Head + "Steel H Strong Axis Section Core\n{b}\n{d}\n{tf}\n{tw}\n50000\n29000000\n" +
                                  Concrete + Circle_Bars + Options_Tail,
                              {{"b", "14.585"}, {"d", "14.21"}, {"tf", "0.805"}, {"tw", "0.805"}}};
// The AISC core gives its area, second moment and plastic modulus as fields, after the shape name
// and four fixed dimensions.
const Section_Template AISC_Core{
    Cased_Head + "Steel AISC Weak Axis Section Core\n1\n0\nW shape\nW14x89\n14.5\n14.2\n0.71\n0.525\n" +
        "{A}\n{I}\n{Z}\n50000\n29000000\n" + Concrete + Circle_Bars + Options_Tail,
    {{"A", "26.1"}, {"I", "1110"}, {"Z", "163"}}};
// Steel H-pile (type 15) and AISC piles (types 17 and 18).
const Section_Template H_Pile{"1\n1\n15\n40\n0\n{b}\n{d}\n{tf}\n{tw}\n50000\n29000000\n" + Elastoplastic,
                              {{"b", "14.585"}, {"d", "14.21"}, {"tf", "0.805"}, {"tw", "0.805"}}};
// The type 17 AISC pile has the same three property fields as the AISC core.
const Section_Template AISC_Pile{
    "1\n1\n17\n40\n0\n1\n0\nW shape\nW14x89\n14.5\n14.2\n0.71\n0.525\n{A}\n{I}\n{Z}\n50000\n29000000\n" +
        Elastoplastic,
    {{"A", "26.1"}, {"I", "1110"}, {"Z", "163"}}};
// The wall of this pipe is held against half the diameter, 12.75 / 2 = 6.375: a wall of 6.5 is
// refused and one of 6.375 is read.
const Section_Template AISC_Pipe_Pile{
    "1\n1\n18\n40\n0\n12\n0\nPipe\nPipe 12 XS\n{D}\n{t}\n19.2\n362\n49.2\n35000\n29000000\n" + Elastoplastic,
    {{"D", "12.75"}, {"t", "0.5"}}};
// Elastic sections (type 11): a pipe (shape 3), an embedded pole (shape 6), an H-pile (shape 4).
const Section_Template Elastic_Pipe{"1\n1\n11\n80\n3\n29000000\n{wt}\n{wb}\n{tt}\n{tb}\n{at}\n{ab}\n{it}\n{ib}\n",
                                    {{"wt", "24"}, {"wb", "24"}, {"tt", "0.5"}, {"tb", "0.5"}, {"at", "36.9"},
                                     {"ab", "36.9"}, {"it", "2549"}, {"ib", "2549"}}};
// The bottom width wb is the pole diameter named in the message. The hole must be at least as
// wide: 13 against 14 is refused, while 12 against 12 is read.
const Section_Template Elastic_Pole{"1\n1\n11\n80\n6\n1600000\n12\n{wb}\n113.1\n113.1\n1017.9\n1017.9\n{hole}\n",
                                    {{"wb", "12"}, {"hole", "24"}}};
// The elastic H section has flange width, depth, flange thickness and web thickness as fields,
// with a fixed area and second moment.
const Section_Template Elastic_H{"1\n1\n11\n80\n4\n29000000\n{b}\n{d}\n{tf}\n{tw}\n26.1\n904\n",
                                 {{"b", "14.585"}, {"d", "14.21"}, {"tf", "0.805"}, {"tw", "0.805"}}};
// Elastic-plastic rectangle (type 12, shape 1): shear capacities and plastic moments at both ends.
const Section_Template Elastic_Plastic{
    "1\n1\n12\n80\n{Vt}\n{Vb}\n1\n3000000\n{Mt}\n{Mb}\n18\n18\n24\n24\n432\n432\n20736\n20736\n",
    {{"Vt", "100000"}, {"Vb", "80000"}, {"Mt", "9000000"}, {"Mb", "7000000"}}};
// User bending curves: moment-EI pairs (type 13) and moment-curvature pairs (type -13), two points.
const Section_Template Moment_EI{"1\n1\n13\n80\n0\n{D}\n{nt}\n-100\n{np}\n{m1}\n{ei1}\n{point 2}",
                                 {{"D", "24"}, {"nt", "1"}, {"np", "2"}, {"m1", "0"}, {"ei1", "7.393e10"},
                                  {"point 2", "5e6\n7.393e10\n"}}};
// A count and two points of moment and curvature; by default the first point lies at the origin.
const Section_Template Moment_Curvature{"1\n1\n-13\n80\n0\n24\n1\n0\n{np}\n{m1}\n{c1}\n{m2}\n{c2}\n",
                                        {{"np", "2"}, {"m1", "0"}, {"c1", "0"}, {"m2", "5e6"}, {"c2", "6.763e-5"}}};

// One refused value: the template and the fields the case changes, the expected error number, the
// input line shown in the frame, and the expected Problem text.
struct Refusal {
  const char* what;
  const Section_Template* section;
  Field_Values set;
  int32_t number;
  const char* shown;  // the line of the input data file in the frame
  const char* problem;
};

// Builds the input from the units and the filled section and reads it. It expects status 100 plus
// the error number, and the same frame and shown line in both the report and the messages.
void Expect_Refused(const Refusal& c, const std::string& units) {
  SCOPED_TRACE(c.what);
  Read_Result r = Read_Input_Text(Sections_Input(units, Fill(*c.section, c.set)));
  EXPECT_EQ(r.status, 100 + c.number) << r.report;
  // The number that follows "Line " in the frame is not compared here; only the frame title up to
  // that word is.
  const std::string frame = "**** Input Data Error No. " + std::to_string(c.number) + " ****\n\nLine ";
  for (const std::string* text : {&r.report, &r.messages}) {
    EXPECT_TRUE(Contains(*text, frame)) << *text;
    // In the text after Unwrapped, the shown line must stand alone between " of the input data
    // file:" and the Problem line, and the problem text must be followed directly by the Solution
    // line.
    EXPECT_TRUE(Contains(Unwrapped(*text), " of the input data file:\n" + std::string(c.shown) + "\nProblem:  " + c.problem +
                                    "\nSolution:  "))
        << *text;
  }
  // The refused section is not placed along the pile.
  EXPECT_EQ(Pile_Geometry.PileLength, 0.0);
}

TEST(Section_Value_Domains, DimensionsAndTheirFitAreRefusedOnTheirLine) {
  // Where a value sits on a bar line, as for the second manual bar, the whole line "2 0 0 0.79 -10
  // 0" is shown. The elastic pipe case also makes the top area negative, yet the wall is named,
  // since the wall's line comes first.
  const Refusal cases[] = {
      {"section length zero", &Pipe, {{"L", "0"}}, 45, "0", "The length of section 1 is 0 ft; it must be above zero."},
      {"section length negative", &Pipe, {{"L", "-40"}}, 45, "-40",
       "The length of section 1 is -40 ft; it must be above zero."},
      {"pipe diameter zero: the diameter is blamed, not the wall", &Pipe, {{"D", "0"}}, 45, "0",
       "The outside diameter of the steel pipe of section 1 is 0 in; it must be above zero."},
      {"pipe diameter negative", &Pipe, {{"D", "-24"}}, 45, "-24",
       "The outside diameter of the steel pipe of section 1 is -24 in; it must be above zero."},
      {"AISC pipe diameter zero", &AISC_Pipe_Pile, {{"D", "0"}}, 45, "0",
       "The outside diameter of the steel pipe of section 1 is 0 in; it must be above zero."},
      {"AISC pipe wall beyond half the diameter", &AISC_Pipe_Pile, {{"t", "6.5"}}, 40, "6.5",
       "The wall thickness of the steel pipe of section 1 is 6.5 in, more than half the outside diameter of 12.75 in."},
      {"shaft diameter negative", &Shaft, {{"D", "-36"}}, 45, "-36",
       "The pile diameter of section 1 is -36 in; it must be above zero."},
      {"rectangular pile depth zero", &Rectangular, {{"d", "0"}}, 45, "0",
       "The section depth of section 1 is 0 in; it must be above zero."},
      {"rectangular pile width negative", &Rectangular, {{"w", "-18"}}, 45, "-18",
       "The section width of section 1 is -18 in; it must be above zero."},
      {"aggregate size negative", &Shaft, {{"agg", "-0.75"}}, 45, "-0.75",
       "The maximum aggregate size of section 1 is -0.75 in; it must not be below zero."},
      {"bar diameter negative", &Shaft, {{"db", "-1.128"}}, 45, "-1.128",
       "The bar diameter of section 1 is -1.128 in; it must be above zero."},
      {"manual bar without diameter", &Manual_Bars, {{"db", "0"}}, 45, "2 0 0 0.79 -10 0",
       "The diameter of bar 2 of section 1 is 0 in; it must be above zero."},
      {"transverse bar diameter zero", &Rectangular, {{"dsp", "0"}}, 45, "0",
       "The diameter of the transverse bars of section 1 is 0 in; it must be above zero."},
      {"transverse bar spacing zero", &Rectangular, {{"s", "0"}}, 45, "0",
       "The spacing of the transverse bars of section 1 is 0 in; it must be above zero."},
      {"prestressed pile width zero", &Prestressed, {{"W", "0"}}, 45, "0",
       "The pile width of section 1 is 0 in; it must be above zero."},
      {"void negative", &Prestressed, {{"void", "-1"}}, 45, "-1",
       "The void diameter of section 1 is -1 in; it must not be below zero."},
      {"void as wide as the pile", &Prestressed, {{"void", "24"}}, 46, "24",
       "The void diameter of section 1 is 24 in; it must be less than the pile width of 24 in."},
      {"chamfer negative", &Prestressed, {{"ch", "-1"}}, 45, "-1",
       "The corner chamfer of section 1 is -1 in; it must not be below zero."},
      {"chamfer leaving no face", &Prestressed, {{"ch", "12"}}, 46, "12",
       "The corner chamfer of section 1 is 12 in; it must be less than half the pile width of 24 in."},
      {"strand cover zero under a square pattern (shown with the pattern line)", &Prestressed, {{"cover", "0"}}, 45,
       "2",
       "The cover over the strands of section 1 is 0 in; it must be above zero."},
      {"casing wall negative", &Cased_Shaft, {{"t", "-0.5"}}, 40, "-0.5",
       "The wall thickness of the casing of section 1 is -0.5 in; it must not be below zero."},
      {"pipe core diameter zero", &Pipe_Core, {{"Dc", "0"}}, 45, "0",
       "The outside diameter of the pipe core of section 1 is 0 in; it must be above zero."},
      {"pipe core wall negative", &Pipe_Core, {{"tc", "-0.5"}}, 40, "-0.5",
       "The wall thickness of the pipe core of section 1 is -0.5 in; it must not be below zero."},
      {"H core flange width zero", &H_Core, {{"b", "0"}}, 45, "0",
       "The flange width of the core of section 1 is 0 in; it must be above zero."},
      {"H core flanges thicker than the depth", &H_Core, {{"tf", "7.2"}}, 46, "7.2",
       "The flange thickness of the core of section 1 is 7.2 in; the two flanges are thicker than the depth of the "
       "core of 14.21 in."},
      {"H-pile web negative", &H_Pile, {{"tw", "-0.805"}}, 45, "-0.805",
       "The web thickness of section 1 is -0.805 in; it must be above zero."},
      {"H-pile web wider than the flanges", &H_Pile, {{"tw", "15"}}, 46, "15",
       "The web thickness of section 1 is 15 in; the web is wider than the flange width of 14.585 in."},
      {"elastic pipe wall negative", &Elastic_Pipe, {{"tt", "-1"}, {"at", "-1"}}, 40, "-1",
       "The wall thickness at the top of section 1 is -1 in; it must be above zero."},
      {"elastic pipe wall beyond half the bottom diameter", &Elastic_Pipe, {{"tb", "12.5"}}, 40, "12.5",
       "The wall thickness at the bottom of section 1 is 12.5 in; it is more than half the outside diameter of 24 in."},
      {"elastic width zero", &Elastic_Pipe, {{"wb", "0"}}, 45, "0",
       "The width at the bottom of section 1 is 0 in; it must be above zero."},
      {"elastic H depth zero", &Elastic_H, {{"d", "0"}}, 45, "0",
       "The depth at the top of section 1 is 0 in; it must be above zero."},
      {"elastic H web wider than the flanges", &Elastic_H, {{"tw", "20"}}, 46, "20",
       "The web thickness of section 1 is 20 in; the web is wider than the width at the top of 14.585 in."},
      {"hole narrower than the pole", &Elastic_Pole, {{"wb", "14"}, {"hole", "13"}}, 46, "13",
       "The diameter of the drilled hole of section 1 is 13 in; it must be at least the pole diameter of 14 in."},
      {"user-curve section diameter zero", &Moment_EI, {{"D", "0"}}, 45, "0",
       "The pile diameter of section 1 is 0 in; it must be above zero."},
  };
  // Every case here is read in US customary units, so the messages name in, ft, psi, lbs and
  // in-lb.
  for (const Refusal& c : cases) Expect_Refused(c, "USCS");
}

// Some checks hold one value against another: an ultimate strain of 0.008 equal to the hardening
// strain is refused. A stress ratio of exactly 1 and a prestress loss of 0 or 1 are read in a
// later test.
TEST(Section_Value_Domains, SectionPropertiesCountsAndCapacitiesAreRefusedOnTheirLine) {
  // Counts differ in their minimum. Manual bars, transverse bars and concrete curve points may be
  // 0, while bar positions along x, moment-EI curves and their points need at least 1. The shown
  // line keeps the file's text, so -5e6 stays -5e6 there, while the Problem writes -5000000 and
  // -1e-5 as -0.00001.
  const Refusal cases[] = {
      {"elastic moment of inertia negative at the top", &Elastic_Pipe, {{"it", "-1"}}, 47, "-1",
       "The moment of inertia at the top of section 1 is -1 in^4; it must be above zero."},
      {"elastic moment of inertia zero at the bottom", &Elastic_Pipe, {{"ib", "0"}}, 47, "0",
       "The moment of inertia at the bottom of section 1 is 0 in^4; it must be above zero."},
      {"elastic area negative", &Elastic_Pipe, {{"ab", "-36.9"}}, 47, "-36.9",
       "The section area at the bottom of section 1 is -36.9 in^2; it must be above zero."},
      {"AISC pile area zero", &AISC_Pile, {{"A", "0"}}, 47, "0",
       "The AISC section area of section 1 is 0 in^2; it must be above zero."},
      {"AISC pile plastic modulus negative", &AISC_Pile, {{"Z", "-163"}}, 47, "-163",
       "The AISC plastic section modulus of section 1 is -163 in^3; it must be above zero."},
      {"AISC core moment of inertia zero", &AISC_Core, {{"I", "0"}}, 47, "0",
       "The moment of inertia of the core of section 1 is 0 in^4; it must be above zero."},
      {"bar area zero", &Shaft, {{"ab", "0"}}, 47, "0", "The bar area of section 1 is 0 in^2; it must be above zero."},
      {"manual bar area negative", &Manual_Bars, {{"ab", "-0.79"}}, 47, "2 0 1.0 -0.79 -10 0",
       "The area of bar 2 of section 1 is -0.79 in^2; it must be above zero."},
      {"transverse bar area negative", &Rectangular, {{"asp", "-0.2"}}, 47, "-0.2",
       "The area of a transverse bar of section 1 is -0.2 in^2; it must not be below zero."},
      {"manual bar count negative", &Manual_Bars, {{"n", "-2"}}, 51, "-2",
       "The number of bars of section 1 is -2; it must be at least 0."},
      {"no bar position along x", &Rectangular, {{"nx", "0"}}, 51, "0",
       "The number of bar positions along x of section 1 is 0; it must be at least 1."},
      {"transverse bar count negative", &Rectangular, {{"n", "-2"}}, 51, "-2",
       "The number of transverse bars of section 1 is -2; it must be at least 0."},
      {"transverse leg count negative", &Rectangular, {{"ly", "-4"}}, 51, "-4",
       "The second count of the transverse bars of section 1 is -4; it must be at least 0."},
      {"transverse bar yield stress zero", &Rectangular, {{"fyh", "0"}}, 43, "0",
       "The yield stress of the transverse bars of section 1 is 0 psi; it must be above zero."},
      {"concrete curve count negative", &Cased_Shaft, {{"points", "-2"}}, 51, "-2",
       "The number of points of the concrete stress-strain curve of section 1 is -2; it must be at least 0."},
      {"no moment-EI curve", &Moment_EI, {{"nt", "0"}}, 51, "0",
       "The number of moment-EI curves of section 1 is 0; it must be at least 1."},
      {"a moment-EI curve of no point", &Moment_EI, {{"np", "0"}}, 51, "0",
       "The number of points of moment-EI curve 1 of section 1 is 0; it must be at least 1."},
      {"shear capacity negative", &Pipe, {{"V", "-1"}}, 52, "-1",
       "The shear capacity of section 1 is -1 lbs; it must not be below zero."},
      {"shear capacity at the bottom negative", &Elastic_Plastic, {{"Vb", "-80000"}}, 52, "-80000",
       "The shear capacity at the bottom of the section of section 1 is -80000 lbs; it must not be below zero."},
      {"plastic moment zero", &Elastic_Plastic, {{"Mt", "0"}}, 52, "0",
       "The plastic moment at the top of section 1 is 0 in-lb; it must be above zero."},
      {"plastic moment negative at the bottom", &Elastic_Plastic, {{"Mb", "-7000000"}}, 52, "-7000000",
       "The plastic moment at the bottom of section 1 is -7000000 in-lb; it must be above zero."},
      {"tensile strength negative", &Shaft, {{"ft", "-450"}}, 52, "-450",
       "The concrete tensile strength of section 1 is -450 psi; it must not be below zero."},
      {"prestressing force negative", &Prestressed, {{"P", "-1"}}, 52, "-1",
       "The initial prestressing force of section 1 is -1 lbs; it must not be below zero."},
      {"prestress loss beyond the whole force", &Prestressed, {{"loss", "1.5"}}, 52, "1.5",
       "The fraction of prestress lost of section 1 is 1.5; it must lie between 0 and 1."},
      {"prestress loss negative", &Prestressed, {{"loss", "-0.2"}}, 52, "-0.2",
       "The fraction of prestress lost of section 1 is -0.2; it must lie between 0 and 1."},
      {"ultimate stress below the yield stress", &Rectangular, {{"r", "0.9"}}, 52, "0.9",
       "The ratio of ultimate to yield stress of the bars of section 1 is 0.9; it must be at least 1."},
      {"hardening strain zero", &Rectangular, {{"esh", "0"}}, 52, "0",
       "The strain at the start of strain hardening of the bars of section 1 is 0; it must be above zero."},
      {"ultimate strain not beyond the hardening strain", &Rectangular, {{"esu", "0.008"}}, 52, "0.008",
       "The ultimate strain of the bars of section 1 is 0.008; it must be above the strain at the start of strain "
       "hardening of 0.008."},
      {"bending stiffness zero", &Moment_EI, {{"point 2", "5e6\n0\n"}}, 54, "0",
       "The bending stiffness of point 2 of curve 1 of section 1 is 0 lb-in^2; it must be above zero."},
      {"bending moment zero beyond the first point", &Moment_EI, {{"point 2", "0\n7.393e10\n"}}, 54, "0",
       "The bending moment of point 2 of curve 1 of section 1 is 0 in-lb; it must be above zero."},
      {"first bending moment negative", &Moment_EI, {{"m1", "-5e6"}}, 54, "-5e6",
       "The bending moment of point 1 of curve 1 of section 1 is -5000000 in-lb; it must not be below zero."},
      {"a curve of one point at zero moment", &Moment_EI, {{"np", "1"}}, 54, "0",
       "The bending moment of point 1 of curve 1 of section 1 is 0 in-lb; it must be above zero."},
      {"curvature zero under a moment", &Moment_Curvature, {{"c2", "0"}}, 54, "0",
       "The curvature of point 2 of curve 1 of section 1 is 0 rad/in; it must be above zero."},
      {"curvature negative at the origin", &Moment_Curvature, {{"c1", "-1e-5"}}, 54, "-1e-5",
       "The curvature of point 1 of curve 1 of section 1 is -0.00001 rad/in; it must not be below zero."},
  };
  // The same helper as for dimensions, under US customary units.
  for (const Refusal& c : cases) Expect_Refused(c, "USCS");
}

// The value of the message is the one the file gives, with the SI unit of the line.
TEST(Section_Value_Domains, SIValuesAreNamedAsGiven) {
  // Only the top second moment of this elastic pipe is a field; the other values are written as SI
  // numbers.
  const Section_Template si_elastic{"1\n1\n11\n25\n3\n200000000\n610\n610\n12.7\n12.7\n23830\n23830\n{it}\n1.061e9\n",
                                    {{"it", "1.061e9"}}};
  // The US-valued templates are reused unchanged, and only the unit names in the messages differ:
  // m, mm, kN, rad/m, kN-m, kN-m^2, mm^2, mm^3 and kPa. An SI moment of -5e3 is shown as -5000.
  const Refusal cases[] = {
      {"SI moment of inertia", &si_elastic, {{"it", "-1"}}, 47, "-1",
       "The moment of inertia at the top of section 1 is -1 mm^4; it must be above zero."},
      {"SI section length", &Pipe, {{"L", "0"}}, 45, "0", "The length of section 1 is 0 m; it must be above zero."},
      {"SI pipe diameter", &Pipe, {{"D", "-610"}}, 45, "-610",
       "The outside diameter of the steel pipe of section 1 is -610 mm; it must be above zero."},
      {"SI shear capacity", &Pipe, {{"V", "-5"}}, 52, "-5",
       "The shear capacity of section 1 is -5 kN; it must not be below zero."},
      {"SI curvature under a moment", &Moment_Curvature, {{"c2", "0"}}, 54, "0",
       "The curvature of point 2 of curve 1 of section 1 is 0 rad/m; it must be above zero."},
      {"SI curvature at the origin", &Moment_Curvature, {{"c1", "-1e-5"}}, 54, "-1e-5",
       "The curvature of point 1 of curve 1 of section 1 is -0.00001 rad/m; it must not be below zero."},
      {"SI bending moment", &Moment_EI, {{"m1", "-5e3"}}, 54, "-5e3",
       "The bending moment of point 1 of curve 1 of section 1 is -5000 kN-m; it must not be below zero."},
      {"SI bending stiffness", &Moment_EI, {{"point 2", "5e3\n0\n"}}, 54, "0",
       "The bending stiffness of point 2 of curve 1 of section 1 is 0 kN-m^2; it must be above zero."},
      {"SI plastic moment", &Elastic_Plastic, {{"Mt", "0"}}, 52, "0",
       "The plastic moment at the top of section 1 is 0 kN-m; it must be above zero."},
      {"SI AISC area", &AISC_Pile, {{"A", "0"}}, 47, "0",
       "The AISC section area of section 1 is 0 mm^2; it must be above zero."},
      {"SI AISC plastic modulus", &AISC_Pile, {{"Z", "-163"}}, 47, "-163",
       "The AISC plastic section modulus of section 1 is -163 mm^3; it must be above zero."},
      {"SI yield stress of transverse bars", &Rectangular, {{"fyh", "0"}}, 43, "0",
       "The yield stress of the transverse bars of section 1 is 0 kPa; it must be above zero."},
  };
  for (const Refusal& c : cases) Expect_Refused(c, "SI");
}

// The edges of each domain and the zeros that stand for "none" are read as before.
TEST(Section_Value_Domains, EdgesAndMeaningfulZerosAreRead) {
  // A case that must not be refused: no casing, flanges meeting at mid-depth (2 × 7.105 = 14.21),
  // a hole as wide as the pole, and similar values at an edge.
  const struct {
    const char* what;
    const Section_Template* section;
    Field_Values set;
  } cases[] = {
      {"no shear capacity given", &Pipe, {{"V", "0"}}},
      {"a shaft without casing, with a user concrete curve", &Cased_Shaft, {{"t", "0"}}},
      {"no aggregate size and no tensile strength", &Shaft, {{"agg", "0"}, {"ft", "0"}}},
      {"confined section without transverse bars", &Rectangular,
       {{"n", "0"}, {"lx", "0"}, {"ly", "0"}, {"fyh", "0"}, {"dsp", "0"}, {"asp", "0"}, {"s", "0"}}},
      {"transverse bars of no area need no spacing", &Rectangular, {{"asp", "0"}, {"s", "0"}}},
      {"bars without strain hardening beyond yield", &Rectangular, {{"r", "1"}}},
      {"a solid prestressed pile with square corners and no prestress", &Prestressed,
       {{"void", "0"}, {"ch", "0"}, {"P", "0"}}},
      {"the whole prestress lost", &Prestressed, {{"loss", "1"}}},
      {"no prestress lost", &Prestressed, {{"loss", "0"}}},
      {"a pipe core of half-diameter wall", &Pipe_Core, {{"tc", "10"}}},
      {"H core flanges meeting at mid-depth and a web as wide as the flanges", &H_Core,
       {{"tf", "7.105"}, {"tw", "14.585"}}},
      {"H-pile web as wide as the flanges", &H_Pile, {{"tw", "14.585"}}},
      {"AISC pipe of half-diameter wall", &AISC_Pipe_Pile, {{"t", "6.375"}}},
      {"elastic pipe of half-diameter wall", &Elastic_Pipe, {{"tt", "12"}, {"tb", "12"}}},
      {"hole as wide as the pole", &Elastic_Pole, {{"hole", "12"}}},
      {"no shear capacity at either end", &Elastic_Plastic, {{"Vt", "0"}, {"Vb", "0"}}},
      {"moment-EI curve from zero moment", &Moment_EI, {}},
      {"moment-EI curve of one point above zero moment", &Moment_EI, {{"np", "1"}, {"m1", "5e6"}, {"point 2", ""}}},
      {"moment-curvature curve from the origin", &Moment_Curvature, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Read_Result r = Read_Input_Text(Sections_Input("USCS", Fill(*c.section, c.set)));
    // Status 0 means the value was not refused at all.
    EXPECT_EQ(r.status, 0) << r.report;
    // A positive pile length shows that the section was placed along the pile, the opposite of the
    // check in Expect_Refused.
    EXPECT_GT(Pile_Geometry.PileLength, 0.0);
  }
}

// Whole runs with the zeros that stand for "none" end normally and write only finite numbers.
TEST(Section_Value_Domains, RunsWithMeaningfulZerosStayFinite) {
  // One soil layer and two load cases, enough for an analysis to run with each section.
  const std::string soil_and_loads =
      "SOIL LAYERS\n1\n16 0.0 90.0\n60.0 100.0\n60.0 100.0\nLOADING\n2\n1 1 20000.0 0.0 100000.0 1 1\n"
      "2 2 20000.0 0.0 0.0 1 1\nEND\n";
  // The options give every line that is checked after reading, so no missing-option error can come
  // before the analysis.
  const std::string options =
      "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n"
      "200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
      "END OPTIONS\n";
  const struct {
    const char* what;
    std::string sections;
  } cases[] = {
      {"prestressed pile without void, chamfer or prestress",
       Fill(Prestressed, {{"void", "0"}, {"ch", "0"}, {"P", "0"}})},
      {"prestress wholly lost", Fill(Prestressed, {{"loss", "1"}})},
      {"shaft without aggregate size or tensile strength", Fill(Shaft, {{"agg", "0"}, {"ft", "0"}})},
      {"confined section without transverse bars",
       Fill(Rectangular, {{"n", "0"}, {"lx", "0"}, {"ly", "0"}, {"fyh", "0"}, {"dsp", "0"}, {"asp", "0"}, {"s", "0"}})},
      {"elastic-plastic section without shear capacities", Fill(Elastic_Plastic, {{"Vt", "0"}, {"Vb", "0"}})},
      {"moment-curvature curve from the origin", Fill(Moment_Curvature, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A title block and four blank lines come before the options, and the section text is placed
    // between SECTIONS and the soil layers.
    Run_Result r = Run_Text("Zero values run\nTITLE\nZero values\n\n\n\n\n" + options + "SECTIONS\n" + c.sections +
                            soil_and_loads);
    // The exit code must be zero or below, and neither -500 nor -502.
    EXPECT_LE(r.code, 0) << r.report;
    EXPECT_NE(r.code, -500);
    EXPECT_NE(r.code, -502);
    // Beyond ending normally, each line of the report and the plot is scanned with
    // fn_Holds_Non_Finite.
    EXPECT_TRUE(Contains(r.report, "The analysis ended normally")) << r.report;
    for (const std::string* text : {&r.report, &r.plot})
      for (const std::string& line : Lines_Of(*text)) EXPECT_FALSE(fn_Holds_Non_Finite(line)) << line;
  }
}

// A refusal made by changing an example file with Edited. number is the error number, and line is
// the line of the input data file the frame must name.
struct Example_Refusal {
  const char* what;
  const char* example;
  std::vector<Line_Edit> edits;
  int32_t number;
  int32_t line;
  const char* problem;
};

// The faults found by changing values of the examples: each is now refused on the line of the
// impossible value, through the whole entry, before any analysis.
TEST(Section_Value_Domains, ImpossibleValuesOfTheExamplesAreRefused) {
  const char* elastic_pipe = "steel_pipe_elastic_subgrade_uscs.lp";  // lines 32-39: widths, walls, areas, inertias
  const char* steel_pipe = "steel_pipe_soft_clay_static.lp";         // line 31: outside diameter
  const char* shaft = "drilled_shaft_nonlinear_uscs.lp";             // line 43: bar diameter
  const Example_Refusal cases[] = {
      {"elastic pipe with a moment of inertia of -1 in^4 at the top", elastic_pipe,
       {{38, "2549.3533510029", "-1"}}, 47, 38,
       "The moment of inertia at the top of section 1 is -1 in^4; it must be above zero."},
      {"elastic pipe with a moment of inertia of -1 in^4 at both ends", elastic_pipe,
       {{38, "2549.3533510029", "-1"}, {39, "2549.3533510029", "-1"}}, 47, 38,
       "The moment of inertia at the top of section 1 is -1 in^4; it must be above zero."},
      {"elastic pipe with a moment of inertia of zero at both ends", elastic_pipe,
       {{38, "2549.3533510029", "0"}, {39, "2549.3533510029", "0"}}, 47, 38,
       "The moment of inertia at the top of section 1 is 0 in^4; it must be above zero."},
      {"elastic pipe with a wall of -1 in and an area of -1 in^2 at the top", elastic_pipe,
       {{34, "0.5", "-1"}, {36, "36.913713679680", "-1"}}, 40, 34,
       "The wall thickness at the top of section 1 is -1 in; it must be above zero."},
      {"steel pipe with an outside diameter of zero", steel_pipe, {{31, "24", "0"}}, 45, 31,
       "The outside diameter of the steel pipe of section 1 is 0 in; it must be above zero."},
      {"steel pipe with an outside diameter of -24 in", steel_pipe, {{31, "24", "-24"}}, 45, 31,
       "The outside diameter of the steel pipe of section 1 is -24 in; it must be above zero."},
      {"drilled shaft with a bar diameter of -1.128 in", shaft, {{43, "1.128", "-1.128"}}, 45, 43,
       "The bar diameter of section 1 is -1.128 in; it must be above zero."},
  };
  for (const Example_Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // Read_File and Example_File load the example, Edited applies the changes, and Run_Text runs
    // the whole program on the result.
    Run_Result r = Run_Text(Edited(Read_File(Example_File(c.example)), c.edits));
    // As for reads, the exit code is 100 plus the error number: 47 gives 147.
    EXPECT_EQ(r.code, 100 + c.number);
    const std::string frame = "**** Input Data Error No. " + std::to_string(c.number) + " ****";
    EXPECT_EQ(First_Frame_Line(r.report), frame);
    const std::string where = "Line " + std::to_string(c.line) + " of the input data file:\n";
    for (const std::string* text : {&r.report, &r.messages}) {
      // Both outputs must name the line of the changed value, so the refusal is tied to that line
      // of the example.
      EXPECT_TRUE(Contains(*text, where)) << *text;
      EXPECT_TRUE(Contains(Unwrapped(*text), std::string("Problem:  ") + c.problem)) << *text;
    }
    char id[16];
    // Here number is already the error number, so nothing is subtracted before formatting, as it
    // is in the options test.
    std::snprintf(id, sizeof id, "INP%05d", c.number);
    EXPECT_TRUE(Contains(r.report, std::string("Tavri ended prematurely due to input error number ") + id));
    // Nothing was analysed: no load case, no non-number.
    EXPECT_FALSE(Contains(r.report, "Computing lateral response"));
    EXPECT_FALSE(Contains(r.messages, "Computing lateral response of pile for load number"));
    // No non-number reaches the report either.
    EXPECT_FALSE(Contains(r.report, "Not-a-Number"));
  }
}

}  // namespace
