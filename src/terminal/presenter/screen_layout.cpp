#include "terminal/presenter/screen_layout.h"

#include <algorithm>
#include <array>

namespace zv::terminal {
namespace {

// Rows left out, in this order, as the terminal gets shorter: the top row
// (the title bar's blank edge), the last two (backdrop and shadow), row 4
// (backdrop between the title and the panel).
std::vector<int> DropOrder(int depth) {
  std::vector<int> order;
  for (const int row : std::array<int, 4>{1, depth, depth - 1, 4}) {
    if (row >= 1 && row <= depth && std::find(order.begin(), order.end(), row) == order.end())
      order.push_back(row);
  }
  return order;
}

}  // namespace

int ScreenLayout::SmallestRows(int depth) {
  return std::max(1, depth - int(DropOrder(depth).size()));
}

ScreenLayout::ScreenLayout(int depth, int columns, int rows)
    : columns_(columns),
      rows_(rows),
      fits_(columns >= kScreenColumns && rows >= SmallestRows(depth)) {
  if (!fits_) return;
  left_ = (columns - kScreenColumns) / 2;
  const std::vector<int> order = DropOrder(depth);
  const std::size_t dropped = std::size_t(std::max(0, depth - rows));
  for (int row = 1; row <= depth; ++row) {
    if (std::find(order.begin(), order.begin() + std::ptrdiff_t(dropped), row) ==
        order.begin() + std::ptrdiff_t(dropped))
      shown_.push_back(row);
  }
  top_ = (rows - int(shown_.size())) / 2;
}

std::optional<int> ScreenLayout::TerminalRow(int picture_row) const {
  const auto at = std::find(shown_.begin(), shown_.end(), picture_row);
  if (at == shown_.end()) return std::nullopt;
  return top_ + 1 + int(at - shown_.begin());
}

Position ScreenLayout::ToPicture(Position terminal) const {
  if (shown_.empty()) return terminal;
  const int x = std::clamp(terminal.x - left_, 1, int{kScreenColumns});
  const int index = std::clamp(terminal.y - top_ - 1, 0, int(shown_.size()) - 1);
  return {x, shown_[std::size_t(index)]};
}

}  // namespace zv::terminal
