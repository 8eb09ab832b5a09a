/*
 * Picks each colour set once at construction, colour or monochrome, and turns a set and a look
 * into the attribute pair for drawing.
 */
#include "form/form_colors.h"

#include "platform/halt.h"
#include "screen/display_info.h"

namespace zv {

FormColors* FormLook = nullptr;

namespace {

constexpr ColorSet kMonochrome = {0x07, 0x0F, 0x0F, 0x0F};

ColorSet Pick(bool color_on, const ColorSet& colour) {
  return color_on ? colour : kMonochrome;
}

}  // namespace

FormColors::FormColors() {
  const bool color_on = Display->ColorOn();
  label_ = Pick(color_on, {0x4E, 0x4C, 0x4F, 0x4C});
  button_ = Pick(color_on, {0x20, 0x2E, 0x2F, 0x2E});
  spare1_ = Pick(color_on, {0x30, 0x3E, 0x3F, 0x3E});
  spare2_ = Pick(color_on, {0x30, 0x3E, 0x1F, 0x1E});
  field_ = Pick(color_on, {0x30, 0x1F, 0x17, 0x47});
}

Attr FormColors::GetColor(int index) const {
  // Checked before the subtraction, so index 0 cannot wrap round; 1 reads field_[0].
  return field_[platform::RangeChecked<std::size_t>(index, 1, 4) - 1];
}

ColorPair FormColors::SelectColors(const ColorSet& set_a, const ColorSet& set_b, DrawState state) {
  switch (CheckedDrawState(state)) {
    case kFocusedLook:
      return {set_a[3], set_a[2]};
    case kNormalLook:
      return {set_a[1], set_a[0]};
    default:
      // Only the inactive look gets here; a button passes the field set as set_b, by default 0x47
      // twice in colour.
      return {set_b[3], set_b[3]};
  }
}

}  // namespace zv
