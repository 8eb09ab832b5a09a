#include "terminal/services/console_shift_state.h"

#include <linux/tiocl.h>
#include <sys/ioctl.h>

#include "platform/keyboard_bios.h"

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

uint8_t ConsoleShiftState(int fd) {
  char request = TIOCL_GETSHIFTSTATE;
  if (ioctl(fd, TIOCLINUX, &request) != 0) return 0;
  const auto state = static_cast<unsigned char>(request);
  uint8_t bits = 0;
  if (state & (kConsoleShift | kConsoleShiftLeft)) bits |= platform::kLeftShiftBit;
  if (state & kConsoleShiftRight) bits |= platform::kRightShiftBit;
  if (state & kConsoleCtrl) bits |= platform::kCtrlBit;
  if (state & kConsoleAlt) bits |= platform::kAltBit;
  return bits;
}

}  // namespace zv::terminal
