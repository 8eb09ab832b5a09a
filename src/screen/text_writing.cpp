// ScreenWriter operations that put a text on one row, and read a cell back.
#include <algorithm>
#include <string>

#include "input/mouse_input.h"
#include "screen/screen_writer.h"

namespace zv {

// Hides the mouse pointer around `put` if it stands where the text goes. x and y count from 1
// within the window, the zone in screen cells: with the window's left at 10, x 5 is column 14.
template <typename Put>
void ScreenWriter::GuardedWrite(uint8_t x, uint8_t y, std::size_t length, Put put) {
  const int column = engine_->WindowLeft() + x - 1;
  const int row = engine_->WindowTop() + y - 1;
  // The zone takes in the cell just after the text as well.
  const bool hide = Mouse != nullptr && Mouse->Visible() && is_display_ &&
                    Mouse->InZone(ClampToByte(column), ClampToByte(row),
                                  ClampToByte(column + static_cast<int>(length)), ClampToByte(row));
  // `hide` is settled once, before the write, so Show only follows a Hide made here.
  if (hide) Mouse->Hide();
  put();
  if (hide) Mouse->Show();
}

void ScreenWriter::WriteAt(uint8_t x, uint8_t y, Attr attr, std::string_view text) {
  const std::string copy = ShortText(text);
  RequireBuffer();
  // Attribute 0 stands for none given: the text goes to PutChars, which gets no attribute.
  if (attr == 0) {
    WriteChars(x, y, copy);
    return;
  }
  GuardedWrite(x, y, copy.size(), [&] { engine_->PutText(x, y, attr, copy); });
}

void ScreenWriter::WriteChars(uint8_t x, uint8_t y, std::string_view text) {
  const std::string copy = ShortText(text);
  RequireBuffer();
  GuardedWrite(x, y, copy.size(), [&] { engine_->PutChars(x, y, copy); });
}

void ScreenWriter::WriteHighlighted(uint8_t x, uint8_t y, Attr hi_attr, Attr norm_attr,
                                    std::string_view text) {
  std::string rest = ShortText(text);
  bool highlighted = false;
  // With marker ^, "a^bc^d" at x 5 writes a at 5, bc highlighted at 6 and d at 8. Markers take no
  // column, and two in a row cancel out.
  for (std::size_t p = rest.find(marker_); p != std::string::npos; p = rest.find(marker_)) {
    if (p > 0) WriteAt(x, y, highlighted ? hi_attr : norm_attr, rest.substr(0, p));
    rest.erase(0, p + 1);
    x = CheckedByte(x + static_cast<long long>(p));
    highlighted = !highlighted;
  }
  WriteAt(x, y, highlighted ? hi_attr : norm_attr, rest);
}

void ScreenWriter::WriteCenter(uint8_t y, Attr attr, std::string_view text) {
  const std::string copy = ShortText(text);
  const CellWriter::WindowBounds window = engine_->GetWindow();
  const int width = engine_->WindowActive() ? window.x2 - window.x1 + 1 : width_;
  const int length = static_cast<int>(copy.size());
  // An odd spare cell falls to the right: 5 characters in 10 start at column 3.
  const int column = length > width ? 1 : (width - length) / 2 + 1;
  WriteAt(ClampToByte(column), y, attr, copy);
}

void ScreenWriter::WriteCenterBetween(uint8_t x1, uint8_t x2, uint8_t y, Attr attr,
                                      std::string_view text) {
  const std::string copy = ShortText(text);
  const int width = x2 - x1 + 1;
  const int length = static_cast<int>(copy.size());
  // 4 characters between 10 and 20 start at 13; a text too long, or x2 below x1, starts at x1.
  WriteAt(length >= width ? x1 : ClampToByte(x1 + (width - length) / 2), y, attr, copy);
}

// x is the last character's column: 5 characters at x 20 start at 16. A text longer than x starts
// at 1 and runs past x.
void ScreenWriter::WriteRight(uint8_t x, uint8_t y, Attr attr, std::string_view text) {
  const std::string copy = ShortText(text);
  WriteAt(ClampToByte(std::max(1, x - static_cast<int>(copy.size()) + 1)), y, attr, copy);
}

void ScreenWriter::ReadCell(uint8_t x, uint8_t y, Attr& attr, uint8_t& ch) {
  const int column = engine_->WindowLeft() + x - 1;
  const int row = engine_->WindowTop() + y - 1;
  // Cells lie row by row, two bytes each: row 2, column 3 at width 80 is cell 82, byte 164.
  const long offset = (long{row} - 1) * width_ + (column - 1);
  uint8_t cell[2] = {0, 0};
  // Outside the buffer nothing is copied, and both answers are 0.
  if (offset >= 0 && std::size_t(offset) * 2 < cell_bytes_) CopyOut(cells_ + offset * 2, cell, 1);
  ch = cell[0];
  attr = cell[1];
}

Attr ScreenWriter::AttrAt(uint8_t x, uint8_t y) {
  Attr attr = 0;
  uint8_t ch = 0;
  ReadCell(x, y, attr, ch);
  return attr;
}

}  // namespace zv
