#pragma once
// Console key events as the keyboard BIOS reports them: the virtual-key
// code and the character of a key-down record give the BIOS character and
// scan code, the control-key state gives the shift-state bits.
#include <cstdint>
#include <optional>

#include "terminal/decoder/input_events.h"

namespace zv::windows {

// The control-key state bits of a console input record.
inline constexpr uint32_t kRightAltPressed = 0x0001;
inline constexpr uint32_t kLeftAltPressed = 0x0002;
inline constexpr uint32_t kRightCtrlPressed = 0x0004;
inline constexpr uint32_t kLeftCtrlPressed = 0x0008;
inline constexpr uint32_t kShiftPressed = 0x0010;
inline constexpr uint32_t kEnhancedKey = 0x0100;

// One key-down record.
struct ConsoleKeyEvent {
  uint16_t virtual_key = 0;
  char16_t character = 0;  // UTF-16; 0 for a key that types nothing
  uint32_t control_state = 0;
};

// Shift-state bits (0040:0017h) of a control-key state. The console does
// not tell which Shift is down: it counts as the left one.
uint8_t ShiftBitsOf(uint32_t control_state);

// The BIOS answer for a key, with the shift-state bits held for it; none
// for a key the BIOS gives nothing for (a shift key alone, a dead key, a
// character code page 437 lacks). AltGr types the character the console
// gives.
std::optional<terminal::KeyPress> BiosKeyOf(const ConsoleKeyEvent& key);

}  // namespace zv::windows
