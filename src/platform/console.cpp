#include "platform/console.h"

namespace zv::platform {

ConsoleServices* Console = nullptr;

namespace {
constexpr uint8_t kColourText = 3;
constexpr uint8_t kMonoText = 7;
constexpr uint16_t kColourSegment = 0xB800;
constexpr uint16_t kMonoSegment = 0xB000;
}  // namespace

ConsoleServices::ConsoleServices(Video& video) : video_(video) {
  const uint8_t mode = video_.VideoMode();
  if (mode > kColourText && mode != kMonoText) video_.SetVideoMode(kColourText);
  // EGA and VGA report the last row; older adapters have 25.
  if (const auto font = video_.FontInformation()) rows_ = static_cast<uint8_t>(font->last_row + 1);
  bottom_ = rows_;
  const CursorReading cursor = video_.ReadCursor(video_.ActivePage());
  const std::size_t cell = (std::size_t{cursor.row} * kColumns + cursor.column) * 2;
  if (cell + 1 < video_.TextMemoryBytes()) text_attr_ = Memory()[cell + 1] & 0x7F;
}

uint8_t* ConsoleServices::Memory() {
  return video_.TextMemory(video_.VideoMode() == kMonoText ? kMonoSegment : kColourSegment);
}

void ConsoleServices::SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (x1 < 1 || y1 < 1 || x1 > x2 || y1 > y2 || x2 > kColumns || y2 > rows_) return;
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  GotoXY(1, 1);
}

void ConsoleServices::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) return;
  video_.SetCursorPosition(0, static_cast<uint8_t>(top_ + y - 2),
                           static_cast<uint8_t>(left_ + x - 2));
}

uint8_t ConsoleServices::WhereX() {
  return static_cast<uint8_t>(video_.ReadCursor(0).column + 2 - left_);
}

uint8_t ConsoleServices::WhereY() {
  return static_cast<uint8_t>(video_.ReadCursor(0).row + 2 - top_);
}

void ConsoleServices::ClearScreen() {
  uint8_t* memory = Memory();
  for (int row = top_; row <= bottom_; ++row) {
    for (int column = left_; column <= right_; ++column) {
      const std::size_t cell = (std::size_t(row - 1) * kColumns + std::size_t(column - 1)) * 2;
      if (cell + 1 >= video_.TextMemoryBytes()) return;
      memory[cell] = ' ';
      memory[cell + 1] = text_attr_;
    }
  }
  GotoXY(1, 1);
}

}  // namespace zv::platform
