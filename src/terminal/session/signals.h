#pragma once
// The process's signals while a session holds the terminal. Resize, stop,
// continue and every signal whose default is to end the process are
// relayed through a self-pipe to the session's own loop; the crash signals
// (faults, abort, traps) write a prebuilt restore string with write(2), give
// the user's terminal modes back and then take their default action.
// Signals ignored when the relay starts stay ignored.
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

  // The terminal is the user's for good: every signal has its earlier
  // action back and acts at once; what came before is still in Take.
  void Release();

  // True for the relayed signals whose default action ends the process.
  static bool Ends(int signal);

 private:
  void Catch(int signal, void (*handler)(int), int flags);

  int read_fd_ = -1;
  int write_fd_ = -1;
  bool released_ = false;
  std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace zv::terminal
