#include "terminal/input/tty_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace zv::terminal {
namespace {

constexpr std::size_t kReadBytes = 4096;

}  // namespace

TtyInput::TtyInput(int fd, Clock now_ms, int columns, int rows, KeyDialect dialect)
    : fd_(fd), now_ms_(std::move(now_ms)), decoder_(std::move(dialect)), mouse_(columns, rows) {}

// Keys not yet taken are bounded: past kMaxWaitingKeys the terminal's bytes
// stay in the tty, whose full buffer holds the sender back, as a full
// keyboard buffer did; nothing is lost and memory stays small however much
// is pasted. After a hang-up nothing more is read, but what the decoder
// holds still expires: nothing is left to wait for.
void TtyInput::Pump() {
  if (waiting_.size() >= kMaxWaitingKeys) return;
  bool got = false;
  while (!hung_up_ && waiting_.size() < kMaxWaitingKeys && ReadOnce()) {
    got = true;
    if (check_signals_) check_signals_();
    Route();
  }
  if (got) return;
  decoder_.Expire(now_ms_(), events_);
  Route();
}

void TtyInput::Preload(std::string_view bytes) {
  decoder_.Feed(bytes, now_ms_(), events_);
  Route();
}

bool TtyInput::ReadOnce() {
  pollfd entry{fd_, POLLIN, 0};
  if (poll(&entry, 1, 0) <= 0) return false;
  if ((entry.revents & POLLIN) == 0) {
    hung_up_ = (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    return false;
  }
  char bytes[kReadBytes];
  const ssize_t count = read(fd_, bytes, sizeof bytes);
  if (count > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)), now_ms_(), events_);
    return true;
  }
  // With VMIN 0 a read may find nothing; only a hang-up or a failing tty
  // (EIO once the terminal has gone) ends the input.
  if (count == 0) {
    hung_up_ = (entry.revents & POLLHUP) != 0;
  } else if (errno != EINTR && errno != EAGAIN) {
    hung_up_ = true;
  }
  return false;
}

// The driver model learns of a key as soon as nothing it has not seen comes
// before it; a report waits while a key is ahead of it.
void TtyInput::Route() {
  for (const InputEvent& read : events_) {
    std::optional<InputEvent> kept = Kept(read);
    if (!kept) continue;
    if (auto* report = std::get_if<MouseReport>(&*kept); report && map_ &&
                                                         !map_(report->column, report->row) &&
                                                         report->kind == MouseReport::Kind::kPress)
      continue;
    const InputEvent& event = *kept;
    if (const auto* typed = std::get_if<KeyPress>(&event);
        typed && intercept_ && intercept_(*typed))
      continue;
    const bool key = std::holds_alternative<KeyPress>(event);
    if (!report_waiting_ && key) mouse_.AddKeyPress();
    if (!report_waiting_ && !key && waiting_.empty()) {
      mouse_.Add(std::get<MouseReport>(event));
      continue;
    }
    report_waiting_ = report_waiting_ || !key;
    waiting_.push_back(event);
  }
  events_.clear();
}

std::optional<InputEvent> TtyInput::Kept(const InputEvent& event) {
  if (const auto* mark = std::get_if<PasteMark>(&event)) {
    pasting_ = mark->start;
    return std::nullopt;
  }
  // Pasted bytes are never the terminal's answer.
  if (std::holds_alternative<KeyboardProtocolReply>(event)) {
    if (protocol_answered_ && !pasting_) protocol_answered_();
    return std::nullopt;
  }
  if (!pasting_) return event;
  // A mouse report in a paste is pasted text, no click.
  const auto* key = std::get_if<KeyPress>(&event);
  if (key == nullptr || key->character < 0x20 || key->character == 0x7F) return std::nullopt;
  KeyPress pasted = *key;
  pasted.pasted = true;
  return pasted;
}

KeyPress TtyInput::TakeKey() {
  const KeyPress key = std::get<KeyPress>(waiting_.front());
  waiting_.pop_front();
  if (report_waiting_ && std::holds_alternative<MouseReport>(waiting_.front())) ReachFront();
  return key;
}

void TtyInput::ReachFront() {
  while (!waiting_.empty() && std::holds_alternative<MouseReport>(waiting_.front())) {
    mouse_.Add(std::get<MouseReport>(waiting_.front()));
    waiting_.pop_front();
  }
  report_waiting_ = false;
  for (const InputEvent& event : waiting_) {
    if (std::holds_alternative<MouseReport>(event)) {
      report_waiting_ = true;
      return;
    }
    mouse_.AddKeyPress();
  }
}

std::optional<int> TtyInput::TimeoutMs() const {
  const auto deadline = decoder_.Deadline();
  if (!deadline) return std::nullopt;
  const uint64_t now = now_ms_();
  return *deadline > now ? static_cast<int>(*deadline - now) : 0;
}

}  // namespace zv::terminal
