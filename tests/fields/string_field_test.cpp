// The editing core every field shares, seen through a six-column text
// field at column 5 whose cursor goes to the first position on focus.
#include "fields/string_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "field_fixture.h"
#include "fields/text_field.h"
#include "support/halt_of.h"

namespace zv {
namespace {

using test::ExitCodeOf;

// The editing table's last row presses this to empty the field from the end of its text.
constexpr KeyCode kAltD = AltLetter('D');

// Every test here starts from its own field: empty, focused only when the test asks for it, and
// with the cursor rule set so that positions count from column 5.
class StringFieldTest : public FieldTest {
 protected:
  // The base class is set up first and the field is built after it, anew for each test, so no
  // value, insert mode or input flag carries over.
  void SetUp() override {
    FieldTest::SetUp();
    field_.emplace(5, kFieldRow, 6);
    field_->SetCursorRule(CursorPlace::kFirst);
  }
  // The field's six columns holding `value`, pads after it.
  static std::string Shows(const std::string& value) {
    // Both the text and its length are capped at six. "XYc" gives three characters and 6 - 3 = 3
    // pads; an eight-character value gives its first six and no pads, where an uncapped length
    // would ask for 6 - 8 = -2.
    return Text(5, value.substr(0, 6) + Pads(6 - int(std::min<std::size_t>(value.size(), 6))));
  }

  // Optional, because the field is constructed with its arguments in SetUp and not together with
  // the fixture.
  std::optional<TextField> field_;
};

TEST_F(StringFieldTest, EmptyFieldShowsPadCharactersWithTheCursorOnTheFirst) {
  field_->Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(5, Pads(6)));
  EXPECT_EQ(Attrs(), Looks(5, "nnnnnn"));
  // Entering with no key changes the look and places the cursor; it neither edits the value nor
  // answers an action.
  EXPECT_EQ(field_->Enter(0, 0, 0), kNoAction);
  EXPECT_EQ(Cells(), Text(5, Pads(6)));
  EXPECT_EQ(Attrs(), Looks(5, "ffffff"));
  EXPECT_EQ(CursorColumn(), 5);
  EXPECT_EQ(CursorRow(), kFieldRow);
  EXPECT_TRUE(UnderlineShape());
  field_->Draw(kInactiveLook);
  EXPECT_EQ(Attrs(), Looks(5, "iiiiii"));
}

// One row of the typing table. The expected column is a screen column: 5 plus the number of
// positions to the left of the cursor.
struct TypingCase {
  // Becomes part of the test's name, so it has to be unique in its table and made of letters and
  // digits.
  const char* name;
  const char* value;
  bool insert;
  std::vector<KeyCode> keys;
  const char* expected;
  int cursor_column;
  int beeps;
};

// GoogleTest finds this overload by its parameter type and prints the row's name in a failure;
// otherwise it would dump the bytes of the struct.
void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row on a fresh field: the value, the mode and the keys pressed.
class StringFieldTyping : public StringFieldTest,
                          public ::testing::WithParamInterface<TypingCase> {};

TEST_P(StringFieldTyping, OverwritesOrInsertsAndAFullFieldRefuses) {
  const TypingCase& c = GetParam();
  // Value and mode are set before the focus, so that focusing the field places the cursor on the
  // finished text and the keys then start at column 5.
  field_->SetValue(c.value);
  field_->SetInsertMode(c.insert);
  Focus(*field_);
  for (const KeyCode key : c.keys) Press(*field_, key);
  EXPECT_EQ(field_->GetValue(), c.expected);
  EXPECT_EQ(Cells(), Shows(c.expected));
  EXPECT_EQ(Attrs(), Looks(5, "ffffff"));
  EXPECT_EQ(CursorColumn(), c.cursor_column);
  EXPECT_EQ(Beeps(), c.beeps);
}

// A refused character leaves value and cursor alone and beeps once. With "abcde", End puts the
// cursor at 10, X fills the sixth position and moves it to 11, and Y finds no room: one beep.
// Overwriting inside a full field needs no room, so XYZ on "abcdef" passes silently, while
// inserting into it at column 6 is refused twice.
const TypingCase kTypingCases[] = {
    {"OverwriteReplaces", "abc", false, {'X', 'Y'}, "XYc", 7, 0},
    {"OverwriteAppendsAtTheEnd", "abc", false, {kEnd, 'X', 'Y'}, "abcXY", 10, 0},
    {"InsertShiftsTheRest", "abc", true, {'X', 'Y'}, "XYabc", 7, 0},
    {"OverwriteInAFullField", "abcdef", false, {'X', 'Y', 'Z'}, "XYZdef", 8, 0},
    {"InsertIntoAFullFieldBeeps", "abcdef", true, {kRight, 'X', 'Y'}, "abcdef", 6, 2},
    {"TheLastPositionThenNoRoom", "abcde", false, {kEnd, 'X', 'Y'}, "abcdeX", 11, 1},
    {"AfterAFullField", "abcdef", false, {kEnd, 'X'}, "abcdef", 11, 1},
};

std::string TypingName(const ::testing::TestParamInfo<TypingCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, StringFieldTyping, ::testing::ValuesIn(kTypingCases), TypingName);

// There is no mode and no beep count here: all rows run in the field's starting mode, and none may
// beep.
struct EditingCase {
  const char* name;
  std::vector<KeyCode> keys;
  const char* expected;
  int cursor_column;
};

void PrintTo(const EditingCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row on a fresh field holding "abcd".
class StringFieldEditing : public StringFieldTest,
                           public ::testing::WithParamInterface<EditingCase> {};

TEST_P(StringFieldEditing, KeysMoveAndDelete) {
  const EditingCase& c = GetParam();
  field_->SetValue("abcd");
  Focus(*field_);
  // Each key is checked for its answer, not just the last one, so an editing key that made the
  // form move on would show at once.
  for (const KeyCode key : c.keys) EXPECT_EQ(Press(*field_, key), kNoAction);
  EXPECT_EQ(field_->GetValue(), c.expected);
  EXPECT_EQ(Cells(), Shows(c.expected));
  EXPECT_EQ(CursorColumn(), c.cursor_column);
  EXPECT_EQ(Beeps(), 0);
}

// With "abcd" the a stands at column 5, the d at 8, and 9 is the place after the text. Two Rights
// lead to 7, on the c; Backspace then removes the b and steps back to 6. Del at column 6 removes
// the same b but leaves the cursor where it is. Keys that have nothing to delete or nowhere to go
// do nothing, without a beep.
const EditingCase kEditingCases[] = {
    {"BackspaceAtTheFirstPosition", {kBackspace}, "abcd", 5},
    {"BackspaceDeletesBeforeTheCursor", {kRight, kRight, kBackspace}, "acd", 6},
    {"DelDeletesUnderTheCursor", {kRight, kDel}, "acd", 6},
    {"DelAfterTheLastCharacter", {kEnd, kDel}, "abcd", 9},
    {"EndThenLeft", {kEnd, kLeft, kLeft}, "abcd", 7},
    {"RightStopsAfterTheLastCharacter", {kEnd, kRight}, "abcd", 9},
    {"LeftStopsAtTheFirstPosition", {kRight, kLeft, kLeft}, "abcd", 5},
    {"Home", {kEnd, kHome}, "abcd", 5},
    {"AltDEmptiesTheField", {kEnd, kAltD}, "", 5},
};

std::string EditingName(const ::testing::TestParamInfo<EditingCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, StringFieldEditing, ::testing::ValuesIn(kEditingCases), EditingName);

TEST_F(StringFieldTest, EndOnAFullFieldPutsTheCursorJustRightOfIt) {
  field_->SetValue("abcdef");
  Focus(*field_);
  Press(*field_, kEnd);
  // The six characters fill columns 5 to 10, so the cursor stands at 5 + 6 = 11, outside the
  // field's own cells.
  EXPECT_EQ(CursorColumn(), 11);
}

// The insert mode belongs to the field and outlives its focus; the cursor shape is global to the
// screen and must be set again on each entry.
TEST_F(StringFieldTest, InsTogglesTheCursorShapeOfEachFieldOnItsOwn) {
  TextField other(20, kFieldRow, 4);
  Focus(*field_);
  EXPECT_TRUE(UnderlineShape());
  Press(*field_, kIns);
  EXPECT_TRUE(HalfBlockShape());
  Press(*field_, 'X');
  Press(*field_, kHome);
  Press(*field_, 'Y');
  // This shows that the mode changed along with the shape: Y typed at the first position pushes X
  // to the right. Overwriting would have left just "Y".
  EXPECT_EQ(field_->GetValue(), "YX");
  field_->Leave();

  Focus(other);
  EXPECT_TRUE(UnderlineShape());
  other.Leave();
  Focus(*field_);
  // The other field had set the underline in between, so the half block can only come from the
  // mode this field kept.
  EXPECT_TRUE(HalfBlockShape());
  Press(*field_, kIns);
  EXPECT_TRUE(UnderlineShape());
}

TEST_F(StringFieldTest, EnterAndDoubleClickAnswerSevenOtherKeysChangeNothing) {
  field_->SetValue("abc");
  Focus(*field_);
  // The cursor starts one position in, at column 6, with text on both sides. At the first position
  // a key wrongly taken for Left or Home would go unnoticed.
  Press(*field_, kRight);
  const std::string cells = Cells();
  EXPECT_EQ(Press(*field_, kEnter), kFieldEnter);
  EXPECT_EQ(Press(*field_, kLeftDoubleClick), kFieldEnter);
  // The shifted, Ctrl and Alt forms of the editing keys are here because they must not be taken
  // for the plain keys.
  std::vector<KeyCode> ignored = {kLeftClick,
                                  kRightClick,
                                  kTab,
                                  kEscape,
                                  kShiftTab,
                                  kF10,
                                  kUp,
                                  kDown,
                                  kPgUp,
                                  kLeft + kAltOffset,
                                  kCtrlLeft,
                                  kCtrlRight,
                                  kHome + kCtrlOffset,
                                  kDel + kShiftOffset,
                                  AltLetter('X')};
  // Control characters, Ctrl+H and Ctrl+M aside.
  for (KeyCode code = 1; code < 32; ++code) {
    // Those two do have an effect: one deletes a character, the other answers kFieldEnter.
    if (code != kBackspace && code != kEnter) ignored.push_back(code);
  }
  // All the keys go to the same field without a reset, so the checks after each key also guarantee
  // the starting state for the next.
  for (const KeyCode key : ignored) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Press(*field_, key), kNoAction);
    EXPECT_EQ(field_->GetValue(), "abc");
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(CursorColumn(), 6);
  }
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(StringFieldTest, AutoAdvanceAnswersOneOnceTheLastPositionIsFilled) {
  TextField advancing(5, kFieldRow, 3);
  advancing.SetInputFlags(kAutoAdvance);
  Focus(advancing);
  // The answer comes with the character that fills the third and last position; the two before it
  // answer 0.
  EXPECT_EQ(Type(advancing, "abc"), (std::vector<Action>{0, 0, kNextItem}));
  // Refused at the end of the full field, and still moving on.
  EXPECT_EQ(Type(advancing, "d"), std::vector<Action>{kNextItem});
  EXPECT_EQ(Beeps(), 1);
  // Only typed characters move on. Right at the end of the full field does not, and Enter keeps
  // its own answer.
  EXPECT_EQ(Press(advancing, kRight), kNoAction);
  EXPECT_EQ(Press(advancing, kEnter), kFieldEnter);
  // Overwriting up to the last position stays.
  Press(advancing, kHome);
  // The value is full all the time here, so fullness is not what counts: after x and y the cursor
  // stands on the third position, not past it.
  EXPECT_EQ(Type(advancing, "xy"), (std::vector<Action>{0, 0}));

  TextField plain(20, kFieldRow, 3);
  Focus(plain);
  // Without the flag the refused fourth character answers 0 like the others.
  EXPECT_EQ(Type(plain, "abcd"), (std::vector<Action>{0, 0, 0, 0}));
  EXPECT_EQ(plain.GetValue(), "abc");
}

// SetValue takes eight characters into four columns. The extra ones stay in the value, unseen, and
// can be deleted, but typing reaches just the four visible positions.
TEST_F(StringFieldTest, AValueLongerThanTheFieldCanShrinkButNotGrow) {
  TextField field(5, kFieldRow, 4);
  field.SetCursorRule(CursorPlace::kFirst);
  field.SetValue("abcdefgh");
  field.SetInsertMode(true);
  Focus(field);
  Type(field, "XY");
  // In insert mode both characters need room that the overlong value does not have.
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(field.GetValue(), "abcdefgh");

  Press(field, kIns);
  Type(field, "WXYZQ");
  // W to Z replace the four visible characters. Q is refused even though the value has an "e" at
  // that position, which brings the beeps from 2 to 3.
  EXPECT_EQ(Beeps(), 3);
  EXPECT_EQ(field.GetValue(), "WXYZefgh");
  EXPECT_EQ(Cells(), Text(5, "WXYZ"));
  Press(field, kEnd);
  // End follows the value and not the width: 5 + 8 = 13. Each Backspace then removes a hidden
  // character and steps back one column, down to 11.
  EXPECT_EQ(CursorColumn(), 13);
  Press(field, kBackspace);
  Press(field, kBackspace);
  EXPECT_EQ(field.GetValue(), "WXYZef");
  EXPECT_EQ(CursorColumn(), 11);
  // Right stops just after the field, whatever lies beyond.
  Press(field, kHome);
  for (int i = 0; i < 6; ++i) Press(field, kRight);
  // Six presses, but the cursor stops at 5 + 4 = 9 although the value still has six characters.
  EXPECT_EQ(CursorColumn(), 9);
}

TEST_F(StringFieldTest, ClearOnFirstKeyReplacesTheTextWithTheFirstCharacter) {
  field_->SetValue("abc");
  field_->SetInputFlags(kClearOnFirstKey);
  Focus(*field_);
  // The x empties the field and becomes its first character; the clearing is then used up, so y is
  // added behind it.
  Type(*field_, "xy");
  EXPECT_EQ(field_->GetValue(), "xy");
  EXPECT_EQ(Cells(), Shows("xy"));

  // Keys without a character leave the first key pending ...
  Focus(*field_);
  // Each new focus arms the clearing again: "xy" from before gives way to z, despite the Right and
  // the click in between.
  Press(*field_, kRight);
  Press(*field_, kLeftClick);
  Type(*field_, "z");
  EXPECT_EQ(field_->GetValue(), "z");
  // ... a control character does not.
  field_->SetValue("abc");
  Focus(*field_);
  Press(*field_, 1);
  Type(*field_, "z");
  // Code 1 used up the first key without changing the text, so z merely overwrites the a.
  EXPECT_EQ(field_->GetValue(), "zbc");

  // A full field in insert mode has room for the first key.
  field_->SetValue("abcdef");
  field_->SetInsertMode(true);
  Focus(*field_);
  Type(*field_, "q");
  EXPECT_EQ(field_->GetValue(), "q");
  // The old text goes before the check for room; the other way round, the full field would have
  // refused q with a beep.
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(StringFieldTest, AFieldPastTheRightEdgeIsCutThere) {
  TextField edge(75, kFieldRow, 10);
  edge.Draw(kNormalLook);
  // Columns 75 to 80 are left of the ten asked for, six in all.
  EXPECT_EQ(Cells(), Text(75, Pads(6)));
  // The rectangle keeps the width asked for.
  EXPECT_TRUE(edge.HitTest(84, kFieldRow));
  // The rectangle spans 75 to 75 + 10 - 1 = 84, past the screen's edge.
  EXPECT_FALSE(edge.HitTest(85, kFieldRow));
  Focus(edge);
  Type(edge, "abcdefg");
  // The room for typing follows the cut width: six characters go in and the seventh beeps.
  EXPECT_EQ(edge.GetValue(), "abcdef");
  EXPECT_EQ(Beeps(), 1);

  // One starting beyond the edge moves to column 1.
  Screen->Clear(0x1F, ' ');
  // The screen is cleared first, as the pads of the field at column 75 would otherwise still be in
  // the picture.
  TextField beyond(81, kFieldRow, 3);
  beyond.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(1, Pads(3)));
}

TEST_F(StringFieldTest, OutOfRangeSettingsStopTheProgram) {
  // The last column counts, not just the first: 80 + 60 - 1 = 139 is too far, while 68 + 60 - 1 =
  // 127 in the last check below is still accepted.
  EXPECT_EQ(ExitCodeOf([] { TextField(80, kFieldRow, 60); }), 201);
  EXPECT_EQ(ExitCodeOf([] { TextField(5, 200, 3); }), 201);
  EXPECT_EQ(ExitCodeOf([&] { field_->SetCursorRule(CheckedCursorPlace(3)); }), 201);
  EXPECT_EQ(ExitCodeOf([&] { field_->SetCaseRule(CheckedTextCase(4)); }), 201);
  EXPECT_EQ(ExitCodeOf([&] { field_->Draw(3); }), 201);
  EXPECT_EQ(ExitCodeOf([] { TextField(68, kFieldRow, 60); }), 0);
}

TEST_F(StringFieldTest, FocusShowsTheLabelAndMessageAndLeavingTakesThemBack) {
  TextField field(10, kFieldRow, 6);
  field.SetLabel("~N~ame");
  field.SetMessage(3, 3, "Help");
  field.SetValue("ab");
  field.Draw(kNormalLook);
  field.DrawLabel(kNormalLook);
  const std::string blank(80, ' ');
  // Four blanks, the label in columns 5 to 8, a blank, the value from column 10 with its four
  // pads, then 65 blanks: 80 cells. The tildes mark the hot letter and take no cell.
  const std::string row = "    Name ab" + Pads(4) + std::string(65, ' ');
  EXPECT_EQ(field.Enter(0, 0, 0), kNoAction);
  EXPECT_EQ(Cells(), test::Expand({{1, blank}, {1, row}, {1, "  Help" + blank.substr(6)}}));
  const std::string bs(80, 'b');
  // Focus changes the label's plain letters from l to L; the hot letter N keeps its colour in both
  // states.
  EXPECT_EQ(Attrs(), test::Expand({{1, bs}, {1, "bbbbhLLLbffffff" + bs.substr(15)}, {1, bs}}));
  // This field has no cursor rule set, unlike the fixture's, and the cursor lands after "ab": 10 +
  // 2 = 12.
  EXPECT_EQ(CursorColumn(), 12);

  EXPECT_TRUE(field.Leave());
  EXPECT_EQ(Cells(), test::Expand({{1, blank}, {1, row}, {1, blank}}));
  EXPECT_EQ(Attrs(), test::Expand({{1, bs}, {1, "bbbbhlllbnnnnnn" + bs.substr(15)}, {1, bs}}));
}

TEST_F(StringFieldTest, AMaskCharacterHidesTheText) {
  field_->SetMaskChar('*');
  field_->SetValue("abc");
  field_->Draw(kNormalLook);
  // Only characters of the value are masked; the three empty positions still show pads.
  EXPECT_EQ(Cells(), Shows("***"));
  Focus(*field_);
  Type(*field_, "x");
  EXPECT_EQ(Cells(), Shows("***"));
  // The mask affects the drawing alone: x has replaced the a in the stored value.
  EXPECT_EQ(field_->GetValue(), "xbc");
}

TEST_F(StringFieldTest, EditAloneRunsUntilEnterAndLeavesTheField) {
  // The keys are queued before the call because EditAlone reads them itself and returns only when
  // it is done.
  pc_.keyboard.TypeText("ab");
  pc_.keyboard.Type('\r', 0x1C);
  field_->EditAlone();
  EXPECT_EQ(field_->GetValue(), "ab");
  // The normal look shows that the field was left, not just that the loop ended.
  EXPECT_EQ(Attrs(), Looks(5, "nnnnnn"));
  EXPECT_EQ(pc_.keyboard.Waiting(), 0u);
}

TEST_F(StringFieldTest, EditAloneEndsOnEscapeWithoutLeaving) {
  pc_.keyboard.TypeText("xy");
  pc_.keyboard.Type(0x1B, 0x01);
  pc_.keyboard.TypeText("z");
  field_->EditAlone();
  EXPECT_EQ(field_->GetValue(), "xy");
  EXPECT_EQ(Attrs(), Looks(5, "ffffff"));
  // The z queued behind Escape is still waiting: nothing is read after the key that ends the
  // editing.
  EXPECT_EQ(pc_.keyboard.Waiting(), 1u);
}

}  // namespace
}  // namespace zv
