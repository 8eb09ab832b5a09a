/*
 * Input or the ended event can end the sleep, so EndIfAsked runs again before input is pumped.
 */
#include "windows/console_wait.h"

namespace zv::windows {

void ConsoleWait::WaitAtMost(DWORD most_ms) {
  session_.EndIfAsked();
  presenter_.Present();
  const HANDLE events[] = {session_.Ended(), session_.Input()};
  WaitForMultipleObjects(2, events, FALSE, most_ms);
  session_.EndIfAsked();
  input_.Pump();
}

}  // namespace zv::windows
