/*
 * Recognises four fixed keys and turns them into form actions, with Escape noted already at
 * matching, before Enter runs.
 */
#include "form/hotkey_item.h"

#include "form/form_flags.h"
#include "input/char_classes.h"

namespace zv {

bool HotkeyItem::MatchesKey(KeyCode key) {
  if (key == CancelKey) EscFlag = true;
  return key == FinishKey || key == NextKey || key == PrevKey || key == CancelKey;
}

Action HotkeyItem::Enter(KeyCode key, uint8_t, uint8_t) {
  // IsLower is false from 256 up, so the cast never cuts down a code such as 324 for F10.
  if (Chars->IsLower(key)) key = Chars->UpCase(static_cast<uint8_t>(key));
  if (key == FinishKey) return kFinish;
  if (key == NextKey) return kNextItem;
  if (key == PrevKey) return kPreviousItem;
  if (key == CancelKey) return kCancel;
  return kNoAction;
}

}  // namespace zv
