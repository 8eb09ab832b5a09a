#include "terminal/services/terminal_wait.h"

#include <poll.h>

#include <csignal>

namespace zv::terminal {

void TerminalWait::WaitForInput() {
  session_.Present();
  if (input_.HasKey() || input_.Mouse().WorthALook()) return;
  // A terminal that went away ends the program as a hang-up does; until the
  // session acts on it, only the signal pipe is watched.
  if (input_.HungUp() && !hang_up_raised_) {
    hang_up_raised_ = true;
    std::raise(SIGHUP);
  }
  pollfd watched[2] = {{session_.SignalFd(), POLLIN, 0}, {input_.Fd(), POLLIN, 0}};
  const nfds_t count = input_.HungUp() ? 1 : 2;
  const int timeout = input_.TimeoutMs().value_or(-1);
  if (poll(watched, count, timeout) > 0 && (watched[0].revents & POLLIN) != 0) {
    session_.HandleSignals();
  }
  input_.Pump();
}

}  // namespace zv::terminal
