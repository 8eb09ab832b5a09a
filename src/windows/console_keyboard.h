#pragma once
// The keyboard BIOS on the console: keys from the console's key records;
// the shift state is the modifiers of the key last taken joined by those
// the latest record had held. A control event is acted on at every key
// question.
#include "platform/keyboard_bios.h"
#include "platform/pc_facts.h"
#include "windows/console_input.h"
#include "windows/console_session.h"
#include "windows/console_wait.h"

namespace zv::windows {

class ConsoleKeyboard : public platform::KeyboardBios {
 public:
  ConsoleKeyboard(ConsoleSession& session, ConsoleInput& input, ConsoleWait& wait)
      : session_(session), input_(input), wait_(wait) {}

  bool KeyWaiting(bool enhanced) override;
  // Waits (the screen presented first) until a key comes.
  platform::BiosKey ReadKey(bool enhanced) override;
  uint8_t ShiftState() override { return last_shift_ | input_.LiveShift(); }
  uint8_t EnhancedKeyboardByte() override { return platform::kEnhancedKeyboardFlag; }

 private:
  void TakeIn();

  ConsoleSession& session_;
  ConsoleInput& input_;
  ConsoleWait& wait_;
  uint8_t last_shift_ = 0;
};

}  // namespace zv::windows
