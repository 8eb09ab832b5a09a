// Picture fields at column 10: which characters each position takes, the
// cursor that skips fixed characters, and the two ways of painting.
#include "fields/picture_field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "field_fixture.h"

namespace zv {
namespace {

class PictureFieldTest : public FieldTest {
 protected:
  // A field as the editor makes them: cursor to the first position, moving
  // on when full.
  static void MakeEditorField(PictureField& field) {
    field.SetInputFlags(kAutoAdvance);
    field.SetCursorRule(CursorPlace::kFirst);
  }
};

// Calls Draw and Enter directly instead of through Focus, so that each look can be checked on its
// own. Enter must repaint by itself: the same two cells go from n to f with no Draw in between.
TEST_F(PictureFieldTest, AnEmptyTwoDigitFieldShowsTwoPadsInEachLook) {
  PictureField field(10, kFieldRow, "##");
  field.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(10, "__"));
  EXPECT_EQ(Attrs(), Looks(10, "nn"));
  field.Enter(0, 0, 0);
  EXPECT_EQ(Cells(), Text(10, "__"));
  EXPECT_EQ(Attrs(), Looks(10, "ff"));
  EXPECT_EQ(CursorColumn(), 10);
  field.Draw(kInactiveLook);
  EXPECT_EQ(Attrs(), Looks(10, "ii"));
  EXPECT_EQ(field.GetValue(), "");
}

TEST_F(PictureFieldTest, TwoDigitsFillTheFieldAndMoveOn) {
  PictureField field(10, kFieldRow, "##");
  MakeEditorField(field);
  Focus(field);
  EXPECT_EQ(Type(field, "7"), std::vector<Action>{kNoAction});
  EXPECT_EQ(Cells(), Text(10, "7_"));
  EXPECT_EQ(field.GetValue(), "7");
  EXPECT_EQ(CursorColumn(), 11);
  // The key that fills the last position answers kNextItem because of kAutoAdvance; the 7 before
  // it left a position free and answered kNoAction.
  EXPECT_EQ(Type(field, "8"), std::vector<Action>{kNextItem});
  EXPECT_EQ(field.GetValue(), "78");
  // One past the field's last cell: the picture covers columns 10 and 11, and a full field leaves
  // the cursor behind them.
  EXPECT_EQ(CursorColumn(), 12);
}

// What is typed into a digit position, each row on a fresh field.
struct DigitCase {
  // Becomes the last part of the test's name through DigitName, so it must be unique within its
  // list and hold only characters that GoogleTest takes in names.
  const char* name;
  const char* typed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DigitCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const DigitCase& c, std::ostream* os) {
  *os << c.name;
}

class PictureFieldDigits : public PictureFieldTest,
                           public ::testing::WithParamInterface<DigitCase> {};

std::string DigitName(const ::testing::TestParamInfo<DigitCase>& info) {
  return info.param.name;
}

TEST_P(PictureFieldDigits, DigitPositionsTakeMinusDigitsAndTheDecimalPointInAnyOrder) {
  const char* typed = GetParam().typed;
  PictureField field(10, kFieldRow, "##");
  Focus(field);
  Type(field, typed);
  EXPECT_EQ(field.GetValue(), typed);
  // Compares with the typed text alone, without pads, so every case in the list must be exactly
  // two characters long.
  EXPECT_EQ(Cells(), Text(10, typed));
  EXPECT_EQ(Beeps(), 0);
}

const DigitCase kTakenByDigits[] = {
    {"MinusThenDigit", "-5"}, {"DigitThenPoint", "1."}, {"TwoPoints", ".."},
    {"DigitThenMinus", "5-"}, {"TwoMinuses", "--"},     {"LeadingZero", "09"},
};

INSTANTIATE_TEST_SUITE_P(Taken, PictureFieldDigits, ::testing::ValuesIn(kTakenByDigits), DigitName);

// A fixture of its own because GoogleTest runs every TEST_P of a class with every list
// instantiated on it; sharing PictureFieldDigits would mix the taken and the refused characters.
class PictureFieldDigitRefuses : public PictureFieldTest,
                                 public ::testing::WithParamInterface<DigitCase> {};

TEST_P(PictureFieldDigitRefuses, AnythingElseWithABeep) {
  PictureField field(10, kFieldRow, "#");
  Focus(field);
  // Only the first character is pressed. The cast keeps \xFA at 250 where char is signed, instead
  // of a negative number turned into some other key code.
  Press(field, static_cast<uint8_t>(GetParam().typed[0]));
  EXPECT_EQ(field.GetValue(), "");
  EXPECT_EQ(Beeps(), 1);
}

const DigitCase kRefusedByDigits[] = {
    {"LowerLetter", "a"}, {"UpperLetter", "Z"}, {"Space", " "},
    {"Plus", "+"},        {"Comma", ","},       {"PadCharacter", "\xFA"},
};

INSTANTIATE_TEST_SUITE_P(Refused, PictureFieldDigitRefuses, ::testing::ValuesIn(kRefusedByDigits),
                         DigitName);

TEST_F(PictureFieldTest, LetterPositionsTakeLettersSpaceAndFourMarksOnly) {
  PictureField field(10, kFieldRow, "@@@@@@@@@@");
  Focus(field);
  // Seven of the eleven characters are taken and 0, -, ! and # are refused. Ten positions leave
  // three free at the end, so the four beeps come from the characters and not from a full field.
  Type(field, "aZ ,.:;0-!#");
  EXPECT_EQ(field.GetValue(), "aZ ,.:;");
  EXPECT_EQ(Beeps(), 4);
}

TEST_F(PictureFieldTest, AnUpperPositionTurnsLettersToUpperCaseAndTakesAnything) {
  PictureField field(10, kFieldRow, "!!!!");
  Focus(field);
  Type(field, "a1-z");
  EXPECT_EQ(field.GetValue(), "A1-Z");
  EXPECT_EQ(Cells(), Text(10, "A1-Z"));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(PictureFieldTest, AnyCharacterPositionsKeepTheCaseTyped) {
  PictureField field(10, kFieldRow, "***");
  Focus(field);
  Type(field, "a#Z");
  EXPECT_EQ(field.GetValue(), "a#Z");
  field.Leave();
  EXPECT_EQ(field.GetValue(), "a#Z");
}

TEST_F(PictureFieldTest, TheKeepLogFieldStoresUpperCaseOnLeaveAndShowsItAtTheNextPaint) {
  PictureField field(10, kFieldRow, "*");
  MakeEditorField(field);
  field.SetCaseRule(TextCase::kUpper);
  field.SetCaseWhileTyping(true);
  Focus(field);
  EXPECT_EQ(Type(field, "y"), std::vector<Action>{kNextItem});
  EXPECT_EQ(Cells(), Text(10, "y"));
  EXPECT_EQ(field.GetValue(), "y");
  EXPECT_TRUE(field.Leave());
  EXPECT_EQ(field.GetValue(), "Y");
  // Leave has stored Y and painted the normal look, but the cell still holds the y that was typed;
  // value and screen agree again only after the next Draw.
  EXPECT_EQ(Cells(), Text(10, "y"));
  EXPECT_EQ(Attrs(), Looks(10, "n"));
  field.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(10, "Y"));
}

TEST_F(PictureFieldTest, FixedCharactersAreSkippedShownInTheirColourAndLeftOutOfTheValue) {
  PictureField field(10, kFieldRow, "(##) ###");
  EXPECT_EQ(field.CountInputChars(), 5);
  // The picture puts ( at 10, digits at 11 and 12, ) at 13, a blank at 14 and digits at 15 to 17.
  // The sixth entry, 18, is the cursor's place behind the last position.
  const std::vector<int> columns = {11, 12, 15, 16, 17, 18};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(field.ColumnOf(n), columns[std::size_t(n - 1)]) << n;

  MakeEditorField(field);
  Focus(field);
  EXPECT_EQ(Cells(), Text(10, "(__) ___"));
  EXPECT_EQ(Attrs(), Looks(10, "xffxxfff"));
  EXPECT_EQ(CursorColumn(), 11);
  std::vector<int> seen;
  for (const char digit : std::string("12345")) {
    Press(field, static_cast<uint8_t>(digit));
    seen.push_back(CursorColumn());
  }
  // The second digit takes the cursor from 12 straight to 15, over the bracket and the blank.
  EXPECT_EQ(seen, (std::vector<int>{12, 15, 16, 17, 18}));
  EXPECT_EQ(field.GetValue(), "12345");
  EXPECT_EQ(Cells(), Text(10, "(12) 345"));
  EXPECT_EQ(Attrs(), Looks(10, "xffxxfff"));

  struct Move {
    KeyCode key;
    int column;
  };
  // The moves run on from column 18, each starting where the last one ended. Left from 15 jumps to
  // 12, and Left at the first position and Right at the end stay put.
  for (const Move m :
       {Move{kLeft, 17}, Move{kLeft, 16}, Move{kLeft, 15}, Move{kLeft, 12}, Move{kHome, 11},
        Move{kLeft, 11}, Move{kRight, 12}, Move{kRight, 15}, Move{kEnd, 18}, Move{kRight, 18}}) {
    Press(field, m.key);
    EXPECT_EQ(CursorColumn(), m.column) << m.key;
  }
  field.Leave();
  EXPECT_EQ(Cells(), Text(10, "(12) 345"));
  // Without the focus the fixed characters lose their own colour and look like the rest.
  EXPECT_EQ(Attrs(), Looks(10, "nnnnnnnn"));
}

TEST_F(PictureFieldTest, DeletingShiftsTheRestLeftSoTheValueHasNoGaps) {
  PictureField field(10, kFieldRow, "(##) ###");
  field.SetCursorRule(CursorPlace::kFirst);
  field.SetValue("12345");
  Focus(field);
  // Takes the 1 under the cursor; 2345 then flows across the fixed characters, the 4 moving from
  // column 16 to 15.
  Press(field, kDel);
  EXPECT_EQ(Cells(), Text(10, "(23) 45_"));
  Press(field, kEnd);
  Press(field, kBackspace);
  EXPECT_EQ(field.GetValue(), "234");
  EXPECT_EQ(Cells(), Text(10, "(23) 4__"));
  EXPECT_EQ(CursorColumn(), 16);

  Press(field, kHome);
  Press(field, kIns);
  Press(field, '9');
  // The 9 pushes the 2 to the right instead of replacing it, so Ins has switched insertion on.
  EXPECT_EQ(field.GetValue(), "9234");
  EXPECT_EQ(Cells(), Text(10, "(92) 34_"));
  EXPECT_EQ(CursorColumn(), 12);

  Press(field, AltLetter('D'));
  EXPECT_EQ(field.GetValue(), "");
  EXPECT_EQ(Cells(), Text(10, "(__) ___"));
  EXPECT_EQ(CursorColumn(), 11);
}

TEST_F(PictureFieldTest, AValueLongerThanThePictureShowsCutAndIsKeptWhole) {
  PictureField field(10, kFieldRow, "##");
  MakeEditorField(field);
  field.SetValue("123");
  field.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(10, "12"));
  field.Enter(0, 0, 0);
  EXPECT_EQ(Cells(), Text(10, "12"));
  EXPECT_EQ(field.GetValue(), "123");
  Press(field, kEnd);
  EXPECT_EQ(CursorColumn(), 12);
  // The 4 is refused with a beep and the value stays 123, yet the answer is still kNextItem, as
  // for a key that fills the field.
  EXPECT_EQ(Type(field, "4"), std::vector<Action>{kNextItem});
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(field.GetValue(), "123");
}

TEST_F(PictureFieldTest, TheCursorOfALongValueStaysWithinThePicture) {
  PictureField field(10, kFieldRow, "#");
  field.SetCursorRule(CursorPlace::kFirst);
  field.SetValue("1234");
  Focus(field);
  std::vector<int> seen;
  for (const KeyCode key : {kEnd, kLeft, kLeft, kLeft, kLeft, kRight, kRight, kRight, kRight}) {
    Press(field, key);
    seen.push_back(CursorColumn());
  }
  // The cursor steps through all four characters of the value while its column stops at 11. End
  // stands behind the 4, and four Lefts are needed to reach the first character at column 10;
  // three of them show no movement.
  EXPECT_EQ(seen, (std::vector<int>{11, 11, 11, 11, 10, 11, 11, 11, 11}));
  // Deleting from past the picture takes the characters at the end.
  Press(field, kBackspace);
  EXPECT_EQ(field.GetValue(), "123");
  EXPECT_EQ(CursorColumn(), 11);
}

TEST_F(PictureFieldTest, CharacterListsNarrowWhatIsTaken) {
  PictureField allowed(10, kFieldRow, "**");
  allowed.SetAllowedChars("YN");
  Focus(allowed);
  Type(allowed, "yN");
  // The list is compared with case: y is refused although Y is allowed.
  EXPECT_EQ(allowed.GetValue(), "N");
  EXPECT_EQ(Beeps(), 1);

  PictureField refused(20, kFieldRow, "##");
  refused.SetRefusedChars("-.");
  Focus(refused);
  Type(refused, "-7.");
  EXPECT_EQ(refused.GetValue(), "7");
  // The speaker is shared by both fields, so this is the one beep from before plus two for - and
  // the point, which a digit position would otherwise take.
  EXPECT_EQ(Beeps(), 3);
}

TEST_F(PictureFieldTest, ATextAboutToBeClearedIsTypedIntoTheFirstPosition) {
  PictureField field(10, kFieldRow, "@#");
  field.SetInputFlags(kClearOnFirstKey);
  field.SetCursorRule(CursorPlace::kAfterLast);
  // SetValue does not hold the text against the picture: b stands in a digit position.
  field.SetValue("ab");
  Focus(field);
  EXPECT_EQ(CursorColumn(), 12);
  Type(field, "5");
  // The cursor is behind the text, but the key is judged by the first position, @, which takes no
  // digits. A refused key does not clear the text.
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(field.GetValue(), "ab");
  // Enters the field anew, so that c is again the first key after entry.
  Focus(field);
  Type(field, "c");
  EXPECT_EQ(field.GetValue(), "c");
  EXPECT_EQ(Cells(), Text(10, "c_"));
}

TEST_F(PictureFieldTest, AMaskHidesTheValueOnlyWithoutTheFocus) {
  PictureField field(10, kFieldRow, "(##)");
  field.SetMaskChar('*');
  field.SetValue("12");
  field.Draw(kNormalLook);
  // The mask covers the input positions only; the brackets stay readable.
  EXPECT_EQ(Cells(), Text(10, "(**)"));
  field.Enter(0, 0, 0);
  EXPECT_EQ(Cells(), Text(10, "(12)"));
}

TEST_F(PictureFieldTest, APictureIsCutToEightyCharacters) {
  PictureField field(1, kFieldRow, std::string(100, '#'));
  EXPECT_EQ(field.CountInputChars(), 80);
  EXPECT_TRUE(field.HitTest(80, kFieldRow));
  EXPECT_FALSE(field.HitTest(81, kFieldRow));
  Focus(field);
  Type(field, std::string(81, '5'));
  // The 81st digit finds the field full and gives the single beep; without kAutoAdvance set, the
  // test looks only at value and sound.
  EXPECT_EQ(field.GetValue(), std::string(80, '5'));
  EXPECT_EQ(Beeps(), 1);
}

}  // namespace
}  // namespace zv
