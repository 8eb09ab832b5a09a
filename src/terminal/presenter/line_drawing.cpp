#include "terminal/presenter/line_drawing.h"

namespace zv::terminal {
namespace {

struct Drawn {
  char letter;
  const char* codes;  // the code page 437 codes it draws
};

constexpr Drawn kDrawn[] = {
    {'q', "\xC4\xCD"},          // horizontal line
    {'x', "\xB3\xBA"},          // vertical line
    {'l', "\xDA\xC9\xD5\xD6"},  // upper left corner
    {'k', "\xBF\xBB\xB8\xB7"},  // upper right corner
    {'m', "\xC0\xC8\xD4\xD3"},  // lower left corner
    {'j', "\xD9\xBC\xBE\xBD"},  // lower right corner
    {'t', "\xC3\xCC\xC6\xC7"},  // tee pointing right
    {'u', "\xB4\xB9\xB5\xB6"},  // tee pointing left
    {'v', "\xC1\xCA\xCF\xD0"},  // tee pointing up
    {'w', "\xC2\xCB\xD1\xD2"},  // tee pointing down
    {'n', "\xC5\xCE\xD8\xD7"},  // crossing lines
    {'a', "\xB0\xB1\xB2"},      // shades: the checker board
    {'0', "\xDB"},              // solid block
    {'f', "\xF8"},              // degree
    {'g', "\xF1"},              // plus or minus
    {'~', "\xF9\xFA"},          // bullet
    {'y', "\xF3"},              // less or equal
    {'z', "\xF2"},              // greater or equal
    {'{', "\xE3"},              // pi
    {'}', "\x9C"},              // pound sign
    {'`', "\x04"},              // diamond
    {'+', "\x1A"},              // arrows: right, left, up, down
    {',', "\x1B"},
    {'-', "\x18"},
    {'.', "\x19"},
};

}  // namespace

std::optional<char> LineDrawingSet::CharacterFor(char letter) const {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == letter) return pairs[i + 1];
  }
  return std::nullopt;
}

char LineDrawingLetter(uint8_t code) {
  for (const Drawn& drawn : kDrawn) {
    for (const char* c = drawn.codes; *c != '\0'; ++c) {
      if (static_cast<uint8_t>(*c) == code) return drawn.letter;
    }
  }
  return 0;
}

}  // namespace zv::terminal
