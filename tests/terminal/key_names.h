#pragma once
// The KeyCodes the decoder tests expect, by name: the modified forms of
// the cursor block and the function keys as the key reader makes them of
// the BIOS answers.
#include "input/key_codes.h"

namespace zv::test {

// Alt and Shift with a key of the cursor block.
constexpr KeyCode Alt(KeyCode cursor_key) {
  return static_cast<KeyCode>(cursor_key + kAltOffset);
}
constexpr KeyCode Shift(KeyCode cursor_key) {
  return static_cast<KeyCode>(cursor_key + kShiftOffset);
}

// Shift, Ctrl and Alt with F1..F12: scan codes from 54h, 5Eh and 68h for
// F1..F10; 87h..8Ch for F11 and F12.
constexpr KeyCode ShiftF(int n) {
  return static_cast<KeyCode>(n <= 10 ? kScanBase + 0x54 + n - 1 : kScanBase + 0x87 + n - 11);
}
constexpr KeyCode CtrlF(int n) {
  return static_cast<KeyCode>(n <= 10 ? kScanBase + 0x5E + n - 1 : kScanBase + 0x89 + n - 11);
}
constexpr KeyCode AltF(int n) {
  return static_cast<KeyCode>(n <= 10 ? kScanBase + 0x68 + n - 1 : kScanBase + 0x8B + n - 11);
}

// Alt with the keys of the digit row, 1 .. 0, - and =: 78h..83h.
constexpr KeyCode AltDigitRow(int index) {
  return static_cast<KeyCode>(kScanBase + 0x78 + index);
}

inline constexpr KeyCode kAltBackspace = kScanBase + 0x0E;
inline constexpr KeyCode kAltTab = kScanBase + 0xA5;
inline constexpr KeyCode kAltOpenBracket = kScanBase + 0x1A;

constexpr KeyCode Ctrl(char letter) {
  return static_cast<KeyCode>(letter - 'A' + 1);
}

}  // namespace zv::test
