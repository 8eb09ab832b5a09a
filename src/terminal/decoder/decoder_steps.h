#pragma once
// The pieces of the key decoder: each parser looks at the front of the
// buffered bytes and says how many it used and what they meant.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "terminal/decoder/key_decoder.h"

namespace zv::terminal::decode {

struct Step {
  bool need_more = false;  // the bytes so far may still become something
  std::size_t used = 0;    // bytes taken when need_more is false
  std::optional<InputEvent> event;
};

inline Step NeedMore() {
  return {true, 0, std::nullopt};
}
inline Step Took(std::size_t used, std::optional<InputEvent> event = std::nullopt) {
  return {false, used, std::move(event)};
}

// Longer than any sequence a terminal sends for a key or a mouse report;
// a longer one is dropped whole, however it was read.
inline constexpr std::size_t kLongestSequence = 48;

// Modifier bits of the xterm parameter, less one.
inline constexpr uint8_t kShiftMod = 1;
inline constexpr uint8_t kAltMod = 2;
inline constexpr uint8_t kCtrlMod = 4;

// ESC [ has been read; `rest` is what follows.
Step ParseCsi(std::string_view rest);
// ESC O has been read; `rest` is what follows.
Step ParseSs3(std::string_view rest);
// The first byte is 80h or above.
Step ParseUtf8(std::string_view bytes);
// ESC [ M has been read; the three bytes of an old-style report follow.
Step ParseX10Mouse(std::string_view rest);
// ESC [ < b ; x ; y and the final M (press, motion) or m (release).
std::optional<MouseReport> SgrMouse(int code, int column, int row, char final_byte);

// A byte below 20h (not ESC) or 7Fh; ESC followed by a byte (Alt).
KeyPress ControlPress(uint8_t byte);
std::optional<KeyPress> AltPress(uint8_t byte);

}  // namespace zv::terminal::decode
