/*
 * Checks how text and attributes reach the screen: highlight markers, attribute 0, alignment,
 * reading back, and the hiding of the mouse pointer around writes. Most tests write through the
 * global Screen and compare pictures of the cells, in which every row is followed by a line break,
 * so a row takes up 81 characters. The mouse tests count the hide and show calls of the fake mouse
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"
#include "support/golden.h"

namespace zv {
namespace {

using test::AttrPicture;
using test::CharPicture;
using test::Expand;

const test::Legend kAttrs = {{0x07, '.'}, {0x1C, 'h'}, {0x1F, 'n'}, {0x4E, 'y'}};

std::string Blank() {
  return std::string(80, ' ');
}
std::string Grey() {
  return std::string(80, '.');
}

using TextWriting = ScreenTest;

TEST_F(TextWriting, HighlightedHintBarSwitchesAtEachMarker) {
  // Markers switch the attribute and take up no cell, so the text fills 45 columns from column 18
  // and leaves 18 blank.
  Screen->WriteHighlighted(18, 22, 0x1C, 0x1F,
                           "~Tab~, ~ALT~ + ~Letter~, or ~Mouse~ to Enter and move");
  const std::string text = "Tab, ALT + Letter, or Mouse to Enter and move";
  EXPECT_EQ(
      CharPicture(*Screen, {}),
      Expand(
          {{21, Blank()}, {1, std::string(17, ' ') + text + std::string(18, ' ')}, {3, Blank()}}));
  EXPECT_EQ(AttrPicture(*Screen, kAttrs),
            Expand({{21, Grey()},
                    {1, std::string(17, '.') + "hhhnnhhhnnnhhhhhhnnnnnhhhhhnnnnnnnnnnnnnnnnnn" +
                            std::string(18, '.')},
                    {3, Grey()}}));
}

// Writing starts in the normal attribute and each marker toggles it. In "a~~b~c" the pair cancels
// out, so b is normal, and the third marker leaves c highlighted.
TEST_F(TextWriting, HighlightedStartAndMarkerRules) {
  Screen->WriteHighlighted(1, 1, 0x1C, 0x1F, "~Hi~lo");
  Screen->WriteHighlighted(1, 2, 0x1C, 0x1F, "plain");
  Screen->WriteHighlighted(1, 3, 0x1C, 0x1F, "a~~b~c");  // an odd count ends highlighted
  EXPECT_EQ(CharPicture(*Screen, {}).substr(0, 3 * 81),
            Expand({{1, "Hilo" + std::string(76, ' ')},
                    {1, "plain" + std::string(75, ' ')},
                    {1, "abc" + std::string(77, ' ')}}));
  EXPECT_EQ(AttrPicture(*Screen, kAttrs).substr(0, 3 * 81),
            Expand({{1, "hhnn" + std::string(76, '.')},
                    {1, "nnnnn" + std::string(75, '.')},
                    {1, "nnh" + std::string(77, '.')}}));
}

TEST_F(TextWriting, AttrZeroKeepsTheColoursOnTheScreen) {
  Screen->PaintArea(1, 1, 80, 1, 0x4E);
  Screen->WriteAt(3, 1, 0, "keep");
  // Attribute 0 can stand for one of the two alone: x gets 0x1C, while y keeps the 0x4E painted
  // before.
  Screen->WriteHighlighted(10, 1, 0x1C, 0, "~x~y");
  EXPECT_EQ(CharPicture(*Screen, {}).substr(0, 81), "  keep   xy" + std::string(69, ' ') + "\n");
  EXPECT_EQ(AttrPicture(*Screen, kAttrs).substr(0, 81),
            std::string(9, 'y') + "h" + std::string(70, 'y') + "\n");
}

// Answers the column, from 1, of the first character in the picture that is not a space. It is
// meant for text in row 1; if that row were blank, it would find the line break and answer 81.
int Column(const std::string& row) {
  return int(row.find_first_not_of(' ')) + 1;
}

TEST_F(TextWriting, CentredAndRightAlignedColumns) {
  struct Case {
    const char* what;
    int length;
    int column;
  };
  const auto first_column = [](auto write, int length) {
    // Clears the last text first, as its remains could start further left and be found instead.
    Screen->Clear(0x07, ' ');
    write(std::string(std::size_t(length), 'x'));
    return Column(CharPicture(*Screen, {}));
  };
  const auto centre = [](const std::string& t) { Screen->WriteCenter(1, 0x1F, t); };
  const auto between = [](const std::string& t) { Screen->WriteCenterBetween(1, 80, 1, 0x1F, t); };
  const auto between_narrow = [](const std::string& t) {
    Screen->WriteCenterBetween(11, 20, 1, 0x1F, t);
  };
  const auto right = [](const std::string& t) { Screen->WriteRight(10, 1, 0x1F, t); };
  // The column is (80 - length) / 2 + 1, rounded down: length 39 gives 20 + 1 = 21. Text too long
  // for the row starts at column 1.
  for (const Case& c : {Case{"centre 10", 10, 36}, Case{"centre 39", 39, 21},
                        Case{"centre 80", 80, 1}, Case{"centre 81", 81, 1}}) {
    EXPECT_EQ(first_column(centre, c.length), c.column) << c.what;
    EXPECT_EQ(first_column(between, c.length), c.column) << c.what << " between 1 and 80";
  }
  // Columns 11 to 20 hold 10 cells, so 4 characters leave 3 on the left and start at 14. Text
  // wider than the range starts at its left end.
  EXPECT_EQ(first_column(between_narrow, 4), 14);
  EXPECT_EQ(first_column(between_narrow, 10), 11);
  EXPECT_EQ(first_column(between_narrow, 12), 11);
  // The text ends in column 10, so 4 characters start at 10 - 4 + 1 = 7. With 15 the start would
  // be off the screen and is held at 1.
  EXPECT_EQ(first_column(right, 4), 7);
  EXPECT_EQ(first_column(right, 15), 1);
}

TEST_F(TextWriting, LongCentredTextRunsOnIntoTheNextRow) {
  Screen->WriteCenter(1, 0x1F, std::string(81, 'x'));
  EXPECT_EQ(
      CharPicture(*Screen, {}),
      Expand({{1, std::string(80, 'x')}, {1, std::string("x").append(79, ' ')}, {23, Blank()}}));
}

TEST_F(TextWriting, ReadCellAnswersAttrAndCharacter) {
  pc_.video.Put(7, 3, 0xB0, 0x4E);
  Attr attr = 0;
  uint8_t ch = 0;
  // The attribute comes first here, whereas Put takes the character first.
  Screen->ReadCell(7, 3, attr, ch);
  EXPECT_EQ(attr, 0x4E);
  EXPECT_EQ(ch, 0xB0);
  EXPECT_EQ(Screen->AttrAt(7, 3), 0x4E);
  EXPECT_EQ(Screen->AttrAt(80, 25), 0x07);
}

// The pointer sits at (30, 10). A write hides it when its cells, or the one
// cell after them, reach the pointer; any other write leaves it alone.
struct MouseCase {
  const char* name;
  int x, y, length;
  bool hides;
};

class MouseAroundWrites : public ScreenTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseAroundWrites, HidesOnlyWhenTheWriteCanTouchThePointer) {
  const MouseCase& c = GetParam();
  pc_.mouse.MoveToCell(30, 10);
  Mouse->Show();
  // Show() above has already been counted, so the test compares differences from this point.
  const int hides = pc_.mouse.HideCalls(), shows = pc_.mouse.ShowCalls();
  const std::string text(std::size_t(c.length), 'x');
  Screen->WriteAt(uint8_t(c.x), uint8_t(c.y), 0x1F, text);
  Screen->WriteChars(uint8_t(c.x), uint8_t(c.y), text);
  // WriteAt and WriteChars each hide and show the pointer once, which makes two.
  const int expected = c.hides ? 2 : 0;
  EXPECT_EQ(pc_.mouse.HideCalls() - hides, expected);
  EXPECT_EQ(pc_.mouse.ShowCalls() - shows, expected);
  EXPECT_TRUE(Mouse->Visible());
}

// EndsJustLeft fills columns 25 to 29, and the cell after them is the pointer's column 30, so it
// hides. EndsTwoLeft reaches only 29 with that extra cell.
INSTANTIATE_TEST_SUITE_P(Writes, MouseAroundWrites,
                         ::testing::Values(MouseCase{"Covers", 28, 10, 5, true},
                                           MouseCase{"EndsJustLeft", 25, 10, 5, true},
                                           MouseCase{"EndsTwoLeft", 24, 10, 5, false},
                                           MouseCase{"StartsJustRight", 31, 10, 5, false},
                                           MouseCase{"OtherRow", 28, 11, 5, false},
                                           MouseCase{"FarAway", 1, 1, 10, false}),
                         [](const auto& mouse_case) { return std::string(mouse_case.param.name); });

// A show call after these writes would reveal a pointer that was hidden to begin with, so neither
// call may be made.
TEST_F(TextWriting, HiddenPointerIsLeftAlone) {
  pc_.mouse.MoveToCell(30, 10);
  Screen->WriteAt(28, 10, 0x1F, "over");
  Screen->PaintArea(1, 1, 80, 25, 0x1F);
  EXPECT_EQ(pc_.mouse.HideCalls(), 0);
  EXPECT_EQ(pc_.mouse.ShowCalls(), 0);
}

TEST_F(TextWriting, PaintAreaHidesThePointerWhateverTheRectangle) {
  pc_.mouse.MoveToCell(30, 10);
  Mouse->Show();
  const int hides = pc_.mouse.HideCalls();
  // The rectangle is far from the pointer at (30, 10), yet painting hides it, unlike the text
  // writes, and shows it again afterwards.
  Screen->PaintArea(1, 1, 2, 2, 0x1F);
  EXPECT_EQ(pc_.mouse.HideCalls() - hides, 1);
  EXPECT_TRUE(pc_.mouse.PointerShown());
}

}  // namespace
}  // namespace zv
