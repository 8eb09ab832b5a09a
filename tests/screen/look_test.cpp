/*
 * Checks the sound of Beep and the choice of the colour or monochrome attribute set at start-up.
 */
#include "screen/look.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace zv {
namespace {

using LookAndBeep = ScreenTest;

TEST_F(LookAndBeep, BeepIs2000HertzFor100Milliseconds) {
  const uint64_t start = pc_.clock.Milliseconds();
  Beep();
  ASSERT_EQ(pc_.speaker.Tones().size(), 1u);
  const auto& tone = pc_.speaker.Tones()[0];
  EXPECT_EQ(tone.hertz, 2000);
  EXPECT_EQ(tone.start_ms, start);
  EXPECT_EQ(tone.end_ms, start + 100);
  // Beep returns only after the tone has ended, so the clock has moved on by its full length.
  EXPECT_EQ(pc_.clock.Milliseconds(), start + 100);
}

TEST_F(LookAndBeep, LookTakesTheColourOrTheMonochromeSet) {
  EXPECT_EQ(Look->FrameAttr, 0x1F);
  EXPECT_EQ(Look->SelectedAttr, 0x71);
  // Both settings must precede Start(), which picks the set.
  pc_.video.SetCombination(0x01);
  pc_.video.SetMode(7);
  Start();
  EXPECT_EQ(pc_.video.LastSegment(), 0xB000);
  EXPECT_EQ(Look->FrameAttr, 0x07);
  EXPECT_EQ(Look->SelectedAttr, 0x70);
  EXPECT_EQ(Look->SelectKey, 13);
}

}  // namespace
}  // namespace zv
