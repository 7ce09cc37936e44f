// Strength of the soil at a depth, across layer interfaces.
//
// Inside a layer the strength is linear between the layer's top and bottom rows. At an interface the
// kinds of the two layers decide: two clays average their shear strengths; a clay next to a sand keeps
// the clay's value (the sand has none); a clay next to rock averages the compressive strengths, the
// clay's being twice its shear strength; two sands have no strength. Two rocks average the strength
// of the column only where both define it: weak rock and vuggy limestone keep their compressive
// strength in the shear-strength column, massive rock in its own column, so at an interface between
// two kinds of rock each keeps its own value instead of being averaged with an empty column.
// Combinations that no criterion can meet (a sand next to a user-input curve, any frozen or undefined
// layer) are internal faults.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/job_texts.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_text.h"

namespace tavri {

namespace {

constexpr std::string_view Support_Address = "support@drovik.example";

enum Soil_Class_Code : int32_t { Other = 0, Cohesive = 1, Cohesionless = 2, Rock = 3, UserPY = 4, ElasticSG = 5 };

// Kind of layer a at an interface; a cemented soil counts as cohesive only where it has cohesion.
int32_t fn_Soil_Class(int32_t a, double cohesion_at_interface) {
  const std::string_view n = fn_PY_Criterion_Short_Name(Soil_Layer_Table.i_SoilLayer_py_Type[a]);
  if (n == "SoftClay" || n == "SoftClyJ" || n == "StfClyBW" || n == "StfClyAW" || n == "StfClyAK") return Cohesive;
  if (n == "Cem Silt") return cohesion_at_interface > 0.0 ? Cohesive : Cohesionless;
  if (n == "Sand" || n == "API Sand" || n == "Liq Sand" || n == "KS Loess" || n == "HyLiqSnd" || n == "Piedmont")
    return Cohesionless;
  if (n == "WeakRock" || n == "Vuggy LS" || n == "MassRock") return Rock;
  if (n == "User p-y") return UserPY;
  if (n == "Elast SG") return ElasticSG;
  return Other;
}

// Which of the two strength columns is read, with the wording of its messages.
enum class Strength_Column { Cohesion, HBqu };

// True when layer a holds its own value in the column: the clay, cemented-soil, weak-rock and
// vuggy-limestone criteria fill the shear-strength column, massive rock only its own column.
bool fn_Layer_Defines_Column(int32_t a, Strength_Column col) {
  const std::string_view n = fn_PY_Criterion_Short_Name(Soil_Layer_Table.i_SoilLayer_py_Type[a]);
  if (col == Strength_Column::HBqu) return n == "MassRock";
  return n == "SoftClay" || n == "SoftClyJ" || n == "StfClyBW" || n == "StfClyAW" || n == "StfClyAK" ||
         n == "Cem Silt" || n == "WeakRock" || n == "Vuggy LS";
}

// The mean of the two values where both layers define the column, else the value of the one that
// does (the mean when neither does).
double fn_Mean_Of_Defined(double u, bool u_defined, double l, bool l_defined) {
  if (u_defined && !l_defined) return u;
  if (l_defined && !u_defined) return l;
  return 0.5 * (u + l);
}

std::string Free_Real(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}
std::string Free_Logical(bool b) { return b ? "T" : "F"; }
// The whole name field of layer a's criterion, blanks included, as the fault messages print it.
std::string Criterion_Name_Field(int32_t a) {
  const int32_t code = Soil_Layer_Table.i_SoilLayer_py_Type[a];
  if (code < 1 || code > Max_PY_Criterion_Code) return "";
  return std::string(PY_Criterion_Names.Name[code].View());
}

std::string Unit_Length_Text() { return std::string(Unit_Labels.UnitLength.Trimmed()); }

struct Interface_Search {
  double X = 0.0;
  bool b_AtInterface = false, b_InMiddle = true, b_AtTip = false;
  int32_t JBOT = 0, KTOP = 0, KBOT = 0;
};

void Raise_Below_Profile(Strength_Column col, double X, double deepest) {
  const std::string u = Unit_Length_Text();
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    const char dec = sink->decimal;
    const bool report = sink == &Output_Report_File;
    const Message_Destination where = report ? Message_Destination::Report_Only : Message_Destination::Messages_Only;
    const std::string problem =
        "Problem:  The value for a pile station depth is " + fn_Shortest_Fixed(X, 4, dec) + " " + u;
    const std::string at = fn_Shortest_Fixed(deepest, 4, dec) + " " + u;
    if (col == Strength_Column::Cohesion) {
      Write_Message_Lines({"**** Input Data Error No. 5 ****", "",
                           "An error was detected that is related to an incompatibility between ",
                           "the input data defining pile embedment depth and values of shear ",
                           "strength of soil versus depth.", "", problem,
                           "          This depth is below the deepest extent of the input curve for ",
                           "          shear strength of soil versus depth at " + at, "",
                           "Solution: Please revise the input data by either extending the ",
                           "          maximum depth for shear strength of soil or shorten the ",
                           "          pile to be entirely within the defined soil layers.", ""},
                          where);
    } else if (report) {
      Write_Message_Lines({"**** Input Data Error No. 5 ****", "",
                           "An error was detected that is related to an incompatibility between ",
                           "the input data defining pile embedment depth and values of uniaxial ",
                           "compressive strength of rock versus depth.", "", problem,
                           "This depth is below the deepest extent of the input curve for ",
                           "uniaxial compressive strength versus depth at " + at, "",
                           "Solution:  Please revise the input data by either extending the ",
                           "maximum depth for uniaxial compressive strength or shorten the ",
                           "pile to be entirely within the defined soil layers.", ""},
                          where);
    } else {
      Write_Message_Lines({"**** Input Data Error No. 5 ****", "",
                           "An error was detected that is related to an incompatibility ",
                           "between the input data defining pile embedment depth and rock ",
                           "uniaxial compressive strength values versus depth.", "", problem,
                           "This depth is below the deepest extent of the input curve for ",
                           "uniaxial compressive strength versus depth at " + at, "",
                           "Solution:  Please revise the input data by either extending ",
                           "the maximum depth for uniaxial compressive strength or shorten the ",
                           "pile to be entirely within the defined soil layers.", ""},
                          where);
    }
  }
  Set_Error_Status("INP00005", 105);
}

void Raise_Zero_Thickness(Strength_Column col, double X) {
  for (Output_Sink* sink : {&Output_Report_File, &Runtime_Message_File}) {
    const char dec = sink->decimal;
    const Message_Destination where =
        sink == &Output_Report_File ? Message_Destination::Report_Only : Message_Destination::Messages_Only;
    if (col == Strength_Column::Cohesion) {
      Write_Message_Lines({"**** Input Data Error No. 60 ****", "",
                           "An error was found in the strength of soil input data when interpolating ",
                           "to obtain values of cohesion or uniaxial compressive strength.", "",
                           "Problem:  The depth increment between the upper and lower soil depths in a ",
                           "          layer is zero. The depth of computation is " + fn_Shortest_Fixed(X, 3, dec) +
                               " " + Unit_Length_Text(),
                           "", "Solution: Examine the program output file to find the depth in question",
                           "          and correct the soil layer depth values. ", ""},
                          where);
    } else {
      Write_Message_Lines({"**** Input Data Error No. 60 ****", "",
                           "An error was found in the strength of soil input data when interpolating ",
                           "to obtain values of cohesion or uniaxial compressive strength.", "",
                           "Problem:  The depth increment between the upper and lower soil depths in a ",
                           "layer is zero. The depth of computation is " + fn_Shortest_Fixed(X, 3, dec), "",
                           "Solution:  Examine the program output file to find the depth in question",
                           "and correct the soil layer depth values. ", ""},
                          where);
    }
  }
  Set_Error_Status("INP00060", 160);
}

// Runtime Error 999: an interior profile row lies at X but no pair of adjacent layers meets there.
void Raise_Interface_Not_Found(Strength_Column col, const Interface_Search& f) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const bool c = col == Strength_Column::Cohesion;
  const int32_t kt = f.KTOP, kb = f.KBOT;
  Write_Message_Lines(
      {"", "", " Internal error in function C (undrained shear strength)", " The layer interface cannot be located",
       " Please contact Drovik for support", "", " Elevation             = " + Free_Real(f.X),
       std::string(c ? " b_AtInterface         = " : " b_XElevAtLayerInterface         = ") +
           Free_Logical(f.b_AtInterface),
       std::string(c ? " b_InMiddle            = " : " b_XElevInPileMiddle            = ") + Free_Logical(f.b_InMiddle),
       std::string(c ? " b_AtTip               = " : " b_XElevAtPileTip               = ") + Free_Logical(f.b_AtTip),
       " b_AtNode              = " + Free_Logical(Soil_Strength_State.b_AtNode),
       " Layer index above     = " + fn_Int_Text(kt), " Layer index below     = " + fn_Int_Text(kb),
       " DABS(X-XLayerBottom(KTOP))    = " + Free_Real(kt >= 1 ? std::fabs(f.X - l.XLayerBottom[kt]) : 0.0),
       " DABS(X-XLayerTop(KBOT))    = " + Free_Real(kb >= 1 ? std::fabs(f.X - l.XLayerTop[kb]) : 0.0)},
      Message_Destination::Report_Only);
  Set_Error_Status("RUN00999", 999);
}

// Runtime Error 30 (identifier RUN00024): two kinds of layer meet that no strength rule covers.
void Raise_Class_Combination(Strength_Column col, const Interface_Search& f, int32_t upper, int32_t lower) {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const std::string addr = std::string(Support_Address) + " ";
  const int32_t c1 = l.i_SoilLayer_py_Type[f.JBOT / 2], c2 = l.i_SoilLayer_py_Type[f.JBOT / 2 + 1];
  const char dec = '.';
  if (col == Strength_Column::Cohesion) {
    Write_Message_Lines(
        {"", "", "  ***** Runtime Error No. 30 *****", "", " Error in fn_c, please report by email to " + addr, "",
         " X depth value for f(c) = " + fn_Format_Fixed(f.X, 6, 2, dec) + " inches = " +
             fn_Format_Fixed(f.X / 12.0, 6, 2, dec) + " ft",
         " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)",
         " Soil type above        = " + fn_Int_Text(upper) + " = " + Criterion_Name_Field(f.KTOP),
         " Soil type below        = " + fn_Int_Text(lower) + " = " + Criterion_Name_Field(f.KBOT),
         " cohesionless           = 2", " cohesive               = 1",
         " JBOT index             = " + fn_Int_Text(f.JBOT) + " = index number of strength value below depth in question",
         " At tip condition       = " + Free_Logical(f.b_AtTip) + ", T = true, F = false",
         " i_SoilLayer_py_Type(JBOT/2)   = " + fn_Int_Text(c1), " i_SoilLayer_py_Type(JBOT/2+1) = " + fn_Int_Text(c2)},
        Message_Destination::Report_Only);
  } else {
    Write_Message_Lines(
        {"", "", "  ***** Runtime Error No. 30 *****", "",
         "  Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to " + addr, "",
         "  X value for f(qu) = " + Free_Real(f.X), "  Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
         "  Soil type above        = " + fn_Int_Text(upper), "  Soil type below        = " + fn_Int_Text(lower),
         "  cohesionless           = 2", "  cohesive               = 1",
         "  JBOT index             = " + fn_Int_Text(f.JBOT) + " = index number of strength value below depth in question",
         "  At tip condition       = " + Free_Logical(f.b_AtTip) + ", T = true, F = false",
         "  i_SoilLayer_py_Type(JBOT/2)          = " + fn_Int_Text(c1),
         "  i_SoilLayer_py_Type(JBOT/2+1)        = " + fn_Int_Text(c2)},
        Message_Destination::Report_Only);
  }
  Set_Error_Status("RUN00024", 230);
}

// The interface rule of the shear-strength column; false for a combination no rule covers. A rock
// layer that keeps its strength in the other column (massive rock) takes no part in a mean.
bool Cohesion_Interface_Value(int32_t upper, int32_t lower, double u, double l, bool u_defined, bool l_defined,
                              double& v) {
  switch (upper) {
    case Cohesive:
      switch (lower) {
        case Cohesive: v = 0.5 * (u + l); return true;
        case Cohesionless: case UserPY: case ElasticSG: v = u; return true;
        case Rock: v = l_defined ? 0.5 * (2.0 * u + l) : u; return true;
        default: return false;
      }
    case Cohesionless:
      switch (lower) {
        case Cohesive: case Rock: v = l; return true;
        case Cohesionless: v = 0.0; return true;
        default: return false;
      }
    case Rock:
      switch (lower) {
        case Cohesive: v = u_defined ? 0.5 * (u + 2.0 * l) : l; return true;
        case Cohesionless: case UserPY: case ElasticSG: v = u; return true;
        case Rock: v = fn_Mean_Of_Defined(u, u_defined, l, l_defined); return true;
        default: return false;
      }
    case UserPY:
    case ElasticSG:
      if (lower == Cohesive || lower == Rock) {
        v = l;
        return true;
      }
      return false;
    default: return false;
  }
}

// The interface rule of the massive-rock strength column: one of the two layers is rock. Between two
// rocks only massive rock defines the column.
bool HBqu_Interface_Value(int32_t upper, int32_t lower, double vu, double vl, double cu, double cl, bool u_defined,
                          bool l_defined, double& v) {
  const auto soft = [](int32_t k) { return k == Cohesionless || k == UserPY || k == ElasticSG; };
  if (upper == Rock && lower == Rock) v = fn_Mean_Of_Defined(vu, u_defined, vl, l_defined);
  else if (upper == Cohesive && lower == Rock) v = 0.5 * (2.0 * cu + vl);
  else if (upper == Rock && lower == Cohesive) v = 0.5 * (vu + 2.0 * cl);
  else if (upper == Rock && soft(lower)) v = vu;
  else if (soft(upper) && lower == Rock) v = vl;
  else return false;
  return true;
}

double Strength_At_Depth(Strength_Column col, double X) {
  const Soil_Property_Profile_Type& s = Soil_Property_Profile;
  const Soil_Layer_Table_Type& lt = Soil_Layer_Table;
  const Fixed_Table<double, 1, Max_Profile_Rows>& V = col == Strength_Column::Cohesion ? s.Cohesion : s.HBqu;
  const int32_t n = s.NumProfilePoints;
  Interface_Search f;
  f.X = X;
  for (int32_t j = 2; j <= n - 1; ++j)
    if (std::fabs(X - s.XProfile[j]) <= 1e-6) f.b_AtInterface = true;
  f.b_InMiddle = !f.b_AtInterface;
  Soil_Strength_State.b_AtNode = f.b_AtInterface;
  f.b_AtTip = fn_Same_Position(X, Pile_Geometry.PileLength);

  for (int32_t j = 2; j <= n; ++j)
    if (s.XProfile[j] + 1e-6 >= X) {
      f.JBOT = j;
      break;
    }
  if (f.JBOT == 0) {
    Raise_Below_Profile(col, X, n >= 1 ? s.XProfile[n] : 0.0);
    return 0.0;
  }
  if (std::fabs(X - s.XProfile[n]) <= 1e-6) return V[n];
  const int32_t jb = f.JBOT;
  if (!f.b_AtInterface) {
    const double t = s.XProfile[jb] - s.XProfile[jb - 1];
    if (t <= 0.0) {
      Raise_Zero_Thickness(col, X);
      return 0.0;
    }
    return V[jb - 1] + (X - s.XProfile[jb - 1]) * (V[jb] - V[jb - 1]) / t;
  }

  bool found = false;
  for (int32_t k = 1; k + 1 <= lt.i_Number_of_Layers; ++k) {
    f.KTOP = k;
    f.KBOT = k + 1;
    if (std::fabs(X - lt.XLayerBottom[k]) < 1e-6 && std::fabs(X - lt.XLayerTop[k + 1]) < 1e-6) {
      found = true;
      break;
    }
  }
  if (!found) {
    Raise_Interface_Not_Found(col, f);
    return 0.0;
  }
  const int32_t upper = fn_Soil_Class(f.KTOP, s.Cohesion[jb]);
  const int32_t lower = fn_Soil_Class(f.KBOT, s.Cohesion[jb + 1]);
  if (f.b_AtTip) return V[jb];
  double v = 0.0;
  const bool u_defined = fn_Layer_Defines_Column(f.KTOP, col), l_defined = fn_Layer_Defines_Column(f.KBOT, col);
  const bool ok = col == Strength_Column::Cohesion
                      ? Cohesion_Interface_Value(upper, lower, V[jb], V[jb + 1], u_defined, l_defined, v)
                      : HBqu_Interface_Value(upper, lower, V[jb], V[jb + 1], s.Cohesion[jb], s.Cohesion[jb + 1],
                                             u_defined, l_defined, v);
  if (!ok) {
    Raise_Class_Combination(col, f, upper, lower);
    return 0.0;
  }
  return v;
}

}  // namespace

// Undrained shear strength (or uniaxial compressive strength of weak rock and vuggy limestone) at X.
// Reads: Soil_Property_Profile (XProfile, Cohesion), Soil_Layer_Table, PY_Criterion_Names,
//   Pile_Geometry.PileLength, Unit_Labels.UnitLength.
// Writes: Soil_Strength_State.b_AtNode.
// Raises: Input Data Errors 5 and 60, Runtime Error 30 (status 230), Runtime Error 999 (all return 0).
double fn_c(double X) { return Strength_At_Depth(Strength_Column::Cohesion, X); }

// Uniaxial compressive strength of massive rock at X, with the interface rules of a rock layer.
// Reads and writes as fn_c, with the HBqu column. Raises: as fn_c.
double fn_HB_qu_at_Depth_X(double X) { return Strength_At_Depth(Strength_Column::HBqu, X); }

}  // namespace tavri
