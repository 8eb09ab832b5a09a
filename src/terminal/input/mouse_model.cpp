/*
 * Queues mouse reports and key presses and applies them in arrival order to the held buttons, the
 * position and the counts. Settling stops at the first entry that would lift a button pressed
 * since the last Read, and whatever is behind it waits too. Read settles first and then clears
 * unseen_, which frees the entry for the next settling.
 */
#include "terminal/input/mouse_model.h"

#include <algorithm>

namespace zv::terminal {
namespace {

constexpr uint16_t kAllButtons = 0x07;

uint16_t BitOf(int button) {
  return static_cast<uint16_t>(1u << button);
}

}  // namespace

MouseModel::MouseModel(int columns, int rows) : columns_(columns), rows_(rows) {}

void MouseModel::Add(const MouseReport& report) {
  waiting_.push_back({false, report});
  Settle();
}

void MouseModel::AddKeyPress() {
  waiting_.push_back({true, {}});
  Settle();
}

void MouseModel::Settle() {
  // Past kMostWaiting the front entry applies even if it hides a press, so at most 64 remain.
  while (!waiting_.empty() && (waiting_.size() > kMostWaiting || !HidesAPress(waiting_.front()))) {
    Apply(waiting_.front());
    waiting_.pop_front();
  }
}

// With only button 0 unseen (unseen_ is 1), a key press waits because it would clear held_, but a
// release of button 1 (bit 2) applies.
bool MouseModel::HidesAPress(const Waiting& entry) const {
  if (entry.key_press) return unseen_ != 0;
  const MouseReport& r = entry.report;
  if (r.kind == MouseReport::Kind::kPress) return false;
  if (r.button == MouseReport::kNoButton) return unseen_ != 0;
  // A drag report keeps its button down; only its release may hide a press.
  return r.kind == MouseReport::Kind::kRelease && (unseen_ & BitOf(r.button)) != 0;
}

platform::MouseReading MouseModel::Read() {
  Settle();
  // Cleared after Settle, so a click queued whole reads as down now and as up at the next Read.
  unseen_ = 0;  // what is down now has been seen; its release may follow
  looked_ = true;
  last_read_ = {held_, x_, y_};
  return last_read_;
}

bool MouseModel::HeldAsLastRead() const {
  return held_ != 0 && waiting_.empty() && unseen_ == 0 &&
         last_read_ == platform::MouseReading{held_, x_, y_};
}

bool MouseModel::WorthALook() {
  const bool worth = looked_ && (!waiting_.empty() || unseen_ != 0);
  looked_ = false;
  return worth;
}

void MouseModel::Apply(const Waiting& entry) {
  // A key, or a motion with no button, says every button is up; a release
  // that was lost is not counted.
  if (entry.key_press) {
    held_ = 0;
    return;
  }
  const MouseReport& r = entry.report;
  // Moved first, so that Press and Release record the position of this report.
  MoveTo(r.column, r.row);
  switch (r.kind) {
    case MouseReport::Kind::kPress:
      if (r.button != MouseReport::kNoButton) Press(r.button);
      break;
    case MouseReport::Kind::kRelease:
      Release(r.button == MouseReport::kNoButton ? kAllButtons : BitOf(r.button));
      break;
    case MouseReport::Kind::kMotion:
      if (r.button == MouseReport::kNoButton) held_ = 0;
      break;
  }
}

void MouseModel::MoveTo(int column, int row) {
  // Cells count from 1 and pixels from 0: on 80 columns, column 1 gives 0 and column 90 gives 79 *
  // kPixelsPerCell.
  x_ = static_cast<uint16_t>((std::clamp(column, 1, columns_) - 1) * kPixelsPerCell);
  y_ = static_cast<uint16_t>((std::clamp(row, 1, rows_) - 1) * kPixelsPerCell);
}

void MouseModel::Press(int button) {
  held_ |= BitOf(button);
  unseen_ |= BitOf(button);
  auto& entry = presses_[static_cast<std::size_t>(button)];
  entry = {static_cast<uint16_t>(entry.count + 1), x_, y_};
}

void MouseModel::Release(uint16_t buttons) {
  for (uint16_t button = 0; button < kButtons; ++button) {
    if ((held_ & buttons & BitOf(button)) == 0) continue;  // not down: nothing to release
    held_ &= static_cast<uint16_t>(~BitOf(button));
    auto& entry = releases_[button];
    entry = {static_cast<uint16_t>(entry.count + 1), x_, y_};
  }
}

platform::ButtonCount MouseModel::Presses(uint16_t button) {
  if (button >= kButtons) return {};
  // Copied before the count is zeroed; the position stays for later answers.
  const platform::ButtonCount answer = presses_[button];
  presses_[button].count = 0;
  return answer;
}

platform::ButtonCount MouseModel::Releases(uint16_t button) {
  if (button >= kButtons) return {};
  const platform::ButtonCount answer = releases_[button];
  releases_[button].count = 0;
  return answer;
}

void MouseModel::SetPosition(uint16_t x, uint16_t y) {
  // Rounds down to the cell's first pixel; MoveTo clamps what lies off the screen.
  MoveTo(x / kPixelsPerCell + 1, y / kPixelsPerCell + 1);
}

// Leaves held_, the pointer and the waiting entries as they are.
void MouseModel::ClearCounts() {
  presses_ = {};
  releases_ = {};
}

}  // namespace zv::terminal
