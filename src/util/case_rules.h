#pragma once
// Whole-text case conversions. They go through the character-class case
// hooks of Chars, so a replaced hook changes them too.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/field_rules.h"

namespace zv {

std::string TextToUpper(std::string_view text);
std::string TextToLower(std::string_view text);
// Lower case, then the first lower-case letter of each word in upper case.
// Only a space starts a word: "3rd place" gives "3Rd Place".
std::string CapitaliseWords(std::string_view text);

// The text in the case of the rule; kAsTyped, and any value without a name,
// leaves it as it is.
std::string CaseConvert(TextCase rule, std::string_view text);

}  // namespace zv
