/*
 * Checks how the 25-row picture is placed on terminals of various sizes, and how terminal cells
 * map back to it. The first test goes from picture rows to terminal rows, the second the other
 * way. Both count rows and columns from 1.
 */
#include "terminal/presenter/screen_layout.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

// Where rows 1, 4, 5, 24 and 25 of the picture go (0: not shown), and
// the first column.
struct LayoutCase {
  int columns, rows;
  bool fits;
  int left;
  int row1, row4, row5, row24, row25;
};

TEST(ScreenLayout, CentresOrLeavesRowsOutByTheTerminalsSize) {
  // Spare space is halved, rounding down: 120 x 40 leaves 40 / 2 = 20 columns to the left and 15 /
  // 2 = 7 rows above, so row 1 lands on row 8.
  const LayoutCase cases[] = {
      {80, 25, true, 0, 1, 4, 5, 24, 25}, {80, 24, true, 0, 0, 3, 4, 23, 24},
      {80, 23, true, 0, 0, 3, 4, 23, 0},  {80, 22, true, 0, 0, 3, 4, 0, 0},
      {80, 21, true, 0, 0, 0, 3, 0, 0},   {80, 20, false, 0, 0, 0, 0, 0, 0},
      {79, 25, false, 0, 0, 0, 0, 0, 0},  {120, 40, true, 20, 8, 11, 12, 31, 32},
      {81, 26, true, 0, 1, 4, 5, 24, 25}, {82, 23, true, 1, 0, 3, 4, 23, 0},
  };
  for (const auto& c : cases) {
    const ScreenLayout layout(kPictureRows, c.columns, c.rows);
    const std::string name = std::to_string(c.columns) + "x" + std::to_string(c.rows);
    EXPECT_EQ(layout.Fits(), c.fits) << name;
    // The zeros in rows that do not fit are only fillers.
    if (!c.fits) continue;
    EXPECT_EQ(layout.Left(), c.left) << name;
    const int rows[] = {1, 4, 5, 24, 25};
    const int wanted[] = {c.row1, c.row4, c.row5, c.row24, c.row25};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(layout.TerminalRow(rows[i]).value_or(0), wanted[i]) << name << " row " << rows[i];
  }
  EXPECT_EQ(ScreenLayout::SmallestRows(kPictureRows), 21);
}

// A click goes to the picture cell it lands on; one on the surround to the
// nearest picture cell.
TEST(ScreenLayout, TerminalCellsToPictureCells) {
  const ScreenLayout big(kPictureRows, 120, 40);
  EXPECT_EQ(big.ToPicture({21, 8}), (Position{1, 1}));
  EXPECT_EQ(big.ToPicture({60, 31}), (Position{40, 24}));
  EXPECT_EQ(big.ToPicture({1, 1}), (Position{1, 1}));
  EXPECT_EQ(big.ToPicture({120, 40}), (Position{80, 25}));
  // Rows 1, 4, 24 and 25 are gone here, so terminal row 1 is picture row 2 and row 3 is already
  // row 5.
  const ScreenLayout smallest(kPictureRows, 80, 21);
  EXPECT_EQ(smallest.ToPicture({10, 1}), (Position{10, 2}));
  EXPECT_EQ(smallest.ToPicture({10, 3}), (Position{10, 5}));
  EXPECT_EQ(smallest.ToPicture({25, 18}), (Position{25, 20}));
  EXPECT_EQ(smallest.ToPicture({10, 21}), (Position{10, 23}));
}

}  // namespace
}  // namespace zv::terminal
