/*
 * Sets up a text screen and writes to it inside a window, putting characters and attributes
 * straight into the video cell memory. The constructor settles the mode, row count and starting
 * attribute that the other methods rely on. Window bounds are screen positions counted from 1,
 * while the video services count the cursor from 0, so each cursor call converts. The cursor is
 * not stored here but read back when needed.
 */
#include "platform/console.h"

#include <algorithm>

namespace zv::platform {

ConsoleServices* Console = nullptr;

namespace {}  // namespace

ConsoleServices::ConsoleServices(Video& video) : video_(video) {
  const uint8_t mode = video_.VideoMode();
  if (mode > kColourTextMode && mode != kMonoTextMode) video_.SetVideoMode(kColourTextMode);
  // EGA and VGA report the last row; older adapters have 25.
  if (const auto font = video_.FontInformation()) rows_ = static_cast<uint8_t>(font->last_row + 1);
  bottom_ = rows_;
  const CursorReading cursor = video_.ReadCursor(video_.ActivePage());
  // Two bytes a cell: row 2, column 5 gives (2 * 80 + 5) * 2 = 330, with the attribute at 331.
  const std::size_t cell = (std::size_t{cursor.row} * kScreenColumns + cursor.column) * 2;
  if (cell + 1 < video_.TextMemoryBytes()) text_attr_ = Memory()[cell + 1] & 0x7F;
}

uint8_t* ConsoleServices::Memory() {
  return video_.TextMemory(TextSegmentFor(video_.VideoMode()));
}

void ConsoleServices::SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (x1 < 1 || y1 < 1 || x1 > x2 || y1 > y2 || x2 > kScreenColumns || y2 > rows_) return;
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  GotoXY(1, 1);
}

void ConsoleServices::GotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > right_ - left_ + 1 || y > bottom_ - top_ + 1) return;
  // Both the window edge and y count from 1, so 2 comes off: top_ 5 and y 1 give BIOS row 4.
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
      const std::size_t cell =
          (std::size_t(row - 1) * kScreenColumns + std::size_t(column - 1)) * 2;
      if (cell + 1 >= video_.TextMemoryBytes()) return;
      memory[cell] = ' ';
      memory[cell + 1] = text_attr_;
    }
  }
  GotoXY(1, 1);
}

uint8_t* ConsoleServices::CellAt(int column, int row) {
  const std::size_t cell = (std::size_t(row - 1) * kScreenColumns + std::size_t(column - 1)) * 2;
  return cell + 1 < video_.TextMemoryBytes() ? Memory() + cell : nullptr;
}

void ConsoleServices::NewLine(int& row) {
  if (row < bottom_) {
    ++row;
    return;
  }
  // On the last row the text moves up instead and row stays put. Going from the top down, each row
  // is copied before it is overwritten.
  for (int y = top_; y <= bottom_; ++y) {
    for (int x = left_; x <= right_; ++x) {
      uint8_t* to = CellAt(x, y);
      const uint8_t* from = y < bottom_ ? CellAt(x, y + 1) : nullptr;
      if (to == nullptr) continue;
      to[0] = from != nullptr ? from[0] : ' ';
      to[1] = from != nullptr ? from[1] : text_attr_;
    }
  }
}

void ConsoleServices::WriteText(std::string_view text) {
  const CursorReading cursor = video_.ReadCursor(0);
  // The cursor may stand outside the window, so it is pulled to the nearest cell inside.
  int column = std::clamp(cursor.column + 1, int{left_}, int{right_});
  int row = std::clamp(cursor.row + 1, int{top_}, int{bottom_});
  for (const char ch : text) {
    if (ch == '\r') {
      column = left_;
    } else if (ch == '\n') {
      NewLine(row);
    } else {
      if (uint8_t* cell = CellAt(column, row)) {
        cell[0] = static_cast<uint8_t>(ch);
        cell[1] = text_attr_;
      }
      // The wrap happens at once, so filling the bottom-right cell already scrolls the window.
      if (++column > right_) {
        column = left_;
        NewLine(row);
      }
    }
  }
  video_.SetCursorPosition(0, static_cast<uint8_t>(row - 1), static_cast<uint8_t>(column - 1));
}

}  // namespace zv::platform
