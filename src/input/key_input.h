#pragma once
// One stream of KeyCodes from the keyboard BIOS and the mouse: GetKey waits
// for the next key or button event and records it with the pointer's cell.
#include <array>
#include <cstdint>
#include <functional>

#include "input/key_codes.h"
#include "input/mouse_input.h"
#include "platform/input_wait.h"
#include "platform/keyboard_bios.h"
#include "platform/speaker.h"
#include "platform/tick_counter.h"

namespace zv {

// The scan code ReadChar hands out on its next call; 0 when none is held.
extern uint8_t PendingScan;

struct KeyServices {
  platform::KeyboardBios& bios;
  platform::TickCounter& ticks;
  platform::Speaker& speaker;
  platform::InputWait& wait;
  MouseInput& mouse;
};

class KeyInput {
 public:
  static constexpr uint16_t kQueueSize = 30;
  static constexpr uint8_t kCentreCol = 40;
  static constexpr uint8_t kCentreRow = 13;

  explicit KeyInput(const KeyServices& services);

  void GetKey();
  KeyCode LastKey() const { return last_key_; }
  // The last key came in a paste: typed into the focused field, and never
  // moving the focus on.
  bool LastKeyPasted() const { return last_pasted_; }
  uint8_t LastCol() const { return last_col_; }
  uint8_t LastRow() const { return last_row_; }

  bool KeyWaiting();
  // For a refused key: false when an earlier key of the same burst (keys
  // read with no wait between them) was refused while more keys waited,
  // so a paste of refused keys is told of once.
  bool FirstRefusalOfBurst();
  // How often GetKey found nothing pending and waited: a key read while the
  // count is still what it was at some moment was typed before it.
  uint32_t Waits() const { return waits_; }
  // 1 cursor steering, 2 pointer clicks; anything else, or no driver, 0.
  void SetMouseMethod(uint8_t method);
  uint8_t MouseMethod() const { return mouse_method_; }
  uint8_t MouseButtons() const { return mouse_buttons_; }
  bool EnhancedKeyboard() const { return enhanced_keyboard_; }

  // Puts a code at the queue's tail; false when the queue is full.
  bool QueueKey(KeyCode code);
  bool TakeQueued(KeyCode& code);
  // True with the scan code for a key without a character, else false with
  // the character. Waits for a key.
  bool ReadBiosKey(uint8_t& value);
  uint8_t ReadChar();

  bool AltDown();
  bool CtrlDown();
  bool ShiftDown();
  void KeyClick();

  void SetClickSound(bool on) { click_sound_ = on; }
  void SetSensitivity(uint8_t columns, uint8_t rows);
  // A double-click interval of its own (ms div 55 ticks) instead of 5 ticks.
  void SetCustomDoubleClick(bool on, uint16_t milliseconds);

  std::function<void()> IdleHook = [] {};
  std::function<void(KeyCode&)> KeyHook = [](KeyCode&) {};

 private:
  int32_t DoubleClickTicks() const;
  // One pass of the mouse; true when it found an event, with its code.
  bool PollMouse(int32_t interval, KeyCode& code);
  KeyCode BurstCode(uint8_t col, uint8_t row);
  void ClearDriverCounts();
  bool SteerFromPosition(KeyCode& code);
  void NoteCell(uint8_t col, uint8_t row);
  KeyCode ReadKeyboard();

  platform::KeyboardBios& bios_;
  platform::TickCounter& ticks_;
  platform::Speaker& speaker_;
  platform::InputWait& wait_;
  MouseInput& mouse_;

  uint8_t mouse_method_ = 0;
  std::array<KeyCode, kQueueSize + 1> queue_{};  // positions 1..30 are used
  uint16_t queue_head_ = 1;
  uint16_t queue_tail_ = 1;
  KeyCode last_key_ = 0;
  bool last_pasted_ = false;
  uint8_t last_col_ = 0;
  uint8_t last_row_ = 0;
  bool click_sound_ = false;
  uint8_t h_sensitivity_ = 1;
  uint8_t v_sensitivity_ = 1;
  bool custom_double_click_ = false;
  bool enhanced_keyboard_ = false;
  uint8_t mouse_buttons_ = 0;
  uint16_t double_click_ms_ = 350;
  int32_t last_event_time_ = 0;
  uint32_t waits_ = 0;  // how often GetKey found nothing pending and waited
  bool refusal_burst_ = false;
  uint32_t refusal_waits_ = 0;
  // The pointer's cell from the latest Status or Position read of a call.
  bool cell_read_ = false;
  uint8_t poll_col_ = 0;
  uint8_t poll_row_ = 0;
};

extern KeyInput* Keys;

}  // namespace zv
