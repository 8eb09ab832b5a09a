// What a string field does with one key, typing a character, and the
// field's own edit loop.
#include "fields/string_field.h"
#include "input/key_input.h"
#include "screen/look.h"

namespace zv {

namespace {

constexpr KeyCode kAltD = AltLetter('D');

bool IsCharacterKey(KeyCode key) {
  return key >= 32 && key <= 255;
}

}  // namespace

Action StringField::HandleKey(KeyCode key, uint8_t, uint8_t) {
  switch (key) {
    case kBackspace:
      DeleteBeforeCursor();
      break;
    case kAltD:
      ClearText();
      break;
    case kDel:
      DeleteAtCursor();
      break;
    case kHome:
      MoveHome();
      break;
    case kEnd:
      MoveEnd();
      break;
    case kLeft:
      MoveLeft();
      break;
    case kRight:
      MoveRight();
      break;
    case kIns:
      InsertMode = !InsertMode;
      ShowInsertMode(InsertMode);
      break;
    default:
      if (IsCharacterKey(key)) InsertChar(static_cast<char>(key));
  }
  const Action action = AnswerTo(key);
  // Keys without a character and mouse events leave it pending.
  if (key >= 1 && key <= 254) FirstKeyPending = false;
  PlaceCursor();
  return action;
}

// Asked after the key has done its work, so the key that fills the last
// position already moves on; a pasted one never does, so the rest of a
// paste stays in this field (and is refused there).
Action StringField::AnswerTo(KeyCode key) {
  if (key == kEnter || key == kLeftDoubleClick) return EnterAction();
  const bool full = Length() >= MaxLength && CursorPos > MaxLength;
  const bool typed = Keys == nullptr || !Keys->LastKeyPasted();
  return AutoAdvances() && full && typed && IsCharacterKey(key) ? kNextItem : kNoAction;
}

bool StringField::HasRoom() const {
  if (ClearPending()) return true;
  return !(InsertMode && Length() >= MaxLength) && CursorPos <= MaxLength;
}

void StringField::InsertChar(char ch) {
  if (!HasRoom() || !AcceptChar(ch)) {
    BeepForRefusal();
    return;
  }
  if (ClearPending()) ClearText();
  const auto at = static_cast<std::size_t>(CursorPos - 1);
  // After the last character there is nothing to overwrite.
  if (!InsertMode) Text.erase(at, 1);
  Text.insert(at, 1, ch);
  MoveRight();
  Paint(kFocusedLook);
}

void StringField::EditAlone() {
  for (;;) {
    Enter(0, 0, 0);
    Draw(kFocusedLook);
    DrawLabel(kFocusedLook);
    Action action = kNoAction;
    while (action != kFinish && action != kCancel && action != kFieldEnter) {
      Keys->GetKey();
      action = Keys->LastKey() == kEscape
                   ? kCancel
                   : HandleKey(Keys->LastKey(), Keys->LastCol(), Keys->LastRow());
    }
    if (action == kCancel || Leave()) return;
  }
}

}  // namespace zv
