/*
 * Swaps a cursor key's scan code for its Ctrl code, and passes other keys through unchanged.
 */
#include "terminal/decoder/console_keys.h"

#include "platform/keyboard_bios.h"
#include "terminal/decoder/scan_codes.h"

namespace zv::terminal::decode {

KeyPress WithLiveShift(KeyPress key, uint8_t live) {
  if ((live & platform::kCtrlBit) == 0 || (live & platform::kAltBit) != 0) return key;
  if (key.shift != 0) return key;  // the sequence named its modifiers itself
  // CursorPress gives the keypad centre character 0 and the other cursor keys kGreyKey, so both
  // count.
  const bool no_character = key.character == 0 || key.character == scan::kGreyKey;
  const scan::CursorKey* cursor = scan::CursorKeyOf(key.scan);
  if (cursor == nullptr || !no_character) return key;
  key.scan = cursor->ctrl;
  return key;
}

}  // namespace zv::terminal::decode
