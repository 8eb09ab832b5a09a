#pragma once
// The fake PC's video adapter: a VGA with a colour display in mode 3 unless
// a test says otherwise; the text memory is a plain array of cells.
#include <string>
#include <vector>

#include "platform/video.h"

namespace zv::test {

class FakeVideo : public platform::Video {
 public:
  explicit FakeVideo(uint8_t rows = 25);

  uint8_t* TextMemory(uint16_t segment) override;
  std::size_t TextMemoryBytes() const override { return memory_.size(); }
  uint8_t VideoMode() override { return mode_; }
  uint8_t ActivePage() override { return 0; }
  void SetVideoMode(uint8_t mode) override { mode_ = mode; }
  platform::CursorReading ReadCursor(uint8_t page) override;
  void SetCursorPosition(uint8_t page, uint8_t row, uint8_t column) override;
  void SetCursorType(uint8_t start_line, uint8_t end_line) override;
  std::optional<platform::FontInfo> FontInformation() override { return font_; }
  std::optional<uint8_t> DisplayCombination() override { return combination_; }
  std::optional<uint8_t> EgaInformation() override { return ega_; }
  uint16_t EquipmentList() override { return equipment_; }

  // Test controls.
  uint8_t Rows() const { return rows_; }
  uint8_t Char(int x, int y) const { return memory_[Offset(x, y)]; }
  uint8_t Attr(int x, int y) const { return memory_[Offset(x, y) + 1]; }
  void Put(int x, int y, uint8_t ch, uint8_t attr);
  // Row y (from 1) as text, one char per cell, for golden pictures.
  std::string RowText(int y) const;
  void SetMode(uint8_t mode) { mode_ = mode; }
  void SetFont(std::optional<platform::FontInfo> font) { font_ = font; }
  void SetCombination(std::optional<uint8_t> code) { combination_ = code; }
  void SetEga(std::optional<uint8_t> bh) { ega_ = bh; }
  void SetEquipment(uint16_t ax) { equipment_ = ax; }
  void SetCursor(platform::CursorReading cursor) {
    cursor_ = cursor;
    type_start_ = cursor.start_line;
    type_end_ = cursor.end_line;
  }
  uint8_t CursorTypeStart() const { return type_start_; }
  uint8_t CursorTypeEnd() const { return type_end_; }
  // Which segment the last TextMemory call asked for.
  uint16_t LastSegment() const { return last_segment_; }

 private:
  std::size_t Offset(int x, int y) const {
    return (std::size_t(y - 1) * platform::kScreenColumns + std::size_t(x - 1)) * 2;
  }

  uint8_t rows_;
  std::vector<uint8_t> memory_;
  uint8_t mode_ = 3;
  platform::CursorReading cursor_{0, 0, 6, 7};
  uint8_t type_start_ = 6, type_end_ = 7;
  std::optional<platform::FontInfo> font_;
  std::optional<uint8_t> combination_ = 8;
  std::optional<uint8_t> ega_;
  uint16_t equipment_ = 0x0020;
  uint16_t last_segment_ = 0;
};

}  // namespace zv::test
