// The soil model: soil values at depth, strength across layer interfaces, p- and y-multipliers, the
// assignment of nodes to soil layers and the p-y pass over all layers.
//
// Depths are below the pile head in internal units (inches in US customary runs, metres in SI runs).
// Functions that can fail set the status word and return 0; callers test fn_Run_Stopped() after them.
#pragma once

#include <cstdint>

#include "engine/state/soil.h"

namespace tavri {

// ---- A layer's value at depth, linear from its top to its bottom ----
// The value at depth X on the straight line through (x_top, v_top) and (x_bot, v_bot),
// v_top + (X - x_top) (v_bot - v_top) / (x_bot - x_top); v_top when the two depths coincide.
[[nodiscard]] double fn_Linear_In_Layer(double x_top, double x_bot, double v_top, double v_bot, double X);
// Profile column `col` of layer a at depth X: its top row 2a-1 at XLayerTop(a), its bottom row 2a at
// XLayerBottom(a).
[[nodiscard]] double fn_Layer_Value_at_Depth_X(const Fixed_Table<double, 1, Max_Profile_Rows>& col, int32_t i_Layer,
                                               double X);
// The same between the depths of the layer's own profile rows, XProfile(2a-1) and XProfile(2a), as
// the input gave them (the layer table joins each layer top to the bottom above).
[[nodiscard]] double fn_Layer_Row_Value_at_Depth_X(const Fixed_Table<double, 1, Max_Profile_Rows>& col,
                                                   int32_t i_Layer, double X);

// ---- Soil values at depth (layer-end profile, piecewise linear over depth) ----
[[nodiscard]] double fn_J_at_Depth_X(double X);
[[nodiscard]] double fn_E50_at_Depth_X(double X);
[[nodiscard]] double fn_Phi_at_Depth_X(double X);     // degrees; Input Data Error 4 below the profile
[[nodiscard]] double fn_RQD_at_Depth_X(double X);     // percent; Input Data Errors 31, 49
[[nodiscard]] double fn_krm_at_Depth_X(double X, int32_t i_Layer);
[[nodiscard]] double fn_Eir_at_Depth_X(int32_t i_Layer, double X);             // Runtime Error 20
[[nodiscard]] double fn_Intact_Modulus_at_Depth_X(int32_t i_Layer, double X);  // status 99
[[nodiscard]] double fn_qc_at_Depth_X(int32_t i_Layer, double X);
[[nodiscard]] double fn_Unit_Weight_at_Depth_X(double X);        // Input Data Error 15
[[nodiscard]] double fn_Avg_Unit_Weight_to_Depth_X(double X);    // Input Data Error 15
[[nodiscard]] double fn_Avg_c_to_Depth_X(double X);              // Input Data Error 3

// ---- Strength at depth across layer interfaces (sets Soil_Strength_State.b_AtNode) ----
[[nodiscard]] double fn_c(double X);                  // Input Data Errors 5, 60; Runtime Errors 30, 999
[[nodiscard]] double fn_HB_qu_at_Depth_X(double X);   // the same for the massive-rock strength column

// ---- p- and y-multipliers (group action) ----
[[nodiscard]] double fn_pMult_at_Depth_X(double X);
[[nodiscard]] double fn_yMult_at_Depth_X(double X);

// ---- Default subgrade modulus of sand (phi in radians, gamma' in internal units) ----
[[nodiscard]] double fn_API_Sand_Default_k(double Phi_Radians, double Unit_Weight, int32_t i_Units);

// ---- Nodes and p-y output points assigned to soil layers ----
void Assign_Nodes_To_Layers(int32_t Num_Nodes_To_Assign);
void Assign_PY_Output_Depths_To_Layers(int32_t Num_Points_To_Assign);

// ---- The p-y pass over all layers (analysis mode) ----
void Compute_PY_All_Layers(int32_t Iteration_Number);

}  // namespace tavri
