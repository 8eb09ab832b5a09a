#pragma once
// Plain ASCII for the glyphs of code page 437, where a terminal has no way
// to show them: letters without their accents, + - | for lines and
// corners, # for shades and blocks.
#include <cstdint>

namespace zv::terminal {

// A printable ASCII character (20h..7Eh) for `code`; ASCII stays itself.
char AsciiStandIn(uint8_t code);

}  // namespace zv::terminal
