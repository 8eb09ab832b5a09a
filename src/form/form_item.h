#pragma once
// Everything that stands on a form. The Form drives an item only through
// these virtual operations, declared in a fixed order, and reads its
// hotkey, identifier and active flag.
#include <cstdint>

#include "form/form_types.h"
#include "input/key_codes.h"

namespace zv {

class FormItem {
 public:
  FormItem() = default;
  FormItem(const FormItem&) = delete;
  FormItem& operator=(const FormItem&) = delete;

  // Inside the rectangle, and only while active.
  virtual bool HitTest(uint8_t x, uint8_t y);
  virtual bool Selectable() { return false; }
  virtual void PostNotice(Notice&) {}
  virtual void TakeNotice(Notice&, Notice&) {}
  virtual void NoticeDone(Notice&) {}
  virtual bool MatchesKey(KeyCode key);
  virtual void DrawLabel(DrawState) {}
  virtual void Draw(DrawState) {}
  // The item received the focus with `key`, the mouse at (x, y).
  virtual Action Enter(KeyCode key, uint8_t x, uint8_t y) = 0;
  virtual Action HandleKey(KeyCode, uint8_t, uint8_t) { return kNoAction; }
  // Asked before the focus moves away; false keeps it here.
  virtual bool Leave();
  virtual ~FormItem() = default;

  void SetHotkey(KeyCode key) { Hotkey = key; }
  KeyCode GetHotkey() const { return Hotkey; }
  uint16_t GetID() const { return ID; }
  bool IsActive() const { return Active; }

 protected:
  // Columns and rows from 1, both corners inclusive.
  int8_t X1 = 0;
  int8_t Y1 = 0;
  int8_t X2 = 0;
  int8_t Y2 = 0;
  KeyCode Hotkey = 0;
  uint16_t ID = 0;
  bool Active = false;
};

}  // namespace zv
