#pragma once
// The mouse driver on the console: mouse records feed the driver model. The
// console draws its own pointer, so show and hide draw nothing.
#include "platform/mouse_driver.h"
#include "windows/console_input.h"

namespace zv::windows {

class ConsoleMouse : public platform::MouseDriver {
 public:
  static constexpr uint16_t kButtons = 3;

  explicit ConsoleMouse(ConsoleInput& input) : input_(input) {}

  bool VectorInstalled() override { return true; }
  platform::MouseResetAnswer Reset() override;
  void ShowPointer() override {}
  void HidePointer() override {}
  // New input is taken here, at the start of the key reader's pass, and not
  // by the count queries that follow it.
  platform::MouseReading Read() override;
  // Takes in nothing: the screen writer asks it between passes.
  platform::MouseReading ReadPosition() override { return input_.Mouse().Position(); }
  void SetPosition(uint16_t x, uint16_t y) override { input_.Mouse().SetPosition(x, y); }
  platform::ButtonCount Presses(uint16_t button) override { return input_.Mouse().Presses(button); }
  platform::ButtonCount Releases(uint16_t button) override {
    return input_.Mouse().Releases(button);
  }

 private:
  ConsoleInput& input_;
};

}  // namespace zv::windows
