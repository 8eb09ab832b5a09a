/*
 * Strips by the upper-cased mode letter, working on a copy cut to 255 characters.
 */
#include "util/strip_char.h"

#include <algorithm>

#include "input/char_classes.h"
#include "util/short_text.h"

namespace zv {

std::string StripChar(char mode, char ch, std::string_view text) {
  std::string result = ShortText(text);
  const char rule = static_cast<char>(PlainUpCase(static_cast<uint8_t>(mode)));
  if (rule == 'L' || rule == 'B') result.erase(0, result.find_first_not_of(ch));
  // For a text of nothing but `ch`, npos + 1 wraps to 0 and everything is erased.
  if (rule == 'R' || rule == 'B') result.erase(result.find_last_not_of(ch) + 1);
  if (rule == 'A') std::erase(result, ch);
  return result;
}

}  // namespace zv
