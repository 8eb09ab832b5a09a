/*
 * Checks plain and shadowed buttons on a small screen: how they look in each state, which cells
 * they cover, and how they are pressed. Looks are compared as pictures, in which a legend turns
 * each attribute or character into one letter. A hit or a hotkey does more than answer: it sets
 * the global EscFlag and HelpFlag by the button's code, so the fixture lowers both before each
 * test. Colours are set before a button is drawn, and Enter and Leave are checked as a pair, the
 * second undoing what the first put on the screen.
 */
#include "form/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form_flags.h"
#include "form/shadow_button.h"
#include "form_fixture.h"
#include "support/golden.h"
#include "support/halt_of.h"

namespace zv {
namespace {

using test::AttrPicture;
using test::CharPicture;
using test::ExitCodeOf;
using test::Expand;

// Gives the tests a way to switch a button off through its inherited Active member.
class TestButton : public ShadowButton {
 public:
  using ShadowButton::ShadowButton;
  void SetActive(bool active) { Active = active; }
};

// Builds an 80-cell picture row with the cells starting at column before + 1. The two together
// must not exceed 80, as the unsigned difference would wrap round.
std::string Row(int before, const std::string& cells) {
  return std::string(std::size_t(before), '.') + cells +
         std::string(80 - std::size_t(before) - cells.size(), '.');
}

// A four-row screen; the buttons stand in row 2.
class ButtonTest : public FormTest {
 protected:
  ButtonTest() : FormTest(4) {}
  void SetUp() override {
    FormTest::SetUp();
    // The flags live outside the fixture and would carry a request over from an earlier test.
    EscFlag = HelpFlag = false;
  }
  // The editor's colours on its light grey panel.
  void EditorLook() {
    FormLook->SetFieldColors(0x71, 0x07, 0x0F, 0x7E);
    FormLook->SetButtonColors(0x17, 0x1F, 0x1F, 0x1C);
    Screen->Clear(0x7F, ' ');
  }
};

TEST_F(ButtonTest, LooksWithTheShadowOnColour) {
  // The shadow's attribute 0x70 differs from the background's 0x7F, so a shadow cell shows as s
  // and not as a dot.
  const test::Legend attrs = {{0x7F, '.'}, {0x17, 'n'}, {0x1F, 'h'},
                              {0x1C, 'r'}, {0x7E, 'i'}, {0x70, 's'}};
  const test::Legend chars = {{' ', '.'}, {0xDF, '^'}, {0xDC, '_'}};
  struct Case {
    DrawState state;
    const char* caption_attrs;
  };
  for (const Case c :
       {Case{kNormalLook, "nhnnnn"}, Case{kFocusedLook, "hrhhhh"}, Case{kInactiveLook, "iiiiii"}}) {
    SCOPED_TRACE(int(c.state));
    EditorLook();
    ShadowButton save(23, 2, " ~S~ave ", kFinish);
    // Drawn twice: the shadow keeps only the background under it.
    save.Draw(c.state);
    save.Draw(c.state);
    // The caption covers columns 23 to 28. Its shadow takes column 29 beside it and columns 24 to
    // 29 in the row below, one step to the right.
    EXPECT_EQ(
        CharPicture(*Screen, chars),
        Expand(
            {{1, Row(80, "")}, {1, Row(22, ".Save._")}, {1, Row(23, "^^^^^^")}, {1, Row(80, "")}}));
    EXPECT_EQ(AttrPicture(*Screen, attrs), Expand({{1, Row(80, "")},
                                                   {1, Row(22, std::string(c.caption_attrs) + "s")},
                                                   {1, Row(23, "ssssss")},
                                                   {1, Row(80, "")}}));
  }
}

TEST_F(ButtonTest, LooksWithTheShadowOnMonochrome) {
  StartMonochrome();
  const test::Legend attrs = {{0x70, '.'}, {0x07, 'n'}, {0x0F, 'h'}, {0x78, 's'}};
  struct Case {
    DrawState state;
    const char* caption_attrs;
  };
  // On monochrome the focused and the inactive look come out the same; only the normal look sets
  // the hot letter apart.
  for (const Case c :
       {Case{kNormalLook, "nhnnnn"}, Case{kFocusedLook, "hhhhhh"}, Case{kInactiveLook, "hhhhhh"}}) {
    SCOPED_TRACE(int(c.state));
    Screen->Clear(0x70, ' ');
    ShadowButton save(23, 2, " ~S~ave ", kFinish);
    save.Draw(c.state);
    save.Draw(c.state);
    EXPECT_EQ(AttrPicture(*Screen, attrs), Expand({{1, Row(80, "")},
                                                   {1, Row(22, std::string(c.caption_attrs) + "s")},
                                                   {1, Row(23, "ssssss")},
                                                   {1, Row(80, "")}}));
  }
}

TEST_F(ButtonTest, APlainButtonHasNoShadowAndTheFocusedOneHoldsTheCursorMidCaption) {
  EditorLook();
  Button save(23, 2, " ~S~ave ", kFinish);
  save.Draw(kFocusedLook);
  EXPECT_EQ(CharPicture(*Screen, {{' ', '.'}}),
            Expand({{1, Row(80, "")}, {1, Row(22, ".Save.")}, {2, Row(80, "")}}));
  const platform::CursorReading cursor = pc_.video.ReadCursor(0);
  // The reading counts from 0, the screen from 1. Column 25 is the "a" of the caption that starts
  // with a blank at 23.
  EXPECT_EQ(cursor.column + 1, 25);
  EXPECT_EQ(cursor.row + 1, 2);
}

TEST_F(ButtonTest, TheRectangleIsTheCaptionsVisibleCells) {
  ShadowButton save(23, 2, " ~S~ave ", kFinish);
  EXPECT_FALSE(save.HitTest(22, 2));
  EXPECT_TRUE(save.HitTest(23, 2));
  // The tildes do not count: eight characters give six cells, 23 to 28. The shadow's cells at
  // column 29 and in row 3 are not part of the button.
  EXPECT_TRUE(save.HitTest(28, 2));
  EXPECT_FALSE(save.HitTest(29, 2));
  EXPECT_FALSE(save.HitTest(25, 1));
  EXPECT_FALSE(save.HitTest(25, 3));

  const std::string thirty(30, 'x');
  Button wide(10, 2, thirty, kFinish);
  EXPECT_EQ(wide.Caption(), std::string(25, 'x'));
  // The stored caption is cut to 25 characters, but the rectangle keeps the full thirty cells, 10
  // to 39.
  EXPECT_TRUE(wide.HitTest(39, 2));
  EXPECT_FALSE(wide.HitTest(40, 2));
}

TEST_F(ButtonTest, OutOfRangePlacesAndCodesStopTheProgram) {
  struct Case {
    int x;
    int y;
    int code;
    int exit_code;
  };
  // Places must fit -128 to 127, including the last column: eight cells from 120 end at 127, from
  // 121 at 128. Codes up to 17 pass and 18 stops.
  for (const Case c : {Case{-129, 1, 3, 201}, Case{1, 128, 3, 201}, Case{1, 1, 18, 201},
                       Case{121, 1, 3, 201},  // its last column would be 128
                       Case{120, 1, 3, 0}, Case{-128, -128, 17, 0}}) {
    EXPECT_EQ(ExitCodeOf([&] { Button(c.x, c.y, "12345678", c.code); }), c.exit_code)
        << c.x << "," << c.y << " code " << c.code;
  }
}

TEST_F(ButtonTest, AHitOrTheHotkeyRaisesTheRequestOfItsCode) {
  TestButton abort(33, 2, " ~A~bort ", kCancel);
  TestButton help(43, 2, " ~H~elp ", kHelp);
  TestButton save(23, 2, " ~S~ave ", kFinish);
  abort.SetHotkey(AltLetter('A'));
  help.SetHotkey(AltLetter('H'));
  save.SetHotkey(kAltS);

  // HitTest has a side effect: a hit raises the flag for the button's code.
  EXPECT_TRUE(abort.HitTest(34, 2));
  EXPECT_TRUE(EscFlag);
  EXPECT_TRUE(help.MatchesKey(AltLetter('H')));
  // Each request replaces the one before: help lowers EscFlag, and a button that asks for neither
  // lowers both.
  EXPECT_FALSE(EscFlag);
  EXPECT_TRUE(HelpFlag);
  EXPECT_TRUE(save.HitTest(24, 2));
  EXPECT_FALSE(HelpFlag);

  // A miss or another key leaves the flags alone.
  EscFlag = true;
  EXPECT_FALSE(save.HitTest(40, 2));
  EXPECT_FALSE(save.MatchesKey(AltLetter('H')));
  EXPECT_TRUE(EscFlag);
}

TEST_F(ButtonTest, AnInactiveButtonIsNotHitButItsHotkeyStillRaisesTheRequest) {
  TestButton abort(33, 2, " ~A~bort ", kCancel);
  abort.SetHotkey(AltLetter('A'));
  abort.SetActive(false);
  EXPECT_FALSE(abort.HitTest(34, 2));
  EXPECT_FALSE(EscFlag);
  // The answer is no, yet the flag is up. A caller that looks at the answer alone misses the
  // request.
  EXPECT_FALSE(abort.MatchesKey(AltLetter('A')));
  EXPECT_TRUE(EscFlag);
}

TEST_F(ButtonTest, EnterPressesForTheHotkeyOrAClickOnly) {
  struct Case {
    KeyCode hotkey;
    KeyCode key;
    Action answer;
  };
  // A hotkey of 0 means none, so key 0 does not press it. Letters compare in upper case on the
  // key's side only: hotkey 'S' answers to 's', while a hotkey given as 's' does not.
  for (const Case c : {Case{kAltS, kAltS, kFinish}, Case{kAltS, kLeftClick, kFinish},
                       Case{kAltS, kTab, kNoAction}, Case{kAltS, 0, kNoAction},
                       Case{0, 0, kNoAction}, Case{'S', 's', kFinish}, Case{'s', 's', kNoAction}}) {
    ShadowButton save(23, 2, " ~S~ave ", kFinish);
    save.SetHotkey(c.hotkey);
    EXPECT_EQ(save.Enter(c.key, 1, 1), c.answer) << c.hotkey << " " << c.key;
  }
}

TEST_F(ButtonTest, HandleKeyPressesForEnterAndALeftClick) {
  ShadowButton button(23, 2, " ~O~K ", 12);
  // The answer is the button's own code, here 12, rather than a fixed action.
  for (const KeyCode key : {kEnter, kLeftClick}) EXPECT_EQ(button.HandleKey(key, 1, 1), 12);
  for (const KeyCode key : {KeyCode(' '), kLeftDoubleClick, kRightClick, kF10}) {
    EXPECT_EQ(button.HandleKey(key, 1, 1), kNoAction) << key;
  }
}

TEST_F(ButtonTest, EnterShowsTheMessageAndLeaveDrawsNormalAndErasesIt) {
  EditorLook();
  const test::Legend attrs = {{0x7F, '.'}, {0x17, 'n'}, {0x1F, 'h'}, {0x1C, 'r'}, {0x70, 's'}};
  ShadowButton save(23, 2, " ~S~ave ", kFinish);
  save.SetMessage(3, 4, "Save it");
  // Tab is not a press, so entering with it only draws the focused look and shows the message.
  save.Enter(kTab, 0, 0);
  EXPECT_EQ(pc_.video.RowText(4).substr(0, 10), "  Save it ");
  EXPECT_EQ(
      AttrPicture(*Screen, attrs),
      Expand(
          {{1, Row(80, "")}, {1, Row(22, "hrhhhhs")}, {1, Row(23, "ssssss")}, {1, Row(80, "")}}));
  EXPECT_TRUE(save.Leave());
  EXPECT_EQ(pc_.video.RowText(4).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(
      AttrPicture(*Screen, attrs),
      Expand(
          {{1, Row(80, "")}, {1, Row(22, "nhnnnns")}, {1, Row(23, "ssssss")}, {1, Row(80, "")}}));
}

}  // namespace
}  // namespace zv
