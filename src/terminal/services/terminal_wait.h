#pragma once
// Waiting for input without using the processor: the screen is presented,
// then poll(2) sleeps on the terminal and the signal pipe, waking in time
// for the decoder's ESC quiet time; what came is taken in before the wait
// returns.
#include "platform/input_wait.h"
#include "terminal/input/tty_input.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

class TerminalWait : public platform::InputWait {
 public:
  TerminalWait(TerminalSession& session, TtyInput& input) : session_(session), input_(input) {}
  void WaitForInput() override { WaitAtMost(-1); }
  // As WaitForInput, but back after `most_ms` milliseconds at the latest
  // (-1: no limit).
  void WaitAtMost(int most_ms);

 private:
  TerminalSession& session_;
  TtyInput& input_;
  bool hang_up_raised_ = false;
};

}  // namespace zv::terminal
