#pragma once
// Helpers for the decoder tests: feeding bytes whole or one at a time, and
// the KeyCodes the key reader makes of the BIOS answers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_run_time.h"
#include "input/key_input.h"
#include "support/fake_pc.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::test {

using terminal::InputEvent;
using terminal::KeyDecoder;
using terminal::KeyPress;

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

// The KeyCodes the key reader makes of the decoded keys, each read with the
// shift state that came with it, on a fake PC without a mouse.
inline std::vector<uint16_t> KeyCodes(const std::vector<InputEvent>& events) {
  test::FakePc pc(25, false);
  const InputRunTime run_time(pc.Services());
  std::vector<uint16_t> codes;
  for (const InputEvent& event : events) {
    const auto* key = std::get_if<KeyPress>(&event);
    if (key == nullptr) continue;
    pc.keyboard.Type(key->character, key->scan);
    pc.keyboard.SetShiftState(key->shift);
    Keys->GetKey();
    codes.push_back(Keys->LastKey());
  }
  return codes;
}

}  // namespace zv::test
