// Console mouse records as the mouse driver model takes them.
#include "windows/mouse_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv::windows {
namespace {

using Kind = terminal::MouseReport::Kind;
using terminal::MouseReport;
constexpr int kNone = MouseReport::kNoButton;

// held is the button state before the event and the event carries the state after it; presses and
// releases are the difference between the two.
struct Case {
  const char* name;
  uint32_t held;
  ConsoleMouseEvent event;
  std::vector<MouseReport> reports;
};

// The console counts cells from 0 and the reports from 1, so cell 9,4 becomes 10,5. Buttons are 0
// left, 1 right and 2 middle. When one event changes two buttons, the release is expected before
// the press. Wheel events give no report, even with a button held.
TEST(MouseRecords, ButtonChangesArePressesAndReleasesInCellsFromOne) {
  const Case cases[] = {
      {"left press", 0, {9, 4, kLeftButton, 0}, {{Kind::kPress, 0, 10, 5}}},
      {"left release", kLeftButton, {9, 4, 0, 0}, {{Kind::kRelease, 0, 10, 5}}},
      {"right press", 0, {0, 0, kRightButton, 0}, {{Kind::kPress, 1, 1, 1}}},
      {"middle press", 0, {79, 24, kMiddleButton, 0}, {{Kind::kPress, 2, 80, 25}}},
      {"drag", kLeftButton, {3, 3, kLeftButton, 1}, {{Kind::kMotion, kNone, 4, 4}}},
      {"move", 0, {3, 3, 0, 1}, {{Kind::kMotion, kNone, 4, 4}}},
      {"left up as right goes down",
       kLeftButton,
       {5, 6, kRightButton, 0},
       {{Kind::kRelease, 0, 6, 7}, {Kind::kPress, 1, 6, 7}}},
      {"wheel", 0, {5, 6, 0x00780000, kMouseWheeled}, {}},
      {"sideways wheel", kLeftButton, {5, 6, kLeftButton, kMouseHorizontalWheeled}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MouseReportsOf(c.held, c.event), c.reports) << c.name;
  }
}

}  // namespace
}  // namespace zv::windows
