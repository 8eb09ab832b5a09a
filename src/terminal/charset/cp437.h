#pragma once
// Code page 437, the PC's character set, against Unicode: every one of the
// 256 codes has its glyph, the control codes 01h-1Fh and 7Fh included.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zv::terminal {

// The code point of a CP437 code; 00h answers U+0000.
char32_t Cp437ToUnicode(uint8_t code);

// The CP437 code of a code point, when the code page has it.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point);

// What the terminal is sent for a cell holding `code`: its glyph in UTF-8,
// 00h as a space, so no control byte ever reaches the wire.
std::string_view Cp437Glyph(uint8_t code);

}  // namespace zv::terminal
