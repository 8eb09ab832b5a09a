/*
 * Turns a buffer of character and attribute byte pairs into text, one line per row, to be compared
 * with a picture that Expand builds from hand-written lines. Both end every row with a newline,
 * the last one too, so equal screens give equal strings.
 */
#include "support/golden.h"

namespace zv::test {

namespace {

std::string Picture(const uint8_t* cells, int width, int depth, int byte, const Legend& legend,
                    bool ascii_as_is) {
  std::string picture;
  for (int row = 0; row < depth; ++row) {
    for (int column = 0; column < width; ++column) {
      // With width 80, the attribute at row 1, column 2 (both from 0) is byte (80 + 2) * 2 + 1 =
      // 165.
      const uint8_t value = cells[(row * width + column) * 2 + byte];
      const auto known = legend.find(value);
      if (known != legend.end()) {
        picture += known->second;
      } else {
        picture += ascii_as_is && value >= 0x20 && value < 0x7F ? char(value) : '?';
      }
    }
    picture += '\n';
  }
  return picture;
}

}  // namespace

std::string Expand(const std::vector<Line>& lines) {
  std::string picture;
  for (const Line& line : lines) {
    for (int i = 0; i < line.repeat; ++i) picture += line.cells + '\n';
  }
  return picture;
}

std::string CharPicture(const uint8_t* cells, int width, int depth, const Legend& legend) {
  return Picture(cells, width, depth, 0, legend, true);
}

std::string AttrPicture(const uint8_t* cells, int width, int depth, const Legend& legend) {
  return Picture(cells, width, depth, 1, legend, false);
}

}  // namespace zv::test
