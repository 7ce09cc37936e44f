// Physical domains of the soil values of the SOIL LAYERS block.
//
// Every value of a property line is held against the domain in which its criterion gives a finite,
// resisting p-y curve; the first value outside it is refused on its line, naming the layer, the end
// of the layer, the value and its unit (in the units of the file). The error number is the one the
// criterion itself raises for that value where it has one (the zero-strength errors of the clays,
// the friction-angle errors of the sands, the rock errors), so that a value the criterion would
// refuse at some node is refused at once, and at every node. Values a criterion takes as "not
// given" stay valid: a zero eps50 or subgrade modulus asks for the default, a zero cohesion at a
// layer top is the strength of a clay at the ground surface, a zero krm at a weak-rock top takes the
// value of the layer above. The sands, the liquefied sands and the cemented c-phi soil build their
// resistance on the overburden stress: a negative effective unit weight leaves their curves without
// meaning (a power of a negative resistance, a negative normalised depth) and is refused. Other
// criteria keep a negative one, echoed with its warning. A zero unit weight stays: the criterion that
// divides by it names it at run time.
#include "input/soil_property_checks.h"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/output.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"

namespace tavri {

namespace {

// Domains of the values.
enum class Rule {
  Not_Negative,      // v >= 0
  Above_Zero,        // v > 0
  Percent,           // 0 <= v <= 100
  Friction_Angle,    // 0 <= v < 90 degrees
  Strain_Factor,     // 0 <= v <= 0.01 (k_rm of weak rock)
  Below_Half,        // v < 0.5 (Poisson's ratio)
};

bool fn_In_Domain(double v, Rule rule) {
  switch (rule) {
    case Rule::Not_Negative: return v >= 0.0;
    case Rule::Above_Zero: return v > 0.0;
    case Rule::Percent: return v >= 0.0 && v <= 100.0;
    case Rule::Friction_Angle: return v >= 0.0 && v < 90.0;
    case Rule::Strain_Factor: return v >= 0.0 && v <= 0.01;
    case Rule::Below_Half: return v < 0.5;
  }
  return false;
}

std::string_view fn_Rule_Text(Rule rule) {
  switch (rule) {
    case Rule::Not_Negative: return "must not be negative";
    case Rule::Above_Zero: return "must be greater than zero";
    case Rule::Percent: return "must lie within 0 to 100";
    case Rule::Friction_Angle: return "must be at least 0 and less than 90 degrees";
    case Rule::Strain_Factor: return "must lie within 0 to 0.01";
    case Rule::Below_Half: return "must be less than 0.5";
  }
  return "";
}

// One value of a property line with its domain and the error that refuses it.
struct Value_Check {
  double value;
  int32_t error;
  std::string_view what;
  std::string_view unit;
  Rule rule;
};

// Names of the criteria in the messages, by their 8-character names.
struct Criterion_Text {
  std::string_view name8;
  std::string_view text;
};
constexpr std::array Criterion_Texts = {
    Criterion_Text{"SoftClay", "soft clay"},
    Criterion_Text{"SoftClyJ", "soft clay with J"},
    Criterion_Text{"StfClyBW", "stiff clay with free water"},
    Criterion_Text{"StfClyAW", "stiff clay without free water"},
    Criterion_Text{"StfClyAK", "stiff clay without free water with k"},
    Criterion_Text{"Sand    ", "sand"},
    Criterion_Text{"API Sand", "API sand"},
    Criterion_Text{"Liq Sand", "liquefied sand"},
    Criterion_Text{"HyLiqSnd", "hybrid liquefied sand"},
    Criterion_Text{"WeakRock", "weak rock"},
    Criterion_Text{"Vuggy LS", "vuggy limestone"},
    Criterion_Text{"Piedmont", "Piedmont residual soil"},
    Criterion_Text{"Cem Silt", "cemented c-phi soil"},
    Criterion_Text{"KS Loess", "loess"},
    Criterion_Text{"Elast SG", "elastic subgrade"},
    Criterion_Text{"User p-y", "user-input p-y"},
    Criterion_Text{"MassRock", "massive rock"},
};

std::string fn_Criterion_Text(std::string_view name) {
  for (const Criterion_Text& c : Criterion_Texts)
    if (c.name8 == name) return std::string(c.text);
  return "soil";
}

// "at the top of soft clay layer 2 of the SOIL LAYERS block"
std::string fn_Place(std::string_view name, int32_t a, bool top) {
  return std::string(top ? "at the top of " : "at the bottom of ") + fn_Criterion_Text(name) + " layer " +
         fn_Int_Text(a) + " of the SOIL LAYERS block";
}

bool fn_All_In_Domain(std::initializer_list<Value_Check> checks, const std::string& place) {
  for (const Value_Check& c : checks)
    if (!fn_In_Domain(c.value, c.rule))
      return Raise_Value_Domain_Error(c.error, c.what, c.value, c.unit, place, fn_Rule_Text(c.rule));
  return true;
}

// Units of the values as the file gives them.
std::string_view Soil_Stress() { return fn_Input_Unit("psf", "kPa"); }
std::string_view Rock_Stress() { return fn_Input_Unit("psi", "kPa"); }
std::string_view Subgrade() { return fn_Input_Unit("pci", "kN/m3"); }
std::string_view Blows() { return fn_Input_Unit("blows/ft", "blows/0.3 m"); }
std::string_view Unit_Weight() { return fn_Input_Unit("pcf", "kN/m3"); }
constexpr std::string_view Degrees = "degrees";
constexpr std::string_view No_Unit = "";

// Numbers the criteria raise for these values.
constexpr int32_t Input_Error_Soft_Clay_Strength = 12;
constexpr int32_t Input_Error_Stiff_Clay_Strength = 13;
constexpr int32_t Input_Error_Stiff_Clay_Water_Strength = 14;
constexpr int32_t Input_Error_Soft_Clay_J_Strength = 71;
constexpr int32_t Input_Error_Cemented_Strength = 48;
constexpr int32_t Input_Error_Sand_Friction = 8;
constexpr int32_t Input_Error_API_Sand_Friction = 1;
constexpr int32_t Input_Error_Cemented_Friction = 10;
constexpr int32_t Input_Error_Weak_Rock_Strength = 62;
constexpr int32_t Input_Error_RQD = 49;
constexpr int32_t Input_Error_Weak_Rock_krm = 63;
constexpr int32_t Input_Error_Rock_Moduli = 82;
constexpr int32_t Input_Error_Poisson_Low = 85;
constexpr int32_t Input_Error_Poisson_High = 86;
constexpr int32_t Input_Error_Rock_Mass_Modulus = 89;
// Numbers of the checks made when these values are read.
constexpr int32_t Input_Error_Piedmont_Test_Code = 32;
constexpr int32_t Input_Error_Weak_Rock_Modulus = 33;
constexpr int32_t Input_Error_Vuggy_Limestone_Strength = 34;
constexpr int32_t Input_Error_Massive_Rock_Strength = 35;
constexpr int32_t Input_Error_Negative_Subgrade_Modulus = 36;

constexpr int32_t First_Rock_Type = 1, Last_Rock_Type = 71;

// The value of the field test that a Piedmont layer names on its top line (0 for no known test).
double fn_Piedmont_Test_Value(int32_t code, int32_t row, std::string_view& what, std::string_view& unit) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  switch (code) {
    case 1: what = "SPT blow count N60", unit = Blows(); return s.SPTBlowcount[row];
    case 2: what = "cone tip resistance qc", unit = Rock_Stress(); return s.ConeTipResistance[row];
    case 3: what = "dilatometer modulus Ed", unit = Rock_Stress(); return s.DilatometerModulus[row];
    case 4: what = "pressuremeter modulus Ep", unit = Rock_Stress(); return s.PressuremeterModulus[row];
    default: return 0.0;
  }
}

// A Piedmont layer: its test code (top line), then the value of that test, which sets the initial
// modulus of the curve (a negative value would turn the soil against the pile).
bool fn_Piedmont_Accepted(int32_t a, int32_t row, bool top, const std::string& place) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  if (top) {
    const int32_t code = s.FieldTestCode[row];
    if (code < 1 || code > 4) {
      Raise_Input_Line_Error(Input_Error_Piedmont_Test_Code,
                             "The field test code " + fn_Int_Text(code) + " of Piedmont residual soil layer " +
                                 fn_Int_Text(a) +
                                 " names no test: use 1 (SPT), 2 (CPT), 3 (dilatometer) or 4 (pressuremeter).");
      return false;
    }
  }
  // The layer's test is the one named on its top line.
  const int32_t code = top ? s.FieldTestCode[row] : s.FieldTestCode[row - 1];
  std::string_view what, unit;
  const double v = fn_Piedmont_Test_Value(code, row, what, unit);
  return fn_All_In_Domain({{v, Input_Error_Negative_Soil_Value, what, unit, Rule::Not_Negative}}, place);
}

// A massive-rock line: qu, the rock type (top line only: the bottom takes it), Poisson's ratio, GSI
// (top line only), the intact modulus Ei and the rock mass modulus Em; at least one modulus must be
// given (Em = 0 asks for the modulus from Ei).
bool fn_Massive_Rock_Accepted(int32_t row, bool top, const std::string& place) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  if (!fn_All_In_Domain({{s.HBqu[row], Input_Error_Massive_Rock_Strength, "uniaxial compressive strength qu",
                          Rock_Stress(), Rule::Above_Zero}},
                        place))
    return false;
  if (top) {
    const int32_t type = s.RockTypeCode[row];
    if (type < First_Rock_Type || type > Last_Rock_Type) {
      Raise_Input_Line_Error(Input_Error_Out_Of_Range, "The rock type " + fn_Int_Text(type) + " " + place +
                                                           " lies outside the valid range of 1 to 71.");
      return false;
    }
  }
  const double nu = s.PoissonRatio[row], ei = s.IntactRockModulus[row], em = s.RockMassModulus[row];
  if (!fn_All_In_Domain({{nu, Input_Error_Poisson_Low, "Poisson's ratio", No_Unit, Rule::Above_Zero},
                         {nu, Input_Error_Poisson_High, "Poisson's ratio", No_Unit, Rule::Below_Half}},
                        place))
    return false;
  if (top && !fn_All_In_Domain({{s.GSI[row], Input_Error_GSI, "geological strength index GSI", No_Unit,
                                 Rule::Percent}},
                               place))
    return false;
  if (!fn_All_In_Domain({{ei, Input_Error_Rock_Moduli, "intact rock modulus Ei", Rock_Stress(), Rule::Not_Negative},
                         {em, Input_Error_Rock_Mass_Modulus, "rock mass modulus Em", Rock_Stress(),
                          Rule::Not_Negative}},
                        place))
    return false;
  if (ei > 0.0 || em > 0.0) return true;
  Raise_Input_Line_Error(Input_Error_Rock_Moduli, "The intact rock modulus Ei and the rock mass modulus Em " + place +
                                                      " are both zero: give at least one of them.");
  return false;
}

}  // namespace

bool fn_Soil_Property_Line_Accepted(std::string_view name, int32_t a, int32_t row, bool top) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const double k = top ? l.kLayerTop[a] : l.kLayerBottom[a];
  const std::string place = fn_Place(name, a, top);
  const double c = s.Cohesion[row], e50 = s.Epsilon50[row], phi = s.FrictionAngle[row];
  constexpr Rule NN = Rule::Not_Negative;
  const Value_Check eps50{e50, Input_Error_Negative_Strain, "strain eps50", No_Unit, NN};
  const Value_Check k_check{k, Input_Error_Negative_Subgrade_k, "subgrade modulus k", Subgrade(), NN};
  const std::string_view cohesion = "undrained cohesion c";
  const bool overburden = name == "Sand    " || name == "API Sand" || name == "Liq Sand" || name == "HyLiqSnd" ||
                          name == "Cem Silt";
  if (overburden && !fn_All_In_Domain({{s.EffUnitWeight[row], Input_Error_Negative_Soil_Value, "effective unit weight",
                                        Unit_Weight(), NN}},
                                      place))
    return false;
  if (name == "SoftClay")
    return fn_All_In_Domain({{c, Input_Error_Soft_Clay_Strength, cohesion, Soil_Stress(), NN}, eps50}, place);
  if (name == "SoftClyJ")
    return fn_All_In_Domain({{c, Input_Error_Soft_Clay_J_Strength, cohesion, Soil_Stress(), NN},
                             eps50,
                             {s.JFactor[row], Input_Error_Negative_Strain, "J factor", No_Unit, NN}},
                            place);
  if (name == "StfClyBW")
    return fn_All_In_Domain({{c, Input_Error_Stiff_Clay_Water_Strength, cohesion, Soil_Stress(), NN}, eps50, k_check},
                            place);
  if (name == "StfClyAW")
    return fn_All_In_Domain({{c, Input_Error_Stiff_Clay_Strength, cohesion, Soil_Stress(), NN}, eps50}, place);
  if (name == "StfClyAK")
    return fn_All_In_Domain({{c, Input_Error_Stiff_Clay_Strength, cohesion, Soil_Stress(), NN}, eps50, k_check},
                            place);
  if (name == "Sand    ")
    return fn_All_In_Domain(
        {{phi, Input_Error_Sand_Friction, "friction angle phi", Degrees, Rule::Friction_Angle}, k_check}, place);
  if (name == "API Sand")
    return fn_All_In_Domain(
        {{phi, Input_Error_API_Sand_Friction, "friction angle phi", Degrees, Rule::Friction_Angle}, k_check}, place);
  if (name == "HyLiqSnd")
    return fn_All_In_Domain({{s.SPTBlowcount[row], Input_Error_Negative_Soil_Value, "blow count (N1)60-cs", Blows(), NN},
                             {s.ResidualStrength[row], Input_Error_Negative_Soil_Value, "residual shear strength Sr",
                              Soil_Stress(), NN},
                             eps50},
                            place);
  if (name == "WeakRock")
    return fn_All_In_Domain(
        {{c, Input_Error_Weak_Rock_Strength, "uniaxial compressive strength qu", Rock_Stress(), Rule::Above_Zero},
         {k, Input_Error_Weak_Rock_Modulus, "initial rock modulus Eir", Rock_Stress(), Rule::Above_Zero},
         {s.RQD[row], Input_Error_RQD, "RQD", "%", Rule::Percent},
         {s.krm[row], Input_Error_Weak_Rock_krm, "strain factor krm", No_Unit, Rule::Strain_Factor}},
        place);
  if (name == "Vuggy LS")
    return fn_All_In_Domain({{c, Input_Error_Vuggy_Limestone_Strength, "uniaxial compressive strength qu",
                              Rock_Stress(), Rule::Above_Zero}},
                            place);
  if (name == "Piedmont") return fn_Piedmont_Accepted(a, row, top, place);
  if (name == "Cem Silt")
    return fn_All_In_Domain({{c, Input_Error_Cemented_Strength, cohesion, Soil_Stress(), NN},
                             {phi, Input_Error_Cemented_Friction, "friction angle phi", Degrees, Rule::Friction_Angle},
                             eps50,
                             k_check},
                            place);
  if (name == "KS Loess")
    return fn_All_In_Domain({{s.ConeTipResistance[row], Input_Error_Negative_Soil_Value, "cone tip resistance qc",
                              Rock_Stress(), NN}},
                            place);
  if (name == "Elast SG")
    return fn_All_In_Domain({{s.ElasticSubgradeModulus[row], Input_Error_Negative_Subgrade_Modulus,
                              "elastic subgrade modulus", Subgrade(), NN}},
                            place);
  if (name == "MassRock") return fn_Massive_Rock_Accepted(row, top, place);
  return true;  // Liq Sand: the unit weight only; user-input curves: their points are checked as read
}

bool fn_User_PY_Resistance_Accepted(double p, int32_t a, int32_t point, bool top) {
  if (p >= 0.0) return true;
  return Raise_Value_Domain_Error(Input_Error_Negative_Resistance, "soil resistance p of point " + fn_Int_Text(point), p,
                                  fn_Input_Unit("lb/in", "kN/m"), fn_Place("User p-y", a, top),
                                  "must not be negative");
}

}  // namespace tavri
