/*
 * Matches the setting exactly, so "UTF-8" in capitals falls through to the locale's codeset.
 */
#include "terminal/session/charset_choice.h"

namespace zv::terminal {

CharsetChoice ChooseCharset(std::string_view setting, std::string_view codeset) {
  if (setting == "utf-8") return {Charset::Utf8(), false};
  if (setting == "ascii") return {Charset::Ascii(), false};
  return {CharsetNamed(codeset), IsPlainAscii(codeset)};
}

}  // namespace zv::terminal
