#pragma once
// The cell attribute and the small helpers every writer of the screen uses.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/halt.h"
#include "util/short_text.h"

namespace zv {

// Bits 0-3 foreground, 4-6 background, 7 blink. 0 given to a write means
// "keep the attributes already on the screen".
using Attr = uint8_t;

constexpr Attr MakeAttr(uint8_t fg, uint8_t bg) {
  return static_cast<Attr>(bg * 16 + fg);
}
constexpr uint8_t BackgroundOf(Attr attr) {
  return static_cast<uint8_t>((attr & 0x70) >> 4);
}

// A text of `count` copies of `ch`; a count below 1 gives the empty text and
// one above 255 is cut to the longest text there is.
std::string CharString(int count, char ch);

// A computed coordinate narrowed to a byte, held at its ends.
constexpr uint8_t ClampToByte(int value) {
  return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// A coordinate stored into a byte, or run-time error 201.
inline uint8_t CheckedByte(long long value,
                           platform::SourceSite where = platform::SourceSite::Current()) {
  return platform::RangeChecked<uint8_t>(value, 0, 255, where);
}

// A coordinate stored into a signed byte, as items hold their corners, or
// run-time error 201.
inline int8_t CheckedSignedByte(long long value,
                                platform::SourceSite where = platform::SourceSite::Current()) {
  return platform::RangeChecked<int8_t>(value, -128, 127, where);
}

}  // namespace zv
