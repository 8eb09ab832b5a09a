#pragma once
// The fake PC's keyboard BIOS: a queue of keys that tests fill, at once or
// at scripted times on the virtual clock.
#include <deque>

#include "platform/keyboard_bios.h"
#include "platform/pc_facts.h"
#include "support/fake_clock.h"

namespace zv::test {

class FakeKeyboard : public platform::KeyboardBios {
 public:
  explicit FakeKeyboard(FakeClock& clock) : clock_(clock) {}

  bool KeyWaiting(bool) override { return !keys_.empty(); }
  // Waits on the virtual clock until a scripted key arrives.
  platform::BiosKey ReadKey(bool enhanced) override;
  uint8_t ShiftState() override { return shift_; }
  uint8_t EnhancedKeyboardByte() override { return enhanced_byte_; }

  void Type(uint8_t character, uint8_t scan = 0) { keys_.push_back({character, scan}); }
  void TypeText(const char* text);
  void TypeAt(uint64_t ms, uint8_t character, uint8_t scan = 0);
  void SetShiftState(uint8_t bits) { shift_ = bits; }
  void SetEnhancedByte(uint8_t value) { enhanced_byte_ = value; }
  std::size_t Waiting() const { return keys_.size(); }

 private:
  FakeClock& clock_;
  std::deque<platform::BiosKey> keys_;
  uint8_t shift_ = 0;
  uint8_t enhanced_byte_ = platform::kEnhancedKeyboardFlag;
};

}  // namespace zv::test
