#pragma once
// The whole run time: every global the program's subsystems share, made in
// the start-up order over the given PC. Tests build it over a fake PC the
// same way; when it ends, every global is cleared.
#include "platform/pc.h"
#include "screen/screen_run_time.h"

namespace zv {

class RunTime : public ScreenRunTime {
 public:
  explicit RunTime(const platform::Pc& pc);
  ~RunTime();
};

}  // namespace zv
