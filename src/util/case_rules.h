#pragma once
// Whole-text case conversions. They go through the character-class case
// hooks of Chars, so a replaced hook changes them too.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

std::string TextToUpper(std::string_view text);
std::string TextToLower(std::string_view text);
// Lower case, then the first lower-case letter of each word in upper case.
// Only a space starts a word: "3rd place" gives "3Rd Place".
std::string CapitaliseWords(std::string_view text);

// Rule 0 lower, 1 upper, 2 capitalised words; any other rule leaves the
// text as it is.
std::string CaseConvert(uint8_t rule, std::string_view text);

}  // namespace zv
