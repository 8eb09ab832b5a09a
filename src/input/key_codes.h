#pragma once
// KeyCodes: 1..255 a character, 256 + scan code for keys without one,
// 512 + n for mouse events. 0 is never a key.
#include <cstdint>

#include "platform/pc_facts.h"

namespace zv {

using KeyCode = uint16_t;

inline constexpr KeyCode kScanBase = 256;
inline constexpr KeyCode kMouseBase = 512;

inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEscape = 27;
inline constexpr KeyCode kShiftTab = 271;

inline constexpr KeyCode kF1 = 315;
inline constexpr KeyCode kF2 = 316;
inline constexpr KeyCode kF3 = 317;
inline constexpr KeyCode kF4 = 318;
inline constexpr KeyCode kF5 = 319;
inline constexpr KeyCode kF6 = 320;
inline constexpr KeyCode kF7 = 321;
inline constexpr KeyCode kF8 = 322;
inline constexpr KeyCode kF9 = 323;
inline constexpr KeyCode kF10 = 324;
inline constexpr KeyCode kF11 = 389;
inline constexpr KeyCode kF12 = 390;

// The cursor block; Alt, Shift (enhanced keyboard) and Ctrl add fixed offsets.
inline constexpr KeyCode kHome = 327;
inline constexpr KeyCode kUp = 328;
inline constexpr KeyCode kPgUp = 329;
inline constexpr KeyCode kLeft = 331;
inline constexpr KeyCode kCentre = 332;  // keypad 5
inline constexpr KeyCode kRight = 333;
inline constexpr KeyCode kEnd = 335;
inline constexpr KeyCode kDown = 336;
inline constexpr KeyCode kPgDn = 337;
inline constexpr KeyCode kIns = 338;
inline constexpr KeyCode kDel = 339;
inline constexpr KeyCode kAltOffset = 80;
inline constexpr KeyCode kShiftOffset = 100;
inline constexpr KeyCode kCtrlOffset = 120;
constexpr KeyCode AltKey(KeyCode key) {
  return static_cast<KeyCode>(key + kAltOffset);
}
constexpr KeyCode ShiftKey(KeyCode key) {
  return static_cast<KeyCode>(key + kShiftOffset);
}
constexpr KeyCode CtrlKey(KeyCode key) {
  return static_cast<KeyCode>(key + kCtrlOffset);
}
// Shift+F1..F10 have scan codes of their own, 54h..5Dh.
inline constexpr KeyCode kShiftF1 = 340;
// Ctrl with a cursor key: the BIOS gives each a scan code of its own.
inline constexpr KeyCode kCtrlLeft = 371;
inline constexpr KeyCode kCtrlRight = 372;
inline constexpr KeyCode kCtrlEnd = 373;
inline constexpr KeyCode kCtrlPgDn = 374;
inline constexpr KeyCode kCtrlHome = 375;
inline constexpr KeyCode kCtrlPgUp = 388;
inline constexpr KeyCode kCtrlUp = 397;
inline constexpr KeyCode kCtrlCentre = 399;
inline constexpr KeyCode kCtrlDown = 401;
inline constexpr KeyCode kCtrlIns = 402;
inline constexpr KeyCode kCtrlDel = 403;

// Alt+letter: 256 + the letter key's scan code. 0 for anything but A..Z.
constexpr KeyCode AltLetter(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  return static_cast<KeyCode>(kScanBase + platform::kLetterScanCodes[letter - 'A']);
}
inline constexpr KeyCode kAltP = AltLetter('P');
inline constexpr KeyCode kAltS = AltLetter('S');

inline constexpr KeyCode kLeftClick = 513;
inline constexpr KeyCode kRightClick = 514;
inline constexpr KeyCode kMiddleClick = 515;
// Releases of several buttons within the double-click interval.
inline constexpr KeyCode kLeftRightRelease = 516;
inline constexpr KeyCode kLeftMiddleRelease = 517;
inline constexpr KeyCode kRightMiddleRelease = 518;
inline constexpr KeyCode kAllButtonsRelease = 519;
inline constexpr KeyCode kLeftDoubleClick = 523;
inline constexpr KeyCode kRightDoubleClick = 524;
inline constexpr KeyCode kMiddleDoubleClick = 525;
// Cursor steering: the pointer moved away from the screen centre.
inline constexpr KeyCode kSteerUp = 584;
inline constexpr KeyCode kSteerLeft = 587;
inline constexpr KeyCode kSteerRight = 589;
inline constexpr KeyCode kSteerDown = 592;

}  // namespace zv
