#pragma once
// Golden pictures of whole cell buffers: one text row per screen row for the
// characters and one for the attributes, each cell shown as one character
// through a legend. A picture line may stand for several equal rows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screen/screen_writer.h"

namespace zv::test {

struct Line {
  int repeat;
  std::string cells;
};

// Printable ASCII stands for itself unless the legend says otherwise; any
// other character not in the legend shows as "?".
using Legend = std::map<uint8_t, char>;

std::string Expand(const std::vector<Line>& lines);
std::string CharPicture(const uint8_t* cells, int width, int depth, const Legend& legend);
// Attributes not in the legend show as "?".
std::string AttrPicture(const uint8_t* cells, int width, int depth, const Legend& legend);

inline std::string CharPicture(const ScreenWriter& s, const Legend& legend) {
  return CharPicture(s.Cells(), s.Width(), s.Depth(), legend);
}
inline std::string AttrPicture(const ScreenWriter& s, const Legend& legend) {
  return AttrPicture(s.Cells(), s.Width(), s.Depth(), legend);
}

}  // namespace zv::test
