#pragma once
// The PC's services on the controlling terminal: the one place that puts
// the session, the video, keyboard, mouse, clock, speaker and file
// stand-ins together.
#include <memory>
#include <stdexcept>

#include "platform/pc.h"

namespace zv::terminal {

// No usable terminal (none, or smaller than 80 x 21): what() is the one-line
// message for standard error.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
