/*
 * Compares the old and new button bits one button at a time; wheel events leave before that and
 * give no report at all, not even a move.
 */
#include "windows/mouse_records.h"

#include <windows.h>

namespace zv::windows {
namespace {

static_assert(kLeftButton == FROM_LEFT_1ST_BUTTON_PRESSED &&
              kRightButton == RIGHTMOST_BUTTON_PRESSED);
static_assert(kMiddleButton == FROM_LEFT_2ND_BUTTON_PRESSED);
static_assert(kMouseWheeled == MOUSE_WHEELED && kMouseHorizontalWheeled == MOUSE_HWHEELED);

// The driver's buttons 0 left, 1 right, 2 middle.
constexpr uint32_t kDriverButtons[] = {kLeftButton, kRightButton, kMiddleButton};

}  // namespace

std::vector<terminal::MouseReport> MouseReportsOf(uint32_t held, const ConsoleMouseEvent& event) {
  using Kind = terminal::MouseReport::Kind;
  std::vector<terminal::MouseReport> reports;
  if (event.flags & (kMouseWheeled | kMouseHorizontalWheeled)) return reports;
  // Reports count cells from 1: the top left cell 0, 0 becomes 1, 1.
  const int column = event.column + 1, row = event.row + 1;
  for (int button = 0; button < 3; ++button) {
    const uint32_t bit = kDriverButtons[button];
    // With held 0001h and buttons now 0002h, button 0 gives a release, then button 1 a press, both
    // at the event's cell.
    if ((held & bit) == (event.buttons & bit)) continue;
    reports.push_back({(event.buttons & bit) ? Kind::kPress : Kind::kRelease, button, column, row});
  }
  if (reports.empty())
    reports.push_back({Kind::kMotion, terminal::MouseReport::kNoButton, column, row});
  return reports;
}

}  // namespace zv::windows
