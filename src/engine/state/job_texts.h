// Texts of the call: decimal symbol, version, the names of the run files, the p-y criterion names
// and the unit labels of the report.
#pragma once

#include <array>
#include <string_view>

#include "engine/state/shared_table.h"

namespace tavri {

inline constexpr int Name_Length = 256;

struct Job_Texts_Type : No_Copy {
  Fixed_Text<5> DecimalSymbol{"POINT"};
  Fixed_Text<11> VersionText;
  Fixed_Text<Name_Length> InputDataFileName;
  Fixed_Text<Name_Length> OutputReportFileName;
  Fixed_Text<Name_Length> PlotOutputFileName;
  Fixed_Text<Name_Length> RuntimeMessageFileName;
  Fixed_Text<Name_Length> UserName;
  Fixed_Text<Name_Length> UserCompanyName;
};
TAVRI_SHARED_TABLE(Job_Texts_Type, Job_Texts);

// Short names of the twenty criterion codes (code n at index n - 1): the one list of these names.
inline constexpr std::array<std::string_view, 20> PY_Criterion_Short_Names = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

struct PY_Criterion_Names_Type : No_Copy {
  Fixed_Table<Fixed_Text<10>, 1, 20> Name;
  // The table is never empty: every reset (the start of every call) rebuilds the short names.
  constexpr PY_Criterion_Names_Type() {
    for (long i = 1; i <= 20; ++i) Name[i].Assign(PY_Criterion_Short_Names[i - 1]);
  }
};
TAVRI_SHARED_TABLE(PY_Criterion_Names_Type, PY_Criterion_Names);

// The first 8 characters of the name field of criterion code 1..20, trailing blanks kept ("Sand    "):
// the short name the input reader, the p-y criteria and the soil echo compare and print.
[[nodiscard]] inline std::string_view fn_PY_Criterion_Name8(int32_t code) {
  return PY_Criterion_Names.Name[code].View().substr(0, 8);
}

struct Unit_Labels_Type : No_Copy {
  Fixed_Text<1> ChSlash, ChDash;
  Fixed_Text<2> UnitDepth, UnitDimension;
  Fixed_Text<3> UnitLength, UnitForce;
  Fixed_Text<4> UnitStress, UnitSoilStress;
  Fixed_Text<5> UnitForcePerLength, UnitUnitWeight, UnitSubgradeModulus, UnitMoment;
  Fixed_Text<8> UnitSectionMoment, UnitBendingStiffness;
};
TAVRI_SHARED_TABLE(Unit_Labels_Type, Unit_Labels);

}  // namespace tavri
