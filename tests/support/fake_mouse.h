#pragma once
// The fake PC's mouse driver: pointer position in pixels, buttons held, and
// the per-button press and release counts a real driver keeps.
#include <array>
#include <vector>

#include "platform/mouse_driver.h"

namespace zv::test {

class FakeMouse : public platform::MouseDriver {
 public:
  explicit FakeMouse(bool installed = true, uint16_t buttons = 2)
      : installed_(installed), buttons_(buttons) {}

  bool VectorInstalled() override { return installed_; }
  platform::MouseResetAnswer Reset() override;
  void ShowPointer() override;
  void HidePointer() override;
  platform::MouseReading Read() override { return {held_, x_, y_}; }
  void SetPosition(uint16_t x, uint16_t y) override;
  platform::ButtonCount Presses(uint16_t button) override;
  platform::ButtonCount Releases(uint16_t button) override;

  // Test controls, in cells (from 1) or pixels.
  void MoveToCell(int column, int row);
  void Press(int button);
  void Release(int button);
  void Click(int button) {
    Press(button);
    Release(button);
  }
  bool PointerShown() const { return shown_; }
  int ShowCalls() const { return show_calls_; }
  int HideCalls() const { return hide_calls_; }
  uint16_t X() const { return x_; }
  uint16_t Y() const { return y_; }

 private:
  bool installed_;
  uint16_t buttons_;
  uint16_t held_ = 0;
  uint16_t x_ = 0, y_ = 0;
  bool shown_ = false;
  int show_calls_ = 0, hide_calls_ = 0;
  std::array<platform::ButtonCount, 3> presses_{}, releases_{};
};

}  // namespace zv::test
