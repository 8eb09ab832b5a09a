// The mouse half of a GetKey polling pass: button events, bursts of
// releases within the double-click interval, and cursor steering.
#include "input/key_input.h"

namespace zv {

namespace {

constexpr uint16_t kFreshClickPauseMs = 20;

// Method 1 turns button codes into Enter and Escape.
KeyCode SteeringButtonCode(KeyCode code) {
  switch (code) {
    case kRightClick:
    case kRightMiddleRelease:
    case kRightDoubleClick:
      return kEscape;
    default:
      return kEnter;
  }
}

}  // namespace

void KeyInput::NoteCell(uint8_t col, uint8_t row) {
  cell_read_ = true;
  poll_col_ = col;
  poll_row_ = row;
}

bool KeyInput::PollMouse(int32_t interval, KeyCode& code) {
  const auto now = static_cast<int32_t>(ticks_.Ticks());
  code = 0;
  bool left = false, middle = false, right = false;
  uint8_t col = 0, row = 0;
  mouse_.Status(left, middle, right, col, row);
  NoteCell(col, row);
  const bool down = left || middle || right;
  if (down) {
    // Wrapping difference, compared as a signed number.
    const auto since =
        static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(last_event_time_));
    if (since <= interval) {
      code = BurstCode(col, row);
    } else {
      speaker_.Delay(kFreshClickPauseMs);
      ClearDriverCounts();
    }
    last_event_time_ = now;
    if (code == 0) code = left ? kLeftClick : (right ? kRightClick : kMiddleClick);
  }
  if (mouse_method_ != 1) return down;
  if (down) {
    code = SteeringButtonCode(code);
    return true;
  }
  return SteerFromPosition(code);
}

// Which buttons were released since the last event, and a double click when
// a single click of that button came before in the same cell.
KeyCode KeyInput::BurstCode(uint8_t col, uint8_t row) {
  static constexpr KeyCode kByReleased[8] = {0,
                                             kLeftClick,
                                             kRightClick,
                                             kLeftRightRelease,
                                             kMiddleClick,
                                             kLeftMiddleRelease,
                                             kRightMiddleRelease,
                                             kAllButtonsRelease};
  uint8_t at_col = 0, at_row = 0;
  const bool left = mouse_.ReleaseCount(0, at_col, at_row) != 0;
  const bool right = mouse_.ReleaseCount(1, at_col, at_row) != 0;
  const bool middle = mouse_buttons_ > 2 && mouse_.ReleaseCount(2, at_col, at_row) != 0;
  const KeyCode code = kByReleased[(left ? 1 : 0) + (right ? 2 : 0) + (middle ? 4 : 0)];
  if (col != last_col_ || row != last_row_) return code;
  if (left && last_key_ == kLeftClick) return kLeftDoubleClick;
  if (right && last_key_ == kRightClick) return kRightDoubleClick;
  if (middle && last_key_ == kMiddleClick) return kMiddleDoubleClick;
  return code;
}

// A fresh click starts a new burst: forget what the driver counted so far.
void KeyInput::ClearDriverCounts() {
  uint8_t col = 0, row = 0;
  for (uint16_t button = 0; button < 3; ++button) mouse_.PressCount(button, col, row);
  for (uint16_t button = 0; button < 3; ++button) mouse_.ReleaseCount(button, col, row);
}

bool KeyInput::SteerFromPosition(KeyCode& code) {
  uint8_t col = 0, row = 0;
  mouse_.Position(col, row);
  NoteCell(col, row);
  const int down = row - kCentreRow;
  const int across = col - kCentreCol;
  if (down > v_sensitivity_) {
    code = kSteerDown;
  } else if (-down > v_sensitivity_) {
    code = kSteerUp;
  } else if (across > h_sensitivity_) {
    code = kSteerRight;
  } else if (-across > h_sensitivity_) {
    code = kSteerLeft;
  } else {
    return false;
  }
  return true;
}

}  // namespace zv
