#include "app/number_lines.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv {

bool IsWholeNumberText(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // Leading zeros may make the text long; the value stops growing past
    // the range instead of overflowing.
    value = std::min(value * 10 + (c - '0'), long{std::numeric_limits<int16_t>::max()} + 2);
  }
  return negative ? -value >= std::numeric_limits<int16_t>::min()
                  : value <= std::numeric_limits<int16_t>::max();
}

}  // namespace zv
