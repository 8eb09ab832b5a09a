#pragma once
// A button with a half-block shadow below and right of its caption, drawn
// in black (dark grey on monochrome) on the background found under it.
#include "form/button.h"

namespace zv {

class ShadowButton : public Button {
 public:
  using Button::Button;

  void Draw(DrawState state) override;
};

}  // namespace zv
