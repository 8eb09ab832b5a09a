#pragma once
// The keyboard BIOS on the terminal: keys come from the decoder, the shift
// state is the modifiers of the key last taken, joined on the Linux console
// by the live state of its keyboard (there Shift or Ctrl with an arrow
// sends the plain sequence).
#include <cstdint>
#include <functional>

#include "platform/input_wait.h"
#include "platform/keyboard_bios.h"
#include "terminal/session/tty_input.h"

namespace zv::terminal {

class TerminalKeyboard : public platform::KeyboardBios {
 public:
  // The keyboard's live shift-state bits; empty where the terminal has none.
  using LiveShift = std::function<uint8_t()>;

  TerminalKeyboard(TtyInput& input, platform::InputWait& wait, LiveShift live_shift = {});

  // Takes in what the terminal sent: asked before and after the mouse
  // questions of a key reader's pass, never among them.
  bool KeyWaiting(bool enhanced) override;
  // Waits (the screen presented first) until a key comes.
  platform::BiosKey ReadKey(bool enhanced) override;
  uint8_t ShiftState() override;
  uint8_t EnhancedKeyboardByte() override { return kEnhancedKeyboard; }

 private:
  static constexpr uint8_t kEnhancedKeyboard = 0x10;  // a 101/102-key keyboard
  uint8_t Live() const { return live_shift_ ? live_shift_() : 0; }

  TtyInput& input_;
  platform::InputWait& wait_;
  LiveShift live_shift_;
  uint8_t last_shift_ = 0;
};

}  // namespace zv::terminal
