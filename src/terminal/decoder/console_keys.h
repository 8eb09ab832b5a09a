#pragma once
// The Linux console sends the plain sequence for a cursor key whatever the
// modifiers, and tells its keyboard's live shift state instead.
#include <cstdint>

#include "terminal/decoder/input_events.h"

namespace zv::terminal::decode {

// `key` as the BIOS gives it with the live shift state `live`: Ctrl (without
// Alt) with a plain cursor key is that key's Ctrl code. Alt and Shift keep
// the plain code, as the BIOS's answer and the shift state together say.
KeyPress WithLiveShift(KeyPress key, uint8_t live);

}  // namespace zv::terminal::decode
