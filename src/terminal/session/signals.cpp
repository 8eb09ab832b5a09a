#include "terminal/session/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <system_error>

namespace zv::terminal {
namespace {

// Resize, stop and continue are acted on in the session's loop.
constexpr int kResizeAndStop[] = {SIGWINCH, SIGTSTP, SIGCONT};
// Every signal whose default action ends the process and that asks it to
// end (the real-time signals too): relayed, so the program ends at its
// next wait, or at its end, and a save under way is finished first.
constexpr int kEnding[] = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT,   SIGPIPE,
                           SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF,
                           SIGIO,   SIGPWR,  SIGSTKFLT, SIGXCPU,   SIGXFSZ};
// Faults, an abort and traps: the process cannot go on, so the terminal is
// given back in the handler.
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// What the handlers see. The restore string has two slots so that a new
// one is written into the slot not in use and then switched to at once.
struct CrashRestore {
  char bytes[2][4096];
  std::size_t length[2] = {0, 0};
  volatile sig_atomic_t active = 0;
};

CrashRestore crash_restore;
volatile sig_atomic_t pipe_write_fd = -1;
volatile sig_atomic_t crash_tty_fd = -1;
termios crash_user_modes;

void OnRelayed(int signal) {
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  if (pipe_write_fd >= 0) {
    const ssize_t written = write(pipe_write_fd, &byte, 1);
    static_cast<void>(written);  // a full pipe already holds a wake-up
  }
  errno = saved_errno;
}

void OnCrash(int signal) {
  const int slot = crash_restore.active;
  if (crash_tty_fd >= 0 && crash_restore.length[slot] > 0) {
    const ssize_t written =
        write(crash_tty_fd, crash_restore.bytes[slot], crash_restore.length[slot]);
    static_cast<void>(written);  // nothing better can be done while crashing
    tcsetattr(crash_tty_fd, TCSANOW, &crash_user_modes);
    tcflush(crash_tty_fd, TCIFLUSH);
  }
  // SA_RESETHAND has put the default action back.
  raise(signal);
}

struct sigaction Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  sigaction(signal, &action, &previous);
  return previous;
}

bool IgnoredOnEntry(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kEnding), std::end(kEnding));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

}  // namespace

bool SignalRelay::Ends(int signal) {
  const std::vector<int> ending = EndingSignals();
  return std::find(ending.begin(), ending.end(), signal) != ending.end();
}

void SignalRelay::Catch(int signal, void (*handler)(int), int flags) {
  // What the parent set to be ignored (nohup, a background job) stays so.
  if (IgnoredOnEntry(signal)) return;
  previous_.emplace_back(signal, Install(signal, handler, flags));
}

SignalRelay::SignalRelay(int tty_fd, const termios& user_modes) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "signal pipe");
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  pipe_write_fd = write_fd_;
  crash_tty_fd = tty_fd;
  crash_user_modes = user_modes;
  for (int signal : kResizeAndStop) Catch(signal, OnRelayed, SA_RESTART);
  for (int signal : EndingSignals()) Catch(signal, OnRelayed, SA_RESTART);
  for (int signal : kCrashes) Catch(signal, OnCrash, SA_RESETHAND | SA_NODEFER);
}

SignalRelay::~SignalRelay() {
  Release();
  pipe_write_fd = -1;
  close(read_fd_);
  close(write_fd_);
}

void SignalRelay::Release() {
  for (const auto& [signal, action] : previous_) sigaction(signal, &action, nullptr);
  previous_.clear();
  released_ = true;
  crash_tty_fd = -1;
}

std::vector<int> SignalRelay::Take() {
  std::vector<int> signals;
  unsigned char bytes[64];
  ssize_t got;
  while ((got = read(read_fd_, bytes, sizeof bytes)) > 0 || (got < 0 && errno == EINTR)) {
    for (ssize_t i = 0; i < got; ++i) signals.push_back(bytes[i]);
  }
  return signals;
}

void SignalRelay::SetCrashRestore(std::string_view bytes) {
  const int slot = 1 - crash_restore.active;
  const std::size_t length = std::min(bytes.size(), sizeof crash_restore.bytes[slot]);
  if (length > 0) std::memcpy(crash_restore.bytes[slot], bytes.data(), length);
  crash_restore.length[slot] = length;
  crash_restore.active = slot;
}

void SignalRelay::DefaultAction(int signal) {
  Install(signal, SIG_DFL, 0);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  if (!released_) Install(signal, OnRelayed, SA_RESTART);
}

}  // namespace zv::terminal
