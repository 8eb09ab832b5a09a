/*
 * Checks how a labeled item draws its label and message, which cells it claims for the mouse and
 * which keys it matches. The fixture fills a five-row screen with dots, the item draws with the
 * colours FormLook holds at that moment, and the result is compared as a picture of the whole
 * screen, so a stray write anywhere fails. Further tests cover copies that are refused or replaced
 * and places that halt the program.
 */
#include "form/labeled_item.h"

#include <gtest/gtest.h>

#include <string>

#include "failing_heap.h"
#include "form_fixture.h"
#include "support/golden.h"
#include "support/halt_of.h"
#include "test_items.h"

namespace zv {
namespace {

using test::AttrPicture;
using test::CharPicture;
using test::ExitCodeOf;
using test::Expand;
using test::PlainItem;
using test::TestItem;

// One letter for each attribute a picture may show. Normal and focused labels share 4Ch for the
// marked letter, so both begin with h.
const test::Legend kAttrs = {{0x07, '.'}, {0x4C, 'h'}, {0x4E, 'n'}, {0x4F, 'f'},
                             {0x47, 'i'}, {0x5F, 'b'}, {0x1E, 'm'}};

// A five-row screen of "." in 07h, so untouched cells show.
class LabeledItemTest : public FormTest {
 protected:
  LabeledItemTest() : FormTest(5) {}
  void SetUp() override {
    FormTest::SetUp();
    Screen->Clear(0x07, '.');
  }
  static std::string Dots(int count) { return std::string(std::size_t(count), '.'); }
  // Row 3 of the screen with `text` from column `x`.
  static std::vector<test::Line> Row3(int x, const std::string& text) {
    // Columns count from 1 and each row must come to 80 cells: text of 13 characters at column 15
    // gives 14 dots, the text and 53 dots.
    return {{2, Dots(80)},
            {1, Dots(x - 1) + text + Dots(80 - (x - 1) - int(text.size()))},
            {2, Dots(80)}};
  }
};

TEST_F(LabeledItemTest, HitTestReachesOverTheLabelAndTheGapBeforeTheItem) {
  struct Case {
    const char* label;
    // The reach counts the ~ marks too: "AB" starts at 29 - 1 - 2 = 26, and "~G~ames per day", 15
    // characters long, at 29 - 1 - 15 = 13. "A" reaches just the one column before the item.
    uint8_t first_hit;
  };
  // The field covers columns 29 to 33 of row 3.
  for (const Case c : {Case{"", 29}, Case{"A", 28}, Case{"AB", 26}, Case{"~G~ames per day", 13}}) {
    SCOPED_TRACE(c.label);
    TestItem item("field", 29, 3, 33, 3);
    item.SetLabel(c.label);
    EXPECT_FALSE(item.HitTest(c.first_hit - 1, 3));
    EXPECT_TRUE(item.HitTest(c.first_hit, 3));
    EXPECT_TRUE(item.HitTest(33, 3));
    EXPECT_FALSE(item.HitTest(34, 3));
    EXPECT_FALSE(item.HitTest(30, 2));
    EXPECT_FALSE(item.HitTest(30, 4));
    item.SetActive(false);
    EXPECT_FALSE(item.HitTest(30, 3));
  }
}

TEST_F(LabeledItemTest, BaseItemDefaults) {
  PlainItem plain(5, 2, 7, 4);
  EXPECT_TRUE(plain.HitTest(5, 2));
  EXPECT_TRUE(plain.HitTest(7, 4));
  EXPECT_FALSE(plain.HitTest(4, 3));
  EXPECT_FALSE(plain.Selectable());
  EXPECT_EQ(plain.HandleKey(kEnter, 1, 1), kNoAction);
  EXPECT_TRUE(plain.Leave());
  // The single look comes from the inherited Leave, as PlainItem has none of its own and Enter
  // draws nothing.
  EXPECT_EQ(plain.drawn, std::vector<DrawState>{kNormalLook});
  EXPECT_EQ(plain.GetID(), 0);
  EXPECT_EQ(plain.GetHotkey(), 0);

  TestItem labeled("field", 29, 3, 33, 3);
  EXPECT_TRUE(labeled.IsActive());
  // The qualified call goes past TestItem's override to the answer of LabeledItem itself.
  EXPECT_EQ(labeled.LabeledItem::Selectable(), true);
  EXPECT_TRUE(labeled.LabelText().empty());
  EXPECT_TRUE(labeled.MessageText().empty());
}

TEST_F(LabeledItemTest, MatchesKeyOnlyItsOwnHotkeyWhileActive) {
  TestItem item("field", 29, 3, 33, 3);
  item.SetHotkey(AltLetter('G'));
  EXPECT_TRUE(item.MatchesKey(AltLetter('G')));
  EXPECT_FALSE(item.MatchesKey(AltLetter('H')));
  item.SetActive(false);
  EXPECT_FALSE(item.MatchesKey(AltLetter('G')));
  PlainItem plain(1, 1, 1, 1, false);
  plain.SetHotkey(kF2);
  EXPECT_FALSE(plain.MatchesKey(kF2));
}

TEST_F(LabeledItemTest, LabelEndsTwoColumnsLeftOfTheItemInEachLook) {
  TestItem item("field", 29, 3, 33, 3);
  // The marks are not drawn, which leaves 13 characters from 29 - 1 - 13 = 15 to 27, with column
  // 28 as the gap. The G between the marks takes the highlight colour.
  item.SetLabel("~G~ames per day");
  struct Case {
    DrawState state;
    const char* attrs;
  };
  for (const Case c : {Case{kNormalLook, "hnnnnnnnnnnnn"}, Case{kFocusedLook, "hffffffffffff"},
                       Case{kInactiveLook, "iiiiiiiiiiiii"}}) {
    SCOPED_TRACE(int(c.state));
    item.DrawLabel(c.state);
    EXPECT_EQ(CharPicture(*Screen, {}), Expand(Row3(15, "Games per day")));
    EXPECT_EQ(AttrPicture(*Screen, kAttrs), Expand(Row3(15, c.attrs)));
  }
}

TEST_F(LabeledItemTest, LabelColourZeroWritesTheMarksInTheScreensAttributes) {
  // The first entry is the normal attribute. At 0 the text is written as it stands, marks
  // included, so it is 15 characters long and starts at column 13.
  FormLook->SetLabelColors(0, 0x4C, 0x4F, 0x4C);
  TestItem item("field", 29, 3, 33, 3);
  item.SetLabel("~G~ames per day");
  item.DrawLabel(kNormalLook);
  EXPECT_EQ(CharPicture(*Screen, {}), Expand(Row3(13, "~G~ames per day")));
  EXPECT_EQ(AttrPicture(*Screen, kAttrs), Expand({{5, Dots(80)}}));
  // The focused pair has no 0 in it.
  item.DrawLabel(kFocusedLook);
  // The focused label starts at column 15 and does not clear what is to its left, so the "~G" of
  // the earlier drawing stays in columns 13 and 14.
  EXPECT_EQ(CharPicture(*Screen, {}), Expand(Row3(13, "~GGames per day")));
}

TEST_F(LabeledItemTest, WithoutALabelNothingIsDrawn) {
  TestItem item("field", 29, 3, 33, 3);
  item.DrawLabel(kFocusedLook);
  item.SetLabel("");
  item.DrawLabel(kFocusedLook);
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{5, Dots(80)}}));
}

TEST_F(LabeledItemTest, OutOfRangeLabelPlacesAndStatesStopTheProgram) {
  struct Case {
    int x1;
    int y1;
    DrawState state;
  };
  // Column 3 - 1 - 3 is below 0; a row above the screen; a state beyond 2.
  for (const Case c : {Case{3, 3, kNormalLook}, Case{29, -1, kNormalLook}, Case{29, 3, 3}}) {
    TestItem item("field", c.x1, c.y1, c.x1 + 4, c.y1);
    item.SetLabel("~ABC~");
    EXPECT_EQ(ExitCodeOf([&] { item.DrawLabel(c.state); }), 201) << c.x1 << "," << c.y1;
  }
  // 5 - 1 - 3 = 1 puts the label in the first column, which is still allowed.
  TestItem edge("field", 5, 3, 9, 3);
  edge.SetLabel("~ABC~");
  EXPECT_EQ(ExitCodeOf([&] { edge.DrawLabel(kNormalLook); }), 0);
}

TEST_F(LabeledItemTest, MessageWithAttrZeroKeepsTheBarsColours) {
  // Row 5 gets a colour of its own, so that kept attributes can be told from the 07h of the other
  // rows.
  Screen->FillArea(1, 5, 80, 5, 0x5F, ' ');
  TestItem item("field", 29, 3, 33, 3);
  item.SetMessage(3, 5, "Help");
  item.ShowMessage();
  EXPECT_EQ(pc_.video.RowText(5).substr(0, 8), "  Help  ");
  EXPECT_EQ(AttrPicture(*Screen, kAttrs), Expand({{4, Dots(80)}, {1, std::string(80, 'b')}}));

  // The attribute is read when the message is shown, so the change works without setting the
  // message again. It covers the four cells of the text and no more.
  FormLook->SetMessageAttr(0x1E);
  item.ShowMessage();
  EXPECT_EQ(AttrPicture(*Screen, kAttrs),
            Expand({{4, Dots(80)}, {1, "bbmmmm" + std::string(74, 'b')}}));
}

TEST_F(LabeledItemTest, EraseBlanksExactlyTheMessagesColumns) {
  TestItem item("field", 29, 3, 33, 3);
  item.SetMessage(3, 5, "Help");
  item.ShowMessage();
  item.EraseMessage();
  // The cells become blanks; the dots that stood there before the message are not brought back.
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{4, Dots(80)}, {1, "..    " + Dots(74)}}));
  EXPECT_EQ(AttrPicture(*Screen, kAttrs), Expand({{5, Dots(80)}}));
}

TEST_F(LabeledItemTest, CopiesTheHeapCannotHoldAreSilentlyNotMade) {
  TestItem item("field", 29, 3, 33, 3);
  {
    test::HeapRefusal refusal;
    item.SetLabel("~G~ames");
    item.SetMessage(3, 5, "Help");
  }
  EXPECT_TRUE(item.LabelText().empty());
  item.ShowMessage();
  item.EraseMessage();
  item.DrawLabel(kNormalLook);
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{5, Dots(80)}}));
  // Column 28 would belong to even a one-letter label, so this shows that the reach is that of an
  // item without one.
  EXPECT_FALSE(item.HitTest(28, 3));

  // A refused second copy keeps the first, and the message its place.
  item.SetLabel("~G~ames");
  item.SetMessage(3, 5, "Help");
  {
    test::HeapRefusal refusal;
    item.SetLabel("Other");
    item.SetMessage(40, 1, "Other help");
  }
  EXPECT_EQ(item.LabelText(), "~G~ames");
  item.ShowMessage();
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{4, Dots(80)}, {1, "..Help" + Dots(74)}}));
}

TEST_F(LabeledItemTest, ALaterCopyReplacesTheEarlierOne) {
  TestItem item("field", 29, 3, 33, 3);
  item.SetLabel("First");
  item.SetLabel("~N~ext");
  // The place is replaced together with the text: nothing is written in row 1, and the new text
  // appears at column 3 of row 5.
  item.SetMessage(1, 1, "First help");
  item.SetMessage(3, 5, "Next");
  EXPECT_EQ(item.LabelText(), "~N~ext");
  EXPECT_EQ(item.MessageText(), "Next");
  item.ShowMessage();
  EXPECT_EQ(CharPicture(*Screen, {}), Expand({{4, Dots(80)}, {1, "..Next" + Dots(74)}}));
}

}  // namespace
}  // namespace zv
