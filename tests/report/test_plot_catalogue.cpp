// The plot output file against its record catalogue: every record's value fields (I5, E15.7, 10X, I3)
// by record kind, its label from column 120 (column 123 for the stiffness records "Line 15"), and the
// order of the record kinds in a run with the special analyses, in an LRFD run and in a run of
// bending properties only.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

const std::filesystem::path Data = std::filesystem::path(TAVRI_TEST_DATA) / "report";

// Kind of a record from its label: the identifier after "Line ", with the two meanings of "17a" and
// "18" told apart by their captions ("17a-buckling", "18-count").
std::string Kind_Of(const std::string& label) {
  static const std::regex id(R"(^Line ([0-9]+[a-z]*)[ :(])");
  std::smatch m;
  if (!std::regex_search(label, m, id)) return "?";
  std::string k = m[1];
  if (k == "17a" && label.find("Buckling") != std::string::npos) return "17a-buckling";
  if (k == "18" && label.find("Number of buckling points") != std::string::npos) return "18-count";
  return k;
}

// Value fields of each kind: I = I5, E = E15.7, X = 10 blanks, T = I3. Line 7 of a curve of sloping
// ground carries a second I5.
std::vector<std::string> Fields_Of(const std::string& kind) {
  if (kind.rfind("3", 0) == 0 || kind == "2" || kind == "6" || kind == "11" || kind == "11a" || kind == "11b" ||
      kind == "14" || kind == "17a")
    return {"I"};
  if (kind == "4acde") return {"IXEEE"};
  if (kind == "4ace") return {"IX"};
  if (kind == "4b" || kind == "4e" || kind == "4eb" || kind == "4f" || kind == "4fb") return {"IXEE"};
  if (kind.rfind("5", 0) == 0) return {"EEE"};
  if (kind == "7") return {"EI", "EII"};
  if (kind == "8") return {"EE"};
  if (kind == "9" || kind == "16" || kind == "16po") return {"III"};
  if (kind == "9a" || kind == "9po") return {"II"};
  if (kind == "10" || kind == "10po") return {"EEEEEEET"};
  if (kind == "12" || kind == "18") return {"EEEE"};
  if (kind == "13") return {"EEEEE"};
  if (kind == "15") return {"EEEEEEEE"};
  if (kind == "17") return {"IIEEEEEE"};
  if (kind == "17a-buckling") return {"IEEE"};
  if (kind == "18-count") return {"IEE"};
  return {};
}

bool Field_Matches(char f, const std::string& text) {
  static const std::regex i5(R"(^ *-?[0-9]+$)"), e15(R"(^ *-?0\.[0-9]{7}E[+-][0-9]{2,3}$)");
  switch (f) {
    case 'I': return text.size() == 5 && std::regex_match(text, i5);
    case 'T': return text.size() == 3 && std::regex_match(text, i5);
    case 'E': return text.size() == 15 && std::regex_match(text, e15);
    case 'X': return text == std::string(10, ' ');
    default: return false;
  }
}

bool Values_Match(const std::string& values, const std::string& pattern) {
  std::size_t at = 0;
  for (char f : pattern) {
    const std::size_t w = f == 'I' ? 5 : f == 'T' ? 3 : f == 'E' ? 15 : 10;
    if (!Field_Matches(f, values.substr(at, w))) return false;
    at += w;
  }
  return values.find_first_not_of(' ', at) == std::string::npos;
}

// Checks every record's layout and returns the record kinds in file order, runs of one kind merged.
std::string Checked_Kind_Sequence(const std::string& plot) {
  const std::vector<std::string> lines = Lines_Of(plot);
  std::string sequence;
  std::string previous;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    std::string kind;
    if (n == 0) {
      // Line 1: three I5 values and no label.
      EXPECT_EQ(line.size(), 15u) << line;
      EXPECT_TRUE(Values_Match(line, "III")) << line;
      kind = "1";
    } else {
      const std::size_t label_at = line.find("Line ");
      if (label_at == std::string::npos) {
        ADD_FAILURE() << "record without a label: " << line;
        continue;
      }
      kind = Kind_Of(line.substr(label_at));
      SCOPED_TRACE(line);
      EXPECT_EQ(label_at, kind == "15" ? 122u : 119u);
      const std::string values = line.substr(0, kind == "15" ? 120 : 119);
      bool any = false;
      for (const std::string& p : Fields_Of(kind)) any = any || Values_Match(values, p);
      EXPECT_TRUE(any) << "value fields of Line " << kind;
    }
    if (kind != previous) sequence += (sequence.empty() ? "" : " ") + kind;
    previous = kind;
  }
  return sequence;
}

// Elastic pipe, p-y curves at one depth, five cases, the stiffness matrix, pushovers of the pinned and
// the fixed head and a buckling analysis.
TEST(Plot_Catalogue, Run_With_The_Special_Analyses) {
  const Run_Result r = Run_File(Data / "analyses_uscs.in");
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::string sequence = Checked_Kind_Sequence(r.plot);
  const std::regex order(
      "1 2 3e( 4e 5e 4eb 5eb)+ 6( 7 8)+ 9 9a 10 11( 9a 10 11){4} 13 14 15 16po( 9po 10po)+ 16 17( 17a)?"
      " 17a-buckling 18");
  EXPECT_TRUE(std::regex_match(sequence, order)) << sequence;
}

// LRFD run: the combinations are the cases of Lines 9 to 11 (with the LRFD caption of Line 11), then
// one Line 13 per combination and the placeholders of the pushover and the buckling analysis.
TEST(Plot_Catalogue, LRFD_Run) {
  const Run_Result r = Run_File(Data / "lrfd_two_sections_uscs.in");
  ASSERT_EQ(r.code, -400) << r.messages;
  const std::string sequence = Checked_Kind_Sequence(r.plot);
  const std::regex order("1 2 3f( 4f 5f 4fb 5fb)+ 3c( 4acde 5acd)+ 6 9 9a 10 11( 9a 10 11){3} 13 16 18-count");
  EXPECT_TRUE(std::regex_match(sequence, order)) << sequence;
  // Four combinations on 81 nodes in US customary units; the placeholders hold zeros.
  EXPECT_NE(r.plot.find("\n    4   81    1" + std::string(104, ' ') + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n"),
            std::string::npos);
  for (int c = 1; c <= 4; ++c)
    EXPECT_NE(r.plot.find("    0" + std::string(114, ' ') +
                          "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + std::to_string(c) + "\n"),
              std::string::npos);
  EXPECT_NE(r.plot.find("\n    0    0    0" + std::string(104, ' ') +
                        "Line 16: Number pushover steps computed, pushover BC type\n"),
            std::string::npos);
  EXPECT_NE(r.plot.find("\n    0  0.0000000E+00  0.0000000E+00" + std::string(84, ' ') +
                        "Line 18: Number of buckling points computed, Vtop, Mtop\n"),
            std::string::npos);
}

// A run of bending properties only ends after the section records.
TEST(Plot_Catalogue, Bending_Properties_Only_Run_Ends_After_The_Sections) {
  const Run_Result r = Run_Text(Edited(Read_File(Example_File("steel_pipe_elastic_subgrade_uscs.lp")),
                                       {{11, "ComputeEIOnly NO", "ComputeEIOnly YES"}}));
  ASSERT_GE(r.code, 0) << r.messages;
  const std::string sequence = Checked_Kind_Sequence(r.plot);
  EXPECT_TRUE(std::regex_match(sequence, std::regex("1 2 3[a-f]( 4[a-z]+ 5[a-z]+)+"))) << sequence;
  EXPECT_EQ(r.plot.substr(0, 16), "    2    1    0\n");
}

// The SI example: the same layout, with the SI captions of the case records.
TEST(Plot_Catalogue, SI_Run) {
  const Run_Result r = Run_File(Example_File("drilled_shaft_elastic_subgrade_si.lp"));
  ASSERT_GE(r.code, 0) << r.messages;
  const std::string sequence = Checked_Kind_Sequence(r.plot);
  EXPECT_TRUE(std::regex_match(sequence, std::regex("1 2 3[a-f]( 4[a-z]+ 5[a-z]+)+ 6 9 9a 10 11( 9a 10 11)* 13 16 18-count")))
      << sequence;
  EXPECT_EQ(r.plot.substr(5, 5), "    2");
  EXPECT_NE(r.plot.find("Line 10(  1) : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)\n"),
            std::string::npos);
  EXPECT_NE(r.plot.find("Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)\n"),
            std::string::npos);
}

}  // namespace
