/*
 * Compares the tick with the last one returned; on a repeat with nothing new in the input it
 * sleeps once, then reads the clock again.
 */
#include "windows/console_ticks.h"

#include "terminal/services/monotonic_ticks.h"

namespace zv::windows {
namespace {

using terminal::MonotonicTicks;

uint64_t NowUs() {
  return GetTickCount64() * 1000;
}

}  // namespace

uint32_t ConsoleTicks::Ticks() {
  const uint64_t now = NowUs();
  uint64_t tick = MonotonicTicks::TicksIn(now);
  if (tick == last_ && OnlyTheSameHeldButton()) {
    const uint64_t until_next = MonotonicTicks::StartOfTick(tick + 1) - now;
    // Rounded up to whole milliseconds: 200 us left gives 1, where rounding down would give 0 and
    // no sleep.
    wait_.WaitAtMost(static_cast<DWORD>((until_next + 999) / 1000));
    tick = MonotonicTicks::TicksIn(NowUs());
  }
  last_ = tick;
  return static_cast<uint32_t>(tick);
}

bool ConsoleTicks::OnlyTheSameHeldButton() {
  input_.Pump();
  return !input_.HasKey() && input_.Mouse().HeldAsLastRead();
}

}  // namespace zv::windows
