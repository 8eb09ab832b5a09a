#pragma once
// The BIOS tick counter from GetTickCount64. A key reader's pass that
// would find only the button held at the last look, in the same tick,
// first waits for the next tick or for console input, so a held button
// does not keep a core busy.
#include <cstdint>
#include <optional>

#include "platform/tick_counter.h"
#include "windows/console_input.h"
#include "windows/console_wait.h"

namespace zv::windows {

class ConsoleTicks : public platform::TickCounter {
 public:
  ConsoleTicks(ConsoleInput& input, ConsoleWait& wait) : input_(input), wait_(wait) {}
  uint32_t Ticks() override;

 private:
  bool OnlyTheSameHeldButton();

  ConsoleInput& input_;
  ConsoleWait& wait_;
  std::optional<uint64_t> last_;
};

}  // namespace zv::windows
