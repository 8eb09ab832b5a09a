#pragma once
// Aligning a text within a width, filled with a pad character.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/field_rules.h"

namespace zv {

// Exactly `width` characters; a longer text is cut on the right.
std::string LeftJustify(std::string_view text, uint8_t width, char pad);
// The text centred, an odd extra pad on the right; a text longer than
// `width` comes back whole.
std::string CentreJustify(std::string_view text, uint8_t width, char pad);
// Exactly `width` characters; a longer text is cut on the right.
std::string RightJustify(std::string_view text, uint8_t width, char pad);

// The text aligned by the rule: left, centred or right.
std::string Justify(Alignment rule, std::string_view text, uint8_t width, char pad);

}  // namespace zv
