/*
 * Writes text and attributes into a buffer of two-byte cells, character first and attribute
 * second. PutText, PutChars and PutAttr pass a 1-based position to Place, which applies the window
 * and the buffer's limits, and then touch just the cells of the run it returns. Bind has to supply
 * the buffer first; until then every run comes back empty. The copies ignore the window and are
 * limited by CellsInside alone.
 */
#include "screen/cell_writer.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace zv {

void CellWriter::Bind(uint8_t* cells, uint8_t width, std::size_t bytes) {
  cells_ = cells;
  width_ = width;
  // Without cells the size must be 0: Place looks at the size, not at the pointer, to decide that
  // nothing fits.
  bytes_ = cells == nullptr ? 0 : bytes;
}

CellWriter::Run CellWriter::Place(int x, int y, int length) const {
  long column = x;
  long row = y;
  long count = length;
  if (window_set_) {
    // Positions count from the window's corner: with left_ 10 and right_ 20, x 9 becomes column 18
    // and at most 3 cells fit.
    column = left_ + x - 1;
    row = top_ + y - 1;
    count = std::min<long>(count, right_ - column + 1);
    if (row > bottom_) count = 0;
  }
  if (count <= 0) return {};
  long first = (row - 1) * width_ + (column - 1);
  long skipped = 0;
  // A coordinate of 0 can land before the buffer: x 0, y 1 and length 5 give first -1, so one
  // character is skipped and the other 4 go to cells 0 to 3.
  if (first < 0) {
    skipped = -first;
    first = 0;
  }
  const long total = static_cast<long>(bytes_ / 2);
  count = std::min(count - skipped, total - first);
  if (count <= 0) return {};
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(count),
          static_cast<std::size_t>(skipped)};
}

void CellWriter::PutText(uint8_t x, uint8_t y, Attr attr, std::string_view text) {
  const std::string copy = ShortText(text);
  const Run run = Place(x, y, static_cast<int>(copy.size()));
  uint8_t* cell = cells_ + run.first * 2;
  for (std::size_t i = 0; i < run.count; ++i, cell += 2) {
    cell[0] = static_cast<uint8_t>(copy[run.skipped + i]);
    cell[1] = attr;
  }
}

void CellWriter::PutChars(uint8_t x, uint8_t y, std::string_view text) {
  const std::string copy = ShortText(text);
  const Run run = Place(x, y, static_cast<int>(copy.size()));
  uint8_t* cell = cells_ + run.first * 2;
  for (std::size_t i = 0; i < run.count; ++i, cell += 2) {
    cell[0] = static_cast<uint8_t>(copy[run.skipped + i]);
  }
}

// The window rules of a text run cover an attribute run as well: nothing
// right of the window or below it, and the count cut at the right edge.
void CellWriter::PutAttr(uint8_t x, uint8_t y, Attr attr, uint16_t count) {
  const Run run = Place(x, y, count);
  uint8_t* cell = cells_ + run.first * 2;
  for (std::size_t i = 0; i < run.count; ++i, cell += 2) cell[1] = attr;
}

std::size_t CellWriter::CellsInside(const uint8_t* cell, std::size_t count) const {
  // The standard function objects order pointers into unrelated buffers too, which the plain
  // operators do not promise.
  const std::less_equal<const uint8_t*> not_after;
  const std::less<const uint8_t*> before;
  if (cells_ == nullptr || !not_after(cells_, cell) || !before(cell, cells_ + bytes_)) return 0;
  return std::min(count, static_cast<std::size_t>(cells_ + bytes_ - cell) / 2);
}

// Both copies are cut where the screen side leaves this writer's buffer.
void CellWriter::CopyFrom(const uint8_t* source, uint8_t* destination, uint16_t count) {
  std::memmove(destination, source, CellsInside(source, count) * 2);
}

void CellWriter::CopyTo(const uint8_t* source, uint8_t* destination, uint16_t count) {
  std::memmove(destination, source, CellsInside(destination, count) * 2);
}

void CellWriter::ClearWindow(Attr attr, char ch) {
  const int width = right_ - left_ + 1;
  // A window whose right edge is left of its left edge gives an empty text here and a count of 0
  // below, so nothing is written.
  const std::string blanks = CharString(width, ch);
  for (int row = 1; row <= bottom_ - top_ + 1; ++row) {
    PutAttr(1, static_cast<uint8_t>(row), attr, static_cast<uint16_t>(std::max(width, 0)));
    PutChars(1, static_cast<uint8_t>(row), blanks);
  }
}

}  // namespace zv
