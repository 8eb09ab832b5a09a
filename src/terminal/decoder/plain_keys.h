#pragma once
// Single bytes: control characters, and the byte after ESC that a terminal
// sends for Alt with a key.
#include <cstdint>
#include <optional>

#include "terminal/decoder/input_events.h"

namespace zv::terminal::decode {

// A byte below 20h (not ESC) or 7Fh.
KeyPress ControlPress(uint8_t byte);
// ESC followed by `byte`: Alt with that key, when it has an Alt form.
std::optional<KeyPress> AltPress(uint8_t byte);

}  // namespace zv::terminal::decode
