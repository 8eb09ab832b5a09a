/*
 * Drains the console's input queue into the state the keyboard and mouse services read. Pump reads
 * records in batches and Take sorts them by type: key records become queued BIOS keys, mouse
 * records become reports for the model, and a size change calls the owner back. Both key and mouse
 * records refresh the control-key state behind LiveShift.
 */
#include "windows/console_input.h"

#include "platform/pc_facts.h"
#include "windows/key_records.h"
#include "windows/mouse_records.h"

namespace zv::windows {
namespace {
constexpr DWORD kRecordsPerRead = 64;
}  // namespace

ConsoleInput::ConsoleInput(HANDLE input, int rows, Resized resized)
    : input_(input), resized_(std::move(resized)), mouse_(platform::kScreenColumns, rows) {}

void ConsoleInput::Pump() {
  while (keys_.size() < kMostKeys) {
    DWORD waiting = 0;
    // ReadConsoleInputW blocks on an empty queue, so the count is asked for first.
    if (!GetNumberOfConsoleInputEvents(input_, &waiting) || waiting == 0) return;
    INPUT_RECORD records[kRecordsPerRead];
    DWORD got = 0;
    if (!ReadConsoleInputW(input_, records, std::min(waiting, kRecordsPerRead), &got)) return;
    for (DWORD i = 0; i < got; ++i) Take(records[i]);
  }
}

terminal::KeyPress ConsoleInput::TakeKey() {
  // The queue must not be empty here: callers ask HasKey first.
  const terminal::KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

uint8_t ConsoleInput::LiveShift() const {
  return ShiftBitsOf(control_state_);
}

void ConsoleInput::Take(const INPUT_RECORD& record) {
  switch (record.EventType) {
    case KEY_EVENT:
      TakeKey(record.Event.KeyEvent);
      break;
    case MOUSE_EVENT:
      TakeMouse(record.Event.MouseEvent);
      break;
    case WINDOW_BUFFER_SIZE_EVENT:
      resized_();
      break;
    default:
      break;
  }
}

void ConsoleInput::TakeKey(const KEY_EVENT_RECORD& key) {
  // Recorded before the key-up return, so that releasing Shift is noticed too.
  control_state_ = key.dwControlKeyState;
  if (!key.bKeyDown) return;
  const auto press = BiosKeyOf(
      {key.wVirtualKeyCode, static_cast<char16_t>(key.uChar.UnicodeChar), key.dwControlKeyState});
  if (!press) return;
  // One record can stand for several repeats; a count of 0 still gives one key.
  for (WORD i = 0; i < std::max<WORD>(key.wRepeatCount, 1) && keys_.size() < kMostKeys; ++i) {
    keys_.push_back(*press);
    mouse_.AddKeyPress();
  }
}

void ConsoleInput::TakeMouse(const MOUSE_EVENT_RECORD& mouse) {
  control_state_ = mouse.dwControlKeyState;
  const ConsoleMouseEvent event{mouse.dwMousePosition.X, mouse.dwMousePosition.Y,
                                mouse.dwButtonState, mouse.dwEventFlags};
  for (const terminal::MouseReport& report : MouseReportsOf(buttons_, event)) mouse_.Add(report);
  // A wheel record carries the wheel's movement in the high word of its button state, so keeping
  // it would look like changed buttons at the next event.
  if ((event.flags & (kMouseWheeled | kMouseHorizontalWheeled)) == 0)
    buttons_ = mouse.dwButtonState;
}

}  // namespace zv::windows
