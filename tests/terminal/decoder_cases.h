#pragma once
// Helpers for the decoder tests: feeding bytes whole or one at a time, and
// the KeyCode the key reader makes of a BIOS answer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard_bios.h"
#include "terminal/key_decoder.h"

namespace zv::terminal::testing {

inline std::vector<InputEvent> FeedWhole(std::string_view bytes, uint64_t at_ms = 0) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed(bytes, at_ms, out);
  return out;
}

// The same bytes in reads of one byte each, all within the quiet time.
inline std::vector<InputEvent> FeedBytewise(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  for (const char byte : bytes) decoder.Feed(std::string_view(&byte, 1), 0, out);
  return out;
}

// Step 6 of the key reader on an enhanced keyboard: a character, or 256 +
// the scan code with the cursor block's Alt/Shift/Ctrl offsets.
inline uint16_t KeyCodeOf(const KeyPress& key) {
  if (key.character != 0 && key.character != 0xE0) return key.character;
  const uint16_t code = static_cast<uint16_t>(256 + key.scan);
  if (code < 327 || code > 339) return code;
  if (key.shift & platform::kAltBit) return code + 80;
  if (key.shift & (platform::kLeftShiftBit | platform::kRightShiftBit)) return code + 100;
  if (key.shift & platform::kCtrlBit) return code + 120;
  return code;
}

inline std::vector<uint16_t> KeyCodes(const std::vector<InputEvent>& events) {
  std::vector<uint16_t> codes;
  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<KeyPress>(&event)) codes.push_back(KeyCodeOf(*key));
  }
  return codes;
}

}  // namespace zv::terminal::testing
