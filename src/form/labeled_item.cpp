#include "form/labeled_item.h"

#include "form/form_colors.h"
#include "screen/screen_writer.h"
#include "util/strip_char.h"

namespace zv {

namespace {

// Columns the label reaches left of the item: its stored length, and the
// gap before the item once it is longer than one character.
int LabelReach(std::size_t stored) {
  const int length = static_cast<int>(stored);
  return length > 1 ? length + 1 : length;
}

}  // namespace

bool LabeledItem::HitTest(uint8_t x, uint8_t y) {
  return X1 - LabelReach(Label.Length()) <= x && x <= X2 && Y1 <= y && y <= Y2 && Active;
}

void LabeledItem::DrawLabel(DrawState state) {
  const std::string_view label = Label.View();
  if (label.empty()) return;
  const ColorPair colors =
      FormColors::SelectColors(FormLook->LabelColors(), FormLook->FieldColors(), state);
  const uint8_t y = CheckedByte(Y1);
  if (colors.hi == 0 || colors.normal == 0) {
    // The marks stay visible as plain characters.
    const long long column = X1 - 1 - static_cast<long long>(label.size());
    Screen->WriteChars(CheckedByte(column), y, label);
    return;
  }
  // The visible label ends two columns left of the item.
  const long long column =
      X1 - 1 - static_cast<long long>(StripChar('A', Screen->HighlightMarker(), label).size());
  Screen->WriteHighlighted(CheckedByte(column), y, colors.hi, colors.normal, label);
}

void LabeledItem::SetLabel(std::string_view text) {
  Label.Assign(text);
}

void LabeledItem::SetMessage(uint8_t x, uint8_t y, std::string_view text) {
  if (!Message.Assign(text)) return;
  MessageX = x;
  MessageY = y;
}

void LabeledItem::ShowMessage() {
  WriteMessage(Message.View());
}

void LabeledItem::EraseMessage() {
  WriteMessage(CharString(static_cast<int>(Message.Length()), ' '));
}

void LabeledItem::WriteMessage(std::string_view text) {
  if (Message.Length() == 0) return;
  const Attr attr = FormLook->MessageAttr();
  if (attr != 0) {
    Screen->WriteAt(MessageX, MessageY, attr, text);
  } else {
    Screen->WriteChars(MessageX, MessageY, text);
  }
}

}  // namespace zv
