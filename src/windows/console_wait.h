#pragma once
// Waiting for input without using the processor: the screen is presented,
// then the wait sleeps on the console's input and the ended event; what
// came is taken in before it returns.
#include "platform/input_wait.h"
#include "windows/console_input.h"
#include "windows/console_presenter.h"
#include "windows/console_session.h"

namespace zv::windows {

class ConsoleWait : public platform::InputWait {
 public:
  ConsoleWait(ConsoleSession& session, ConsolePresenter& presenter, ConsoleInput& input)
      : session_(session), presenter_(presenter), input_(input) {}
  void WaitForInput() override { WaitAtMost(INFINITE); }
  void WaitAtMost(DWORD most_ms);

 private:
  ConsoleSession& session_;
  ConsolePresenter& presenter_;
  ConsoleInput& input_;
};

}  // namespace zv::windows
