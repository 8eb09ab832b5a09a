// Free-text fields: the editor's path field, case rules and values.
#include "fields/text_field.h"

#include <gtest/gtest.h>

#include <string>

#include "field_fixture.h"

namespace zv {
namespace {

class TextFieldTest : public FieldTest {
 protected:
  // The drop-file path field: 36 columns at column 33, upper case while
  // typing.
  static void MakePathField(TextField& field) {
    // The case rule alone would act only on leaving the field; the last setting makes it act on
    // each letter.
    field.SetCursorRule(CursorPlace::kFirst);
    field.SetCaseRule(TextCase::kUpper);
    field.SetCaseWhileTyping(true);
  }
};

TEST_F(TextFieldTest, PathFieldShowsAndStoresUpperCaseLetterByLetter) {
  TextField path(33, kFieldRow, 36);
  MakePathField(path);
  path.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(33, Pads(36)));
  EXPECT_EQ(Attrs(), Looks(33, Run(36, 'n')));
  path.Enter(0, 0, 0);
  EXPECT_EQ(Attrs(), Looks(33, Run(36, 'f')));

  const std::string typed = "c:\\bbs";
  const std::string upper = "C:\\BBS";
  for (std::size_t i = 0; i < typed.size(); ++i) {
    SCOPED_TRACE(i);
    // The cast keeps a character above 127 from turning into a negative key code where char is
    // signed.
    Press(path, static_cast<uint8_t>(typed[i]));
    const std::string so_far = upper.substr(0, i + 1);
    EXPECT_EQ(path.GetValue(), so_far);
    // After letter i the field holds i + 1 characters and 36 - (i + 1) pads: for the first, "C",
    // 35 pads and the cursor at column 34.
    EXPECT_EQ(Cells(), Text(33, so_far + Pads(35 - int(i))));
    EXPECT_EQ(CursorColumn(), 34 + int(i));
  }
  EXPECT_EQ(Attrs(), Looks(33, Run(36, 'f')));
}

TEST_F(TextFieldTest, AFortyCharacterValueShowsThirtySixAndCannotGrow) {
  TextField path(33, kFieldRow, 36);
  MakePathField(path);
  const std::string value = "C:\\A23456789\\B23456789\\C23456789\\D234567";
  // The figures below, 39 characters and column 73, rest on this length.
  ASSERT_EQ(value.size(), 40u);
  path.SetValue(value);
  path.Draw(kNormalLook);
  EXPECT_EQ(Cells(), Text(33, value.substr(0, 36)));
  EXPECT_EQ(Attrs(), Looks(33, Run(36, 'n')));
  path.Enter(0, 0, 0);
  EXPECT_EQ(Cells(), Text(33, value.substr(0, 36)));

  Press(path, kEnd);
  // The cursor goes after the whole value, 33 + 40 = 73, four columns beyond the field's end.
  // Typing there is refused, but Backspace still works on the hidden tail.
  EXPECT_EQ(CursorColumn(), 73);
  Press(path, 'x');
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(path.GetValue(), value);
  Press(path, kBackspace);
  EXPECT_EQ(path.GetValue(), value.substr(0, 39));
  EXPECT_EQ(CursorColumn(), 72);
}

TEST_F(TextFieldTest, WithoutCaseWhileTypingTheCaseChangesWhenTheFieldIsLeft) {
  TextField field(5, kFieldRow, 12);
  field.SetCaseRule(TextCase::kCapitalised);
  Focus(field);
  Type(field, "hello world");
  // While the field has the focus, the text stays as typed; Leave applies the rule, stores the
  // result and redraws it.
  EXPECT_EQ(field.GetValue(), "hello world");
  EXPECT_EQ(Cells(), Text(5, "hello world_"));
  field.Leave();
  EXPECT_EQ(field.GetValue(), "Hello World");
  EXPECT_EQ(Cells(), Text(5, "Hello World_"));
  EXPECT_EQ(Attrs(), Looks(5, Run(12, 'n')));
}

TEST_F(TextFieldTest, SetValuePutsTheCursorByTheCursorRule) {
  struct Case {
    CursorPlace rule;
    int column;
  };
  // The rule is set before the value, since SetValue places the cursor by it. In a fresh field
  // kStays ends up where kAfterLast does, at 5 + 3 = 8.
  for (const Case c : {Case{CursorPlace::kFirst, 5}, Case{CursorPlace::kAfterLast, 8},
                       Case{CursorPlace::kStays, 8}}) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    TextField field(5, kFieldRow, 6);
    field.SetCursorRule(c.rule);
    field.SetValue("abc");
    field.Enter(0, 0, 0);
    EXPECT_EQ(CursorColumn(), c.column);
  }
}

TEST_F(TextFieldTest, SetValueStoresTheValueWholeAndDrawsNothing) {
  TextField field(5, kFieldRow, 6);
  field.SetCaseRule(TextCase::kUpper);
  field.SetValue("c:\\Mixed\\Case\\Path");
  // The case rule does not touch values set by the program.
  EXPECT_EQ(field.GetValue(), "c:\\Mixed\\Case\\Path");
  EXPECT_EQ(Cells(), Text(1, ""));
  field.SetValue(std::string(300, 'q'));
  // The value is cut to 255 characters, the longest a field stores.
  EXPECT_EQ(field.GetValue(), std::string(255, 'q'));
  // The cursor after a full-length text lies past column 255 and is not
  // moved there; the field still edits.
  field.Enter(0, 0, 0);
  Press(field, kBackspace);
  // Backspace removes the last character, so the field's own position is after the text even
  // though the screen cursor could not follow.
  EXPECT_EQ(field.GetValue(), std::string(254, 'q'));
}

}  // namespace
}  // namespace zv
