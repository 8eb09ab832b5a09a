#pragma once
// The screen's state as the program found it, recorded once at start-up.
#include <cstdint>

namespace zv {

struct StartupRecords {
  uint8_t VideoMode = 0;
  uint8_t CursorStart = 0;
  uint8_t CursorEnd = 0;
};

extern StartupRecords* StartupState;

}  // namespace zv
