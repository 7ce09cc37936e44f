// Number texts of the soil model's messages.
#pragma once

#include <string>

#include "engine/output.h"

namespace tavri {

// A real in the shortest fixed form with d decimals (as the F0.d edit descriptor writes it).
[[nodiscard]] inline std::string fn_Shortest_Fixed(double x, int d, char decimal = '.') {
  std::string s = fn_Format_Fixed(x, 60, d, decimal);
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? s : s.substr(first);
}

}  // namespace tavri
