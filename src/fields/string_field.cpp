// A string field's life on a form, its cursor moves and its deletions.
#include "fields/string_field.h"

#include "form/form_colors.h"
#include "platform/halt.h"
#include "screen/display_info.h"
#include "screen/screen_writer.h"

namespace zv {

StringField::StringField(uint8_t x, uint8_t y, uint8_t width)
    : CursorRule(FormLook->DefaultCursorRule()), JustifyRule(FormLook->DefaultJustify()) {
  const int screen_width = Display->Width();
  X1 = CheckedSignedByte(x > screen_width ? 1 : x);
  Y1 = CheckedSignedByte(y);
  Y2 = Y1;
  // On an 80-column screen, x 75 with width 10 would end at 84, so FieldWidth and MaxLength become
  // 80 - 75 + 1 = 6 while X2 stays 84.
  FieldWidth = X1 + width - 1 > screen_width ? static_cast<uint8_t>(screen_width - X1 + 1) : width;
  X2 = CheckedSignedByte(X1 + width - 1);
  MaxLength = FieldWidth;
}

void StringField::Draw(DrawState state) {
  ApplyCursorRule();
  if (state == kFocusedLook) PlaceCursor();
  Paint(state);
}

Action StringField::Enter(KeyCode, uint8_t, uint8_t) {
  Draw(kFocusedLook);
  DrawLabel(kFocusedLook);
  ShowMessage();
  FirstKeyPending = true;
  ShowInsertMode(InsertMode);
  ApplyCursorRule();
  // Placed again at the end, so the hardware cursor is in the field after the label and message
  // are drawn.
  PlaceCursor();
  return kNoAction;
}

// An override that answers false makes EditAlone enter the field again.
bool StringField::Leave() {
  Paint(kNormalLook);
  DrawLabel(kNormalLook);
  EraseMessage();
  return true;
}

bool StringField::AcceptChar(char&) {
  return true;
}

void StringField::ClearText() {
  Text.clear();
  CursorPos = 1;
  Draw(kFocusedLook);
}

void StringField::MoveEnd() {
  if (CursorPos <= Length()) CursorPos = Length() + 1;
}

void StringField::MoveHome() {
  CursorPos = 1;
  Paint(kFocusedLook);
}

void StringField::MoveLeft() {
  if (CursorPos > 1) --CursorPos;
}

void StringField::MoveRight() {
  // The cursor may stop one past MaxLength, which is how AnswerTo and HasRoom recognise that no
  // position is left.
  if (CursorPos <= Length() && CursorPos <= MaxLength) ++CursorPos;
}

// Needs CursorPos at most Length() + 1, since erase throws beyond the end of the text.
void StringField::DeleteAtCursor() {
  // After the last character this erases nothing, but still repaints.
  Text.erase(static_cast<std::size_t>(CursorPos - 1), 1);
  Paint(kFocusedLook);
}

void StringField::DeleteBeforeCursor() {
  if (CursorPos <= 1) return;
  // "ABC" with the cursor at 3: it moves to 2 and B goes, leaving "AC".
  MoveLeft();
  DeleteAtCursor();
}

void StringField::PlaceCursor() {
  Screen->GotoXY(static_cast<uint16_t>(X1 + CursorPos - 1), static_cast<uint16_t>(Y1));
}

Action StringField::EnterAction() {
  return kFieldEnter;
}

// A rule other than kFirst puts the cursor after the text here, while ApplyCursorRule leaves it
// alone unless the rule is kFirst or kAfterLast.
void StringField::CursorAfterSet() {
  CursorPos = CursorRule == CursorPlace::kFirst ? 1 : Length() + 1;
}

void StringField::ApplyCursorRule() {
  if (CursorRule == CursorPlace::kFirst) CursorPos = 1;
  if (CursorRule == CursorPlace::kAfterLast) CursorPos = Length() + 1;
}

StringField::TextLook StringField::StateLook(DrawState state) const {
  // FieldColors entries of the focused, normal and inactive looks.
  constexpr int kEntryOf[] = {2, 1, 4};
  const Attr attr = FormLook->GetColor(kEntryOf[CheckedDrawState(state)]);
  // Masked text keeps its length, so cursor columns still match: "ABC" with '*' shows as "***".
  return {attr, MaskChar != ' ' ? CharString(Length(), MaskChar) : Text};
}

}  // namespace zv
