#include "terminal/session/tty_controls.h"

#include <unistd.h>

#include "platform/keyboard_bios.h"

namespace zv::terminal {
namespace {

constexpr uint8_t kCtrlL = 0x0C;

// A character the tty has switched off (_POSIX_VDISABLE), or all of them
// with signals from the keyboard off (stty -isig), is no key at all.
uint8_t Enabled(const termios& modes, int which) {
  const cc_t character = modes.c_cc[which];
  if ((modes.c_lflag & ISIG) == 0 || character == _POSIX_VDISABLE) return 0;
  return static_cast<uint8_t>(character);
}

}  // namespace

TtyControls::TtyControls(const termios& user_modes)
    : interrupt_(Enabled(user_modes, VINTR)), suspend_(Enabled(user_modes, VSUSP)) {}

// Alt with the letter is a hotkey, not the control character.
ControlAction TtyControls::ActionOf(const KeyPress& key) const {
  if (key.character == 0 || (key.shift & platform::kAltBit) != 0) return ControlAction::kNone;
  if (key.character == interrupt_) return ControlAction::kInterrupt;
  if (key.character == suspend_) return ControlAction::kSuspend;
  return key.character == kCtrlL ? ControlAction::kRepaint : ControlAction::kNone;
}

}  // namespace zv::terminal
