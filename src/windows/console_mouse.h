#pragma once
// The mouse driver on the console: mouse records feed the driver model.
#include "terminal/input/model_mouse_driver.h"
#include "windows/console_input.h"

namespace zv::windows {

class ConsoleMouse : public terminal::ModelMouseDriver {
 public:
  explicit ConsoleMouse(ConsoleInput& input) : ModelMouseDriver(input.Mouse()), input_(input) {}

  bool VectorInstalled() override { return true; }
  // New input is taken here, at the start of the key reader's pass, and not
  // by the count queries that follow it.
  platform::MouseReading Read() override;

 private:
  ConsoleInput& input_;
};

}  // namespace zv::windows
