/*
 * Checks that TerminalVideo answers the questions a program asks of a PC video BIOS as if the
 * terminal were a text adapter. The row count and the colour flag given at construction decide the
 * adapter, the mode, the font height and the memory size. The cursor is then set both through
 * ConsoleServices and directly by its scan lines.
 */
#include "terminal/presenter/terminal_video.h"

#include <gtest/gtest.h>

#include "platform/console.h"

namespace zv::terminal {
namespace {

TEST(TerminalVideo, ColourTerminalIsAVgaInModeThree) {
  TerminalVideo video(30, true);
  EXPECT_EQ(video.DisplayCombination(), 0x08);
  EXPECT_EQ(video.VideoMode(), 3);
  ASSERT_TRUE(video.FontInformation());
  EXPECT_EQ(video.FontInformation()->char_height, 16);
  EXPECT_EQ(video.FontInformation()->last_row, 29);
  // Two bytes a cell, character and attribute: 80 x 30 x 2 = 4800.
  EXPECT_EQ(video.TextMemoryBytes(), 80u * 30 * 2);
  // Colour and monochrome segments lead to the same memory, so a program may write to either.
  EXPECT_EQ(video.TextMemory(0xB800), video.TextMemory(0xB000));
}

TEST(TerminalVideo, TerminalWithoutColoursIsAMonochromeAdapter) {
  TerminalVideo video(24, false);
  EXPECT_EQ(video.DisplayCombination(), 0x01);
  EXPECT_EQ(video.VideoMode(), 7);
  EXPECT_EQ(video.FontInformation()->char_height, 14);
  // Bits 4 and 5 both set mean a monochrome display in the BIOS equipment word.
  EXPECT_EQ(video.EquipmentList() & 0x30, 0x30);
}

TEST(TerminalVideo, DepthIsAtMost255Rows) {
  TerminalVideo video(300, true);
  EXPECT_EQ(video.Depth(), 255);
  // The last row counts from 0, so 255 rows end at 254.
  EXPECT_EQ(video.FontInformation()->last_row, 254);
}

TEST(TerminalVideo, ConsoleServicesSeeTheWholeTerminal) {
  TerminalVideo video(40, true);
  platform::ConsoleServices console(video);
  EXPECT_EQ(console.Rows(), 40);
  console.GotoXY(10, 5);
  EXPECT_EQ(video.Cursor().at, (Position{10, 5}));
}

// The number of lines decides, not their place: 13-14 and 6-7 span two lines and are underlines,
// while 7-13 spans seven and is a block. Bit 5 of the start line, 0x20, hides the cursor.
TEST(TerminalVideo, CursorTypeGivesTheShape) {
  const struct {
    uint8_t start, end;
    CursorShape shape;
  } cases[] = {
      {.start = 0x20, .end = 0x20, .shape = CursorShape::kHidden},
      {.start = 13, .end = 14, .shape = CursorShape::kUnderline},
      {.start = 8, .end = 15, .shape = CursorShape::kBlock},
      {.start = 11, .end = 12, .shape = CursorShape::kUnderline},
      {.start = 7, .end = 13, .shape = CursorShape::kBlock},
      {.start = 6, .end = 7, .shape = CursorShape::kUnderline},
  };
  TerminalVideo video(24, true);
  for (const auto& c : cases) {
    video.SetCursorType(c.start, c.end);
    EXPECT_EQ(video.Cursor().shape, c.shape) << int(c.start) << "," << int(c.end);
    // The start line reads back as it was set, the hiding bit included, so a caller can save it
    // and put it back.
    EXPECT_EQ(video.ReadCursor(0).start_line, c.start);
  }
}

}  // namespace
}  // namespace zv::terminal
