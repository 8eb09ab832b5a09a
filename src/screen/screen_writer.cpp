/*
 * Creates the writer and binds it either to the display or to a buffer of its own. Open keeps the
 * writer and its CellWriter on the same cells; drawing before Open is what RequireBuffer reports.
 */
#include "screen/screen_writer.h"

#include <new>

#include "screen/display_info.h"
#include "screen/screen_error.h"

namespace zv {

ScreenWriter* Screen = nullptr;

ScreenWriter::ScreenWriter(platform::Video& video, const DisplayInfo& display,
                           platform::ConsoleServices& console)
    : video_(video),
      display_(display),
      engine_(std::make_unique<CellWriter>(video, display, console)) {
  engine_->Bind(cells_, width_, 0);
  engine_->ResetWindow();
}

ScreenWriter::~ScreenWriter() = default;

void ScreenWriter::Open(uint8_t width, uint8_t depth, Attr attr) {
  const std::size_t bytes = std::size_t{width} * depth * 2;
  std::unique_ptr<uint8_t[]> buffer;
  // The buffer is obtained before any member changes: ScreenError throws, so a failed Open leaves
  // the earlier binding in place.
  if (width != 0 || depth != 0) {
    // The largest free block is whatever the heap can give us now.
    buffer.reset(new (std::nothrow) uint8_t[bytes]);
    if (!buffer) ScreenError(kNoMemoryForScreen);
  }
  if (width == 0 && depth == 0) {
    width_ = display_.Width();
    depth_ = display_.Depth();
    depth_follows_display_ = true;
    cells_ = display_.BaseOfScreen();
    own_buffer_.reset();
    cell_bytes_ = display_.ScreenBytes();
    // ResetWindow below reaches the console only if the engine already holds the display's cells.
    engine_->Bind(cells_, width_, cell_bytes_);
    is_display_ = true;
    LoadCursor();
    ResetWindow();
    return;
  }
  width_ = width;
  depth_ = depth;
  depth_follows_display_ = false;
  is_display_ = false;
  own_buffer_ = std::move(buffer);
  cells_ = own_buffer_.get();
  cell_bytes_ = bytes;
  // The previous buffer, if there was one, is already freed, so the engine needs the new address
  // before Clear draws.
  engine_->Bind(cells_, width_, bytes);
  SetWindow(1, 1, width, depth);
  Clear(attr, ' ');
  HomeCursor();
}

uint8_t ScreenWriter::Depth() const {
  // A display-bound writer asks the display each time instead of using the depth copied by Open.
  return depth_follows_display_ ? display_.Depth() : depth_;
}

void ScreenWriter::RequireBuffer() const {
  if (cells_ == nullptr) ScreenError(kInactiveScreen);
}

}  // namespace zv
