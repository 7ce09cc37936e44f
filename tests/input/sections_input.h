// The input of the tests of the SECTIONS block: an OPTIONS block that sets the unit system, then the
// block.
#pragma once

#include <string>

namespace tavri_test {

// `units` is "USCS" or "SI"; `sections` is the block after its keyword line, without its END.
inline std::string Sections_Input(const std::string& units, const std::string& sections) {
  return "Sections test\nOPTIONS\nUnits " + units + "\nEND OPTIONS\nSECTIONS\n" + sections + "END\n";
}

}  // namespace tavri_test
