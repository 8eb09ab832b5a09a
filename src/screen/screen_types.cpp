/*
 * Builds a text of one repeated character, its length clamped between 0 and kShortTextMax.
 */
#include "screen/screen_types.h"

#include <algorithm>

namespace zv {

std::string CharString(int count, char ch) {
  return std::string(static_cast<std::size_t>(std::clamp(count, 0, int{kShortTextMax})), ch);
}

}  // namespace zv
