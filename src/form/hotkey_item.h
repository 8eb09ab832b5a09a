#pragma once
// The invisible item that gives a form F10 (finish), Tab and Shift+Tab
// (next and previous item) and Escape (cancel, at once). It is never
// focused, drawn or hit; the Form finds it only by these keys.
#include "form/form_item.h"

namespace zv {

class HotkeyItem : public FormItem {
 public:
  HotkeyItem() = default;

  // Any of the four keys, whether active or not; Escape raises EscFlag.
  bool MatchesKey(KeyCode key) override;
  // 3 for F10, 1 for Tab, 2 for Shift+Tab, 4 for Escape, else 0.
  Action Enter(KeyCode key, uint8_t x, uint8_t y) override;

 private:
  const KeyCode FinishKey = kF10;
  const KeyCode NextKey = kTab;
  const KeyCode PrevKey = kShiftTab;
  const KeyCode CancelKey = kEscape;
};

}  // namespace zv
