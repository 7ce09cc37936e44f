// The exported C entry of the shared library.
#include <cstdint>

#include "run/run.h"

extern "C" __attribute__((visibility("default"))) int32_t LGO(int32_t interface_version, int32_t decimal_selector,
                                                               int32_t third_value) {
  return tavri::Run_LGO(interface_version, decimal_selector, third_value);
}
