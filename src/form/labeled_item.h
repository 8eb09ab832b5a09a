#pragma once
// The base of fields and buttons: active from the start, with a label left
// of the item ("~" marks the letter drawn in the hotkey colour) and a help
// message shown while the item has the focus. The item owns both copies.
#include <cstdint>
#include <string_view>

#include "form/form_item.h"
#include "form/heap_text.h"

namespace zv {

class LabeledItem : public FormItem {
 public:
  LabeledItem() { Active = true; }

  // The left bound reaches over the label and the gap before the item.
  bool HitTest(uint8_t x, uint8_t y) override;
  bool Selectable() override { return true; }
  void DrawLabel(DrawState state) override;

  // A copy the heap cannot hold is silently not made; the earlier one stays.
  void SetLabel(std::string_view text);
  void SetMessage(uint8_t x, uint8_t y, std::string_view text);
  // With MessageAttr 0 only the characters are written, in the screen's
  // attributes.
  void ShowMessage();
  void EraseMessage();

  std::string_view LabelText() const { return Label.View(); }
  std::string_view MessageText() const { return Message.View(); }

 protected:
  HeapText Label;
  HeapText Message;
  uint8_t MessageX = 0;
  uint8_t MessageY = 0;

 private:
  void WriteMessage(std::string_view text);
};

}  // namespace zv
