// The SOIL LAYERS block: soil layers, their p-y criteria and the soil properties at layer ends.
//
// Line grammar (list-directed values; a line short of values continues on the next line):
//   count line       number of layers (integer, at most 40)
//   per layer:
//     layer line     criterion code (integer 1..18), depth of the layer top, depth of the layer bottom
//     property lines two lines, first for the layer top, then for its bottom, by criterion:
//       SoftClay            gamma', c, eps50
//       SoftClyJ            gamma', c, eps50, J
//       StfClyBW, StfClyAK  gamma', c, eps50, k
//       StfClyAW            gamma', c, eps50
//       Sand, API Sand      gamma', phi, k
//       Liq Sand            gamma'
//       HyLiqSnd            gamma', N, Sr, eps50
//       WeakRock            gamma', qu, Eir, RQD, krm
//       Vuggy LS            gamma', qu
//       Piedmont            gamma', test code (integer), N, qc, Ed, Ep
//       Cem Silt            gamma', c, phi, eps50, k
//       KS Loess            gamma', qc
//       Elast SG            gamma', Es
//       User p-y            gamma', n (integer 2..50), then n lines of y, p
//       MassRock            gamma', qu, rock type (integer), Poisson's ratio, GSI, Ei, Em
//       Frz Soil            no property lines
//
// Every layer takes two rows of the property profile (row 2a-1 its top, row 2a its bottom); a criterion
// writes only its own columns. Values keep the input's units (converted later in one pass).
#include <cmath>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/report_lines.h"
#include "engine/state/job_texts.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"
#include "input/input_errors.h"
#include "input/soil_property_checks.h"

namespace tavri {

namespace {

// Largest difference, in the units of the file, between the top of a layer and the bottom of the layer
// above it that still counts as one interface depth.
constexpr double Layer_Interface_Tolerance = 1e-6;

// Reads the n point lines of the user-input p-y curve of profile row `row` (layer a, its top or bottom).
// Raises: Input Data Error 88 for deflections that do not start at or above zero and increase, 59
//   for a negative soil resistance.
bool Read_User_Curve_Points(int32_t row, int32_t n, int32_t a, bool top) {
  User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
  for (int32_t i = 1; i <= n; ++i) {
    double y = 0.0, p = 0.0;
    if (!Read_Values({y, p}, "a point (y, p) of a user-input p-y curve")) return false;
    const bool first_ok = i > 1 || y >= 0.0;
    const bool rising = i == 1 || y > u.UserPYy(row, i - 1);
    if (!first_ok || !rising) {
      Raise_Input_Line_Error(Input_Error_Out_Of_Range,
                             "The deflections of a user-input p-y curve must start at zero or above and increase "
                             "from point to point.");
      return false;
    }
    if (!fn_User_PY_Resistance_Accepted(p, a, i, top)) return false;
    u.UserPYy(row, i) = y;
    u.UserPYp(row, i) = p;
  }
  return true;
}

// Reads one property line of layer a into profile row `row` (top: row 2a-1, bottom: row 2a).
bool Read_Property_Line(std::string_view name, int32_t a, int32_t row, bool top) {
  Soil_Property_Profile_Type& s = Soil_Property_Profile;
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  double& k = top ? l.kLayerTop[a] : l.kLayerBottom[a];
  const std::string_view what = "the soil properties of a soil layer";
  if (name == "SoftClay" || name == "StfClyAW")
    return Read_Values({s.EffUnitWeight[row], s.Cohesion[row], s.Epsilon50[row]}, what);
  if (name == "SoftClyJ")
    return Read_Values({s.EffUnitWeight[row], s.Cohesion[row], s.Epsilon50[row], s.JFactor[row]}, what);
  if (name == "StfClyBW" || name == "StfClyAK")
    return Read_Values({s.EffUnitWeight[row], s.Cohesion[row], s.Epsilon50[row], k}, what);
  if (name == "Sand    " || name == "API Sand")
    return Read_Values({s.EffUnitWeight[row], s.FrictionAngle[row], k}, what);
  if (name == "Liq Sand") return Read_Values({s.EffUnitWeight[row]}, what);
  if (name == "HyLiqSnd")
    return Read_Values({s.EffUnitWeight[row], s.SPTBlowcount[row], s.ResidualStrength[row], s.Epsilon50[row]},
                       what);
  if (name == "WeakRock")
    return Read_Values({s.EffUnitWeight[row], s.Cohesion[row], k, s.RQD[row], s.krm[row]}, what);
  if (name == "Vuggy LS") return Read_Values({s.EffUnitWeight[row], s.Cohesion[row]}, what);
  if (name == "Piedmont")
    return Read_Values({s.EffUnitWeight[row], s.FieldTestCode[row], s.SPTBlowcount[row], s.ConeTipResistance[row],
                        s.DilatometerModulus[row], s.PressuremeterModulus[row]},
                       what);
  if (name == "Cem Silt")
    return Read_Values({s.EffUnitWeight[row], s.Cohesion[row], s.FrictionAngle[row], s.Epsilon50[row], k}, what);
  if (name == "KS Loess") return Read_Values({s.EffUnitWeight[row], s.ConeTipResistance[row]}, what);
  if (name == "Elast SG") return Read_Values({s.EffUnitWeight[row], s.ElasticSubgradeModulus[row]}, what);
  if (name == "MassRock")
    return Read_Values({s.EffUnitWeight[row], s.HBqu[row], s.RockTypeCode[row], s.PoissonRatio[row], s.GSI[row],
                        s.IntactRockModulus[row], s.RockMassModulus[row]},
                       what);
  if (name == "User p-y") {
    User_PY_Curve_Table_Type& u = User_PY_Curve_Table;
    u.UserPYCurveDepth[row] = top ? l.XLayerTop[a] : l.XLayerBottom[a];
    int32_t n = 0;
    if (!Read_Values({s.EffUnitWeight[row], n}, "the unit weight and number of points of a user-input p-y curve"))
      return false;
    // The curve needs a first segment (its initial modulus) and must fit its table.
    if (!fn_Input_Value_Within(n, 2, Max_User_PY_Points, "number of points of a user-input p-y curve"))
      return false;
    u.NumUserPYPoints[row] = n;
    return Read_User_Curve_Points(row, n, a, top);
  }
  return true;  // "Frz Soil": no property lines
}

}  // namespace

// Reads the SOIL LAYERS block.
// Reads: PY_Criterion_Names.
// Writes: Soil_Layer_Table (counts, depths, criterion codes, k values), Soil_Property_Profile (rows of
//   the layers read), User_PY_Curve_Table, Pile_Geometry.XGroundSurface (the top of layer 1).
// Raises: Input Data Errors 90-92 (reading); 88 for more than 40 layers, a criterion code that names no
//   criterion (outside 1..18), a user-input p-y curve with fewer than 2 or more than 50 points, or one
//   whose deflections do not start at or above zero and increase, a layer top that does not meet the
//   bottom of the layer above and a layer bottom not below its top; 59 for a negative resistance of a
//   user-input curve; the domain errors of the property values (fn_Soil_Property_Line_Accepted).
void Read_Soil_Layers() {
  Sink_Write_Line(Runtime_Message_File, "Reading soil layering data");
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  Soil_Property_Profile_Type& s = Soil_Property_Profile;

  int32_t count = 0;
  if (!Read_Values({count}, "the number of soil layers")) return;
  if (count > Max_Soil_Layers &&
      !fn_Input_Value_Within(count, 0, Max_Soil_Layers, "number of soil layers"))
    return;

  int32_t r = 0;
  for (int32_t a = 1; a <= count; ++a) {
    int32_t code = 0;
    double top = 0.0, bottom = 0.0;
    if (!Read_Values({code, top, bottom}, "the criterion code and depths of a soil layer")) return;
    // Codes 19 and 20 ("Undefined") and codes outside the table name no criterion: such a layer would
    // take no profile rows and shift every later layer's properties onto the wrong depths.
    if (!fn_Input_Value_Within(code, 1, static_cast<int32_t>(PY_Criterion_Code::FrzSoil),
                               "p-y criterion code of a soil layer"))
      return;
    // Layers follow each other downwards without gap or overlap, each with a thickness: the profile
    // rows of an interface must lie at one depth for the interface rules to find them, and a layer
    // of no thickness has no line to interpolate on.
    const std::string_view ft = fn_Input_Unit("ft", "m");
    if (a > 1 && std::fabs(top - l.XLayerBottom[a - 1]) > Layer_Interface_Tolerance) {
      Raise_Input_Line_Error(Input_Error_Out_Of_Range,
                             "The top of soil layer " + fn_Int_Text(a) + " = " + fn_Value_Text(top) + " " +
                                 std::string(ft) + " does not meet the bottom of the layer above it = " +
                                 fn_Value_Text(l.XLayerBottom[a - 1]) + " " + std::string(ft) +
                                 ": soil layers follow each other without gap or overlap.");
      return;
    }
    if (!(bottom > top)) {
      Raise_Input_Line_Error(Input_Error_Out_Of_Range,
                             "The bottom of soil layer " + fn_Int_Text(a) + " = " + fn_Value_Text(bottom) + " " +
                                 std::string(ft) + " does not lie below its top = " + fn_Value_Text(top) + " " +
                                 std::string(ft) + ": a soil layer needs a thickness greater than zero.");
      return;
    }
    l.i_SoilLayer_py_Type[a] = code;
    l.XLayerTop[a] = top;
    l.XLayerBottom[a] = bottom;
    const std::string_view name = fn_PY_Criterion_Name8(code);
    if (!Read_Property_Line(name, a, r + 1, true) || !fn_Soil_Property_Line_Accepted(name, a, r + 1, true)) return;
    if (!Read_Property_Line(name, a, r + 2, false) || !fn_Soil_Property_Line_Accepted(name, a, r + 2, false))
      return;
    if (name == "MassRock") {
      s.RockTypeCode[r + 2] = s.RockTypeCode[r + 1];
      s.GSI[r + 2] = s.GSI[r + 1];
    }
    r += 2;
    s.XProfile[r - 1] = s.XUnitWeightProfile[r - 1] = top;
    s.XProfile[r] = s.XUnitWeightProfile[r] = bottom;
  }
  s.NumProfilePoints = s.NumUnitWeightPoints = r;
  l.i_Number_of_Layers = r / 2;
  Pile_Geometry.XGroundSurface = l.XLayerTop[1];
}

}  // namespace tavri
