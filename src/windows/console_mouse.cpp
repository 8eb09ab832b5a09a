#include "windows/console_mouse.h"

namespace zv::windows {
namespace {
constexpr uint16_t kDriverPresent = 0xFFFF;
}  // namespace

platform::MouseResetAnswer ConsoleMouse::Reset() {
  input_.Mouse().ClearCounts();
  return {kDriverPresent, kButtons};
}

platform::MouseReading ConsoleMouse::Read() {
  input_.Pump();
  return input_.Mouse().Read();
}

}  // namespace zv::windows
