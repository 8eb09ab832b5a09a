#pragma once
// The keyboard BIOS on the terminal: keys come from the decoder, the shift
// state is the modifiers of the key last taken (on the Linux console joined
// by the live state of its keyboard, since there Shift+arrow sends the
// plain sequence).
#include "platform/input_wait.h"
#include "platform/keyboard_bios.h"
#include "terminal/session/tty_input.h"

namespace zv::terminal {

class TerminalKeyboard : public platform::KeyboardBios {
 public:
  // `console_fd` is the Linux console to ask for its shift state, or -1.
  TerminalKeyboard(TtyInput& input, platform::InputWait& wait, int console_fd);

  bool KeyWaiting(bool enhanced) override;
  // Waits (the screen presented first) until a key comes.
  platform::BiosKey ReadKey(bool enhanced) override;
  uint8_t ShiftState() override;
  uint8_t EnhancedKeyboardByte() override { return kEnhancedKeyboard; }

 private:
  static constexpr uint8_t kEnhancedKeyboard = 0x10;  // a 101/102-key keyboard
  uint8_t ConsoleShiftState() const;

  TtyInput& input_;
  platform::InputWait& wait_;
  int console_fd_;
  uint8_t last_shift_ = 0;
};

}  // namespace zv::terminal
