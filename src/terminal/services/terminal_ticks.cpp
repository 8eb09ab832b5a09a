/*
 * Answers the current tick, sleeping at most once per call, when the tick equals the last one
 * answered and the input shows nothing new. The clock is then read afresh, so an early wake can
 * give the same tick again.
 */
#include "terminal/services/terminal_ticks.h"

#include "terminal/services/monotonic_ticks.h"

namespace zv::terminal {

TerminalTicks::TerminalTicks(Clock now_us, TtyInput& input, Wait wait)
    : now_us_(std::move(now_us)), input_(input), wait_(std::move(wait)) {}

uint32_t TerminalTicks::Ticks() {
  const uint64_t now = now_us_();
  uint64_t tick = MonotonicTicks::TicksIn(now);
  if (tick == last_ && OnlyTheSameHeldButton()) {
    const uint64_t until_next = MonotonicTicks::StartOfTick(tick + 1) - now;
    // Rounded up to whole milliseconds: 1 us left gives 1, where plain division would give 0.
    wait_(static_cast<int>((until_next + 999) / 1000));
    tick = MonotonicTicks::TicksIn(now_us_());
  }
  last_ = tick;
  return static_cast<uint32_t>(tick);
}

// What the terminal sent is taken in first: the pass starts here.
bool TerminalTicks::OnlyTheSameHeldButton() {
  input_.Pump();
  return !input_.HasKey() && input_.Mouse().HeldAsLastRead();
}

}  // namespace zv::terminal
