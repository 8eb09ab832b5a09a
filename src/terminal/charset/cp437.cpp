/*
 * Maps code page 437 to Unicode and back, and to the UTF-8 sent to the terminal. Two constant
 * tables and the ASCII range between them give the code points. From these the glyph strings and a
 * sorted reverse index are built once, on the first look-up that needs them. Cp437ToUnicode reads
 * only the constants, so the build itself can call it.
 */
#include "terminal/charset/cp437.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zv::terminal {
namespace {

// 00h-1Fh and 7Fh-FFh; 20h-7Eh are ASCII.
constexpr char32_t kLow[32] = {U'\0', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙',
                               U'♂',  U'♀', U'♪', U'♫', U'☼', U'►', U'◄', U'↕', U'‼', U'¶', U'§',
                               U'▬',  U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼'};

// Entry 0 is 7Fh, so code 80h is entry 1, Ç.
constexpr char32_t kHigh[129] = {
    U'⌂', U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç',     U'ê', U'ë', U'è', U'ï', U'î', U'ì',
    U'Ä', U'Å', U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û',     U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£',
    U'¥', U'₧', U'ƒ', U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ',     U'ª', U'º', U'¿', U'⌐', U'¬', U'½',
    U'¼', U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│', U'┤',     U'╡', U'╢', U'╖', U'╕', U'╣', U'║',
    U'╗', U'╝', U'╜', U'╛', U'┐', U'└', U'┴', U'┬', U'├',     U'─', U'┼', U'╞', U'╟', U'╚', U'╔',
    U'╩', U'╦', U'╠', U'═', U'╬', U'╧', U'╨', U'╤', U'╥',     U'╙', U'╘', U'╒', U'╓', U'╫', U'╪',
    U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀', U'α', U'ß',     U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ',
    U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩', U'≡',     U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷',
    U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0'};

// Three bytes at most, which is enough because both tables stay below U+10000: é (E9h) becomes C3h
// A9h, ☺ (263Ah) becomes E2h 98h BAh.
std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

struct Tables {
  std::array<std::string, 256> glyphs;
  // Code points in ascending order with their codes, for the reverse look-up.
  std::array<std::pair<char32_t, uint8_t>, 256> by_code_point;
};

const Tables& TheTables() {
  // Kept until the program ends, so the views Cp437Glyph hands out stay valid.
  static const Tables tables = [] {
    Tables t;
    for (int code = 0; code < 256; ++code) {
      const auto c = static_cast<uint8_t>(code);
      t.glyphs[c] = code == 0 ? std::string(" ") : EncodeUtf8(Cp437ToUnicode(c));
      t.by_code_point[c] = {Cp437ToUnicode(c), c};
    }
    // Pairs compare by code point first, the order the binary search in UnicodeToCp437 relies on.
    std::sort(t.by_code_point.begin(), t.by_code_point.end());
    return t;
  }();
  return tables;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
  if (code < 0x20) return kLow[code];
  if (code < 0x7F) return code;
  return kHigh[code - 0x7F];
}

std::optional<uint8_t> UnicodeToCp437(char32_t code_point) {
  const auto& table = TheTables().by_code_point;
  // Code 0 makes this the lowest pair for its code point, so the search can't step past the entry:
  // U+00E9 finds 82h.
  const auto it = std::lower_bound(table.begin(), table.end(), std::pair{code_point, uint8_t{0}});
  if (it == table.end() || it->first != code_point) return std::nullopt;
  return it->second;
}

std::string_view Cp437Glyph(uint8_t code) {
  return TheTables().glyphs[code];
}

}  // namespace zv::terminal
