// Physical domains of the values of the SOIL LAYERS block, checked on the line that gives them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavri {

// Refuses, on the property line just read into profile row `row` of layer a (`top`: the layer's top
// line), a value outside the domain its criterion `name` (8-character criterion name) can use.
// Reads: Soil_Property_Profile (row `row`), Soil_Layer_Table (k or Eir of layer a), IUNITS.
// Raises: Input Data Errors 12, 13, 14, 71, 48 (negative cohesion of the clays and the cemented soil),
//   57 (negative eps50 or J), 26 (negative subgrade modulus k), 8, 1, 10 (friction angle of sand, API
//   sand, cemented soil outside 0 to 90 degrees), 24 (negative blow count, residual strength, cone
//   resistance or field test value), 62 (weak-rock qu of 0 or less), 33 (weak-rock Eir of 0 or
//   less), 49 (RQD outside 0 to 100), 63 (weak-rock krm outside 0 to 0.01), 34, 35 (vuggy-limestone
//   or massive-rock qu of 0 or less), 32 (Piedmont test code outside 1-4), 36 (negative elastic
//   subgrade modulus), 88 (massive-rock type outside 1-71), 85, 86 (Poisson's ratio outside 0 to
//   0.5), 58 (GSI outside 0 to 100), 82 (negative intact modulus Ei, or Ei and Em both 0), 89
//   (negative rock mass modulus Em). Returns false after raising.
[[nodiscard]] bool fn_Soil_Property_Line_Accepted(std::string_view name, int32_t a, int32_t row, bool top);

// Refuses a point of a user-input p-y curve whose soil resistance p is negative (Input Data Error 59).
[[nodiscard]] bool fn_User_PY_Resistance_Accepted(double p, int32_t a, int32_t point, bool top);

}  // namespace tavri
