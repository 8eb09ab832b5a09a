#pragma once
// The mouse driver wrapped for a text screen: presence, a one-flag pointer
// visibility, cells instead of pixels, buttons and per-button counts.
#include <cstdint>

#include "platform/input_wait.h"
#include "platform/mouse_driver.h"

namespace zv {

class MouseInput {
 public:
  // With `wait`, WaitRelease sleeps between its polls until the driver may
  // have news instead of spinning.
  explicit MouseInput(platform::MouseDriver& driver, platform::InputWait* wait = nullptr);

  void DetectDriver();
  void Reset();
  bool Installed() const { return installed_; }
  uint8_t ButtonCount() const { return buttons_; }
  bool Visible() const { return visible_; }

  void Show();
  void Hide();
  void MoveTo(uint8_t col, uint8_t row);
  uint16_t MapButton(uint16_t button) const;
  uint8_t PressCount(uint16_t button, uint8_t& col, uint8_t& row);
  uint8_t ReleaseCount(uint16_t button, uint8_t& col, uint8_t& row);
  void Position(uint8_t& col, uint8_t& row);
  void Status(bool& left, bool& middle, bool& right, uint8_t& col, uint8_t& row);
  bool InZone(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
  void WaitRelease();

 private:
  platform::MouseDriver& driver_;
  platform::InputWait* wait_;
  bool installed_ = false;
  uint8_t buttons_ = 0;
  bool right_handed_ = true;
  uint16_t driver_interrupt_ = 0;
  bool visible_ = false;
  bool show_locked_ = false;
};

extern MouseInput* Mouse;

}  // namespace zv
