/*
 * Counts the characters that are not the marker: "~Save" with '~' gives 5 - 1 = 4.
 */
#include "form/marked_text.h"

#include <algorithm>

namespace zv {

std::size_t VisibleLength(std::string_view text, char marker) {
  return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), marker));
}

}  // namespace zv
