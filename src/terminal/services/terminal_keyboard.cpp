#include "terminal/services/terminal_keyboard.h"

#include <linux/tiocl.h>
#include <sys/ioctl.h>

namespace zv::terminal {
namespace {

// The Linux keyboard's modifier bits (KG_SHIFT, KG_CTRL, KG_ALT and the
// left and right Shift of keymaps that tell them apart).
constexpr unsigned kConsoleShift = 1u << 0;
constexpr unsigned kConsoleCtrl = 1u << 2;
constexpr unsigned kConsoleAlt = 1u << 3;
constexpr unsigned kConsoleShiftLeft = 1u << 4;
constexpr unsigned kConsoleShiftRight = 1u << 5;

}  // namespace

TerminalKeyboard::TerminalKeyboard(TtyInput& input, platform::InputWait& wait, int console_fd)
    : input_(input), wait_(wait), console_fd_(console_fd) {}

bool TerminalKeyboard::KeyWaiting(bool) {
  input_.Pump();
  return input_.HasKey();
}

platform::BiosKey TerminalKeyboard::ReadKey(bool) {
  for (input_.Pump(); !input_.HasKey(); input_.Pump()) wait_.WaitForInput();
  const KeyPress key = input_.TakeKey();
  last_shift_ = key.shift;
  return {key.character, key.scan};
}

uint8_t TerminalKeyboard::ShiftState() {
  return last_shift_ | ConsoleShiftState();
}

uint8_t TerminalKeyboard::ConsoleShiftState() const {
  if (console_fd_ < 0) return 0;
  char request = TIOCL_GETSHIFTSTATE;
  if (ioctl(console_fd_, TIOCLINUX, &request) != 0) return 0;
  const auto state = static_cast<unsigned char>(request);
  uint8_t bits = 0;
  if (state & (kConsoleShift | kConsoleShiftLeft)) bits |= platform::kLeftShiftBit;
  if (state & kConsoleShiftRight) bits |= platform::kRightShiftBit;
  if (state & kConsoleCtrl) bits |= platform::kCtrlBit;
  if (state & kConsoleAlt) bits |= platform::kAltBit;
  return bits;
}

}  // namespace zv::terminal
