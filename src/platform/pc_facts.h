#pragma once
// Facts of the PC that several parts of the program, the terminal stand-in
// and the fake PC all rely on. Each is written here once.
#include <array>
#include <cstdint>

namespace zv::platform {

// The text screen is always 80 cells wide; only its depth varies.
inline constexpr uint8_t kScreenColumns = 80;

// The mouse driver counts 8 pixels to a text cell, both ways.
inline constexpr uint16_t kMousePixelsPerCell = 8;

// The video modes of 80-column text: colour and monochrome.
inline constexpr uint8_t kColourTextMode = 3;
inline constexpr uint8_t kMonoTextMode = 7;

// A cursor start line with this bit set switches the cursor off.
inline constexpr uint8_t kCursorOffLine = 0x20;

// Bit 4 of the BIOS byte at 0040:0096h: an enhanced (101/102-key) keyboard.
inline constexpr uint8_t kEnhancedKeyboardFlag = 0x10;

// The character byte the enhanced BIOS gives the grey cursor-block keys.
inline constexpr uint8_t kGreyKeyCharacter = 0xE0;

// Scan codes of the letter keys A..Z.
inline constexpr std::array<uint8_t, 26> kLetterScanCodes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace zv::platform
