// Echo of the soil and rock layers: one block per layer with its criterion and input properties, the
// depth of the lowest layer below the tip, the plausibility check of the effective unit weights and
// the summary table of input soil properties. Two steps complete the soil data for the rest of the
// run: every layer starts at the bottom of the layer above, and every massive-rock layer takes its
// Hoek-Brown constant mi from its rock type.
#include <array>
#include <cmath>
#include <string>

#include "engine/output.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "report/report_internal.h"

namespace tavri {

namespace {

using Profile_Column = Fixed_Table<double, 1, Max_Profile_Rows>;

// The value lines of a property at the top and the bottom of layer a.
void Pair(std::string_view top, std::string_view bottom, const Profile_Column& v, int32_t a, std::string_view unit = {}) {
  // Profile columns hold two rows per layer, 2a-1 for the top and 2a for the bottom; e.g. layer 3
  // reads rows 5 and 6.
  Write_Value_Line(top, v[2 * a - 1], unit);
  Write_Value_Line(bottom, v[2 * a], unit);
}

// Criteria by the first 8 characters of the layer's name.
enum class Crit { None, SoftClay, SoftClyJ, StfClyBW, StfClyAW, StfClyAK, Sand, APISand, LiqSand, HyLiqSnd,
                  // The ordinals must stay in the order of the descriptions in
                  // Write_Layer_Heading, which indexes them by static_cast<int>; None indexes the
                  // empty entry.
                  WeakRock, VuggyLS, CemSilt, KSLoess, Piedmont, ElastSG, UserPY, MassRock };

// The criterion is found by matching the 8-character name of the layer's code against this table,
// so the names must match exactly, trailing blanks included as in "Sand    ". A code outside 1 to
// Max_PY_Criterion_Code, or a name not listed, gives None, and such a layer gets no block in the
// echo.
Crit fn_Criterion_Of_Layer(int32_t a) {
  static constexpr std::pair<std::string_view, Crit> Names[] = {
      {"SoftClay", Crit::SoftClay}, {"SoftClyJ", Crit::SoftClyJ}, {"StfClyBW", Crit::StfClyBW},
      {"StfClyAW", Crit::StfClyAW}, {"StfClyAK", Crit::StfClyAK}, {"Sand    ", Crit::Sand},
      {"API Sand", Crit::APISand},  {"Liq Sand", Crit::LiqSand},  {"HyLiqSnd", Crit::HyLiqSnd},
      {"WeakRock", Crit::WeakRock}, {"Vuggy LS", Crit::VuggyLS},  {"Cem Silt", Crit::CemSilt},
      {"KS Loess", Crit::KSLoess},  {"Piedmont", Crit::Piedmont}, {"Elast SG", Crit::ElastSG},
      {"User p-y", Crit::UserPY},   {"MassRock", Crit::MassRock}};
  const int32_t code = Soil_Layer_Table.i_SoilLayer_py_Type[a];
  if (code < 1 || code > Max_PY_Criterion_Code) return Crit::None;
  const std::string_view name = fn_PY_Criterion_Name8(code);
  for (const auto& [text, crit] : Names)
    if (name == text) return crit;
  return Crit::None;
}

// Splits the layers between the soil and the rock unit-weight checks; a layer with criterion None
// counts as soil.
bool fn_Is_Rock(Crit c) { return c == Crit::MassRock || c == Crit::VuggyLS || c == Crit::WeakRock; }

// Group and name are printed on the rock type line; mi is the Hoek-Brown material constant copied
// into the profile.
struct Rock_Type {
  std::string_view Group, Name;
  int32_t mi;
};
// Entry 0 is empty so that rock type codes 1 to 42 index the table directly.
constexpr std::array<Rock_Type, 43> Rock_Types = {{
    {},
    {"sedimentary", "anhydrite", 12}, {"sedimentary", "breccias", 20}, {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4}, {"sedimentary", "conglomerates", 21}, {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18}, {"sedimentary", "gypsum", 10}, {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17}, {"sedimentary", "siltstones", 7}, {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26}, {"metamorphic", "gneiss", 28}, {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9}, {"metamorphic", "metasandstone", 19}, {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7}, {"metamorphic", "quartzites", 20}, {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19}, {"igneous", "andesite", 25}, {"igneous", "basalt", 25},
    {"igneous", "breccia", 19}, {"igneous", "dacite", 25}, {"igneous", "diabase", 15}, {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16}, {"igneous", "gabbro", 27}, {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29}, {"igneous", "norite", 20}, {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25}, {"igneous", "porphyries", 20}, {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
}};

// Sets mi of both rows of massive-rock layer a from its rock type and writes the rock type line.
void Set_Hoek_Brown_Constant(int32_t a) {
  Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // The rock type is read from the top row of the layer only.
  const int32_t code = sp.RockTypeCode[2 * a - 1];
  if (code >= 1 && code <= 42) {
    const Rock_Type& r = Rock_Types[static_cast<std::size_t>(code)];
    sp.HBmi[2 * a - 1] = r.mi;
    Line("   The rock type is (" + std::string(r.Group) + ") " + std::string(r.Name) +
         ", Hoek-Brown Material Constant mi = " + fn_Int_Text(r.mi));
  } else if (code >= 43 && code <= 71) {
    // Codes 43 to 71 carry a user mi of the code minus 39, so 43 gives 4 and 71 gives 32.
    sp.HBmi[2 * a - 1] = code - 39;
    Line("   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + fn_Int_Text(code - 39));
  }
  // The bottom row always takes the top row's mi; for a code outside 1 to 71 the top value is left
  // as it was and no rock type line is written.
  sp.HBmi[2 * a] = sp.HBmi[2 * a - 1];
}

void Write_Depth_Warning(int32_t a, Crit c) {
  // Depth is measured from the ground surface, not the pile top; e.g. a layer bottom at 25 ft with
  // the ground surface at 3 ft gives 22 ft, which exceeds 19.685 ft and raises the warning.
  const double depth = Soil_Layer_Table.XLayerBottom[a] - Pile_Geometry.XGroundSurface;
  double limit;
  // In generic units the function returns before any check, so no warning is written.
  if (fn_Is_US()) limit = 19.68503937007874;  // 6 m in feet
  else if (fn_Is_SI()) limit = 6.0;
  else return;
  // Written as a negation so that a NaN depth also gives no warning.
  if (!(depth > limit)) return;
  // The hybrid model has its own text; for plain liquefied sand the US and other-unit texts differ
  // only in where the lines break.
  if (c == Crit::HyLiqSnd) {
    Line("   Warning: The depth of this layer is deeper than the recommended depth ");
    Line("             limit for using the p-y criteria for liquefied sand.");
    Empty_Lines();
    Line("   Please consult the Tavri Technical Manual for additional background ");
    Line("   information regarding limitations on the use of the hybrid liquefied ");
    Line("   sand model.");
  } else if (fn_Is_US()) {
    Line("   Warning : The depth of this layer is deeper than the recommended depth limit ");
    Line("             for using the p-y criteria for liquefied sand.");
    Empty_Lines();
    Line("   Please consult the Tavri Technical Manual for additional background ");
    Line("   information regarding limitations on the use of the liquefied sand criteria.");
  } else {
    Line("   Warning : The depth of this layer is deeper than the recommended depth ");
    Line("             limit for using the p-y criteria for liquefied sand.");
    Empty_Lines();
    Line("   Please consult the Tavri Technical Manual for additional background ");
    Line("   information regarding limitations on the use of the liquefied sand ");
    Line("   criteria.");
  }
  Empty_Lines();
  // The warning is recorded once per layer, after its text.
  Add_Warning(-354);
}

// Row 2a-1 selects the curve at the top of layer a and any other row the bottom curve; the top
// depth is printed with 3 decimals and the bottom depth with 4.
void Write_User_PY_Curve(int32_t a, int32_t row) {
  const User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  const std::string depth_unit = std::string(fn_Unit_Depth());
  if (row == 2 * a - 1) {
    Empty_Lines(2);
    Line("User-specified p-y curve at top of layer " + fn_Int_Text(a) + " at depth = " +
         fn_Trimmed_Fixed(u.UserPYCurveDepth[row], 15, 3) + " " + depth_unit);
  } else {
    Empty_Lines();
    Line("User-specified p-y curve at bottom of layer " + fn_Int_Text(a) + " at depth = " +
         fn_Trimmed_Fixed(u.UserPYCurveDepth[row], 40, 4) + " " + depth_unit);
  }
  Empty_Lines();
  Line("Point                y                     p     ");
  // The unit row is written only in US or SI units; the dashes follow in every unit system.
  if (fn_Is_US()) Line(" No.              inches                lb/inch  ");
  else if (fn_Is_SI()) Line(" No.              meters                  kN/m   ");
  Line("-----          ------------          ------------");
  // The point count is capped at Max_User_PY_Points, so a larger stored count prints only that
  // many points.
  const int32_t n = std::min<int32_t>(u.NumUserPYPoints[row], Max_User_PY_Points);
  for (int32_t i = 1; i <= n; ++i) {
    int32_t w = 3;
    Write_Integer_Value(i, w);
    Write_Blanks(12);
    Write_Real_Value(u.UserPYy(row, i), 12);
    Write_Blanks(10);
    Write_Real_Value(u.UserPYp(row, i), 12);
    Write_Blank_Line();
  }
  Empty_Lines();
}

// ---- block of one layer --------------------------------------------------------------------------------

void Write_Layer_Heading(int32_t a, Crit c) {
  static constexpr std::string_view Descriptions[] = {
      "", "soft clay, p-y criteria by Matlock, 1970", "soft clay with user-defined J, p-y criteria by Matlock, 1970",
      "stiff clay with water-induced erosion", "stiff clay without free water", "stiff clay with user-defined k-value",
      "sand, p-y criteria by Reese et al., 1974", "sand, p-y criteria by API RP-2A, 1987",
      "liquefiable sand, by Rollins et al., 2004", "hybrid liquefied sand, by Franke & Rollins, 2013",
      "weak rock, p-y criteria by Reese, 1997", "strong rock (vuggy limestone)", "cemented silt with cohesion and friction",
      "loess silt", "Piedmont residual soil", "modelled using an elastic subgrade modulus",
      "modelled using user-specified p-y curves", "massive rock, p-y criteria by Liang et al., 2009"};
  // The criterion's ordinal picks its description.
  Line("Layer " + fn_Int_Text(a) + " is " + std::string(Descriptions[static_cast<int>(c)]));
  Empty_Lines();
}

// Depths of the top and bottom of the layer and its effective unit weights (the loess block pads
// some labels with blanks, which the report keeps).
void Write_Layer_Depths_And_Unit_Weights(int32_t a, Crit c) {
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const bool loess = c == Crit::KSLoess;
  Write_Value_Line(loess ? "   Distance from top of pile to top of layer   " : "   Distance from top of pile to top of layer",
                   s.XLayerTop[a], fn_Unit_Depth());
  Write_Value_Line("   Distance from top of pile to bottom of layer", s.XLayerBottom[a], fn_Unit_Depth());
  Write_Value_Line(loess ? "   Effective unit weight at top of layer       " : "   Effective unit weight at top of layer",
                   sp.EffUnitWeight[2 * a - 1], fn_Unit_Unit_Weight());
  Write_Value_Line(loess ? "   Effective unit weight at bottom of layer    " : "   Effective unit weight at bottom of layer",
                   sp.EffUnitWeight[2 * a], fn_Unit_Unit_Weight());
}

// Any unit system other than US customary gets the SI blow count unit.
std::string_view fn_Blow_Count_Unit() { return fn_Is_US() ? "blows/ft" : "blows/0.3 m"; }

void Write_Cohesion(int32_t a) {
  Pair("   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer", Soil_Property_Profile.Cohesion,
       a, fn_Unit_Soil_Stress());
}
void Write_Epsilon_50(int32_t a) {
  Pair("   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer", Soil_Property_Profile.Epsilon50, a);
}
void Write_Subgrade_k(int32_t a) {
  Write_Value_Line("   Subgrade k at top of layer", Soil_Layer_Table.kLayerTop[a], fn_Unit_Subgrade_Modulus());
  Write_Value_Line("   Subgrade k at bottom of layer", Soil_Layer_Table.kLayerBottom[a], fn_Unit_Subgrade_Modulus());
}
void Write_Friction_Angle(int32_t a) {
  Pair("   Friction angle at top of layer", "   Friction angle at bottom of layer", Soil_Property_Profile.FrictionAngle,
       a, "deg.");
}
void Write_Uniaxial_Strength(int32_t a, const Profile_Column& qu) {
  Pair("   Uniaxial compressive strength at top of layer", "   Uniaxial compressive strength at bottom of layer", qu, a,
       fn_Unit_Stress());
}

// Hybrid liquefied sand: SPT blow count, or the residual strength when one is given; then epsilon-50.
void Write_Hybrid_Liquefied_Sand_Strength(int32_t a) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Residual strength replaces the blow count in the echo unless both of its rows are exactly
  // zero.
  if (sp.ResidualStrength[2 * a - 1] == 0.0 && sp.ResidualStrength[2 * a] == 0.0)
    Pair("   SPT (N1)60-cs at top of layer   ", "   SPT (N1)60-cs at bottom of layer", sp.SPTBlowcount, a,
         fn_Blow_Count_Unit());
  else
    Pair("   Residual Strength at top of layer   ", "   Residual Strength at bottom of layer", sp.ResidualStrength, a,
         fn_Unit_Soil_Stress());
  Write_Epsilon_50(a);
}

void Write_Weak_Rock_Properties(int32_t a) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Weak rock keeps its uniaxial strength in the cohesion column and its initial modulus in the
  // subgrade k columns.
  Write_Uniaxial_Strength(a, sp.Cohesion);
  Write_Value_Line("   Initial modulus of rock at top of layer", Soil_Layer_Table.kLayerTop[a], fn_Unit_Stress());
  Write_Value_Line("   Initial modulus of rock at bottom of layer", Soil_Layer_Table.kLayerBottom[a], fn_Unit_Stress());
  Pair("   RQD of rock at top of layer", "   RQD of rock at bottom of layer", sp.RQD, a, "%");
  Pair("   k rm of rock at top of layer", "   k rm of rock at bottom of layer", sp.krm, a);
}

// Piedmont residual soil: the field test of the layer and its two values.
void Write_Piedmont_Field_Test(int32_t a) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // The test type is read from the top row; a code other than 1 to 4 writes nothing for the test.
  switch (sp.FieldTestCode[2 * a - 1]) {
    case 1:
      Line("   The type of field test is the Standard Penetration Test (SPT)");
      Pair("   SPT N60 at top of layer             ", "   SPT N60 at bottom of layer          ", sp.SPTBlowcount, a,
           fn_Blow_Count_Unit());
      break;
    case 2:
      Line("   The type of field test is the Cone Penetration Test (CPT)");
      Pair("   Cone tip resistance at top of layer     ", "   Cone tip resistance at bottom of layer  ",
           sp.ConeTipResistance, a, fn_Unit_Stress());
      break;
    case 3:
      Line("   The type of field test is the Dilatometer Test (DMT)");
      Pair("   Dilatometer modulus at top of layer     ", "   Dilatometer modulus at bottom of layer  ",
           sp.DilatometerModulus, a, fn_Unit_Stress());
      break;
    case 4:
      Line("   The type of field test is the Pressuremeter Test (PMT)");
      Pair("   Pressuremeter modulus at top of layer   ", "   Pressuremeter modulus at bottom of layer",
           sp.PressuremeterModulus, a, fn_Unit_Stress());
      break;
    default: break;
  }
}

// Massive rock: strength, Poisson's ratio, the two ways to the rock mass modulus and which one the
// p-y curve uses, then the Hoek-Brown constant of the rock type.
void Write_Massive_Rock_Properties(int32_t a) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Massive rock keeps its uniaxial strength in the HBqu column, unlike weak and vuggy rock.
  Write_Uniaxial_Strength(a, sp.HBqu);
  Pair("   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer", sp.PoissonRatio, a);
  Pair("   Option 1: Intact rock modulus at top of layer", "             Intact rock modulus at bottom of layer",
       sp.IntactRockModulus, a, fn_Unit_Stress());
  // The GSI is one value per layer, read from the top row.
  Write_Value_Line("   Option 1: Geologic Strength Index for layer ", sp.GSI[2 * a - 1]);
  Pair("   Option 2: Rock mass modulus at top of layer", "             Rock mass modulus at bottom of layer",
       sp.RockMassModulus, a, fn_Unit_Stress());
  // A positive rock mass modulus on the top row selects option 2; zero or less selects option 1.
  Line(sp.RockMassModulus[2 * a - 1] > 0.0
           ? "   Option 2 will use the input value of rock mass modulus to compute the p-y curve "
           : "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
  Line("            in massive rock.");
  // Besides writing its line, this sets HBmi in both profile rows, which the rest of the run uses.
  Set_Hoek_Brown_Constant(a);
}

// The input properties the criterion of the layer uses.
void Write_Criterion_Properties(int32_t a, Crit c) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Liquefied sand, and a layer of no known criterion, falls to the default and shows no
  // properties beyond depths and unit weights.
  switch (c) {
    case Crit::SoftClay: case Crit::StfClyAW: Write_Cohesion(a); Write_Epsilon_50(a); break;
    case Crit::SoftClyJ:
      Write_Cohesion(a);
      Write_Epsilon_50(a);
      Pair("   p-y J factor at top of layer", "   p-y J factor at bottom of layer", sp.JFactor, a);
      break;
    case Crit::StfClyBW: case Crit::StfClyAK: Write_Cohesion(a); Write_Epsilon_50(a); Write_Subgrade_k(a); break;
    case Crit::Sand: case Crit::APISand: Write_Friction_Angle(a); Write_Subgrade_k(a); break;
    case Crit::HyLiqSnd: Write_Hybrid_Liquefied_Sand_Strength(a); break;
    case Crit::WeakRock: Write_Weak_Rock_Properties(a); break;
    // Vuggy limestone keeps its strength in the cohesion column, as weak rock does.
    case Crit::VuggyLS: Write_Uniaxial_Strength(a, sp.Cohesion); break;
    case Crit::CemSilt:
      Write_Cohesion(a);
      Write_Friction_Angle(a);
      Write_Epsilon_50(a);
      Write_Subgrade_k(a);
      break;
    case Crit::KSLoess:
      Pair("   Cone tip resistance at top of layer         ", "   Cone tip resistance at bottom of layer      ",
           sp.ConeTipResistance, a, fn_Unit_Stress());
      break;
    case Crit::Piedmont: Write_Piedmont_Field_Test(a); break;
    case Crit::ElastSG:
      Pair("   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer", sp.ElasticSubgradeModulus, a,
           fn_Unit_Subgrade_Modulus());
      break;
    // Both the top and the bottom user curve of the layer are printed, each with its own depth.
    case Crit::UserPY:
      Write_User_PY_Curve(a, 2 * a - 1);
      Write_User_PY_Curve(a, 2 * a);
      break;
    case Crit::MassRock: Write_Massive_Rock_Properties(a); break;
    default: break;
  }
}

// Criteria that compute epsilon-50, or subgrade k, themselves when the input gives none.
bool fn_Defaults_Epsilon_50(Crit c) {
  using enum Crit;
  // Selects the criteria that get the epsilon-50 default note; hybrid liquefied sand, which also
  // shows epsilon-50, has its own notes instead.
  return c == SoftClay || c == SoftClyJ || c == StfClyBW || c == StfClyAW || c == StfClyAK || c == CemSilt;
}
bool fn_Defaults_Subgrade_k(Crit c) {
  using enum Crit;
  return c == StfClyBW || c == StfClyAK || c == Sand || c == APISand || c == CemSilt;
}

void Write_Default_Value_Notes(int32_t a, Crit c) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  // A note needs both rows at or below 1e-10; e.g. a top value of 0 with a bottom value of 0.005
  // gives no note.
  if (fn_Defaults_Epsilon_50(c) && sp.Epsilon50[2 * a - 1] <= 1e-10 && sp.Epsilon50[2 * a] <= 1e-10)
    Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
  // Subgrade k is stored per layer rather than per profile row; both ends must be at or below
  // 1e-10 for the note.
  if (fn_Defaults_Subgrade_k(c) && s.kLayerTop[a] <= 1e-10 && s.kLayerBottom[a] <= 1e-10)
    Line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// Which of the SPT blow count, residual strength and epsilon-50 of a hybrid liquefied sand layer
// the p-y curves will use.
void Write_Hybrid_Liquefied_Sand_Notes(int32_t a) {
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Both rows must be zero or less for the zero-blow-count note and all four values positive for
  // the both-given note; mixed inputs get neither note.
  const bool spt_zero = sp.SPTBlowcount[2 * a - 1] <= 0.0 && sp.SPTBlowcount[2 * a] <= 0.0;
  const bool both_given = sp.SPTBlowcount[2 * a - 1] > 0.0 && sp.SPTBlowcount[2 * a] > 0.0 &&
                          sp.ResidualStrength[2 * a - 1] > 0.0 && sp.ResidualStrength[2 * a] > 0.0;
  if (spt_zero) {
    Line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
    Line("          so values of residual strength and epsilon-50 will be computed ");
    Line("          from the correlations documented in the Tavri Technical Manual. ");
    Empty_Lines();
  }
  if (both_given) {
    Line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
    Line("          shear strength. In this case, the input values for residual shear ");
    Line("          will be used in lieu of the values of SPT blowcount in computation ");
    Line("          of the hybrid p-y curves for the liquefied sand. ");
    Empty_Lines();
  }
  // Only the top row of epsilon-50 is tested.
  if (sp.Epsilon50[2 * a - 1] > 0.0) {
    Line("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
    Line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
    Line("          computing the hybrid p-y curves for liquefied sand. ");
    Empty_Lines();
  }
}

// The block of layer a: its criterion, depths and unit weights, the properties its criterion uses,
// the notes on default and chosen values and, for liquefied sand, the depth warning.
void Write_Layer_Block(int32_t a, Crit c) {
  // The block keeps a fixed order: heading, depths and unit weights, criterion properties, then
  // the notes and warnings after Empty_Lines.
  Write_Layer_Heading(a, c);
  Write_Layer_Depths_And_Unit_Weights(a, c);
  Write_Criterion_Properties(a, c);
  Empty_Lines();
  Write_Default_Value_Notes(a, c);
  // The depth warning applies to both liquefied sand criteria.
  if (c == Crit::LiqSand || c == Crit::HyLiqSnd) Write_Depth_Warning(a, c);
  if (c == Crit::HyLiqSnd) Write_Hybrid_Liquefied_Sand_Notes(a);
  Empty_Lines();
}

// Effective unit weights of the soil (or rock) layers against their plausible range.
void Check_Unit_Weights(bool rock) {
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // Layers beyond Max_Soil_Layers are neither checked nor echoed.
  const int32_t n = std::min<int32_t>(s.i_Number_of_Layers, Max_Soil_Layers);
  bool any = false;
  double lo = 0.0, hi = 0.0;
  int32_t lo_layer = 0, hi_layer = 0;
  // Both rows of every layer of the requested kind are scanned, and the first row seen sets the
  // starting range.
  for (int32_t a = 1; a <= n; ++a) {
    if (fn_Is_Rock(fn_Criterion_Of_Layer(a)) != rock) continue;
    for (int32_t row : {2 * a - 1, 2 * a}) {
      const double w = sp.EffUnitWeight[row];
      if (!any) {
        lo = hi = w;
        lo_layer = hi_layer = a;
        any = true;
      }
      // Strict comparisons keep the first layer that reaches an extreme, so that layer's number is
      // the one reported.
      if (w < lo) lo = w, lo_layer = a;
      if (w > hi) hi = w, hi_layer = a;
    }
  }
  // With no layer of this kind there is no check and no message.
  if (!any) return;
  const int32_t units = Run_Options.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) {
    // In generic units the notice goes to both the runtime message file and the report, and
    // nothing is checked.
    for (auto where : {Message_Destination::Messages_Only, Message_Destination::Report_Only})
      Write_Message_Lines({"", "**** Warning ****", "", "", "Values of effective unit weight cannot be checked because ",
                           "generic units have been selected.", ""},
                          where);
    return;
  }
  const bool us = units == i_Units_USCS;
  // The limits are in pcf for US units and in kN/m3 for SI: soil 20 to 140 or 3.15 to 22, rock 50
  // to 150 or 7.9 to 23.6.
  const double lower = rock ? (us ? 50.0 : 7.9) : (us ? 20.0 : 3.15);
  const double upper = rock ? (us ? 150.0 : 23.6) : (us ? 140.0 : 22.0);
  // The bounds are inclusive: soil weights of 20 and 120 pcf raise the warning, because 20 is not
  // above the lower limit.
  if (!(lo <= lower) && !(hi >= upper)) return;
  const std::string_view rock_line = "Values entered for effective unit weight of rock were outside the limits of ";
  const std::string_view limits_us = rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.";
  const std::string_view limits_si = rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.";
  const std::string_view message_soil = us ? "Values entered for effective unit weights of soil were outside the limits of "
                                           : "Values entered for effective unit weight of soil were outside the limits of ";
  // The runtime message file gets one block with the limits; the report gets its own block below
  // with the values that reached them.
  if (us)
    Write_Message_Lines({"", "**** Warning - Possible Input Data Error ****", "", rock ? rock_line : message_soil, limits_us,
                         "", "This data may be erroneous. Please check your data.", ""},
                        Message_Destination::Messages_Only);
  else
    Write_Message_Lines({"", "**** Warning - Possible Input Data Error ****", "", rock ? rock_line : message_soil, limits_si,
                         "", "The input data may be erroneous. Please check your data.", ""},
                        Message_Destination::Messages_Only);

  Empty_Lines();
  Line("**** Warning - Possible Input Data Error ****");
  Empty_Lines();
  Line(rock ? rock_line : "Values entered for effective unit weights of soil were outside the limits of ");
  if (us) {
    Line(rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.");
    Empty_Lines();
  } else {
    Line(limits_si);
    Empty_Lines();
    Line("The input data may be erroneous. Please check your data.");
    Empty_Lines();
  }
  const std::string unit = us ? " pcf" : " kN/m3";
  // Only the extremes that reached a limit are named, each with its layer number.
  if (lo <= lower) {
    Line("The minimum input value, in layer " + fn_Format_Integer(lo_layer, 3) + ", for effective unit weight = " +
         fn_Trimmed_Fixed(lo, 40, 2) + unit);
    Empty_Lines();
  }
  if (hi >= upper) {
    Line("The maximum input value, in layer " + fn_Format_Integer(hi_layer, 3) + ", for effective unit weight = " +
         fn_Trimmed_Fixed(hi, 40, 2) + unit);
    Empty_Lines();
  }
  if (us) {
    Line("This data may be erroneous. Please check your data.");
    Empty_Lines();
  }
}

// ---- summary table -----------------------------------------------------------------------------------

enum Column { Cohesion_Col, Friction_Col, Qu_Col, RQD_Col, E50_Col, J_Col, Kpy_Col, Mass_Modulus_Col, GSI_Col,
              // The enum order is the left-to-right order of the optional columns of the summary
              // table and indexes Column_Heads.
              Test_Type_Col, Test_Value_Col, Elastic_SG_Col, Intact_Col, Mi_Col, Poisson_Col, Column_Count };

struct Column_Head {
  std::string_view Cell1, Cell2, US, SI;
};
// Each head cell is 10 characters, the width of a value cell.
constexpr Column_Head Column_Heads[Column_Count] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "}, {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}, {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "}, {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "}, {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "}, {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "}, {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "}, {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

// A column holds values for a layer only when the layer's criterion uses that property; the table
// prints a column when any layer fills it.
bool fn_Fills(Crit c, int col) {
  using enum Crit;
  switch (col) {
    case Cohesion_Col: return c == SoftClay || c == StfClyBW || c == StfClyAW || c == StfClyAK || c == CemSilt || c == SoftClyJ || c == HyLiqSnd;
    case Friction_Col: return c == Sand || c == APISand || c == CemSilt;
    case Qu_Col: return c == VuggyLS || c == WeakRock || c == MassRock;
    case RQD_Col: return c == WeakRock;
    // This column shows epsilon-50 for the clays, the silt and hybrid sand, but krm for weak rock,
    // as its heads "E50 or krm" show.
    case E50_Col: return c == SoftClay || c == StfClyBW || c == StfClyAW || c == StfClyAK || c == CemSilt || c == HyLiqSnd || c == WeakRock;
    case J_Col: return c == SoftClyJ;
    case Kpy_Col: return c == Sand || c == APISand || c == StfClyBW || c == StfClyAK || c == CemSilt;
    case Mass_Modulus_Col: return c == WeakRock || c == MassRock;
    case GSI_Col: case Intact_Col: case Mi_Col: case Poisson_Col: return c == MassRock;
    // Hybrid liquefied sand fills the test columns with its SPT blow count, and loess with its
    // cone tip resistance.
    case Test_Type_Col: case Test_Value_Col: return c == Piedmont || c == KSLoess || c == HyLiqSnd;
    case Elastic_SG_Col: return c == ElastSG;
    default: return false;
  }
}

// Indexed by the p-y criterion code, not by Crit, so its order differs from the Crit enum; entry 0
// holds blanks for codes outside 1 to 17, and each entry is the two 19-character lines of a name.
constexpr std::string_view Display_Names[18][2] = {
    {"                   ", "                   "},
    {"       Soft        ", "       Clay        "}, {"     Soft Clay     ", "with User-defined J"},
    {"    Stiff Clay     ", "  with Free Water  "}, {"    Stiff Clay     ", "  w/o Free Water   "},
    {"  Stiff Clay w/o   ", "Free Water, using k"}, {"       Sand        ", "  (Reese, et al.)  "},
    {"       API         ", "       Sand        "}, {"     Liquefied     ", "       Sand        "},
    {"     Liq. Sand     ", "    Hybrid Model   "}, {"       Weak        ", "       Rock        "},
    {"    Strong Rock    ", " (Vuggy Limestone) "}, {"     Piedmont      ", "   Residual Soil   "},
    {"      Massive      ", "       Rock        "}, {"       Loess       ", "                   "},
    {"     Cemented      ", "       Silt        "}, {"      Elastic      ", "      Subgrade     "},
    {"     User Input    ", "     p-y Curves    "},
};

// Every table cell is 10 characters followed by three blanks, so each optional column is 13 wide;
// text cells rely on their text being 10 characters.
void Cell(double v) {
  Write_Real_Value(v, 10);
  Write_Blanks(3);
}
void Text_Cell(std::string_view text) {
  Sink_Put(Output_Report_File, text);
  Write_Blanks(3);
}

void Write_Summary_Cell(int col, Crit c, int32_t a, int32_t row, bool top) {
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  // A column the criterion does not use shows dashes on both lines of the layer.
  if (!fn_Fills(c, col)) return Text_Cell("    --    ");
  const double k = top ? s.kLayerTop[a] : s.kLayerBottom[a];
  // A zero value is shown as "default", matching the default-value notes of the layer block; e.g.
  // an epsilon-50 of 0 on the top row and 0.01 on the bottom row prints default above 0.01.
  auto or_default = [](double v) {
    if (v == 0.0) Text_Cell("  default ");
    else Cell(v);
  };
  switch (col) {
    case Cohesion_Col: return Cell(sp.Cohesion[row]);
    case Friction_Col: return Cell(sp.FrictionAngle[row]);
    // The uniaxial strength comes from HBqu for massive rock and from the cohesion column for weak
    // and vuggy rock.
    case Qu_Col: return Cell(c == Crit::MassRock ? sp.HBqu[row] : sp.Cohesion[row]);
    case RQD_Col: return Cell(sp.RQD[row]);
    case E50_Col: return c == Crit::WeakRock ? Cell(sp.krm[row]) : or_default(sp.Epsilon50[row]);
    case J_Col: return Cell(sp.JFactor[row]);
    case Kpy_Col: return or_default(k);
    case Mass_Modulus_Col:
      // For weak rock this column shows the initial modulus held in the subgrade k columns.
      if (c == Crit::WeakRock) return or_default(k);
      // A given rock mass modulus is shown once, on the top line of the layer; otherwise the two
      // lines read "Internally" and " Computed ".
      if (sp.RockMassModulus[2 * a - 1] > 0.0) return top ? Cell(sp.RockMassModulus[2 * a - 1]) : Text_Cell("          ");
      return Text_Cell(top ? "Internally" : " Computed ");
    case GSI_Col: return Cell(sp.GSI[row]);
    case Test_Type_Col: {
      std::string_view type;
      // Hybrid liquefied sand and loess have a fixed test type; Piedmont soil takes its type from
      // the field test code of the top row.
      if (c == Crit::HyLiqSnd) type = " (N1)60-cs";
      else if (c == Crit::KSLoess) type = "    CPT   ";
      else {
        static constexpr std::string_view Tests[5] = {"", "    SPT   ", "    CPT   ", "    DMT   ", "    PMT   "};
        const int32_t code = sp.FieldTestCode[2 * a - 1];
        if (code < 1 || code > 4) return Text_Cell("    --    ");
        type = Tests[code];
      }
      return Text_Cell(type);
    }
    case Test_Value_Col: {
      if (c == Crit::HyLiqSnd) return Cell(sp.SPTBlowcount[row]);
      if (c == Crit::KSLoess) return Cell(sp.ConeTipResistance[row]);
      switch (sp.FieldTestCode[2 * a - 1]) {
        case 1: return Cell(sp.SPTBlowcount[row]);
        case 2: return Cell(sp.ConeTipResistance[row]);
        case 3: return Cell(sp.DilatometerModulus[row]);
        case 4: return Cell(sp.PressuremeterModulus[row]);
        default: return Text_Cell("    --    ");
      }
    }
    case Elastic_SG_Col: return Cell(sp.ElasticSubgradeModulus[row]);
    case Intact_Col: return Cell(sp.IntactRockModulus[row]);
    case Mi_Col: return Cell(sp.HBmi[row]);
    case Poisson_Col: return Cell(sp.PoissonRatio[row]);
    default: return Text_Cell("    --    ");
  }
}

void Write_Summary_Table() {
  const Soil_Layer_Table_Type& s = Soil_Layer_Table;
  const Soil_Property_Profile_Type& sp = Soil_Property_Profile;
  const int32_t n = std::min<int32_t>(s.i_Number_of_Layers, Max_Soil_Layers);
  // The column set is found before the heading so that the heading and the rows use the same
  // columns.
  bool present[Column_Count] = {};
  for (int32_t a = 1; a <= n; ++a)
    for (int col = 0; col < Column_Count; ++col) present[col] = present[col] || fn_Fills(fn_Criterion_Of_Layer(a), col);

  Empty_Lines(2);
  Write_Framed_Heading({std::string(24, ' ') + "Summary of Input Soil Properties"});
  const bool si = fn_Is_SI();
  // The unit row of the fixed columns is the US one in every unit system but SI.
  const std::string_view fixed[4] = {
      "Layer         Soil Type          Layer      Effective   ", "Layer           Name             Depth       Unit Wt.   ",
      si ? " Num.     (p-y Curve Type)         m          kN/m3     " : " Num.     (p-y Curve Type)        ft           pcf      ",
      "-----   -------------------   ----------   ----------   "};
  for (int line = 0; line < 4; ++line) {
    Sink_Put(Output_Report_File, fixed[line]);
    for (int col = 0; col < Column_Count; ++col) {
      if (!present[col]) continue;
      const Column_Head& h = Column_Heads[col];
      Text_Cell(line == 0 ? h.Cell1 : line == 1 ? h.Cell2 : line == 2 ? (si ? h.SI : h.US) : "----------");
    }
    Write_Blank_Line();
  }
  for (int32_t a = 1; a <= n; ++a) {
    const Crit c = fn_Criterion_Of_Layer(a);
    const int32_t code = Soil_Layer_Table.i_SoilLayer_py_Type[a];
    // Codes outside 1 to 17 print a blank name.
    const int name = code >= 1 && code <= 17 ? code : 0;
    // Each layer takes two lines, its top row 2a-1 and its bottom row 2a; only the top line
    // carries the layer number, and the bottom line uses 8 blanks for the same width.
    for (bool top : {true, false}) {
      const int32_t row = top ? 2 * a - 1 : 2 * a;
      if (top) {
        int32_t w = 3;
        Write_Integer_Value(a, w);
        Write_Blanks(5);
      } else {
        Write_Blanks(8);
      }
      Sink_Put(Output_Report_File, Display_Names[name][top ? 0 : 1]);
      Write_Blanks(3);
      Cell(top ? s.XLayerTop[a] : s.XLayerBottom[a]);
      Cell(sp.EffUnitWeight[row]);
      for (int col = 0; col < Column_Count; ++col)
        if (present[col]) Write_Summary_Cell(col, c, a, row, top);
      Write_Blank_Line();
    }
  }
  Empty_Lines();
}

}  // namespace

// Writes one 19-character line of the display name of a p-y criterion (codes beyond 17: blanks).
void Write_PY_Criterion_Name_Line1(int32_t& code) {
  Sink_Put(Output_Report_File, Display_Names[code >= 1 && code <= 17 ? code : 0][0]);
}
void Write_PY_Criterion_Name_Line2(int32_t& code) {
  Sink_Put(Output_Report_File, Display_Names[code >= 1 && code <= 17 ? code : 0][1]);
}

// Soil and rock layers of the input (see the file comment).
// Reads: Soil_Layer_Table, Soil_Property_Profile, User_PY_Curve_Table, PY_Criterion_Names, Pile_Geometry,
//        Run_Options.IUNITS, Unit_Labels.
// Writes: Soil_Layer_Table.XLayerTop (layers 2 ..), Soil_Property_Profile.HBmi (massive rock); report
//         lines, the unit-weight warnings also to the runtime message file.
// Raises: warning 354 (liquefied sand deeper than 6 m).
void Write_Soil_Layer_Properties() {
  Soil_Layer_Table_Type& s = Soil_Layer_Table;
  const int32_t n = std::min<int32_t>(s.i_Number_of_Layers, Max_Soil_Layers);
  Write_Framed_Heading({std::string(23, ' ') + "Soil and Rock Layering Information"});
  Line("The soil profile is modelled using " + fn_Int_Text(n) + " layers");
  Empty_Lines();
  for (int32_t a = 1; a <= n; ++a) {
    // Chains the layers: before layer a+1 is echoed, its top is set to the bottom of layer a, so a
    // first layer ending at 10 ft makes the second start at 10 ft; layer 1 keeps its input top.
    s.XLayerTop[a + 1] = s.XLayerBottom[a];
    const Crit c = fn_Criterion_Of_Layer(a);
    // A layer whose criterion is not recognised gets no block but still passes its bottom on to
    // the next layer.
    if (c != Crit::None) Write_Layer_Block(a, c);
  }
  if (n >= 1) {
    // Lowest layer bottom minus pile length; e.g. 60 ft of soil under a 50 ft pile reports 10 ft,
    // and a profile ending above the tip gives a negative value.
    Line(" (Depth of the lowest soil layer extends " + fn_Trimmed_Fixed(s.XLayerBottom[n] - Pile_Geometry.PileLength, 15, 3) +
         " " + std::string(fn_Unit_Depth()) + " below the pile tip)");
    Empty_Lines();
  }
  // Soil is checked before rock, and the summary table follows both checks.
  Check_Unit_Weights(false);
  Check_Unit_Weights(true);
  Write_Summary_Table();
}

}  // namespace tavri
