// Block readers whose blocks this engine does not read yet: each stops the run with a framed input
// error that names the block, so that no block is ever passed over silently.
#include <string>

#include "engine/status.h"
#include "input/input.h"
#include "input/input_cursor.h"

namespace tavri {

namespace {
[[maybe_unused]] void Block_Not_Read(const char* keyword) {
  Raise_Input_Line_Error(93, std::string("The block ") + keyword + " cannot be read by this version of the engine.");
}
}  // namespace


}  // namespace tavri
