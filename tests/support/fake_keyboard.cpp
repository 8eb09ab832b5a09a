/*
 * Keys come out in the order typed, and a read from an empty queue keeps moving the virtual clock
 * until a scripted happening types one.
 */
#include "support/fake_keyboard.h"

namespace zv::test {

platform::BiosKey FakeKeyboard::ReadKey(bool) {
  while (keys_.empty()) clock_.WaitForInput();
  const platform::BiosKey key = keys_.front();
  keys_.pop_front();
  return key;
}

void FakeKeyboard::TypeText(const char* text) {
  for (; *text != '\0'; ++text) Type(static_cast<uint8_t>(*text));
}

void FakeKeyboard::TypeAt(uint64_t ms, uint8_t character, uint8_t scan) {
  clock_.At(ms, [this, character, scan] { Type(character, scan); });
}

}  // namespace zv::test
