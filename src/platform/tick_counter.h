#pragma once
// The BIOS tick counter at 0040:006Ch: about 18.2 ticks a second.
#include <cstdint>

namespace zv::platform {

class TickCounter {
 public:
  virtual ~TickCounter() = default;
  virtual uint32_t Ticks() = 0;
};

}  // namespace zv::platform
