// GetKey's keyboard path, the queue, the hooks and the waiting.
#include "input/key_input.h"

#include <gtest/gtest.h>

#include <optional>

#include "input/input_run_time.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

using platform::kAltBit;
using platform::kCtrlBit;
using platform::kLeftShiftBit;
using platform::kRightShiftBit;

// Goes through the global Keys, so an InputRunTime must exist when this is called.
KeyCode NextKey() {
  Keys->GetKey();
  return Keys->LastKey();
}

class KeyInputTest : public ::testing::Test {
 protected:
  void SetUp() override { run_time.emplace(pc.Services()); }
  test::FakePc pc;
  std::optional<InputRunTime> run_time;
};

TEST_F(KeyInputTest, StartsWithPointerClicksAndTheKeyboardKind) {
  EXPECT_EQ(Keys->MouseMethod(), 2);
  EXPECT_EQ(Keys->MouseButtons(), 2);
  EXPECT_TRUE(Keys->EnhancedKeyboard());
  EXPECT_EQ(Keys->LastKey(), 0);
  EXPECT_EQ(Keys->LastCol(), 0);
  EXPECT_EQ(Keys->LastRow(), 0);
  EXPECT_FALSE(Keys->KeyWaiting());

  // 3 is not accepted as a method and turns the mouse codes off: the method reads back as 0, not
  // as the former 2.
  Keys->SetMouseMethod(3);
  EXPECT_EQ(Keys->MouseMethod(), 0);
  Keys->SetMouseMethod(1);
  EXPECT_EQ(Keys->MouseMethod(), 1);
}

// One BIOS answer and the code it must become. The shift state and the keyboard's enhanced byte
// are part of the input, because the same character and scan code can give different codes under
// them.
struct KeyCase {
  const char* name;
  uint8_t character;
  uint8_t scan;
  uint8_t shift;
  uint8_t enhanced_byte;
  KeyCode expected;
};

class KeyboardCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardCodes, BiosAnswerBecomesKeyCode) {
  const KeyCase& c = GetParam();
  test::FakePc pc;
  // Set before the run time is built, so that start-up already finds the right kind of keyboard.
  pc.keyboard.SetEnhancedByte(c.enhanced_byte);
  const InputRunTime run_time(pc.Services());
  pc.keyboard.SetShiftState(c.shift);
  pc.keyboard.Type(c.character, c.scan);
  EXPECT_EQ(NextKey(), c.expected);
  // The whole key was used up in one call: no scan half is left for ReadChar and no key is left in
  // the buffer.
  EXPECT_EQ(PendingScan, 0);
  EXPECT_EQ(pc.keyboard.Waiting(), 0u);
}

constexpr uint8_t kShift = kLeftShiftBit;
constexpr uint8_t kEnh = platform::kEnhancedKeyboardFlag;

// The pairs of similar rows matter most. 0xE0 with a scan code is a grey key, but with scan code 0
// it is a character. Shift with scan code 0x4B gives a shifted code on an enhanced keyboard and
// plain kLeft on the other kind. With Alt and Shift both down, Alt decides. Alt+Home gives one
// code whether it arrives as scan code 0x97 or as 0x47 with Alt down.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardCodes,
    ::testing::Values(
        KeyCase{"Tab", 9, 0x0F, 0, kEnh, kTab},
        KeyCase{"ShiftTab", 0, 0x0F, kShift, kEnh, kShiftTab},
        KeyCase{"Enter", 13, 0x1C, 0, kEnh, kEnter}, KeyCase{"Escape", 27, 0x01, 0, kEnh, kEscape},
        KeyCase{"Backspace", 8, 0x0E, 0, kEnh, kBackspace}, KeyCase{"F10", 0, 0x44, 0, kEnh, kF10},
        KeyCase{"F12", 0, 0x86, 0, kEnh, kF12}, KeyCase{"AltP", 0, 0x19, kAltBit, kEnh, kAltP},
        KeyCase{"AltS", 0, 0x1F, kAltBit, kEnh, kAltS},
        KeyCase{"CtrlA", 1, 0x1E, kCtrlBit, kEnh, 1},
        KeyCase{"GreyLeft", 0xE0, 0x4B, 0, kEnh, kLeft},
        KeyCase{"ShiftGreyLeft", 0xE0, 0x4B, kShift, kEnh, ShiftKey(kLeft)},
        KeyCase{"RightShiftGreyDel", 0xE0, 0x53, kRightShiftBit, kEnh, ShiftKey(kDel)},
        KeyCase{"ShiftLeftPlainKeyboard", 0, 0x4B, kShift, 0, kLeft},
        KeyCase{"AltGreyHomeOwnScan", 0, 0x97, kAltBit, kEnh, AltKey(kHome)},
        KeyCase{"AltHomeOffset", 0, 0x47, kAltBit, kEnh, AltKey(kHome)},
        KeyCase{"AltBeatsShift", 0, 0x47, kAltBit | kShift, kEnh, AltKey(kHome)},
        KeyCase{"CtrlHomeOffset", 0, 0x47, kCtrlBit, kEnh, CtrlKey(kHome)},
        KeyCase{"CtrlLeftOwnScan", 0xE0, 0x73, kCtrlBit, kEnh, kCtrlLeft},
        KeyCase{"CtrlRightOwnScan", 0, 0x74, kCtrlBit, kEnh, kCtrlRight},
        KeyCase{"ShiftF1NoOffset", 0, 0x54, kShift, kEnh, kShiftF1},
        KeyCase{"EAcute", 0x82, 0, 0, kEnh, 0x82},
        KeyCase{"AlphaIsACharacter", 0xE0, 0, 0, kEnh, 0xE0}),
    [](const auto& key) { return std::string(key.param.name); });

TEST_F(KeyInputTest, CtrlBreakMakesTheNextKeyTheScanHalf) {
  // Character 0 with scan code 0 is what Ctrl+Break leaves in the buffer.
  pc.keyboard.Type(0, 0);
  pc.keyboard.Type('a', 0x1E);
  pc.keyboard.Type(0, 0);
  pc.keyboard.Type(0, 0x44);
  pc.keyboard.Type('b', 0x30);
  // The 0 announces a scan half, and the character of the following key is taken for it: 256 + 97
  // = 353 instead of 'a'.
  EXPECT_EQ(NextKey(), 256 + 'a');
  // A key without a character after Ctrl+Break gives its own code and
  // leaves nothing behind for the next call.
  EXPECT_EQ(NextKey(), kF10);
  EXPECT_EQ(NextKey(), 'b');
}

TEST_F(KeyInputTest, ReadCharHandsOutTheScanCodeOnTheNextCall) {
  pc.keyboard.Type(0, 0x44);
  pc.keyboard.Type('x', 0x2D);
  EXPECT_EQ(Keys->ReadChar(), 0);
  // A key without a character takes two calls: the first returns 0 and parks the scan code in
  // PendingScan, the second returns it and clears PendingScan. 'x' has a character, so its scan
  // code is not handed out.
  EXPECT_EQ(PendingScan, 0x44);
  EXPECT_EQ(Keys->ReadChar(), 0x44);
  EXPECT_EQ(PendingScan, 0);
  EXPECT_EQ(Keys->ReadChar(), 'x');
}

TEST_F(KeyInputTest, QueueHoldsTwentyNineCodesAndWraps) {
  // Three rounds put 87 codes through a queue that holds 29, so the positions must wrap round and
  // the capacity must not shrink on the way.
  for (int round = 0; round < 3; ++round) {
    for (KeyCode code = 1; code <= 29; ++code) EXPECT_TRUE(Keys->QueueKey(code));
    // A full queue refuses the new code and keeps the old ones, as the loop below shows by reading
    // 1 to 29 in order.
    EXPECT_FALSE(Keys->QueueKey(30));
    EXPECT_TRUE(Keys->KeyWaiting());
    KeyCode code = 0;
    for (KeyCode expected = 1; expected <= 29; ++expected) {
      ASSERT_TRUE(Keys->TakeQueued(code));
      EXPECT_EQ(code, expected);
    }
    EXPECT_FALSE(Keys->TakeQueued(code));
  }
}

TEST_F(KeyInputTest, QueuedCodesComeBeforeTheKeyboardAndKeepTheCell) {
  pc.mouse.MoveToCell(7, 8);
  pc.keyboard.Type('k');
  EXPECT_EQ(NextKey(), 'k');
  EXPECT_EQ(Keys->LastCol(), 7);
  pc.mouse.MoveToCell(20, 20);
  pc.keyboard.Type('k');
  // Queued after 'k' was typed and still delivered before it.
  Keys->QueueKey(kF1);
  EXPECT_EQ(NextKey(), kF1);
  // A queued code leaves the cell alone: it is still (7, 8) although the pointer stands at (20,
  // 20). The keyboard's 'k' then brings the cell up to date.
  EXPECT_EQ(Keys->LastCol(), 7);
  EXPECT_EQ(Keys->LastRow(), 8);
  EXPECT_EQ(NextKey(), 'k');
  EXPECT_EQ(Keys->LastCol(), 20);
}

TEST_F(KeyInputTest, WaitsOnlyWhenNothingIsPending) {
  pc.keyboard.Type('a');
  EXPECT_EQ(NextKey(), 'a');
  Keys->QueueKey('q');
  EXPECT_EQ(NextKey(), 'q');
  pc.mouse.Press(0);
  EXPECT_EQ(NextKey(), kLeftClick);
  EXPECT_EQ(pc.clock.Waits(), 0);

  // A button still held would go on giving click codes, and 'z' would not get its turn.
  pc.mouse.Release(0);
  pc.keyboard.TypeAt(5000, 'z');
  EXPECT_EQ(NextKey(), 'z');
  // One wait carries the clock straight to the next event at 5000, without polling in between.
  EXPECT_EQ(pc.clock.Waits(), 1);
  EXPECT_EQ(pc.clock.Milliseconds(), 5000u);
}

TEST_F(KeyInputTest, HooksSeeEveryPassAndEveryCode) {
  int passes = 0;
  Keys->IdleHook = [&passes] { ++passes; };
  // The hook gets the code by reference, so what it writes there is what LastKey returns.
  Keys->KeyHook = [](KeyCode& code) {
    if (code == 'a') code = 'b';
  };
  pc.keyboard.TypeAt(100, 'a');
  pc.mouse.MoveToCell(3, 3);
  pc.clock.At(50, [this] { pc.mouse.MoveToCell(4, 4); });
  EXPECT_EQ(NextKey(), 'b');
  // One pass at 0 finds nothing, one at 50 is woken by the pointer's move, and one at 100 finds
  // the key. The move gives no code but does start another pass.
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(Keys->LastCol(), 4);
}

TEST_F(KeyInputTest, ClickSoundIsAShortLowTone) {
  Keys->SetClickSound(true);
  pc.clock.Advance(100);
  pc.keyboard.Type('a');
  EXPECT_EQ(NextKey(), 'a');
  const auto& tones = pc.speaker.Tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hertz, 1000);
  // The 1000 Hz tone ends in the same millisecond in which the 50 Hz tone starts, so what remains
  // is 5 ms at 50 Hz.
  EXPECT_EQ(tones[0].end_ms, 100u);
  EXPECT_EQ(tones[1].hertz, 50);
  EXPECT_EQ(tones[1].start_ms, 100u);
  EXPECT_EQ(tones[1].end_ms, 105u);
}

TEST(KeyInputWithoutMouse, OnlyKeyboardCodesOccur) {
  // The second argument leaves out the mouse driver.
  test::FakePc pc(25, false);
  const InputRunTime run_time(pc.Services());
  EXPECT_EQ(Keys->MouseMethod(), 0);
  // Without a mouse the method stays 0, even for a value that is accepted when there is one.
  Keys->SetMouseMethod(2);
  EXPECT_EQ(Keys->MouseMethod(), 0);
  pc.mouse.Press(0);
  pc.keyboard.TypeAt(1000, 'a');
  pc.clock.At(1100, [&pc] { pc.mouse.Release(0); });
  pc.keyboard.TypeAt(1200, 0, 0x44);
  EXPECT_EQ(NextKey(), 'a');
  EXPECT_EQ(NextKey(), kF10);
  // The clock stops at 1000 for 'a', at 1100 for the release and at 1200 for F10. The release ends
  // a wait but gives no code, so the second call has to wait twice.
  EXPECT_EQ(pc.clock.Waits(), 3);
}

}  // namespace
}  // namespace zv
