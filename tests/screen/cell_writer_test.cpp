/*
 * Checks how text, characters and attributes are written into a bound buffer of cells, with and
 * without a window. The tests bind the engine to memory of their own, write through it and compare
 * pictures of the characters and of the attributes. Without a window a run goes on into the next
 * row and stops at the ends of the buffer; with one, coordinates count from its corner and the run
 * is clipped at its edge.
 */
#include "screen/cell_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/screen_run_time.h"
#include "support/fake_pc.h"
#include "support/golden.h"

namespace zv {
namespace {

using test::AttrPicture;
using test::CharPicture;
using test::Expand;

const test::Legend kAttrs = {{0x07, '.'}, {0x1E, 'y'}, {0x4F, 'r'}};

// A small buffer of blanks in 07h with an engine bound to it.
class CellWriterTest : public ::testing::Test {
 protected:
  void Make(int width, int depth) {
    width_ = width;
    depth_ = depth;
    // A cell takes two bytes, the character first and then its attribute, which is why the loop
    // goes in steps of two.
    cells_.assign(std::size_t(width * depth * 2), 0);
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
      cells_[i] = ' ';
      cells_[i + 1] = 0x07;
    }
    // The engine works on this memory directly, so cells_ must not be resized without binding it
    // again.
    engine_.Bind(cells_.data(), static_cast<uint8_t>(width), cells_.size());
  }
  std::string Chars() const { return CharPicture(cells_.data(), width_, depth_, {}); }
  std::string Attrs() const { return AttrPicture(cells_.data(), width_, depth_, kAttrs); }

  test::FakePc pc_;
  ScreenRunTime run_time_{pc_.Services()};
  // The order of the members matters: Display and Console are dereferenced here, so run_time_ must
  // already be built, and it in turn needs pc_.
  CellWriter engine_{pc_.video, *Display, *platform::Console};
  std::vector<uint8_t> cells_;
  int width_ = 0, depth_ = 0;
};

TEST_F(CellWriterTest, EmptyTextChangesNoCell) {
  Make(8, 2);
  engine_.PutText(3, 1, 0x1E, "");
  engine_.PutChars(3, 1, "");
  engine_.PutAttr(3, 1, 0x1E, 0);
  EXPECT_EQ(Chars(), Expand({{2, "        "}}));
  EXPECT_EQ(Attrs(), Expand({{2, "........"}}));
}

TEST_F(CellWriterTest, RunWithoutWindowGoesOnInTheNextRow) {
  Make(80, 2);
  // Columns 79 and 80 take W and X; Y and Z go on at the start of row 2.
  engine_.PutText(79, 1, 0x1E, "WXYZ");
  EXPECT_EQ(Chars(), Expand({{1, std::string(78, ' ') + "WX"}, {1, "YZ" + std::string(78, ' ')}}));
  EXPECT_EQ(Attrs(), Expand({{1, std::string(78, '.') + "yy"}, {1, "yy" + std::string(78, '.')}}));
}

TEST_F(CellWriterTest, WindowMakesCoordinatesRelativeAndClips) {
  Make(24, 10);
  engine_.SetWindow(10, 5, 20, 8);
  EXPECT_TRUE(engine_.WindowActive());
  EXPECT_EQ(engine_.WindowLeft(), 10);
  EXPECT_EQ(engine_.WindowTop(), 5);
  // Column 5, row 2 of the window is column 14, row 6 of the buffer. The right edge at 20 leaves
  // room for seven of the twelve letters.
  engine_.PutText(5, 2, 0x1E, "ABCDEFGHIJKL");
  // The window is four rows deep, so row 5 lies below it and nothing is written.
  engine_.PutText(1, 5, 0x1E, "below");
  engine_.PutChars(12, 1, "right");
  // Starts in column 17 and is cut from ten cells to four. The next two calls start to the right
  // of the window and below it, and change nothing.
  engine_.PutAttr(8, 1, 0x4F, 10);
  engine_.PutAttr(12, 1, 0x4F, 3);
  engine_.PutAttr(1, 5, 0x4F, 3);
  EXPECT_EQ(Chars(), Expand({{5, "                        "},
                             {1, "             ABCDEFG    "},
                             {4, "                        "}}));
  EXPECT_EQ(Attrs(), Expand({{4, "........................"},
                             {1, "................rrrr...."},
                             {1, ".............yyyyyyy...."},
                             {4, "........................"}}));
}

TEST_F(CellWriterTest, ClearWindowCoversTheWindowOnly) {
  Make(8, 4);
  engine_.SetWindow(2, 2, 5, 3);
  engine_.ClearWindow(0x1E, '#');
  EXPECT_EQ(Chars(), Expand({{1, "        "}, {2, " ####   "}, {1, "        "}}));
  EXPECT_EQ(Attrs(), Expand({{1, "........"}, {2, ".yyyy..."}, {1, "........"}}));
}

// The buffer sits inside a larger block whose guard cells must stay as they
// are whatever the run does at the buffer's ends.
TEST_F(CellWriterTest, RunsStopAtTheEndsOfTheBuffer) {
  // Eight guard bytes, a buffer of 8 by 2 cells in 32 bytes, and eight more guard bytes.
  std::vector<uint8_t> block(4 * 2 + 8 * 2 * 2 + 4 * 2, 0xEE);
  uint8_t* buffer = block.data() + 8;
  std::fill(buffer, buffer + 32, uint8_t{0x20});
  engine_.Bind(buffer, 8, 32);
  // Columns 6 to 8 of the last row take A, B and C; the other letters would land on the guard
  // bytes.
  engine_.PutText(6, 2, 0x1E, "ABCDEFG");
  engine_.PutChars(8, 2, "xyz");
  engine_.PutAttr(7, 2, 0x4F, 500);
  // '<' falls before the buffer and is dropped, but the run still counts it, so '>' lands in the
  // first cell.
  engine_.PutText(0, 1, 0x1E, "<>");  // starts one cell before the buffer
  uint8_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  // Byte 28 is the cell in column 7 of row 2, so two of the four cells asked for can be read: B
  // and x.
  engine_.CopyFrom(buffer + 28, out, 4);
  // Byte 30 is the last cell. It takes the copied B over the x, and the other three cells are
  // dropped, so row 2 ends in ABB.
  engine_.CopyTo(out, buffer + 30, 4);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(block[i], 0xEE) << i;
  for (std::size_t i = 40; i < block.size(); ++i) EXPECT_EQ(block[i], 0xEE) << i;
  EXPECT_EQ(CharPicture(buffer, 8, 2, {}), Expand({{1, ">       "}, {1, "     ABB"}}));
  EXPECT_EQ(AttrPicture(buffer, 8, 2, {{0x20, '.'}, {0x1E, 'y'}, {0x4F, 'r'}}),
            Expand({{1, "y......."}, {1, ".....yrr"}}));
  EXPECT_EQ(out[0], 'B');
  EXPECT_EQ(out[2], 'x');
  EXPECT_EQ(out[4], 1);  // the second cell lay past the end and was not read
}

}  // namespace
}  // namespace zv
