#include "terminal/services/terminal_mouse.h"

namespace zv::terminal {

// The button read starts a pass of the key reader: new input is taken here
// and not by the count queries that follow it, or a release arriving
// between the two would make a held click a double click.
platform::MouseReading TerminalMouse::Read() {
  if (signals_ != nullptr) signals_->HandleWaitingSignals();
  input_.Pump();
  return Model().Read();
}

}  // namespace zv::terminal
