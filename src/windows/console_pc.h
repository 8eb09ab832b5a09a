#pragma once
// The PC's services on the process's console: the one place that puts the
// session, the video, keyboard, mouse, clock, speaker and file stand-ins
// together.
#include <memory>

#include "platform/pc.h"
#include "windows/console_unusable.h"

namespace zv::windows {

class ConsolePc {
 public:
  virtual ~ConsolePc() = default;
  // Takes the console over; throws ConsoleUnusable.
  static std::unique_ptr<ConsolePc> Open();
  virtual platform::Pc Services() = 0;
};

}  // namespace zv::windows
