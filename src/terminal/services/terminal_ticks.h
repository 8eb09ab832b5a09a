#pragma once
// The BIOS tick counter on a terminal. The key reader asks it the time once
// at the start of each pass over the mouse; a pass that would find only the
// button held at the last look, in the same tick, first waits here for the
// next tick or for terminal input. A held button then reads as held once a
// tick instead of keeping a core busy, and anything new (a release, a
// press, a drag, a key) ends the wait at once.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/tick_counter.h"
#include "terminal/input/tty_input.h"

namespace zv::terminal {

class TerminalTicks : public platform::TickCounter {
 public:
  using Clock = std::function<uint64_t()>;        // microseconds, monotonic
  using Wait = std::function<void(int most_ms)>;  // for input, at most so long

  TerminalTicks(Clock now_us, TtyInput& input, Wait wait);
  uint32_t Ticks() override;

 private:
  bool OnlyTheSameHeldButton();

  Clock now_us_;
  TtyInput& input_;
  Wait wait_;
  std::optional<uint64_t> last_;  // the tick last answered
};

}  // namespace zv::terminal
