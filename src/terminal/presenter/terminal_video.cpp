#include "terminal/presenter/terminal_video.h"

#include <algorithm>

#include "platform/pc_facts.h"

namespace zv::terminal {
namespace {

constexpr uint8_t kVgaColourDisplay = 0x08;
constexpr uint8_t kMonochromeAdapter = 0x01;
// What the BIOS sets with the mode: lines 6-7 in colour, 11-12 monochrome.
constexpr uint8_t kColourCursor[2] = {6, 7};
constexpr uint8_t kMonoCursor[2] = {11, 12};

}  // namespace

TerminalVideo::TerminalVideo(int depth, bool colour)
    : depth_(std::clamp(depth, 1, 255)),
      colour_(colour),
      cells_(std::size_t(depth_) * kScreenColumns * 2),
      mode_(colour ? platform::kColourTextMode : platform::kMonoTextMode) {
  SetVideoMode(mode_);
}

uint8_t* TerminalVideo::TextMemory(uint16_t) {
  return cells_.data();
}

// A mode switch clears the screen and homes the cursor, as on the PC.
void TerminalVideo::SetVideoMode(uint8_t mode) {
  mode_ = mode;
  Blank();
  row_ = column_ = 0;
  const uint8_t* shape = mode == platform::kMonoTextMode ? kMonoCursor : kColourCursor;
  start_line_ = shape[0];
  end_line_ = shape[1];
}

platform::CursorReading TerminalVideo::ReadCursor(uint8_t) {
  return {row_, column_, start_line_, end_line_};
}

void TerminalVideo::SetCursorPosition(uint8_t, uint8_t row, uint8_t column) {
  row_ = row;
  column_ = column;
}

void TerminalVideo::SetCursorType(uint8_t start_line, uint8_t end_line) {
  start_line_ = start_line;
  end_line_ = end_line;
}

std::optional<platform::FontInfo> TerminalVideo::FontInformation() {
  return platform::FontInfo{uint16_t(colour_ ? 16 : 14), uint8_t(depth_ - 1)};
}

std::optional<uint8_t> TerminalVideo::DisplayCombination() {
  return colour_ ? kVgaColourDisplay : kMonochromeAdapter;
}

std::optional<uint8_t> TerminalVideo::EgaInformation() {
  return uint8_t(colour_ ? 0 : 1);
}

// Bits 4-5: initial mode 80 x 25 colour (10b) or monochrome (11b).
uint16_t TerminalVideo::EquipmentList() {
  return colour_ ? 0x0020 : 0x0030;
}

// Two scan lines or fewer is the underline; anything taller shows as a block.
CursorView TerminalVideo::Cursor() const {
  CursorView view;
  view.at = {column_ + 1, row_ + 1};
  if (start_line_ & platform::kCursorOffLine) {
    view.shape = CursorShape::kHidden;
  } else {
    const bool thin = end_line_ >= start_line_ && end_line_ - start_line_ < 2;
    view.shape = thin ? CursorShape::kUnderline : CursorShape::kBlock;
  }
  return view;
}

void TerminalVideo::Blank() {
  for (std::size_t i = 0; i < cells_.size(); i += 2) {
    cells_[i] = ' ';
    cells_[i + 1] = 0x07;
  }
}

}  // namespace zv::terminal
