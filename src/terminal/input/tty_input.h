#pragma once
// What the terminal has sent, read without blocking and decoded: keys wait
// in a queue for the keyboard stand-in, mouse reports go to the driver
// model. The keyboard, the mouse, the tick counter and the wait all work
// through one of these; they take new input only at the points where the
// key reader starts a pass or waits, so a pass sees one mouse.
//
// Input keeps its order: a mouse report that came after keys still waiting
// reaches the driver only once those keys are taken. A button pressed
// behind a paste therefore never holds the paste back (nor the release
// behind it): the key reader takes the keys, then sees the press.
//
// A mouse report is in the terminal's cells as they were when it was sent,
// so it is mapped into the picture as it is read, after any resize that
// was signalled by then has been acted on; a report waiting behind keys
// keeps that position.
//
// A bracketed paste gives its characters, marked as pasted; the control
// keys and mouse reports in it (a line end, a Tab, an Escape, a click) are
// dropped, so a paste only ever types into the focused field. It ends at
// the decoder's end mark, which a pause in the paste gives too.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "terminal/decoder/key_decoder.h"
#include "terminal/input/mouse_model.h"

namespace zv::terminal {

class TtyInput {
 public:
  using Clock = std::function<uint64_t()>;  // milliseconds, monotonic
  // Keys (and the mouse reports among them) read ahead of the program
  // before the terminal is read no further.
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

  // Where a report's terminal cell is in the picture: the terminal may show
  // it moved or with rows left out. False where no picture is shown (the
  // terminal is too small): a press there is no click, while a release
  // still lets go of a button.
  using PositionMap = std::function<bool(int& column, int& row)>;
  void MapPositions(PositionMap map) { map_ = std::move(map); }

  // Acts on the signals that have arrived; called after each read that got
  // bytes, before they are routed. A terminal signals its resize before it
  // sends anything in its new size, so a report is then mapped by the
  // layout of the size it was sent in.
  using SignalCheck = std::function<void()>;
  void CheckSignals(SignalCheck check) { check_signals_ = std::move(check); }

  // Called when the terminal answers that it speaks the keyboard protocol;
  // the answer comes among the keys, after those typed before it.
  using ProtocolAnswer = std::function<void()>;
  void OnKeyboardProtocol(ProtocolAnswer answered) { protocol_answered_ = std::move(answered); }

  // Bytes the terminal sent before this reader was there (keys typed while
  // the start-up questions were answered), decoded as if just read.
  void Preload(std::string_view bytes);

  bool HasKey() const { return !waiting_.empty(); }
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
  // The event to keep in waiting_, or nothing: a paste mark changes the
  // paste state, the protocol's answer goes to its callback, a control key
  // in a paste is dropped.
  std::optional<InputEvent> Kept(const InputEvent& event);
  // Hands the mouse reports now at the front to the driver model, and tells
  // it of the keys behind them up to the next report.
  void ReachFront();

  int fd_;
  Clock now_ms_;
  KeyDecoder decoder_;
  std::vector<InputEvent> events_;
  KeyIntercept intercept_;
  PositionMap map_;
  SignalCheck check_signals_;
  ProtocolAnswer protocol_answered_;
  // Keys not yet taken, and the mouse reports behind them; the front is
  // always a key.
  std::deque<InputEvent> waiting_;
  bool report_waiting_ = false;  // a mouse report in waiting_
  bool pasting_ = false;         // between the marks of a bracketed paste
  MouseModel mouse_;
  bool hung_up_ = false;
};

}  // namespace zv::terminal
