#pragma once
// Which character set the screen is drawn in: ZORVCFG_CHARSET (utf-8 or
// ascii) first, then the locale's. The plain locale (C, POSIX: most often
// an unset environment) says nothing of the terminal, so there the terminal
// is asked whether it decodes UTF-8.
#include <string_view>

#include "terminal/charset/charset.h"

namespace zv::terminal {

struct CharsetChoice {
  Charset charset;
  bool ask_terminal = false;  // UTF-8 unless the terminal shows it is not
};

// `setting` is ZORVCFG_CHARSET ("" when unset; another value counts as
// unset), `codeset` the locale's.
CharsetChoice ChooseCharset(std::string_view setting, std::string_view codeset);

}  // namespace zv::terminal
