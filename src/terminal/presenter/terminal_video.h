#pragma once
// The video adapter on a terminal: the cell buffer is the truth and the
// presenter shows it. A terminal with colours is a VGA with a colour
// display in mode 3 with a 16-line font; one without is a monochrome
// adapter in mode 7 with a 14-line font.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/video.h"
#include "terminal/presenter/cell_screen.h"

namespace zv::terminal {

class TerminalVideo : public platform::Video {
 public:
  // `depth`: the terminal's rows at start-up, at most 255.
  TerminalVideo(int depth, bool colour);

  uint8_t* TextMemory(uint16_t segment) override;
  std::size_t TextMemoryBytes() const override { return cells_.size(); }
  uint8_t VideoMode() override { return mode_; }
  uint8_t ActivePage() override { return 0; }
  void SetVideoMode(uint8_t mode) override;
  platform::CursorReading ReadCursor(uint8_t page) override;
  void SetCursorPosition(uint8_t page, uint8_t row, uint8_t column) override;
  void SetCursorType(uint8_t start_line, uint8_t end_line) override;
  std::optional<platform::FontInfo> FontInformation() override;
  std::optional<uint8_t> DisplayCombination() override;
  std::optional<uint8_t> EgaInformation() override;
  uint16_t EquipmentList() override;

  int Depth() const { return depth_; }
  std::span<const uint8_t> Cells() const { return cells_; }
  // The cursor as the terminal should show it.
  CursorView Cursor() const;

 private:
  void Blank();

  int depth_;
  bool colour_;
  std::vector<uint8_t> cells_;
  uint8_t mode_;
  uint8_t row_ = 0;
  uint8_t column_ = 0;
  uint8_t start_line_;
  uint8_t end_line_;
};

}  // namespace zv::terminal
