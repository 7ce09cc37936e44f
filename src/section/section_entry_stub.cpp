// The section analysis is not built yet: its entry computes no table and writes nothing.
#include "section/section_entry.h"

namespace tavri {

void Process_Section_EI() {}

}  // namespace tavri
