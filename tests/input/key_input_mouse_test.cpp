// GetKey's mouse codes on the virtual clock: clicks, double clicks, bursts,
// held buttons and cursor steering.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "input/input_run_time.h"
#include "input/key_input.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

// Milliseconds in one clock tick. A time falls in tick ms / 55, rounded down, so a click at 1000
// belongs to tick 18.
constexpr uint64_t kTick = 55;
constexpr uint64_t kHeldMs = 40;  // how long a click keeps the button down

class KeyInputMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { run_time.emplace(pc.Services()); }

  // A click of `button` at `ms`, in cell (col, row).
  void ClickAt(uint64_t ms, int button, int col = 10, int row = 5) {
    // Nothing is pressed yet: both callbacks are queued on the virtual clock and run once it
    // reaches their time. The button and the cell are captured by value because ClickAt has
    // returned by then.
    pc.clock.At(ms, [this, button, col, row] {
      pc.mouse.MoveToCell(col, row);
      pc.mouse.Press(button);
    });
    pc.clock.At(ms + kHeldMs, [this, button] { pc.mouse.Release(button); });
  }

  // Each code as the form would take it: it works on one event while the
  // operator lets go of the button.
  std::vector<KeyCode> Take(int count) {
    std::vector<KeyCode> codes;
    for (int i = 0; i < count; ++i) {
      Keys->GetKey();
      codes.push_back(Keys->LastKey());
      // Lets the queued release happen. Without this step the next GetKey would find the button
      // still down and repeat its code instead of meeting the next click.
      pc.clock.Advance(kHeldMs);
    }
    return codes;
  }

  test::FakePc pc;
  // Declared after pc, so it is destroyed before the services it was built from.
  std::optional<InputRunTime> run_time;
};

using CodeList = std::vector<KeyCode>;

TEST_F(KeyInputMouseTest, RepeatedClicksInOneCellAlternateSingleAndDouble) {
  ClickAt(1000, 0);
  ClickAt(1000 + 2 * kTick, 0);
  ClickAt(1000 + 4 * kTick, 0);
  ClickAt(1000 + 5 * kTick, 0);
  // The clicks fall in ticks 18, 20, 22 and 23. The third comes soon enough after the second, yet
  // it counts as a single click: a double click closes its pair, and the next click starts a new
  // one.
  EXPECT_EQ(Take(4), (CodeList{513, 523, 513, 523}));
  EXPECT_EQ(Keys->LastCol(), 10);
  EXPECT_EQ(Keys->LastRow(), 5);
}

TEST(KeyInputInterval, FiveTicksFromTheFirstEvent) {
  struct Case {
    // The limit is counted in ticks, not in milliseconds. 24 * 55 - 1 = 1319 lies in tick 23, five
    // after the first press, and still makes a double click; 1320 lies in tick 24, six after it,
    // and does not.
    uint64_t second_ms;
    KeyCode expected;
  };
  // The first press falls in tick 18.
  for (const Case c : {Case{21 * kTick, 523}, Case{24 * kTick - 1, 523}, Case{24 * kTick, 513},
                       Case{30 * kTick, 513}}) {
    SCOPED_TRACE(c.second_ms);
    test::FakePc pc;
    const InputRunTime run_time(pc.Services());
    pc.clock.At(1000, [&pc] { pc.mouse.Press(0); });
    pc.clock.At(1000 + kHeldMs, [&pc] { pc.mouse.Release(0); });
    pc.clock.At(c.second_ms, [&pc] { pc.mouse.Press(0); });
    Keys->GetKey();
    EXPECT_EQ(Keys->LastKey(), 513);
    pc.clock.Advance(kHeldMs);
    Keys->GetKey();
    EXPECT_EQ(Keys->LastKey(), c.expected);
  }
}

TEST_F(KeyInputMouseTest, ACustomIntervalCountsItsMillisecondsInWholeTicks) {
  // 150 / 55 is 2.7, cut to 2. The second click comes exactly two ticks after the first, so the
  // limit itself still counts as a double click.
  Keys->SetCustomDoubleClick(true, 150);  // 2 ticks
  ClickAt(1000, 0);
  ClickAt(1000 + 2 * kTick, 0);
  ClickAt(1000 + 5 * kTick, 0);
  EXPECT_EQ(Take(3), (CodeList{513, 523, 513}));
}

TEST_F(KeyInputMouseTest, ClicksInTwoCellsAreTwoSingleClicks) {
  // The clicks are close enough in time to pair up, so the cell alone keeps them single. The
  // second differs from the first in its column, the third from the second in its row.
  ClickAt(1000, 0, 10, 5);
  ClickAt(1000 + 2 * kTick, 0, 11, 5);
  ClickAt(1000 + 3 * kTick, 0, 11, 6);
  EXPECT_EQ(Take(3), (CodeList{513, 513, 513}));
}

TEST_F(KeyInputMouseTest, RightButtonGivesItsOwnCodes) {
  ClickAt(1000, 1);
  ClickAt(1000 + 2 * kTick, 1);
  EXPECT_EQ(Take(2), (CodeList{514, 524}));
}

TEST_F(KeyInputMouseTest, AFreshClickPausesAndForgetsEarlierReleases) {
  pc.clock.Advance(1000);
  pc.mouse.MoveToCell(10, 5);
  // Leaves a finished press and release of button 1 in the driver's counts before button 0 goes
  // down.
  pc.mouse.Click(1);
  pc.mouse.Press(0);
  Keys->GetKey();
  EXPECT_EQ(Keys->LastKey(), 513);
  // The fresh click cost 20 ms of virtual time. The counts read below are already empty, because
  // GetKey has consumed the release of button 1 and the press of button 0.
  EXPECT_EQ(pc.clock.Milliseconds(), 1020u);
  uint8_t col = 0, row = 0;
  EXPECT_EQ(Mouse->ReleaseCount(1, col, row), 0);
  EXPECT_EQ(Mouse->PressCount(0, col, row), 0);
}

TEST_F(KeyInputMouseTest, AHeldButtonRepeatsOnEveryCall) {
  pc.clock.Advance(1000);
  pc.mouse.Press(0);
  EXPECT_EQ(Take(1), CodeList{513});
  // Each call within the interval of the one before: at once.
  for (int i = 0; i < 5; ++i) {
    const uint64_t before = pc.clock.Milliseconds();
    Keys->GetKey();
    EXPECT_EQ(Keys->LastKey(), 513);
    EXPECT_EQ(pc.clock.Milliseconds(), before);
  }
  // After a longer break, again with the pause of a fresh click.
  pc.clock.AdvanceTicks(6);
  // Six ticks exceed the interval of five, so the button that is still down is treated as a fresh
  // click and costs the 20 ms pause again.
  const uint64_t before = pc.clock.Milliseconds();
  Keys->GetKey();
  EXPECT_EQ(Keys->LastKey(), 513);
  EXPECT_EQ(pc.clock.Milliseconds(), before + 20);
  // The pauses moved the clock but are not counted as waits: with a button down GetKey had no need
  // to wait for an event.
  EXPECT_EQ(pc.clock.Waits(), 0);
}

TEST_F(KeyInputMouseTest, AButtonDownComesBeforeAWaitingKey) {
  pc.clock.Advance(1000);
  pc.mouse.MoveToCell(12, 3);
  pc.mouse.Press(0);
  pc.keyboard.Type('x');
  Keys->GetKey();
  EXPECT_EQ(Keys->LastKey(), 513);
  // The click was served first and 'x' stayed in the keyboard buffer. The next call takes it, and
  // the cell then is the pointer's place at that call, not that of the click.
  EXPECT_EQ(pc.keyboard.Waiting(), 1u);
  pc.mouse.Release(0);
  pc.mouse.MoveToCell(13, 4);
  Keys->GetKey();
  EXPECT_EQ(Keys->LastKey(), 'x');
  EXPECT_EQ(Keys->LastCol(), 13);
  EXPECT_EQ(Keys->LastRow(), 4);
}

TEST_F(KeyInputMouseTest, ReleasesOfSeveralButtonsInABurst) {
  // Both presses share one callback, so GetKey can't catch a moment with one button down and the
  // other still up.
  pc.clock.At(1000, [this] {
    pc.mouse.MoveToCell(10, 5);
    pc.mouse.Press(0);
    pc.mouse.Press(1);
  });
  pc.clock.At(1040, [this] {
    pc.mouse.Release(0);
    pc.mouse.Release(1);
  });
  ClickAt(1100, 0, 20, 5);
  // The first code is that of the left button although both are down. Take then moves the clock
  // past 1040, so both releases have happened before the second call, which gives the code 516.
  EXPECT_EQ(Take(2), (CodeList{513, 516}));
}

TEST(KeyInputThreeButtons, MiddleButtonCodes) {
  test::FakePc pc;
  test::FakeMouse driver(true, 3);
  MouseInput mouse(driver);
  // Wired by hand instead of through InputRunTime, so that the pointer comes from the three-button
  // driver while keyboard, clock and speaker are still those of pc.
  KeyInput keys({pc.keyboard, pc.clock, pc.speaker, pc.clock, mouse});
  EXPECT_EQ(keys.MouseButtons(), 3);
  // Each click in a cell of its own, so only the first two make a double.
  auto click = [&](uint64_t ms, int col, std::vector<int> buttons) {
    // The list of buttons is copied into the callbacks, which run long after click has returned.
    pc.clock.At(ms, [&driver, col, buttons] {
      driver.MoveToCell(col, 5);
      for (int b : buttons) driver.Press(b);
    });
    pc.clock.At(ms + kHeldMs, [&driver, buttons] {
      for (int b : buttons) driver.Release(b);
    });
  };
  click(1000, 1, {2});
  click(1100, 1, {2});
  click(1200, 2, {0, 2});
  click(1300, 3, {0});
  click(1400, 4, {0, 1, 2});
  click(1500, 5, {1});
  std::vector<KeyCode> codes;
  for (int i = 0; i < 6; ++i) {
    keys.GetKey();
    codes.push_back(keys.LastKey());
    pc.clock.Advance(kHeldMs);
  }
  EXPECT_EQ(codes, (CodeList{515, 525, 515, 517, 513, 519}));
}

TEST_F(KeyInputMouseTest, CursorSteeringFromTheCentre) {
  Keys->SetMouseMethod(1);
  struct Case {
    int col, row;
    KeyCode expected;
  };
  // The centre is cell (40, 13), and two cells away from it are enough for a code. The last case
  // is off in both directions, five columns and seven rows, and gives the same code as the move
  // straight down.
  for (const Case c : {Case{40, 15, 592}, Case{40, 11, 584}, Case{42, 13, 589}, Case{38, 13, 587},
                       Case{45, 20, 592}}) {
    SCOPED_TRACE(c.expected);
    // The cases share one clock, so each move is placed relative to the time the case before it
    // has reached.
    const uint64_t at = pc.clock.Milliseconds() + 1000;
    pc.clock.At(at, [this, c] { pc.mouse.MoveToCell(c.col, c.row); });
    Keys->GetKey();
    EXPECT_EQ(Keys->LastKey(), c.expected);
    // The code comes at the very moment of the move, without the pause of a click.
    EXPECT_EQ(pc.clock.Milliseconds(), at);
    EXPECT_EQ(Keys->LastCol(), c.col);
  }
}

TEST_F(KeyInputMouseTest, CursorSteeringStaysQuietNearTheCentreAndMapsButtons) {
  Keys->SetMouseMethod(1);
  // Far enough out to give a code by itself. It gives none, because GetKey puts the pointer on the
  // centre before it starts to look.
  pc.mouse.MoveToCell(70, 2);
  // One column and one row off the centre is still too little to steer, so the call goes on
  // waiting for the key at 1000.
  pc.clock.At(500, [this] { pc.mouse.MoveToCell(41, 14); });
  pc.keyboard.TypeAt(1000, 'a');
  Keys->GetKey();  // the pointer was put on the centre first
  EXPECT_EQ(Keys->LastKey(), 'a');
  EXPECT_EQ(Keys->LastCol(), 41);

  // Both clicks lie on the centre cell, so no steering code can get in before the button codes.
  ClickAt(2000, 0, 40, 13);
  ClickAt(3000, 1, 40, 13);
  EXPECT_EQ(Take(2), (CodeList{kEnter, kEscape}));
}

}  // namespace
}  // namespace zv
