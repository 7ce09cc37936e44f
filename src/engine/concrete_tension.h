// Tensile strength of unconfined concrete as the section analysis takes it from the compressive
// strength f'c, and the stress unit of SI input against the ksi of the section analysis. The concrete
// law of the section analysis and the input check that f'c can hold this tensile strength both read
// them here.
#pragma once

#include <cstdint>

namespace tavri {

// kPa per ksi.
inline constexpr double Kpa_Per_Ksi = 6894.757291;

// ft = factor sqrt(1000 f'c), ft and f'c in ksi: 7.5 sqrt(f'c) psi for concrete reinforced with bars,
// 4 sqrt(f'c) psi for prestressed concrete.
inline constexpr double Bar_Concrete_Tension_Factor = 0.0075;
inline constexpr double Prestressed_Concrete_Tension_Factor = 0.004;

// Section types 0 to 3 (rectangular pile and drilled shafts) are reinforced with bars; the other
// concrete types (5 to 10) are prestressed with strands.
[[nodiscard]] constexpr bool fn_Section_Type_Has_Bars(int32_t section_type) {
  return section_type >= 0 && section_type <= 3;
}

// The tension factor of concrete reinforced with bars or of prestressed concrete.
[[nodiscard]] constexpr double fn_Concrete_Tension_Factor(bool reinforcing_bars) {
  return reinforcing_bars ? Bar_Concrete_Tension_Factor : Prestressed_Concrete_Tension_Factor;
}

}  // namespace tavri
