#pragma once
// The PC speaker and the run time's calibrated millisecond delay.
#include <cstdint>

namespace zv::platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(uint16_t hertz) = 0;
  virtual void NoSound() = 0;
  virtual void Delay(uint16_t milliseconds) = 0;
};

}  // namespace zv::platform
