// The input of the tests of the SOIL LAYERS reader: the block alone, in the default US customary units.
#pragma once

#include <string>

namespace tavri_test {

// `body` is the block after its keyword line, without its END.
inline std::string Soil_Layers_Input(const std::string& body) { return "header\nSOIL LAYERS\n" + body + "END\n"; }

}  // namespace tavri_test
