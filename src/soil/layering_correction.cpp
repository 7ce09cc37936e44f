// Layering correction: the equivalent depth of every layer top.
//
// In layered soil a lower layer's p-y criterion does not take the physical depth of its top but the
// depth at which the layer's own soil, reaching up to the ground surface, would carry the same
// integral of peak lateral load transfer (F0) as all the layers above it. Rock layers, layers below
// rock and layers whose top lies at or below the pile tip keep their physical depth.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/output.h"
#include "engine/pile.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/pile_geometry.h"
#include "engine/state/soil.h"
#include "engine/state/soil_py.h"
#include "engine/status.h"
#include "soil/py/py.h"
#include "soil/soil.h"
#include "soil/soil_profile.h"

namespace tavri {

namespace {

constexpr double Step_US = 0.39370078740157477;  // 1 cm in inches
constexpr double Step_SI = 0.01;
// The search gives up (the layer keeps its physical depth) when the layer's resistance stays so small
// that the integral does not reach F0 within this many pile lengths or this many steps.
constexpr double Search_Pile_Lengths = 100.0;
constexpr long Search_Max_Steps = 10'000'000;

bool fn_Is_Rock_Name(std::string_view n) {
  return n == "WeakRock" || n == "Vuggy LS" || n == "Piedmont" || n == "MassRock" || n == "Frz Soil";
}

// Input Data Error 10: the friction angle of a sand-type layer is zero or negative at both ends.
void Raise_Friction_Angle_Error(int32_t a, PU_Kind kind) {
  std::string_view problem = "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.";
  if (kind == PU_Kind::API_Sand)
    problem = "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.";
  if (kind == PU_Kind::Cemented_Silt)
    problem = "Problem:  A negative or zero value was input for the friction angle for a silt.";
  const std::string layer = "          Layer = " + fn_Format_Integer(a, 10);
  for (Message_Destination where : {Message_Destination::Messages_Only, Message_Destination::Report_Only}) {
    if (kind == PU_Kind::Cemented_Silt)
      Write_Message_Lines({"**** Input Data Error No. 10 ****", "", problem, layer, "",
                           "Solution:  Please revise and correct the input data. ", "",
                           "Both cohesion and friction angle must be non-zero for the cemented silt soil."},
                          where);
    else
      Write_Message_Lines({"**** Input Data Error No. 10 ****", "", problem, layer, "",
                           "Solution:  Please revise and correct the input data. "},
                          where);
  }
  if (kind == PU_Kind::Reese_Sand) Set_Error_Status("INP00008", 108);
  else if (kind == PU_Kind::API_Sand) Set_Error_Status("INP00001", 101);
  else Set_Error_Status("INP00010", 110);
}

// Equivalent depth of the top of layer a below the ground surface: the depth z at which the trapezoidal
// integral of the layer's own pu from the ground surface reaches F0(a), interpolated within the last
// 1 cm step. The soil values are those at the layer top.
double fn_Equivalent_Depth(int32_t a, PU_Kind kind) {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const double top = l.XLayerTop[a];
  const double xgs = Pile_Geometry.XGroundSurface;
  const double physical = top - xgs;
  const double F0 = l.F0Integral[a];
  if (std::fabs(F0) <= 1e-14) return physical;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double h = us ? Step_US : Step_SI;

  PU_Point p;
  p.gamma = fn_Avg_Unit_Weight_to_Depth_X(top);
  Compute_Pile_Props_at_Depth_X(top);
  p.b = Pile_Props_At_X.CurPileWidth;
  p.b_Cyclic = Option_Flags.b_CyclicLoading;
  const double c_top = Soil_Property_Profile.Cohesion[2 * a - 1];
  p.c = p.c_deep = p.c_shallow = c_top;
  const bool sand = kind == PU_Kind::Reese_Sand || kind == PU_Kind::API_Sand || kind == PU_Kind::Cemented_Silt;
  switch (kind) {
    case PU_Kind::Soft_Clay: p.J = PY_Work_Values.SoftClayJ; break;
    case PU_Kind::Soft_Clay_J: p.J = fn_J_at_Depth_X(top); break;
    case PU_Kind::Stiff_Clay_Water: p.c_shallow = fn_Avg_c_to_Depth_X(top); break;
    default: break;
  }
  if (p.J <= 0.0) p.J = 0.5;
  if (sand) {
    p.phi = Soil_Property_Profile.FrictionAngle[2 * a - 1];
    if (p.phi < 1e-10) p.phi = Soil_Property_Profile.FrictionAngle[2 * a];
    if (p.phi < 1e-10) {
      Raise_Friction_Angle_Error(a, kind);
      return physical;
    }
  }

  const double z_limit = Search_Pile_Lengths * std::max(std::fabs(Pile_Geometry.PileLength), h) + std::fabs(physical);
  const auto pu_at = [&](double z, double S_before) {
    p.z = p.a_depth = z;
    p.e = xgs + z;
    // The flow term of the sands starts at z and moves toward the physical depth as the integral
    // approaches F0.
    p.s = sand ? std::max(z, std::max(0.0, (1.0 - std::fabs(S_before / F0)) * physical)) : z;
    return z == 0.0 && sand ? 0.0 : fn_PU_Soil_Expression(kind, p);
  };
  double S_prev = -F0;
  double pu_prev = pu_at(0.0, S_prev);
  for (long k = 1; k <= Search_Max_Steps; ++k) {
    const double z = k * h;
    if (z > z_limit) break;
    const double pu = pu_at(z, S_prev);
    const double S = S_prev + (pu_prev + pu) * h / 2.0;
    if (S >= 0.0) {
      const double z_prev = (k - 1) * h;
      return S == S_prev ? z_prev : z_prev - h * S_prev / (S - S_prev);
    }
    S_prev = S;
    pu_prev = pu;
  }
  return physical;
}

void Write_Report() {
  const Soil_Layer_Table_Type& l = Soil_Layer_Table;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const double L = us ? 12.0 : 1.0;
  const int32_t n = std::min(l.i_Number_of_Layers, Max_Soil_Layers);
  Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_Text_Line("         Top of    Equivalent                                                ");
  Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  Write_Text_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  Write_Text_Line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                     : "         meters      meters       Above    Rock Layer      kN          kN    ");
  Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  for (int32_t a = 1; a <= n; ++a) {
    int32_t w = 3;
    Write_Integer_Value(a, w);
    Write_Blanks(4);
    Write_Real_Value(l.XLayerTop[a] / L, 10);
    Write_Blanks(2);
    Write_Real_Value(l.XLayerTopEquiv[a] / L, 10);
    Write_Blanks(2);
    Sink_Put(Output_Report_File, a == 1 ? "    N.A.  " : (l.b_SameTypeAsLayerAbove[a] ? "    Yes   " : "    No    "));
    Write_Blanks(2);
    if (l.b_RockOrBelowRock[a]) {
      Sink_Put(Output_Report_File, "    Yes   ");
      Write_Blanks(2);
      Sink_Put(Output_Report_File, "    N.A.    ");
      Write_Blanks(2);
      Sink_Put(Output_Report_File, "    N.A.    ");
      Write_Blank_Line();
      continue;
    }
    Sink_Put(Output_Report_File, "    No      ");
    Write_Real_Value(l.F0Integral[a], 10);
    Write_Blanks(2);
    if (a == n) Sink_Put(Output_Report_File, "    N.A.  ");
    else Write_Real_Value(l.F1Integral[a], 10);
    Write_Blank_Line();
  }
  Write_Text_Line("");
  Write_Text_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  Write_Text_Line("       for Layer n. Layering correction equivalent depths are computed only ");
  Write_Text_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
  Write_Text_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
  Write_Text_Line("       non-liquefied sands, and cemented c-phi soil. ");
  Write_Text_Line("");
}

}  // namespace

// Equivalent depths of the layer tops, the F0 and F1 integrals of every layer and their report.
// Reads: Soil_Layer_Table, Soil_Property_Profile (Cohesion, FrictionAngle and the lookups),
//   Pile_Geometry, Run_Options.IUNITS, Option_Flags (UseLayeringCorrection, UseinSoilsofSameType,
//   b_CyclicLoading), PY_Work_Values.SoftClayJ, pile properties.
// Writes: Soil_Layer_Table (XLayerTopEquiv, F0Integral, F1Integral, b_SameTypeAsLayerAbove,
//   b_RockOrBelowRock); the report table when the correction is on and there are two layers or more.
// Raises: Input Data Error 10 (status 108, 101 or 110) for a sand-type layer without a friction angle;
//   the errors of the soil lookups. The computation goes on after an error; the caller tests.
void Compute_Layering_Corrections() {
  Soil_Layer_Table_Type& l = Soil_Layer_Table;
  Sink_Write_Line(Runtime_Message_File, "Starting computations of layering depth corrections");
  Sink_Write_Line(Runtime_Message_File, "");
  const int32_t n = std::min(l.i_Number_of_Layers, Max_Soil_Layers);
  if (n <= 1) {
    l.XLayerTopEquiv[1] = 0.0;
    return;
  }
  const double xgs = Pile_Geometry.XGroundSurface;
  for (int32_t a = 2; a <= n; ++a) l.XLayerTopEquiv[a] = l.XLayerTop[a] - xgs;
  l.F0Integral.Fill(0.0);
  l.F1Integral.Fill(0.0);
  l.b_SameTypeAsLayerAbove.Fill(false);
  l.b_RockOrBelowRock.Fill(false);

  for (int32_t a = 1; a <= n; ++a) {
    if (!fn_Is_Rock_Name(fn_PY_Criterion_Short_Name(l.i_SoilLayer_py_Type[a]))) continue;
    for (int32_t r = a; r <= n; ++r) l.b_RockOrBelowRock[r] = true;
    break;
  }

  l.F0Integral[1] = 0.0;
  Compute_F1_First_Layer();
  l.F0Integral[2] = l.F1Integral[1];
  if (!Option_Flags.UseLayeringCorrection) return;

  for (int32_t a = 2; a <= n; ++a) {
    if (l.b_RockOrBelowRock[a] || l.XLayerTop[a] >= Pile_Geometry.PileLength) continue;
    bool b_Depth_Set = false;
    if (l.i_SoilLayer_py_Type[a] == l.i_SoilLayer_py_Type[a - 1]) {
      l.b_SameTypeAsLayerAbove[a] = true;
      if (!Option_Flags.UseinSoilsofSameType) {
        // The same soil continues: the layer top lies one layer thickness below the top above.
        l.XLayerTopEquiv[a] = l.XLayerTopEquiv[a - 1] + l.XLayerBottom[a - 1] - l.XLayerTop[a - 1];
        b_Depth_Set = true;
      }
    }
    if (!b_Depth_Set) {
      const PU_Kind kind = fn_PU_Kind_Of_Code(l.i_SoilLayer_py_Type[a]);
      switch (kind) {
        case PU_Kind::Soft_Clay:
        case PU_Kind::Soft_Clay_J:
        case PU_Kind::Stiff_Clay_Water:
        case PU_Kind::Stiff_Clay_Dry:
        case PU_Kind::Reese_Sand:
        case PU_Kind::API_Sand:
        case PU_Kind::Cemented_Silt: l.XLayerTopEquiv[a] = fn_Equivalent_Depth(a, kind); break;
        default: break;  // the other criteria keep the physical depth
      }
    }
    if (a < n) {
      Compute_F1(a);
      l.F0Integral[a + 1] = l.F0Integral[a] + l.F1Integral[a];
    }
  }
  Write_Report();
}

}  // namespace tavri
