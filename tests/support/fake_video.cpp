/*
 * Keeps a text screen as pairs of character and attribute bytes, so code writing through the raw
 * pointer from TextMemory and tests using Put, Char or RowText see the same cells. The cursor's
 * position and its line shape are set separately, and ReadCursor joins them.
 */
#include "support/fake_video.h"

namespace zv::test {

// The font record's second value is one less than the row count: 25 rows give 24.
FakeVideo::FakeVideo(uint8_t rows)
    : rows_(rows),
      memory_(std::size_t{rows} * platform::kScreenColumns * 2),
      font_(platform::FontInfo{16, uint8_t(rows - 1)}) {
  for (std::size_t i = 0; i < memory_.size(); i += 2) {
    memory_[i] = ' ';
    memory_[i + 1] = 0x07;
  }
}

uint8_t* FakeVideo::TextMemory(uint16_t segment) {
  last_segment_ = segment;
  return memory_.data();
}

platform::CursorReading FakeVideo::ReadCursor(uint8_t) {
  platform::CursorReading reading = cursor_;
  // SetCursorType leaves cursor_ alone, so its lines may be stale and are replaced here.
  reading.start_line = type_start_;
  reading.end_line = type_end_;
  return reading;
}

void FakeVideo::SetCursorPosition(uint8_t, uint8_t row, uint8_t column) {
  cursor_.row = row;
  cursor_.column = column;
}

void FakeVideo::SetCursorType(uint8_t start_line, uint8_t end_line) {
  type_start_ = start_line;
  type_end_ = end_line;
}

void FakeVideo::Put(int x, int y, uint8_t ch, uint8_t attr) {
  memory_[Offset(x, y)] = ch;
  memory_[Offset(x, y) + 1] = attr;
}

std::string FakeVideo::RowText(int y) const {
  std::string text;
  for (int x = 1; x <= platform::kScreenColumns; ++x) text += static_cast<char>(Char(x, y));
  return text;
}

}  // namespace zv::test
