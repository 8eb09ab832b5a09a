#include "terminal/decoder/plain_keys.h"

#include "platform/keyboard_bios.h"
#include "terminal/decoder/scan_codes.h"

namespace zv::terminal::decode {
namespace {

constexpr uint8_t kBackspaceChar = 0x08;
constexpr uint8_t kDel = 0x7F;

// The key row of the digits, - and =: Alt gives them codes of their own.
constexpr uint8_t kFirstDigitRowScan = 0x02;
constexpr uint8_t kLastDigitRowScan = 0x0D;

}  // namespace

KeyPress ControlPress(uint8_t byte) {
  switch (byte) {
    case 0x00:
      return {0, scan::kCtrlAt, platform::kCtrlBit};
    // Terminals send 7Fh or 08h for Backspace (and 08h for Ctrl+Backspace).
    case kBackspaceChar:
    case kDel:
      return {kBackspaceChar, scan::kBackspace, 0};
    case '\t':
      return {'\t', scan::kTab, 0};
    case '\r':
      return {'\r', scan::kEnter, 0};
    default:
      break;
  }
  // Ctrl+A .. Ctrl+Z are 1..26; 1Ch..1Fh are Ctrl with \ ] 6 -.
  const uint8_t key = byte <= 26 ? static_cast<uint8_t>('a' + byte - 1)
                                 : static_cast<uint8_t>("\\]^_"[byte - 0x1C]);
  return {byte, scan::ScanOfAscii(key), platform::kCtrlBit};
}

std::optional<KeyPress> AltPress(uint8_t byte) {
  switch (byte) {
    case kBackspaceChar:
    case kDel:
      return KeyPress{0, scan::kBackspace, platform::kAltBit};
    case '\t':
      return KeyPress{0, scan::kAltTab, platform::kAltBit};
    case '\r':
      return KeyPress{0, scan::kEnter, platform::kAltBit};
    // The BIOS keeps the space for Alt+Space.
    case ' ':
      return KeyPress{' ', scan::kSpace, platform::kAltBit};
    default:
      break;
  }
  if (byte < ' ' || byte >= kDel) return std::nullopt;
  uint8_t code = scan::ScanOfAscii(byte);
  if (code >= kFirstDigitRowScan && code <= kLastDigitRowScan) {
    code = static_cast<uint8_t>(code - kFirstDigitRowScan + scan::kAltDigitOne);
  }
  return KeyPress{0, code, platform::kAltBit};
}

}  // namespace zv::terminal::decode
