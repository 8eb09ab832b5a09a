#pragma once
// Typed characters back to code page 437.
#include <cstdint>
#include <optional>

namespace zv::terminal {

// The code page 437 byte (7Fh..FFh) that shows `code_point`, or nullopt.
// The glyphs of bytes 01h..1Fh are left out: as typed keys those bytes are
// Ctrl+letters, so a typed smiley must not act as Ctrl+A.
std::optional<uint8_t> Cp437FromUnicode(char32_t code_point);

}  // namespace zv::terminal
