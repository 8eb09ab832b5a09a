#pragma once
// Console mouse events as the mouse driver model takes them: the buttons
// that went down or up since the last event, or a move.
#include <cstdint>
#include <vector>

#include "terminal/decoder/input_events.h"

namespace zv::windows {

// The button-state bits of a console mouse record.
inline constexpr uint32_t kLeftButton = 0x0001;
inline constexpr uint32_t kRightButton = 0x0002;
inline constexpr uint32_t kMiddleButton = 0x0004;
// Event flags: the wheels, which the driver has no use for.
inline constexpr uint32_t kMouseWheeled = 0x0004;
inline constexpr uint32_t kMouseHorizontalWheeled = 0x0008;

struct ConsoleMouseEvent {
  int column = 0;  // the cell, from 0
  int row = 0;
  uint32_t buttons = 0;
  uint32_t flags = 0;
};

// The reports for one event after `held` (the button state of the one
// before): a press or release for each button that changed, in the
// driver's order, or one move when none did.
std::vector<terminal::MouseReport> MouseReportsOf(uint32_t held, const ConsoleMouseEvent& event);

}  // namespace zv::windows
