#include "terminal/services/terminal_wait.h"

#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

namespace zv::terminal {
namespace {

// The sooner of the decoder's deadline and `most_ms`, in milliseconds (-1:
// no limit).
int Sooner(std::optional<int> decoder_ms, int most_ms) {
  if (!decoder_ms) return most_ms;
  return most_ms < 0 ? *decoder_ms : std::min(*decoder_ms, most_ms);
}

bool Ignored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

void TerminalWait::WaitAtMost(int most_ms) {
  session_.Present();
  if (input_.HasKey() || input_.Mouse().WorthALook()) return;
  // A terminal that went away ends the program as a hang-up does; until the
  // session acts on it, only the signal pipe is watched. Where hang-ups are
  // ignored (nohup) nothing would act on it, and with no terminal there is
  // nothing to wait for: the program ends all the same.
  if (input_.HungUp() && !hang_up_raised_) {
    hang_up_raised_ = true;
    if (Ignored(SIGHUP)) {
      session_.Restore();
      std::_Exit(128 + SIGHUP);
    }
    std::raise(SIGHUP);
  }
  pollfd watched[2] = {{session_.SignalFd(), POLLIN, 0}, {input_.Fd(), POLLIN, 0}};
  const nfds_t count = input_.HungUp() ? 1 : 2;
  const int timeout = Sooner(input_.TimeoutMs(), most_ms);
  if (poll(watched, count, timeout) > 0 && (watched[0].revents & POLLIN) != 0) {
    session_.HandleSignals();
  }
  input_.Pump();
}

}  // namespace zv::terminal
