#pragma once
// One run of one contender on a fresh pseudo-terminal in an empty
// temporary folder: start-up, the script of keys, idle, a held button,
// peak memory, and Escape to the end of the process.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pty/contenders.h"

namespace zv::bench {

struct KeyFigures {
  std::size_t bytes = 0;
  std::size_t fewest = 0;             // the least any program must send for the change
  std::optional<double> response_ms;  // to the first byte; none when nothing came
};

struct RunFigures {
  double startup_ms = 0;  // from its execve to the last byte of the first frame
  std::size_t first_frame_bytes = 0;
  std::size_t plain_paint_bytes = 0;  // the plainest full paint of that frame
  std::vector<KeyFigures> keys;
  std::size_t idle_bytes = 0;
  double idle_cpu_ms = 0;
  std::size_t hold_bytes = 0;
  double hold_cpu_ms = 0;
  long peak_kib = 0;
  double escape_ms = 0;
  std::size_t unknown_sequences = 0;  // what the terminal model did not follow
  std::string first_screen;           // the model's screen after the first frame, as text
};

struct RunSettings {
  std::chrono::milliseconds idle{10000};
  std::chrono::milliseconds hold{2000};
  bool keys_and_idle = true;       // false: only start-up, the held button and Escape
  bool keyboard_protocol = false;  // the terminal model speaks it
};

// Throws std::runtime_error when the program does not start, show a frame
// or end.
RunFigures MeasureRun(const Contender& contender, const RunSettings& settings);

}  // namespace zv::bench
