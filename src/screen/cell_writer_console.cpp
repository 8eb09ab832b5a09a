// The CellWriter's console side: the run time's console window and cursor,
// kept in step with the writer's window while it works on the display.
#include "platform/console.h"
#include "screen/cell_writer.h"
#include "screen/display_info.h"

namespace zv {

bool CellWriter::OnDisplay() const {
  return cells_ != nullptr && cells_ == display_.BaseOfScreen();
}

void CellWriter::ConsoleWrite(std::string_view text) {
  if (OnDisplay()) console_.WriteText(text);
}

void CellWriter::ConsoleWriteLine(std::string_view text) {
  console_.WriteText(text);
  console_.WriteText("\r\n");
}

void CellWriter::MoveCursor(uint16_t x, uint16_t y) {
  console_.GotoXY(x, y);
}

uint8_t CellWriter::ConsoleColumn() {
  return console_.WhereX();
}

uint8_t CellWriter::ConsoleRow() {
  return console_.WhereY();
}

void CellWriter::SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (OnDisplay()) {
    // The console moves its cursor to the window's corner; put it back.
    const platform::CursorReading cursor = video_.ReadCursor(0);
    saved_column_ = cursor.column;
    saved_row_ = cursor.row;
    console_.SetWindow(x1, y1, x2, y2);
    video_.SetCursorPosition(0, saved_row_, saved_column_);
  }
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  window_set_ = true;
}

void CellWriter::ResetWindow() {
  const uint8_t width = display_.Width();
  const uint8_t depth = display_.Depth();
  if (OnDisplay()) console_.SetWindow(1, 1, width, depth);
  left_ = 1;
  top_ = 1;
  right_ = width;
  bottom_ = depth;
  window_set_ = false;
}

}  // namespace zv
