#pragma once
// The controlling terminal while the editor runs: raw mode, the alternate
// screen, signal handling and the restore that every way out performs.
// One session per process; the keyboard, mouse, speaker and wait stand-ins
// of services/ all work through it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "terminal/session/terminal_traits.h"

namespace zv::terminal {

class TerminalSession {
 public:
  virtual ~TerminalSession() = default;

  virtual const TerminalTraits& Traits() const = 0;
  virtual int InputFd() const = 0;   // the tty, for reading
  virtual int SignalFd() const = 0;  // readable after a signal arrived
  // Acts on the signals that arrived (resize, stop and continue, the ones
  // that end the program) and drains SignalFd.
  virtual void HandleSignals() = 0;
  // The same, without waiting, when a signal is there: for a program that is
  // busy with typed-ahead keys and would otherwise not wait for a while.
  void HandleWaitingSignals();
  // Sends what changed in the cell buffer; called before every wait.
  virtual void Present() = 0;
  // A mode switched on now and off on every way out (mouse reporting).
  virtual void AddMode(std::string_view enable, std::string_view disable) = 0;
  // Sends bytes to the terminal as they are (the bell, console codes).
  virtual void Send(std::string_view bytes) = 0;
  // Puts the terminal back as it was; safe to call more than once.
  virtual void Restore() = 0;
};

}  // namespace zv::terminal
