/*
 * Prices terminal output without producing any. A move compares one absolute address with a
 * horizontal and a vertical step added together; a pen change builds lists of SGR codes and
 * measures them joined. No state is kept between calls, and positions count from 1, the value a
 * left-out parameter stands for.
 */
#include "support/cheapest_codes.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace zv::bench {
namespace {

using terminal::Pen;
using terminal::Position;

std::size_t Digits(int n) {
  return std::to_string(n).size();
}

// ESC [ n final, with n left out when it is 1.
std::size_t CountedBytes(int n) {
  return 3 + (n == 1 ? 0 : Digits(n));
}

// The semicolon is needed only with a column: row 12, column 40 takes 3 + 2 + 3 = 8 bytes, row 12,
// column 1 only 5.
std::size_t AbsoluteBytes(Position to) {
  return 3 + (to.y == 1 ? 0 : Digits(to.y)) + (to.x == 1 ? 0 : 1 + Digits(to.x));
}

// From column 10 to 3, CHA costs 4, CR with CUF 5, CUB 4 and seven BS 7, so the answer is 4.
std::size_t HorizontalBytes(int from, int to) {
  if (from == to) return 0;
  if (to == 1) return 1;                                                     // CR
  std::size_t best = std::min(CountedBytes(to), 1 + CountedBytes(to - 1));   // CHA, CR CUF
  if (to > from) return std::min(best, CountedBytes(to - from));             // CUF
  return std::min({best, CountedBytes(from - to), std::size_t(from - to)});  // CUB, BS
}

// None of these moves changes the column, as LF in raw mode only goes down, so the cost can be
// added to that of the horizontal step.
std::size_t VerticalBytes(int from, int to) {
  if (from == to) return 0;
  const std::size_t vpa = CountedBytes(to);
  if (to > from) return std::min({vpa, CountedBytes(to - from), std::size_t(to - from)});  // LF
  return std::min({vpa, CountedBytes(from - to), std::size_t(2 * (from - to))});           // RI
}

int ForegroundCode(int colour) {
  return colour < 0 ? 39 : colour < 8 ? 30 + colour : 90 + colour - 8;
}

int BackgroundCode(int colour) {
  return colour < 0 ? 49 : colour < 8 ? 40 + colour : 100 + colour - 8;
}

// The bytes of `codes` joined by semicolons.
std::size_t JoinedBytes(const std::vector<int>& codes) {
  std::size_t bytes = 0;
  for (const int code : codes) bytes += Digits(code) + 1;
  return codes.empty() ? 0 : bytes - 1;
}

// A colour past 15 is 38;5;n, a direct one 38;2;r;g;b.
void AddColour(std::vector<int>& codes, int colour, bool foreground) {
  if (colour >= terminal::kRgbColour) {
    codes.insert(codes.end(),
                 {foreground ? 38 : 48, 2, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF});
  } else if (colour >= 16) {
    codes.insert(codes.end(), {foreground ? 38 : 48, 5, colour});
  } else {
    codes.push_back(foreground ? ForegroundCode(colour) : BackgroundCode(colour));
  }
}

std::vector<int> SettingCodes(const Pen& pen) {
  std::vector<int> codes;
  if (pen.bold) codes.push_back(1);
  if (pen.underline) codes.push_back(4);
  if (pen.blink) codes.push_back(5);
  if (pen.reverse) codes.push_back(7);
  if (pen.foreground >= 0) AddColour(codes, pen.foreground, true);
  if (pen.background >= 0) AddColour(codes, pen.background, false);
  return codes;
}

std::vector<int> ChangeCodes(const Pen& from, const Pen& to) {
  std::vector<int> codes;
  if (from.bold != to.bold) codes.push_back(to.bold ? 1 : 22);
  if (from.underline != to.underline) codes.push_back(to.underline ? 4 : 24);
  if (from.blink != to.blink) codes.push_back(to.blink ? 5 : 25);
  if (from.reverse != to.reverse) codes.push_back(to.reverse ? 7 : 27);
  if (from.foreground != to.foreground) AddColour(codes, to.foreground, true);
  if (from.background != to.background) AddColour(codes, to.background, false);
  return codes;
}

}  // namespace

std::size_t MoveBytes(Position from, Position to) {
  if (from == to) return 0;
  std::size_t best =
      std::min(AbsoluteBytes(to), HorizontalBytes(from.x, to.x) + VerticalBytes(from.y, to.y));
  // These reach column 1 and the row at once: from column 10, row 11 to column 1, row 15 CNL costs
  // 4, against 5 for CUP or for CR with a vertical move.
  if (to.x == 1 && to.y != from.y)
    best = std::min(best, CountedBytes(std::abs(to.y - from.y)));  // CNL, CPL
  return best;
}

std::size_t SgrBytes(const Pen& from, const Pen& to) {
  if (from == to) return 0;
  // Turning bold off while colour 2 stays costs 5 with code 22, but 6 with a reset and 32; going
  // from bold to the plain pen is cheaper by reset, 3 against 5.
  const std::size_t incremental = 3 + JoinedBytes(ChangeCodes(from, to));
  const std::vector<int> setting = SettingCodes(to);
  // ESC [ m, or ESC [ ; codes m: the reset's 0 is an empty parameter.
  const std::size_t from_reset = 3 + (setting.empty() ? 0 : 1 + JoinedBytes(setting));
  return std::min(incremental, from_reset);
}

// The 0 is written out here, so bold in colour 1 is 0;1;31 and costs 3 + 6 = 9 bytes.
std::size_t FullSgrBytes(const Pen& pen) {
  std::vector<int> codes{0};
  const std::vector<int> setting = SettingCodes(pen);
  codes.insert(codes.end(), setting.begin(), setting.end());
  return 3 + JoinedBytes(codes);
}

std::size_t GlyphBytes(char32_t glyph) {
  return glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : glyph < 0x10000 ? 3 : 4;
}

}  // namespace zv::bench
