#pragma once
// A small model of a VT terminal with autowrap off: just the sequences the
// presenter sends (cursor moves, SGR, clear, cursor modes), so tests can
// check that its bytes really produce the picture.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/presenter/colours.h"

namespace zv::test {

using terminal::Pen;

struct VtCell {
  char32_t glyph = U' ';
  Pen pen;
  bool operator==(const VtCell&) const = default;
};

class VtModel {
 public:
  VtModel(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {}

  void Feed(std::string_view bytes);

  const VtCell& At(int x, int y) const { return cells_[(y - 1) * columns_ + (x - 1)]; }
  int CursorX() const { return x_; }
  int CursorY() const { return y_; }
  bool CursorVisible() const { return visible_; }
  // Control sequences the model does not know, and raw control bytes.
  const std::vector<std::string>& Unknown() const { return unknown_; }
  std::string LastShapeCode() const { return shape_code_; }

 private:
  std::size_t Csi(std::string_view bytes, std::size_t at);
  void Execute(std::string_view params, char final_byte, const std::string& whole);
  void Sgr(const std::vector<int>& codes);
  void Print(char32_t glyph);
  std::size_t Utf8(std::string_view bytes, std::size_t at);

  int columns_, rows_;
  std::vector<VtCell> cells_;
  int x_ = 1, y_ = 1;
  Pen pen_;
  bool visible_ = true;
  std::string shape_code_;
  std::vector<std::string> unknown_;
};

}  // namespace zv::test
