#pragma once
// A program on a pseudo-terminal of its own: started in a folder with a
// small fixed environment, its output read with the time each read came
// and fed to a terminal model (whose answers to queries go back to it),
// keys written to it, and what /proc tells about it while it runs.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/vt_model.h"

namespace zv::bench {

using Clock = std::chrono::steady_clock;
using test::VtModel;

struct TerminalSize {
  int columns;
  int rows;
};

// What one stretch of reading brought.
struct Output {
  std::string bytes;
  std::optional<Clock::time_point> first;  // when the first and last bytes came
  std::optional<Clock::time_point> last;
};

class PtyProgram {
 public:
  // Throws std::runtime_error when no pseudo-terminal can be had. With
  // `keyboard_protocol` the terminal model speaks the keyboard protocol.
  PtyProgram(const std::vector<std::string>& argv, const std::string& folder, TerminalSize size,
             const std::string& term, bool keyboard_protocol);
  // Ends the program if it still runs.
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // When the program was executed (after the fork).
  Clock::time_point Started() const { return started_; }
  const VtModel& Screen() const { return screen_; }

  // Returns when the bytes were written.
  Clock::time_point Write(std::string_view bytes);
  // Reads until nothing came for `quiet` (counted from the call or the
  // last byte), the program ended, or `limit` passed.
  Output ReadUntilQuiet(Clock::duration quiet, Clock::duration limit);
  // Reads until the program ends; the time it ended, or nothing when it
  // still ran after `limit`.
  std::optional<Clock::time_point> WaitForEnd(Clock::duration limit, Output& output);
  bool Ended() const { return ended_at_.has_value(); }

  // Processor time of all its threads so far, in nanoseconds.
  uint64_t CpuNanoseconds() const;
  // Its peak resident memory (VmHWM) in KiB.
  long PeakResidentKib() const;

 private:
  // One wait for output or the end; false when `deadline` came first.
  bool Pump(Clock::time_point deadline, Output& output);
  void Reap();

  pid_t pid_ = -1;
  int master_ = -1;
  int pidfd_ = -1;
  bool master_open_ = true;
  bool reaped_ = false;
  std::optional<Clock::time_point> ended_at_;
  Clock::time_point started_;
  VtModel screen_;
};

}  // namespace zv::bench
