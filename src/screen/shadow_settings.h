#pragma once
// The look of box shadows and of scroll bars, one global each.
#include <cstdint>

#include "screen/screen_types.h"

namespace zv {

inline constexpr uint8_t kShadowUpLeft = 0;
inline constexpr uint8_t kShadowUpRight = 1;
inline constexpr uint8_t kShadowDownLeft = 2;
inline constexpr uint8_t kShadowDownRight = 3;

struct ShadowSettings {
  uint8_t Where = kShadowDownRight;
  Attr ShadowAttr = 0x07;
  // A blank changes only the attributes; the characters under it stay.
  char ShadowChar = ' ';
  uint8_t ShadowWidth = 2;
  uint8_t ShadowDepth = 1;
};

struct ScrollChars {
  char Up = '\x18';
  char Down = '\x19';
  char Left = '\x1B';
  char Right = '\x1A';
  char Slider = '\x08';
  char Track = '\xB0';
};

extern ShadowSettings* ShadowLook;
extern ScrollChars* ScrollLook;

}  // namespace zv
