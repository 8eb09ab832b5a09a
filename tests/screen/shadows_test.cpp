/*
 * Checks where DrawShadow puts a box's shadow, by comparing pictures of the whole screen in which
 * each cell's attribute or character is shown as one mark. Where selects the corner the shadow
 * falls towards, and the parts beyond the screen are dropped.
 */
#include <gtest/gtest.h>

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

const test::Legend kAttrs = {{0x1F, '.'}, {0x07, 's'}, {0x4F, 'r'}};

// A 10-row screen covered in "." on 1Fh, so the shadow's cells stand out.
class Shadows : public ScreenTest {
 protected:
  Shadows() : ScreenTest(10) {}
  void SetUp() override {
    ScreenTest::SetUp();
    Screen->Clear(0x1F, '.');
  }
  std::string Attrs() const { return AttrPicture(*Screen, kAttrs); }
  // Builds one expected row with columns left to right marked, both included and counted from 1.
  // Row(1, 0) is an empty range and gives an unshaded row.
  static std::string Row(int left, int right, char mark = 's') {
    std::string row(80, '.');
    for (int x = left; x <= right; ++x) row[std::size_t(x - 1)] = mark;
    return row;
  }
};

TEST_F(Shadows, DefaultsCastDownAndRight) {
  EXPECT_EQ(ShadowLook->Where, 3);
  EXPECT_EQ(ShadowLook->ShadowAttr, 0x07);
  EXPECT_EQ(ShadowLook->ShadowChar, ' ');
  EXPECT_EQ(ShadowLook->ShadowWidth, 2);
  EXPECT_EQ(ShadowLook->ShadowDepth, 1);
  EXPECT_EQ(ScrollLook->Up, '\x18');
  EXPECT_EQ(ScrollLook->Track, '\xB0');
}

TEST_F(Shadows, AtTheRightEdgeLosesTheColumnsBeyondTheScreen) {
  Screen->DrawShadow(70, 3, 79, 6, *ShadowLook);
  // The box moved by 2 columns and 1 row covers columns 72 to 81 of rows 4 to 7. Less the box
  // itself and column 81, this leaves column 80 in rows 4 to 6 and columns 72 to 80 in row 7.
  EXPECT_EQ(Attrs(), Expand({{3, Row(1, 0)}, {3, Row(80, 80)}, {1, Row(72, 80)}, {3, Row(1, 0)}}));
  // With a space as ShadowChar the text under the shadow stays, and just its attribute changes.
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{10, std::string(80, '.')}}));
}

TEST_F(Shadows, UpAndLeftOfATopLeftBoxShadesOnlyWhatIsOnScreen) {
  ShadowSettings up_left;
  up_left.Where = 0;
  Screen->DrawShadow(1, 1, 10, 5, up_left);
  EXPECT_EQ(Attrs(), Expand({{10, Row(1, 0)}}));
  // Moved left by 2, the strip covers columns 0 and 1, so only column 1 is visible.
  Screen->DrawShadow(2, 1, 10, 5, up_left);
  EXPECT_EQ(Attrs(), Expand({{4, Row(1, 1)}, {6, Row(1, 0)}}));
}

TEST_F(Shadows, EachSideIsTheOutlineMovedLessTheBox) {
  struct Case {
    uint8_t where;
    std::vector<test::Line> attrs;
  };
  // Box (5, 3)-(9, 6).
  const Case cases[] = {
      {0, {{1, Row(1, 0)}, {1, Row(3, 7)}, {3, Row(3, 4)}, {5, Row(1, 0)}}},
      {1, {{1, Row(1, 0)}, {1, Row(7, 11)}, {3, Row(10, 11)}, {5, Row(1, 0)}}},
      {2, {{3, Row(1, 0)}, {3, Row(3, 4)}, {1, Row(3, 7)}, {3, Row(1, 0)}}},
      {3, {{3, Row(1, 0)}, {3, Row(10, 11)}, {1, Row(7, 11)}, {3, Row(1, 0)}}},
      {4, {{10, Row(1, 0)}}},
  };
  for (const Case& c : cases) {
    // Without this the shadows of earlier cases would remain in the picture.
    Screen->Clear(0x1F, '.');
    ShadowSettings settings;
    settings.Where = c.where;
    Screen->DrawShadow(5, 3, 9, 6, settings);
    EXPECT_EQ(Attrs(), Expand(c.attrs)) << int(c.where);
  }
}

TEST_F(Shadows, AShadowCharacterFillsTheStrips) {
  ShadowSettings settings;
  settings.ShadowChar = '\xB1';
  settings.ShadowAttr = 0x4F;
  Screen->DrawShadow(5, 3, 9, 6, settings);
  EXPECT_EQ(CharPicture(*Screen, {{0xB1, '#'}}),
            Expand({{3, Row(1, 0)}, {3, Row(10, 11, '#')}, {1, Row(7, 11, '#')}, {3, Row(1, 0)}}));
  EXPECT_EQ(Attrs(),
            Expand({{3, Row(1, 0)}, {3, Row(10, 11, 'r')}, {1, Row(7, 11, 'r')}, {3, Row(1, 0)}}));
}

}  // namespace
}  // namespace zv
