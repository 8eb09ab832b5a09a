/*
 * Answers key questions from the pumped queue, looking for a control event before each pump.
 */
#include "windows/console_keyboard.h"

namespace zv::windows {

void ConsoleKeyboard::TakeIn() {
  session_.EndIfAsked();
  input_.Pump();
}

bool ConsoleKeyboard::KeyWaiting(bool) {
  TakeIn();
  return input_.HasKey();
}

platform::BiosKey ConsoleKeyboard::ReadKey(bool) {
  TakeIn();
  while (!input_.HasKey()) wait_.WaitForInput();
  const terminal::KeyPress key = input_.TakeKey();
  // Kept so that ShiftState still reports this key's modifiers after they are released.
  last_shift_ = key.shift;
  return {key.character, key.scan};
}

}  // namespace zv::windows
