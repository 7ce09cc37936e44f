// Factored pile-head loads of the LRFD load combinations.
//
// The load groups are summed by load type; each combination multiplies the 13 type totals by its
// load factors. A battered pile turns the factored horizontal and vertical forces into a transverse
// shear and an axial force. The axial forces, divided by the flexure resistance factor of their
// combination, give the distinct thrust values for which every section's moment-curvature and EI
// tables are computed. Runs once, inside the input echo, in the units of the input file.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

#include "analyses/analyses.h"
#include "analyses/analyses_internal.h"
#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/lrfd_input.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"

namespace tavri {

namespace {

// Bundles the three fixed texts that the report uses for one load type. The group table, the
// totals table and the factored-load line each take their own field, so each table can pad the
// label to its own column width.
struct LRFD_Load_Type_Texts {
  std::string_view Group_Label;   // 16 characters, group table
  std::string_view Totals_Label;  // 17 characters, totals table
  std::string_view Term;          // term of the factored-load line
};

// Indexed by load type code - 1.
constexpr std::array<LRFD_Load_Type_Texts, LRFD_Load_Type_Count> Load_Type_Texts = {{
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (DL)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (DL)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
}};

// Two values of equal factored thrust closer than this are one thrust level.
constexpr double Repeat_Tolerance = 1.0e-15;
// Below this batter (radians) the pile is taken as vertical.
constexpr double Vertical_Batter = 1.0e-6;
// Resistance factor taken when a combination gives none.
constexpr double Default_Resistance_Factor = 0.75;

// Sums of the load groups by load type.
struct Type_Totals {
  // Totals indexed by load type code 1..13, with place 0 unused; the empty braces start every sum
  // at zero.
  std::array<double, LRFD_Load_Type_Count + 1> H{}, M{}, V{};
  // Number of load groups that contributed to each type's sums.
  std::array<int32_t, LRFD_Load_Type_Count + 1> Count{};
};

// One row per load group, giving its type label, its three pile-head forces and its count of
// distributed-load points.
void Write_Group_Table() {
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  Line("Number of Loading Groups = " + fn_Int_Text(g.i_NumLRFDLoads));
  Line("");
  Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  // The US heading is taken whenever fn_Is_US is true; every other unit system gets the SI
  // heading.
  Line(fn_Is_US() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
               : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  Line("-----  -----------------  ------------  ------------  ------------  ------------");
  for (int32_t k = 1; k <= g.i_NumLRFDLoads; ++k) {
    std::string row = fn_Format_Integer(k, 4);
    const int32_t type = g.i_LRFDLoadType[k];
    if (type >= 1 && type <= LRFD_Load_Type_Count) row += "    " + std::string(Load_Type_Texts[type - 1].Group_Label);
    row += F(g.LRFDHorizForce[k], 14, 2) + F(g.LRFDMoment[k], 14, 2) + F(g.LRFDAxialForce[k], 14, 2);
    row += fn_Format_Integer(g.i_NumLRFDDistPoints[k], 9);
    Line(row);
  }
}

// Writes one block per group that has at least one distributed-load point; groups without points
// are passed over.
void Write_Group_Distributed_Loads() {
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  for (int32_t k = 1; k <= g.i_NumLRFDLoads; ++k) {
    const int32_t m = g.i_NumLRFDDistPoints[k];
    if (m < 1) continue;
    Line("");
    Line("");
    Line("Number of Distributed Loading Points Input for Load Group " + fn_Int_Text(k) + " = " + fn_Int_Text(m));
    Line("");
    Line("Point           Depth          Distributed Load");
    Line(fn_Is_US() ? "                  in               lb/inch   " : "                  m                kN/m      ");
    Line("-----     ----------------     ----------------");
    // At most LRFD_Dist_Point_Capacity points are printed, even when the count in the block
    // heading is larger.
    for (int32_t j = 1; j <= m && j <= LRFD_Dist_Point_Capacity; ++j)
      Line(fn_Format_Integer(j, 4) + F(g.LRFDDistDepth(j, k), 21, 2) + F(g.LRFDDistLoad(j, k), 21, 2));
  }
}

// Example: groups 1 and 3, both dead load, with horizontal forces 100 and 50, give H[1] = 150 and
// Count[1] = 2.
Type_Totals Sum_By_Load_Type() {
  const LRFD_Load_Groups_Type& g = LRFD_Load_Groups;
  Type_Totals t;
  for (int32_t k = 1; k <= g.i_NumLRFDLoads; ++k) {
    const int32_t type = g.i_LRFDLoadType[k];
    if (type < 1 || type > LRFD_Load_Type_Count) continue;  // the reader admits 1..13 only
    t.H[type] += g.LRFDHorizForce[k];
    t.M[type] += g.LRFDMoment[k];
    t.V[type] += g.LRFDAxialForce[k];
    t.Count[type] += 1;
  }
  return t;
}

// Besides the totals table, this opens the framed section on factors and states the combination
// count, so the optional factor summary and the combination blocks print under that heading.
void Write_Type_Totals(const Type_Totals& t) {
  Line("");
  Line("");
  Line("Totals of Loads by Load Type for LRFD Analyses:");
  Line(std::string(58, '-'));
  Line("");
  Line("Number of Defined Load Cases = " + fn_Int_Text(LRFD_Load_Groups.i_NumLRFDLoads));
  Line("");
  Line("This table presents the sum of pile-head loads for each load type.");
  Line("");
  Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Line(fn_Is_US() ? "      Type              lbs         in-lbs         lbs           Loads   "
               : "      Type              kN           kN-M           kN           Loads   ");
  Line("-----------------  ------------  ------------  ------------  ------------");
  for (int32_t type = 1; type <= LRFD_Load_Type_Count; ++type)
    Line(std::string(Load_Type_Texts[type - 1].Totals_Label) + F(t.H[type], 14, 2) + F(t.M[type], 14, 2) +
         F(t.V[type], 14, 2) + fn_Format_Integer(t.Count[type], 10));
  Line("");
  Line("");
  Line("");
  Write_Framed_Heading({"     Load and Resistance Factors by Load Combinations for LRFD Analyses      "}, 77);
  Line("Number of Factored Load Combinations = " + fn_Int_Text(LRFD_Combinations.i_NumLRFDCombinations));
  Line("");
}

// Prints every combination's factors and resistance factors as entered; a load factor of zero or
// less shows as "--".
void Write_Factor_Summary() {
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  Line("Summary of Load and Resistance Factors:");
  Line(std::string(39, '-'));
  Line("");
  Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf  "
       " V Rf   Name");
  Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----"
       "   ---------------------");
  for (int32_t i = 1; i <= c.i_NumLRFDCombinations; ++i) {
    std::string row = fn_Format_Integer(i, 3) + " ";
    for (int32_t t = 1; t <= LRFD_Load_Type_Count; ++t) {
      const double f = c.LRFDLoadFactors(t, i);
      // A resistance factor of zero prints here as 0.00, even though the combination block reports
      // 0.75 for it.
      row += f > 0.0 ? F(f, 7, 2) : "    -- ";
    }
    row += F(c.MomentResistanceFactor[i], 7, 2) + F(c.ShearResistanceFactor[i], 7, 2) + "   ";
    row += c.CombinationName[i].View();
    Line(row);
  }
}

// The factored loads of every combination, with a block per combination.
void Compute_And_Write_Combinations(const Type_Totals& t) {
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  Line("");
  Line("");
  Line("");
  Write_Framed_Heading({std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses"}, 78);
  for (int32_t i = 1; i <= c.i_NumLRFDCombinations; ++i) {
    // phi_m and phi_v are only reported in this block; the forces computed below are not divided
    // by them.
    const double phi_m = c.MomentResistanceFactor[i] > 0.0 ? c.MomentResistanceFactor[i] : Default_Resistance_Factor;
    const double phi_v = c.ShearResistanceFactor[i] > 0.0 ? c.ShearResistanceFactor[i] : Default_Resistance_Factor;
    Line("Factored Load Combination No. " + fn_Int_Text(i));
    Line(std::string(33, '-'));
    Line("");
    Line("Load Combination Name = " + std::string(c.CombinationName[i].View()));
    Line("");
    Line("Structural Resistance Factor for Flexure = " + F(phi_m, 5, 3));
    Line("Structural Resistance Factor for Shear   = " + F(phi_v, 5, 3));
    Line("");
    std::string terms = "Factored Load = ";
    double h = 0.0, m = 0.0, v = 0.0;
    for (int32_t type = 1; type <= LRFD_Load_Type_Count; ++type) {
      const double factor = c.LRFDLoadFactors(type, i);
      if (factor > 0.0) {
        // With DL at 1.25 and LL at 1.75, the text reads "Factored Load =  1.25*DL + 1.75*LL";
        // only the dead-load term gets no leading plus.
        if (type != static_cast<int32_t>(LRFD_Load_Type::Dead)) terms += " +";
        terms += F(factor, 5, 2) + std::string(Load_Type_Texts[type - 1].Term);
      }
      h += factor * t.H[type];
      m += factor * t.M[type];
      v += factor * t.V[type];
    }
    Line(terms + " ");
    Line("");
    // At this point FactoredShear holds the horizontal force and FactoredAxialThrust the vertical
    // force; Transform_For_Batter may rewrite both afterwards.
    f.FactoredShear[i] = h;
    f.FactoredMoment[i] = m;
    f.FactoredAxialThrust[i] = v;
    const std::string force = fn_Is_US() ? " lbs" : " kN";
    Line("Factored Horizontal Force = " + F(h, 24, 2) + force);
    Line("Factored Vertical Force   = " + F(v, 24, 2) + force);
    Line("Factored Moment           = " + F(m, 24, 2) + (fn_Is_US() ? " in-lbs" : " kN-m"));
    Line("");
  }
}

// The narrow report drops the combination name column. A unit line is printed only when fn_Is_US
// or fn_Is_SI is true.
void Write_Factored_Totals() {
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  const LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  const bool narrow = Option_Flags.PrintNarrowReport;
  Line("");
  Line("Totals of Factored Loads by Load Combination:");
  Line(std::string(45, '-'));
  Line("");
  Line("");
  if (!narrow) {
    Line("      Load             Factored           Factored           Factored      ");
    Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    if (fn_Is_US()) Line("     Number               lbs              in-lbs               lbs        ");
    if (fn_Is_SI()) Line("     Number               kN                kN-m                kN         ");
    Line("----------------   ----------------   ----------------   ----------------   "
         "--------------------------------------------------------------");
  } else {
    Line("      Load             Factored           Factored           Factored    ");
    Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
    if (fn_Is_US()) Line("     Number               lbs              in-lbs               lbs      ");
    if (fn_Is_SI()) Line("     Number               kN                kN-m                kN       ");
    Line("----------------   ----------------   ----------------   ----------------");
  }
  // These rows show the forces before any batter transformation.
  for (int32_t i = 1; i <= c.i_NumLRFDCombinations; ++i) {
    std::string row = fn_Format_Integer(i, 9) + std::string(7, ' ') + F(f.FactoredShear[i], 19, 2) +
                      F(f.FactoredMoment[i], 19, 2) + F(f.FactoredAxialThrust[i], 19, 2);
    if (!narrow) row += "   " + std::string(c.CombinationName[i].View());
    Line(row);
  }
}

// Horizontal and vertical forces of a battered pile become transverse shear and axial force.
void Transform_For_Batter() {
  const double b = Pile_Geometry.BatterAngle;
  // The negated test also returns when the angle is not a number, and then the forces stay
  // horizontal and vertical.
  if (!(std::fabs(b) > Vertical_Batter)) return;
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  // Example: b = 0.1 gives cos 0.9950 and sin 0.0998. With h = 1000 and v = 10000, the shear is
  // 995.0 + 998.3 = 1993.3 and the axial force is -99.8 + 9950.0 = 9850.2.
  const double cb = std::cos(b), sb = std::sin(b);
  Line("");
  Line("");
  Line("Factored Loads Transformed for Pile Batter by Load Combination:");
  Line(std::string(63, '-'));
  Line("");
  Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Line("using the following:");
  Line("");
  Line("Pile PileBatter = " + F(b * 180.0 / std::numbers::pi, 7, 3) + " degrees");
  Line("");
  Line("Transformation Matrix and Equations:");
  Line("");
  Line("   T(1,1) =  Cos(PileBatter) = " + F(cb, 8, 4) + "   T(1,2) = Sin(PileBatter) = " + F(sb, 8, 4));
  Line("");
  Line("   T(2,1) = -Sin(PileBatter) = " + F(-sb, 8, 4) + "   T(2,2) = Cos(PileBatter) = " + F(cb, 8, 4));
  Line("");
  Line("");
  Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Line("");
  Line("");
  Line("      Load             Factored           Factored          Factored");
  Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  Line("----------------   ----------------   ----------------   ----------------   "
       "--------------------------------------------------------------");
  for (int32_t i = 1; i <= c.i_NumLRFDCombinations; ++i) {
    const double h = f.FactoredShear[i], v = f.FactoredAxialThrust[i];
    f.FactoredShear[i] = cb * h + sb * v;
    f.FactoredAxialThrust[i] = -sb * h + cb * v;
    Line(fn_Format_Integer(i, 9) + std::string(7, ' ') + F(f.FactoredShear[i], 19, 2) + F(f.FactoredMoment[i], 19, 2) +
         F(f.FactoredAxialThrust[i], 19, 2) + std::string(c.CombinationName[i].View()));
  }
}

// Distinct values of factored axial load / flexure resistance factor, ascending.
void Build_Unique_Thrusts() {
  // Builds the sorted list of distinct factored thrusts and the position of each combination's
  // thrust in it. LRFD_Factored_Loads must already hold the axial forces after any batter
  // transformation.
  const LRFD_Combinations_Type& c = LRFD_Combinations;
  LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  auto& u = f.UniqueFactoredThrusts;
  const int32_t n = c.i_NumLRFDCombinations;
  // Each thrust is divided by the combination's raw MomentResistanceFactor, not by the 0.75
  // default used in the report.
  for (int32_t i = 1; i <= n; ++i) u[i] = f.FactoredAxialThrust[i] / c.MomentResistanceFactor[i];
  // An exchange sort puts the thrusts in ascending order, which is O(n²) in the combination count.
  for (int32_t i = 1; i <= n - 1; ++i)
    for (int32_t j = i + 1; j <= n; ++j)
      if (u[i] > u[j]) std::swap(u[i], u[j]);
  int32_t count = n;
  // Removes repeats by shifting the tail left. j does not advance after a removal, so the shifted
  // value is compared too. For example, 5, 5, 8 becomes 5, 8 with a count of 2.
  if (n > 1) {
    for (int32_t i = 1; i <= count; ++i) {
      int32_t j = i + 1;
      while (j <= count) {
        // For thrusts above about 8 in magnitude, neighbouring doubles differ by more than 1e-15,
        // so only identical values merge there.
        if (std::fabs(u[i] - u[j]) < Repeat_Tolerance) {
          for (int32_t k = j; k < count; ++k) u[k] = u[k + 1];
          --count;
        } else {
          ++j;
        }
      }
    }
  }
  // With no combinations the count is 0 and the thrust list is left empty.
  f.i_NumUniqueThrusts = count;
  // Places beyond the count would keep removed repeats (in pounds) in a list of kips.
  for (long k = count + 1; k <= LRFD_Factored_Capacity; ++k) u[k] = 0.0;

  Line("");
  Line("");
  Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Line(std::string(66, '-'));
  Line("");
  Line("Number of Unique Axial Thrust Values = " + fn_Int_Text(count));
  Line("");
  Line("Number   Factored Axial Thrust");
  Line("------   ---------------------");
  for (int32_t k = 1; k <= count; ++k) Line(fn_Format_Integer(k, 4) + F(u[k], 16, 3));

  // Gives each combination the position of its own thrust in the sorted list. The index stays 0
  // when no listed value equals it exactly.
  for (int32_t i = 1; i <= n; ++i) {
    const double own = f.FactoredAxialThrust[i] / c.MomentResistanceFactor[i];
    f.i_CombinationThrustIndex[i] = 0;
    for (int32_t k = 1; k <= count; ++k) {
      if (u[k] == own) {
        f.i_CombinationThrustIndex[i] = k;
        break;
      }
    }
  }
}

}  // namespace

// Reads: LRFD_Load_Groups, LRFD_Combinations, Pile_Geometry.BatterAngle, Run_Options.IUNITS,
//   Option_Flags.PrintNarrowReport.
// Writes: LRFD_Factored_Loads; Axial_Thrust_List (all 100 places and the count); the report section
//   "Loading Groups for LRFD Analysis".
// Raises: nothing.
void Compute_LRFD_Factored_Loads() {
  // Clears the results of any earlier call, then reports and computes in a fixed order. The totals
  // are summed once and shared by the totals table and the combination blocks.
  LRFD_Factored_Loads_Type& f = LRFD_Factored_Loads;
  f.FactoredShear.Fill(0.0);
  f.FactoredMoment.Fill(0.0);
  f.FactoredAxialThrust.Fill(0.0);
  f.i_NumUniqueThrusts = 0;

  // Ends any report row still open, so that the section heading starts on a line of its own.
  Sink_End_Line_If_Open_Row(Output_Report_File);
  Write_Section_Heading("Loading Groups for LRFD Analysis");
  Write_Group_Table();
  Write_Group_Distributed_Loads();
  const Type_Totals totals = Sum_By_Load_Type();
  Write_Type_Totals(totals);
  // The narrow report leaves out only the factor summary; the factored loads are computed either
  // way.
  if (!Option_Flags.PrintNarrowReport) Write_Factor_Summary();
  Compute_And_Write_Combinations(totals);
  Write_Factored_Totals();
  // This must run before Build_Unique_Thrusts, because the thrust list is taken from the axial
  // forces after the transformation.
  Transform_For_Batter();
  Build_Unique_Thrusts();

  // The section tables are in kips in US customary runs.
  if (fn_Is_US())
    for (int32_t k = 1; k <= f.i_NumUniqueThrusts; ++k) f.UniqueFactoredThrusts[k] /= 1000.0;
  // Copies Axial_Thrust_Capacity places. Places past the count up to LRFD_Factored_Capacity were
  // zeroed by Build_Unique_Thrusts. Dividing by 1000 keeps the order, so i_CombinationThrustIndex
  // still points into this list.
  Axial_Thrust_List_Type& list = Axial_Thrust_List;
  for (long k = 1; k <= Axial_Thrust_Capacity; ++k) list.ThrustValues[k] = f.UniqueFactoredThrusts[k];
  // The count of levels that fn_Thrust_Interval and the section tables use is the number of
  // distinct thrusts.
  list.i_NumThrustValues = f.i_NumUniqueThrusts;
}

}  // namespace tavri
