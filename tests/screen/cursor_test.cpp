/*
 * Checks how a ScreenWriter's cursor record relates to the hardware cursor of the faked video. The
 * fixture's global Screen is bound to the display, so its moves and shape changes reach the
 * hardware, while a writer opened on a buffer in memory changes its own record alone. Writer
 * coordinates count from 1 and the fake's from 0, so the expected numbers differ by one between
 * the two sides.
 */
#include <gtest/gtest.h>

#include <optional>

#include "screen/startup_records.h"
#include "screen_fixture.h"

namespace zv {
namespace {

using Cursor = ScreenTest;

TEST_F(Cursor, StartUpRecordsTheHomePositionAndTheStartingShape) {
  pc_.video.SetCursor({9, 29, 0x16, 0x17});  // row 10, column 30; lines masked to 6, 7
  Start();
  EXPECT_EQ(Screen->CursorX(), 1);
  EXPECT_EQ(Screen->CursorY(), 1);
  EXPECT_EQ(Screen->CursorStart(), 6);
  EXPECT_EQ(Screen->CursorEnd(), 7);
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 0);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 0);
  EXPECT_EQ(StartupState->VideoMode, 3);
  EXPECT_EQ(StartupState->CursorStart, 6);
  EXPECT_EQ(StartupState->CursorEnd, 7);
}

TEST_F(Cursor, OpenOnTheDisplayReadsTheCursorAndKeepsTheScreen) {
  pc_.video.Put(5, 5, 'Q', 0x4E);
  pc_.video.SetCursorPosition(0, 4, 9);
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  // A width and depth of zero bind the writer to the display instead of allocating a buffer. It
  // then takes over the existing cursor, so row 4, column 9 becomes CursorY 5, CursorX 10, and the
  // attribute 0x1F is not painted over the screen.
  writer.Open(0, 0, 0x1F);
  EXPECT_EQ(writer.CursorX(), 10);
  EXPECT_EQ(writer.CursorY(), 5);
  EXPECT_EQ(pc_.video.Char(5, 5), 'Q');
  EXPECT_EQ(pc_.video.Attr(5, 5), 0x4E);
  EXPECT_TRUE(writer.IsDisplay());
  EXPECT_EQ(writer.Depth(), 25);
}

struct ShapeCase {
  const char* name;
  std::optional<uint8_t> combination;
  std::optional<platform::FontInfo> font;
  uint16_t height;
  uint8_t underline_start, underline_end, block_start, block_end;
};

class CursorShapes : public ScreenTest, public ::testing::WithParamInterface<ShapeCase> {};

// The underline runs from height - 3 to height - 2 and the half block from height / 2 to height -
// 1. A height of 14 gives 11 to 12 and 7 to 13.
TEST_P(CursorShapes, FollowTheCharacterHeight) {
  const ShapeCase& c = GetParam();
  pc_.video.SetCombination(c.combination);
  pc_.video.SetFont(c.font);
  Start();
  EXPECT_EQ(Screen->CharHeight(), c.height);
  Screen->UnderlineCursor();
  EXPECT_EQ(pc_.video.CursorTypeStart(), c.underline_start);
  EXPECT_EQ(pc_.video.CursorTypeEnd(), c.underline_end);
  EXPECT_EQ(Screen->CursorStart(), c.underline_start);
  EXPECT_EQ(Screen->CursorEnd(), c.underline_end);
  Screen->HalfBlockCursor();
  EXPECT_EQ(pc_.video.CursorTypeStart(), c.block_start);
  EXPECT_EQ(pc_.video.CursorTypeEnd(), c.block_end);
}

// The font's height counts for combination 0x08 alone. Codes 0x01, 0x02 and 0x04 fix it at 14, 8
// and 8 even though the font reports 16, and 0x08 without a font answer falls back to 16.
INSTANTIATE_TEST_SUITE_P(
    Adapters, CursorShapes,
    ::testing::Values(ShapeCase{"VgaFont16", 0x08, platform::FontInfo{16, 24}, 16, 13, 14, 8, 15},
                      ShapeCase{"VgaFont14", 0x08, platform::FontInfo{14, 24}, 14, 11, 12, 7, 13},
                      ShapeCase{"MonoAdapterIs14", 0x01, platform::FontInfo{16, 24}, 14, 11, 12, 7,
                                13},
                      ShapeCase{"CgaIs8", 0x02, platform::FontInfo{16, 24}, 8, 5, 6, 4, 7},
                      ShapeCase{"EgaColourIs8", 0x04, platform::FontInfo{16, 24}, 8, 5, 6, 4, 7},
                      ShapeCase{"VgaWithoutFontAnswer", 0x08, std::nullopt, 16, 13, 14, 8, 15}),
    [](const auto& shape) { return std::string(shape.param.name); });

TEST_F(Cursor, ShapeZeroZeroSwitchesTheCursorOff) {
  Screen->SetCursorShape(0, 0);
  EXPECT_EQ(pc_.video.CursorTypeStart(), 0x20);
  EXPECT_EQ(pc_.video.CursorTypeEnd(), 0x20);
  EXPECT_EQ(Screen->CursorStart(), 0);
  EXPECT_EQ(Screen->CursorEnd(), 0);
}

TEST_F(Cursor, GotoXYMovesTheHardwareCursorInsideTheScreenOnly) {
  Screen->GotoXY(5, 3);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 4);
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 2);
  // Each of these moves breaks one bound of the 80 by 25 screen. They are ignored, not clamped, so
  // the cursor stays where GotoXY(5, 3) put it.
  Screen->GotoXY(81, 1);
  Screen->GotoXY(1, 26);
  Screen->GotoXY(0, 1);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 4);
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 2);
}

TEST_F(Cursor, BufferInMemoryKeepsOnlyARecord) {
  pc_.video.SetCursorPosition(0, 7, 7);
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  writer.Open(20, 5, 0x1F);
  // Opening homes the record with an underline of an 8-line cell.
  EXPECT_EQ(writer.CursorX(), 1);
  EXPECT_EQ(writer.CursorStart(), 5);
  EXPECT_EQ(writer.CursorEnd(), 6);
  EXPECT_EQ(writer.CharHeight(), 8);
  writer.GotoXY(12, 4);
  writer.HalfBlockCursor();
  EXPECT_EQ(writer.CursorX(), 12);
  EXPECT_EQ(writer.CursorY(), 4);
  EXPECT_EQ(writer.CursorStart(), 4);
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 7);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 7);
  EXPECT_EQ(pc_.video.CursorTypeStart(), 6);
  EXPECT_EQ(pc_.video.CursorTypeEnd(), 7);
}

TEST_F(Cursor, WindowOnTheDisplayMovesTheConsoleButNotTheCursor) {
  pc_.video.SetCursorPosition(0, 9, 19);
  Screen->SetWindow(10, 5, 20, 8);
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 9);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 19);
  // The hardware cursor stays put, but the console counts from the window's left edge: 20 - 10 + 1
  // = 11.
  EXPECT_EQ(platform::Console->WhereX(), 11);  // column 20 of the screen
  Screen->WriteAt(1, 1, 0x4E, "w");
  EXPECT_EQ(pc_.video.Char(10, 5), 'w');
  // Unlike SetWindow, dropping the window does move the hardware cursor, to the home position.
  Screen->ResetWindow();
  EXPECT_FALSE(Screen->Engine().WindowActive());
  EXPECT_EQ(pc_.video.ReadCursor(0).row, 0);
  EXPECT_EQ(pc_.video.ReadCursor(0).column, 0);
}

}  // namespace
}  // namespace zv
