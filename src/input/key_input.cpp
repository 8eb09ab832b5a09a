#include "input/key_input.h"

#include "platform/pc_facts.h"

namespace zv {

KeyInput* Keys = nullptr;
uint8_t PendingScan = 0;

namespace {

constexpr uint16_t kTickMs = 55;
constexpr int32_t kPlainDoubleClickTicks = 5;

bool InCursorBlock(KeyCode code) {
  return code >= kHome && code <= kDel;
}

}  // namespace

KeyInput::KeyInput(const KeyServices& services)
    : bios_(services.bios),
      ticks_(services.ticks),
      speaker_(services.speaker),
      wait_(services.wait),
      mouse_(services.mouse),
      enhanced_keyboard_(services.bios.EnhancedKeyboardByte() != 0) {
  SetMouseMethod(2);
}

void KeyInput::GetKey() {
  const int32_t interval = DoubleClickTicks();
  cell_read_ = false;
  KeyCode code = 0;
  last_pasted_ = false;
  bool event = TakeQueued(code);
  if (!event) {
    if (mouse_method_ == 1) mouse_.MoveTo(kCentreCol, kCentreRow);
    for (;;) {
      IdleHook();
      event = TakeQueued(code) || (mouse_method_ != 0 && PollMouse(interval, code));
      if (event || KeyWaiting()) break;
      // Nothing pending and no button down: sleep until input may have come.
      ++waits_;
      wait_.WaitForInput();
    }
    if (!event) {
      code = ReadKeyboard();
      last_pasted_ = bios_.LastKeyPasted();
    }
  }
  KeyHook(code);
  last_key_ = code;
  if (cell_read_) {
    last_col_ = poll_col_;
    last_row_ = poll_row_;
  }
  if (click_sound_) KeyClick();
}

int32_t KeyInput::DoubleClickTicks() const {
  return custom_double_click_ ? double_click_ms_ / kTickMs : kPlainDoubleClickTicks;
}

KeyCode KeyInput::ReadKeyboard() {
  const uint8_t character = ReadChar();
  if (character != 0) return character;
  uint8_t scan = ReadChar();
  // After Ctrl+Break (0, 0) the second read takes the next key; when that
  // key has no character its scan code is still to come, and left pending
  // it would later arrive as a stray character.
  if (scan == 0 && PendingScan != 0) scan = ReadChar();
  KeyCode code = static_cast<KeyCode>(kScanBase + scan);
  if (!InCursorBlock(code)) return code;
  if (AltDown()) {
    code += kAltOffset;
  } else if (ShiftDown() && enhanced_keyboard_) {
    code += kShiftOffset;
  } else if (CtrlDown()) {
    code += kCtrlOffset;
  }
  return code;
}

bool KeyInput::KeyWaiting() {
  return queue_head_ != queue_tail_ || bios_.KeyWaiting(enhanced_keyboard_);
}

bool KeyInput::FirstRefusalOfBurst() {
  const bool first = !refusal_burst_ || refusal_waits_ != waits_;
  refusal_burst_ = KeyWaiting();
  refusal_waits_ = waits_;
  return first;
}

void KeyInput::SetMouseMethod(uint8_t method) {
  if ((method == 1 || method == 2) && mouse_.Installed()) {
    mouse_method_ = method;
    mouse_buttons_ = mouse_.ButtonCount();
  } else {
    mouse_method_ = 0;
  }
}

bool KeyInput::QueueKey(KeyCode code) {
  const uint16_t next = queue_tail_ == kQueueSize ? 1 : queue_tail_ + 1;
  if (next == queue_head_) return false;
  queue_[queue_tail_] = code;
  queue_tail_ = next;
  return true;
}

bool KeyInput::TakeQueued(KeyCode& code) {
  if (queue_head_ == queue_tail_) return false;
  code = queue_[queue_head_];
  queue_head_ = queue_head_ == kQueueSize ? 1 : queue_head_ + 1;
  return true;
}

bool KeyInput::ReadBiosKey(uint8_t& value) {
  const platform::BiosKey key = bios_.ReadKey(enhanced_keyboard_);
  // E0h marks a grey key only together with a scan code; E0h on its own is
  // the character (typed with Alt and the keypad, or from a terminal).
  const bool no_character =
      key.character == 0 || (key.character == platform::kGreyKeyCharacter && key.scan != 0);
  value = no_character ? key.scan : key.character;
  return no_character;
}

uint8_t KeyInput::ReadChar() {
  if (PendingScan != 0) {
    const uint8_t scan = PendingScan;
    PendingScan = 0;
    return scan;
  }
  uint8_t value = 0;
  if (ReadBiosKey(value)) {
    PendingScan = value;
    return 0;
  }
  PendingScan = 0;
  return value;
}

bool KeyInput::AltDown() {
  return (bios_.ShiftState() & platform::kAltBit) != 0;
}

bool KeyInput::CtrlDown() {
  return (bios_.ShiftState() & platform::kCtrlBit) != 0;
}

bool KeyInput::ShiftDown() {
  return (bios_.ShiftState() & (platform::kLeftShiftBit | platform::kRightShiftBit)) != 0;
}

// A short tick: 1000 Hz gives the click its sharp start, the drop at once
// to 50 Hz its low body, for 5 ms.
void KeyInput::KeyClick() {
  speaker_.Sound(1000);
  speaker_.Sound(50);
  speaker_.Delay(5);
  speaker_.NoSound();
}

void KeyInput::SetSensitivity(uint8_t columns, uint8_t rows) {
  h_sensitivity_ = columns;
  v_sensitivity_ = rows;
}

void KeyInput::SetCustomDoubleClick(bool on, uint16_t milliseconds) {
  custom_double_click_ = on;
  double_click_ms_ = milliseconds;
}

}  // namespace zv
