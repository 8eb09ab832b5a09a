#pragma once
// The control keys a terminal user reaches for, read from the tty's own
// settings as the user had them: its interrupt character (Ctrl+C unless
// changed with stty) ends the program as SIGINT does, its suspend character
// (Ctrl+Z) stops it as SIGTSTP does, and Ctrl+L has the whole screen drawn
// again. Raw mode hands them to the program as keys; none reaches the form.
// With the user's signals from the keyboard off (stty -isig) only Ctrl+L
// acts.
#include <termios.h>

#include <cstdint>

#include "terminal/decoder/input_events.h"

namespace zv::terminal {

enum class ControlAction { kNone, kInterrupt, kSuspend, kRepaint };

class TtyControls {
 public:
  explicit TtyControls(const termios& user_modes);

  // What a key asks the terminal session to do; kNone for every other key.
  ControlAction ActionOf(const KeyPress& key) const;

 private:
  uint8_t interrupt_;  // 0: none (the character is disabled)
  uint8_t suspend_;
};

}  // namespace zv::terminal
