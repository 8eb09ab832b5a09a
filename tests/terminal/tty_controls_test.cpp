/*
 * Checks how terminal settings decide which key press interrupts, suspends or repaints. Each case
 * builds a termios by hand through Modes, gives it to a TtyControls and compares the action for
 * one key, so no real terminal is needed. The interrupt and suspend characters follow c_cc and
 * need ISIG, while Ctrl+L repaints with or without it.
 */
#include "terminal/session/tty_controls.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/keyboard_bios.h"

namespace zv::terminal {
namespace {

// The empty braces zero the other flags and control characters, so cases differ only by these
// arguments. Passing 0 for local clears ISIG, as stty -isig does.
termios Modes(cc_t interrupt, cc_t suspend, tcflag_t local = ISIG) {
  termios modes{};
  modes.c_lflag = local;
  modes.c_cc[VINTR] = interrupt;
  modes.c_cc[VSUSP] = suspend;
  return modes;
}

TEST(TtyControls, TheTtysOwnCharactersAndCtrlL) {
  struct Case {
    const char* name;
    termios modes;
    KeyPress key;
    ControlAction action;
  };
  const KeyPress ctrl_c{0x03, 0x2E, platform::kCtrlBit};
  const KeyPress ctrl_z{0x1A, 0x2C, platform::kCtrlBit};
  const KeyPress ctrl_t{0x14, 0x14, platform::kCtrlBit};
  const KeyPress ctrl_l{0x0C, 0x26, platform::kCtrlBit};
  // The last case matters where _POSIX_VDISABLE is 0: the key's character then equals both
  // settings, and the answer still has to be kNone.
  const Case cases[] = {
      {"Ctrl+C by default", Modes(0x03, 0x1A), ctrl_c, ControlAction::kInterrupt},
      {"Ctrl+Z by default", Modes(0x03, 0x1A), ctrl_z, ControlAction::kSuspend},
      {"Ctrl+L", Modes(0x03, 0x1A), ctrl_l, ControlAction::kRepaint},
      {"stty intr ^T", Modes(0x14, 0x1A), ctrl_t, ControlAction::kInterrupt},
      {"Ctrl+C after stty intr ^T", Modes(0x14, 0x1A), ctrl_c, ControlAction::kNone},
      {"stty susp undef", Modes(0x03, _POSIX_VDISABLE), ctrl_z, ControlAction::kNone},
      {"stty -isig", Modes(0x03, 0x1A, 0), ctrl_c, ControlAction::kNone},
      {"Ctrl+L after stty -isig", Modes(0x03, 0x1A, 0), ctrl_l, ControlAction::kRepaint},
      {"a letter", Modes(0x03, 0x1A), {'c', 0x2E, 0}, ControlAction::kNone},
      {"Alt+letter, no character",
       Modes(0x03, 0x1A),
       {0, 0x2E, platform::kAltBit},
       ControlAction::kNone},
      {"NUL is never the disabled character",
       Modes(_POSIX_VDISABLE, _POSIX_VDISABLE),
       {0, 0x03, platform::kCtrlBit},
       ControlAction::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(TtyControls(c.modes).ActionOf(c.key), c.action) << c.name;
}

}  // namespace
}  // namespace zv::terminal
