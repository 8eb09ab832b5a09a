#pragma once
// The terminal's line-drawing set (the VT100 special graphics that terminfo
// describes with "acsc", "smacs" and "rmacs") for code page 437's lines,
// corners, shades and a few signs, where the character set has none.
#include <cstdint>
#include <optional>
#include <string>

namespace zv::terminal {

struct LineDrawingSet {
  std::string enter;  // "smacs"
  std::string leave;  // "rmacs"
  // "acsc": pairs of a VT100 line-drawing letter and what this terminal is
  // sent for it.
  std::string pairs;

  // What the terminal is sent, in the set, for a VT100 letter it has.
  std::optional<char> CharacterFor(char letter) const;
};

// The VT100 letter that draws `code`: double lines and corners as the
// single ones; 0 when the set has no such glyph.
char LineDrawingLetter(uint8_t code);

}  // namespace zv::terminal
