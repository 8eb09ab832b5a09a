/*
 * Checks the layer between the mouse driver and the program: pointer visibility, cells instead of
 * pixels, button states and counts, and waiting for a release. The tests act on the fake driver in
 * pc.mouse and read the result through the global Mouse, which needs an InputRunTime built first.
 * Press and release counts are state shared with the driver, and reading one clears it, so the
 * order of the reads matters.
 */
#include "input/mouse_input.h"

#include <gtest/gtest.h>

#include <optional>

#include "input/input_run_time.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

class MouseInputTest : public ::testing::Test {
 protected:
  void SetUp() override { run_time.emplace(pc.Services()); }
  test::FakePc pc;
  std::optional<InputRunTime> run_time;
};

TEST_F(MouseInputTest, StartsInstalledHiddenWithTheDriversButtons) {
  EXPECT_TRUE(Mouse->Installed());
  EXPECT_EQ(Mouse->ButtonCount(), 2);
  EXPECT_FALSE(Mouse->Visible());
}

TEST(MouseButtonCount, FfffhMeansTwoButtons) {
  // The driver reports 0xFFFF here instead of a plain count, and that must come out as 2 rather
  // than as 65535.
  test::FakeMouse driver(true, 0xFFFF);
  MouseInput mouse(driver);
  EXPECT_EQ(mouse.ButtonCount(), 2);
}

TEST_F(MouseInputTest, VisibleIsOneFlagNotACounter) {
  Mouse->Show();
  Mouse->Show();
  // The second Show doesn't reach the driver, so a single Hide is enough to remove the pointer. A
  // second Hide is dropped in the same way.
  EXPECT_EQ(pc.mouse.ShowCalls(), 1);
  Mouse->Hide();
  EXPECT_FALSE(Mouse->Visible());
  EXPECT_FALSE(pc.mouse.PointerShown());
  Mouse->Hide();
  EXPECT_EQ(pc.mouse.HideCalls(), 1);
}

TEST_F(MouseInputTest, PixelsBecomeCellsAndBack) {
  // Cells are 8 pixels wide and high and count from 1: 639 / 8 + 1 = 80 and 199 / 8 + 1 = 25.
  pc.mouse.SetPosition(639, 199);
  uint8_t col = 0, row = 0;
  Mouse->Position(col, row);
  EXPECT_EQ(col, 80);
  EXPECT_EQ(row, 25);

  Mouse->MoveTo(40, 13);
  // MoveTo aims at the last pixel of the cell: 40 * 8 - 1 = 319 and 13 * 8 - 1 = 103. Both convert
  // back to the same cell.
  EXPECT_EQ(pc.mouse.X(), 319);
  EXPECT_EQ(pc.mouse.Y(), 103);
  Mouse->Position(col, row);
  EXPECT_EQ(col, 40);
  EXPECT_EQ(row, 13);
}

TEST_F(MouseInputTest, StatusReportsButtonBitsAndCell) {
  pc.mouse.MoveToCell(5, 7);
  pc.mouse.Press(1);
  pc.mouse.Press(2);
  // Each flag starts as the opposite of what is expected, so a flag that Status left unset would
  // show. The driver's button 1 is the right one and button 2 the middle one.
  bool left = true, middle = false, right = false;
  uint8_t col = 0, row = 0;
  Mouse->Status(left, middle, right, col, row);
  EXPECT_FALSE(left);
  EXPECT_TRUE(middle);
  EXPECT_TRUE(right);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 7);
}

TEST_F(MouseInputTest, CountsGiveTheCellOfTheLastEventAndClearOnRead) {
  pc.mouse.MoveToCell(3, 4);
  pc.mouse.Click(0);
  pc.mouse.MoveToCell(9, 10);
  pc.mouse.Click(0);
  uint8_t col = 0, row = 0;
  // Both clicks are counted, but the cell is that of the later one. Presses and releases have
  // separate counts, so clearing one leaves the other.
  EXPECT_EQ(Mouse->PressCount(0, col, row), 2);
  EXPECT_EQ(col, 9);
  EXPECT_EQ(row, 10);
  EXPECT_EQ(Mouse->PressCount(0, col, row), 0);
  EXPECT_EQ(Mouse->ReleaseCount(0, col, row), 2);
  EXPECT_EQ(Mouse->ReleaseCount(0, col, row), 0);
  EXPECT_EQ(Mouse->MapButton(0), 0);
  EXPECT_EQ(Mouse->MapButton(1), 1);
}

TEST_F(MouseInputTest, InZoneOnlyWhileVisibleAndForAProperRectangle) {
  pc.mouse.MoveToCell(10, 5);
  EXPECT_FALSE(Mouse->InZone(1, 1, 80, 25));
  Mouse->Show();
  EXPECT_TRUE(Mouse->InZone(10, 5, 10, 5));
  EXPECT_TRUE(Mouse->InZone(1, 1, 80, 25));
  EXPECT_FALSE(Mouse->InZone(11, 5, 20, 5));
  EXPECT_FALSE(Mouse->InZone(1, 6, 80, 25));
  // The pointer's column 10 lies between 1 and 20, but the left edge is greater than the right
  // one, and the edges are not swapped.
  EXPECT_FALSE(Mouse->InZone(20, 1, 1, 25));
}

TEST_F(MouseInputTest, WaitReleaseReturnsAtOnceWhenNoButtonIsDown) {
  pc.mouse.Click(0);
  Mouse->WaitRelease();
  EXPECT_EQ(pc.clock.Waits(), 0);
  uint8_t col = 0, row = 0;
  // The finished click left a release behind, and WaitRelease discards it even when it has nothing
  // to wait for.
  EXPECT_EQ(Mouse->ReleaseCount(0, col, row), 0);
}

TEST_F(MouseInputTest, WaitReleaseWaitsForTheButtonsAndConsumesTheirReleases) {
  pc.mouse.Press(0);
  pc.mouse.Press(1);
  pc.clock.At(100, [this] { pc.mouse.Release(0); });
  pc.clock.At(200, [this] { pc.mouse.Release(1); });
  Mouse->WaitRelease();
  // Letting go of one button at 100 is not enough; the call returns when the last one comes up.
  EXPECT_EQ(pc.clock.Milliseconds(), 200u);
  uint8_t col = 0, row = 0;
  EXPECT_EQ(Mouse->ReleaseCount(0, col, row), 0);
  EXPECT_EQ(Mouse->ReleaseCount(1, col, row), 0);
  // Presses are not the wait's business.
  EXPECT_EQ(Mouse->PressCount(0, col, row), 1);
}

TEST(MouseWithoutDriver, EverythingIsSkipped) {
  test::FakePc pc(25, false);
  const InputRunTime run_time(pc.Services());
  EXPECT_FALSE(Mouse->Installed());
  EXPECT_EQ(Mouse->ButtonCount(), 0);
  Mouse->Show();
  EXPECT_FALSE(Mouse->Visible());
  EXPECT_EQ(pc.mouse.ShowCalls(), 0);
  pc.mouse.Press(0);
  pc.mouse.MoveToCell(30, 20);
  bool left = true, middle = true, right = true;
  uint8_t col = 0, row = 0;
  Mouse->Status(left, middle, right, col, row);
  EXPECT_FALSE(left || middle || right);
  // Without a driver the cell reads as (1, 1), not as the (30, 20) where the fake pointer stands,
  // and the three flags are cleared instead of being left as they were.
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(Mouse->InZone(1, 1, 80, 25));
  Mouse->MoveTo(40, 13);
  // Still the pixel column set by MoveToCell, so MoveTo didn't touch the driver.
  EXPECT_EQ(pc.mouse.X(), (30 - 1) * 8);
  // Button 0 is down and nothing on the clock will release it, so the call must return without
  // waiting.
  Mouse->WaitRelease();
}

}  // namespace
}  // namespace zv
