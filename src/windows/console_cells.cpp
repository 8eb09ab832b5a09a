/*
 * Turns a character and attribute byte into a console cell; the glyph fits one UTF-16 unit.
 */
#include "windows/console_cells.h"

#include "terminal/charset/cp437.h"

namespace zv::windows {

ConsoleCell CellOf(uint8_t code, uint8_t attribute) {
  const char32_t glyph = code == 0 ? U' ' : terminal::Cp437ToUnicode(code);
  return {static_cast<char16_t>(glyph), attribute};
}

}  // namespace zv::windows
