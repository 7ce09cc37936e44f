// LRFD section checks after the load-case loop: every pile section in every load combination is
// compared with its factored moment and shear capacities (one table row per combination and section
// with the capacity fractions and Pass, FAIL or N/A), and the combination and section with the
// greatest moment and shear fractions are reported.
//
// Capacities: sections with a moment-curvature analysis take the nominal moment capacity of the
// section at the combination's factored thrust, interpolated linearly between the thrusts of the
// section's curves; elastic-plastic sections take the plastic moment of the node of the greatest
// moment (or, when tapered, of the node with the greatest fraction); elastic sections have no
// capacity and never fail.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/output.h"
#include "engine/state/case_maxima.h"
#include "engine/state/case_results.h"
#include "engine/state/codes.h"
#include "engine/state/loads.h"
#include "engine/state/lrfd_checks.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/lrfd_results.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"
#include "engine/status.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

constexpr int32_t i_Elastic_Section = 11;
constexpr int32_t i_Elastic_Plastic_Section = 12;
constexpr double Infinite_Capacity = std::numeric_limits<double>::infinity();

// Heading texts of one column code: four title rows, the US and SI unit rows.
struct LRFD_Column_Head {
  std::string_view Row1, Row2, Row3, Row4, US, SI;
};
constexpr std::string_view B4 = "    ", B7 = "       ", B10 = "          ";
constexpr std::string_view B44 = "                                            ";
constexpr LRFD_Column_Head LRFD_Heads[16] = {
    {},
    {B4, "Load", "Case", " No.", B4, B4},
    {B7, B7, "Section", "  No.  ", B7, B7},
    {B10, "Resistance", "  Factor  ", "for Moment", B10, B10},
    {" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  ", "   kN-m   "},
    {"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  ", "   kN-m   "},
    {"Fact. Mom.", " Fraction ", " Developed", "in Section", B10, B10},
    {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", B10, B10},
    {"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   ", "    kN    "},
    {B10, " Pile-top ", "Deflection", " Developed", "  inches  ", "  meters  "},
    {B10, " Pile-top ", " Rotation ", " Developed", "  Radians ", "  Radians "},
    {B44, B44, B44, "        Name of Load Case Combination        ", B44, B44},
    {B10, "Resistance", "  Factor  ", " for Shear", B10, B10},
    {" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   ", "    kN    "},
    {"Fac. Shear", " Fraction ", " Developed", "in Section", B10, B10},
    {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", B10, B10},
};

bool fn_Elastic(int32_t s) { return Section_Records[s].SectionType == i_Elastic_Section; }

// A section of another kind whose input gave no shear capacity (zero): its shear is not checked.
bool fn_Shear_Not_Checked(int32_t s) { return !fn_Elastic(s) && !Section_Records[s].b_ShearCapacityGiven; }

// The share of the factored capacity that the developed value uses. A section that develops nothing
// (a combination without a solution among them) uses none of it, whatever its capacity.
double fn_Capacity_Fraction(double developed, double capacity) {
  return developed == 0.0 ? 0.0 : std::fabs(developed / capacity);
}

int32_t fn_Sections() {
  return std::clamp<int32_t>(Section_Control.i_Number_of_Sections, 0, static_cast<int32_t>(LRFD_Check_Sections));
}
int32_t fn_Combinations() {
  return std::clamp<int32_t>(Load_Case_Table.i_NumLoadCases, 0, static_cast<int32_t>(LRFD_Check_Cases));
}

// Nodes of section s that the per-case nodal tables hold.
void Section_Nodes(int32_t s, int32_t& first, int32_t& last) {
  first = std::max(Section_Node_Range.i_TopNodeInSection[s], 1);
  last = std::min<int32_t>(Section_Node_Range.i_BottomNodeInSection[s], static_cast<int32_t>(Case_Result_Nodes));
}

// Factored nominal moment capacity of a section with moment-curvature curves at the factored thrust
// P of combination c: the capacities of the curves at the factored thrusts phi T(k) (T the thrust of
// curve k in pounds or kN), linear between them, held constant beyond the first and the last.
double fn_Interpolated_Moment_Capacity(int32_t s, int32_t c, double phi) {
  const LRFD_Factored_Loads_Type& fl = LRFD_Factored_Loads;
  const int32_t n = std::min<int32_t>(fl.i_NumUniqueThrusts, i_Max_Section_Thrusts);
  if (n < 1) return 0.0;
  const double scale = fn_Is_US() ? 1000.0 : 1.0;
  const double P = fl.FactoredAxialThrust[c];
  auto T = [&](int32_t k) { return fl.UniqueFactoredThrusts[k] * scale; };
  auto Mn = [&](int32_t k) { return Section_EI_Tables.NominalMomentCapacity(s, k); };
  if (P <= phi * T(1)) return phi * Mn(1);
  if (P >= phi * T(n)) return phi * Mn(n);
  for (int32_t k = 1; k < n; ++k) {
    if (P <= phi * T(k + 1)) return phi * Mn(k) + (P - phi * T(k)) * (Mn(k + 1) - Mn(k)) / (T(k + 1) - T(k));
  }
  return phi * Mn(n);
}

// Node scan of a tapered elastic-plastic section: the node with the greatest |developed / (phi x capacity)|,
// the top node winning ties. Returns 0 when the section holds no node.
int32_t fn_Worst_Tapered_Node(int32_t s, int32_t c, double phi, bool moment, double& developed, double& capacity) {
  int32_t first = 0, last = 0;
  Section_Nodes(s, first, last);
  int32_t worst = 0;
  double worst_fraction = 0.0;
  for (int32_t i = first; i <= last; ++i) {
    const double v = moment ? Case_Nodal_Results.MomentByCase(i, c) : Case_Nodal_Results.ShearByCase(i, c);
    const double cap = (moment ? Node_Arrays.MnNode[i] : Node_Arrays.VnNode[i]) * phi;
    const double fraction = std::fabs(v / cap);
    if (worst == 0 || fraction > worst_fraction) {
      worst = i;
      worst_fraction = fraction;
      developed = v;
      capacity = cap;
    }
  }
  return worst;
}

void Moment_Checks() {
  LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  k.FactoredMomentCapacity.Fill(0.0);
  k.MomentDevelopedLRFD.Fill(0.0);
  k.MomentFraction.Fill(0.0);
  k.i_NodeMaxMomentFraction.Fill(0);
  for (int32_t c = 1; c <= fn_Combinations(); ++c) {
    const double phi = LRFD_Combinations.MomentResistanceFactor[c];
    for (int32_t s = 1; s <= fn_Sections(); ++s) {
      const Section_Record& rec = Section_Records[s];
      double developed = Section_Case_Maxima.MaxMomentBySection(s, c);
      double capacity = 0.0;
      if (rec.SectionType == i_Elastic_Section) {
        k.FactoredMomentCapacity(s, c) = Infinite_Capacity;
        k.MomentDevelopedLRFD(s, c) = developed;
        continue;  // fraction 0: an elastic section never fails
      }
      if (rec.SectionType == i_Elastic_Plastic_Section && rec.b_Tapered) {
        k.i_NodeMaxMomentFraction(s, c) = fn_Worst_Tapered_Node(s, c, phi, true, developed, capacity);
      } else if (rec.SectionType == i_Elastic_Plastic_Section) {
        if (rec.ElasticShape == 4 || rec.ElasticShape == 5) {
          // H-piles: the capacity of the curve of the combination's own factored thrust.
          const int32_t t = LRFD_Factored_Loads.i_CombinationThrustIndex[c];
          capacity = Section_EI_Tables.NominalMomentCapacity.In_Bounds(s, t)
                         ? phi * Section_EI_Tables.NominalMomentCapacity(s, t)
                         : 0.0;
        } else {
          // The plastic moment of the node of the greatest moment; AISC and general shapes carry
          // their plastic moment at the nodes as the other shapes do.
          const int32_t node = Section_Case_Maxima.i_NodeMaxMomentBySection(s, c);
          capacity = Node_Arrays.MnNode.In_Bounds(node) ? phi * Node_Arrays.MnNode[node] : 0.0;
        }
      } else {
        capacity = fn_Interpolated_Moment_Capacity(s, c, phi);
      }
      k.FactoredMomentCapacity(s, c) = capacity;
      k.MomentDevelopedLRFD(s, c) = developed;
      k.MomentFraction(s, c) = fn_Capacity_Fraction(developed, capacity);
    }
  }
}

void Shear_Checks() {
  LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  k.FactoredShearCapacity.Fill(0.0);
  k.ShearDevelopedLRFD.Fill(0.0);
  k.ShearFraction.Fill(0.0);
  k.i_NodeMaxShearFraction.Fill(1);
  for (int32_t c = 1; c <= fn_Combinations(); ++c) {
    const double phi = LRFD_Combinations.ShearResistanceFactor[c];
    for (int32_t s = 1; s <= fn_Sections(); ++s) {
      const Section_Record& rec = Section_Records[s];
      double developed = Section_Case_Maxima.MaxShearBySection(s, c);
      double capacity = 0.0;
      if (rec.SectionType == i_Elastic_Section) {
        k.FactoredShearCapacity(s, c) = Infinite_Capacity;
        k.ShearDevelopedLRFD(s, c) = developed;
        continue;
      }
      if (fn_Shear_Not_Checked(s)) {
        k.ShearDevelopedLRFD(s, c) = developed;
        continue;  // no capacity given: fraction 0, shown as not applicable
      }
      if (rec.SectionType == i_Elastic_Plastic_Section && rec.b_Tapered) {
        k.i_NodeMaxShearFraction(s, c) = fn_Worst_Tapered_Node(s, c, phi, false, developed, capacity);
      } else {
        capacity = phi * rec.ShearCapacity;
        // The node where the greatest shear of the section developed, so that the reported depth of
        // the greatest shear is where it acts.
        const int32_t node = Section_Case_Maxima.i_NodeMaxShearBySection(s, c);
        if (node >= 1) k.i_NodeMaxShearFraction(s, c) = node;
      }
      k.FactoredShearCapacity(s, c) = capacity;
      k.ShearDevelopedLRFD(s, c) = developed;
      k.ShearFraction(s, c) = fn_Capacity_Fraction(developed, capacity);
    }
  }
}

// Combination and section of the greatest |fraction|: the first entry wins ties; a non-number never wins.
void Greatest_Fraction(const Fixed_Table2<double, 1, LRFD_Check_Sections, 1, LRFD_Check_Cases>& f, int32_t& c_max,
                       int32_t& s_max) {
  c_max = 1;
  s_max = 1;
  double greatest = std::fabs(f(1, 1));
  for (int32_t c = 1; c <= fn_Combinations(); ++c)
    for (int32_t s = 1; s <= fn_Sections(); ++s)
      if (std::fabs(f(s, c)) > greatest) {
        greatest = std::fabs(f(s, c));
        c_max = c;
        s_max = s;
      }
}

void Write_Check_Heading() {
  const LRFD_Table_Layout_Type& t = LRFD_Table_Layout;
  const int32_t W = t.i_LRFDColumnWidth;
  for (int row = 1; row <= 6; ++row) {
    bool first = true;
    for (int32_t slot = 1; slot <= LRFD_Table_Slots; ++slot) {
      const int32_t code = t.LRFD_Table_Columns[slot];
      if (code < 1 || code > 15) continue;
      if (!first) Write_Blanks(t.i_LRFDColumnGap);
      first = false;
      if (row == 6) {
        const int32_t width = code == 1 ? 4 : code == 2 ? 7 : code == 11 ? 45 : W;
        Sink_Put(Output_Report_File, std::string(static_cast<std::size_t>(width), '-'));
        continue;
      }
      const LRFD_Column_Head& h = LRFD_Heads[code];
      const std::string_view text = row == 1   ? h.Row1
                                    : row == 2 ? h.Row2
                                    : row == 3 ? h.Row3
                                    : row == 4 ? h.Row4
                                    : fn_Is_US()  ? h.US
                                               : h.SI;
      if (code == 1 || code == 2 || code == 11) Sink_Put(Output_Report_File, text);
      else Write_Column_Heading(text, W);
    }
    Write_Blank_Line();
  }
}

// A combination without a solution has no developed moment or shear to check: it is marked so, and,
// like a FAIL, recorded as warning 400. Otherwise Pass below a fraction of 1, else FAIL (a non-number
// included), counted and recorded as warning 400.
void Write_Verdict(bool solved, bool elastic, double fraction) {
  const int32_t W = LRFD_Table_Layout.i_LRFDColumnWidth;
  if (!solved) {
    Write_Column_Heading(" No Soln. ", W);
    Add_Warning(-400);
  } else if (elastic) {
    Write_Column_Heading("    N/A   ", W);
  } else if (fraction < 1.0) {
    Write_Column_Heading("   Pass   ", W);
  } else {
    Write_Column_Heading("   FAIL   ", W);
    Add_Warning(-400);
    ++LRFD_Section_Checks.i_NumLRFDFailures;
  }
}

void Write_Check_Row(int32_t c, int32_t s) {
  const LRFD_Table_Layout_Type& t = LRFD_Table_Layout;
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  const int32_t W = t.i_LRFDColumnWidth;
  const bool elastic = fn_Elastic(s);
  const bool no_shear_check = fn_Shear_Not_Checked(s);
  const bool solved = Case_Summary.b_CaseConverged[c];
  bool first = true;
  for (int32_t slot = 1; slot <= LRFD_Table_Slots; ++slot) {
    const int32_t code = t.LRFD_Table_Columns[slot];
    if (code < 1 || code > 15) continue;
    if (!first) Write_Blanks(t.i_LRFDColumnGap);
    first = false;
    switch (code) {
      case 1:
        if (s == 1) {
          int32_t w = 3;
          Write_Integer_Value(c, w);
          Write_Blanks(1);
        } else {
          Write_Blanks(4);
        }
        break;
      case 2: {
        int32_t w = 4;
        Write_Integer_Value(s, w);
        Write_Blanks(3);
        break;
      }
      case 3: Write_Column_Heading(F(LRFD_Combinations.MomentResistanceFactor[c], 7, 2) + "   ", W); break;
      case 12: Write_Column_Heading(F(LRFD_Combinations.ShearResistanceFactor[c], 7, 2) + "   ", W); break;
      case 4:
        if (elastic) Write_Column_Heading(" Infinite ", W);
        else Write_Real_Value(k.FactoredMomentCapacity(s, c), W);
        break;
      case 13:
        if (elastic) Write_Column_Heading(" Infinite ", W);
        else if (no_shear_check) Write_Column_Heading("    N/A   ", W);
        else Write_Real_Value(k.FactoredShearCapacity(s, c), W);
        break;
      case 5: Write_Real_Value(k.MomentDevelopedLRFD(s, c), W); break;
      case 8: Write_Real_Value(k.ShearDevelopedLRFD(s, c), W); break;
      case 6:
        if (elastic) Write_Column_Heading("    N/A   ", W);
        else Write_Real_Value(k.MomentFraction(s, c), W);
        break;
      case 14:
        if (elastic || no_shear_check) Write_Column_Heading("    N/A   ", W);
        else Write_Real_Value(k.ShearFraction(s, c), W);
        break;
      case 7: Write_Verdict(solved, elastic, k.MomentFraction(s, c)); break;
      case 15: Write_Verdict(solved, elastic || no_shear_check, k.ShearFraction(s, c)); break;
      case 9: Write_Real_Value(Case_Summary.SumHeadY[c], W); break;
      case 10: Write_Real_Value(Case_Summary.SumHeadSlope[c], W); break;
      case 11: {
        std::string name(LRFD_Combinations.CombinationName[c].View().substr(0, 45));
        Sink_Put(Output_Report_File, name);
        break;
      }
      default: break;
    }
  }
  Write_Blank_Line();
}

void Write_Section_Line(int32_t s) {
  std::string line = "Pile Section No.                      = " + fn_Int_Text(s);
  if (s >= 1 && s <= Max_Sections && Section_Records[s].b_Tapered) line += "  (Note this section is tapered)";
  Write_Text_Line(line);
}

}  // namespace

// One LRFD check table: moment and shear checks of every section in every combination, then a row
// per combination and section with the columns of LRFD_Table_Layout, then the pass/fail sentence.
// Reads: LRFD_Table_Layout, Section_Case_Maxima, Case_Nodal_Results, Case_Summary, LRFD_Combinations,
//        LRFD_Factored_Loads, Section_EI_Tables.NominalMomentCapacity, Section_Records, Section_Control,
//        Node_Arrays (MnNode, VnNode), Section_Node_Range, Load_Case_Table.i_NumLoadCases, Run_Options.IUNITS.
// Writes: LRFD_Section_Checks; report lines.
// Raises: warning 400 for every FAIL and every mark of a combination without a solution.
void Write_LRFD_Section_Checks() {
  LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  k.i_NumLRFDFailures = 0;
  k.i_NumLRFDNoSolution = 0;
  for (int32_t c = 1; c <= fn_Combinations(); ++c)
    if (!Case_Summary.b_CaseConverged[c]) ++k.i_NumLRFDNoSolution;
  Write_Check_Heading();
  Moment_Checks();
  Greatest_Fraction(k.MomentFraction, k.i_CaseMaxMomentFraction, k.i_SectionMaxMomentFraction);
  Shear_Checks();
  Greatest_Fraction(k.ShearFraction, k.i_CaseMaxShearFraction, k.i_SectionMaxShearFraction);
  for (int32_t c = 1; c <= fn_Combinations(); ++c)
    for (int32_t s = 1; s <= fn_Sections(); ++s) Write_Check_Row(c, s);
  Write_Blank_Line();
  if (k.i_NumLRFDFailures == 0 && k.i_NumLRFDNoSolution == 0)
    Write_Text_Line("All LRFD load combinations have passed for all pile sections.");
  if (k.i_NumLRFDFailures > 0) Write_Text_Line(fn_Int_Text(k.i_NumLRFDFailures) + " LRFD load combinations have failed.");
  if (k.i_NumLRFDNoSolution > 0)
    Write_Text_Line(fn_Int_Text(k.i_NumLRFDNoSolution) + " LRFD load combinations had no solution.");
}

// The combination and section with the greatest developed moment fraction and, when section 1 has a
// shear capacity, the greatest shear fraction.
// Reads: LRFD_Section_Checks, Section_Records (SectionType, b_Tapered, b_ShearCapacityGiven), XNode,
//        Run_Options.IUNITS.
// Writes: report lines. Raises: nothing.
void Write_LRFD_Max_Capacity_Summary() {
  const LRFD_Section_Checks_Type& k = LRFD_Section_Checks;
  const bool us = fn_Is_US();
  const int32_t cm = k.i_CaseMaxMomentFraction, sm = k.i_SectionMaxMomentFraction;
  Write_Blank_Line();
  Write_Blank_Line();
  Write_Text_Line("The load case and pile section with the greatest level of developed moment ");
  Write_Text_Line("capacity:");
  Write_Blank_Line();
  Write_Text_Line("LRFD Load Case No.                    = " + fn_Int_Text(cm));
  Write_Section_Line(sm);
  const int32_t n = k.i_NodeMaxMomentFraction(sm, cm);
  if (n != 0 && Node_Arrays.XNode.In_Bounds(n)) {
    const double x = Node_Arrays.XNode[n];
    Write_Text_Line("Node Number of Max. Developed Moment  = " + fn_Int_Text(n));
    Write_Text_Line("Depth of Maximum Developed Moment     = " + fn_Trimmed_Fixed(us ? x / 12.0 : x, 15, 2) +
                    (us ? " ft" : " m"));
    Write_Text_Line("Maximum Developed Bending Moment      = " + fn_Trimmed_Fixed(k.MomentDevelopedLRFD(sm, cm), 15, 0) +
                    (us ? " in-lbs" : " kN-m"));
    Write_Text_Line("Factored Moment Capacity at Node      = " +
                    fn_Trimmed_Fixed(k.FactoredMomentCapacity(sm, cm), 15, 0) + (us ? " in-lbs" : " kN-m"));
    Write_Text_Line("Fraction of Allowable Moment Capacity = " +
                    (fn_Elastic(sm) ? std::string("N/A") : fn_Trimmed_Fixed(k.MomentFraction(sm, cm), 10, 4)));
  }
  if (fn_Sections() < 1 || !Section_Records[1].b_ShearCapacityGiven) return;
  const int32_t cv = k.i_CaseMaxShearFraction, sv = k.i_SectionMaxShearFraction;
  Write_Blank_Line();
  Write_Blank_Line();
  Write_Text_Line("The load case and pile section with the greatest level of developed shear ");
  Write_Text_Line("capacity:");
  Write_Blank_Line();
  Write_Text_Line("LRFD Load Case No.                    = " + fn_Int_Text(cv));
  Write_Section_Line(sv);
  const int32_t nv = k.i_NodeMaxShearFraction(sv, cv);
  const double x = Node_Arrays.XNode.In_Bounds(nv) ? Node_Arrays.XNode[nv] : 0.0;
  Write_Text_Line("Node Number of Maximum Shear Force    = " + fn_Int_Text(nv));
  Write_Text_Line("Depth of Maximum Developed Shear      = " + fn_Trimmed_Fixed(us ? x / 12.0 : x, 15, 2) +
                  (us ? " ft" : " m "));
  Write_Text_Line("Maximum Developed Shear Force         = " + fn_Trimmed_Fixed(k.ShearDevelopedLRFD(sv, cv), 15, 2) +
                  (us ? " lbs" : " kN "));
  Write_Text_Line("Factored Shear Capacity at Node       = " +
                  fn_Trimmed_Fixed(k.FactoredShearCapacity(sv, cv), 15, 2) + (us ? " lbs" : " kN "));
  // The section shown always has its shear checked, so its fraction is printed: it is section 1, whose
  // shear capacity is given (the condition of this summary; an elastic section never has one), or a
  // section whose fraction exceeds that of section 1, which the fraction 0 of an elastic section or of
  // one without a shear capacity never does.
  Write_Text_Line("Fraction of Allowable Shear Capacity  = " + fn_Trimmed_Fixed(k.ShearFraction(sv, cv), 10, 4));
}

}  // namespace tavri
