// The cursor record and the hardware cursor.
#include "platform/pc_facts.h"
#include "screen/display_info.h"
#include "screen/screen_writer.h"

namespace zv {

namespace {

// CH = 20h tells the video service to switch the cursor off.

// Scan lines per character where the adapter gives no font information.
uint16_t UsualCharHeight(uint8_t display_type) {
  switch (display_type) {
    case kEgaMono:
      return 14;
    case kMcgaMono:
    case kMcgaColour:
    case kVgaMono:
    case kVgaColour:
      return 16;
    default:
      return 8;
  }
}

}  // namespace

// The video service counts columns and rows from 0, the record from 1. The masks keep the low four
// bits, so a start line of 20h is recorded as 0.
void ScreenWriter::LoadCursor() {
  const platform::CursorReading cursor = video_.ReadCursor(video_.ActivePage());
  cursor_x_ = static_cast<uint8_t>(cursor.column + 1);
  cursor_y_ = static_cast<uint8_t>(cursor.row + 1);
  cursor_start_ = cursor.start_line & 0x0F;
  cursor_end_ = cursor.end_line & 0x0F;
}

void ScreenWriter::GotoXY(uint16_t x, uint16_t y) {
  // On the display only the console's cursor moves; cursor_x_ and cursor_y_ keep their old values
  // until LoadCursor runs.
  if (is_display_) {
    engine_->MoveCursor(x, y);
    return;
  }
  cursor_x_ = CheckedByte(x);
  cursor_y_ = CheckedByte(y);
}

void ScreenWriter::SetCursorShape(uint8_t start, uint8_t end) {
  if (is_display_) {
    // Start and end both 0 ask for a hidden cursor. The record below keeps the zeros, not the
    // value sent to the adapter.
    const bool off = start == 0 && end == 0;
    video_.SetCursorType(off ? platform::kCursorOffLine : start,
                         off ? platform::kCursorOffLine : end);
  }
  cursor_start_ = start;
  cursor_end_ = end;
}

// Buffers in memory and the adapters with a fixed height are answered first. Only the others are
// asked for their font, with UsualCharHeight as the last resort.
uint16_t ScreenWriter::CharHeight() {
  const uint8_t type = display_.DisplayType();
  if (!is_display_) return type == kMonoAdapter ? 14 : 8;
  if (type == kMonoAdapter) return 14;
  if (type == kColourAdapter || type == kEgaColour) return 8;
  if (const auto font = video_.FontInformation()) return font->char_height;
  return UsualCharHeight(type);
}

void ScreenWriter::UnderlineCursor() {
  const uint16_t h = CharHeight();
  SetCursorShape(static_cast<uint8_t>(h - 3), static_cast<uint8_t>(h - 2));
}

void ScreenWriter::HalfBlockCursor() {
  const uint16_t h = CharHeight();
  SetCursorShape(static_cast<uint8_t>(h / 2), static_cast<uint8_t>(h - 1));
}

void ScreenWriter::HomeCursor() {
  GotoXY(1, 1);
  UnderlineCursor();
}

}  // namespace zv
