/*
 * Polls with a zero timeout, so HandleSignals runs only when SignalFd is readable.
 */
#include "terminal/session/terminal_session.h"

#include <poll.h>

namespace zv::terminal {

void TerminalSession::HandleWaitingSignals() {
  pollfd signal{SignalFd(), POLLIN, 0};
  if (poll(&signal, 1, 0) > 0 && (signal.revents & POLLIN) != 0) HandleSignals();
}

}  // namespace zv::terminal
