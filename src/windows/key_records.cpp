/*
 * Turns one key-down event into a BIOS character and scan code by trying groups in a fixed order:
 * AltGr text, cursor keys, function keys, editing keys, Alt combinations, Ctrl with a letter or 2,
 * and last the plain character. The first group that fits the key settles the answer, even when
 * that answer is none. The shift-state bits are worked out once, from the control-key state, and
 * go into every press that comes out.
 */
#include "windows/key_records.h"

#include <windows.h>

#include "platform/keyboard_bios.h"
#include "terminal/charset/cp437.h"
#include "terminal/decoder/plain_keys.h"
#include "terminal/decoder/scan_codes.h"

namespace zv::windows {
namespace {

using terminal::KeyPress;
namespace scan = terminal::scan;

// The header spells these bits out without windows.h; a value that differs from the Win32 one
// stops the build here.
static_assert(kRightAltPressed == RIGHT_ALT_PRESSED && kLeftAltPressed == LEFT_ALT_PRESSED);
static_assert(kRightCtrlPressed == RIGHT_CTRL_PRESSED && kLeftCtrlPressed == LEFT_CTRL_PRESSED);
static_assert(kShiftPressed == SHIFT_PRESSED && kEnhancedKey == ENHANCED_KEY);

constexpr uint8_t kCtrlTab = 0x94;
constexpr uint8_t kCtrlBackspace = 0x7F;
constexpr uint8_t kCtrlEnter = 0x0A;
constexpr uint8_t kAltKeypadEnter = 0xA6;

struct Modifiers {
  bool shift, ctrl, alt;
};

Modifiers ModifiersOf(uint8_t bits) {
  return {(bits & platform::kLeftShiftBit) != 0, (bits & platform::kCtrlBit) != 0,
          (bits & platform::kAltBit) != 0};
}

// A grey key and its keypad twin share a virtual key, so the caller tells them apart by the
// enhanced flag. VK_CLEAR is the keypad's 5 with Num Lock off.
const scan::CursorKey* CursorKeyOfVirtualKey(uint16_t virtual_key) {
  switch (virtual_key) {
    case VK_HOME:
      return &scan::kHome;
    case VK_UP:
      return &scan::kUp;
    case VK_PRIOR:
      return &scan::kPageUp;
    case VK_LEFT:
      return &scan::kLeft;
    case VK_CLEAR:
      return &scan::kCentre;
    case VK_RIGHT:
      return &scan::kRight;
    case VK_END:
      return &scan::kEnd;
    case VK_DOWN:
      return &scan::kDown;
    case VK_NEXT:
      return &scan::kPageDown;
    case VK_INSERT:
      return &scan::kInsert;
    case VK_DELETE:
      return &scan::kDelete;
    default:
      return nullptr;
  }
}

// The grey keys give E0h with their code; the keypad's give 0 and, with
// Alt, nothing (Alt and the keypad's digits build a character on the PC).
std::optional<KeyPress> CursorPress(const scan::CursorKey& key, bool grey, Modifiers held,
                                    uint8_t bits) {
  const uint8_t character = grey ? scan::kGreyKey : 0;
  if (held.alt) {
    // An alt code of 0 marks a key that has no answer under Alt.
    if (!grey || key.alt == 0) return std::nullopt;
    return KeyPress{0, key.alt, bits};
  }
  return KeyPress{character, held.ctrl ? key.ctrl : key.plain, bits};
}

KeyPress FunctionPress(int number, Modifiers held, uint8_t bits) {
  const scan::FunctionKey codes = scan::FunctionKeyCodes(number);
  // Alt goes before Ctrl and Ctrl before Shift: Ctrl+Shift+F1 takes the ctrl code of F1.
  const uint8_t code = held.alt     ? codes.alt
                       : held.ctrl  ? codes.ctrl
                       : held.shift ? codes.shift
                                    : codes.plain;
  return {0, code, bits};
}

// Tab, Backspace, Enter and Escape by their virtual keys, whatever the
// console makes their characters.
std::optional<KeyPress> EditingPress(uint16_t virtual_key, bool grey, Modifiers held,
                                     uint8_t bits) {
  switch (virtual_key) {
    case VK_TAB:
      if (held.alt) return KeyPress{0, scan::kAltTab, bits};
      if (held.ctrl) return KeyPress{0, kCtrlTab, bits};
      // Shift+Tab keeps Tab's scan code and differs from plain Tab by its character 0.
      return KeyPress{uint8_t(held.shift ? 0 : '\t'), scan::kTab, bits};
    case VK_BACK:
      if (held.alt) return KeyPress{0, scan::kBackspace, bits};
      return KeyPress{held.ctrl ? kCtrlBackspace : uint8_t('\b'), scan::kBackspace, bits};
    case VK_RETURN:
      // The enhanced flag marks the keypad's Enter: under Alt it has a scan code of its own,
      // otherwise E0h stands in the scan code's place.
      if (held.alt) return KeyPress{0, grey ? kAltKeypadEnter : scan::kEnter, bits};
      return KeyPress{held.ctrl ? kCtrlEnter : uint8_t('\r'), grey ? scan::kGreyKey : scan::kEnter,
                      bits};
    case VK_ESCAPE:
      return KeyPress{uint8_t(held.alt ? 0 : 0x1B), scan::kEscape, bits};
    default:
      return std::nullopt;
  }
}

// The ASCII character of the key under Alt or Ctrl: letters and digits by
// their virtual keys, the rest by the character the console gives.
uint8_t BaseCharacterOf(const ConsoleKeyEvent& key) {
  // Lower case whatever Shift and Caps Lock do: the Q key gives 'q'.
  if (key.virtual_key >= 'A' && key.virtual_key <= 'Z') return uint8_t(key.virtual_key - 'A' + 'a');
  if (key.virtual_key >= '0' && key.virtual_key <= '9') return uint8_t(key.virtual_key);
  if (key.virtual_key == VK_OEM_MINUS) return '-';
  if (key.virtual_key == VK_OEM_PLUS) return '=';
  return key.character < 0x80 ? uint8_t(key.character) : 0;
}

// ControlPress and AltPress are not told the shift state, so it is filled in afterwards; none
// stays none.
std::optional<KeyPress> WithBits(std::optional<KeyPress> key, uint8_t bits) {
  if (key) key->shift = bits;
  return key;
}

std::optional<KeyPress> CharacterPress(char16_t character, uint8_t bits) {
  if (character == 0) return std::nullopt;
  if (character < 0x20) return WithBits(terminal::decode::ControlPress(uint8_t(character)), bits);
  if (character < 0x7F)
    return KeyPress{uint8_t(character), scan::ScanOfAscii(uint8_t(character)), bits};
  // 7Fh and above are looked up in code page 437 and carry scan code 0.
  const std::optional<uint8_t> code = terminal::UnicodeToCp437(character);
  if (!code) return std::nullopt;
  return KeyPress{*code, 0, bits};
}

// Windows reports AltGr as right Alt with left Ctrl. Without a printable character, as with
// AltGr+Home, the key is treated as one under ordinary Ctrl and Alt.
bool IsAltGr(const ConsoleKeyEvent& key) {
  const uint32_t both = kRightAltPressed | kLeftCtrlPressed;
  return (key.control_state & both) == both && key.character >= 0x20;
}

}  // namespace

uint8_t ShiftBitsOf(uint32_t control_state) {
  uint8_t bits = 0;
  if (control_state & kShiftPressed) bits |= platform::kLeftShiftBit;
  if (control_state & (kLeftCtrlPressed | kRightCtrlPressed)) bits |= platform::kCtrlBit;
  if (control_state & (kLeftAltPressed | kRightAltPressed)) bits |= platform::kAltBit;
  return bits;
}

std::optional<KeyPress> BiosKeyOf(const ConsoleKeyEvent& key) {
  const uint8_t bits = ShiftBitsOf(key.control_state);
  // Must come before the Alt and Ctrl branches: AltGr+Q on a German keyboard types @ and would
  // otherwise become Alt+Q.
  if (IsAltGr(key)) return CharacterPress(key.character, bits);
  const Modifiers held = ModifiersOf(bits);
  const bool grey = (key.control_state & kEnhancedKey) != 0;
  // Returns even when CursorPress gives none, so a keypad key under Alt does not go on to
  // AltPress.
  if (const scan::CursorKey* cursor = CursorKeyOfVirtualKey(key.virtual_key))
    return CursorPress(*cursor, grey, held, bits);
  if (key.virtual_key >= VK_F1 && key.virtual_key <= VK_F12)
    return FunctionPress(key.virtual_key - VK_F1 + 1, held, bits);
  if (auto editing = EditingPress(key.virtual_key, grey, held, bits)) return editing;
  // Tested before Ctrl, so Ctrl and Alt held together count as Alt.
  if (held.alt) return WithBits(terminal::decode::AltPress(BaseCharacterOf(key)), bits);
  // Taken from the virtual key, not the console's character: Ctrl+C gives 'C' - 'A' + 1 = 3.
  if (held.ctrl && key.virtual_key >= 'A' && key.virtual_key <= 'Z')
    return WithBits(terminal::decode::ControlPress(uint8_t(key.virtual_key - 'A' + 1)), bits);
  // Ctrl+2 is the NUL character, which CharacterPress would drop as a key that types nothing.
  if (held.ctrl && key.virtual_key == '2') return WithBits(terminal::decode::ControlPress(0), bits);
  return CharacterPress(key.character, bits);
}

}  // namespace zv::windows
