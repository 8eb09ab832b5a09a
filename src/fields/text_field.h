#pragma once
// The string field for free text. Its case rule changes the stored text
// itself whenever the field is drawn without the focus, and also while it
// has the focus when CaseWhileTyping is on. It never scrolls sideways: a
// longer value is shown cut to the width.
#include <cstdint>
#include <string>
#include <string_view>

#include "fields/string_field.h"

namespace zv {

class TextField : public StringField {
 public:
  TextField(uint8_t x, uint8_t y, uint8_t width);

  void Paint(DrawState state) override;

  // Stored whole (up to 255 characters), not drawn.
  void SetValue(std::string_view value);
  // As stored now, with any conversion a paint has made.
  std::string GetValue() const { return Text; }
  void SetCaseRule(TextCase rule) { CaseRule = rule; }
  void SetCaseWhileTyping(bool on) { CaseWhileTyping = on; }

 protected:
  TextCase CaseRule;
  bool CaseWhileTyping;
};

}  // namespace zv
