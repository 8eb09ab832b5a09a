#pragma once
// xterm mouse reports: the SGR form (mode 1006) and the old three-byte form.
#include <optional>
#include <string_view>

#include "terminal/decoder/decode_step.h"

namespace zv::terminal::decode {

// ESC [ M has been read; the three bytes of an old-style report follow.
Step ParseX10Mouse(std::string_view rest);
// ESC [ < b ; x ; y and the final M (press, motion) or m (release).
std::optional<MouseReport> SgrMouse(int code, int column, int row, char final_byte);

}  // namespace zv::terminal::decode
