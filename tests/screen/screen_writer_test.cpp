/*
 * Contrasts a writer on a buffer in memory, whose output must not reach the display, with the
 * global Screen, whose console output lands at the hardware cursor.
 */
#include "screen/screen_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "screen_fixture.h"

namespace zv {
namespace {

using ScreenWriterBinding = ScreenTest;

TEST_F(ScreenWriterBinding, BufferInMemoryIsClearedAndLeavesTheDisplayAlone) {
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  writer.Open(4, 2, 0x4E);
  EXPECT_FALSE(writer.IsDisplay());
  EXPECT_EQ(writer.Width(), 4);
  EXPECT_EQ(writer.Depth(), 2);
  EXPECT_EQ(writer.HighlightMarker(), '~');
  EXPECT_TRUE(writer.Engine().WindowActive());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(writer.Cells()[i * 2], ' ');
    EXPECT_EQ(writer.Cells()[i * 2 + 1], 0x4E);
  }
  writer.WriteAt(3, 1, 0x1F, "long text");  // cut at the buffer's right edge
  // Row 2 starts at byte 8, after four cells of two bytes. It is still blank because the text was
  // cut after "lo" and did not wrap.
  EXPECT_EQ(writer.Cells()[2 * 4], ' ');
  EXPECT_EQ(pc_.video.RowText(1), std::string(80, ' '));
}

TEST_F(ScreenWriterBinding, ConsoleWritesGoToTheConsoleCursor) {
  // Row 2, column 78 from zero is cell (79, 3), so two characters fit and the third wraps to (1,
  // 4).
  pc_.video.SetCursorPosition(0, 2, 78);
  Screen->Engine().ConsoleWrite("abc");
  EXPECT_EQ(pc_.video.Char(79, 3), 'a');
  EXPECT_EQ(pc_.video.Char(80, 3), 'b');
  EXPECT_EQ(pc_.video.Char(1, 4), 'c');
  EXPECT_EQ(pc_.video.Attr(1, 4), platform::Console->TextAttr());
  Screen->Engine().ConsoleWriteLine("d");
  EXPECT_EQ(pc_.video.Char(2, 4), 'd');
  EXPECT_EQ(Screen->Engine().ConsoleColumn(), 1);
  EXPECT_EQ(Screen->Engine().ConsoleRow(), 5);

  ScreenWriter memory(pc_.video, *Display, *platform::Console);
  memory.Open(10, 2, 0x1F);
  memory.Engine().ConsoleWrite("zz");  // only a writer on the display writes there
  EXPECT_EQ(pc_.video.Char(1, 5), ' ');
}

}  // namespace
}  // namespace zv
