/*
 * Every alignment comes down to one step: a line of pad characters with the text written over it
 * at a computed offset.
 */
#include "util/justify.h"

#include <algorithm>

#include "util/short_text.h"

namespace zv {

namespace {

// `width` pads with `text` copied in from `start` (0-based), cut at the end.
std::string PlacedIn(std::string_view text, uint8_t width, char pad, std::size_t start) {
  std::string result(width, pad);
  // `start` must not exceed `width`, or the unsigned subtraction wraps; the callers test the
  // text's length before deriving an offset from it.
  const std::size_t count = std::min(text.size(), result.size() - start);
  result.replace(start, count, text.substr(0, count));
  return result;
}

}  // namespace

std::string LeftJustify(std::string_view text, uint8_t width, char pad) {
  return PlacedIn(text, width, pad, 0);
}

std::string CentreJustify(std::string_view text, uint8_t width, char pad) {
  if (text.size() > width) return ShortText(text);
  // Five characters in a width of 10 start at (10 - 5) / 2 = 2, leaving three pads on the right.
  return PlacedIn(text, width, pad, (width - text.size()) / 2);
}

std::string RightJustify(std::string_view text, uint8_t width, char pad) {
  // Sent left because `width - text.size()` would wrap below zero.
  if (text.size() > width) return LeftJustify(text, width, pad);
  return PlacedIn(text, width, pad, width - text.size());
}

std::string Justify(Alignment rule, std::string_view text, uint8_t width, char pad) {
  switch (rule) {
    case Alignment::kLeftAligned:
      return LeftJustify(text, width, pad);
    case Alignment::kCentred:
      return CentreJustify(text, width, pad);
    default:
      return RightJustify(text, width, pad);
  }
}

}  // namespace zv
