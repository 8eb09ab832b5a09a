#include "form/button.h"

#include "form/form_colors.h"
#include "form/form_flags.h"
#include "input/char_classes.h"
#include "platform/console.h"
#include "screen/screen_writer.h"
#include "util/strip_char.h"

namespace zv {

namespace {

// The mark that colours the hotkey letter; it takes no column. A button can
// be made before the screen writer exists, so it is not asked.
constexpr char kCaptionMarker = '~';

}  // namespace

Button::Button(int x, int y, std::string_view caption, int code)
    : caption_(caption.substr(0, kMaxCaption)), code_(CheckedAction(code)) {
  X1 = CheckedSignedByte(x);
  Y1 = CheckedSignedByte(y);
  X2 = CheckedSignedByte(
      x + static_cast<long long>(StripChar('A', kCaptionMarker, caption).size()) - 1);
  Y2 = Y1;
}

bool Button::HitTest(uint8_t x, uint8_t y) {
  const bool hit = LabeledItem::HitTest(x, y);
  if (hit) RaiseRequests();
  return hit;
}

bool Button::MatchesKey(KeyCode key) {
  if (key != Hotkey) return false;
  RaiseRequests();
  return Active;
}

void Button::RaiseRequests() const {
  EscFlag = code_ == kCancel;
  HelpFlag = code_ == kHelp;
}

void Button::Draw(DrawState state) {
  const ColorPair colors =
      FormColors::SelectColors(FormLook->ButtonColors(), FormLook->FieldColors(), state);
  Screen->WriteHighlighted(CheckedByte(X1), CheckedByte(Y1), colors.hi, colors.normal, caption_);
  // The text cursor rests in the middle of the focused caption.
  if (state == kFocusedLook) platform::Console->GotoXY(X1 + (X2 - X1) / 2, Y1 + (Y2 - Y1) / 2);
}

Action Button::Enter(KeyCode key, uint8_t, uint8_t) {
  Draw(kFocusedLook);
  ShowMessage();
  if (Chars->IsLower(key)) key = Chars->UpCase(static_cast<uint8_t>(key));
  return (key != 0 && key == Hotkey) || key == kLeftClick ? code_ : kNoAction;
}

Action Button::HandleKey(KeyCode key, uint8_t, uint8_t) {
  return key == kEnter || key == kLeftClick ? code_ : kNoAction;
}

bool Button::Leave() {
  Draw(kNormalLook);
  DrawLabel(kNormalLook);
  EraseMessage();
  return true;
}

}  // namespace zv
