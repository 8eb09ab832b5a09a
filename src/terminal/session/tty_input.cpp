#include "terminal/session/tty_input.h"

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
// is pasted.
void TtyInput::Pump() {
  if (hung_up_ || keys_.size() >= kMaxWaitingKeys) return;
  bool got = false;
  while (keys_.size() < kMaxWaitingKeys && ReadOnce()) {
    got = true;
    Route();
  }
  if (got) return;
  decoder_.Expire(now_ms_(), events_);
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

void TtyInput::Route() {
  for (const InputEvent& event : events_) {
    if (const auto* key = std::get_if<KeyPress>(&event)) {
      if (intercept_ && intercept_(*key)) continue;
      keys_.push_back(*key);
      mouse_.AddKeyPress();
    } else {
      mouse_.Add(std::get<MouseReport>(event));
    }
  }
  events_.clear();
}

KeyPress TtyInput::TakeKey() {
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<int> TtyInput::TimeoutMs() const {
  const auto deadline = decoder_.Deadline();
  if (!deadline) return std::nullopt;
  const uint64_t now = now_ms_();
  return *deadline > now ? static_cast<int>(*deadline - now) : 0;
}

}  // namespace zv::terminal
