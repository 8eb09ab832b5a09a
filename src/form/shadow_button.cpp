#include "form/shadow_button.h"

#include "screen/display_info.h"
#include "screen/screen_writer.h"

namespace zv {

namespace {

constexpr char kUpperHalfBlock = '\xDF';
constexpr char kLowerHalfBlock = '\xDC';

}  // namespace

// Only the background under the shadow is kept, so drawing again gives the
// same picture.
void ShadowButton::Draw(DrawState state) {
  Button::Draw(state);
  const uint8_t below_x = CheckedByte(X1 + 1);
  const uint8_t below_y = CheckedByte(Y1 + 1);
  const uint8_t ink = Display->ColorOn() ? 0 : 8;
  const Attr shadow = MakeAttr(ink, BackgroundOf(Screen->AttrAt(below_x, below_y)));
  Screen->WriteAt(below_x, below_y, shadow, CharString(X2 - X1 + 1, kUpperHalfBlock));
  Screen->WriteAt(CheckedByte(X2 + 1), CheckedByte(Y1), shadow, std::string(1, kLowerHalfBlock));
}

}  // namespace zv
