#pragma once
// The BIOS tick counter from the monotonic clock: 1193182 / 65536 (about
// 18.2) ticks a second since the counter was made.
#include <cstdint>

#include "platform/tick_counter.h"

namespace zv::terminal {

class MonotonicTicks : public platform::TickCounter {
 public:
  MonotonicTicks();
  uint32_t Ticks() override;
  uint64_t Milliseconds() const;  // since the counter was made

  // The ticks in `microseconds`, exact, without overflow for centuries.
  static uint64_t TicksIn(uint64_t microseconds);

 private:
  uint64_t Microseconds() const;
  uint64_t start_us_;
};

}  // namespace zv::terminal
