#pragma once
// Typed characters of an 8-bit character set, as code page 437 bytes.
#include <cstdint>
#include <optional>

#include "terminal/charset/charset.h"
#include "terminal/decoder/input_events.h"

namespace zv::terminal::decode {

// A byte 80h or above of `charset`: the character when code page 437 has
// it; nothing for the set's control codes and what the code page lacks.
std::optional<KeyPress> EightBitPress(uint8_t byte, const Charset& charset);

}  // namespace zv::terminal::decode
