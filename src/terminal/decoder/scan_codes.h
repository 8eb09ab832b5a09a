#pragma once
// Scan codes of the PC enhanced keyboard as its BIOS reports them (int 16h,
// service 10h), with the codes of the modified function and cursor keys.
#include <cstdint>

#include "platform/pc_facts.h"

namespace zv::terminal::scan {

inline constexpr uint8_t kEscape = 0x01;
inline constexpr uint8_t kBackspace = 0x0E;
inline constexpr uint8_t kTab = 0x0F;
inline constexpr uint8_t kEnter = 0x1C;
inline constexpr uint8_t kSpace = 0x39;
inline constexpr uint8_t kCtrlAt = 0x03;  // Ctrl+2, the NUL key
inline constexpr uint8_t kAltTab = 0xA5;

// The character byte of the grey keys.
inline constexpr uint8_t kGreyKey = platform::kGreyKeyCharacter;

// Alt+1 .. Alt+0, Alt+- and Alt+= have codes of their own, 78h..83h.
inline constexpr uint8_t kAltDigitOne = 0x78;

// The grey keys of the cursor block and the keypad centre: plain, Ctrl and
// Alt scan codes. Shift keeps the plain code; the centre has no Alt code.
struct CursorKey {
  uint8_t plain;
  uint8_t ctrl;
  uint8_t alt;
};
inline constexpr CursorKey kHome{0x47, 0x77, 0x97};
inline constexpr CursorKey kUp{0x48, 0x8D, 0x98};
inline constexpr CursorKey kPageUp{0x49, 0x84, 0x99};
inline constexpr CursorKey kLeft{0x4B, 0x73, 0x9B};
inline constexpr CursorKey kCentre{0x4C, 0x8F, 0x00};
inline constexpr CursorKey kRight{0x4D, 0x74, 0x9D};
inline constexpr CursorKey kEnd{0x4F, 0x75, 0x9F};
inline constexpr CursorKey kDown{0x50, 0x91, 0xA0};
inline constexpr CursorKey kPageDown{0x51, 0x76, 0xA1};
inline constexpr CursorKey kInsert{0x52, 0x92, 0xA2};
inline constexpr CursorKey kDelete{0x53, 0x93, 0xA3};

// The grey key (or the keypad centre) whose plain code is `plain`; null
// for every other code.
const CursorKey* CursorKeyOf(uint8_t plain);

// Function keys F1 .. F12: plain, Shift, Ctrl and Alt scan codes.
struct FunctionKey {
  uint8_t plain;
  uint8_t shift;
  uint8_t ctrl;
  uint8_t alt;
};
constexpr FunctionKey FunctionKeyCodes(int number) {
  if (number == 11) return {0x85, 0x87, 0x89, 0x8B};
  if (number == 12) return {0x86, 0x88, 0x8A, 0x8C};
  const auto n = static_cast<uint8_t>(number - 1);
  return {static_cast<uint8_t>(0x3B + n), static_cast<uint8_t>(0x54 + n),
          static_cast<uint8_t>(0x5E + n), static_cast<uint8_t>(0x68 + n)};
}

// The scan code of the US-layout key that types an ASCII character 20h..7Eh,
// or 0 when the byte is outside that range.
uint8_t ScanOfAscii(uint8_t character);

}  // namespace zv::terminal::scan
