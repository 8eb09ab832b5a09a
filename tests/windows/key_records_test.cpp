// Console key records as the keyboard BIOS answers them.
#include "windows/key_records.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/keyboard_bios.h"

namespace zv::windows {
namespace {

using terminal::KeyPress;

constexpr uint32_t kShift = kShiftPressed;
constexpr uint32_t kCtrl = kLeftCtrlPressed;
constexpr uint32_t kAlt = kLeftAltPressed;
// The grey keys share their virtual key codes with the keypad, and this flag tells them apart. For
// Enter it marks the keypad's key, which answers scan code E0h where the main one answers 1Ch.
constexpr uint32_t kGrey = kEnhancedKey;
// The event's shift flag does not say which side is down, and the answer reports it as the left
// one.
constexpr uint8_t kShiftBit = platform::kLeftShiftBit;
constexpr uint8_t kCtrlBit = platform::kCtrlBit;
constexpr uint8_t kAltBit = platform::kAltBit;

// The event holds the virtual key, the character and the control-key flags; the answer holds the
// character, the scan code and the shift bits.
struct Case {
  const char* name;
  ConsoleKeyEvent event;
  KeyPress answer;
};

// A missing character is worked out from the key, so Ctrl+A with character 0 still answers 01h.
// Alt with a letter or digit drops the character even when the console gives one, while Alt+Space
// keeps its space. AltGr arrives as right Alt with left Ctrl, and there the character stays:
// AltGr+Q answers '@'.
TEST(KeyRecords, KeysGiveTheBiosCharacterScanCodeAndShiftBits) {
  // Shift, Ctrl and Alt can change the scan code itself: F1 answers 3Bh and Shift+F1 54h. Grey
  // cursor keys answer E0h as the character where the keypad's answer 0, except with Alt.
  // Characters that come without a virtual key get their code page 437 byte and scan code 0.
  const Case cases[] = {
      {"a", {'A', u'a', 0}, {'a', 0x1E, 0}},
      {"Shift+a", {'A', u'A', kShift}, {'A', 0x1E, kShiftBit}},
      {"digit", {'7', u'7', 0}, {'7', 0x08, 0}},
      {"space", {VK_SPACE, u' ', 0}, {' ', 0x39, 0}},
      {"Tab", {VK_TAB, u'\t', 0}, {'\t', 0x0F, 0}},
      {"Shift+Tab", {VK_TAB, u'\t', kShift}, {0, 0x0F, kShiftBit}},
      {"Ctrl+Tab", {VK_TAB, 0, kCtrl}, {0, 0x94, kCtrlBit}},
      {"Alt+Tab", {VK_TAB, u'\t', kAlt}, {0, 0xA5, kAltBit}},
      {"Enter", {VK_RETURN, u'\r', 0}, {'\r', 0x1C, 0}},
      {"keypad Enter", {VK_RETURN, u'\r', kGrey}, {'\r', 0xE0, 0}},
      {"Ctrl+Enter", {VK_RETURN, u'\n', kCtrl}, {'\n', 0x1C, kCtrlBit}},
      {"Escape", {VK_ESCAPE, 0x1B, 0}, {0x1B, 0x01, 0}},
      {"Backspace", {VK_BACK, u'\b', 0}, {'\b', 0x0E, 0}},
      {"Ctrl+Backspace", {VK_BACK, 0x7F, kCtrl}, {0x7F, 0x0E, kCtrlBit}},
      {"Alt+S", {'S', u's', kAlt}, {0, 0x1F, kAltBit}},
      {"right Alt+S", {'S', u's', kRightAltPressed}, {0, 0x1F, kAltBit}},
      {"Alt+S without a character", {'S', 0, kAlt}, {0, 0x1F, kAltBit}},
      {"Alt+1", {'1', u'1', kAlt}, {0, 0x78, kAltBit}},
      {"Alt+=", {VK_OEM_PLUS, u'=', kAlt}, {0, 0x83, kAltBit}},
      {"Alt+Space", {VK_SPACE, u' ', kAlt}, {' ', 0x39, kAltBit}},
      {"Ctrl+A", {'A', 0x01, kCtrl}, {0x01, 0x1E, kCtrlBit}},
      {"Ctrl+A without a character", {'A', 0, kCtrl}, {0x01, 0x1E, kCtrlBit}},
      {"Ctrl+2", {'2', 0, kCtrl}, {0, 0x03, kCtrlBit}},
      {"F1", {VK_F1, 0, 0}, {0, 0x3B, 0}},
      {"Shift+F1", {VK_F1, 0, kShift}, {0, 0x54, kShiftBit}},
      {"Ctrl+F10", {VK_F10, 0, kCtrl}, {0, 0x67, kCtrlBit}},
      {"Alt+F12", {VK_F12, 0, kAlt}, {0, 0x8C, kAltBit}},
      {"grey Right", {VK_RIGHT, 0, kGrey}, {0xE0, 0x4D, 0}},
      {"Shift+grey Home", {VK_HOME, 0, kGrey | kShift}, {0xE0, 0x47, kShiftBit}},
      {"Ctrl+grey Left", {VK_LEFT, 0, kGrey | kCtrl}, {0xE0, 0x73, kCtrlBit}},
      {"Alt+grey Delete", {VK_DELETE, 0, kGrey | kAlt}, {0, 0xA3, kAltBit}},
      {"keypad Up", {VK_UP, 0, 0}, {0, 0x48, 0}},
      {"keypad centre", {VK_CLEAR, 0, 0}, {0, 0x4C, 0}},
      {"Ctrl+keypad End", {VK_END, 0, kCtrl}, {0, 0x75, kCtrlBit}},
      {"e acute", {0, u'é', 0}, {0x82, 0, 0}},
      {"box corner", {0, u'╔', 0}, {0xC9, 0, 0}},
      {"AltGr+Q at",
       {'Q', u'@', kRightAltPressed | kLeftCtrlPressed},
       {'@', 0x03, kCtrlBit | kAltBit}},
  };
  for (const Case& c : cases) {
    const auto answer = BiosKeyOf(c.event);
    // Stops the test before the next line would dereference an empty optional.
    ASSERT_TRUE(answer.has_value()) << c.name;
    EXPECT_EQ(*answer, c.answer) << c.name;
  }
}

// Whether a key is dropped depends on the whole event: VK_UP with Alt gives nothing here, though
// VK_UP alone answers 48h above.
TEST(KeyRecords, KeysTheBiosGivesNothingForAreDropped) {
  const ConsoleKeyEvent cases[] = {
      {VK_SHIFT, 0, kShift},                                        // a shift key alone
      {VK_MENU, 0, kAlt},    {VK_CAPITAL, 0, 0}, {VK_OEM_1, 0, 0},  // a dead key
      {0, u'€', 0},                                                 // not in code page 437
      {0, 0xD83D, 0},    // half of a pair beyond the first plane
      {VK_UP, 0, kAlt},  // Alt with the keypad builds a character
  };
  for (const ConsoleKeyEvent& c : cases) {
    EXPECT_FALSE(BiosKeyOf(c).has_value()) << c.virtual_key << " " << int(c.character);
  }
}

// NumLock, CapsLock and the enhanced-key flag add no bits of their own.
TEST(KeyRecords, ShiftBitsJoinBothSidesOfCtrlAndAlt) {
  EXPECT_EQ(ShiftBitsOf(0), 0);
  EXPECT_EQ(ShiftBitsOf(kShiftPressed | NUMLOCK_ON | CAPSLOCK_ON), kShiftBit);
  EXPECT_EQ(ShiftBitsOf(kRightCtrlPressed), kCtrlBit);
  EXPECT_EQ(ShiftBitsOf(kLeftCtrlPressed | kRightAltPressed), kCtrlBit | kAltBit);
  EXPECT_EQ(ShiftBitsOf(kLeftAltPressed | kEnhancedKey), kAltBit);
}

}  // namespace
}  // namespace zv::windows
