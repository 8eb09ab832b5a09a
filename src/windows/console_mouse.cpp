/*
 * Pumps waiting console records into the model before each reading.
 */
#include "windows/console_mouse.h"

namespace zv::windows {

platform::MouseReading ConsoleMouse::Read() {
  input_.Pump();
  return Model().Read();
}

}  // namespace zv::windows
