/*
 * Reads the monotonic clock as time since construction and converts between microseconds and BIOS
 * ticks in whole numbers. TicksIn rounds down and StartOfTick rounds up, so the first microsecond
 * of a tick converts back to that tick.
 */
#include "terminal/services/monotonic_ticks.h"

#include <time.h>

namespace zv::terminal {
namespace {

// The timer chip runs at 1193182 Hz and the BIOS counts every 65536th beat:
// 1193182 ticks in 65536 seconds.
constexpr uint64_t kTicksPerPeriod = 1193182;
constexpr uint64_t kPeriodUs = 65536ull * 1000000ull;

uint64_t NowUs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000ull + static_cast<uint64_t>(now.tv_nsec) / 1000;
}

}  // namespace

MonotonicTicks::MonotonicTicks() : start_us_(NowUs()) {}

uint64_t MonotonicTicks::TicksIn(uint64_t microseconds) {
  // Whole periods are split off first, so the product stays below 65536000000 * 1193182, about
  // 7.8e16, well within 64 bits.
  return microseconds / kPeriodUs * kTicksPerPeriod +
         microseconds % kPeriodUs * kTicksPerPeriod / kPeriodUs;
}

uint64_t MonotonicTicks::StartOfTick(uint64_t tick) {
  const uint64_t rest = tick % kTicksPerPeriod;
  // Tick 1 begins at about 54925.4 us, so this gives 54926; rounded down, 54925 would still be
  // tick 0 to TicksIn.
  return tick / kTicksPerPeriod * kPeriodUs +
         (rest * kPeriodUs + kTicksPerPeriod - 1) / kTicksPerPeriod;
}

uint64_t MonotonicTicks::Microseconds() const {
  return NowUs() - start_us_;
}

uint64_t MonotonicTicks::Milliseconds() const {
  return Microseconds() / 1000;
}

}  // namespace zv::terminal
