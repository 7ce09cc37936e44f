// The p-y criterion routines. Each takes the soil layer number and works on the nodes (in output
// mode: the output points) of Current_Layer_Nodes: in analysis mode it turns every node's deflection
// into a secant soil modulus EsNode = p/y; in output mode it prints the layer's p-y curves at the
// output depths. A routine may set the status word; the caller tests it after the call.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavri {

void Compute_PY_Soft_Clay(int32_t& i_Layer);
void Compute_PY_Soft_Clay_J(int32_t& i_Layer);
void Compute_PY_Stiff_Clay_With_Water(int32_t& i_Layer);
void Compute_PY_Stiff_Clay_No_Water(int32_t& i_Layer);
void Compute_PY_Stiff_Clay_No_Water_With_k(int32_t& i_Layer);
void Compute_PY_Reese_Sand(int32_t& i_Layer);
void Compute_PY_API_Sand(int32_t& i_Layer);
void Compute_PY_Liquefied_Sand(int32_t& i_Layer);
void Compute_PY_Hybrid_Liquefied_Sand(int32_t& i_Layer);
void Compute_PY_Cemented_Silt(int32_t& i_Layer);
void Compute_PY_User_Input(int32_t& i_Layer);
void Compute_PY_Weak_Rock(int32_t& i_Layer);
void Compute_PY_Vuggy_Limestone(int32_t& i_Layer);
void Compute_PY_Massive_Rock(int32_t& i_Layer);
void Compute_PY_Loess(int32_t& i_Layer);
void Compute_PY_Piedmont(int32_t& i_Layer);
void Compute_PY_Elastic_Subgrade(int32_t& i_Layer);

// How a criterion counts in the top-down pass: soil below a rock-type layer is flagged; "WeakRock"
// counts itself before its flag, the other rock types after; user-input curves take no part.
enum class PY_Rock_Class { Soil, Weak_Rock, Rock, None };

using PY_Criterion_Routine = void (*)(int32_t& i_Layer);

struct PY_Criterion_Entry {
  std::string_view Short_Name;  // first 8 characters of the name in PY_Criterion_Names
  PY_Criterion_Routine Compute;
  PY_Rock_Class Rock_Class;
};

// The short name of criterion code i_Code: the first 8 characters of its name in PY_Criterion_Names
// without trailing blanks ("Sand", "API Sand"); empty for a code outside 1..Max_PY_Criterion_Code.
[[nodiscard]] std::string_view fn_PY_Criterion_Short_Name(int32_t i_Code);

// The criterion of a layer's code, by its short name; nullptr for "Frz Soil", "Undefined" and codes
// outside the table.
[[nodiscard]] const PY_Criterion_Entry* fn_PY_Criterion_Of_Code(int32_t i_Code);

// Reese sand coefficients A (on the ultimate resistance) and B (on the resistance at b/60) read from
// the chart at depth z for pile width b: linear between the chart's depth ratios z/b from 0 to 6,
// the deep values beyond. The cemented c-phi soil takes its frictional coefficients from the same chart.
[[nodiscard]] double fn_Reese_Sand_Chart_A(double z, double b, bool b_Cyclic);
[[nodiscard]] double fn_Reese_Sand_Chart_B(double z, double b, bool b_Cyclic);
// Reese sand wedge coefficients A and B as closed-form fits over z/b (for the layering correction).
void Compute_Reese_Sand_AB(double x, double b, int32_t b_Cyclic, double& A, double& B);

}  // namespace tavri
