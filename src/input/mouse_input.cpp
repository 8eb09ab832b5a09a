/*
 * Translates between the driver's pixels and button numbers and the 1-based cells and left/right
 * buttons callers use. The constructor detects the driver and, if one is present, resets it for
 * the button count. After that installed_ guards the driver calls, so without a mouse they do
 * nothing or report no buttons. visible_ mirrors the pointer state and must change together with
 * it.
 */
#include "input/mouse_input.h"

#include "platform/pc_facts.h"

namespace zv {

MouseInput* Mouse = nullptr;

namespace {

constexpr uint16_t kMouseInterrupt = 0x33;

// A driver that answers FFFFh in BX means the two-button convention.
uint8_t ButtonsFromReset(uint16_t bx) {
  if (bx == 0xFFFF) return 2;
  return bx > 0xFF ? 0xFF : static_cast<uint8_t>(bx);
}

uint8_t CellOf(uint16_t pixel) {
  return static_cast<uint8_t>(pixel / platform::kMousePixelsPerCell + 1);
}

// Gives the last pixel of the cell: with n pixels per cell, cell 1 gives n - 1, which CellOf turns
// back into 1. Cells start at 1; 0 would wrap to 65535.
uint16_t PixelOf(uint8_t cell) {
  return static_cast<uint16_t>(cell * platform::kMousePixelsPerCell - 1);
}

// A count as the byte it is kept in, with the cell of the last press or
// release.
uint8_t CountAt(const platform::ButtonCount& answer, uint8_t& col, uint8_t& row) {
  col = CellOf(answer.x);
  row = CellOf(answer.y);
  return static_cast<uint8_t>(answer.count);
}

}  // namespace

MouseInput::MouseInput(platform::MouseDriver& driver, platform::InputWait* wait)
    : driver_(driver), wait_(wait) {
  DetectDriver();
  show_locked_ = false;
  right_handed_ = true;
  visible_ = false;
  if (installed_) {
    driver_interrupt_ = kMouseInterrupt;
    Reset();
  }
}

void MouseInput::DetectDriver() {
  buttons_ = 0;
  // The vector is checked first, so the driver is not called when no handler is there.
  installed_ = driver_.VectorInstalled() && driver_.Reset().present != 0;
}

void MouseInput::Reset() {
  if (!installed_) return;
  buttons_ = ButtonsFromReset(driver_.Reset().buttons);
  // A driver reset also hides the pointer, so the flag has to follow.
  visible_ = false;
}

void MouseInput::Show() {
  if (!installed_ || visible_ || show_locked_) return;
  driver_.ShowPointer();
  visible_ = true;
}

void MouseInput::Hide() {
  // The driver counts hide calls, and a second one would need a second show; the flag lets only
  // real changes through.
  if (!installed_ || !visible_) return;
  driver_.HidePointer();
  visible_ = false;
}

void MouseInput::MoveTo(uint8_t col, uint8_t row) {
  if (!installed_) return;
  driver_.SetPosition(PixelOf(col), PixelOf(row));
}

uint16_t MouseInput::MapButton(uint16_t button) const {
  // For left-handed use 0 and 1 trade places and 2 stays. Status swaps its button bits the same
  // way, and the two must agree.
  if (right_handed_ || button > 1) return button;
  return button == 0 ? 1 : 0;
}

uint8_t MouseInput::PressCount(uint16_t button, uint8_t& col, uint8_t& row) {
  if (!installed_) return 0;
  return CountAt(driver_.Presses(MapButton(button)), col, row);
}

uint8_t MouseInput::ReleaseCount(uint16_t button, uint8_t& col, uint8_t& row) {
  if (!installed_) return 0;
  return CountAt(driver_.Releases(MapButton(button)), col, row);
}

void MouseInput::Position(uint8_t& col, uint8_t& row) {
  // Without a driver the caller's values stay, so they should be initialised beforehand.
  if (!installed_) return;
  const platform::MouseReading reading = driver_.ReadPosition();
  col = CellOf(reading.x);
  row = CellOf(reading.y);
}

void MouseInput::Status(bool& left, bool& middle, bool& right, uint8_t& col, uint8_t& row) {
  left = middle = right = false;
  col = row = 1;
  if (!installed_) return;
  const platform::MouseReading reading = driver_.Read();
  col = CellOf(reading.x);
  row = CellOf(reading.y);
  const bool bit0 = (reading.buttons & 0x01) != 0;
  const bool bit1 = (reading.buttons & 0x02) != 0;
  left = right_handed_ ? bit0 : bit1;
  right = right_handed_ ? bit1 : bit0;
  middle = (reading.buttons & 0x04) != 0;
}

bool MouseInput::InZone(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (!installed_ || !visible_) return false;
  uint8_t col = 0, row = 0;
  Position(col, row);
  return x1 <= col && col <= x2 && y1 <= row && row <= y2;
}

void MouseInput::WaitRelease() {
  if (!installed_) return;
  bool left = false, middle = false, right = false;
  uint8_t col = 0, row = 0;
  for (Status(left, middle, right, col, row); left || middle || right;
       Status(left, middle, right, col, row)) {
    if (wait_ != nullptr) wait_->WaitForInput();
  }
  // Reading a count clears it in the driver, so the releases just waited for are not counted again
  // by a later ReleaseCount.
  ReleaseCount(0, col, row);
  ReleaseCount(1, col, row);
  if (buttons_ > 2) ReleaseCount(2, col, row);
}

}  // namespace zv
