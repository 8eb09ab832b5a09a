#pragma once
// Typed characters in UTF-8, as code page 437 bytes.
#include <string_view>

#include "terminal/decoder/decode_step.h"

namespace zv::terminal::decode {

// The first byte is 80h or above.
Step ParseUtf8(std::string_view bytes);

}  // namespace zv::terminal::decode
