#include "terminal/decoder/unambiguous_keys.h"

#include "platform/keyboard_bios.h"
#include "terminal/decoder/csi_sequences.h"
#include "terminal/decoder/plain_keys.h"
#include "terminal/decoder/scan_codes.h"

namespace zv::terminal::decode {
namespace {

constexpr int kEscapeCode = 0x1B;
constexpr int kTabCode = '\t';
constexpr int kEnterCode = '\r';
constexpr int kBackspaceCode = 0x7F;

KeyPress EscapeKey() {
  return {kEscapeCode, scan::kEscape, 0};
}

bool IsLetter(uint8_t byte) {
  return byte >= 'a' && byte <= 'z';
}

// Enter, Tab and Backspace as their control bytes, with Alt or Shift.
std::optional<KeyPress> ControlKey(uint8_t byte, uint8_t modifiers) {
  if (byte == kTabCode && (modifiers & kShiftMod) != 0)
    return KeyPress{0, scan::kTab, platform::kLeftShiftBit};
  if ((modifiers & kAltMod) != 0) return AltPress(byte);
  return ControlPress(byte);
}

// Ctrl with a letter or one of @ [ \ ] ^ _ is the control byte (Ctrl+[ is
// ESC, the Escape key); Ctrl with anything else has none.
std::optional<KeyPress> CtrlKey(uint8_t byte) {
  if (IsLetter(byte)) return ControlPress(static_cast<uint8_t>(byte & 0x1F));
  if (byte < '@' || byte > '_') return std::nullopt;
  const auto control = static_cast<uint8_t>(byte - '@');
  if (control == kEscapeCode) return EscapeKey();
  return ControlPress(control);
}

}  // namespace

std::optional<KeyPress> UnambiguousKey(int code, uint8_t modifiers) {
  if (code == kEscapeCode) return EscapeKey();
  if (code == kTabCode || code == kEnterCode || code == kBackspaceCode)
    return ControlKey(static_cast<uint8_t>(code), modifiers);
  if (code < ' ' || code > '~') return std::nullopt;
  auto byte = static_cast<uint8_t>(code);
  if ((modifiers & kCtrlMod) != 0) return CtrlKey(byte);
  if ((modifiers & kAltMod) != 0) return AltPress(byte);
  const bool shift = (modifiers & kShiftMod) != 0;
  if (shift && IsLetter(byte)) byte = static_cast<uint8_t>(byte - 'a' + 'A');
  return KeyPress{byte, scan::ScanOfAscii(byte), shift ? platform::kLeftShiftBit : uint8_t{0}};
}

}  // namespace zv::terminal::decode
