#pragma once
// The process's signals while a session holds the terminal. Resize, stop,
// continue and the ending signals are relayed through a self-pipe to the
// session's own loop; the crash signals write a prebuilt restore string
// with write(2), give the user's terminal modes back and then take their
// default action.
#include <termios.h>

#include <csignal>
#include <string_view>
#include <vector>

namespace zv::terminal {

class SignalRelay {
 public:
  SignalRelay(int tty_fd, const termios& user_modes);
  ~SignalRelay();
  SignalRelay(const SignalRelay&) = delete;
  SignalRelay& operator=(const SignalRelay&) = delete;

  // Readable once a relayed signal arrived.
  int ReadFd() const { return read_fd_; }
  // The relayed signals that arrived since the last call, in order.
  std::vector<int> Take();

  // What a crash writes to the terminal; empty while the terminal is the
  // user's, so a crash then writes nothing.
  void SetCrashRestore(std::string_view bytes);

  // Hands `signal` to its default action: ends the process, or stops it and
  // returns once it is continued, with the relay's handler back in place.
  void DefaultAction(int signal);

 private:
  void Relay(int signal);

  int read_fd_ = -1;
  int write_fd_ = -1;
  std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace zv::terminal
