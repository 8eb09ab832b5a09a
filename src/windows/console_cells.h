#pragma once
// A PC text cell as the console shows it. The console's attribute bits are
// the PC's own (blue, green, red, intensity; the same for the background);
// the blink bit is the bright background, as the console has no blinking.
// The character is code page 437, written as its UTF-16 glyph, 00h as a
// space.
#include <cstdint>

namespace zv::windows {

struct ConsoleCell {
  char16_t character = u' ';
  uint16_t attributes = 0x07;
  bool operator==(const ConsoleCell&) const = default;
};

ConsoleCell CellOf(uint8_t code, uint8_t attribute);

}  // namespace zv::windows
