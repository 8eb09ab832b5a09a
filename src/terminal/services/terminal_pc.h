#pragma once
// The PC's services on the controlling terminal: the one place that puts
// the session, the video, keyboard, mouse, clock, speaker and file
// stand-ins together.
#include <memory>

#include "platform/pc.h"
#include "terminal/session/terminal_unusable.h"

namespace zv::terminal {

class TerminalPc {
 public:
  virtual ~TerminalPc() = default;
  // Takes the terminal over; throws TerminalUnusable.
  static std::unique_ptr<TerminalPc> Open();
  virtual platform::Pc Services() = 0;
  // Gives the terminal back as it was; safe to call more than once.
  virtual void Restore() = 0;
};

}  // namespace zv::terminal
