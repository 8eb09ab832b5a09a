#pragma once
// What the terminal has sent, read without blocking and decoded: keys wait
// in a queue for the keyboard stand-in, mouse reports go to the driver
// model. The keyboard, the mouse, the tick counter and the wait all work
// through one of these; they take new input only at the points where the
// key reader starts a pass or waits, so a pass sees one mouse.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "terminal/decoder/key_decoder.h"
#include "terminal/services/mouse_model.h"

namespace zv::terminal {

class TtyInput {
 public:
  using Clock = std::function<uint64_t()>;  // milliseconds, monotonic
  // Keys read ahead of the program before the terminal is read no further.
  static constexpr std::size_t kMaxWaitingKeys = 1024;

  // `fd` is read only when poll says it has bytes; mouse positions are kept
  // on a screen of `columns` x `rows` cells.
  TtyInput(int fd, Clock now_ms, int columns, int rows, KeyDialect dialect = {});

  // Reads what the terminal has sent, while fewer than kMaxWaitingKeys keys
  // wait; when nothing came, lets the decoder's quiet time run out.
  void Pump();

  // A key the terminal itself acts on (the tty's interrupt and suspend
  // characters, a repaint) is given to `intercept`, which answers whether it
  // took it; a key taken never reaches the queue.
  using KeyIntercept = std::function<bool(const KeyPress&)>;
  void InterceptKeys(KeyIntercept intercept) { intercept_ = std::move(intercept); }

  bool HasKey() const { return !keys_.empty(); }
  KeyPress TakeKey();
  MouseModel& Mouse() { return mouse_; }
  // How long a wait may last before the decoder needs Pump again.
  std::optional<int> TimeoutMs() const;
  int Fd() const { return fd_; }
  // The terminal went away (end of file, a read error, a hang-up).
  bool HungUp() const { return hung_up_; }

 private:
  // One read if poll says bytes are there; false when there were none.
  bool ReadOnce();
  void Route();

  int fd_;
  Clock now_ms_;
  KeyDecoder decoder_;
  std::vector<InputEvent> events_;
  std::deque<KeyPress> keys_;
  KeyIntercept intercept_;
  MouseModel mouse_;
  bool hung_up_ = false;
};

}  // namespace zv::terminal
