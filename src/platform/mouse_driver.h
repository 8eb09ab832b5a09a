#pragma once
// The mouse driver (int 33h) in the text-screen pixel space: 8 pixels per
// column and per row.
#include <cstdint>

namespace zv::platform {

struct MouseResetAnswer {
  uint16_t present = 0;  // AX: non-zero when a driver is installed
  uint16_t buttons = 0;  // BX
};

struct MouseReading {
  uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  uint16_t x = 0;
  uint16_t y = 0;
  bool operator==(const MouseReading&) const = default;
};

struct ButtonCount {
  uint16_t count = 0;  // since the last query of this button; cleared by it
  uint16_t x = 0;      // position of the last press or release
  uint16_t y = 0;
};

class MouseDriver {
 public:
  virtual ~MouseDriver() = default;
  // The interrupt vector is set and does not point at a bare IRET.
  virtual bool VectorInstalled() = 0;
  virtual MouseResetAnswer Reset() = 0;                  // function 0
  virtual void ShowPointer() = 0;                        // function 1
  virtual void HidePointer() = 0;                        // function 2
  virtual MouseReading Read() = 0;                       // function 3
  virtual void SetPosition(uint16_t x, uint16_t y) = 0;  // function 4
  virtual ButtonCount Presses(uint16_t button) = 0;      // function 5
  virtual ButtonCount Releases(uint16_t button) = 0;     // function 6
  // Function 3 asked for the pointer's cell only (to keep the pointer out
  // of a write): a driver that holds a quick click down until the buttons
  // are read does not count this as a read of them.
  virtual MouseReading ReadPosition() { return Read(); }
};

}  // namespace zv::platform
