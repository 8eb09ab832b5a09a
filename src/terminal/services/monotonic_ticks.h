#pragma once
// The monotonic clock since the counter was made, and the BIOS tick count
// in it: 1193182 / 65536 (about 18.2) ticks a second.
#include <cstdint>

namespace zv::terminal {

class MonotonicTicks {
 public:
  MonotonicTicks();
  uint64_t Microseconds() const;  // since the counter was made
  uint64_t Milliseconds() const;

  // The ticks in `microseconds`, exact, without overflow for centuries.
  static uint64_t TicksIn(uint64_t microseconds);
  // The first microsecond of `tick`.
  static uint64_t StartOfTick(uint64_t tick);

 private:
  uint64_t start_us_;
};

}  // namespace zv::terminal
