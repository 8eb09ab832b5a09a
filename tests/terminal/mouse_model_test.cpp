/*
 * Feeds a MouseModel the reports a terminal would send and checks what a polling program sees. Add
 * and AddKeyPress queue news; each Read takes in as much as can be shown at once, so a press and
 * its release arriving together need two Reads. Presses and Releases tell what has been taken in
 * since they were last asked, while Position looks without moving the queue on. WorthALook depends
 * on both unseen news and a recent Read.
 */
#include "terminal/input/mouse_model.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

using Kind = MouseReport::Kind;
// Button numbers, not masks: in a reading's buttons, button n is bit n, so left is 1, right 2 and
// middle 4.
constexpr int kLeft = 0, kRight = 1, kMiddle = 2;

MouseReport Press(int button, int column, int row) {
  return {Kind::kPress, button, column, row};
}
MouseReport Release(int button, int column, int row) {
  return {Kind::kRelease, button, column, row};
}

class MouseModelTest : public ::testing::Test {
 protected:
  MouseModel mouse{80, 25};
};

TEST_F(MouseModelTest, CellsBecomePixelsEightToACellAndStayOnTheScreen) {
  mouse.Add({Kind::kMotion, kLeft, 10, 5});
  // Report cells count from 1 and pixels from 0: column 10 gives (10 - 1) * 8 = 72, row 5 gives
  // 32.
  EXPECT_EQ(mouse.Read().x, 72);
  EXPECT_EQ(mouse.Read().y, 32);
  mouse.Add({Kind::kMotion, MouseReport::kNoButton, 200, 60});
  const auto far = mouse.Read();
  EXPECT_EQ(far.x, 79 * 8);
  EXPECT_EQ(far.y, 24 * 8);
  mouse.SetPosition(319, 103);  // cell 40, 13
  // Pixels are rounded down to their cell: 319 / 8 is 39, so x reads back as 312, and 103 becomes
  // 96.
  EXPECT_EQ(mouse.Read().x, 39 * 8);
  EXPECT_EQ(mouse.Read().y, 12 * 8);
}

TEST_F(MouseModelTest, CountsAndTheirPositionsClearWhenRead) {
  mouse.Add(Press(kRight, 3, 4));
  mouse.Read();
  mouse.Add(Release(kRight, 5, 6));
  mouse.Read();
  mouse.Add(Press(kRight, 7, 8));
  mouse.Read();
  const auto presses = mouse.Presses(kRight);
  // The position is that of the latest press, at cell 7, 8, and not of the first.
  EXPECT_EQ(presses.count, 2);
  EXPECT_EQ(presses.x, 6 * 8);
  EXPECT_EQ(presses.y, 7 * 8);
  EXPECT_EQ(mouse.Presses(kRight).count, 0);
  const auto releases = mouse.Releases(kRight);
  EXPECT_EQ(releases.count, 1);
  EXPECT_EQ(releases.x, 4 * 8);
  EXPECT_EQ(mouse.Releases(kRight).count, 0);
  EXPECT_EQ(mouse.Presses(kLeft).count, 0);
  EXPECT_EQ(mouse.Presses(7).count, 0);  // no such button
}

TEST_F(MouseModelTest, AClickInOneReadIsSeenDownOnceBeforeItsRelease) {
  mouse.Add(Press(kLeft, 10, 5));
  mouse.Add(Release(kLeft, 10, 5));
  EXPECT_EQ(mouse.Read().buttons, 1);
  // The key reader clears the counts after a fresh click...
  EXPECT_EQ(mouse.Releases(kLeft).count, 0);
  // ...and the release counts from the next look on, for a double click.
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Releases(kLeft).count, 1);
}

// The screen writer asks where the pointer is between the key reader's
// passes: that shows the press to no one, so its release still waits.
TEST_F(MouseModelTest, AskingThePositionIsNoLookAtTheButtons) {
  mouse.Add(Press(kLeft, 10, 5));
  mouse.Add(Release(kLeft, 10, 5));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mouse.Position(), (platform::MouseReading{1, 72, 32}));
  EXPECT_EQ(mouse.Read().buttons, 1);
  EXPECT_EQ(mouse.Position().buttons, 1) << "the release waits for the next Read";
  EXPECT_EQ(mouse.Read().buttons, 0);
}

TEST_F(MouseModelTest, ADoubleClickInOneReadShowsTwoPresses) {
  for (int i = 0; i < 2; ++i) {
    mouse.Add(Press(kLeft, 4, 4));
    mouse.Add(Release(kLeft, 4, 4));
  }
  // The second Read takes in the first release together with the second press, so no reading with
  // the button up comes between. Only the release count tells the two clicks apart.
  EXPECT_EQ(mouse.Read().buttons, 1);
  EXPECT_EQ(mouse.Read().buttons, 1);
  EXPECT_EQ(mouse.Releases(kLeft).count, 1);
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_FALSE(mouse.WorthALook());
}

TEST_F(MouseModelTest, AReleaseNamingNoButtonReleasesAllHeld) {
  mouse.Add(Press(kLeft, 1, 1));
  mouse.Add(Press(kMiddle, 1, 1));
  // Left is bit 0 and middle bit 2: 1 + 4 = 5.
  EXPECT_EQ(mouse.Read().buttons, 0b101);
  mouse.Add(Release(MouseReport::kNoButton, 2, 2));
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Releases(kLeft).count, 1);
  EXPECT_EQ(mouse.Releases(kMiddle).count, 1);
  // A release without a name counts just for the buttons that were down.
  EXPECT_EQ(mouse.Releases(kRight).count, 0);
}

TEST_F(MouseModelTest, ALostReleaseEndsAtAKeyPressOrABareMotion) {
  mouse.Add(Press(kLeft, 1, 1));
  EXPECT_EQ(mouse.Read().buttons, 1);
  // The button comes up here without a report, so the release count must stay at zero.
  mouse.AddKeyPress();
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Releases(kLeft).count, 0);  // no release was seen

  mouse.Add(Press(kRight, 1, 1));
  EXPECT_EQ(mouse.Read().buttons, 2);
  mouse.Add({Kind::kMotion, kRight, 3, 1});  // a drag keeps it down
  EXPECT_EQ(mouse.Read().buttons, 2);
  // Motion that names no button means none is held, which ends the press just as a key does.
  mouse.Add({Kind::kMotion, MouseReport::kNoButton, 4, 1});
  EXPECT_EQ(mouse.Read().buttons, 0);
}

TEST_F(MouseModelTest, AButtonDownWithAKeyBehindIsSeenFirst) {
  mouse.Add(Press(kLeft, 1, 1));
  mouse.AddKeyPress();
  EXPECT_EQ(mouse.Read().buttons, 1);
  // The key's effect waits in the queue behind the press, as a release would; otherwise the press
  // would never show.
  EXPECT_EQ(mouse.Read().buttons, 0);
}

TEST_F(MouseModelTest, NewsIsWorthALookOnlyToAProgramThatLooks) {
  mouse.Add(Press(kLeft, 1, 1));
  EXPECT_FALSE(mouse.WorthALook()) << "no Read yet: the program may sleep";
  mouse.Read();
  mouse.Add(Release(kLeft, 1, 1));
  mouse.Add(Press(kLeft, 1, 1));
  // True needs something unseen and a Read since the last question. Asking uses up that Read, so
  // the next answer is false although the news is still waiting.
  EXPECT_TRUE(mouse.WorthALook());
  EXPECT_FALSE(mouse.WorthALook()) << "no Read since the last question";
  mouse.Read();
  EXPECT_FALSE(mouse.WorthALook()) << "all was seen";
}

TEST_F(MouseModelTest, AProgramThatNeverLooksHasTheOldReportsApplied) {
  for (int i = 0; i < 10000; ++i) {
    mouse.Add(Press(kLeft, 1, 1));
    mouse.Add(Release(kLeft, 1, 1));
  }
  // Nothing calls Read here, yet the presses are counted. Fewer than 64 of the 10000 may still be
  // missing from the count.
  EXPECT_GT(mouse.Presses(kLeft).count, 10000 - 64);
  mouse.ClearCounts();
  EXPECT_EQ(mouse.Releases(kLeft).count, 0);
}

}  // namespace
}  // namespace zv::terminal
