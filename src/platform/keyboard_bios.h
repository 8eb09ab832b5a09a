#pragma once
// The keyboard BIOS (int 16h) and its data-area bytes.
#include <cstdint>

namespace zv::platform {

struct BiosKey {
  uint8_t character = 0;  // 0 or E0h for keys without a character
  uint8_t scan = 0;
};

// Shift-state bits of 0040:0017h.
inline constexpr uint8_t kRightShiftBit = 0x01;
inline constexpr uint8_t kLeftShiftBit = 0x02;
inline constexpr uint8_t kCtrlBit = 0x04;
inline constexpr uint8_t kAltBit = 0x08;

class KeyboardBios {
 public:
  virtual ~KeyboardBios() = default;
  // Services 01h / 11h: true when a key is waiting; nothing is consumed.
  virtual bool KeyWaiting(bool enhanced) = 0;
  // Services 00h / 10h: waits for a key and takes it.
  virtual BiosKey ReadKey(bool enhanced) = 0;
  virtual uint8_t ShiftState() = 0;            // 0040:0017h
  virtual uint8_t EnhancedKeyboardByte() = 0;  // 0040:0096h
  // No BIOS service: true when the key ReadKey gave last was pasted (a
  // terminal's bracketed paste) rather than typed.
  virtual bool LastKeyPasted() { return false; }
};

}  // namespace zv::platform
