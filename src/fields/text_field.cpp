#include "fields/text_field.h"

#include "form/form_colors.h"
#include "screen/screen_writer.h"
#include "util/case_rules.h"
#include "util/justify.h"
#include "util/short_text.h"

namespace zv {

TextField::TextField(uint8_t x, uint8_t y, uint8_t width)
    : StringField(x, y, width),
      CaseRule(FormLook->DefaultCaseRule()),
      CaseWhileTyping(FormLook->DefaultCaseWhileTyping()) {}

void TextField::SetValue(std::string_view value) {
  Text = ShortText(value);
  CursorAfterSet();
}

void TextField::Paint(DrawState state) {
  if (state != kFocusedLook || CaseWhileTyping) Text = CaseConvert(CaseRule, Text);
  std::string shown = Text;
  const Attr attr = StateLook(state, shown);
  // Focused, the value always starts in the first column.
  const std::string cells = state == kFocusedLook
                                ? LeftJustify(shown, FieldWidth, PadChar)
                                : Justify(JustifyRule, shown, FieldWidth, PadChar);
  Screen->WriteAt(static_cast<uint8_t>(X1), static_cast<uint8_t>(Y1), attr, cells);
}

}  // namespace zv
