/*
 * Keeps the text whole and cuts it to the width only for drawing. Case conversion waits for Paint,
 * so a value read straight after SetValue is still in its given case.
 */
#include "fields/text_field.h"

#include "form/form_colors.h"
#include "screen/screen_writer.h"
#include "util/case_rules.h"
#include "util/justify.h"
#include "util/short_text.h"

namespace zv {

// Copies the case settings once, so FormLook must exist first and later changes there do not reach
// this field.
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
  const TextLook look = StateLook(state);
  // Focused, the value always starts in the first column.
  const std::string cells = state == kFocusedLook
                                ? LeftJustify(look.shown, FieldWidth, PadChar)
                                : Justify(JustifyRule, look.shown, FieldWidth, PadChar);
  Screen->WriteAt(static_cast<uint8_t>(X1), static_cast<uint8_t>(Y1), look.attr, cells);
}

}  // namespace zv
