#include "terminal/services/terminal_mouse.h"

namespace zv::terminal {
namespace {

constexpr uint16_t kDriverPresent = 0xFFFF;

}  // namespace

platform::MouseResetAnswer TerminalMouse::Reset() {
  if (!reporting_) return {};
  input_.Mouse().ClearCounts();
  return {kDriverPresent, kButtons};
}

platform::MouseReading TerminalMouse::Read() {
  input_.Pump();
  return input_.Mouse().Read();
}

platform::ButtonCount TerminalMouse::Presses(uint16_t button) {
  input_.Pump();
  return input_.Mouse().Presses(button);
}

platform::ButtonCount TerminalMouse::Releases(uint16_t button) {
  input_.Pump();
  return input_.Mouse().Releases(button);
}

}  // namespace zv::terminal
