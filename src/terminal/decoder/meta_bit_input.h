#pragma once
// Alt as the eighth bit (ZORVCFG_META=8bit): terminals that do not send
// ESC before the key (mlterm by default, xterm when its request for ESC
// reaches tmux or screen instead) send Alt+g as g with bit 7 set, which is
// "ç" in Latin-1 and C3 A7 in UTF-8. Only where the operator says so: a
// typed "ç" is otherwise a "ç".
#include <string_view>

#include "terminal/decoder/decode_step.h"

namespace zv::terminal::decode {

// The first byte is 80h or above; nullopt when it starts no such Alt key
// (the byte is then read as a character).
std::optional<Step> ParseMetaBit(std::string_view bytes, bool utf8);

}  // namespace zv::terminal::decode
