/*
 * Moves and presses made by a test update a stored position and a count for each button, which the
 * driver calls then hand to the program.
 */
#include "support/fake_mouse.h"

#include "platform/pc_facts.h"

namespace zv::test {

platform::MouseResetAnswer FakeMouse::Reset() {
  if (!installed_) return {};
  shown_ = false;
  return {0xFFFF, buttons_};
}

void FakeMouse::ShowPointer() {
  ++show_calls_;
  shown_ = true;
}

void FakeMouse::HidePointer() {
  ++hide_calls_;
  shown_ = false;
}

void FakeMouse::SetPosition(uint16_t x, uint16_t y) {
  x_ = x;
  y_ = y;
}

// Reading clears the count but keeps the place of the last press: after two presses the first read
// gives 2, the next 0 at the same position.
platform::ButtonCount FakeMouse::Presses(uint16_t button) {
  if (button > 2) return {};
  const platform::ButtonCount answer = presses_[button];
  presses_[button].count = 0;
  return answer;
}

platform::ButtonCount FakeMouse::Releases(uint16_t button) {
  if (button > 2) return {};
  const platform::ButtonCount answer = releases_[button];
  releases_[button].count = 0;
  return answer;
}

// Cells count from 1, so column 1, row 1 is pixel 0, 0.
void FakeMouse::MoveToCell(int column, int row) {
  x_ = static_cast<uint16_t>((column - 1) * platform::kMousePixelsPerCell);
  y_ = static_cast<uint16_t>((row - 1) * platform::kMousePixelsPerCell);
}

void FakeMouse::Press(int button) {
  held_ |= static_cast<uint16_t>(1u << button);
  auto& entry = presses_[static_cast<std::size_t>(button)];
  entry = {static_cast<uint16_t>(entry.count + 1), x_, y_};
}

void FakeMouse::Release(int button) {
  held_ &= static_cast<uint16_t>(~(1u << button));
  auto& entry = releases_[static_cast<std::size_t>(button)];
  entry = {static_cast<uint16_t>(entry.count + 1), x_, y_};
}

}  // namespace zv::test
