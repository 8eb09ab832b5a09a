/*
 * Base answers for items: inactive ones match neither pointer nor hotkey, and leaving always
 * succeeds.
 */
#include "form/form_item.h"

namespace zv {

bool FormItem::HitTest(uint8_t x, uint8_t y) {
  return X1 <= x && x <= X2 && Y1 <= y && y <= Y2 && Active;
}

bool FormItem::MatchesKey(KeyCode key) {
  return key == Hotkey && Active;
}

bool FormItem::Leave() {
  Draw(kNormalLook);
  return true;
}

}  // namespace zv
