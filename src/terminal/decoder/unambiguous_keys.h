#pragma once
// The keyboard protocol's own spelling of a key, CSI code ; modifiers u
// (kitty's, at its first level, where terminals that speak it send Escape,
// and keys with Ctrl or Alt, this way): the same BIOS answers as the legacy
// bytes give.
#include <cstdint>
#include <optional>

#include "terminal/decoder/input_events.h"

namespace zv::terminal::decode {

// `code` is the key's Unicode code point (27 Escape, 13 Enter, 9 Tab, 127
// Backspace); `modifiers` the decoder's modifier bits. None for the
// protocol's other keys (keypad, media, lone modifiers).
std::optional<KeyPress> UnambiguousKey(int code, uint8_t modifiers);

}  // namespace zv::terminal::decode
