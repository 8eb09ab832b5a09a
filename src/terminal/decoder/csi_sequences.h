#pragma once
// The escape sequences of the cursor block, the function keys and
// Shift+Tab, after their introducer (ESC [ or ESC O).
#include <cstdint>
#include <string_view>

#include "terminal/decoder/decode_step.h"

namespace zv::terminal::decode {

// Modifier bits of the xterm parameter, less one.
inline constexpr uint8_t kShiftMod = 1;
inline constexpr uint8_t kAltMod = 2;
inline constexpr uint8_t kCtrlMod = 4;

// ESC [ (or CSI) has been read; `rest` is what follows. `held` adds
// modifiers that came before the sequence (an Escape prefix for Alt).
Step ParseCsi(std::string_view rest, uint8_t held = 0);
// ESC O (or SS3) has been read; `rest` is what follows.
Step ParseSs3(std::string_view rest, uint8_t held = 0);

}  // namespace zv::terminal::decode
