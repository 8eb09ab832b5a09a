// The writer's window and cell copies out of its buffer, both done by the
// cell writer.
#include "screen/screen_writer.h"

namespace zv {

void ScreenWriter::SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  engine_->SetWindow(x1, y1, x2, y2);
}

void ScreenWriter::ResetWindow() {
  engine_->ResetWindow();
}

void ScreenWriter::CopyOut(const uint8_t* source, uint8_t* destination, uint16_t count) {
  engine_->CopyFrom(source, destination, count);
}

}  // namespace zv
