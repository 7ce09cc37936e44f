// Named codes of the engine: unit systems, analysis types and the section enumerations.
#pragma once

#include <cstdint>

namespace tavri {

inline constexpr int32_t i_Units_USCS = 1;              // IUNITS of US customary units
inline constexpr int32_t i_Units_SI = 2;                // IUNITS of SI units
inline constexpr int32_t i_EI_Only_Code = 2;            // analysis type: nonlinear bending properties only
inline constexpr int32_t i_Standard_Analysis_Code = 3;  // lateral-load analysis with nonlinear EI
inline constexpr int32_t EIDampSettleCount = 3;         // EI-damping counter at or below this allows convergence

enum class Concrete_Model_Code : int32_t {
  NoConcrete = 1, DefaultConcrete = 2, Model3 = 3, Model4 = 4, Model5 = 5, Model6 = 6, Model7 = 7
};

enum class Section_Material : int32_t { SteelSection = 1, ConcreteSection = 2, OtherSection = 3 };

enum class Reinforcement_Kind : int32_t {
  SteelShapes = 1, ReinforcingBars = 2, PrestressingThreshold = 3, PCI250Strands = 4, PCI270Strands = 5,
  PCI300Strands = 6, Smooth145Bars = 7, Smooth160Bars = 8, DeformedBars150to160 = 9, CFCCStrands = 10
};

enum class Pile_Section_Type : int32_t {
  SquarePileKind = 1, SquarePileWithCoreKind = 2, RoundPileKind = 3, HPileInsertKind = 4, PipeInsertKind = 5,
  PermanentCasingKind = 6, CasingAndCoreKind = 7, CasingAndHPileKind = 8, SteelPipeKind = 9,
  NoncircularShaftKind = 10, CompositePileKind = 11, SteelHStrongKind = 16, SteelHWeakKind = 17,
  CasingAndHStrongCoreKind = 14, CasingAndHWeakCoreKind = 15, RectangularConfinedKind = 12,
  RoundConfinedKind = 13
};

}  // namespace tavri
