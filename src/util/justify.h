#pragma once
// Aligning a text within a width, filled with a pad character.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// Exactly `width` characters; a longer text is cut on the right.
std::string LeftJustify(std::string_view text, uint8_t width, char pad);
// The text centred, an odd extra pad on the right; a text longer than
// `width` comes back whole.
std::string CentreJustify(std::string_view text, uint8_t width, char pad);
// Exactly `width` characters; a longer text is cut on the right.
std::string RightJustify(std::string_view text, uint8_t width, char pad);

// Rule 0 left, 1 centre, 2 right; any other rule is run-time error 201.
std::string Justify(uint8_t rule, std::string_view text, uint8_t width, char pad);

}  // namespace zv
