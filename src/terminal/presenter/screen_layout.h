#pragma once
// Where the PC's picture sits on a terminal of any size. A larger terminal
// shows it centred, the rest filled; a smaller one shows the rows that carry
// something, dropping first the title bar's top row, then the backdrop rows
// at the bottom, then the one blank row between the title and the panel.
// Below that the picture does not fit.
#include <optional>
#include <vector>

#include "terminal/presenter/cell_screen.h"

namespace zv::terminal {

// The PC's text screen: 80 x 25.
inline constexpr int kPictureRows = 25;

class ScreenLayout {
 public:
  ScreenLayout(int depth, int columns, int rows);

  // The fewest rows that show a picture of `depth` rows.
  static int SmallestRows(int depth);

  bool Fits() const { return fits_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Left() const { return left_; }  // surround columns before the picture
  // The terminal row that shows a picture row; none when it is dropped.
  std::optional<int> TerminalRow(int picture_row) const;
  // The picture cell at (or nearest to) a terminal cell.
  Position ToPicture(Position terminal) const;

 private:
  int columns_;
  int rows_;
  bool fits_;
  int left_ = 0;
  int top_ = 0;
  std::vector<int> shown_;  // the picture rows shown, top to bottom
};

}  // namespace zv::terminal
