/*
 * Compares drawn boxes, fills, shadows and titles with pictures of the expected screen. Each test
 * draws through a ScreenWriter, either the global Screen or one opened on a small buffer in
 * memory. CharPicture and AttrPicture then turn the cells into rows of text through a legend, and
 * Expand builds the expected rows from pairs of a repeat count and a line. Characters and
 * attributes are compared apart, so a wrong colour can't hide behind a right character.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen/shadow_settings.h"
#include "screen_fixture.h"
#include "support/golden.h"

namespace zv {
namespace {

using test::AttrPicture;
using test::CharPicture;
using test::Expand;

// Single and double lines drawn as ASCII.
const test::Legend kFrames = {{0xDA, '/'},  {0xC4, '-'},  {0xBF, '\\'}, {0xB3, '|'},
                              {0xB4, ']'},  {0xD9, '\''}, {0xC0, '`'},  {0xC3, '['},
                              {0xC9, '/'},  {0xCD, '='},  {0xBB, '\\'}, {0xBA, '|'},
                              {0xBC, '\''}, {0xC8, '`'},  {0xB0, '.'},  {0xDF, '^'}};
// One letter for each attribute: f is used for the frame, t for the title and c for the inside of
// a box, while a dot marks 07h, the colour of an untouched buffer and also of a shadow.
const test::Legend kAttrs = {{0x07, '.'}, {0x1F, 'b'}, {0x7F, 'W'},
                             {0x1E, 'f'}, {0x4F, 't'}, {0x30, 'c'}};

using Boxes = ScreenTest;

TEST_F(Boxes, EditorPanelWithShadowOverThePattern) {
  // A patterned background makes it visible whether the shadow replaces characters or just their
  // colour.
  Screen->Clear(0x1F, '\xB0');
  // The box covers columns 9 to 71 and rows 5 to 23. Its shadow is the same rectangle moved two
  // columns right and one row down, as far as the box doesn't cover it: columns 72 and 73 beside
  // rows 6 to 23, and columns 11 to 73 in row 24.
  Screen->ShadowBox(9, 5, 71, 23, 0x7F, 2);
  // The pattern goes on right up to the frame and below it: the shadow leaves the characters as
  // they are.
  EXPECT_EQ(
      CharPicture(*Screen, kFrames),
      Expand({
          {4,
           R"(................................................................................)"},
          {1,
           R"(......../=============================================================\.........)"},
          {17,
           R"(........|                                                             |.........)"},
          {1,
           R"(........`============================================================='.........)"},
          {2,
           R"(................................................................................)"},
      }));
  // The shadow shows here alone, as cells in 07h. Row 5 has none beside it because the shadow
  // starts one row lower than the box.
  EXPECT_EQ(
      AttrPicture(*Screen, kAttrs),
      Expand({
          {4, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
          {1, "bbbbbbbbWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWbbbbbbbbb"},
          {18, "bbbbbbbbWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW..bbbbbbb"},
          {1, "bbbbbbbbbb...............................................................bbbbbbb"},
          {1, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
      }));
}

TEST_F(Boxes, ClearAndFillArea) {
  Screen->Clear(0x1F, '\xB0');
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      // Reads the fake video memory cell by cell, so a full clear is proved without relying on the
      // picture helpers.
      ASSERT_EQ(pc_.video.Char(x, y), 0xB0);
      ASSERT_EQ(pc_.video.Attr(x, y), 0x1F);
    }
  }
  // A rectangle with its corners in the wrong order is skipped, not swapped: neither this call nor
  // the next leaves an x in the picture.
  Screen->FillArea(5, 1, 4, 3, 0x30, 'x');  // x2 < x1
  Screen->FillArea(1, 3, 9, 2, 0x30, 'x');  // y2 < y1
  // Both corners belong to the area, so columns 2 to 4 in rows 2 and 3 make six cells.
  Screen->FillArea(2, 2, 4, 3, 0x30, 'x');
  const std::string pattern(80, '.');
  EXPECT_EQ(CharPicture(*Screen, kFrames),
            Expand({{1, pattern}, {2, ".xxx" + pattern.substr(4)}, {22, pattern}}));
  EXPECT_EQ(AttrPicture(*Screen, kAttrs), Expand({{1, std::string(80, 'b')},
                                                  {2, "bccc" + std::string(76, 'b')},
                                                  {22, std::string(80, 'b')}}));
}

// Boxes on a 10 by 4 buffer in memory (blanks in 07h).
class SmallBoxes : public ScreenTest {
 protected:
  void SetUp() override {
    // Has to come first, as the writer built below takes the Display and Console of the running
    // screen.
    ScreenTest::SetUp();
    writer_ = std::make_unique<ScreenWriter>(pc_.video, *Display, *platform::Console);
    writer_->Open(10, 4, 0x07);
  }
  std::unique_ptr<ScreenWriter> writer_;
};

TEST_F(SmallBoxes, StylesPickTheirFrameCharacters) {
  struct Case {
    uint8_t style;
    std::vector<test::Line> chars;
  };
  // Style 0 frames the box with blanks, 1 with single lines and 2 with double lines. 7 and 0xB1
  // have no line set of their own here: the style number is itself the character drawn all round.
  const Case cases[] = {
      {0, {{4, "          "}}},
      {1, {{1, R"(/--------\)"}, {2, R"(|        |)"}, {1, R"(`--------')"}}},
      {2, {{1, R"(/========\)"}, {2, R"(|        |)"}, {1, R"(`========')"}}},
      {7,
       {{1, "\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07"},
        {2, "\x07        \x07"},
        {1, "\x07\x07\x07\x07\x07\x07\x07\x07\x07\x07"}}},
      {0xB1, {{1, "##########"}, {2, "#        #"}, {1, "##########"}}},
  };
  for (const Case& c : cases) {
    // The x's from this fill must be gone afterwards. That shows that filling blanks the inside
    // and that style 0 really writes its blank frame.
    writer_->Clear(0x07, 'x');
    // The corners come first, then the left and right margins for the title, then the attributes
    // for frame, title and inside. The flag after the style asks for the inside to be filled.
    writer_->DrawBox(1, 1, 10, 4, 0, 0, 0x1E, 0x4F, 0x30, c.style, true, "");
    test::Legend legend = kFrames;
    // The two characters that serve as their own frame are not in kFrames. They are added to a
    // copy, so the shared legend stays as it is.
    legend[0x07] = '\x07';
    legend[0xB1] = '#';
    EXPECT_EQ(CharPicture(*writer_, legend), Expand(c.chars)) << int(c.style);
    EXPECT_EQ(AttrPicture(*writer_, kAttrs),
              Expand({{1, "ffffffffff"}, {2, "fccccccccf"}, {1, "ffffffffff"}}))
        << int(c.style);
  }
}

TEST_F(SmallBoxes, UnfilledBoxKeepsItsInside) {
  writer_->Clear(0x07, 'x');
  // With filling off, the inside attribute 0x30 is not used at all: the cells within the frame
  // keep both their x and their 07h.
  writer_->DrawBox(1, 1, 10, 4, 0, 0, 0x1E, 0x4F, 0x30, 1, false, "");
  EXPECT_EQ(CharPicture(*writer_, kFrames),
            Expand({{1, R"(/--------\)"}, {2, R"(|xxxxxxxx|)"}, {1, R"(`--------')"}}));
  EXPECT_EQ(AttrPicture(*writer_, kAttrs),
            Expand({{1, "ffffffffff"}, {2, "f........f"}, {1, "ffffffffff"}}));
}

TEST_F(SmallBoxes, StyleSixIsATitleBlock) {
  writer_->Clear(0x07, 'x');
  // Filling is off, yet style 6 blanks its inside and colours it 0x30. The title begins in the
  // column given by the left margin, 3, and '<' is printed like any other character instead of
  // moving the title to the left.
  writer_->DrawBox(1, 1, 10, 4, 3, 3, 0x1E, 0x4F, 0x30, 6, false, "<Menu");
  EXPECT_EQ(CharPicture(*writer_, kFrames),
            Expand({{1, "^^^^^^^^^^"}, {1, "  <Menu   "}, {1, "__________"}, {1, "          "}}));
  EXPECT_EQ(AttrPicture(*writer_, kAttrs),
            Expand({{1, "ffffffffff"}, {1, "cctttttccc"}, {1, "ffffffffff"}, {1, "cccccccccc"}}));
}

// Titles on the box (1, 1)-(20, 5) of a 20 by 5 buffer, style 1, no margins
// unless a case gives them.
struct TitleCase {
  // Becomes the last part of the test's name, so it must be unique and consist of letters, digits
  // or underscores.
  const char* name;
  const char* title;
  // The box always starts in row 1, so y2 is also its height. A case lowers it to leave no room
  // for a title bar.
  uint8_t y2, left_margin, right_margin;
  std::vector<test::Line> chars;
  std::vector<test::Line> attrs;
};

// Colours of a box without a title. The inside stays in 07h because these boxes are drawn
// unfilled.
const std::vector<test::Line> kFrameAttrs = {
    {1, "ffffffffffffffffffff"}, {3, "f..................f"}, {1, "ffffffffffffffffffff"}};

// Centring takes half of the free cells, rounded down: 20 - 5 = 15 gives 7 on the left, so "Title"
// starts in column 8. A title is cut to 16 cells, the width less 4, and then fills columns 3 to
// 18. '<' and '>' push it against a corner, '_' moves it to the bottom line, and the two kinds may
// come in either order. '|' puts it in row 2 above a divider, or on the top line when the box has
// just two rows. A left margin of 2 moves a '<' title from column 2 to 4.
const TitleCase kTitles[] = {
    {.name = "NoCodesCentredOnTop",
     .title = "Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------Title-------\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "ffffffftttttffffffff"},
               {3, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "LeftOnTop",
     .title = "<Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/Title-------------\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "ftttttffffffffffffff"},
               {3, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "RightOnTop",
     .title = ">Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/-------------Title\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "fffffffffffffftttttf"},
               {3, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "BottomRight",
     .title = "_>Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------------------\)"},
               {3, R"(|                  |)"},
               {1, R"(`-------------Title')"}},
     .attrs = {{1, "ffffffffffffffffffff"},
               {3, "f..................f"},
               {1, "fffffffffffffftttttf"}}},
    {.name = "RightBottom",
     .title = ">_Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------------------\)"},
               {3, R"(|                  |)"},
               {1, R"(`-------------Title')"}},
     .attrs = {{1, "ffffffffffffffffffff"},
               {3, "f..................f"},
               {1, "fffffffffffffftttttf"}}},
    {.name = "BottomCentredOnTheWholeWidth",
     .title = "_Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------------------\)"},
               {3, R"(|                  |)"},
               {1, R"(`------Title-------')"}},
     .attrs = {{1, "ffffffffffffffffffff"},
               {3, "f..................f"},
               {1, "ffffffftttttffffffff"}}},
    {.name = "TitleBarAboveADivider",
     .title = "|Title",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------------------\)"},
               {1, R"(|      Title       |)"},
               {1, R"([------------------])"},
               {1, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "ffffffffffffffffffff"},
               {1, "f......ttttt.......f"},
               {1, "ffffffffffffffffffff"},
               {1, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "TitleBarOnAFlatBoxGoesOnTop",
     .title = "|Title",
     .y2 = 2,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------Title-------\)"},
               {1, R"(`------------------')"},
               {3, "                    "}},
     .attrs = {{1, "ffffffftttttffffffff"},
               {1, "ffffffffffffffffffff"},
               {3, "...................."}}},
    {.name = "LongTitleIsCutToTheRoom",
     .title = "ABCDEFGHIJKLMNOPQRST",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/-ABCDEFGHIJKLMNOP-\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "ffttttttttttttttttff"},
               {3, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "MarginsMoveTheTopTitle",
     .title = "<Title",
     .y2 = 5,
     .left_margin = 2,
     .right_margin = 3,
     .chars = {{1, R"(/--Title-----------\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = {{1, "ffftttttffffffffffff"},
               {3, "f..................f"},
               {1, "ffffffffffffffffffff"}}},
    {.name = "OnlyCodesDrawNothing",
     .title = "^<",
     .y2 = 5,
     .left_margin = 0,
     .right_margin = 0,
     .chars = {{1, R"(/------------------\)"},
               {3, R"(|                  |)"},
               {1, R"(`------------------')"}},
     .attrs = kFrameAttrs},
};

class Titles : public ScreenTest, public ::testing::WithParamInterface<TitleCase> {};

// The two pictures check the title's place and its extent separately: the t cells must cover
// exactly the letters, without colouring the line beside them.
TEST_P(Titles, LandWhereTheirCodesSay) {
  const TitleCase& c = GetParam();
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  // The buffer is five rows deep whatever the box's height, so for the flat box the three rows
  // below it must stay blank.
  writer.Open(20, 5, 0x07);
  // Drawn with single lines and unfilled, so anything that appears inside the frame was put there
  // by the title.
  writer.DrawBox(1, 1, 20, c.y2, c.left_margin, c.right_margin, 0x1E, 0x4F, 0x30, 1, false,
                 c.title);
  EXPECT_EQ(CharPicture(writer, kFrames), Expand(c.chars));
  EXPECT_EQ(AttrPicture(writer, kAttrs), Expand(c.attrs));
}

// Uses the case's own name for the test, so a failure names the placement instead of an index.
INSTANTIATE_TEST_SUITE_P(Placements, Titles, ::testing::ValuesIn(kTitles),
                         [](const auto& title) { return std::string(title.param.name); });

}  // namespace
}  // namespace zv
